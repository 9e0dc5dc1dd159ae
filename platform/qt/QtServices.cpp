#include "platform/qt/QtServices.h"

#include "platform/qt/DiskUrlCache.h"

namespace platform::qt {

QtServices::QtServices(const QString& cacheDirectory)
    : network(new DiskUrlCache(cacheDirectory)),
      urlCache(network.Cache()),
      desktop(network),
      shell(desktop, application) {}

platform::Services QtServices::Services() {
  return {application, desktop, dialogs, urlCache, shell, clock};
}

}  // namespace platform::qt
