#include "showcase/MarkedText.h"

#include "showcase/Text.h"

namespace showcase {

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close) {
  const std::int64_t from = Pos(open, text) + static_cast<std::int64_t>(open.size());
  return Copy(text, from, Pos(close, text) - from);
}

}  // namespace showcase
