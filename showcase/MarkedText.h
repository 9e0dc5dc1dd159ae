#pragma once

#include <string>
#include <string_view>

namespace showcase {

// The bytes between the first open and the first close in text, each searched in the whole
// text: empty when close comes first or is missing; a missing open counts as position 0.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close);

}  // namespace showcase
