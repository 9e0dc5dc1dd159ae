#include "platform/qt/LegacyMarkup.h"

#include "markup/LegacyAttributes.h"
#include "platform/qt/LegacyElements.h"

namespace platform::qt {
namespace {

QString EscapeText(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case 0xA0:
        escaped += "&nbsp;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

QString Attribute(const QString& name, const QString& value) {
  if (markup::AttributeValueStandsBare(name.toStdString(), value.toStdString())) {
    return name + '=' + value;
  }
  QString escaped = value;
  escaped.replace('&', "&amp;").replace('"', "&quot;");
  return name + "=\"" + escaped + '"';
}

void Write(const MarkupNode& node, bool rawText, QString& out);

void WriteChildren(const MarkupNode& element, QString& out) {
  const bool rawText = HasLegacyRawText(element.text.toUpper());
  for (const MarkupNode& child : element.children) Write(child, rawText, out);
}

void Write(const MarkupNode& node, bool rawText, QString& out) {
  switch (node.kind) {
    case MarkupNode::Kind::Text:
      out += rawText ? node.text : EscapeText(node.text);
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
