#pragma once
// One optimisation run of a calculator through the real path (range grid,
// assignments, change handlers, the compute handler, row append), timed with
// the rows it made, the heap bytes each raw row holds and the combinations
// per second. Each calculator's benchmark says only which ranges it types.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "calc/common/controls.h"
#include "tests/support/fakes.h"

namespace vk::bench {

inline std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Types one range row's minimum, maximum and step into the range grid.
template <class Calculator>
void SetRange(Calculator& f, int row, const char* lo, const char* hi, const char* step) {
  Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
  g.setCell(1, row, lo);
  g.setCell(2, row, hi);
  g.setCell(3, row, step);
}

// Opens the optimisation page, lets `ranges` type its ranges (none: the
// defaults) and runs once per iteration into an emptied raw grid.
template <class Calculator>
void RunOptimisation(benchmark::State& state, const std::function<void(Calculator&)>& ranges = {}) {
  test::FakePlatform platform;
  auto f = std::make_unique<Calculator>();
  f->dispatch([&] { f->cbt_YouHua.click(); });
  if (ranges) ranges(*f);
  Grid& raw = f->youHua.Grid2_Youhuajieguo;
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
    bytesPerRow = rows ? static_cast<double>(HeapInUse() - before) / static_cast<double>(rows) : 0;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["bytes_per_row"] = bytesPerRow;
  state.counters["combinations_per_s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace vk::bench
