#include <cstddef>
#include <cstdint>
#include <string>

#include "showcase/RemainingTime.h"

// Any remaining-time text, for the sanitizers: the parser cuts the text at markers and
// converts the pieces between them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  showcase::ParseRemainingTime(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
