/*
 * Checks MarkedRows, the reader that takes rows between a start and an end marker, against the
 * PlainRows rules. Both go through ReadAll with the same markers and showEvery, and must give the
 * same Reading: fixed cases, every test page with both sites' markers, and random soups of marker
 * pieces. The last test follows the field MarkedRows reads from, while a handler runs inside
 * WithFieldShown and when an exception leaves the reader's scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "showcase/MarkedText.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"
#include "tests/reference/TestTexts.h"

namespace tests::reference {
namespace {

using showcase::MarkedRows;
using testing::ElementsAre;

Reading Linear(const std::string& text, std::string_view start, std::string_view end,
               std::size_t showEvery = 0) {
  return ReadAll<MarkedRows>(text, start, end, showEvery);
}

Reading Plain(const std::string& text, std::string_view start, std::string_view end,
              std::size_t showEvery = 0) {
  return ReadAll<PlainRows>(text, start, end, showEvery);
}

TEST(LinearRows, ReadMarkersThatARemovalJoinsAsThePlainRulesDo) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    std::string rest;
  };
  // A row runs from its start marker up to its end marker, and the rest is the text with the
  // markers removed: "x<r>1<e>y<r>2<e>z" gives rows "<r>1" and "<r>2" and the rest "x1y2z".
  // Removing a marker can join the text on both sides into a new marker, which the following cases
  // cover.
  const std::vector<Case> cases = {
      {"rows in order", "x<r>1<e>y<r>2<e>z", {"<r>1", "<r>2"}, "x1y2z"},
      {"the start's removal joins a start", "<r<r>>1<e>", {"<r>>1", ""}, "1"},
      {"the start's removal joins an end ahead of the next row",
       "<<r>e>x<r>y<e>",
       {"<r>e>x<r>y", "<r>y"},
       "xy"},
      {"the end's removal joins the next start", "<r>a<<e>r>b<e>", {"<r>a<", "<r>b"}, "ab"},
      {"an end ahead of its start", "<e>a<r>b<e>", {""}, "ab<e>"},
      {"a start with no end", "a<r>b", {""}, "ab"},
      {"no start", "a<e>b", {}, "a<e>b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading expected{c.rows, c.rest};
    EXPECT_EQ(Plain(c.text, "<r>", "<e>"), expected);
    EXPECT_EQ(Linear(c.text, "<r>", "<e>"), expected);
  }
  // A start that overlaps itself, and an end that begins inside the start.
  EXPECT_EQ(Linear("aaab", "aa", "b"), (Reading{{"aaa"}, "a"}));
  // The end "ab" begins inside the start "aa", so only the plain rules are trusted for the result.
  EXPECT_EQ(Linear("aab", "aa", "ab"), Plain("aab", "aa", "ab"));
}

TEST(LinearRows, ReadEveryPageAndCorpusFileAsThePlainRulesDo) {
  for (const NamedText& page : TestTexts()) {
    SCOPED_TRACE(page.name);
    for (const RowMarkers* markers : {&RecommendedRowMarkers(), &OnSaleRowMarkers()}) {
      // With 0 the field is never shown; 1 and 7 check that showing it during the read changes no
      // result.
      for (const std::size_t showEvery : {0, 1, 7}) {
        EXPECT_EQ(Linear(page.text, markers->start, markers->end, showEvery),
                  Plain(page.text, markers->start, markers->end, showEvery));
      }
    }
  }
}

TEST(LinearRows, ReadMarkerSoupsAsThePlainRulesDo) {
  const std::vector<std::vector<std::string>> markerSets = {
      {"<r>", "<e>"},
      {"aa", "ab"},
      {"abab", "ba"},
      {"x", "xx"},
      {RecommendedRowMarkers().start, RecommendedRowMarkers().end},
      {OnSaleRowMarkers().start, OnSaleRowMarkers().end},
  };
  std::mt19937 random(20261217);
  for (const auto& markers : markerSets) {
    for (int i = 0; i < 1500; ++i) {
      // From 1 to 60 pieces, so both short and long soups are tried for each marker pair.
      const std::string soup = MarkerSoup(random, markers, 1 + i % 60);
      const std::size_t showEvery = i % 4;
      ASSERT_EQ(Linear(soup, markers[0], markers[1], showEvery),
                Plain(soup, markers[0], markers[1], showEvery))
          << "markers " << markers[0] << " " << markers[1] << ", text " << soup;
    }
  }
}

TEST(LinearRows, TheFieldHoldsTheTextReadSoFarWhenShownAndAfterAFailure) {
  std::string field = "<r>1<e><r>2<e><r>3<e>";
  std::vector<std::string> rows;
  {
    MarkedRows reader(field, "<r>", "<e>");
    rows.push_back(reader.Row());
    reader.ConsumeRow();
    reader.WithFieldShown([&] {
      // Shown, the field holds the text read so far, less the markers of the consumed row.
      EXPECT_EQ(field, "1<r>2<e><r>3<e>");
      field = "x<r>9<e>";  // a handler in the box's loop put another page there
    });
    // The reader goes on with what the handler left in the field, so the next row comes from the
    // new text.
    rows.push_back(reader.Row());
  }
  EXPECT_THAT(rows, ElementsAre("<r>1", "<r>9"));
  EXPECT_EQ(field, "x<r>9<e>") << "a row read but not consumed keeps its markers";

  field = "<r>1<e><r>2<e>";
  try {
    MarkedRows reader(field, "<r>", "<e>");
    reader.ConsumeRow();
    // While the reader lives, it holds the text and the field stays empty.
    EXPECT_EQ(field, "") << "the reader holds the text";
    // Leaving the scope by an exception still runs the reader's destructor, which puts the text
    // back, less the consumed row's markers.
    throw std::runtime_error("log.txt");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(field, "1<r>2<e>");
}

}  // namespace
}  // namespace tests::reference
