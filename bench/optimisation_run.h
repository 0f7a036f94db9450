#pragma once
// An optimisation run of a calculator window through the real path (range
// grid, assignments, change handlers, the compute handler, row append),
// timed with the combinations per second and the heap bytes each raw row
// keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "calc/common/optimisation.h"
#include "tests/support/fakes.h"

namespace vk::bench {

inline std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Minimum, maximum and step of option row `row`.
inline void SetRange(OptimisationPage& page, int row, const char* lo, const char* hi, const char* step) {
  Grid& g = page.Grid1_Youhuaxuanxiang;
  g.setCell(1, row, lo);
  g.setCell(2, row, hi);
  g.setCell(3, row, step);
}

// Rows 1 to 5 of a page that begins with the section rows: 10 diameters,
// 10 × 8 ellipses, 10 × 5 rectangles and 10 squares, 150 sizes in all.
inline void SectionSizeRanges(OptimisationPage& page) {
  SetRange(page, 1, "1000", "1900", "100");  // d
  SetRange(page, 2, "400", "1800", "200");   // c
  SetRange(page, 3, "2000", "2900", "100");  // a
  SetRange(page, 4, "1500", "1900", "100");  // b
  SetRange(page, 5, "1000", "1900", "100");  // side
}

// Runs the page's "计算" once per iteration on a new window of `Calculator`
// (whose page is its member `youHua`) after `ranges` has set its rows.
template <class Calculator>
void RunOptimisation(benchmark::State& state, const std::function<void(OptimisationPage&)>& ranges = {}) {
  test::FakePlatform platform;
  auto f = std::make_unique<Calculator>();
  f->dispatch([&] { f->cbt_YouHua.click(); });
  OptimisationPage& page = f->youHua;
  if (ranges) ranges(page);
  Grid& raw = page.Grid2_Youhuajieguo;
  double bytesPerRow = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    raw.clearRows();
    const std::size_t before = HeapInUse();
    page.cbt_YHcompute.setEnabled(true);
    state.ResumeTiming();
    f->dispatch([&] { page.cbt_YHcompute.click(); });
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

}  // namespace vk::bench
