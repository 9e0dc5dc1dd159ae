#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/BenchPages.h"
#include "tests/reference/PageProgram.h"
#include "tests/support/ScopedCurrentDirectory.h"

// One document completion of the working browser, the handler called as the browser calls it,
// on a page already loaded: its reading of the page, the walk or the cancel pass with their
// page actions, log lines and log.txt. The time is the handler's own work: each iteration's
// handler time less that of the simulated browser's copies of the page's mark-up as UTF-16
// which the handler asks for, made once more right before it. Both are shown as counters.
namespace {

using Clock = std::chrono::steady_clock;

class LoadedPage {
 public:
  explicit LoadedPage(sellercentre::Page page) {
    program.Show(program.WorkingBrowser(), std::move(page));
  }

  // Completes the page again and again, each time after arm has set the run state up; the
  // handler reads the page reads times.
  void Measure(benchmark::State& state, int reads,
               const std::function<void(showcase::RunState&)>& arm) {
    platform::sim::Browser& browser = program.WorkingBrowser();
    const auto document = browser.CurrentDocument();
    std::chrono::duration<double> handlerTotal{0};
    std::chrono::duration<double> readTotal{0};
    for (auto _ : state) {
      arm(program.form.run);
      program.desktop.Find<platform::sim::Memo>("Memo1").Clear();
      const auto start = Clock::now();
      for (int i = 0; i < reads; ++i) benchmark::DoNotOptimize(document->RootOuterHtml());
      const auto read = Clock::now();
      program.form.WebBrowser1DocumentComplete(browser.Application(), u"http://selling.test/");
      const auto done = Clock::now();
      state.SetIterationTime(std::chrono::duration<double>((done - read) - (read - start)).count());
      handlerTotal += done - read;
      readTotal += read - start;
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["handler_ms"] = benchmark::Counter(handlerTotal.count() * 1e3, perIteration);
    state.counters["browser_read_ms"] = benchmark::Counter(readTotal.count() * 1e3, perIteration);
  }

  tests::support::ScopedCurrentDirectory directory;  // for log.txt
  tests::reference::PageProgram program;
};

// A page of the walk after its first jump: counts, the recommend pass ticking the last three
// free slots, and the walk's end.
void OnSaleCompletion(benchmark::State& state) {
  LoadedPage page(bench::OnSaleBenchPage(static_cast<int>(state.range(0))));
  page.Measure(state, 1, bench::ArmOnSaleCompletion);
  state.counters["ticked"] = static_cast<double>(page.program.form.run.RecommendedCount);
}

// The recommended-items list: the cancel pass (one row in ten at the limit), the submit, the
// move on to the items on sale, then the walk's look at the same page, read once more.
void RecommendedCompletion(benchmark::State& state) {
  LoadedPage page(bench::RecommendedBenchPage(static_cast<int>(state.range(0))));
  page.Measure(state, 2, bench::ArmRecommendedCompletion);
  state.counters["rows"] = static_cast<double>(page.program.form.run.CancelIndex);
}

BENCHMARK(OnSaleCompletion)->Apply(bench::RowCounts)->UseManualTime();
BENCHMARK(RecommendedCompletion)->Apply(bench::RowCounts)->UseManualTime();

}  // namespace
