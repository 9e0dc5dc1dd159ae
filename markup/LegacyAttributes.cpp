/*
 * Decides whether an attribute value may be written without quotes in legacy mark-up. Two things
 * must both hold: the name is an HTML 4.01 attribute, matched without regard to ASCII case, and
 * the value is non-empty printable ASCII with no quote, equals, angle bracket or backtick. The
 * narrow and UTF-16 overloads apply the same rules. A UTF-16 name is narrowed first, and any unit
 * at 0x80 or above makes it non-standard.
 */
#include "markup/LegacyAttributes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>

namespace markup {
namespace {

// The attributes of HTML 4.01, sorted: only these may stand bare; any other attribute (e.g.
// promoted) is quoted.
constexpr std::string_view kStandardAttributes[] = {
    "abbr",        "accept",      "accept-charset", "accesskey",   "action",     "align",
    "alink",       "alt",         "archive",        "axis",        "background", "bgcolor",
    "border",      "cellpadding", "cellspacing",    "char",        "charoff",    "charset",
    "checked",     "cite",        "class",          "classid",     "clear",      "code",
    "codebase",    "codetype",    "color",          "cols",        "colspan",    "compact",
    "content",     "coords",      "data",           "datetime",    "declare",    "defer",
    "dir",         "disabled",    "enctype",        "face",        "for",        "frame",
    "frameborder", "headers",     "height",         "href",        "hreflang",   "hspace",
    "http-equiv",  "id",          "ismap",          "label",       "lang",       "language",
    "link",        "longdesc",    "marginheight",   "marginwidth", "maxlength",  "media",
    "method",      "multiple",    "name",           "nohref",      "noresize",   "noshade",
    "nowrap",      "object",      "onblur",         "onchange",    "onclick",    "ondblclick",
    "onfocus",     "onkeydown",   "onkeypress",     "onkeyup",     "onload",     "onmousedown",
    "onmousemove", "onmouseout",  "onmouseover",    "onmouseup",   "onreset",    "onselect",
    "onsubmit",    "onunload",    "profile",        "prompt",      "readonly",   "rel",
    "rev",         "rows",        "rowspan",        "rules",       "scheme",     "scope",
    "scrolling",   "selected",    "shape",          "size",        "span",       "src",
    "standby",     "start",       "style",          "summary",     "tabindex",   "target",
    "text",        "title",       "type",           "usemap",      "valign",     "value",
    "valuetype",   "version",     "vlink",          "vspace",      "width",
};

// Lower-cases ASCII letters only, then binary-searches the table, so the table must stay sorted;
// for example "HREF" becomes "href" and is found.
bool IsStandardAttribute(std::string_view name) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return std::ranges::binary_search(kStandardAttributes, std::string_view(lower));
}

template <class Char>
bool CanStandBare(std::basic_string_view<Char> value) {
  // An empty value never stands bare. Every unit must lie strictly between space and 0x7F, so
  // control units, space, DEL and any non-ASCII unit all fail.
  return !value.empty() && std::ranges::all_of(value, [](Char c) {
    const auto unit = static_cast<std::make_unsigned_t<Char>>(c);
    // The cast to char is reached only for units below 0x7F, so a wide UTF-16 unit is never
    // truncated into a false match.
    return unit > ' ' && unit < 0x7F &&
           std::string_view("\"'=<>`").find(static_cast<char>(unit)) == std::string_view::npos;
  });
}

}  // namespace

bool AttributeValueStandsBare(std::string_view name, std::string_view value) {
  return IsStandardAttribute(name) && CanStandBare(value);
}

bool AttributeValueStandsBare(std::u16string_view name, std::u16string_view value) {
  // Both tests have no side effects, so checking the value before the name does not change the
  // result.
  return ValueMayStandBare(value) && IsStandardAttribute(name);
}

bool IsStandardAttribute(std::u16string_view name) {
  std::string narrow;
  // Units below 0x80 are copied as single bytes, so the narrow overload compares exactly the same
  // characters.
  for (const char16_t unit : name) {
    if (unit >= 0x80) return false;  // no standard name has one
    narrow += static_cast<char>(unit);
  }
  return IsStandardAttribute(std::string_view(narrow));
}

bool ValueMayStandBare(std::u16string_view value) {
  return CanStandBare(value);
}

}  // namespace markup
