#include "platform/qt/GuardedScript.h"

#include <QWebElement>
#include <QWebFrame>

#include "platform/PlatformError.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// [true, result] or [false, error text]; anything else means the script never ran to the end
// (a syntax error in body, or a frame without a script context). An array holding undefined or
// null does not come across at all, so no result is the empty text.
QString Wrapped(const QString& parameter, const QString& body) {
  return QStringLiteral(
             "(function(%1){try{var r=(function(){%2\n})();return [true,r==null?'':r];}"
             "catch(e){return [false,String(e)];}})(this)")
      .arg(parameter, body);
}

QVariant Unwrapped(const QVariant& answer) {
  const QVariantList list = answer.toList();
  if (list.size() != 2 || list[0].type() != QVariant::Bool) {
    throw PlatformError("the script did not run");
  }
  if (!list[0].toBool()) throw PlatformError(ToGbk(list[1].toString()));
  return list[1];
}

}  // namespace

QVariant RunGuarded(QWebFrame& frame, const QString& body) {
  return Unwrapped(frame.evaluateJavaScript(Wrapped(QString(), body)));
}

QVariant RunGuarded(QWebElement& element, const QString& body) {
  return Unwrapped(element.evaluateJavaScript(Wrapped("element", body)));
}

void RunInPage(QWebFrame& frame, const QString& code) {
  RunGuarded(frame, "(0, eval)(" + JsString(code) + ");");
}

QString JsString(const QString& text) {
  QString literal = "\"";
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '"' || u == '\\') {
      literal += '\\';
      literal += c;
    } else if (u < 0x20 || u == 0x2028 || u == 0x2029) {
      literal += QStringLiteral("\\u%1").arg(u, 4, 16, QChar('0'));
    } else {
      literal += c;
    }
  }
  return literal + '"';
}

}  // namespace platform::qt
