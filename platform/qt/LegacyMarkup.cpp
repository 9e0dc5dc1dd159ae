#include "platform/qt/LegacyMarkup.h"

#include <QSet>

namespace platform::qt {
namespace {

// The attributes of HTML 4.01, the vocabulary of the engine whose mark-up style this is.
const QSet<QString>& StandardAttributes() {
  static const QSet<QString> names{"abbr",         "accept-charset",
                                   "accept",       "accesskey",
                                   "action",       "align",
                                   "alink",        "alt",
                                   "archive",      "axis",
                                   "background",   "bgcolor",
                                   "border",       "cellpadding",
                                   "cellspacing",  "char",
                                   "charoff",      "charset",
                                   "checked",      "cite",
                                   "class",        "classid",
                                   "clear",        "code",
                                   "codebase",     "codetype",
                                   "color",        "cols",
                                   "colspan",      "compact",
                                   "content",      "coords",
                                   "data",         "datetime",
                                   "declare",      "defer",
                                   "dir",          "disabled",
                                   "enctype",      "face",
                                   "for",          "frame",
                                   "frameborder",  "headers",
                                   "height",       "href",
                                   "hreflang",     "hspace",
                                   "http-equiv",   "id",
                                   "ismap",        "label",
                                   "lang",         "language",
                                   "link",         "longdesc",
                                   "marginheight", "marginwidth",
                                   "maxlength",    "media",
                                   "method",       "multiple",
                                   "name",         "nohref",
                                   "noresize",     "noshade",
                                   "nowrap",       "object",
                                   "onblur",       "onchange",
                                   "onclick",      "ondblclick",
                                   "onfocus",      "onkeydown",
                                   "onkeypress",   "onkeyup",
                                   "onload",       "onmousedown",
                                   "onmousemove",  "onmouseout",
                                   "onmouseover",  "onmouseup",
                                   "onreset",      "onselect",
                                   "onsubmit",     "onunload",
                                   "profile",      "prompt",
                                   "readonly",     "rel",
                                   "rev",          "rows",
                                   "rowspan",      "rules",
                                   "scheme",       "scope",
                                   "scrolling",    "selected",
                                   "shape",        "size",
                                   "span",         "src",
                                   "standby",      "start",
                                   "style",        "summary",
                                   "tabindex",     "target",
                                   "text",         "title",
                                   "type",         "usemap",
                                   "valign",       "value",
                                   "valuetype",    "version",
                                   "vlink",        "vspace",
                                   "width"};
  return names;
}

// Elements that have no end tag.
const QSet<QString>& VoidElements() {
  static const QSet<QString> names{"AREA",  "BASE",  "BASEFONT", "BGSOUND", "BR",    "COL",
                                   "EMBED", "FRAME", "HR",       "IMG",     "INPUT", "KEYGEN",
                                   "LINK",  "META",  "PARAM",    "SOURCE",  "TRACK", "WBR"};
  return names;
}

// Elements whose text is written without entities, as the parser reads it.
const QSet<QString>& RawTextElements() {
  static const QSet<QString> names{"SCRIPT",  "STYLE",    "XMP",       "IFRAME",
                                   "NOEMBED", "NOFRAMES", "PLAINTEXT", "NOSCRIPT"};
  return names;
}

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

bool CanStandBare(const QString& value) {
  if (value.isEmpty()) return false;
  for (QChar c : value) {
    const char16_t u = c.unicode();
    if (u <= 0x20 || u >= 0x7F) return false;
    if (u == '"' || u == '\'' || u == '=' || u == '<' || u == '>' || u == '`') return false;
  }
  return true;
}

QString Attribute(const QString& name, const QString& value) {
  if (StandardAttributes().contains(name.toLower()) && CanStandBare(value)) {
    return name + '=' + value;
  }
  QString escaped = value;
  escaped.replace('&', "&amp;").replace('"', "&quot;");
  return name + "=\"" + escaped + '"';
}

void Write(const MarkupNode& node, bool rawText, QString& out);

void WriteChildren(const MarkupNode& element, QString& out) {
  const bool rawText = RawTextElements().contains(element.text.toUpper());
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
  if (VoidElements().contains(tag)) return;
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
