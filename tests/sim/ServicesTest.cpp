#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/Browser.h"
#include "platform/sim/Dialogs.h"
#include "platform/sim/FixedSite.h"
#include "platform/sim/Loop.h"
#include "platform/sim/ProcessExited.h"
#include "platform/sim/Shell.h"
#include "platform/sim/Timer.h"
#include "platform/sim/UrlCache.h"
#include "tests/sim/Designs.h"

namespace {

using Box = platform::sim::Dialogs::Box;
using Listing = std::pair<std::string, std::uint32_t>;

std::vector<Listing> Listed(const std::vector<platform::CacheEntry>& entries) {
  std::vector<Listing> listed;
  for (const auto& entry : entries) listed.emplace_back(entry.sourceUrl, entry.entryType);
  return listed;
}

TEST(SimDialogs, EventsRunWhileABoxIsOpenAndBoxesAreRecordedAsTheyOpen) {
  platform::sim::Loop loop;
  platform::sim::Dialogs dialogs;
  platform::sim::Timer timer(loop, tests::sim::DesignOf("Timer1", platform::ControlKind::Timer));
  timer.SetOnTimer([&] { dialogs.ShowError("Showcase", "tick " + std::to_string(loop.Now())); });
  std::vector<std::string> seenWhileOpen;
  dialogs.whileOpen = [&](const Box& box) {
    seenWhileOpen.push_back(box.text);
    if (box.text == "first") loop.AdvanceBy(2500);  // the user leaves it open
  };

  timer.SetEnabled(true);
  dialogs.ShowMessage("Showcase", "first");

  EXPECT_EQ(dialogs.Boxes(), (std::vector<Box>{{Box::Kind::Message, "Showcase", "first"},
                                               {Box::Kind::Error, "Showcase", "tick 1000"},
                                               {Box::Kind::Error, "Showcase", "tick 2000"}}));
  EXPECT_EQ(seenWhileOpen, dialogs.Texts());
}

TEST(SimDialogs, WithoutAHookABoxClosesAtOnce) {
  platform::sim::Loop loop;
  platform::sim::Dialogs dialogs;
  bool ran = false;
  loop.Post(0, [&] { ran = true; });
  dialogs.ShowMessage("Showcase", "report");
  EXPECT_FALSE(ran);
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"report"});
}

TEST(SimShell, TheProcessEndGetsPastHandlersThatCatchStandardExceptions) {
  platform::sim::Shell shell;
  bool caughtAsStandard = false;
  try {
    try {
      shell.ExitProcess(0);
    } catch (const std::exception&) {
      caughtAsStandard = true;
    }
  } catch (const platform::sim::ProcessExited& exit) {
    EXPECT_EQ(exit.code, 0u);
  }
  EXPECT_FALSE(caughtAsStandard);
  EXPECT_EQ(shell.ExitCode(), 0u);
}

TEST(SimShell, RecordsIconCallsAndRefusesThemOnDemand) {
  platform::sim::Shell shell;
  platform::NotifyIconData record;
  record.cbSize = 88;
  EXPECT_TRUE(shell.NotifyIcon(platform::NotifyIconMessage::Add, record));
  shell.RefuseNotifyIcon(true);
  EXPECT_FALSE(shell.NotifyIcon(platform::NotifyIconMessage::Delete, record));
  ASSERT_EQ(shell.NotifyCalls().size(), 2u);
  EXPECT_EQ(shell.NotifyCalls()[1].message, platform::NotifyIconMessage::Delete);
  EXPECT_EQ(shell.NotifyCalls()[1].data.cbSize, 88u);
}

TEST(SimUrlCache, HoldsWhatTheBrowserLoadedAndFailsOnDemand) {
  platform::sim::Loop loop;
  platform::sim::FixedSite site;
  platform::sim::UrlCache cache;
  platform::sim::Browser browser(
      loop, site, cache, tests::sim::DesignOf("WebBrowser1", platform::ControlKind::Browser));
  browser.Navigate(u"http://h/list?page=2");
  loop.AdvanceBy(100);
  cache.Add("http://h/list.css", 0x100);
  cache.Add("http://h/list?page=3");

  EXPECT_EQ(
      Listed(cache.ContentEntriesContaining("http://h/list")),
      (std::vector<Listing>{
          {"http://h/list?page=2", 1}, {"http://h/list.css", 0x100}, {"http://h/list?page=3", 1}}));
  EXPECT_EQ(Listed(cache.ContentEntriesContaining("?page=3")),
            (std::vector<Listing>{{"http://h/list?page=3", 1}}));
  EXPECT_TRUE(cache.ContentEntriesContaining("http://H/").empty()) << "byte for byte";
  EXPECT_TRUE(cache.ContentEntriesContaining("").empty());
  cache.FailEnumerationAfter(1);
  EXPECT_EQ(cache.ContentEntriesContaining("http://h/list").size(), 1u);
  EXPECT_TRUE(cache.ContentEntriesContaining("?page=3").empty()) << "not reached";

  cache.RefuseDeletionOf("http://h/list?page=3");
  EXPECT_TRUE(cache.DeleteEntry("http://h/list?page=2"));
  EXPECT_FALSE(cache.DeleteEntry("http://h/list?page=2")) << "gone";
  EXPECT_FALSE(cache.DeleteEntry("http://h/list?page=3")) << "in use";
  EXPECT_EQ(cache.Deletions(),
            (std::vector<std::string>{"http://h/list?page=2", "http://h/list?page=2",
                                      "http://h/list?page=3"}));
  EXPECT_FALSE(cache.Holds("http://h/list?page=2"));
  EXPECT_TRUE(cache.Holds("http://h/list?page=3"));
}

}  // namespace
