#include "bench/RealWindowRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QWebSettings>
#include <stdexcept>

#include "bench/OtherCacheEntries.h"
#include "platform/qt/DiskUrlCache.h"
#include "sellercentre/Addresses.h"
#include "sellercentre/Pages.h"
#include "tests/reference/Pages.h"
#include "text/Gbk.h"

namespace {

constexpr const char* kGbkPage = "text/html; charset=gbk";

// The program's or the site model's hosts: every one the local site's.
template <class Hosts>
Hosts HostsOf(const tests::qt::LocalSite& site) {
  const std::string host = site.Address("").substr(std::string_view("http://").size());
  return {host, host, host};
}

std::string PathOf(const std::string& address) {
  return address.substr(address.find('/', std::string_view("http://").size()));
}

void WaitFor(const std::function<bool()>& done, const char* what) {
  if (!QTest::qWaitFor(done, 30000)) throw std::runtime_error(what);
}

}  // namespace

RealWindowRig::RealWindowRig()
    : qt(cacheDirectory.path()),
      services(qt.Services()),
      form(services, HostsOf<showcase::Hosts>(site)) {
  const sellercentre::Hosts hosts = HostsOf<sellercentre::Hosts>(site);
  site.Page(PathOf(sellercentre::MakerHomeAddress(hosts)),
            sellercentre::RenderMakerHomePage(hosts).markup, kGbkPage);
  site.Page(PathOf(sellercentre::NoticeAddress(hosts)),
            sellercentre::RenderNoticePage({sellercentre::MakerHomeAddress(hosts), "V1.01"}).markup,
            kGbkPage);
  QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boxes_;
      box->accept();
    }
  });
  boxCloser_.start(50);
  form.Create();
  form.window->Show();
  View().settings()->setAttribute(QWebSettings::AutoLoadImages, false);
  WaitFor([this] { return !form.run.NoticeHtml.empty(); }, "no notice");
  // The benchmarks call the handler themselves; the browser's own reports only count.
  form.WebBrowser1->SetOnDocumentComplete([this](platform::FrameId frame, const std::u16string&) {
    if (frame == form.WebBrowser1->Application()) ++topLevelDocuments_;
  });
}

void RealWindowRig::Serve(std::string markup) {
  const auto hosts = HostsOf<showcase::Hosts>(site);
  // The page's forms and links lead here, not to the hosts it was rendered for.
  for (const std::string& host :
       {tests::reference::kSiteHosts.maker, tests::reference::kSiteHosts.login,
        tests::reference::kSiteHosts.selling}) {
    const std::string from = "http://" + host + "/";
    for (std::size_t at = markup.find(from); at != std::string::npos; at = markup.find(from, at)) {
      markup.replace(at, from.size(), site.Address("/"));
    }
  }
  // As the seller centre, a list's form post is answered by a redirect back to the list.
  for (const std::string& list :
       {showcase::OnSaleListAddress(hosts), showcase::RecommendedListAddress(hosts)}) {
    site.Page(PathOf(list), markup, kGbkPage);
    site.RedirectPosts(PathOf(list), list);
  }
}

std::string RealWindowRig::ListAddress() const {
  return showcase::OnSaleListAddress(HostsOf<showcase::Hosts>(site));
}

double RealWindowRig::LoadList() {
  const QUrl address(QString::fromStdString(ListAddress()));
  // The browser's report of the new page: a page that a navigation replaces ends too, and
  // with the same address when the list is loaded again.
  const int before = topLevelDocuments_;
  QElapsedTimer clock;
  clock.start();
  form.WebBrowser1->Navigate(address.toString().toStdU16String());
  WaitFor([&] { return topLevelDocuments_ > before; }, "the list did not load");
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void RealWindowRig::CompleteDocument() {
  form.WebBrowser1DocumentComplete(form.WebBrowser1->Application(),
                                   text::GbkToUtf16(ListAddress()));
}

QWebFrame& RealWindowRig::Frame() const {
  return *View().page()->mainFrame();
}

QWebView& RealWindowRig::View() const {
  return *qobject_cast<QWebView*>(qt.desktop.Widget("WebBrowser1"));
}

void RealWindowRig::HoldOtherCacheEntries(int count) {
  platform::qt::DiskUrlCache& cache = qt.network.Cache();
  const std::string host = site.Address("");
  if (count < otherCacheEntries_) bench::RemovePictures(cache, host, count, otherCacheEntries_);
  if (count > otherCacheEntries_) bench::StorePictures(cache, host, otherCacheEntries_, count);
  otherCacheEntries_ = count;
}
