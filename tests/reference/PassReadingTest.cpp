#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "platform/PlatformError.h"
#include "showcase/RunState.h"
#include "tests/reference/PageProgram.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"
#include "tests/reference/TestTexts.h"
#include "tests/support/ScopedCurrentDirectory.h"

// The passes over every test text, beside the plain reading of the same text: the rows they
// read and the text they leave in the run state.
namespace tests::reference {
namespace {

// For each test text: a fresh program showing page (for the passes' page actions), the text,
// and its plain reading between markers.
void ForEachText(
    const sellercentre::Page& page, const RowMarkers& markers,
    const std::function<void(PageProgram&, const std::string&, const Reading&)>& check) {
  const tests::support::ScopedCurrentDirectory directory;  // for log.txt
  for (const NamedText& text : TestTexts()) {
    SCOPED_TRACE(text.name);
    PageProgram program;
    program.Show(program.WorkingBrowser(), page);
    check(program, text.text, ReadAll<PlainRows>(text.text, markers.start, markers.end));
  }
}

TEST(PassReading, TheCancelPassWorksAndConsumesTheRowsOfThePlainReading) {
  ForEachText(RecommendedPage(20), RecommendedRowMarkers(),
              [](PageProgram& program, const std::string& text, const Reading& plain) {
                showcase::RunState& run = program.form.run;
                run.RecommendedHtml = text;
                run.CancelThreshold = INT32_MIN;  // every row qualifies and is logged

                program.form.CancelExpiredRecommendations();

                EXPECT_EQ(run.RecommendedHtml, plain.rest);
                EXPECT_EQ(run.CancelIndex, static_cast<std::int64_t>(plain.rows.size()));
                EXPECT_EQ(program.desktop.Find<platform::sim::Memo>("Memo1").Lines().size(),
                          plain.rows.size());
              });
}

TEST(PassReading, TheRecommendPassCollectsAndConsumesTheRowsOfThePlainReading) {
  ForEachText(OnSalePage(20), OnSaleRowMarkers(),
              [](PageProgram& program, const std::string& text, const Reading& plain) {
                showcase::RunState& run = program.form.run;
                run.OnSaleHtml = text;
                run.RemainingSlots = 1;
                try {
                  program.form.RecommendOnSaleItems();
                } catch (const platform::PlatformError&) {
                  // A row whose check box the page lacks ends the pass after the reading.
                }

                EXPECT_EQ(run.OnSaleHtml, plain.rest);
                const std::size_t collected =
                    std::min(plain.rows.size(), showcase::RunState::kRowTableSize - 1);
                for (std::size_t row = 1; row <= collected; ++row) {
                  EXPECT_EQ(run.OnSaleRows[row], plain.rows[row - 1]) << "row " << row;
                }
              });
}

}  // namespace
}  // namespace tests::reference
