#pragma once

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/UrlCache.h"

namespace platform {

// Everything the core uses of the platform, handed to the main window at its creation.
struct Services {
  Application& application;
  Desktop& desktop;
  Dialogs& dialogs;
  UrlCache& urlCache;
  Shell& shell;
  Clock& clock;
};

}  // namespace platform
