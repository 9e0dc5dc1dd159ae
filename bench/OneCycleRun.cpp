// One start of the program and one whole cycle on the loopback seller centre, with the browsers'
// disk cache in a directory the caller names, for timing the whole process:
//   showcase_one_cycle DIRECTORY        runs it; prints the milliseconds until the window shows
//   showcase_one_cycle DIRECTORY COUNT  first stores COUNT pictures in that cache, as a seller's
//                                       cache fills with them while the program runs for days
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/OtherCacheEntries.h"
#include "platform/qt/QtWindow.h"
#include "tests/e2e/Cycle.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s DIRECTORY [COUNT]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString directory = QString::fromLocal8Bit(argv[1]);
  if (argc == 3) {
    platform::qt::DiskUrlCache cache(directory);
    bench::StorePictures(cache, "http://127.0.0.1:1", 0, std::stoi(argv[2]));
    return 0;
  }

  tests::support::ServerProcess server({"--items", "45", "--slots", "10", "--promoted", "1,2,3"});
  const auto start = std::chrono::steady_clock::now();
  tests::e2e::RealWindow window(server, "", directory);
  QWidget* shownWindow = window.qt.desktop.WindowByHandle(window.form.window->Handle());
  if (!QTest::qWaitForWindowExposed(shownWindow)) return 1;
  const std::chrono::duration<double, std::milli> shown = std::chrono::steady_clock::now() - start;
  tests::e2e::StartCycle(window);
  const bool ended = tests::e2e::PaneEndsWith(window, tests::e2e::kSlotsUsed);
  std::printf("window_shown_ms %.1f cycle %s\n", shown.count(), ended ? "ended" : "did not end");
  std::fflush(stdout);
  server.StopAndCollectOutput();
  // As the program ends when its window is closed: at once, nothing of the window torn down.
  std::exit(ended ? 0 : 1);
}
