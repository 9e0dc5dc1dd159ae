#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The engine's own HTML serialisation of an element (QWebElement::toOuterXml), rewritten in one
// pass into the legacy style of LegacyMarkup.h: the same text that the node-by-node serialiser
// writes for the same element, at the cost of a copy.
namespace platform::qt {

struct LegacyRootMarkup {
  std::u16string outer;
  // The root's content: outer.substr(innerBegin, innerEnd - innerBegin).
  std::size_t innerBegin = 0;
  std::size_t innerEnd = 0;
  // Elements read, the root included, in document order.
  int elements = 0;
};

// The value that an element's attribute holds, asked of the engine by the element's number in
// document order (the root is 0); nothing when the engine cannot give it.
using AttributeValueOf = std::function<std::optional<QString>(int element, const QString& name)>;

// Nothing when the engine's text cannot be read back exactly: mark-up that only scripts make
// (a comment or a script text holding its own end, template contents, script and style texts
// in SVG or MathML) or a serialisation other than HTML's. The caller then reads the nodes.
// exactValue is asked for the values that the engine writes unescaped (javascript: addresses).
// Not told apart: an attribute that a script gave a namespace prefix other than xml, xlink or
// xmlns, whose prefix the engine leaves out.
std::optional<LegacyRootMarkup> LegacyFromEngineMarkup(std::u16string_view engine,
                                                       const AttributeValueOf& exactValue);

}  // namespace platform::qt
