#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <functional>
#include <string>
#include <vector>

#include "platform/Design.h"
#include "platform/Shell.h"
#include "platform/qt/QtButton.h"
#include "platform/qt/QtWindow.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using platform::Delivery;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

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

// The page's script tells what reaches the page.
class PageProbe : public QObject {
  Q_OBJECT
 public:
  explicit PageProbe(std::vector<std::string>& seen) : seen_(seen) {}
  Q_INVOKABLE void Saw(const QString& what) { seen_.push_back("page: " + what.toStdString()); }

 private:
  std::vector<std::string>& seen_;
};

// A window with a box and a button beside a browser whose page posts a form answered 500 ms
// later: the input of each test comes 100 ms into that wait.
class InputDuringPageActionTest : public testing::Test {
 protected:
  InputDuringPageActionTest()
      : window(platform::WindowDesign{"caption", 10, 20, 300, 200}, rig.gate),
        edit(new QLineEdit(&window)),
        push(new QPushButton("go", &window)),
        button(push, rig.gate),
        probe(program) {
    site.Page("/form.htm",
              "<html><body><form name=F method=post action=/done.htm>"
              "<input name=item value=7></form><script>"
              "document.onmousedown = function() { probe.Saw('press'); };"
              "document.onkeydown = function(e) { probe.Saw('key ' + e.keyCode); };"
              "</script></body></html>");
    site.Page("/done.htm", "<html><body>done</body></html>");
    site.Delay("/done.htm", std::chrono::milliseconds(500));
    rig.Load(site.Address("/form.htm"));
    rig.view.page()->mainFrame()->addToJavaScriptWindowObject("probe", &probe);
    push->move(0, 60);
  }

  void ShowWindow() {
    window.Show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void PostWhile(const std::function<void()>& input) {
    QTimer::singleShot(100, input);
    rig.browser.CurrentDocument()->ExecScript(u"document.F.submit();", u"JavaScript");
    EXPECT_EQ(site.Requests("/done.htm"), 1) << "the action waited for its answer";
  }

  LocalSite site;
  BrowserRig rig;
  platform::qt::QtWindow window;
  QLineEdit* edit;
  QPushButton* push;
  platform::qt::QtButton button;
  std::vector<std::string> program;
  PageProbe probe;
};

// While a page action waits for its answer, the user's input reaches the widgets at once and
// as typed; what it asks of the program comes after the program's call, in the order it came.
TEST_F(InputDuringPageActionTest, ReachesTheWidgetsAtOnceAndTheProgramAfterTheAction) {
  button.SetOnClick([&] { program.push_back("click"); }, Delivery::InTurn);
  window.SetOnSysCommand([&](std::uint32_t, std::intptr_t) { program.push_back("minimise"); },
                         Delivery::InTurn);
  ShowWindow();

  PostWhile([&] {
    QWindow* handle = window.windowHandle();
    Type(handle, Qt::Key_A, Qt::ShiftModifier, "A");
    Type(handle, Qt::Key_B, Qt::NoModifier, "b");
    Type(handle, Qt::Key_C, Qt::ShiftModifier, "C");
    Type(handle, Qt::Key_Exclam, Qt::ShiftModifier, "!");
    Click(push);
    // The title bar's minimise, as the window manager reports it.
    QWindowSystemInterface::handleWindowStateChanged(handle, Qt::WindowMinimized);
  });

  EXPECT_EQ(edit->text().toStdString(), "AbC!");
  EXPECT_THAT(program, IsEmpty()) << "nothing of the program ran inside the action";
  EXPECT_TRUE(QTest::qWaitFor([&] { return program.size() == 2; }, 2000));
  EXPECT_THAT(program, ElementsAre("click", "minimise"));
}

// Handlers that touch nothing of the run state, as hiding and restoring, run inside the wait.
TEST_F(InputDuringPageActionTest, HandlersDeliveredAtOnceRunInsideTheAction) {
  button.SetOnClick([&] { program.push_back("click"); }, Delivery::AtOnce);
  window.SetOnSysCommand([&](std::uint32_t, std::intptr_t) { program.push_back("minimise"); },
                         Delivery::AtOnce);
  window.SetOnTrayNotify([&](std::uintptr_t, std::intptr_t) { program.push_back("tray"); },
                         Delivery::AtOnce);
  ShowWindow();

  PostWhile([&] {
    Click(push);
    QWindowSystemInterface::handleWindowStateChanged(window.windowHandle(), Qt::WindowMinimized);
    window.DeliverTrayNotify(0, platform::kWmLButtonDown);
  });

  EXPECT_THAT(program, UnorderedElementsAre("click", "minimise", "tray"));
}

// A click or key in the browser during the wait could start a navigation amid the program's
// actions: it reaches the page only after the action, in the order it came.
TEST_F(InputDuringPageActionTest, ReachesABrowserViewOnlyAfterTheAction) {
  rig.view.resize(200, 100);
  rig.view.show();
  rig.view.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.view));

  PostWhile([&] {
    QWindow* handle = rig.view.windowHandle();
    const QPointF inside(50, 50);
    QWindowSystemInterface::handleMouseEvent(handle, inside, rig.view.mapToGlobal(QPoint(50, 50)),
                                             Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(handle, inside, rig.view.mapToGlobal(QPoint(50, 50)),
                                             Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
    Type(handle, Qt::Key_A, Qt::NoModifier, "a");
  });

  EXPECT_THAT(program, IsEmpty()) << "nothing reached the page inside the action";
  EXPECT_TRUE(QTest::qWaitFor([&] { return program.size() == 2; }, 2000));
  EXPECT_THAT(program, ElementsAre("page: press", "page: key 65"));
}

}  // namespace
}  // namespace tests::qt

#include "InputDuringPageActionTest.moc"
