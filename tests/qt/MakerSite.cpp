/*
 * Serves a home page and a notice page on a local site; the notice's comment carries the home
 * page's address and an edition mark, and Hosts reports the site's host.
 */
#include "tests/qt/MakerSite.h"

namespace tests::qt {

MakerSite::MakerSite() {
  site.Page("/", "<html><body><h3>Quorvane</h3><p>Maker's home page</p></body></html>",
            "text/html; charset=utf-8");
  site.Page("/ad/ad.html",
            "<html><body><p>Notice</p><!-- url2=\"" + site.Address("/") +
                "\"/url2 edition3=\"V1.01\"/edition3 --></body></html>",
            "text/html; charset=utf-8");
}

showcase::Hosts MakerSite::Hosts() const {
  const std::string host = site.Address("").substr(std::string("http://").size());
  return {host, host, host};
}

}  // namespace tests::qt
