#pragma once

#include <cstdio>
#include <cstdlib>

namespace tests::fuzz {

// A property that failed is a finding: libFuzzer keeps the input that made it fail.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

}  // namespace tests::fuzz
