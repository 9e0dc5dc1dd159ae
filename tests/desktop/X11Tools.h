#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tests::desktop {

// What the X server and the window manager say of a window, and input as a user gives it,
// through the X11 tools (xprop, xwininfo, xdotool).

// The tool's standard output; a tool that does not finish fails the test.
QString Tool(const QString& program, const QStringList& arguments);

// The window's frame is on the screen.
bool Viewable(WId window);
// The state the window manager gives the window: "Normal", "Iconic", or empty once withdrawn.
QString WindowManagerState(WId window);
// The window manager lists the window, as a taskbar does.
bool Listed(WId window);
WId ActiveWindow();

// An iconify request, as the title bar's button, a taskbar or a key binding sends it.
void Minimise(WId window);
// The window manager brings the window back, as from its list of windows.
void Activate(WId window);
void LeftClickAt(QPoint global);
void PressKey(const QString& key);

}  // namespace tests::desktop
