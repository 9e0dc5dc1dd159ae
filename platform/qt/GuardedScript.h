#pragma once

#include <QString>
#include <QVariant>

class QWebFrame;
class QWebElement;

// Scripts run in a page inside a try/catch, since evaluateJavaScript swallows exceptions: a
// script that throws raises PlatformError with the exception's text.
namespace platform::qt {

// body is a function body; its return value is the result.
QVariant RunGuarded(QWebFrame& frame, const QString& body);
// As RunGuarded, with the element as `element` in body.
QVariant RunGuarded(QWebElement& element, const QString& body);

// Runs code at global scope, as a script of the page would run.
void RunInPage(QWebFrame& frame, const QString& code);

// text as a JavaScript string literal.
QString JsString(const QString& text);

}  // namespace platform::qt
