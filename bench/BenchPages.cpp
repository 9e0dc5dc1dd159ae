/*
 * Supplies what the benchmarks share: the row counts each one runs with, list pages from the
 * reference page generators, and run states set before a completion handler is called. Only the
 * kRealRows page goes through RealSize, keyed on that list's row start marker; larger counts are
 * used as generated.
 */
#include "bench/BenchPages.h"

#include "tests/reference/Pages.h"

namespace bench {

void RowCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Arg(kRealRows)->Arg(kManyRows)->Arg(kMostRows);
}

sellercentre::Page OnSaleBenchPage(int rows) {
  sellercentre::Page page = tests::reference::OnSalePage(rows);
  return rows == kRealRows
             ? tests::reference::RealSize(page, tests::reference::OnSaleRowMarkers().start)
             : page;
}

sellercentre::Page RecommendedBenchPage(int rows) {
  sellercentre::Page page = tests::reference::RecommendedPage(rows);
  return rows == kRealRows
             ? tests::reference::RealSize(page, tests::reference::RecommendedRowMarkers().start)
             : page;
}

void ArmOnSaleCompletion(showcase::RunState& run) {
  run.OnSalePagePending = true;
  run.PageJumpPending = false;
  run.CurrentPage = 5;
}

void ArmRecommendedCompletion(showcase::RunState& run) {
  run.RecommendedPagePending = true;
  // Clears the on-sale flag, so the recommended-items page is the only list page marked pending.
  run.OnSalePagePending = false;
}

}  // namespace bench
