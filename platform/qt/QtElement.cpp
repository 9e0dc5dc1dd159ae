/*
 * Each setter runs a short script on the element through RunGuarded, with every name and value
 * quoted by JsString. Only Click is wrapped in PageActions::Run, so it returns once any navigation
 * it starts has been answered.
 */
#include "platform/qt/QtElement.h"

#include "platform/qt/GuardedScript.h"
#include "platform/qt/PageActions.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {

// The flags say how to match the name's case; this DOM has one way.
void QtElement::SetAttribute(const std::u16string& name, const std::u16string& value,
                             std::int32_t /*flags*/) {
  RunGuarded(element_, "element.setAttribute(" + JsString(FromUtf16(name)) + ", " +
                           JsString(FromUtf16(value)) + ");");
}

void QtElement::SetChecked(bool checked) {
  // An element that is not an input throws a TypeError in the script instead of gaining a plain
  // checked property.
  RunGuarded(element_,
             QStringLiteral("if (!(element instanceof HTMLInputElement))"
                            "  throw new TypeError(element.tagName + ' has no checked property');"
                            "element.checked = %1;")
                 .arg(checked ? "true" : "false"));
}

void QtElement::SetValue(const std::u16string& value) {
  RunGuarded(element_, "element.value = " + JsString(FromUtf16(value)) + ";");
}

void QtElement::Click() {
  actions_.Run([this] { RunGuarded(element_, "element.click();"); });
}

}  // namespace platform::qt
