// Not a test of its own: the program's window in a process of its own, which the end-to-end
// test of closing starts, and closes through its close button once a line arrives on stdin.
// Closing must end this process with exit code 0; a test that goes on to its end fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdlib>

#include "tests/e2e/Cycle.h"
#include "tests/e2e/RealWindow.h"

namespace tests::e2e {
namespace {

TEST(ClosingWindow, EndsTheProcessWhenClosed) {
  const char* host = std::getenv("SHOWCASE_SELLER_CENTRE");
  ASSERT_NE(host, nullptr) << "SHOWCASE_SELLER_CENTRE names the seller centre's host";
  RealWindow window(host);
  StartCycle(window);

  QSocketNotifier asked(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&asked, &QSocketNotifier::activated, [&] {
    asked.setEnabled(false);
    window.qt.desktop.WindowByHandle(window.form.window->Handle())->close();
  });
  RealWindow::RunUntil([] { return false; }, 60000);
  FAIL() << "still running after the close";
}

}  // namespace
}  // namespace tests::e2e
