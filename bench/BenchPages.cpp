#include "BenchPages.h"

#include "Pages.h"

namespace bench {

void RowCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Arg(kRealRows)->Arg(kManyRows)->Arg(kMostRows);
}

sim::Page OnSaleBenchPage(int rows) {
  sim::Page page = reference::OnSalePage(rows);
  return rows == kRealRows ? reference::RealSize(page, reference::OnSaleRowMarkers().start) : page;
}

sim::Page RecommendedBenchPage(int rows) {
  sim::Page page = reference::RecommendedPage(rows);
  return rows == kRealRows ? reference::RealSize(page, reference::RecommendedRowMarkers().start)
                           : page;
}

void ArmOnSaleCompletion(showcase::RunState& run) {
  run.OnSalePagePending = true;
  run.PageJumpPending = false;
  run.CurrentPage = 5;
}

void ArmRecommendedCompletion(showcase::RunState& run) {
  run.RecommendedPagePending = true;
  run.OnSalePagePending = false;
}

}  // namespace bench
