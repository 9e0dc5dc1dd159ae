#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/Design.h"
#include "platform/qt/QtButton.h"
#include "platform/qt/QtWindow.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Input as the window system hands it over: queued, and taken in by the event loop.
void Type(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
  QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

void Click(QWidget* widget) {
  const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
  const QPointF global = widget->mapToGlobal(widget->rect().center());
  QWindow* window = widget->window()->windowHandle();
  QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                           QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                           QEvent::MouseButtonRelease);
}

// While a page action waits for its answer, the user's input reaches the widgets at once and
// as typed; what it asks of the program comes after the program's call, in the order it came.
TEST(InputDuringPageActionTest, ReachesTheWidgetsAtOnceAndTheProgramAfterTheAction) {
  LocalSite site;
  site.Page("/form.htm",
            "<html><body><form name=F method=post action=/done.htm>"
            "<input name=item value=7></form></body></html>");
  site.Page("/done.htm", "<html><body>done</body></html>");
  site.Delay("/done.htm", std::chrono::milliseconds(500));
  BrowserRig rig;
  rig.Load(site.Address("/form.htm"));

  platform::qt::QtWindow window(platform::WindowDesign{"caption", 10, 20, 300, 200}, rig.gate);
  auto* edit = new QLineEdit(&window);
  auto* push = new QPushButton("go", &window);
  push->move(0, 60);
  platform::qt::QtButton button(push, rig.gate);
  std::vector<std::string> program;
  button.SetOnClick([&] { program.push_back("click"); });
  window.SetOnSysCommand([&](std::uint32_t, std::intptr_t) { program.push_back("minimise"); });
  window.Show();
  QApplication::setActiveWindow(&window);
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTimer::singleShot(100, [&] {
    QWindow* handle = window.windowHandle();
    Type(handle, Qt::Key_A, Qt::ShiftModifier, "A");
    Type(handle, Qt::Key_B, Qt::NoModifier, "b");
    Type(handle, Qt::Key_C, Qt::ShiftModifier, "C");
    Type(handle, Qt::Key_Exclam, Qt::ShiftModifier, "!");
    Click(push);
    // The title bar's minimise, as the window manager reports it.
    QWindowSystemInterface::handleWindowStateChanged(handle, Qt::WindowMinimized);
  });
  rig.browser.CurrentDocument()->ExecScript(u"document.F.submit();", u"JavaScript");

  EXPECT_EQ(site.Requests("/done.htm"), 1) << "the action waited for its answer";
  EXPECT_EQ(edit->text().toStdString(), "AbC!");
  EXPECT_THAT(program, IsEmpty()) << "nothing of the program ran inside the action";
  EXPECT_TRUE(QTest::qWaitFor([&] { return program.size() == 2; }, 2000));
  EXPECT_THAT(program, ElementsAre("click", "minimise"));
}

}  // namespace
}  // namespace tests::qt
