/*
 * Looks up elements and runs scripts in whatever document the frame holds at call time. Every
 * operation reaches the frame through Frame, which throws once the QPointer has gone null. Each
 * hit is wrapped in a QtElement that shares the page actions, and each miss throws a PlatformError
 * naming the lookup. Scripts run inside PageActions::Run, and SaveSource asks the network for the
 * body recorded for the frame's URL.
 */
#include "platform/qt/QtDocument.h"

#include <QRegularExpression>
#include <optional>

#include "platform/PlatformError.h"
#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/ElementIndex.h"
#include "platform/qt/GuardedScript.h"
#include "platform/qt/PageActions.h"
#include "platform/qt/QtElement.h"
#include "platform/qt/RootMarkup.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// An empty optional is the single miss path; the message goes through ToGbk before it is thrown.
std::unique_ptr<platform::Element> Found(PageActions& actions,
                                         const std::optional<QWebElement>& element,
                                         const QString& lookup) {
  if (!element) throw PlatformError(ToGbk("no element " + lookup));
  return std::make_unique<QtElement>(*element, actions);
}

}  // namespace

QtDocument::QtDocument(QWebFrame* frame, const BrowserNetwork& network, PageActions& actions)
    : frame_(frame), network_(network), actions_(actions) {}

QWebFrame& QtDocument::Frame() const {
  if (!frame_) throw PlatformError("the document is gone");
  return *frame_;
}

std::u16string QtDocument::RootInnerHtml() {
  return RootInnerMarkup(Frame());
}

std::u16string QtDocument::RootOuterHtml() {
  return RootOuterMarkup(Frame());
}

std::unique_ptr<platform::Element> QtDocument::ElementByTagName(const std::u16string& tag,
                                                                std::int32_t index) {
  // A tag name is also a selector; anything else names no element.
  static const QRegularExpression kTagName("^([A-Za-z][A-Za-z0-9]*|\\*)$");
  const QString name = FromUtf16(tag);
  const QString lookup = QStringLiteral("%1 of tag %2").arg(index).arg(name);
  // Example: "div" and "*" pass, while "div.x" or "a b" throws here with the same error a miss
  // gives.
  if (!kTagName.match(name).hasMatch()) throw PlatformError(ToGbk("no element " + lookup));
  return Found(actions_, ElementIndex::Of(Frame()).ByTag(name, index), lookup);
}

std::unique_ptr<platform::Element> QtDocument::ElementById(const std::u16string& id) {
  const QString wanted = FromUtf16(id);
  return Found(actions_, ElementIndex::Of(Frame()).ById(wanted), "with id " + wanted);
}

std::unique_ptr<platform::Element> QtDocument::AllItem(const std::u16string& name,
                                                       std::int32_t index) {
  const QString wanted = FromUtf16(name);
  return Found(actions_, ElementIndex::Of(Frame()).ByIdOrName(wanted, index),
               QStringLiteral("%1 named %2").arg(index).arg(wanted));
}

void QtDocument::ExecScript(const std::u16string& code, const std::u16string& language) {
  const QString name = FromUtf16(language);
  // The language name is compared without case, so "javascript" passes and "VBScript" throws.
  if (name.compare("JavaScript", Qt::CaseInsensitive) != 0 &&
      name.compare("JScript", Qt::CaseInsensitive) != 0) {
    throw PlatformError(ToGbk("no script engine for " + name));
  }
  // The frame is taken before Run, so a vanished document throws before any page action starts.
  QWebFrame& frame = Frame();
  actions_.Run([&] { RunInPage(frame, FromUtf16(code)); });
}

std::string QtDocument::SaveSource() {
  QWebFrame& frame = Frame();
  // The body is the network's record for this frame and its current URL.
  return network_.Body(&frame, frame.url()).toStdString();
}

}  // namespace platform::qt
