/*
 * Gives the test process its own X desktop made of child processes: Xvfb, openbox and, on request,
 * trayer. SetUp starts the server first, because its display number must be in DISPLAY before the
 * window manager or the xcb platform can use it. The static StartTray and StopTray share the
 * file-level tray process with TearDown. TearDown ends tray, window manager and server in the
 * reverse of that order.
 */
#include "tests/desktop/X11Desktop.h"

#include <QSystemTrayIcon>
#include <QTest>
#include <cstdlib>

#include "tests/desktop/X11Tools.h"

namespace tests::desktop {
namespace {

constexpr int kStartMilliseconds = 10000;

// Kept at file scope rather than as a member, so that the static StartTray and StopTray can reach
// it.
std::unique_ptr<QProcess> tray;

std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  // Errors show in the test's output, while ordinary output is dropped.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->start(program, arguments);
  return process;
}

// A null process is a no-op, and the reset leaves null behind, so ending twice is harmless. After
// a kill, the second wait reaps the process.
void End(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(5000)) process->kill();
  process->waitForFinished(5000);
  process.reset();
}

// Polls for up to kStartMilliseconds until the application's view of the notification area matches
// present.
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
    // Under CI a missing X server fails instead of quietly skipping every desktop test.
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
  // The server takes a display that no other one holds, as test processes start side by side,
  // and says which on its output once clients can connect.
  server_ = std::make_unique<QProcess>();
  server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // With -displayfd 1, Xvfb picks a free display itself and prints its number on stdout once
  // clients can connect.
  server_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  if (!server_->waitForStarted()) return "Xvfb: " + server_->errorString().toStdString();
  QByteArray said;
  const bool ready = QTest::qWaitFor(
      [&] {
        // Output is gathered across polls because the line may arrive in pieces. An exited server
        // also ends the wait, so a crash does not cost the full timeout.
        said += server_->readAllStandardOutput();
        return said.contains('\n') || server_->state() == QProcess::NotRunning;
      },
      kStartMilliseconds);
  bool isNumber = false;
  // For example, output "99\n" trims to 99 and sets DISPLAY to ":99". Anything that is not a
  // number stops the server.
  const int display = said.trimmed().toInt(&isNumber);
  if (!ready || !isNumber) {
    End(server_);
    return "Xvfb named no display";
  }
  setenv("DISPLAY", QString(":%1").arg(display).toUtf8().constData(), 1);
  return {};
}

void X11Desktop::StartWindowManager() {
  windowManager_ = Start("openbox", {});
  ASSERT_TRUE(windowManager_->waitForStarted()) << "openbox";
  ASSERT_TRUE(QTest::qWaitFor(
      [] {
        // While no window manager has set the property, xprop's output contains "not found".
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
