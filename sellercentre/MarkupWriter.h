#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "sellercentre/Page.h"

// Writes pages in the mark-up style that the page readers expect (capital tag names, bare
// attribute values by markup::AttributeValueStandsBare, so the pages read as the program's own
// serialiser writes them) and lists the elements that scripts and the document object model
// reach, so the two never disagree.
namespace sellercentre {

struct MarkupAttribute {
  std::string_view name;
  std::string value;  // GBK
};

class MarkupWriter {
 public:
  // Starts "<HTML><HEAD><TITLE>title</TITLE>", with a SCRIPT element when script is not empty,
  // and opens the BODY.
  MarkupWriter(std::string_view title, std::string_view script = {});

  // An opening tag; INPUT and IMG need no closing tag.
  void Open(std::string_view tag, std::initializer_list<MarkupAttribute> attributes = {});
  void Close(std::string_view tag);
  // Open, text, Close.
  void Element(std::string_view tag, std::initializer_list<MarkupAttribute> attributes,
               std::string_view text);
  void Text(std::string_view text);
  void Comment(std::string_view text);
  // A SCRIPT element; its code stands as written, so it must not hold "</".
  void Script(std::string_view code);

  // Closes BODY and HTML.
  Page Finish();

 private:
  std::string markup_;
  std::vector<PageElement> elements_;
};

}  // namespace sellercentre
