#pragma once

#include <QString>

#include "platform/Services.h"
#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/CacheDirectoryLock.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtUrlCache.h"

namespace platform::qt {

// Every platform piece of the desktop program, built in the order they need each other. A
// QApplication must exist first.
class QtServices {
 public:
  explicit QtServices(const QString& cacheDirectory);
  platform::Services Services();

  CacheDirectoryLock cacheDirectory;
  QtApplication application;
  BrowserNetwork network;
  QtUrlCache urlCache;
  QtDesktop desktop;
  QtDialogs dialogs;
  QtShell shell;
  QtClock clock;
};

}  // namespace platform::qt
