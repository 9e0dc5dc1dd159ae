/*
 * Each query runs an X11 command-line tool through Tool and parses its standard output. Input is
 * sent as xdotool commands.
 */
#include "tests/desktop/X11Tools.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace tests::desktop {
namespace {

// For example, window 42 becomes "0x2a".
QString Hex(WId window) {
  return "0x" + QString::number(window, 16);
}

}  // namespace

QString Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  // A tool that hangs is not killed here. Its failure is non-fatal and whatever output came is
  // still returned.
  const bool finished = process.waitForFinished(10000);
  EXPECT_TRUE(finished) << program.toStdString() << " did not finish";
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool Viewable(WId window) {
  return Tool("xwininfo", {"-id", Hex(window)}).contains("Map State: IsViewable");
}

QString WindowManagerState(WId window) {
  static const QRegularExpression state("window state: (\\w+)");
  // When WM_STATE is absent the pattern does not match and the capture is empty.
  return state.match(Tool("xprop", {"-id", Hex(window), "WM_STATE"})).captured(1);
}

bool Listed(WId window) {
  static const QRegularExpression ids("0x[0-9a-f]+");
  const QString list = Tool("xprop", {"-root", "_NET_CLIENT_LIST"});
  // Each hex id is compared by value, not as text, so differences in formatting do not matter.
  for (auto id = ids.globalMatch(list); id.hasNext();) {
    if (id.next().captured().toULongLong(nullptr, 16) == window) return true;
  }
  return false;
}

WId ActiveWindow() {
  static const QRegularExpression id("window id # (0x[0-9a-f]+)");
  // If the root has no active window the capture is empty and the conversion yields 0, which
  // matches no real window.
  return id.match(Tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}))
      .captured(1)
      .toULongLong(nullptr, 16);
}

void Minimise(WId window) {
  Tool("xdotool", {"windowminimize", QString::number(window)});
}

void Activate(WId window) {
  Tool("xdotool", {"windowactivate", QString::number(window)});
}

void LeftClickAt(QPoint global) {
  Tool("xdotool",
       {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

void PressKey(const QString& key) {
  Tool("xdotool", {"key", key});
}

}  // namespace tests::desktop
