#include "platform/qt/CacheDirectoryLock.h"

#include <QDir>

namespace platform::qt {
namespace {

// Past this many running programs each further one shares the last directory.
constexpr int kDirectories = 16;

}  // namespace

CacheDirectoryLock::CacheDirectoryLock(const QString& wanted) {
  for (int number = 1; number <= kDirectories; ++number) {
    directory_ = number == 1 ? wanted : wanted + '-' + QString::number(number);
    QDir().mkpath(directory_);
    lock_ = std::make_unique<QLockFile>(directory_ + "/lock");
    // Held for as long as its program runs, and stale only once that program has ended.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return;
  }
  lock_.reset();
}

}  // namespace platform::qt
