#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "BenchPages.h"
#include "PageProgram.h"
#include "ScopedCurrentDirectory.h"

// One document completion of the working browser, the handler called as the browser calls it,
// on a page already loaded: its reading of the page, the walk or the cancel pass with their
// page actions, log lines and log.txt. The simulated browser's own share, its copy of the
// page's mark-up as UTF-16, is measured apart.
namespace {

class LoadedPage {
 public:
  explicit LoadedPage(sim::Page page) { program.Show(program.WorkingBrowser(), std::move(page)); }

  // Completes the page again and again, each time after arm has set the run state up.
  void Measure(benchmark::State& state, const std::function<void(showcase::RunState&)>& arm) {
    sim::Browser& browser = program.WorkingBrowser();
    for (auto _ : state) {
      state.PauseTiming();
      arm(program.form.run);
      program.desktop.Find<sim::Memo>("Memo1").Clear();
      state.ResumeTiming();
      program.form.WebBrowser1DocumentComplete(browser.Application(), u"http://selling.test/");
    }
  }

  testing_support::ScopedCurrentDirectory directory;  // for log.txt
  reference::PageProgram program;
};

// A page of the walk after its first jump: counts, the recommend pass ticking the last three
// free slots, and the walk's end.
void OnSaleCompletion(benchmark::State& state) {
  LoadedPage page(bench::OnSaleBenchPage(static_cast<int>(state.range(0))));
  page.Measure(state, [](showcase::RunState& run) {
    run.OnSalePagePending = true;
    run.PageJumpPending = false;
    run.CurrentPage = 5;
  });
  state.counters["ticked"] = static_cast<double>(page.program.form.run.RecommendedCount);
}

// The recommended-items list: the cancel pass (one row in ten at the limit), the submit, the
// move on to the items on sale, then the walk's look at the same page.
void RecommendedCompletion(benchmark::State& state) {
  LoadedPage page(bench::RecommendedBenchPage(static_cast<int>(state.range(0))));
  page.Measure(state, [](showcase::RunState& run) {
    run.RecommendedPagePending = true;
    run.OnSalePagePending = false;
  });
  state.counters["rows"] = static_cast<double>(page.program.form.run.CancelIndex);
}

// The simulated browser's copy of the mark-up, which each completion above reads once (the
// recommended list twice).
void SimulatedOuterHtml(benchmark::State& state) {
  LoadedPage page(bench::OnSaleBenchPage(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    benchmark::DoNotOptimize(page.program.WorkingBrowser().CurrentDocument()->RootOuterHtml());
  }
}

BENCHMARK(OnSaleCompletion)->Apply(bench::RowCounts);
BENCHMARK(RecommendedCompletion)->Apply(bench::RowCounts);
BENCHMARK(SimulatedOuterHtml)->Apply(bench::RowCounts);

}  // namespace
