#include "tests/desktop/X11Desktop.h"

#include <QFile>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdlib>

#include "tests/desktop/X11Tools.h"

namespace tests::desktop {
namespace {

constexpr int kFirstDisplay = 70;
constexpr int kDisplays = 30;
constexpr int kStartMilliseconds = 10000;

std::unique_ptr<QProcess> tray;

std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->start(program, arguments);
  return process;
}

void End(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(5000)) process->kill();
  process->waitForFinished(5000);
  process.reset();
}

bool TrayPresent(bool present) {
  return QTest::qWaitFor([present] { return QSystemTrayIcon::isSystemTrayAvailable() == present; },
                         kStartMilliseconds);
}

}  // namespace

void X11Desktop::SetUp() {
  const std::string failure = StartServer();
  if (!failure.empty()) {
    // The application still needs a platform for the tests to be skipped.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("CI")) FAIL() << "no X server: " << failure;
    GTEST_SKIP() << "no X server could start, the desktop is not tested: " << failure;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  StartWindowManager();
}

void X11Desktop::TearDown() {
  End(tray);
  End(windowManager_);
  End(server_);
}

std::string X11Desktop::StartServer() {
  for (int display = kFirstDisplay; display < kFirstDisplay + kDisplays; ++display) {
    const QString socket = QString("/tmp/.X11-unix/X%1").arg(display);
    if (QFile::exists(socket) || QFile::exists(QString("/tmp/.X%1-lock").arg(display))) continue;
    server_ = Start(
        "Xvfb", {QString(":%1").arg(display), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_->waitForStarted()) return "Xvfb: " + server_->errorString().toStdString();
    const bool up = QTest::qWaitFor(
        [&] { return QFile::exists(socket) || server_->state() == QProcess::NotRunning; },
        kStartMilliseconds);
    if (up && server_->state() == QProcess::Running) {
      setenv("DISPLAY", QString(":%1").arg(display).toUtf8().constData(), 1);
      return {};
    }
    End(server_);  // another server took the display meanwhile
  }
  return "no free display";
}

void X11Desktop::StartWindowManager() {
  windowManager_ = Start("openbox", {});
  ASSERT_TRUE(windowManager_->waitForStarted()) << "openbox";
  ASSERT_TRUE(QTest::qWaitFor(
      [] {
        return !Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found");
      },
      kStartMilliseconds))
      << "openbox does not manage the screen";
}

void X11Desktop::StartTray() {
  tray = Start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request",
                          "--height", "24"});
  ASSERT_TRUE(tray->waitForStarted()) << "trayer";
  ASSERT_TRUE(TrayPresent(true)) << "no notification area";
}

void X11Desktop::StopTray() {
  End(tray);
  ASSERT_TRUE(TrayPresent(false)) << "the notification area stays";
}

}  // namespace tests::desktop
