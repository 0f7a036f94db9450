// The optimisation page of the socket resistance calculator at a million rows:
// a run through the real path (range grid, assignments, change handlers, the
// compute handler, row append), a header sort and a screening.
#include <memory>

#include "bench/optimisation_run.h"
#include "calc/jgj94/gbzj1.h"

namespace {

using vk::TZKW_FRM_GBZJ1;

// 100 diameters x 10 depths x 250 strengths x 2 grades x 2 processes.
void MillionRanges(TZKW_FRM_GBZJ1& f) {
  using vk::bench::SetRange;
  SetRange(f, 0, "1000", "1990", "10");
  SetRange(f, 1, "1.0d", "1.9d", "0.1d");
  SetRange(f, 2, "10", "259", "1");
  SetRange(f, 3, "C25", "C30", "5");
  SetRange(f, 4, "1", "2", "1");
}

void BM_Run(benchmark::State& state) { vk::bench::RunOptimisation<TZKW_FRM_GBZJ1>(state, MillionRanges); }
BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->Iterations(3);

// A form holding a million raw rows, made once for the grid benchmarks.
TZKW_FRM_GBZJ1& MillionRowForm() {
  static vk::test::FakePlatform platform;
  static auto f = [] {
    auto form = std::make_unique<TZKW_FRM_GBZJ1>();
    form->dispatch([&] { form->cbt_YouHua.click(); });
    MillionRanges(*form);
    form->dispatch([&] { form->youHua.cbt_YHcompute.click(); });
    return form;
  }();
  return *f;
}

void BM_HeaderSort(benchmark::State& state) {
  TZKW_FRM_GBZJ1& f = MillionRowForm();
  int i = 0;
  for (auto _ : state) {
    // Alternating Ra and Rc makes every click a full sort, never a reversal.
    const int column = (i++ % 2) ? 2 : 3;
    f.dispatch([&] { f.youHua.Grid2_YouhuajieguoHeaderClick(column); });
  }
  state.counters["rows"] = f.youHua.Grid2_Youhuajieguo.rowCount();
}
BENCHMARK(BM_HeaderSort)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Screening(benchmark::State& state) {
  TZKW_FRM_GBZJ1& f = MillionRowForm();
  vk::Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
  // Ra from 4000 up, Rc unbounded: keeps about half of the rows.
  g.setCell(1, 6, "4000");
  g.setCell(2, 6, "0");
  g.setCell(1, 7, "0");
  g.setCell(2, 7, "0");
  for (auto _ : state) {
    f.dispatch([&] { f.youHua.cbt_YHsaixuanClick(); });
    state.PauseTiming();
    f.youHua.Grid2_Youhuajieguo.show();  // screening reads the raw grid whether shown or not
    state.ResumeTiming();
  }
  state.counters["kept"] = f.youHua.Grid3_Youhuasaixuan.rowCount();
}
BENCHMARK(BM_Screening)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
