#pragma once

#include <filesystem>
#include <memory>

#include "tests/reference/PageProgram.h"
#include "tests/support/ScopedCurrentDirectory.h"

namespace tests::fuzz {

// A program of its own for every input. All of them log to one directory of the process,
// made once (a directory a program costs milliseconds), whose log.txt goes before each input.
inline std::unique_ptr<reference::PageProgram> FreshProgram() {
  static const tests::support::ScopedCurrentDirectory directory;
  std::filesystem::remove(directory.path() / "log.txt");
  return std::make_unique<reference::PageProgram>();
}

}  // namespace tests::fuzz
