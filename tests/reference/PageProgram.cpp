/*
 * Implements the site that hands out its one page under whatever address is asked, and a
 * PageProgram that creates the form and shows pages by navigating a browser and running the
 * simulated loop.
 */
#include "tests/reference/PageProgram.h"

#include <stdexcept>

#include "text/Gbk.h"

namespace tests::reference {

sellercentre::Page OnePageSite::Load(const std::string& address) {
  sellercentre::Page shown = page;
  shown.address = address;
  return shown;
}

std::optional<std::string> OnePageSite::Click(sellercentre::Page&, std::size_t) {
  return std::nullopt;
}

std::optional<std::string> OnePageSite::RunScript(sellercentre::Page&, const std::string&) {
  return std::nullopt;
}

// The site holds a bare page before the form is created, so whatever the form loads at start-up
// gets that page.
PageProgram::PageProgram() {
  site.page.markup = "<HTML></HTML>";
  form.Create();
  loop.AdvanceBy(1000);
}

void PageProgram::Show(platform::sim::Browser& browser, sellercentre::Page page) {
  site.page = std::move(page);
  // Counting loads first makes the wait end on the load that this navigation adds; the address
  // matters little, since the site shows the same page everywhere.
  const std::size_t loads = browser.Loads().size();
  browser.Navigate(text::GbkToUtf16(showcase::HttpAddress(kHosts.SellingHost, "/page")));
  if (!loop.RunUntil([&] { return browser.Loads().size() > loads; }, 60000)) {
    throw std::logic_error("the page never completed");
  }
}

}  // namespace tests::reference
