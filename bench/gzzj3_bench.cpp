// The optimisation run of the Guizhou research calculator through the real
// path (range grid, assignments, change handlers, the section and method
// handlers, the compute handler, the verdict, row append): at the default
// ranges and at about two million combinations with all eight methods.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "calc/gz_pile/gzzj3.h"
#include "tests/support/fakes.h"

namespace {

using vk::TZKW_FRM_GZZJ3;

void SetRange(TZKW_FRM_GZZJ3& f, int row, const char* lo, const char* hi, const char* step) {
  vk::Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
  g.setCell(1, row, lo);
  g.setCell(2, row, hi);
  g.setCell(3, row, step);
}

// 9,600 combinations per section size and method (12 depths, 10 strengths,
// 3 grades and 7 indices, 2 concrete grades, 4 processes) over 6 circles and,
// with 8 methods each, 12 ellipses, 6 rectangles and 6 squares: 1,900,800 rows.
void TwoMillionRanges(TZKW_FRM_GZZJ3& f) {
  SetRange(f, 1, "1000", "1500", "100");   // d
  SetRange(f, 2, "400", "600", "200");     // c
  SetRange(f, 3, "2000", "2200", "100");   // a
  SetRange(f, 4, "1500", "1600", "100");   // b
  SetRange(f, 5, "1000", "1500", "100");   // side
  SetRange(f, 6, "1.0d", "2.1d", "0.1d");  // depth
  SetRange(f, 7, "35", "44", "1");         // frk
  SetRange(f, 9, "1", "3", "1");           // integrity grade
  SetRange(f, 10, "0.36", "0.96", "0.1");  // integrity index
  SetRange(f, 12, "1", "4", "1");          // process
  SetRange(f, 13, "1", "8", "1");          // equivalent diameter method
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void Run(benchmark::State& state, bool large) {
  vk::test::FakePlatform platform;
  auto f = std::make_unique<TZKW_FRM_GZZJ3>();
  f->dispatch([&] {
    f->alert.cbt_tongyi.click();
    f->cbt_YouHua.click();
  });
  if (large) TwoMillionRanges(*f);
  vk::Grid& raw = f->youHua.Grid2_Youhuajieguo;
  double bytesPerRow = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    raw.clearRows();
    const std::size_t before = HeapInUse();
    f->youHua.cbt_YHcompute.setEnabled(true);
    state.ResumeTiming();
    f->dispatch([&] { f->youHua.cbt_YHcompute.click(); });
    state.PauseTiming();
    rows = raw.rowCount();
    bytesPerRow = static_cast<double>(HeapInUse() - before) / static_cast<double>(rows);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["bytes_per_row"] = bytesPerRow;
  state.counters["combinations_per_s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Gzzj3RunDefault(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_Gzzj3RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gzzj3RunTwoMillion(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Gzzj3RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
