#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Browser.h"
#include "platform/sim/Designed.h"
#include "platform/sim/FailurePlan.h"
#include "platform/sim/Loop.h"
#include "platform/sim/Page.h"
#include "platform/sim/PageIndex.h"
#include "platform/sim/UrlCache.h"

namespace platform::sim {

// A browser over a simulated site. A navigation completes on the loop after the latency:
// the site's page becomes the current document, the cache gets its address, each frame's
// document completes, then the top-level one, then the download. A newer navigation or a
// stop cancels one still pending. Addresses and scripts are kept as GBK.
class Browser : public platform::Browser, public Designed {
 public:
  static constexpr std::int64_t kDefaultLatencyMs = 10;
  static constexpr std::int32_t kReadyStateUninitialized = 0;

  Browser(Loop& loop, Site& site, UrlCache& cache, platform::ControlDesign design);

  void Navigate(const std::u16string& address) override;
  void Stop() override;
  platform::FrameId Application() const override;
  std::int32_t ReadyState() const override;
  std::shared_ptr<platform::Document> CurrentDocument() override;
  void SetOnDocumentComplete(
      std::function<void(platform::FrameId, const std::u16string&)> handler) override;
  void SetOnDownloadComplete(std::function<void()> handler) override;

  // Identity of frame n (from 0) of a page; never the top-level one.
  platform::FrameId FrameIdentity(int frame) const;

  void SetLatency(std::int64_t ms) { latencyMs_ = ms; }
  void OverrideReadyState(std::optional<std::int32_t> state) { readyStateOverride_ = state; }
  // Leaves the browser without a document, as before its first page.
  void ClearDocument();
  // A download that ends without bringing a document.
  void FireDownloadComplete();
  FailurePlan& Failures() { return failures_; }

  // The page shown, or null.
  Page* CurrentPage() const { return page_.get(); }
  std::optional<std::string> PendingAddress() const { return pending_; }
  // Every address given to Navigate, in order, "javascript:" ones too.
  const std::vector<std::string>& Navigations() const { return navigations_; }
  // Every address whose page completed, in order.
  const std::vector<std::string>& Loads() const { return loads_; }
  // Every script run in a page, by address or by execScript, in order.
  const std::vector<std::string>& Scripts() const { return scripts_; }
  int Stops() const { return stops_; }

 private:
  friend class Document;
  friend class Element;

  void StartLoad(const std::string& address);
  void CompleteLoad(std::uint64_t load, const std::string& address);
  // Runs the script in the page; the page goes on to the address the site gives. A script
  // that the site refuses raises PlatformError with the site's text.
  void RunScript(Page& page, const std::string& code);
  void FollowPage(const std::optional<std::string>& address);
  // The index of page's elements: read once and kept while the same page, with the same
  // elements, is asked about.
  const PageIndex& IndexOf(const std::shared_ptr<Page>& page);
  // The page's mark-up as UTF-16: converted once and kept while the same page is asked about,
  // as an engine keeps its document rather than reading it anew for each question. Nothing
  // rewrites a page's mark-up once it is shown; its length is checked all the same.
  const std::u16string& Utf16MarkupOf(const std::shared_ptr<Page>& page);

  Loop& loop_;
  Site& site_;
  UrlCache& cache_;
  FailurePlan failures_;
  std::int64_t latencyMs_ = kDefaultLatencyMs;
  std::shared_ptr<Page> page_;
  std::weak_ptr<const Page> indexedPage_;
  std::unique_ptr<const PageIndex> index_;
  std::weak_ptr<const Page> convertedPage_;
  std::size_t convertedSize_ = 0;
  std::u16string converted_;
  std::int32_t readyState_ = kReadyStateUninitialized;
  std::optional<std::int32_t> readyStateOverride_;
  std::uint64_t load_ = 0;  // the latest load; earlier ones are cancelled
  std::optional<std::string> pending_;
  std::function<void(platform::FrameId, const std::u16string&)> onDocumentComplete_;
  std::function<void()> onDownloadComplete_;
  std::vector<std::string> navigations_;
  std::vector<std::string> loads_;
  std::vector<std::string> scripts_;
  int stops_ = 0;
};

}  // namespace platform::sim
