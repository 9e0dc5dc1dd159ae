#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Services.h"
#include "platform/sim/Application.h"
#include "platform/sim/Browser.h"
#include "platform/sim/Clock.h"
#include "platform/sim/Desktop.h"
#include "platform/sim/Dialogs.h"
#include "platform/sim/Loop.h"
#include "platform/sim/Shell.h"
#include "platform/sim/UrlCache.h"
#include "sellercentre/Page.h"
#include "showcase/Unit1.h"
#include "tests/reference/Pages.h"

namespace tests::reference {

// A site that shows one page at every address and takes every click and script without
// leaving it.
class OnePageSite : public sellercentre::Site {
 public:
  sellercentre::Page Load(const std::string& address) override;
  std::optional<std::string> Click(sellercentre::Page& page, std::size_t index) override;
  std::optional<std::string> RunScript(sellercentre::Page& page, const std::string& code) override;

  sellercentre::Page page;
};

// The main window, started up over the simulated platform, with its browsers on a site of one
// page; log.txt goes to the current directory. No gtest: fuzz targets and the benchmark use it
// too.
class PageProgram {
 public:
  PageProgram();

  // Loads page into browser and runs the loop until it is complete: its document-complete and
  // download-complete handlers have run, as the run state's flags say. What they navigate to
  // is left pending.
  void Show(platform::sim::Browser& browser, sellercentre::Page page);

  platform::sim::Browser& WorkingBrowser() const {
    return desktop.Find<platform::sim::Browser>("WebBrowser1");
  }
  platform::sim::Browser& NoticePanel() const {
    return desktop.Find<platform::sim::Browser>("WebBrowser5");
  }

  platform::sim::Loop loop;
  platform::sim::Clock clock{loop};
  OnePageSite site;
  platform::sim::UrlCache cache;
  platform::sim::Desktop desktop{loop, site, cache};
  platform::sim::Dialogs dialogs;
  platform::sim::Shell shell;
  platform::sim::Application application;
  platform::Services services{application, desktop, dialogs, cache, shell, clock};
  showcase::TForm1 form{services, kHosts};
};

}  // namespace tests::reference
