#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace platform::qt {

// The cache directory of this run of the program: the one asked for, or, while another running
// program holds that one, the first sibling ("-2", "-3", ...) that none holds. A cache has one
// process, so that its index sees every entry the browser could answer from.
class CacheDirectoryLock {
 public:
  explicit CacheDirectoryLock(const QString& wanted);
  const QString& Directory() const { return directory_; }

 private:
  QString directory_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform::qt
