/*
 * Builds a page's mark-up in one string and records the INPUT, BUTTON and FORM elements as it
 * opens them; Finish moves both into a Page. Calls must follow document order. The constructor
 * writes the HEAD and opens BODY, callers open and close their own elements, and Finish closes
 * BODY and HTML. After Finish the writer's contents have been moved out.
 */
#include "sellercentre/MarkupWriter.h"

#include "markup/Escape.h"
#include "markup/LegacyAttributes.h"

#include <algorithm>
#include <iterator>

namespace sellercentre {
namespace {

bool IsScriptReachable(std::string_view tag) {
  return tag == "INPUT" || tag == "BUTTON" || tag == "FORM";
}

}  // namespace

MarkupWriter::MarkupWriter(std::string_view title, std::string_view script) {
  markup_ = "<HTML><HEAD>";
  Element("TITLE", {}, title);
  // The script goes inside HEAD, before BODY is opened.
  if (!script.empty()) Script(script);
  markup_ += "</HEAD>\n";
  Open("BODY");
}

void MarkupWriter::Open(std::string_view tag, std::initializer_list<MarkupAttribute> attributes) {
  markup_ += '<';
  markup_ += tag;
  PageElement element;
  element.tag = tag;
  // Only INPUT answers to the checked property, so only it can later be ticked.
  element.isInput = tag == "INPUT";
  for (const MarkupAttribute& attribute : attributes) {
    markup_ += ' ';
    markup_ += attribute.name;
    markup_ += '=';
    // Values that the legacy rules let stand bare are written unquoted and unescaped; all others
    // are quoted and escaped.
    if (markup::AttributeValueStandsBare(attribute.name, attribute.value)) {
      markup_ += attribute.value;
    } else {
      markup_ += '"';
      markup::AppendEscapedAttributeValue(markup_, std::string_view(attribute.value));
      markup_ += '"';
    }
    // The id, name and value are copied so scripts and clicks can find and read the element
    // without parsing the mark-up.
    if (attribute.name == "id") element.id = attribute.value;
    if (attribute.name == "name") element.name = attribute.value;
    if (attribute.name == "value") element.value = attribute.value;
  }
  markup_ += '>';
  // Only these three tags are listed, so element indices count just them; links, cells and images
  // never shift them.
  if (IsScriptReachable(tag)) elements_.push_back(std::move(element));
}

void MarkupWriter::Close(std::string_view tag) {
  markup_ += "</";
  markup_ += tag;
  markup_ += '>';
}

void MarkupWriter::Element(std::string_view tag, std::initializer_list<MarkupAttribute> attributes,
                           std::string_view text) {
  Open(tag, attributes);
  Text(text);
  Close(tag);
}

void MarkupWriter::Text(std::string_view text) {
  markup::AppendEscapedText(markup_, text);
}

void MarkupWriter::Comment(std::string_view text) {
  markup_ += "<!--";
  // The comment text is not escaped, so it must not contain "-->".
  markup_ += text;
  markup_ += "-->";
}

void MarkupWriter::Script(std::string_view code) {
  Open("SCRIPT", {{"language", "javascript"}});
  // Appended raw, unlike Text, so quotes and angle brackets in the code survive.
  markup_ += code;
  Close("SCRIPT");
}

Page MarkupWriter::Finish() {
  Close("BODY");
  Close("HTML");
  Page page;
  page.markup = std::move(markup_);
  page.elements = std::move(elements_);
  return page;
}

}  // namespace sellercentre
