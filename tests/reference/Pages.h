#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "sellercentre/Addresses.h"
#include "sellercentre/Page.h"
#include "showcase/Hosts.h"

// Pages for reading the passes' rows side by side in their plain and linear forms.
namespace tests::reference {

// The markers between which a pass reads its rows (GBK).
struct RowMarkers {
  std::string start;
  std::string end;
};
// The cancel pass's rows on the recommended-items page.
const RowMarkers& RecommendedRowMarkers();
// The recommend pass's rows on the items-on-sale page.
const RowMarkers& OnSaleRowMarkers();

inline const showcase::Hosts kHosts{"maker.test", "login.test", "selling.test"};
// The same hosts, written for the site model.
inline const sellercentre::Hosts kSiteHosts{"maker.test", "login.test", "selling.test"};

// The simulated seller centre's items-on-sale page listing items 1 to rows on one page; every
// third item is recommended already, and every slot but a few is used.
sellercentre::Page OnSalePage(int rows);
// Its recommended-items page with items 1 to rows, one in ten of them at the cancel limit.
sellercentre::Page RecommendedPage(int rows);
// The page with the bulk of the real seller centre's pages: a page head and, in every row, a
// cell of prices, stock and options, about 300 KB for 50 rows.
sellercentre::Page RealSize(sellercentre::Page page, std::string_view rowMarker);

// A text of pieces of the markers (whole, or their first or last bytes) and other bytes, in
// which removing a marker often joins the pieces around it into another.
std::string MarkerSoup(std::mt19937& random, const std::vector<std::string>& markers, int pieces);

}  // namespace tests::reference
