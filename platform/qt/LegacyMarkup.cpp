/*
 * Serializes a MarkupNode tree in the legacy style by recursion, appending to one output string.
 * Write emits a single node, and WriteChildren decides once per element whether that element's
 * text children are raw. Escaping goes through the markup library, with UTF-16 conversion both
 * ways.
 */
#include "platform/qt/LegacyMarkup.h"

#include <string>
#include <string_view>

#include "markup/Escape.h"
#include "markup/LegacyAttributes.h"
#include "platform/qt/LegacyElements.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

QString EscapedText(const QString& text) {
  std::u16string escaped;
  markup::AppendEscapedText(escaped, std::u16string_view(ToUtf16(text)));
  return FromUtf16(escaped);
}

QString Attribute(const QString& name, const QString& value) {
  // A value the library lets stand bare is written with no quotes or escaping; any other value is
  // escaped and double-quoted.
  if (markup::AttributeValueStandsBare(name.toStdString(), value.toStdString())) {
    return name + '=' + value;
  }
  std::u16string escaped;
  markup::AppendEscapedAttributeValue(escaped, std::u16string_view(ToUtf16(value)));
  return name + "=\"" + FromUtf16(escaped) + '"';
}

void Write(const MarkupNode& node, bool rawText, QString& out);

void WriteChildren(const MarkupNode& element, QString& out) {
  // The raw-text choice comes from the parent's tag, so text inside SCRIPT is written as it is,
  // while text inside an ordinary element is escaped.
  const bool rawText = HasLegacyRawText(element.text.toUpper());
  for (const MarkupNode& child : element.children) Write(child, rawText, out);
}

void Write(const MarkupNode& node, bool rawText, QString& out) {
  switch (node.kind) {
    case MarkupNode::Kind::Text:
      out += rawText ? node.text : EscapedText(node.text);
      return;
    case MarkupNode::Kind::Comment:
      out += "<!--" + node.text + "-->";
      return;
    case MarkupNode::Kind::Element:
      break;
  }
  const QString tag = node.text.toUpper();
  out += '<' + tag;
  for (const auto& [name, value] : node.attributes) out += ' ' + Attribute(name, value);
  out += '>';
  // A void element ends after its start tag, and any children it holds are dropped.
  if (IsLegacyVoid(tag)) return;
  WriteChildren(node, out);
  out += "</" + tag + '>';
}

}  // namespace

QString OuterMarkup(const MarkupNode& node) {
  QString out;
  Write(node, false, out);
  return out;
}

QString InnerMarkup(const MarkupNode& element) {
  QString out;
  WriteChildren(element, out);
  return out;
}

}  // namespace platform::qt
