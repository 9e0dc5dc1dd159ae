#pragma once

#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>
#include <string>

#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "showcase/Unit1.h"
#include "tests/qt/LocalSite.h"
#include "tests/support/ScopedCurrentDirectory.h"

// The program's main window, offscreen, on a loopback site that serves one page at every list
// address and the maker's notice, with pictures off. The working browser's document-complete
// events reach nobody: a benchmark calls the handler itself. Message boxes are counted and
// closed.
class RealWindowRig {
 public:
  RealWindowRig();

  // Serves markup (GBK, rendered for tests::reference::kHosts) as the items-on-sale and the
  // recommended-items list.
  void Serve(std::string markup);
  // The items-on-sale list's address.
  std::string ListAddress() const;
  // The working browser loads the items-on-sale list and waits until it is complete; gives the
  // milliseconds from the navigation to the end of the load.
  double LoadList();
  // Calls the working browser's document-complete handler as the browser would, on the list;
  // a failure that ends it is counted.
  void CompleteDocument();
  // Makes the disk cache hold count entries besides the pages: pictures, as a seller's cache
  // fills with them while the program runs for days.
  void HoldOtherCacheEntries(int count);

  QWebFrame& Frame() const;
  int Boxes() const { return boxes_; }
  int Failures() const { return failures_; }

  tests::qt::LocalSite site;
  tests::support::ScopedCurrentDirectory directory;  // for log.txt
  QTemporaryDir cacheDirectory;
  platform::qt::QtServices qt;
  platform::Services services;
  showcase::TForm1 form;

 private:
  QWebView& View() const;

  QTimer boxCloser_;
  int boxes_ = 0;
  int failures_ = 0;
  int topLevelDocuments_ = 0;
  int otherCacheEntries_ = 0;
};
