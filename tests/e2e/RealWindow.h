#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "showcase/Unit1.h"
#include "tests/support/ScopedCurrentDirectory.h"
#include "tests/support/ServerProcess.h"

class QWebView;

namespace tests::e2e {

// Takes the addresses that the program hands to the desktop's browser, for the life of the
// object.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder();
  ~UrlRecorder() override;
  const std::vector<std::string>& Urls() const { return urls_; }

 public slots:
  void Open(const QUrl& url);

 private:
  std::vector<std::string> urls_;
};

// The program's main window, offscreen, built as the program builds it but on the loopback
// seller centre, in a current directory of its own. Message boxes are read and closed as
// they open.
class RealWindow {
 public:
  // host: where the program finds the seller centre; the server's own address when empty.
  // cache: the browsers' disk cache, one of the window's own when empty; another start of the
  // program by the same user finds the cache that the last one left.
  explicit RealWindow(const tests::support::ServerProcess& server, const std::string& host = "",
                      const QString& cache = {});
  explicit RealWindow(std::string host, const QString& cache = {});

  // Runs the event loop until done holds or the time is up; gives done().
  static bool RunUntil(const std::function<bool()>& done, int milliseconds = 30000);

  // Waits until the notice has been read; the program has then sent the working browser to
  // the notice's start page, and a later navigation replaces that one.
  void WaitForNotice();
  void Type(const std::string& edit, const std::string& text);
  void Tick(const std::string& checkBox);
  void Click(const std::string& button);
  bool Enabled(const std::string& control) const;

  // The working browser: navigates to the path on the server and waits for the page.
  void Load(const std::string& path);
  // The working browser's page, as the program reads it, once it holds marker; empty when no
  // such page came.
  std::string PageWith(const std::u16string& marker);
  // Fills the login form that the working browser shows and submits it through the page.
  void LogInThroughPage();

  // Texts in UTF-8: the messages of the run-log pane and of log.txt, each without its time
  // stamp; the boxes shown; the addresses handed to the desktop's browser.
  std::vector<std::string> Pane() const;
  std::vector<std::string> LogFile() const;
  const std::vector<std::string>& Boxes() const { return boxes_; }
  const std::vector<std::string>& OpenedUrls() const { return urls_.Urls(); }

  const std::string host;
  tests::support::ScopedCurrentDirectory directory;
  QTemporaryDir cacheDirectory;
  platform::qt::QtServices qt;
  platform::Services services;
  showcase::TForm1 form;

 private:
  QWebView& WorkingView() const;

  UrlRecorder urls_;
  QTimer boxCloser_;
  std::vector<std::string> boxes_;
};

}  // namespace tests::e2e
