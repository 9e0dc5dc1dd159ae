#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace tests::support {

// Makes a fresh empty directory the current one for the life of the object, so that each test
// has its own log.txt.
class ScopedCurrentDirectory {
 public:
  ScopedCurrentDirectory()
      : previous_(std::filesystem::current_path()),
        path_(std::filesystem::temp_directory_path() /
              ("showcase-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~ScopedCurrentDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The bytes of a file in the directory; empty when it does not exist.
  std::string Read(const std::string& name = "log.txt") const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace tests::support
