/*
 * Builds the test browser on a network with its own temporary disk cache and records what it
 * reports: each document-complete event with its frame, address and the ready state at that
 * moment, and a count of download-complete events. Load and WaitForTopLevelDocuments run the Qt
 * event loop until enough top-level events have arrived, for up to ten seconds.
 */
#include "tests/qt/BrowserRig.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "platform/qt/DiskUrlCache.h"

namespace tests::qt {

// Members are built in declaration order, so cacheDirectory exists before the network's cache is
// given its path.
BrowserRig::BrowserRig()
    : network(new platform::qt::DiskUrlCache(cacheDirectory.path())),
      browser(&view, network, gate) {
  browser.SetOnDocumentComplete([this](platform::FrameId frame, const std::u16string& url) {
    documents.push_back({frame, url, browser.ReadyState()});
  });
  browser.SetOnDownloadComplete([this] { ++downloads; });
}

void BrowserRig::Load(const std::string& address) {
  // Counts the top-level events already recorded, so the wait is for one more and an earlier event
  // can't satisfy it.
  const int before = static_cast<int>(
      std::count_if(documents.begin(), documents.end(),
                    [&](const DocumentEvent& e) { return e.frame == browser.Application(); }));
  browser.Navigate(U16(address));
  WaitForTopLevelDocuments(before + 1);
}

void BrowserRig::WaitForTopLevelDocuments(int count) {
  const bool arrived = QTest::qWaitFor(
      [&] {
        return std::count_if(documents.begin(), documents.end(), [&](const DocumentEvent& e) {
                 return e.frame == browser.Application();
               }) >= count;
      },
      10000);
  ASSERT_TRUE(arrived) << "no complete top-level document";
}

std::u16string U16(const std::string& utf8) {
  return QString::fromStdString(utf8).toStdU16String();
}

}  // namespace tests::qt
