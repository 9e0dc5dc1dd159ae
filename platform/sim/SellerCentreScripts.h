#pragma once

#include <string>
#include <string_view>

// Page scripts that the two item lists share. The program leaves a page in the same call in
// which it clicks or submits, and a page's own navigation would be replaced by that, so a
// page action posts synchronously: the server has it before the click or the script returns.
namespace sim {

// Defines postSynchronously(form): posts the form's fields to its action and reloads the
// page; raises when the server refuses the post.
extern const std::string_view kPostSynchronouslyScript;

// Replaces the own submit of the form of that name by postSynchronously; stands after the form.
std::string SubmitSynchronouslyScript(std::string_view form);

}  // namespace sim
