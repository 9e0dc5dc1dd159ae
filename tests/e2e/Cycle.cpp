/*
 * Shared steps and text helpers for the end-to-end tests, which drive a RealWindow and read its
 * message pane.
 */
#include "tests/e2e/Cycle.h"

#include <QTest>
#include <algorithm>
#include <iterator>

namespace tests::e2e {

const std::string kSlotsUsed = "：还剩余0个橱窗位！";

// Takes arguments by value and appends more. For example, With({"--a"}, {"--b", "1"}) gives
// {"--a", "--b", "1"}.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The order matters: the notice must have arrived before Edit5 is typed into and Button1 starts
// the run, and the login page comes after that click.
void StartCycle(RealWindow& window) {
  window.WaitForNotice();
  window.Type("Edit5", "1");
  window.Click("Button1");
  window.LogInThroughPage();
}

bool PaneEndsWith(RealWindow& window, const std::string& message) {
  // Waits with RunUntil's default timeout, reading the pane afresh on each poll.
  return RealWindow::RunUntil([&] {
    const std::vector<std::string> pane = window.Pane();
    return !pane.empty() && pane.back() == message;
  });
}

void Settle() {
  // Unlike a sleep, qWait keeps processing events, so late replies and messages still land during
  // the second.
  QTest::qWait(1000);
}

std::vector<std::string> StartingWith(const std::vector<std::string>& messages,
                                      const std::string& head) {
  std::vector<std::string> found;
  std::ranges::copy_if(messages, std::back_inserter(found),
                       [&](const std::string& message) { return message.starts_with(head); });
  return found;
}

std::set<std::int64_t> ReportedRecommended(const std::vector<std::string>& messages) {
  std::set<std::int64_t> ids;
  // The id is the text after the line's last space; a line ending in " 11" gives 11. The set drops
  // ids reported twice.
  for (const std::string& line : StartingWith(messages, "：推荐第")) {
    ids.insert(std::stoll(line.substr(line.rfind(' ') + 1)));
  }
  return ids;
}

}  // namespace tests::e2e
