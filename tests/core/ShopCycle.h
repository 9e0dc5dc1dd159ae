#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "platform/sim/Application.h"
#include "platform/sim/Browser.h"
#include "platform/sim/Clock.h"
#include "platform/sim/Desktop.h"
#include "platform/sim/Dialogs.h"
#include "platform/sim/Loop.h"
#include "platform/sim/Shell.h"
#include "platform/sim/Timer.h"
#include "platform/sim/UrlCache.h"
#include "sellercentre/SellerCentre.h"
#include "sellercentre/Shop.h"
#include "showcase/Hosts.h"
#include "showcase/Unit1.h"
#include "tests/support/ScopedCurrentDirectory.h"

namespace tests::core {

constexpr std::int64_t kMinute = 60000;  // ms

// An item of the shop; promoted items carry their remaining listing time.
sellercentre::ShopItem Item(std::int64_t id, const std::u16string& title, bool promoted = false,
                            const std::u16string& remainingTime = u"");
// Items first to first + count - 1, none promoted, titled "item <id>".
std::vector<sellercentre::ShopItem> PlainItems(std::int64_t first, int count);

// The seller centre with a test's edits of the mark-up it serves, as a changed site would
// serve it; actions go to the seller centre unchanged.
class EditedSite : public sellercentre::Site {
 public:
  explicit EditedSite(sellercentre::Site& site) : site_(site) {}
  sellercentre::Page Load(const std::string& address) override;
  std::optional<std::string> Click(sellercentre::Page& page, std::size_t index) override;
  std::optional<std::string> RunScript(sellercentre::Page& page, const std::string& code) override;

  // Runs on every page loaded, after the seller centre rendered it.
  std::function<void(sellercentre::Page&)> edit;

 private:
  sellercentre::Site& site_;
};

// Replaces the first occurrence of from in the page's mark-up; a test error when missing.
void ReplaceInMarkup(sellercentre::Page& page, const std::string& from, const std::string& to);

// The lines that begin with head, in order.
std::vector<std::u16string> LinesStartingWith(const std::vector<std::u16string>& lines,
                                              std::u16string_view head);

// The main window over the simulated seller centre of one shop, built and started up in a
// fresh current directory of its own. Tests change the shop, press the button, let the loop
// run and look at the shop, the run-log pane, log.txt and the boxes.
class ShopCycle {
 public:
  static inline const showcase::Hosts kHosts{"maker.test", "login.test", "selling.test"};
  // The same hosts, written for the site model.
  static inline const sellercentre::Hosts kSiteHosts{"maker.test", "login.test", "selling.test"};
  // Long enough for any walk the tests build, well short of a cycle period.
  static constexpr std::int64_t kSettleMs = 20000;

  // Creates the window, as the program does at start, and lets its first pages load.
  ShopCycle();
  // The same, after beforeStartUp has worked on the built controls.
  explicit ShopCycle(const std::function<void(ShopCycle&)>& beforeStartUp);

  // Fills the page and period boxes and presses "登陆淘宝".
  void Press(const std::string& pageBox = "41", const std::string& period = "3");
  // Runs the loop until the working browser has nothing left to load.
  void Settle();
  // Press, then settle: one whole cycle on the shop as it stands.
  void RunCycle(const std::string& pageBox = "41");
  // Presses and runs the loop up to the moment the login block has passed.
  void PressAndLogIn();
  // A directory in the place of log.txt: every later line fails to be written.
  void MakeLogFileUnwritable();

  // The pane's and log.txt's messages, each line checked for its time stamp and cut after it.
  std::vector<std::u16string> Pane() const;
  std::vector<std::u16string> LogFile() const;
  // Texts of the boxes shown, in order.
  std::vector<std::u16string> Boxes() const;
  std::vector<std::int64_t> PromotedIds() const;
  // The shop's recommend and unrecommend requests as the site received them.
  std::vector<sellercentre::ShopAction> Requests(sellercentre::ShopAction::Kind kind) const;

  platform::sim::Browser& Browser() const {
    return desktop.Find<platform::sim::Browser>("WebBrowser1");
  }
  platform::sim::Timer& CycleTimer() const { return desktop.Find<platform::sim::Timer>("Timer1"); }

  tests::support::ScopedCurrentDirectory directory;
  sellercentre::Shop shop;
  platform::sim::Loop loop;
  platform::sim::Clock clock{loop};
  sellercentre::SellerCentre sellerCentre{shop, kSiteHosts};
  EditedSite site{sellerCentre};
  platform::sim::UrlCache cache;
  platform::sim::Desktop desktop{loop, site, cache};
  platform::sim::Dialogs dialogs;
  platform::sim::Shell shell;
  platform::sim::Application application;
  platform::Services services{application, desktop, dialogs, cache, shell, clock};
  showcase::TForm1 form{services, kHosts};
};

}  // namespace tests::core
