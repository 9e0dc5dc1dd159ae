/*
 * Provides the helpers behind the ShopCycle fixture: building shop items, editing served pages,
 * and driving and reading the simulated main window. The constructor lets a test work on the
 * members, creates the form and then advances the loop so the first pages load. Settle and
 * PressAndLogIn run the loop until their condition holds or kSettleMs passes, and throw when it
 * never holds. Pane and LogFile both pass through MessagesAfterStamps, so tests compare messages
 * without their times.
 */
#include "tests/core/ShopCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string_view>

#include "text/Gbk.h"

namespace tests::core {
namespace {

// The sim clock's short date, a blank and its long time.
constexpr std::size_t kStampBytes = 19;

// A line shorter than 19 bytes fails the regex but still yields a message: the min keeps the
// second substr in range, and that message is empty.
std::vector<std::u16string> MessagesAfterStamps(const std::vector<std::string>& lines) {
  // Static, so the pattern is compiled once for all calls.
  static const std::regex stamp(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
  std::vector<std::u16string> messages;
  for (const std::string& line : lines) {
    const std::string head = line.substr(0, kStampBytes);
    EXPECT_TRUE(std::regex_match(head, stamp)) << "no time stamp in front of: " << line;
    messages.push_back(text::GbkToUtf16(line.substr(std::min(kStampBytes, line.size()))));
  }
  return messages;
}

}  // namespace

std::vector<std::u16string> LinesStartingWith(const std::vector<std::u16string>& lines,
                                              std::u16string_view head) {
  std::vector<std::u16string> found;
  std::ranges::copy_if(lines, std::back_inserter(found),
                       [head](const std::u16string& line) { return line.starts_with(head); });
  return found;
}

sellercentre::ShopItem Item(std::int64_t id, const std::u16string& title, bool promoted,
                            const std::u16string& remainingTime) {
  // Titles and remaining times are stored as GBK, the encoding the site model serves.
  return {id, text::Utf16ToGbk(title), promoted, text::Utf16ToGbk(remainingTime)};
}

std::vector<sellercentre::ShopItem> PlainItems(std::int64_t first, int count) {
  std::vector<sellercentre::ShopItem> items;
  // The ids run from first up to first + count - 1, for example first 1 and count 3 give items 1,
  // 2 and 3; a count of 0 or less gives an empty list.
  for (std::int64_t id = first; id < first + count; ++id) {
    items.push_back({id, "item " + std::to_string(id), false, ""});
  }
  return items;
}

sellercentre::Page EditedSite::Load(const std::string& address) {
  sellercentre::Page page = site_.Load(address);
  // The edit sees the page after the seller centre rendered it and before the window gets it; with
  // no edit set, the page passes unchanged.
  if (edit) edit(page);
  return page;
}

std::optional<std::string> EditedSite::Click(sellercentre::Page& page, std::size_t index) {
  // Only loaded pages are edited; clicks and scripts reach the seller centre as they are.
  return site_.Click(page, index);
}

std::optional<std::string> EditedSite::RunScript(sellercentre::Page& page,
                                                 const std::string& code) {
  return site_.RunScript(page, code);
}

void ReplaceInMarkup(sellercentre::Page& page, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced; when the text is missing, a non-fatal failure is
  // recorded and the page is left as it was, so the test goes on.
  const std::size_t at = page.markup.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "not in the page: " << from;
    return;
  }
  page.markup.replace(at, from.size(), to);
}

ShopCycle::ShopCycle() : ShopCycle([](ShopCycle&) {}) {}

ShopCycle::ShopCycle(const std::function<void(ShopCycle&)>& beforeStartUp) {
  // Runs before form.Create, so changes to the shop, shell or browser are in place when the window
  // starts.
  beforeStartUp(*this);
  form.Create();
  // One second of loop time lets the window's first pages load.
  loop.AdvanceBy(1000);
}

void ShopCycle::Press(const std::string& pageBox, const std::string& period) {
  desktop.Find<platform::sim::Edit>("Edit6").SetText(pageBox);
  desktop.Find<platform::sim::Edit>("Edit5").SetText(period);
  desktop.Find<platform::sim::Button>("Button1").Click();
}

void ShopCycle::Settle() {
  // Settled means the working browser has no pending address; RunUntil returns false when 20 s
  // pass first.
  if (!loop.RunUntil([this] { return !Browser().PendingAddress(); }, kSettleMs)) {
    throw std::logic_error("the working browser never settled");
  }
}

void ShopCycle::RunCycle(const std::string& pageBox) {
  Press(pageBox);
  Settle();
}

void ShopCycle::PressAndLogIn() {
  Press();
  // Stops as soon as the login flag clears, so the state right after the login block can be
  // inspected before the rest of the cycle runs.
  if (!loop.RunUntil([this] { return !form.run.LoginPending; }, kSettleMs)) {
    throw std::logic_error("the login block never passed");
  }
}

void ShopCycle::MakeLogFileUnwritable() {
  // Removing the file first clears any lines already written; the directory of the same name then
  // makes every later open fail.
  std::filesystem::remove(directory.path() / "log.txt");
  std::filesystem::create_directory(directory.path() / "log.txt");
}

std::vector<std::u16string> ShopCycle::Pane() const {
  return MessagesAfterStamps(desktop.Find<platform::sim::Memo>("Memo1").Lines());
}

std::vector<std::u16string> ShopCycle::LogFile() const {
  const std::string bytes = directory.Read();
  std::vector<std::string> lines;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    // Splits on CR LF, so "a\r\nb" gives the line a and a recorded failure for b, which is
    // dropped.
    const std::size_t end = rest.find("\r\n");
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "log.txt ends without CR LF: " << rest;
      break;
    }
    lines.emplace_back(rest.substr(0, end));
    // Skips the two bytes of CR LF.
    rest.remove_prefix(end + 2);
  }
  return MessagesAfterStamps(lines);
}

std::vector<std::u16string> ShopCycle::Boxes() const {
  std::vector<std::u16string> texts;
  for (const std::string& text : dialogs.Texts()) texts.push_back(text::GbkToUtf16(text));
  return texts;
}

std::vector<std::int64_t> ShopCycle::PromotedIds() const {
  std::vector<std::int64_t> ids;
  for (const sellercentre::ShopItem& item : shop.PromotedItems()) ids.push_back(item.id);
  return ids;
}

std::vector<sellercentre::ShopAction> ShopCycle::Requests(
    sellercentre::ShopAction::Kind kind) const {
  std::vector<sellercentre::ShopAction> requests;
  // Keeps the order in which the site received the requests.
  std::ranges::copy_if(
      shop.received, std::back_inserter(requests),
      [kind](const sellercentre::ShopAction& action) { return action.kind == kind; });
  return requests;
}

}  // namespace tests::core
