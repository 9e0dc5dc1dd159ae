/*
 * Runs the simulated browser's navigations and scripts on the loop. Navigate either starts a load
 * or runs a script in the current page. Each load takes a new number in load_, and only the
 * completion carrying the latest number takes effect. Indexes and UTF-16 conversions of a page are
 * cached through weak pointers and rebuilt when the page changes.
 */
#include "platform/sim/Browser.h"

#include "platform/PlatformError.h"
#include "platform/sim/Document.h"
#include "platform/sim/Markup.h"
#include "sellercentre/SiteError.h"
#include "text/Gbk.h"

namespace platform::sim {
namespace {

constexpr std::string_view kScriptScheme = "javascript:";

}  // namespace

Browser::Browser(Loop& loop, Site& site, UrlCache& cache, platform::ControlDesign design)
    : Designed(std::move(design)), loop_(loop), site_(site), cache_(cache) {}

void Browser::Navigate(const std::u16string& address) {
  const std::string text = text::Utf16ToGbk(address);
  // The failure plan may throw here, before the address is recorded.
  failures_.Check(BrowserOperation::Navigate, {text});
  navigations_.push_back(text);
  if (!StartsWithIgnoringCase(text, kScriptScheme)) {
    StartLoad(text);
    return;
  }
  // Script addresses need a document; "javascript:go()" runs "go()".
  if (!page_) throw platform::PlatformError("No document to run the script in");
  RunScript(*page_, text.substr(kScriptScheme.size()));
}

void Browser::Stop() {
  failures_.Check(BrowserOperation::Stop, {});
  ++stops_;
  // Raising load_ makes the completion already posted for a pending load find a stale number and
  // do nothing.
  ++load_;
  pending_.reset();
}

platform::FrameId Browser::Application() const {
  // The object's own address serves as the top-level identity; frame identities start one above
  // it, so they never equal it.
  return reinterpret_cast<platform::FrameId>(this);
}

std::int32_t Browser::ReadyState() const {
  return readyStateOverride_.value_or(readyState_);
}

std::shared_ptr<platform::Document> Browser::CurrentDocument() {
  if (!page_) return nullptr;
  return std::make_shared<Document>(*this, page_);
}

void Browser::SetOnDocumentComplete(
    std::function<void(platform::FrameId, const std::u16string&)> handler) {
  onDocumentComplete_ = std::move(handler);
}

void Browser::SetOnDownloadComplete(std::function<void()> handler) {
  onDownloadComplete_ = std::move(handler);
}

platform::FrameId Browser::FrameIdentity(int frame) const {
  // For example, frame 0 is Application() + 1.
  return Application() + 1 + static_cast<platform::FrameId>(frame);
}

void Browser::ClearDocument() {
  page_.reset();
  readyState_ = kReadyStateUninitialized;
}

void Browser::FireDownloadComplete() {
  if (onDownloadComplete_) onDownloadComplete_();
}

void Browser::StartLoad(const std::string& address) {
  const std::uint64_t load = ++load_;
  pending_ = address;
  loop_.Post(latencyMs_, [this, load, address] { CompleteLoad(load, address); });
}

void Browser::CompleteLoad(std::uint64_t load, const std::string& address) {
  // A load that was superseded or stopped is dropped here.
  if (load != load_) return;
  pending_.reset();
  page_ = std::make_shared<Page>(site_.Load(address));
  readyState_ = platform::kReadyStateComplete;
  cache_.Add(address);
  loads_.push_back(address);
  const std::u16string url = text::GbkToUtf16(address);
  const int frames = page_->frameCount;  // a handler may clear the document
  if (onDocumentComplete_) {
    // Frames complete first, the top-level document last, then the download.
    for (int frame = 0; frame < frames; ++frame) {
      onDocumentComplete_(FrameIdentity(frame), url);
    }
    onDocumentComplete_(Application(), url);
  }
  FireDownloadComplete();
}

void Browser::RunScript(Page& page, const std::string& code) {
  scripts_.push_back(code);
  std::optional<std::string> next;
  try {
    // The site may give an address that the page goes on to load.
    next = site_.RunScript(page, code);
  } catch (const sellercentre::SiteError& error) {
    // The core knows only the platform's failures; the site's text is what the box shows.
    throw platform::PlatformError(error.what());
  }
  FollowPage(next);
}

void Browser::FollowPage(const std::optional<std::string>& address) {
  if (address) StartLoad(*address);
}

const PageIndex& Browser::IndexOf(const std::shared_ptr<Page>& page) {
  // A new page, or one whose elements the index no longer covers, is indexed again. The expired or
  // empty weak pointer compares unequal first, so a null index_ is never dereferenced.
  if (indexedPage_.lock() != page || !index_->Covers(page->elements.size())) {
    index_ = std::make_unique<const PageIndex>(page->elements);
    indexedPage_ = page;
  }
  return *index_;
}

const std::u16string& Browser::Utf16MarkupOf(const std::shared_ptr<Page>& page) {
  if (convertedPage_.lock() != page || convertedSize_ != page->markup.size()) {
    converted_ = text::GbkToUtf16(page->markup);
    convertedSize_ = page->markup.size();
    convertedPage_ = page;
  }
  return converted_;
}

}  // namespace platform::sim
