/*
 * Checks the wrapping add, subtract and multiply against a table of cases. Each case pairs one of
 * the three functions with two operands and an expected result. That result is the exact result's
 * low 32 bits, read back as a signed number.
 */
#include "showcase/Wrapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace showcase {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct WrappingCase {
  const char* what;
  // Which of the three functions the case runs, so that one table and one loop cover them all.
  std::int32_t (*operation)(std::int32_t, std::int32_t);
  std::int32_t a;
  std::int32_t b;
  std::int32_t expected;
};

TEST(Wrapping, ResultsAreTheLow32BitsOfTheExactResult) {
  // For example, kMax + kMax is 2^32 - 2, whose low 32 bits read as -2. 35792 * 60000 =
  // 2147520000, minus 2^32 gives -2147447296. kMin * -1 is 2^31, which wraps back to kMin.
  const WrappingCase cases[] = {
      {"sum within range", WrappingAdd, -5, 3, -2},
      {"one past the largest", WrappingAdd, kMax, 1, kMin},
      {"two largest", WrappingAdd, kMax, kMax, -2},
      {"difference within range", WrappingSubtract, 3, 5, -2},
      {"negating the smallest", WrappingSubtract, 0, kMin, kMin},
      {"one below the smallest", WrappingSubtract, kMin, 1, kMax},
      {"product within range", WrappingMultiply, -1440, 2, -2880},
      {"35792 minutes in milliseconds", WrappingMultiply, 35792, 60000, -2147447296},
      {"smallest times minus one", WrappingMultiply, kMin, -1, kMin},
  };
  for (const WrappingCase& c : cases) {
    // The case's description goes into the failure message, so a failing row can be told apart
    // inside the single test.
    EXPECT_EQ(c.operation(c.a, c.b), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace showcase
