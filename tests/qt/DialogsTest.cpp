/*
 * Shows a message box and an error box through QtDialogs, and closes each with its Ok button from
 * a timer that keeps ticking while the box runs its own event loop. After each show call returns,
 * the test checks that the call waited for the box and that the GBK text arrived converted and
 * shown as plain text. It also checks that the box was modal, centred on the primary screen, with
 * one button and the expected icon.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/QtDialogs.h"

namespace tests::qt {
namespace {

// Copied from the live box, since the box is gone once its button is pressed.
struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool modal = false;
  Qt::TextFormat format = Qt::AutoText;
  QPoint centre;
};

struct DialogCase {
  const char* name;
  std::function<void(platform::qt::QtDialogs&, const std::string&, const std::string&)> show;
  QMessageBox::Icon icon;
};

TEST(DialogsTest, BoxesAreModalWithOneOkAndTheLoopRunsWhileTheyAreOpen) {
  const DialogCase cases[] = {
      {"message", [](auto& d, auto& title, auto& text) { d.ShowMessage(title, text); },
       QMessageBox::NoIcon},
      {"error", [](auto& d, auto& title, auto& text) { d.ShowError(title, text); },
       QMessageBox::Critical},
  };
  for (const DialogCase& dialogCase : cases) {
    platform::qt::QtDialogs dialogs;
    int ticks = 0;
    BoxSeen seen;
    QTimer timer;
    // Ticks while the box is open; the third reads the box and presses its button.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // Only the third tick acts, so ticks equal to 3 afterwards shows that the timer fired twice
      // while the show call had not yet returned.
      if (++ticks < 3) return;
      timer.stop();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << dialogCase.name;
      seen = {box->windowTitle(),
              box->text(),
              box->icon(),
              static_cast<int>(box->buttons().size()),
              box->isModal(),
              box->textFormat(),
              box->frameGeometry().center()};
      box->button(QMessageBox::Ok)->click();
    });
    // At 20 ms a tick, the box is read about 60 ms after it opens.
    timer.start(20);

    // GBK: the title "showcase" and a text with Chinese and mark-up in it.
    dialogCase.show(dialogs, "showcase", "\xB4\xED\xCE\xF3 <b>x</b>");

    EXPECT_EQ(ticks, 3) << dialogCase.name;
    EXPECT_EQ(seen.title, "showcase") << dialogCase.name;
    EXPECT_EQ(seen.text, QString::fromUtf8("错误 <b>x</b>")) << dialogCase.name;
    EXPECT_EQ(seen.format, Qt::PlainText) << dialogCase.name;
    EXPECT_EQ(seen.icon, dialogCase.icon) << dialogCase.name;
    EXPECT_EQ(seen.buttons, 1) << dialogCase.name;
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A few pixels of slack for rounding between the frame's centre and the screen's centre.
    EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 4) << dialogCase.name;
    EXPECT_TRUE(seen.modal) << dialogCase.name;
  }
}

}  // namespace
}  // namespace tests::qt
