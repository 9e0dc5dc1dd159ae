/*
 * Checks PurgeCacheEntries against the simulated URL cache. Entries whose source address contains
 * the text anywhere, matched case-sensitively, are deleted. A refused deletion, an empty text and
 * a failing enumeration each end without throwing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/ShopCycle.h"

namespace {

using testing::ElementsAre;
using tests::core::ShopCycle;

// The recommended-list address for the fixture's hosts, which is the text each test purges by.
const std::string kList = showcase::RecommendedListAddress(ShopCycle::kHosts);

// Source addresses of the cache's entries, in order.
std::vector<std::string> Addresses(const platform::sim::UrlCache& cache) {
  std::vector<std::string> addresses;
  for (const platform::CacheEntry& entry : cache.Entries()) addresses.push_back(entry.sourceUrl);
  return addresses;
}

class CachePurge : public testing::Test {
 protected:
  // Addresses returns a copy of the addresses, so deleting entries does not disturb the walk over
  // the cache's own list.
  CachePurge() {
    // Start with only what each test puts in.
    for (const std::string& address : Addresses(cycle.cache)) cycle.cache.DeleteEntry(address);
  }

  ShopCycle cycle;
};

TEST_F(CachePurge, DeletesEveryNormalEntryWhoseAddressHoldsTheText) {
  cycle.cache.Add(kList);
  cycle.cache.Add("http://maker.test/");
  cycle.cache.Add(kList + "?page=2");
  cycle.cache.Add("HTTP://SELLING.TEST/AUCTION/GOODS/GOODS_RECOMMEND_ITEM.HTM");
  cycle.cache.Add(kList + "?sticky=1", 0);
  cycle.cache.Add("http://proxy.test/fetch?u=" + kList + "&x=1");
  cycle.cache.Add(kList + "?page=3");

  cycle.form.PurgeCacheEntries(kList);

  // These three are kept: the maker page does not match, the upper-case address differs in case,
  // and the third was added with 0 as its second argument. Every kList entry goes, including the
  // one inside the proxy query.
  EXPECT_THAT(Addresses(cycle.cache),
              ElementsAre("http://maker.test/",
                          "HTTP://SELLING.TEST/AUCTION/GOODS/GOODS_RECOMMEND_ITEM.HTM",
                          kList + "?sticky=1"));
}

TEST_F(CachePurge, AnEntryThatWillNotGoIsPassedOver) {
  cycle.cache.Add(kList + "?page=1");
  cycle.cache.Add(kList + "?page=2");
  cycle.cache.RefuseDeletionOf(kList + "?page=1");

  cycle.form.PurgeCacheEntries(kList);

  // The refused page=1 entry stays, while page=2 after it is still deleted, so one refusal does
  // not end the purge.
  EXPECT_THAT(Addresses(cycle.cache), ElementsAre(kList + "?page=1"));
}

TEST_F(CachePurge, AnEmptyTextDeletesNothing) {
  cycle.cache.Add(kList);
  const std::size_t deletionsBefore = cycle.cache.Deletions().size();

  cycle.form.PurgeCacheEntries("");

  EXPECT_THAT(Addresses(cycle.cache), ElementsAre(kList));
  EXPECT_EQ(cycle.cache.Deletions().size(), deletionsBefore);
}

TEST_F(CachePurge, AFailingEnumerationEndsQuietly) {
  cycle.cache.Add(kList + "?page=1");
  cycle.cache.Add(kList + "?page=2");
  // Enumeration fails after one entry, so only page=1 is reached and deleted, and the call returns
  // without throwing.
  cycle.cache.FailEnumerationAfter(1);

  cycle.form.PurgeCacheEntries(kList);

  EXPECT_THAT(Addresses(cycle.cache), ElementsAre(kList + "?page=2"));
}

}  // namespace
