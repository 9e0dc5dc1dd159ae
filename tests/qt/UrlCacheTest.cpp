#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/qt/DiskUrlCache.h"
#include "platform/qt/QtUrlCache.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using platform::CacheEntry;

class UrlCacheTest : public testing::Test {
 protected:
  UrlCacheTest() {
    for (const char* path : {"/auction/goods/goods_on_sale.htm", "/other.htm"}) {
      site.Page(path, "<html><body>list</body></html>", "text/html",
                {{"Cache-Control", "max-age=3600"}});
    }
  }

  std::vector<std::string> Addresses() {
    std::vector<std::string> addresses;
    for (const CacheEntry& entry : cache.ContentEntries()) {
      EXPECT_EQ(entry.entryType, platform::kNormalCacheEntry) << entry.sourceUrl;
      addresses.push_back(entry.sourceUrl);
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
  }

  LocalSite site;
  BrowserRig rig;
  platform::qt::QtUrlCache cache{rig.network.Cache()};
};

TEST_F(UrlCacheTest, EmptyAtFirst) {
  EXPECT_TRUE(cache.ContentEntries().empty());
}

TEST_F(UrlCacheTest, WhatTheBrowserLoadsIsListedByItsAddress) {
  const std::string onSale = site.Address("/auction/goods/goods_on_sale.htm");
  rig.Load(onSale + "?page=1");
  rig.Load(onSale + "?page=2");
  rig.Load(site.Address("/other.htm"));

  EXPECT_EQ(Addresses(), (std::vector<std::string>{onSale + "?page=1", onSale + "?page=2",
                                                   site.Address("/other.htm")}));
}

TEST_F(UrlCacheTest, EntriesAreKeptOnDiskAndListedByTheNextRun) {
  rig.Load(site.Address("/other.htm"));
  platform::qt::DiskUrlCache reopened(rig.cacheDirectory.path());
  EXPECT_EQ(reopened.Addresses(), std::unordered_set<std::string>{site.Address("/other.htm")});
}

// The listing is kept in memory; after loads, deletions and the cache's own expiry of its
// oldest files it is still what the disk holds, as a cache opened anew reads it.
TEST_F(UrlCacheTest, TheListingIsWhatTheDiskHolds) {
  const auto onDisk = [&] {
    return platform::qt::DiskUrlCache(rig.cacheDirectory.path()).Addresses();
  };
  const std::string page(20 * 1024, 'x');
  for (int i = 0; i < 12; ++i) {
    site.Page("/page" + std::to_string(i) + ".htm", "<html><body>" + page + "</body></html>",
              "text/html", {{"Cache-Control", "max-age=3600"}});
  }
  const std::string onSale = site.Address("/auction/goods/goods_on_sale.htm");
  rig.Load(onSale + "?page=1");
  rig.Load(site.Address("/page0.htm"));
  rig.Load(site.Address("/other.htm"));
  EXPECT_EQ(rig.network.Cache().Addresses(), onDisk());

  EXPECT_TRUE(cache.DeleteEntry(onSale + "?page=1"));
  EXPECT_EQ(rig.network.Cache().Addresses(), onDisk());

  // Over its maximum, storing a page deletes the oldest files.
  rig.network.Cache().setMaximumCacheSize(100 * 1024);
  for (int i = 1; i < 12; ++i) rig.Load(site.Address("/page" + std::to_string(i) + ".htm"));
  EXPECT_LT(onDisk().size(), 12u) << "nothing expired";
  EXPECT_EQ(rig.network.Cache().Addresses(), onDisk());
}

TEST_F(UrlCacheTest, ADeletedEntryIsGoneAndItsPageComesFromTheServerAgain) {
  const std::string address = site.Address("/other.htm");
  rig.Load(address);

  EXPECT_TRUE(cache.DeleteEntry(address));
  EXPECT_TRUE(Addresses().empty());
  EXPECT_FALSE(cache.DeleteEntry(address));

  // No copy kept elsewhere (the engine's memory) answers instead of the server.
  rig.Load(address);
  EXPECT_EQ(site.Requests("/other.htm"), 2);
}

TEST_F(UrlCacheTest, DeletingAnAddressLeavesTheOthers) {
  const std::string onSale = site.Address("/auction/goods/goods_on_sale.htm");
  rig.Load(onSale + "?page=1");
  rig.Load(site.Address("/other.htm"));

  EXPECT_TRUE(cache.DeleteEntry(onSale + "?page=1"));
  EXPECT_FALSE(cache.DeleteEntry(onSale));
  EXPECT_EQ(Addresses(), std::vector<std::string>{site.Address("/other.htm")});
}

}  // namespace
}  // namespace tests::qt
