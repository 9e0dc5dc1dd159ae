#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// The engine's own HTML serialisation of an element (QWebElement::toOuterXml), rewritten in one
// pass into the legacy style of LegacyMarkup.h: the same text that the node-by-node serialiser
// writes for the same element, at the cost of a copy.
namespace platform::qt {

struct LegacyRootMarkup {
  QString outer;
  // The root's content: outer.mid(innerBegin, innerEnd - innerBegin).
  qsizetype innerBegin = 0;
  qsizetype innerEnd = 0;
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
std::optional<LegacyRootMarkup> LegacyFromEngineMarkup(QStringView engine,
                                                       const AttributeValueOf& exactValue);

}  // namespace platform::qt
