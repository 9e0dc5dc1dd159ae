#pragma once

#include <benchmark/benchmark.h>

#include "sellercentre/Page.h"
#include "showcase/RunState.h"

namespace bench {

// Row counts measured: a real-size page, and pathological ones.
inline constexpr int kRealRows = 50;
inline constexpr int kManyRows = 5000;
inline constexpr int kMostRows = 20000;

// Runs a benchmark for each of the row counts, timed in milliseconds.
void RowCounts(benchmark::internal::Benchmark* benchmark);

// The list page of that many rows: of real size (about 300 KB) for kRealRows, otherwise as
// the simulated seller centre renders it.
sellercentre::Page OnSaleBenchPage(int rows);
sellercentre::Page RecommendedBenchPage(int rows);

// The run state of a completion on each page: an items-on-sale page of the walk after its
// first jump, and the recommended-items list at the start of a cycle's cancel pass.
void ArmOnSaleCompletion(showcase::RunState& run);
void ArmRecommendedCompletion(showcase::RunState& run);

}  // namespace bench
