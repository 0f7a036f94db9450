#pragma once
// The benchmarks of a calculator's optimisation page, all through the real
// path (range grid, assignments, change handlers, the compute handler, row
// append, header clicks, the screening button, the result file writer):
//   <Name>RunDefault     the run at the ranges the page opens with
//   <Name>RunTwoMillion  the run at about two million combinations, with the
//                        heap bytes each raw row holds
//   <Name>HeaderSort     a header click on the two-million-row grid (every
//                        click a full sort: two sortable columns alternate)
//   <Name>Screening      the screening button on that grid
//   <Name>Save           the raw result file of that grid, written to disk,
//                        with the heap's highest growth while saving against
//                        the grid's own bytes
// <Name> follows from the calculator's class name on the list of calculators
// ("Gbzj1" for TZKW_FRM_GBZJ1). Each calculator's benchmark file says only
// which ranges it types; a calculator registered twice is refused, and the
// program names a calculator with an optimisation page and no benchmarks
// (bench/page_benchmarks.h).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "bench/heap_growth.h"
#include "bench/page_benchmarks.h"
#include "calc/common/controls/controls.h"
#include "calc/common/page/result_table.h"
#include "platform/qt_documents.h"
#include "tests/support/fakes.h"

namespace vk::bench {

// Heap bytes in use, large blocks the allocator maps on their own included.
inline std::size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Types one range row's minimum, maximum and step into the range grid.
template <class Calculator>
void SetRange(Calculator& f, int row, const char* lo, const char* hi, const char* step) {
  Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
  g.setCell(1, row, lo);
  g.setCell(2, row, hi);
  g.setCell(3, row, step);
}

// The ranges of the five section size rows that follow the section type row
// (d, c, a, b and the square's side), as most layered calculators time them:
// 10 circles, 80 ellipses, 50 rectangles and 10 squares.
template <class Calculator>
void WideSectionSizes(Calculator& f) {
  SetRange(f, 1, "1000", "1900", "100");  // d
  SetRange(f, 2, "400", "1800", "200");   // c
  SetRange(f, 3, "2000", "2900", "100");  // a
  SetRange(f, 4, "1500", "1900", "100");  // b
  SetRange(f, 5, "1000", "1900", "100");  // side
}

template <class Calculator>
using Ranges = std::function<void(Calculator&)>;

// A form with its optimisation page open, under fake services.
template <class Calculator>
struct OpenPage {
  test::FakePlatform platform;
  std::unique_ptr<Calculator> form = std::make_unique<Calculator>();
  explicit OpenPage(const Ranges<Calculator>& ranges) {
    form->dispatch([&] { form->cbt_YouHua.click(); });
    if (ranges) ranges(*form);
  }
  void run() {
    form->youHua.cbt_YHcompute.setEnabled(true);
    form->dispatch([&] { form->youHua.cbt_YHcompute.click(); });
  }
};

// Runs once per iteration into an emptied raw grid; `kept` (when given)
// receives the page after the last run.
template <class Calculator>
void RunOptimisation(benchmark::State& state, const Ranges<Calculator>& ranges = {},
                     std::unique_ptr<OpenPage<Calculator>>* kept = nullptr) {
  auto page = std::make_unique<OpenPage<Calculator>>(ranges);
  Calculator& f = *page->form;
  ResultTable& raw = f.youHua.Grid2_Youhuajieguo;
  double bytesPerRow = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    raw.clearRows();
    const std::size_t before = HeapInUse();
    state.ResumeTiming();
    page->run();
    state.PauseTiming();
    rows = raw.rowCount();
    bytesPerRow = rows ? static_cast<double>(HeapInUse() - before) / static_cast<double>(rows) : 0;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["bytes_per_row"] = bytesPerRow;
  state.counters["combinations_per_s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
  if (kept) *kept = std::move(page);
}

// Registers the five benchmarks of one calculator's page, once; false when
// they are refused (see AdmitPageBenchmarks).
template <class Calculator>
bool RegisterOptimisation(Ranges<Calculator> twoMillion) {
  const std::optional<std::string> admitted = AdmitPageBenchmarks(typeid(Calculator));
  if (!admitted) return false;
  const std::string& name = *admitted;
  // The two-million-row page, kept from the big run for the grid benchmarks
  // and let go after the last of them.
  static std::unique_ptr<OpenPage<Calculator>> big;
  auto bigPage = [twoMillion]() -> Calculator& {
    if (!big) {
      big = std::make_unique<OpenPage<Calculator>>(twoMillion);
      big->run();
    }
    return *big->form;
  };

  benchmark::RegisterBenchmark((name + "RunDefault").c_str(),
                               [](benchmark::State& s) { RunOptimisation<Calculator>(s); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(50);
  benchmark::RegisterBenchmark((name + "RunTwoMillion").c_str(),
                               [twoMillion](benchmark::State& s) { RunOptimisation<Calculator>(s, twoMillion, &big); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2);
  benchmark::RegisterBenchmark((name + "HeaderSort").c_str(), [bigPage](benchmark::State& s) {
    Calculator& f = bigPage();
    const auto& sortable = f.youHua.description().sortable;
    ResultTable& raw = f.youHua.Grid2_Youhuajieguo;
    int i = 0;
    for (auto _ : s) {
      const int column = sortable[static_cast<std::size_t>(i++ % 2 ? sortable.size() - 1 : 0)].column;
      f.dispatch([&] { f.youHua.Grid2_YouhuajieguoHeaderClick(column); });
    }
    s.counters["rows"] = raw.rowCount();
  })->Unit(benchmark::kMillisecond)->Iterations(4);
  benchmark::RegisterBenchmark((name + "Screening").c_str(), [bigPage](benchmark::State& s) {
    Calculator& f = bigPage();
    // The screening bounds the page opens with.
    for (auto _ : s) {
      f.dispatch([&] { f.youHua.cbt_YHsaixuanClick(); });
      s.PauseTiming();
      f.youHua.Grid2_Youhuajieguo.show();  // screening reads the raw grid whether shown or not
      s.ResumeTiming();
    }
    s.counters["rows"] = f.youHua.Grid2_Youhuajieguo.rowCount();
    s.counters["kept"] = f.youHua.Grid3_Youhuasaixuan.rowCount();
  })->Unit(benchmark::kMillisecond)->Iterations(4);
  benchmark::RegisterBenchmark((name + "Save").c_str(), [bigPage](benchmark::State& s) {
    Calculator& f = bigPage();
    QTemporaryDir folder;
    QtDocumentStore store(folder.path());
    test::ScopedPlatform disk(Platform{nullptr, nullptr, &store, nullptr, nullptr});
    ResultTable& raw = f.youHua.Grid2_Youhuajieguo;
    raw.show();
    f.youHua.Grid3_Youhuasaixuan.hide();
    std::int64_t peak = 0;
    for (auto _ : s) {
      const HeapGrowth growth;
      f.dispatch([&] { f.youHua.saveResult(); });
      peak = std::max(peak, growth.peak());
    }
    s.counters["rows"] = raw.rowCount();
    s.counters["errors"] = static_cast<double>(big->platform.dialogs.errors.size());
    // The grid's own bytes: what letting go of its rows gives back (after the
    // screened grid, which may show some of them, let go of its own).
    f.youHua.Grid3_Youhuasaixuan.clearRows();
    std::int64_t gridBytes = 0;
    {
      const HeapGrowth freed;
      raw.clearRows();
      gridBytes = -freed.now();
    }
    s.counters["grid_MB"] = static_cast<double>(gridBytes) / 1e6;
    s.counters["save_peak_growth_MB"] = static_cast<double>(peak) / 1e6;
    // The heap at its highest while saving, in grids: the grid plus what the save held.
    s.counters["save_peak_per_grid"] =
        gridBytes > 0 ? static_cast<double>(gridBytes + peak) / static_cast<double>(gridBytes) : 0;
    big.reset();
  })->Unit(benchmark::kMillisecond)->Iterations(2);
  return true;
}

}  // namespace vk::bench
