#include <QApplication>
#include <QStandardPaths>

#include "platform/qt/QtServices.h"
#include "showcase/Hosts.h"
#include "showcase/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Only the main window's close ends the program; a message box closed while the window is
  // hidden in the notification area must not.
  QApplication::setQuitOnLastWindowClosed(false);

  platform::qt::QtServices qtServices(
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
  platform::Services services = qtServices.Services();
  showcase::TForm1 form(
      services, showcase::Hosts{SHOWCASE_MAKER_HOST, SHOWCASE_LOGIN_HOST, SHOWCASE_SELLING_HOST});
  form.Create();
  form.window->Show();
  return QApplication::exec();
}
