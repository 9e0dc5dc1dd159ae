/*
 * Drives the program's real main window under Qt for the end-to-end tests. The constructor builds
 * the form on the given host with its own cache directory, and a 50 ms timer records and accepts
 * any modal message box. Load and PageWith wait on the event loop through RunUntil until the
 * working browser shows the requested address or a marker. Pane and LogFile turn the pane's lines
 * and log.txt's CR LF lines from GBK into UTF-8 messages with their time stamps cut off.
 * UrlRecorder catches the http addresses that the program hands to QDesktopServices for as long as
 * it lives.
 */
#include "tests/e2e/RealWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWebView>
#include <utility>

#include "platform/PlatformError.h"
#include "text/Gbk.h"

namespace tests::e2e {

namespace {

// Every message of the run log begins with the full-width colon; the time stamp is before it.
std::vector<std::string> Messages(const std::vector<std::string>& lines) {
  // Each line is cut at its first full-width colon, which is kept. For example, a stamp followed
  // by "：还剩余6个橱窗位" gives "：还剩余6个橱窗位". A colon at position 0, or no colon at all, fails the
  // expectation because no stamp stands in front.
  std::vector<std::string> messages;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdU16String(text::GbkToUtf16(line));
    const int colon = text.indexOf(u'：');
    EXPECT_GT(colon, 0) << "no time stamp in front of: " << text.toStdString();
    messages.push_back(text.mid(colon).toStdString());
  }
  return messages;
}

std::u16string U16(const std::string& utf8) {
  return QString::fromStdString(utf8).toStdU16String();
}

}  // namespace

UrlRecorder::UrlRecorder() {
  // Routes every http address passed to QDesktopServices::openUrl to this object's Open slot; the
  // destructor removes the handler again.
  QDesktopServices::setUrlHandler("http", this, "Open");
}

UrlRecorder::~UrlRecorder() {
  QDesktopServices::unsetUrlHandler("http");
}

void UrlRecorder::Open(const QUrl& url) {
  urls_.push_back(url.toString().toStdString());
}

RealWindow::RealWindow(const tests::support::ServerProcess& server, const std::string& host,
                       const QString& cache)
    : RealWindow(host.empty() ? server.Host() : host, cache) {}

// Members are built in their header order, so host comes before directory and cacheDirectory, and
// cacheDirectory.path() exists when qt is built. form takes this->host for its three addresses
// because the parameter has already been moved from.
RealWindow::RealWindow(std::string host, const QString& cache)
    : host(std::move(host)),
      qt(cache.isEmpty() ? cacheDirectory.path() : cache),
      services(qt.Services()),
      form(services, {this->host, this->host, this->host}) {
  // Runs from the event loop every 50 ms, so a box opened during RunUntil is recorded and accepted
  // without blocking the test; a modal widget that is not a QMessageBox is left open.
  QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes_.push_back(box->text().toStdString());
      box->accept();
    }
  });
  boxCloser_.start(50);
  form.Create();
  form.window->Show();
}

bool RealWindow::RunUntil(const std::function<bool()>& done, int milliseconds) {
  // QTest::qWaitFor processes events until done returns true or the milliseconds pass, and gives
  // done's last result.
  return QTest::qWaitFor(done, milliseconds);
}

void RealWindow::WaitForNotice() {
  ASSERT_TRUE(RunUntil([this] { return !form.run.NoticeHtml.empty(); })) << "no notice";
}

void RealWindow::Type(const std::string& edit, const std::string& text) {
  auto* box = qobject_cast<QLineEdit*>(qt.desktop.Widget(edit));
  ASSERT_NE(box, nullptr) << edit;
  box->setText(QString::fromStdString(text));
}

void RealWindow::Tick(const std::string& checkBox) {
  auto* box = qobject_cast<QCheckBox*>(qt.desktop.Widget(checkBox));
  ASSERT_NE(box, nullptr) << checkBox;
  box->setChecked(true);
}

void RealWindow::Click(const std::string& button) {
  auto* widget = qobject_cast<QAbstractButton*>(qt.desktop.Widget(button));
  ASSERT_NE(widget, nullptr) << button;
  widget->click();
}

bool RealWindow::Enabled(const std::string& control) const {
  const QWidget* widget = qt.desktop.Widget(control);
  return widget != nullptr && widget->isEnabled();
}

QWebView& RealWindow::WorkingView() const {
  return *qobject_cast<QWebView*>(qt.desktop.Widget("WebBrowser1"));
}

// The flag is set only when a finished load is at exactly this address, so a load that ends from
// an earlier navigation does not end the wait. The connection is dropped before the assertion so
// that the lambda's references to these locals never outlive them.
void RealWindow::Load(const std::string& path) {
  const std::string address = "http://" + host + path;
  bool finished = false;
  // A navigation that the page started itself (a page function's reload) ends first.
  const auto connection = QObject::connect(&WorkingView(), &QWebView::loadFinished, [&] {
    if (WorkingView().url() == QUrl(QString::fromStdString(address))) finished = true;
  });
  form.WebBrowser1->Navigate(U16(address));
  const bool loaded = RunUntil([&] { return finished; });
  QObject::disconnect(connection);
  ASSERT_TRUE(loaded) << path;
}

// Polls until the browser reports complete and the serialised root holds marker; a PlatformError
// while one document replaces another counts as not yet. After the 30 s default the result stays
// empty.
std::string RealWindow::PageWith(const std::u16string& marker) {
  std::string page;
  RunUntil([&] {
    if (form.WebBrowser1->ReadyState() != platform::kReadyStateComplete) return false;
    const auto document = form.WebBrowser1->CurrentDocument();
    try {
      const std::u16string markup = document ? document->RootOuterHtml() : u"";
      if (markup.find(marker) == std::u16string::npos) return false;
      page = text::Utf16ToGbk(markup);
      return true;
    } catch (const platform::PlatformError&) {
      return false;  // between two documents
    }
  });
  return page;
}

// Returns through ASSERT_FALSE when no login page appears; otherwise it sets both fields and
// clicks the page's first BUTTON element.
void RealWindow::LogInThroughPage() {
  ASSERT_FALSE(PageWith(u"id=TPL_password").empty()) << "no login page";
  const auto document = form.WebBrowser1->CurrentDocument();
  document->ElementById(u"TPL_username")->SetValue(u"seller");
  document->ElementById(u"TPL_password")->SetValue(U16(tests::support::ServerProcess::kPassword));
  document->ElementByTagName(u"BUTTON", 0)->Click();
}

std::vector<std::string> RealWindow::Pane() const {
  return Messages(form.Memo1->Lines());
}

std::vector<std::string> RealWindow::LogFile() const {
  // Splits at each CR LF. Text after the last CR LF is not returned and fails the check below; for
  // example, "a\r\nb" gives one line and leaves start at 3 of 4.
  const std::string bytes = directory.Read();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
       end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "log.txt ends without CR LF";
  return Messages(lines);
}

}  // namespace tests::e2e
