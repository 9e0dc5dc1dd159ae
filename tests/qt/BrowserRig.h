#pragma once

#include <QTemporaryDir>
#include <QWebView>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/EventGate.h"
#include "platform/qt/QtBrowser.h"

namespace tests::qt {

// One browser on its own network and cache, recording the events it reports.
struct BrowserRig {
  struct DocumentEvent {
    platform::FrameId frame;
    std::u16string url;
    std::int32_t readyState;  // when the handler ran
  };

  BrowserRig();

  // Navigates to address (UTF-8) and waits for the top-level document's event.
  void Load(const std::string& address);
  // Waits until the top-level document has been reported complete count times in all.
  void WaitForTopLevelDocuments(int count);

  QTemporaryDir cacheDirectory;
  platform::qt::BrowserNetwork network;
  platform::qt::EventGate gate;
  QWebView view;
  platform::qt::QtBrowser browser;
  std::vector<DocumentEvent> documents;
  int downloads = 0;
};

std::u16string U16(const std::string& utf8);

}  // namespace tests::qt
