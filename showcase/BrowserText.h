#pragma once

#include <memory>
#include <string>

#include "platform/Browser.h"

// Browser operations with the system's GBK text on our side of the boundary.
namespace showcase {

// The current document; raises PlatformError when the browser has none.
std::shared_ptr<platform::Document> RequireDocument(platform::Browser& browser);

void Navigate(platform::Browser& browser, const std::string& address);
std::string RootInnerHtml(platform::Browser& browser);
std::string RootOuterHtml(platform::Browser& browser);
// parentWindow.execScript(code, "JavaScript") on the current document.
void ExecJavaScript(platform::Browser& browser, const std::string& code);

}  // namespace showcase
