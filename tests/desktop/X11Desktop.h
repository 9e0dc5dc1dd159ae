#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <string>

namespace tests::desktop {

// A desktop of its own for the test process: an X server (Xvfb) with a window manager
// (openbox), and on request a notification area (trayer). Made before the application, whose
// window system it becomes (the X11 platform). Where no X server can start, every test is
// skipped with the reason, except under CI (the CI variable set), where that fails.
class X11Desktop : public testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // Starts or ends the notification area and waits until the application sees it so.
  static void StartTray();
  static void StopTray();

 private:
  // The X server's failure to start, or empty once it runs.
  std::string StartServer();
  void StartWindowManager();

  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> windowManager_;
};

}  // namespace tests::desktop
