#pragma once

#include <benchmark/benchmark.h>

#include "platform/sim/Page.h"

namespace bench {

// Row counts measured: a real-size page, and pathological ones.
inline constexpr int kRealRows = 50;
inline constexpr int kManyRows = 5000;
inline constexpr int kMostRows = 20000;

// Runs a benchmark for each of the row counts, timed in milliseconds.
void RowCounts(benchmark::internal::Benchmark* benchmark);

// The list page of that many rows: of real size (about 300 KB) for kRealRows, otherwise as
// the simulated seller centre renders it.
sim::Page OnSaleBenchPage(int rows);
sim::Page RecommendedBenchPage(int rows);

}  // namespace bench
