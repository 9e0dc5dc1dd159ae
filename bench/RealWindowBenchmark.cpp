#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWebElement>
#include <chrono>
#include <limits>
#include <memory>

#include "bench/BenchPages.h"
#include "bench/OtherCacheEntries.h"
#include "bench/RealWindowRig.h"
#include "platform/qt/DiskUrlCache.h"
#include "platform/qt/DomReader.h"
#include "platform/qt/TextConversion.h"
#include "showcase/BrowserText.h"
#include "text/Gbk.h"

// The real window's reading of a real-size 50-row list page beside the engine's own
// serialisation of it, the page's load and one whole document completion, in one run.
// Argument 0 is the items-on-sale page, 1 the recommended-items page.
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Pages the kernel has faulted in for this process so far, without reading a disk.
long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

std::unique_ptr<RealWindowRig> rig;  // made in main, after the application
int shownPage = -1;

// The rig with the page of the benchmark's argument loaded.
RealWindowRig& WithPage(const benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  if (page != shownPage) {
    rig->Serve(page == 0 ? bench::OnSaleBenchPage(bench::kRealRows).markup
                         : bench::RecommendedBenchPage(bench::kRealRows).markup);
    rig->LoadList();
    shownPage = page;
  }
  return *rig;
}

void Pages(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("recommended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

void EngineOuterXml(benchmark::State& state) {
  const QWebElement root = WithPage(state).Frame().documentElement();
  for (auto _ : state) benchmark::DoNotOptimize(root.toOuterXml());
}

void EngineScriptOuterHtml(benchmark::State& state) {
  QWebFrame& frame = WithPage(state).Frame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        frame.evaluateJavaScript("document.documentElement.outerHTML").toString());
  }
}

// What the adapter hands over: the legacy mark-up as UTF-16.
void AdapterRead(benchmark::State& state) {
  const auto document = WithPage(state).form.WebBrowser1->CurrentDocument();
  for (auto _ : state) benchmark::DoNotOptimize(document->RootOuterHtml());
}

// What the core reads: the same, as GBK, with the pages faulted in during the read. Each
// iteration also times the engine's script outerHTML right before, so that the ratio of the
// two holds when the machine's load changes during the run; the benchmark's time is the
// core's read.
void CoreRead(benchmark::State& state) {
  RealWindowRig& window = WithPage(state);
  platform::Browser& browser = *window.form.WebBrowser1;
  QWebFrame& frame = window.Frame();
  std::size_t bytes = 0;
  double engineMs = 0;
  double coreMs = 0;
  long faults = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(
        frame.evaluateJavaScript("document.documentElement.outerHTML").toString());
    engineMs += MillisecondsSince(start);
    const long faultsBefore = MinorFaults();
    start = Clock::now();
    bytes = showcase::RootOuterHtml(browser).size();
    const double readMs = MillisecondsSince(start);
    faults += MinorFaults() - faultsBefore;
    coreMs += readMs;
    state.SetIterationTime(readMs / 1e3);
  }
  state.counters["page_kb"] = static_cast<double>(bytes) / 1024;
  state.counters["engine_ms"] = benchmark::Counter(engineMs, benchmark::Counter::kAvgIterations);
  state.counters["times_engine"] = coreMs / engineMs;
  state.counters["page_faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The same text from the node-by-node serialiser that the adapter used before.
void NodeReaderRead(benchmark::State& state) {
  QWebFrame& frame = WithPage(state).Frame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::Utf16ToGbk(
        platform::qt::ToUtf16(platform::qt::OuterMarkup(platform::qt::ReadRootElement(frame)))));
  }
}

// From the navigation to the end of the load, pictures off, on the loopback site.
void PageLoad(benchmark::State& state) {
  RealWindowRig& window = WithPage(state);
  for (auto _ : state) state.SetIterationTime(window.LoadList() / 1e3);
}

// The handler's own call, on the page loaded afresh before each (as in the simulated
// completion benchmarks: the walk's page after its first jump, and the cancel pass), with the
// disk cache holding argument 1's number of other entries besides the pages. The load before
// each is timed too, for the completion's share of a page's load in the same iterations.
void Completion(benchmark::State& state) {
  RealWindowRig& window = WithPage(state);
  window.HoldOtherCacheEntries(static_cast<int>(state.range(1)));
  const bool onSale = state.range(0) == 0;
  double loadMs = 0;
  double completionMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    loadMs += window.LoadList();
    (onSale ? bench::ArmOnSaleCompletion : bench::ArmRecommendedCompletion)(window.form.run);
    window.form.Memo1->Clear();
    state.ResumeTiming();
    const auto start = Clock::now();
    window.CompleteDocument();
    completionMs += MillisecondsSince(start);
  }
  state.counters["load_ms"] = benchmark::Counter(loadMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_load"] = completionMs / loadMs;
  state.counters["boxes"] = window.Boxes();
  state.counters["failures"] = window.Failures();
}

// One look-up of an element by tag, as the passes make them, on a document that has not
// changed since the last.
void LookUp(benchmark::State& state) {
  const auto document = WithPage(state).form.WebBrowser1->CurrentDocument();
  for (auto _ : state) benchmark::DoNotOptimize(document->ElementByTagName(u"INPUT", 3));
}

// One purge of a list's cached copies, with the disk cache holding argument 0's number of other
// entries and no copy of the list, as most purges find it.
void Purge(benchmark::State& state) {
  rig->HoldOtherCacheEntries(static_cast<int>(state.range(0)));
  const std::string list = rig->ListAddress();
  rig->form.PurgeCacheEntries(list);
  for (auto _ : state) rig->form.PurgeCacheEntries(list);
}

// A cache on a directory that holds argument 0's number of pictures and the index file that an
// earlier run left: the cache made, and its index read and checked, as at a start.
void CacheOpen(benchmark::State& state) {
  QTemporaryDir directory;
  bench::StorePictures(*std::make_unique<platform::qt::DiskUrlCache>(directory.path()),
                       "http://127.0.0.1:1", 0, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    platform::qt::DiskUrlCache cache(directory.path());
    benchmark::DoNotOptimize(cache.AddressesContaining("/auction/"));
  }
}

// One insert that takes the cache over its maximum, with argument 0's number of pictures in
// it: the cache deletes its oldest entries down to nine tenths of the maximum. Counted per
// entry it deletes.
void ExpiringInsert(benchmark::State& state) {
  QTemporaryDir directory;
  platform::qt::DiskUrlCache cache(directory.path());
  const int count = static_cast<int>(state.range(0));
  int stored = 0;
  std::int64_t deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    cache.setMaximumCacheSize(std::numeric_limits<qint64>::max());
    bench::StorePictures(cache, "http://127.0.0.1:1", stored, stored + count);
    stored += count;
    const std::size_t before = cache.AddressesContaining("/pictures/").size();
    cache.setMaximumCacheSize(cache.cacheSize());
    state.ResumeTiming();
    bench::StorePictures(cache, "http://127.0.0.1:1", stored, stored + 1);
    state.PauseTiming();
    ++stored;
    deleted +=
        static_cast<std::int64_t>(before + 1 - cache.AddressesContaining("/pictures/").size());
    bench::RemovePictures(cache, "http://127.0.0.1:1", 0, stored);
    state.ResumeTiming();
  }
  state.counters["deleted"] =
      benchmark::Counter(static_cast<double>(deleted), benchmark::Counter::kAvgIterations);
  state.counters["per_deleted_us"] = benchmark::Counter(
      static_cast<double>(deleted), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(EngineOuterXml)->Apply(Pages);
BENCHMARK(EngineScriptOuterHtml)->Apply(Pages);
BENCHMARK(AdapterRead)->Apply(Pages);
BENCHMARK(CoreRead)->Apply(Pages)->UseManualTime();
BENCHMARK(NodeReaderRead)->Apply(Pages);
BENCHMARK(PageLoad)->Apply(Pages)->UseManualTime();
BENCHMARK(LookUp)->Apply(Pages)->Unit(benchmark::kMicrosecond);
BENCHMARK(Purge)
    ->ArgName("other_cache_entries")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CacheOpen)
    ->ArgName("entries")
    ->Arg(0)
    ->Arg(5000)
    ->Arg(20000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExpiringInsert)
    ->ArgName("entries")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Completion)
    ->ArgNames({"recommended", "other_cache_entries"})
    ->ArgsProduct({{0, 1}, {0, 1000, 5000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  rig = std::make_unique<RealWindowRig>();
  benchmark::RunSpecifiedBenchmarks();
  rig.reset();
  benchmark::Shutdown();
  return 0;
}
