/*
 * Members are built in declaration order. The cache directory exists before the network's disk
 * cache uses it, and the network exists before the URL cache and the desktop that refer to it.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/DiskUrlCache.h"
#include "platform/qt/HeapReuse.h"

namespace platform::qt {

QtServices::QtServices(const QString& cacheDirectory)
    : cacheDirectory(cacheDirectory),
      network(new DiskUrlCache(this->cacheDirectory.Directory())),
      urlCache(network.Cache()),
      desktop(network),
      shell(desktop, application) {
  KeepFreedBlocksForReuse();
}

platform::Services QtServices::Services() {
  return {application, desktop, dialogs, urlCache, shell, clock};
}

}  // namespace platform::qt
