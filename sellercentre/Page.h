#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A page of the site model, which the simulation shows and the loopback server serves: its
// mark-up as text and the elements that scripts and the document object model reach, in
// document order.
namespace sellercentre {

struct PageElement {
  std::string tag;       // upper case: "INPUT", "BUTTON", "A", "FORM"...
  std::string id;        // ASCII
  std::string name;      // ASCII
  bool isInput = false;  // answers to the checked property
  bool checked = false;
  std::string value;                              // GBK
  std::map<std::string, std::string> attributes;  // set through setAttribute
};

struct Page {
  std::string address;                // the address it was loaded from
  std::string markup;                 // GBK outer mark-up of the root element, "<HTML>...</HTML>"
  std::optional<std::string> source;  // saved source bytes; the mark-up when not given
  std::vector<PageElement> elements;
  int frameCount = 0;  // frames whose documents complete before the top-level one
};

// The far side of the simulated browser: renders addresses and applies page actions. The
// loopback server serves the pages over HTTP instead.
class Site {
 public:
  virtual ~Site() = default;
  // The page at address (GBK "http://host/path?query").
  virtual Page Load(const std::string& address) = 0;
  // A click on page.elements[index]; gives the address the page then navigates to, if any.
  virtual std::optional<std::string> Click(Page& page, std::size_t index) = 0;
  // A script run in the page (GBK code); gives the address the page then navigates to, if
  // any. Raises SiteError for a script the page cannot run.
  virtual std::optional<std::string> RunScript(Page& page, const std::string& code) = 0;
};

}  // namespace sellercentre
