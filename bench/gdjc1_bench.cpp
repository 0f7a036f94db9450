// The optimisation run of the Guangdong foundation code calculator through
// the real path (range grid, assignments, change handlers, the layered
// calculation, row append): at the default ranges and at about two million
// combinations over all four section types and both integrity bases.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "calc/gd_foundation/gdjc1.h"
#include "tests/support/fakes.h"

namespace {

using vk::TZKW_FRM_GDJC1;

void SetRange(TZKW_FRM_GDJC1& f, int row, const char* lo, const char* hi, const char* step) {
  vk::Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
  g.setCell(1, row, lo);
  g.setCell(2, row, hi);
  g.setCell(3, row, step);
}

// 150 section sizes × 20 depths × 44 strengths × (5 grades + 10 indices) = 1,980,000.
void TwoMillionRanges(TZKW_FRM_GDJC1& f) {
  SetRange(f, 1, "1000", "1900", "100");   // d
  SetRange(f, 2, "400", "1800", "200");    // c
  SetRange(f, 3, "2000", "2900", "100");   // a
  SetRange(f, 4, "1500", "1900", "100");   // b
  SetRange(f, 5, "1000", "1900", "100");   // side
  SetRange(f, 6, "1.0d", "2.9d", "0.1d");  // depth
  SetRange(f, 7, "10", "53", "1");         // frk
  SetRange(f, 9, "1", "5", "1");           // grades
  SetRange(f, 10, "0.10", "1.00", "0.10"); // indices
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void Run(benchmark::State& state, bool large) {
  vk::test::FakePlatform platform;
  auto f = std::make_unique<TZKW_FRM_GDJC1>();
  f->dispatch([&] { f->cbt_YouHua.click(); });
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

void BM_Gdjc1RunDefault(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_Gdjc1RunDefault)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Gdjc1RunTwoMillion(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Gdjc1RunTwoMillion)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
