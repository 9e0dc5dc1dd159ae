#include "platform/qt/RootMarkup.h"

#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <optional>

#include "platform/qt/DomReader.h"
#include "platform/qt/EngineMarkup.h"

namespace platform::qt {

std::optional<LegacyRootMarkup> RootMarkupFromEngine(QWebFrame& frame) {
  const QWebElement root = frame.documentElement();
  if (root.isNull()) return std::nullopt;
  // The root's descendants in document order; asked of the engine itself, so that no script
  // of the page can change the answer.
  const QWebElementCollection descendants = root.findAll("*");
  const auto exactValue = [&](int element, const QString& name) -> std::optional<QString> {
    if (element > descendants.count()) return std::nullopt;
    const QWebElement holder = element == 0 ? root : descendants.at(element - 1);
    if (!holder.hasAttribute(name)) return std::nullopt;
    return holder.attribute(name);
  };
  auto markup = LegacyFromEngineMarkup(root.toOuterXml(), exactValue);
  // A comment or script text holding its own end reads as further elements.
  if (!markup || markup->elements != descendants.count() + 1) return std::nullopt;
  return markup;
}

QString RootOuterMarkup(QWebFrame& frame) {
  if (auto markup = RootMarkupFromEngine(frame)) return std::move(markup->outer);
  return OuterMarkup(ReadRootElement(frame));
}

QString RootInnerMarkup(QWebFrame& frame) {
  if (auto markup = RootMarkupFromEngine(frame)) {
    return markup->outer.mid(static_cast<int>(markup->innerBegin),
                             static_cast<int>(markup->innerEnd - markup->innerBegin));
  }
  return InnerMarkup(ReadRootElement(frame));
}

}  // namespace platform::qt
