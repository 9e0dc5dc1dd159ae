#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/DiskUrlCache.h"
#include "platform/qt/QtUrlCache.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using platform::CacheEntry;

std::vector<std::string> Sorted(std::vector<std::string> addresses) {
  std::sort(addresses.begin(), addresses.end());
  return addresses;
}

// What the cache directory holds, read from every entry file as the cache itself reads one.
std::vector<std::string> OnDisk(const QString& directory, const std::string& text) {
  std::vector<std::string> addresses;
  QNetworkDiskCache reader;
  QDirIterator files(directory, {"*.d"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const std::string address = reader.fileMetaData(files.next()).url().toEncoded().toStdString();
    if (address.find(text) != std::string::npos) addresses.push_back(address);
  }
  return Sorted(addresses);
}

class UrlCacheTest : public testing::Test {
 protected:
  UrlCacheTest() {
    for (const char* path : {"/auction/goods/goods_on_sale.htm", "/other.htm"}) {
      Serve(path, "list");
    }
  }

  void Serve(const std::string& path, const std::string& body) {
    site.Page(path, "<html><body>" + body + "</body></html>", "text/html",
              {{"Cache-Control", "max-age=3600"}});
  }

  std::vector<std::string> Listed(const std::string& text) {
    std::vector<std::string> addresses;
    for (const CacheEntry& entry : cache.ContentEntriesContaining(text)) {
      EXPECT_EQ(entry.entryType, platform::kNormalCacheEntry) << entry.sourceUrl;
      addresses.push_back(entry.sourceUrl);
    }
    return Sorted(addresses);
  }

  QString Directory() const { return rig.cacheDirectory.path(); }

  LocalSite site;
  BrowserRig rig;
  platform::qt::QtUrlCache cache{rig.network.Cache()};
  const std::string onSale = site.Address("/auction/goods/goods_on_sale.htm");
};

TEST_F(UrlCacheTest, EmptyAtFirst) {
  EXPECT_TRUE(Listed("http://").empty());
}

TEST_F(UrlCacheTest, WhatTheBrowserLoadsIsListedByWhatItsAddressHolds) {
  rig.Load(onSale + "?page=1");
  rig.Load(onSale + "?page=2");
  rig.Load(site.Address("/other.htm"));

  EXPECT_EQ(Listed("http://"), (std::vector<std::string>{onSale + "?page=1", onSale + "?page=2",
                                                         site.Address("/other.htm")}));
  EXPECT_EQ(Listed(onSale), (std::vector<std::string>{onSale + "?page=1", onSale + "?page=2"}));
  EXPECT_EQ(Listed("page=2"), std::vector<std::string>{onSale + "?page=2"});
  EXPECT_TRUE(Listed("GOODS_ON_SALE").empty()) << "byte for byte";
  EXPECT_TRUE(Listed("").empty());
}

TEST_F(UrlCacheTest, EntriesAreKeptOnDiskAndListedByTheNextRun) {
  rig.Load(site.Address("/other.htm"));
  platform::qt::DiskUrlCache reopened(Directory());
  EXPECT_EQ(reopened.AddressesContaining("http://"),
            std::vector<std::string>{site.Address("/other.htm")});
}

// The listing is kept in memory, the matches of a text in step once asked for; after loads,
// deletions and the cache's own expiry of its oldest files it is still what the disk holds.
TEST_F(UrlCacheTest, TheListingIsWhatTheDiskHolds) {
  const std::vector<std::string> texts{"http://", onSale, "/page"};
  const auto expectInStep = [&](const char* after) {
    for (const std::string& text : texts) {
      EXPECT_EQ(Listed(text), OnDisk(Directory(), text)) << text << " after " << after;
    }
  };
  expectInStep("nothing");
  for (int i = 0; i < 12; ++i) {
    Serve("/page" + std::to_string(i) + ".htm", std::string(20 * 1024, 'x'));
  }
  rig.Load(onSale + "?page=1");
  rig.Load(site.Address("/page0.htm"));
  rig.Load(site.Address("/other.htm"));
  expectInStep("loads");

  EXPECT_TRUE(cache.DeleteEntry(onSale + "?page=1"));
  expectInStep("a deletion");

  // Over its maximum, storing a page deletes the oldest files.
  rig.network.Cache().setMaximumCacheSize(100 * 1024);
  for (int i = 1; i < 12; ++i) rig.Load(site.Address("/page" + std::to_string(i) + ".htm"));
  EXPECT_LT(OnDisk(Directory(), "/page").size(), 12u) << "nothing expired";
  EXPECT_EQ(OnDisk(Directory(), "/page").back(), site.Address("/page9.htm")) << "the newest stay";
  expectInStep("expiry");

  rig.network.Cache().clear();
  expectInStep("clearing");
  EXPECT_TRUE(Listed("http://").empty());
}

TEST_F(UrlCacheTest, ADeletedEntryIsGoneAndItsPageComesFromTheServerAgain) {
  const std::string address = site.Address("/other.htm");
  rig.Load(address);

  EXPECT_TRUE(cache.DeleteEntry(address));
  EXPECT_TRUE(Listed("http://").empty());
  EXPECT_FALSE(cache.DeleteEntry(address));

  // No copy kept elsewhere (the engine's memory) answers instead of the server.
  rig.Load(address);
  EXPECT_EQ(site.Requests("/other.htm"), 2);
}

TEST_F(UrlCacheTest, DeletingAnAddressLeavesTheOthers) {
  rig.Load(onSale + "?page=1");
  rig.Load(site.Address("/other.htm"));

  EXPECT_TRUE(cache.DeleteEntry(onSale + "?page=1"));
  EXPECT_FALSE(cache.DeleteEntry(onSale));
  EXPECT_EQ(Listed("http://"), std::vector<std::string>{site.Address("/other.htm")});
}

// A removal while an address is written twice cancels one write; the other one stores the
// entry, and the listing holds it.
TEST_F(UrlCacheTest, TheSurvivingWriteOfAnAddressIsListed) {
  platform::qt::DiskUrlCache& disk = rig.network.Cache();
  QNetworkCacheMetaData metaData;
  metaData.setUrl(QUrl(QString::fromStdString(onSale)));
  metaData.setSaveToDisk(true);
  const QPointer<QIODevice> first = disk.prepare(metaData);
  const QPointer<QIODevice> second = disk.prepare(metaData);
  ASSERT_TRUE(first && second);

  EXPECT_TRUE(disk.remove(metaData.url()));
  // The cancelled write's device is gone with it; the other one is stored.
  ASSERT_NE(first.isNull(), second.isNull()) << "one write cancelled";
  disk.insert(first ? first : second);

  EXPECT_EQ(OnDisk(Directory(), onSale), std::vector<std::string>{onSale});
  EXPECT_EQ(Listed(onSale), std::vector<std::string>{onSale});
}

// A removal while the address is being written again cancels that write: the copy stored
// before stays, and the listing keeps it.
TEST_F(UrlCacheTest, ARemovalThatCancelsAWriteKeepsTheStoredCopyListed) {
  rig.Load(onSale);
  platform::qt::DiskUrlCache& disk = rig.network.Cache();
  QNetworkCacheMetaData metaData = disk.metaData(QUrl(QString::fromStdString(onSale)));
  const QPointer<QIODevice> writing = disk.prepare(metaData);
  ASSERT_TRUE(writing);

  EXPECT_TRUE(disk.remove(metaData.url()));
  EXPECT_TRUE(writing.isNull()) << "the write cancelled";

  EXPECT_EQ(OnDisk(Directory(), onSale), std::vector<std::string>{onSale});
  EXPECT_EQ(Listed(onSale), std::vector<std::string>{onSale});
}

// The index file grows by a line for each change while the program runs, and is written anew
// once it has grown well past what it describes.
TEST_F(UrlCacheTest, TheIndexFileStaysNearTheSizeOfTheIndex) {
  platform::qt::DiskUrlCache& disk = rig.network.Cache();
  rig.Load(site.Address("/other.htm"));
  QNetworkCacheMetaData metaData;
  metaData.setUrl(QUrl(QString::fromStdString(onSale)));
  for (int change = 0; change < 1000; ++change) {
    QIODevice* device = disk.prepare(metaData);
    ASSERT_NE(device, nullptr);
    device->write("list");
    disk.insert(device);
    disk.remove(metaData.url());
  }
  QFile index(Directory() + "/index.txt");
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  EXPECT_LT(index.readAll().count('\n'), 300);
  EXPECT_EQ(Sorted(platform::qt::DiskUrlCache(Directory()).AddressesContaining("http://")),
            OnDisk(Directory(), "http://"));
}

// The index file is not trusted: what changed behind it, or after a crash cut it short, is
// found by the next run.
TEST_F(UrlCacheTest, TheNextRunChecksTheIndexFileAgainstTheDirectory) {
  rig.Load(onSale + "?page=1");
  rig.Load(onSale + "?page=2");
  rig.Load(site.Address("/other.htm"));
  const QString indexFile = Directory() + "/index.txt";
  const auto reopened = [&] {
    return Sorted(platform::qt::DiskUrlCache(Directory()).AddressesContaining("http://"));
  };
  const std::vector<std::string> all = OnDisk(Directory(), "http://");
  ASSERT_EQ(all.size(), 3u);

  // Behind the index's back a file is deleted and another one written: as many files as it
  // holds, but not the same.
  QNetworkDiskCache plain;
  plain.setCacheDirectory(Directory());
  ASSERT_TRUE(plain.remove(QUrl(QString::fromStdString(onSale + "?page=2"))));
  QNetworkCacheMetaData written;
  written.setUrl(QUrl(QString::fromStdString(site.Address("/written.htm"))));
  QIODevice* device = plain.prepare(written);
  ASSERT_NE(device, nullptr);
  device->write("page");
  plain.insert(device);
  ASSERT_EQ(OnDisk(Directory(), "http://").size(), all.size());
  EXPECT_EQ(reopened(), OnDisk(Directory(), "http://"));

  // A file deleted behind its back.
  ASSERT_TRUE(plain.remove(written.url()));
  EXPECT_EQ(reopened(), OnDisk(Directory(), "http://"));

  // The index file cut short in its last line, then gone altogether.
  QFile index(indexFile);
  ASSERT_TRUE(index.open(QIODevice::ReadWrite));
  ASSERT_TRUE(index.resize(index.size() - 5));
  index.close();
  EXPECT_EQ(reopened(), OnDisk(Directory(), "http://"));
  ASSERT_TRUE(QFile::remove(indexFile));
  EXPECT_EQ(reopened(), OnDisk(Directory(), "http://"));
  EXPECT_TRUE(QFile::exists(indexFile)) << "written anew";
}

// An index file of another format (or another program's) is written anew before the cache
// appends to it.
TEST(UrlCacheIndexFile, OneOfAnotherFormatIsWrittenAnewBeforeAnythingIsAppended) {
  QTemporaryDir directory;
  QFile index(directory.path() + "/index.txt");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("some other file\n");
  index.close();

  platform::qt::DiskUrlCache cache(directory.path());
  QNetworkCacheMetaData metaData;
  metaData.setUrl(QUrl("http://h/page.htm"));
  QIODevice* device = cache.prepare(metaData);
  ASSERT_NE(device, nullptr);
  device->write("page");
  cache.insert(device);

  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  EXPECT_FALSE(index.readAll().startsWith("some other file"));
  EXPECT_EQ(platform::qt::DiskUrlCache(directory.path()).AddressesContaining("http://"),
            std::vector<std::string>{"http://h/page.htm"});
}

}  // namespace
}  // namespace tests::qt
