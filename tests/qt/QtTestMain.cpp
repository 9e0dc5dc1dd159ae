/*
 * Entry point: parses gtest flags, adds a global QtEnvironment, runs every test.
 */
#include <gtest/gtest.h>

#include "tests/support/QtEnvironment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new tests::support::QtEnvironment);
  return RUN_ALL_TESTS();
}
