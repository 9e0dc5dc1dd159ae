#include "platform/qt/RootMarkup.h"

#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>

#include "platform/qt/DomReader.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

int ElementCount(QWebFrame& frame) {
  return frame.evaluateJavaScript(QStringLiteral("document.getElementsByTagName('*').length"))
      .toInt();
}

}  // namespace

std::optional<LegacyRootMarkup> RootMarkupFromEngine(QWebFrame& frame) {
  const QWebElement root = frame.documentElement();
  if (root.isNull()) return std::nullopt;
  // The root's descendants in document order, listed when a value must be asked for.
  std::optional<QWebElementCollection> descendants;
  const auto exactValue = [&](int element, const QString& name) -> std::optional<QString> {
    if (!descendants) descendants = root.findAll("*");
    if (element > descendants->count()) return std::nullopt;
    const QWebElement holder = element == 0 ? root : descendants->at(element - 1);
    if (!holder.hasAttribute(name)) return std::nullopt;
    return holder.attribute(name);
  };
  const QString engine = root.toOuterXml();
  auto markup = LegacyFromEngineMarkup(
      {reinterpret_cast<const char16_t*>(engine.utf16()), static_cast<std::size_t>(engine.size())},
      exactValue);
  // A comment or script text holding its own end reads as further elements. The document's
  // own count of its elements is kept by the engine between changes.
  if (!markup || markup->elements != ElementCount(frame)) return std::nullopt;
  return markup;
}

std::u16string RootOuterMarkup(QWebFrame& frame) {
  if (auto markup = RootMarkupFromEngine(frame)) return std::move(markup->outer);
  return ToUtf16(OuterMarkup(ReadRootElement(frame)));
}

std::u16string RootInnerMarkup(QWebFrame& frame) {
  if (auto markup = RootMarkupFromEngine(frame)) {
    return markup->outer.substr(markup->innerBegin, markup->innerEnd - markup->innerBegin);
  }
  return ToUtf16(InnerMarkup(ReadRootElement(frame)));
}

}  // namespace platform::qt
