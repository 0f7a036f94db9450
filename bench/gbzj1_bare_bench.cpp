// How much the control path costs over the calculation it drives: the JGJ 94
// socket resistance calculator's two-million-combination run (the same
// ranges as Gbzj1RunTwoMillion) timed three ways in one benchmark:
//   arithmetic  the socket resistance of every combination, nothing else
//   texts       the same with the texts of a result row made and packed
//               (the numbers as the fields show them, the sizes as typed)
//   control     the page's own run: range grid, assignments, change
//               handlers, the compute handler and the row append
// The counters give each one's combinations per second and the control
// path's time over each of the other two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/jgj94_ranges.h"
#include "calc/common/controls/controls.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj1.h"

namespace {

using Clock = std::chrono::steady_clock;

// The combinations of the timed ranges, innermost last: d 1000 … 1990 mm,
// hr 1.0d … 1.9d, frk 10 … 342 MPa, C25 and C30, the three processes.
template <class Visit>
std::int64_t EachCombination(Visit&& visit) {
  std::int64_t n = 0;
  for (int d = 1000; d <= 1990; d += 10)
    for (int m = 10; m <= 19; ++m)
      for (int frk = 10; frk <= 342; ++frk)
        for (int grade = 0; grade <= 1; ++grade)
          for (int process = 0; process <= 2; ++process) {
            visit(static_cast<double>(d), m / 10.0, static_cast<double>(frk), grade, process);
            ++n;
          }
  return n;
}

double Seconds(Clock::duration t) { return std::chrono::duration<double>(t).count(); }

void Gbzj1ControlPathOverBareLoop(benchmark::State& state) {
  double arithmetic = 0, texts = 0, control = 0;
  std::int64_t combinations = 0;
  for (auto _ : state) {
    // Arithmetic only.
    double sum = 0;
    auto start = Clock::now();
    combinations = EachCombination([&](double d, double multiple, double frk, int grade, int process) {
      const vk::SocketResistance s = vk::SocketResistanceJGJ94(d, multiple * d, frk, process, grade);
      sum += s.qrk / 2 + s.rc + s.zetaR;
    });
    arithmetic = Seconds(Clock::now() - start);
    benchmark::DoNotOptimize(sum);

    // The same with the result row's texts.
    std::string row;
    std::size_t bytes = 0;
    start = Clock::now();
    EachCombination([&](double d, double multiple, double frk, int grade, int process) {
      const vk::SocketResistance s = vk::SocketResistanceJGJ94(d, multiple * d, frk, process, grade);
      row.clear();
      row += "ZH-0000001";
      row += vk::FormatGeneral(d);
      row += vk::FormatFixed(s.qrk / 2, 7, 0);
      row += vk::FormatFixed(s.rc, 7, 0);
      row += vk::FormatGeneral(multiple * d);
      row += vk::FormatFixed(frk, 6, 2);
      row += vk::kConcreteGrades[static_cast<std::size_t>(grade)];
      row += vk::kProcessesJGJ94[static_cast<std::size_t>(process)].tableWord;
      row += vk::FormatFixed(s.usedRatio, 10, 2);
      row += vk::FormatFixed(s.zetaR, 7, 4);
      row += vk::FormatGeneral(s.psiC);
      bytes += row.size();
    });
    texts = Seconds(Clock::now() - start);
    benchmark::DoNotOptimize(bytes);

    // The page's own run.
    state.PauseTiming();
    vk::bench::OpenPage<vk::TZKW_FRM_GBZJ1> page(vk::bench::Jgj94TwoMillionRanges<vk::TZKW_FRM_GBZJ1>);
    state.ResumeTiming();
    start = Clock::now();
    page.run();
    control = Seconds(Clock::now() - start);
    state.PauseTiming();
    combinations = page.form->youHua.Grid2_Youhuajieguo.rowCount();
    state.ResumeTiming();
  }
  const auto perSecond = [&](double seconds) { return seconds > 0 ? static_cast<double>(combinations) / seconds : 0; };
  state.counters["rows"] = static_cast<double>(combinations);
  state.counters["arithmetic_per_s"] = perSecond(arithmetic);
  state.counters["texts_per_s"] = perSecond(texts);
  state.counters["control_per_s"] = perSecond(control);
  state.counters["control_over_arithmetic"] = arithmetic > 0 ? control / arithmetic : 0;
  state.counters["control_over_texts"] = texts > 0 ? control / texts : 0;
}

BENCHMARK(Gbzj1ControlPathOverBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
