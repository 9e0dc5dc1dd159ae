// Saves a picture of the main window, as it opens against a local maker's site, to the file
// named by the first argument (docs/window.png in the repository).
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "platform/qt/QtServices.h"
#include "showcase/Unit1.h"
#include "tests/qt/MakerSite.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  tests::qt::MakerSite maker;
  QTemporaryDir cacheDirectory;
  platform::qt::QtServices qtServices(cacheDirectory.path());
  platform::Services services = qtServices.Services();
  showcase::TForm1 form(services, maker.Hosts());
  form.Create();
  form.window->Show();

  // The notice and the home page it names have loaded and been painted.
  const bool loaded = QTest::qWaitFor(
      [&] { return !form.run.NoticeHtml.empty() && maker.site.Requests("/") > 0; }, 10000);
  QTest::qWait(500);
  auto& window = static_cast<platform::qt::QtWindow&>(*form.window);
  if (!loaded || !window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "no picture saved\n");
    return 1;
  }
  return 0;
}
