/*
 * Builds the program's real main form over the Qt desktop services, with the hosts of a MakerSite
 * and a temporary cache directory, and checks it against its design. The checks cover the window's
 * place, size and title bar buttons, and each control's geometry, parent, caption and visibility.
 * They also cover the tab order, the starting settings, the caption font, and hiding to a tray
 * icon when minimising or pressing Button3. The fixture creates and shows the form, then waits for
 * the notice to load, so every test starts after that. Widgets are found by their design name
 * through the desktop service, and the layout numbers are chosen by the window's logical dots per
 * inch.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/qt/QtServices.h"
#include "platform/qt/TextConversion.h"
#include "showcase/FormDesign.h"
#include "showcase/Unit1.h"
#include "tests/qt/MakerSite.h"

namespace tests::qt {
namespace {

using platform::ControlKind;
using platform::qt::FromGbk;

// The real main window, built by the program's own form over the desktop platform.
class FormTest : public testing::Test {
 protected:
  // The order of the members' declarations makes this work: the cache directory exists before
  // services takes its path, and maker and platformServices exist before the form takes them.
  FormTest() : services(cacheDirectory.path()), form(platformServices, maker.Hosts()) {
    // Offscreen there is no notification area; a test without one says so.
    services.shell.AssumeNotificationArea(true);
    form.Create();
    form.window->Show();
    // The notice loads and its check runs through the loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.run.NoticeHtml.empty(); }, 10000));
  }

  // Looks the name up among the widgets that the desktop service built from the design; a failure
  // names the missing widget.
  QWidget& Widget(const std::string& name) {
    QWidget* widget = services.desktop.Widget(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  // The widget of that name as the kind the design makes of it.
  template <class W>
  W& As(const std::string& name) {
    // qobject_cast gives null for a widget of another class; throwing turns that into a test error
    // and avoids returning a null reference.
    auto* widget = qobject_cast<W*>(&Widget(name));
    if (!widget) throw std::logic_error(name + " is not of the kind expected");
    return *widget;
  }

  // Downcasts the form's window, which the desktop platform builds as a QtWindow.
  platform::qt::QtWindow& Window() { return static_cast<platform::qt::QtWindow&>(*form.window); }

  std::vector<QSystemTrayIcon*> TrayIcons() {
    // A removed icon is only scheduled for deferred deletion; sending those events first drops it
    // from the shell's children, so it is not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto icons = services.shell.findChildren<QSystemTrayIcon*>();
    return {icons.begin(), icons.end()};
  }

  MakerSite maker;
  QTemporaryDir cacheDirectory;
  platform::qt::QtServices services;
  platform::Services platformServices = services.Services();
  showcase::TForm1 form;
};

// Reads the text shown by a group box, button, label or line edit; any other kind of widget gives
// an empty string.
QString Caption(QWidget& widget) {
  if (auto* box = qobject_cast<QGroupBox*>(&widget)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
  return {};
}

// The form tests run at 96 dots per inch, and the layout tests again at 144, where the design
// grows by half.
struct ScreenSetting {
  int dotsPerInch;
  QSize clientArea;
  QPoint position;
  QRect button1;  // 8, 40, 75, 25 in the design: halves round away from zero
};

// Picks the row for the window's logical vertical DPI; any other DPI throws, so the layout tests
// run only at 96 or 144.
const ScreenSetting& SettingOf(const QWidget& window) {
  // Each 144 row is the 96 row times 1.5: 918 becomes 1377, and the button's 75 by 25 becomes
  // 112.5 by 37.5, listed as 113 by 38.
  static const ScreenSetting settings[] = {
      {96, {918, 510}, {354, 226}, {8, 40, 75, 25}},
      {144, {1377, 765}, {531, 339}, {12, 60, 113, 38}},
  };
  for (const ScreenSetting& setting : settings) {
    if (setting.dotsPerInch == window.logicalDpiY()) return setting;
  }
  throw std::logic_error("no test layout for " + std::to_string(window.logicalDpiY()) + " dpi");
}

TEST_F(FormTest, TheWindowHasItsDesignedPlaceSizeAndButtons) {
  QWidget& window = Window();
  const ScreenSetting& setting = SettingOf(window);
  EXPECT_EQ(window.windowTitle(), "QuorvaneV1.01");
  EXPECT_EQ(window.size(), setting.clientArea);
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.pos(), setting.position);
  EXPECT_EQ(Widget("Button1").geometry(), setting.button1);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FormTest, EveryControlStandsAtItsDesignWithItsCaption) {
  // The factor is 1 at 96 DPI and 1.5 at 144; std::round takes a half away from zero, so a design
  // width of 75 gives 113, as in the settings table.
  const double factor = SettingOf(Window()).dotsPerInch / 96.0;
  const auto scaled = [factor](int designPixels) {
    return static_cast<int>(std::round(designPixels * factor));
  };
  for (const platform::ControlDesign& design : showcase::MainWindowControls()) {
    // Timers are part of the design but have no widget to check.
    if (design.kind == ControlKind::Timer) continue;
    QWidget& widget = Widget(design.name);
    EXPECT_EQ(widget.geometry(), QRect(scaled(design.left), scaled(design.top),
                                       scaled(design.width), scaled(design.height)))
        << design.name;
    // A control with no parent in the design belongs directly to the window; otherwise its parent
    // is the widget built for the named parent.
    const QWidget* parent =
        design.parent.empty() ? &Window() : services.desktop.Widget(design.parent);
    EXPECT_EQ(widget.parentWidget(), parent) << design.name;
    // Caption reads nothing from memo and browser widgets, so only the other kinds are compared.
    if (design.kind != ControlKind::Memo && design.kind != ControlKind::Browser) {
      EXPECT_EQ(Caption(widget), FromGbk(design.caption)) << design.name;
    }
    EXPECT_TRUE(widget.isVisible()) << design.name;
  }
}

TEST_F(FormTest, TabGoesThroughEachParentsControlsInTheirDesignOrder) {
  // The window's group boxes in turn; in the operations box its buttons, then the panel's
  // boxes; in the settings box the run log, then the boxes.
  const std::vector<std::string> designOrder = {
      "WebBrowser5", "WebBrowser1", "Button1",   "Button2",   "Button3",
      "CheckBox3",   "Edit5",       "CheckBox4", "Edit6",     "Memo1",
      "Edit1",       "Edit2",       "Edit3",     "CheckBox2", "Edit4"};
  std::vector<std::string> walked;
  QWidget& window = Window();
  // Follows Qt's focus chain until it comes back round to the window, keeping only widgets
  // registered under their object name that accept Tab focus, so unregistered children are left
  // out.
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain()) {
    const std::string name = widget->objectName().toStdString();
    if (services.desktop.Widget(name) == widget && (widget->focusPolicy() & Qt::TabFocus)) {
      walked.push_back(name);
    }
  }
  EXPECT_EQ(walked, designOrder);
}

TEST_F(FormTest, TabInTheRunLogGoesOnToTheNextControl) {
  Window().activateWindow();
  // The focus checked afterwards is the application's focus widget, so the window has to be active
  // before the key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  auto& memo = As<QPlainTextEdit>("Memo1");
  memo.setFocus();
  QTest::keyClick(&memo, Qt::Key_Tab);
  // An empty memo shows that the Tab was not inserted as text but moved the focus.
  EXPECT_TRUE(memo.toPlainText().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), services.desktop.Widget("Edit1"));
}

TEST_F(FormTest, SettingsShowTheirDesignValuesAndTheRunLogStartsEmpty) {
  const std::vector<std::pair<std::string, QString>> boxes = {{"Edit1", "1"},  {"Edit2", "12"},
                                                              {"Edit3", "30"}, {"Edit4", ""},
                                                              {"Edit5", "3"},  {"Edit6", "41"}};
  for (const auto& [name, value] : boxes) {
    EXPECT_EQ(As<QLineEdit>(name).text(), value) << name;
    EXPECT_TRUE(Widget(name).isEnabled()) << name;
  }
  EXPECT_FALSE(As<QCheckBox>("CheckBox2").isChecked());
  EXPECT_TRUE(Widget("CheckBox2").isEnabled());
  for (const char* name : {"CheckBox3", "CheckBox4"}) {
    EXPECT_FALSE(Widget(name).isEnabled()) << name;
    EXPECT_FALSE(As<QCheckBox>(name).isChecked()) << name;
  }
  auto& memo = As<QPlainTextEdit>("Memo1");
  EXPECT_TRUE(memo.toPlainText().isEmpty());
  EXPECT_FALSE(memo.isReadOnly());
  EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // The cancel threshold is a run setting on the form rather than a widget, but it is checked as
  // one of the starting values.
  EXPECT_EQ(form.run.CancelThreshold, 2190);
}

TEST_F(FormTest, CaptionsUseAnEightPointFontThatHasTheirChineseCharacters) {
  QWidget& label = Widget("Label10");
  EXPECT_EQ(label.font().pointSize(), 8);
  const QFontMetrics metrics(label.font());
  // The characters are those of the last design control's caption together with the label's shown
  // text; a failure names the font family actually matched.
  for (const QChar c : FromGbk(showcase::MainWindowControls().back().caption) +
                           qobject_cast<QLabel*>(&label)->text()) {
    EXPECT_TRUE(metrics.inFont(c)) << QFontInfo(label.font()).family().toStdString();
  }
}

TEST_F(FormTest, MinimisingHidesTheWindowBehindAnIconThatALeftPressRestores) {
  // What the title bar's button does through the window manager.
  Window().setWindowState(Window().windowState() | Qt::WindowMinimized);

  // Minimising ends hidden rather than minimised, with a single tray icon standing in for the
  // window.
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(Window().isMinimized());
  auto icons = TrayIcons();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->toolTip(), "QuorvaneV1.01");
  EXPECT_FALSE(icons[0]->icon().isNull());

  // Context and middle clicks must leave the window hidden; only Trigger restores it.
  for (const auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
    emit icons[0]->activated(reason);
    EXPECT_FALSE(Window().isVisible()) << reason;
  }
  emit icons[0]->activated(QSystemTrayIcon::Trigger);

  EXPECT_TRUE(Window().isVisible());
  EXPECT_FALSE(Window().isMinimized());
  // Restoring removes the icon again; TrayIcons flushes deferred deletions so that the removal
  // shows.
  EXPECT_TRUE(TrayIcons().empty());
}

TEST_F(FormTest, TheStartButtonHidesAsTheMinimiseButtonDoes) {
  As<QPushButton>("Button3").click();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(TrayIcons().size(), 1u);

  // A second hide adds no second icon and leaves the window hidden.
  Window().SendSysCommand(platform::kScMinimize, 0);
  // kScMinimize sent straight to the window is a second hide, and it must reuse the existing icon.
  EXPECT_EQ(TrayIcons().size(), 1u);
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(FormTest, WithoutANotificationAreaMinimisingLeavesTheWindowOnTheTaskbar) {
  // With no notification area, a hidden window would have no way back, so every route must
  // minimise it normally instead.
  services.shell.AssumeNotificationArea(false);
  const std::pair<const char*, std::function<void()>> minimises[] = {
      {"title bar", [&] { Window().setWindowState(Window().windowState() | Qt::WindowMinimized); }},
      {"开始挂机", [&] { As<QPushButton>("Button3").click(); }},
  };
  for (const auto& [route, minimise] : minimises) {
    minimise();
    EXPECT_TRUE(Window().isMinimized()) << route;
    EXPECT_TRUE(Window().isVisible()) << route;
    EXPECT_TRUE(TrayIcons().empty()) << route;
    // What the taskbar's button does.
    Window().showNormal();
    // Restoring between routes lets the second route start from a normal window.
    EXPECT_FALSE(Window().isMinimized()) << route;
  }
}

}  // namespace
}  // namespace tests::qt
