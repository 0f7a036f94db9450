// The run: the range grid read into the values of every option row, each
// combination assigned, calculated and its row appended, and the input page
// after a refused one.
#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <numeric>
#include <string>

#include "calc/common/numbers/number.h"
#include "calc/common/page/optimisation_internal.h"

namespace vk {

namespace {

// A range read from the grid, before its values are made. The count is kept
// in extended precision so that an absurd range is refused, not wrapped.
struct Range {
  double minimum = 0, maximum = 0, step = 0;
  long double count = 1;
  bool integer = false;
  bool multiple = false;
};

// Real-valued rows: one value when the range is empty or reversed, both ends
// when the step does not fit, otherwise span / step rounded to the nearest
// whole number of steps.
Range RealRange(double minimum, double maximum, double step) {
  Range r{minimum, maximum, step, 1, false, false};
  if (minimum >= maximum) {
    r.maximum = minimum;
    r.step = 0;
    return r;
  }
  const long double span = static_cast<long double>(maximum) - static_cast<long double>(minimum);
  if (step <= 0 || step > span) {
    r.step = static_cast<double>(span);
    r.count = 2;
    return r;
  }
  r.count = std::trunc(span / step + 0.5L) + 1;
  return r;
}

Range IntegerRange(long long minimum, long long maximum, long long step) {
  Range r{static_cast<double>(minimum), static_cast<double>(maximum), static_cast<double>(step), 1, true, false};
  if (maximum <= minimum) {
    r.maximum = r.minimum;
    r.step = 0;
    return r;
  }
  const long long span = maximum - minimum;
  if (step < 1 || step > span) {
    r.count = 2;
    r.step = static_cast<double>(span);
    return r;
  }
  r.count = static_cast<long double>(span / step + 1);
  return r;
}

// Each value is the one before plus the step, never beyond the maximum.
RangeAxis MakeAxis(const Range& r) {
  RangeAxis a;
  a.multiple = r.multiple;
  const auto n = static_cast<std::size_t>(r.count);
  a.values.reserve(n);
  double v = r.minimum;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) {
      v += r.step;
      if (v > r.maximum) v = r.maximum;
    }
    a.values.push_back(v);
  }
  return a;
}

// The multiple a range cell holds ("1.5d"): the number before the first
// `letter`, with nothing but blanks after the letter. A cell that is no such
// text is named whole in the error.
double MultipleOf(std::string_view cell, char letter) {
  const auto p = cell.find(letter);
  if (p == std::string_view::npos) ThrowConversionError(cell, "不是有效的倍数");
  double value = 0;
  if (!TryStrToFloat(cell.substr(0, p), value) || cell.find_first_not_of(' ', p + 1) != std::string_view::npos)
    ThrowConversionError(cell, "不是有效的数字");
  return value;
}

// A count too large for 64 bits (or for a double: a range of 1 to 1e300 in
// steps of 1e-10) is said to exceed the limit rather than printed.
std::string CountText(long double total) {
  if (total < 1.8e19L) return std::to_string(static_cast<std::uint64_t>(total));
  return "超过" + std::to_string(OptimisationPage::kCombinationLimit);
}

// What the range grid asks of a run, read before anything changes, so that
// a run refused for its size leaves the page exactly as it was.
struct RunRequest {
  std::vector<Range> ranges;      // of the option rows, as far as they were read
  std::vector<bool> switches;     // ticked or not
  std::exception_ptr unreadable;  // a cell that is no number
  int refusedRow = -1;            // a row whose values refuse the run
  std::string refusal;            // with its message
  long double total = 1;          // the rows the run makes
  std::vector<bool> looped;       // the option rows the run loops over

  bool refused() const { return unreadable || refusedRow >= 0; }
};

// An option row's range from its three cells; nothing, with the row's
// message in `refusal`, when its values are out of its bounds. Throws
// ConversionError for a cell that is no number.
std::optional<Range> ReadRange(const OptionRow& row, std::string_view lo, std::string_view hi, std::string_view step,
                               std::string& refusal) {
  switch (row.kind) {
    case RangeKind::Real:
    case RangeKind::SocketDepth: {
      const bool multiple = row.kind == RangeKind::SocketDepth && lo.find(row.letter) != std::string_view::npos;
      double a, b, s;
      if (multiple) {
        a = MultipleOf(lo, row.letter);
        b = MultipleOf(hi, row.letter);
        s = MultipleOf(step, row.letter);
      } else {
        a = StrToFloat(lo);
        b = StrToFloat(hi);
        s = StrToFloat(step);
      }
      if (!row.negativeMessage.empty() && (a < row.lowest || b < row.lowest)) {
        refusal = row.negativeMessage;
        return std::nullopt;
      }
      if (row.floor && (a < *row.floor || b < *row.floor)) {
        refusal = row.belowFloorMessage;
        return std::nullopt;
      }
      if (row.highest && (a > *row.highest || b > *row.highest)) {
        refusal = row.aboveMessage;
        return std::nullopt;
      }
      Range range = RealRange(a, b, s);
      range.multiple = multiple;
      return range;
    }
    case RangeKind::ConcreteGrade: {
      long long a = GradeNumber(lo) / 5 * 5, b = GradeNumber(hi) / 5 * 5, s = StrToInt(step);
      s = s < 5 ? 5 : s / 5 * 5;
      a = std::clamp(a, 25LL, 60LL);
      b = std::clamp(b, 25LL, 60LL);
      return IntegerRange(a, b, s);
    }
    case RangeKind::Integer: {
      const long long a = std::clamp(StrToInt(lo), static_cast<long long>(row.low), static_cast<long long>(row.high));
      const long long b = std::clamp(StrToInt(hi), static_cast<long long>(row.low), static_cast<long long>(row.high));
      return IntegerRange(a, b, StrToInt(step));
    }
  }
  return std::nullopt;
}

// The option rows' ranges in grid order, then the switch rows (from grid
// row `firstSwitchRow`); the first row that refuses the run ends the reading.
RunRequest ReadRequest(const OptimisationDescription& d, const Grid& g1, int firstSwitchRow) {
  RunRequest request;
  try {
    for (std::size_t i = 0; i < d.options.size(); ++i) {
      const int r = static_cast<int>(i);
      std::optional<Range> range = ReadRange(d.options[i], g1.cellView(kMinCol, r), g1.cellView(kMaxCol, r),
                                             g1.cellView(kStepCol, r), request.refusal);
      if (!range) {
        request.refusedRow = r;
        return request;
      }
      request.ranges.push_back(*range);
    }
    for (std::size_t i = 0; i < d.switches.size(); ++i) {
      const int r = firstSwitchRow + static_cast<int>(i);
      const long long v = StrToInt(g1.cellView(kMinCol, r));
      if (!d.switches[i].rangeMessage.empty() && v != 0 && v != 1) {
        request.refusedRow = r;
        request.refusal = d.switches[i].rangeMessage;
        return request;
      }
      request.switches.push_back(v > 0);
    }
  } catch (...) {
    request.unreadable = std::current_exception();
  }
  return request;
}

// The rows the run makes and the option rows it loops over. No list longer
// than a whole run is ever made: a row asked for one refuses the run by its
// own count.
void CountRows(const OptimisationDescription& d, RunRequest& request) {
  const std::vector<Range>& ranges = request.ranges;
  std::vector<long double> counts;
  for (const Range& r : ranges) counts.push_back(r.count);
  long double tooLong = 0;
  auto values = [&ranges, &tooLong](int row) {
    const Range& r = ranges[static_cast<size_t>(row)];
    if (r.count > static_cast<long double>(OptimisationPage::kCombinationLimit)) {
      tooLong = std::max(tooLong, r.count);
      return std::vector<double>{};
    }
    return MakeAxis(r).values;
  };
  request.looped.assign(ranges.size(), true);
  if (d.enumeration) {
    request.total = d.enumeration->total(counts, values);
    request.looped = d.enumeration->looped(ranges.size(), values);
  } else {
    request.total = 1;
    for (long double n : counts) request.total *= n;
  }
  request.total = std::max(request.total, tooLong);
}

// The values of every option row; rows the run does not loop over keep
// their first value only.
std::vector<RangeAxis> MakeAxes(const RunRequest& request) {
  std::vector<RangeAxis> axes;
  axes.reserve(request.ranges.size());
  for (std::size_t i = 0; i < request.ranges.size(); ++i) {
    Range r = request.ranges[i];
    if (!request.looped[i]) r.count = 1;
    axes.push_back(MakeAxis(r));
  }
  return axes;
}

}  // namespace


// ---- the run ----

void OptimisationPage::cbt_YHcomputeClick() {
  RunRequest request = ReadRequest(d_, Grid1_Youhuaxuanxiang, switchGridRow(0));
  if (!request.refused()) {
    CountRows(d_, request);
    if (request.total > static_cast<long double>(kCombinationLimit)) {
      setStatus("组合数过多(" + CountText(request.total) + ")，请缩小区间或加大步进值", colors::Red);
      return;
    }
  }
  // The run starts: no row of an earlier run or screening survives it.
  clearForRun(static_cast<std::uint64_t>(request.total));
  if (request.unreadable) std::rethrow_exception(request.unreadable);
  if (request.refusedRow >= 0) {
    setStatus(request.refusal, colors::Red);
    Abort();
  }
  startRun(request.switches);
  const std::vector<RangeAxis> axes = MakeAxes(request);
  prepareTexts(axes);
  runCombinations(axes, static_cast<std::uint64_t>(request.total));
}

void OptimisationPage::clearForRun(std::uint64_t total) {
  ResultTable& raw = Grid2_Youhuajieguo;
  raw.startRun(total, d_.plainNumbersUntilFinished);
  Grid3_Youhuasaixuan.clearRows();
  resetSortMarks();
  raw.show();
  Grid3_Youhuasaixuan.hide();
  // The run's progress is written in the page's own colour, not in that of
  // the message before it (a refusal's red).
  setStatus({}, colors::Default);
  // The emptied grids are on screen before the first combination: nothing of
  // an earlier run or screening shows while this one counts.
  form_.showNow();
}

void OptimisationPage::startRun(const std::vector<bool>& switches) {
  OptimisationCalculator& calculator = *d_.calculator;
  calculator.startRun(switches);
  // The appendix describes the inputs as the run found them; one that
  // cannot be written fails the save that asks for it, not the run.
  appendixLines_.reset();
  appendixError_ = nullptr;
  try {
    appendixLines_ = calculator.runAppendix();
  } catch (...) {
    appendixError_ = std::current_exception();
  }
  form_.img_Logo.hide();
  form_.lb_shuoming.show();
}

// Each combination in turn: assigned to the input page, calculated, its row
// appended. A refused combination ends the run, with the rows made so far.
void OptimisationPage::runCombinations(const std::vector<RangeAxis>& axes, std::uint64_t total) {
  OptimisationCalculator& calculator = *d_.calculator;
  ResultTable& raw = Grid2_Youhuajieguo;
  OptimisationCombination c;
  c.axes_ = &axes;
  c.texts_ = &valueTexts_;
  c.index_.assign(axes.size(), 0);
  c.total_ = total;
  std::vector<std::size_t> previous;  // the combination calculated before this one
  raw.reserveRows(total);

  // The progress text is shown first after 4096 rows, then at most ten
  // times a second; the clock is read only every 4096 rows.
  using SteadyClock = std::chrono::steady_clock;
  auto lastShown = SteadyClock::now();
  bool progressShown = false;
  try {
    enumerate(c, [&] {
      ++c.rowNumber_;
      calculator.assign(c);
      if (!calculator.calculateCombination()) showRefusal(c, previous);
      if (c.rowNumber_ < c.total_) previous = c.index_;
      rowBuffer_.clear();
      calculator.writeRow(c, rowBuffer_);
      raw.addRow(rowBuffer_, rowBuffer_.color());
      if ((c.rowNumber_ & 4095) == 0 &&
          (!progressShown || SteadyClock::now() - lastShown >= std::chrono::milliseconds(100))) {
        setStatus(ProgressText("计算完成", raw.rowCount(), static_cast<double>(total)), colors::Default);
        form_.progress();
        lastShown = SteadyClock::now();
        progressShown = true;
      }
    });
  } catch (const SilentAbort&) {
    // A combination failed a check of the calculation, which has said why on
    // the input page. This page says the run stopped, whichever check it was
    // (a layer's own checks write only the input page's label). The rows
    // made so far stay; the run is over.
    calculator.endRun();
    setStatus(kRunAborted, colors::Red);
    return;
  } catch (...) {
    calculator.endRun();
    // A text the calculation could not read: the progress of the rows made
    // so far is what the page shows behind the error box.
    if (raw.rowCount() > 0)
      setStatus(ProgressText("计算完成", raw.rowCount(), static_cast<double>(total)), colors::Default);
    throw;
  }

  // The input page shows the last combination, as if it alone had been calculated.
  if (c.rowNumber_ > 0) calculator.showCombination();
  calculator.endRun();
  raw.finishRun();
  if (raw.rowCount() > 0) {
    setStatus("计算完成，桩数：" + std::to_string(raw.rowCount()) + " 根", colors::Black);
    cbt_YHcompute.setEnabled(false);
    cbt_YHsaixuan.setEnabled(true);
    cbt_YHsave.setEnabled(true);
  } else {
    setStatus("调整优化项重新计算", colors::Black);
    cbt_YHcompute.setEnabled(false);
  }
  resetSortMarks();
}

// The input page after a refused combination shows what it showed when
// every combination was calculated on it in turn: the combination before,
// calculated and shown, then the refused one assigned (its inputs' change
// handlers fire again) and shown, which ends the run.
void OptimisationPage::showRefusal(OptimisationCombination& c, const std::vector<std::size_t>& previous) {
  OptimisationCalculator& calculator = *d_.calculator;
  if (c.rowNumber_ > 1) {
    const std::vector<std::size_t> refused = c.index_;
    c.index_ = previous;
    --c.rowNumber_;
    calculator.assign(c);
    if (calculator.calculateCombination()) calculator.showCombination();
    c.index_ = refused;
    ++c.rowNumber_;
    calculator.assign(c);
    calculator.calculateCombination();
  }
  calculator.showCombination();
  Abort();  // a refused combination always ends the run
}

// The texts of every value of every option row, made once for the run.
void OptimisationPage::prepareTexts(const std::vector<RangeAxis>& axes) {
  valueTexts_.assign(axes.size(), {});
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const OptionText& format = d_.options[i].text;
    std::vector<std::string>& texts = valueTexts_[i];
    switch (format.kind) {
      case OptionText::Kind::None:
        break;
      case OptionText::Kind::General:
        for (double v : axes[i].values) texts.push_back(FormatGeneral(v));
        break;
      case OptionText::Kind::Fixed:
        for (double v : axes[i].values) texts.push_back(FormatFixed(v, 15, format.decimals));
        break;
      case OptionText::Kind::SocketDepth:
        // Multiples with 'd', then with 'b'; millimetres once.
        if (!axes[i].multiple) {
          for (double v : axes[i].values) texts.push_back(FormatGeneral(v));
          break;
        }
        for (const char letter : {'d', 'b'})
          for (double v : axes[i].values) texts.push_back(FormatFixed(v, format.precision, format.decimals) + letter);
        break;
    }
  }
}

void OptimisationPage::enumerate(OptimisationCombination& c, const std::function<void()>& visit) {
  if (d_.enumeration) {
    d_.enumeration->enumerate(c, visit);
    return;
  }
  const std::vector<RangeAxis>& axes = *c.axes_;
  std::vector<int> order = d_.enumerationOrder;
  if (order.empty()) {
    order.resize(axes.size());
    std::iota(order.begin(), order.end(), 0);
  }
  for (;;) {
    visit();
    // Advance like an odometer: the innermost loop first; a loop that has run
    // its count returns to its minimum and moves the next outer one.
    int k = static_cast<int>(order.size()) - 1;
    for (; k >= 0; --k) {
      const auto row = static_cast<size_t>(order[static_cast<size_t>(k)]);
      if (++c.index_[row] < axes[row].values.size()) break;
      c.index_[row] = 0;
    }
    if (k < 0) return;
  }
}

}  // namespace vk
