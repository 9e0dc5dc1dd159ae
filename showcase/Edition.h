#pragma once

#include <string_view>

namespace showcase {

// The program's edition, compared with the maker's notice, and the title that names it on the
// window and the tray icon.
inline constexpr std::string_view kEdition = "V1.01";
inline constexpr std::string_view kWindowTitle = "QuorvaneV1.01";
static_assert(kWindowTitle.ends_with(kEdition));

}  // namespace showcase
