#include <benchmark/benchmark.h>

#include "bench/BenchPages.h"
#include "showcase/MarkedText.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"

// Every row of a list page read and consumed, as the passes do, in the plain form of the rules
// and in the linear one. The plain form of 20,000 rows takes a minute or more: one iteration.
namespace {

template <class Rows>
void ReadRows(benchmark::State& state, sellercentre::Page (*makePage)(int),
              const tests::reference::RowMarkers& markers) {
  const std::string text = makePage(static_cast<int>(state.range(0))).markup;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tests::reference::ReadAll<Rows>(text, markers.start, markers.end));
  }
  state.counters["page_kb"] = static_cast<double>(text.size()) / 1024;
}

template <class Rows>
void ReadOnSaleRows(benchmark::State& state) {
  ReadRows<Rows>(state, bench::OnSaleBenchPage, tests::reference::OnSaleRowMarkers());
}

template <class Rows>
void ReadRecommendedRows(benchmark::State& state) {
  ReadRows<Rows>(state, bench::RecommendedBenchPage, tests::reference::RecommendedRowMarkers());
}

BENCHMARK(ReadOnSaleRows<tests::reference::PlainRows>)->Apply(bench::RowCounts);
BENCHMARK(ReadOnSaleRows<showcase::MarkedRows>)->Apply(bench::RowCounts);
BENCHMARK(ReadRecommendedRows<tests::reference::PlainRows>)->Apply(bench::RowCounts);
BENCHMARK(ReadRecommendedRows<showcase::MarkedRows>)->Apply(bench::RowCounts);

}  // namespace
