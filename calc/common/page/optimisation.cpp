#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/sort_reply.h"

namespace vk {

namespace {

constexpr int kHeaderWidth = 8;
constexpr const char* kAscending = "升序排列完成";
constexpr const char* kDescending = "降序排列完成";
constexpr const char* kMarkAscending = "▲";
constexpr const char* kMarkDescending = "▼";

// A progress text: the share done in whole percent, never more than 100.
// A progress only ever shows the part that is finished, so it rounds down.
std::string ProgressText(const char* what, double done, double total) {
  const double percent = std::min(done * 100.0 / total, 100.0);
  return std::string(what) + " " + FormatGeneral(std::floor(percent)) + " %";
}

// Range grid columns.
enum : int { kMinCol = 1, kMaxCol = 2, kStepCol = 3, kNoteCol = 4 };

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

void AppendZeroPadded(std::string& out, std::uint64_t n, int width) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  const int len = static_cast<int>(end - buf);
  if (len < width) out.append(static_cast<std::size_t>(width - len), '0');
  out.append(buf, end);
}

bool shownAtStart(const ResultColumn& c, const std::optional<ResultColumn::Shown>& shown) {
  return !c.hidden && (shown ? shown->atStart : !c.detail);
}

bool shownFolded(const ResultColumn& c, const std::optional<ResultColumn::Shown>& shown) {
  return !c.hidden && (shown ? shown->folded : !c.detail);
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

// ---- description helpers ----

long long GradeNumber(std::string_view text) {
  const std::string_view grade = TrimBlanks(text);
  const std::string_view digits = grade.substr(std::min<std::size_t>(1, grade.size()));
  long long value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (grade.empty() || grade.front() != 'C' || digits.empty() || digits.front() < '0' || digits.front() > '9' ||
      read.ec != std::errc() || read.ptr != digits.data() + digits.size())
    ThrowConversionError(text, "不是有效的整数");
  return value;
}

void TakeBackSwitch(CheckBox& box, std::string_view cell) {
  if (cell == "0") box.setChecked(false);
  if (cell == "1") box.setChecked(true);
}

void TakeBackGrade(ComboBox& combo, std::string_view cell) {
  combo.setItemIndex(GradeItem(static_cast<int>(GradeNumber(cell))));
}

void TakeBackItemByWord(ComboBox& combo, std::string_view cell, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (cell == words[i]) combo.setItemIndex(static_cast<int>(i));
}

// ---- the page ----

OptimisationPage::OptimisationPage(CalculatorForm& form, OptimisationDescription description)
    : lb_youhuabiaoti(&form, "lb_youhuabiaoti", description.title),
      Grid1_Youhuaxuanxiang(&form, "Grid1_Youhuaxuanxiang"),
      Grid2_Youhuajieguo(&form, "Grid2_Youhuajieguo"),
      Grid3_Youhuasaixuan(&form, "Grid3_Youhuasaixuan"),
      lb_huzhu(&form, "lb_huzhu", "1、点击表头排序   2、双击获取数据"),
      cbt_zhangkai(&form, "cbt_zhangkai", "展开"),
      cbt_YHcompute(&form, "cbt_YHcompute", "计算"),
      cbt_YHsaixuan(&form, "cbt_YHsaixuan", "筛选"),
      cbt_YHsave(&form, "cbt_YHsave", "存盘"),
      pb_YH_jingdu(&form, "pb_YH_jingdu"),
      form_(form),
      d_(std::move(description)) {
  if (d_.calculator == nullptr) throw std::logic_error("an optimisation page needs the calculator of its combinations");
  CheckSortReply(d_.otherColumnReply, d_.sortable);
  // Range grid: option rows, a blank row, screening rows.
  Grid& g1 = Grid1_Youhuaxuanxiang;
  g1.setColumns({{"优化项", d_.itemWidth, true, true},
                 {"最小值", d_.boundWidth, true, false, true},
                 {"最大值", d_.boundWidth, true, false, true},
                 {"步进值", d_.boundWidth, true, false, true},
                 {"说  明", d_.noteWidth, true, true}});
  for (const OptionRow& r : d_.options) g1.addRow({r.item, r.minimum, r.maximum, r.step, r.note});
  for (const SwitchRow& r : d_.switches) g1.addRow({r.item, r.minimum, {}, {}, r.note});
  g1.addRow({});
  for (const ScreeningRow& r : d_.screenings) g1.addRow({r.item, r.minimum, r.maximum, {}, r.note});
  g1.editableCell = [this](int c, int r) {
    const int options = static_cast<int>(d_.options.size());
    const int switches = static_cast<int>(d_.switches.size());
    if (r >= 0 && r < options) return c >= kMinCol && c <= kStepCol;
    if (r >= options && r < options + switches) return c == kMinCol;
    const int s = r - options - switches - 1;
    return s >= 0 && s < static_cast<int>(d_.screenings.size()) && c >= kMinCol && c <= kMaxCol;
  };

  std::vector<Table::Column> raw, screened;
  for (const ResultColumn& c : d_.columns) {
    if (c.cell.kind == ResultCell::Kind::PileNumber) {
      Grid2_Youhuajieguo.setPileNumberColumn(static_cast<int>(raw.size()));
      Grid3_Youhuasaixuan.setPileNumberColumn(static_cast<int>(raw.size()));
    }
    raw.push_back({c.header, c.rawWidth, shownAtStart(c, c.rawShown), true, c.centred});
    screened.push_back({c.header, c.screenedWidth, shownAtStart(c, c.screenedShown), true, c.centred});
  }
  Grid2_Youhuajieguo.setColumns(std::move(raw));
  Grid3_Youhuasaixuan.setColumns(std::move(screened));
  Grid3_Youhuasaixuan.hide();
  // The form saves through its page; one sort state per sortable column.
  form_.attachResultSaver(this);
  sortStates_.assign(d_.sortable.size(), 0);
  writeHeaders(Grid2_Youhuajieguo);
  writeHeaders(Grid3_Youhuasaixuan);

  cbt_YHsaixuan.setEnabled(false);
  cbt_YHsave.setEnabled(false);
  pb_YH_jingdu.hide();

  cbt_YHcompute.onClick = [this] { cbt_YHcomputeClick(); };
  cbt_YHsaixuan.onClick = [this] { cbt_YHsaixuanClick(); };
  cbt_YHsave.onClick = [this] { cbt_YHsaveClick(); };
  cbt_zhangkai.onClick = [this] { cbt_zhangkaiClick(); };
  g1.onCellEdited = [this](int c, int r) { Grid1_YouhuaxuanxiangEditingDone(c, r); };
  Grid2_Youhuajieguo.onHeaderClick = [this](int c) { Grid2_YouhuajieguoHeaderClick(c); };
  Grid3_Youhuasaixuan.onHeaderClick = [this](int c) { Grid3_YouhuasaixuanHeaderClick(c); };
  Grid2_Youhuajieguo.onCellDblClick = [this](int c, int r) { Grid2_YouhuajieguoCellDblClick(c, r); };
  Grid3_Youhuasaixuan.onCellDblClick = [this](int c, int r) { Grid3_YouhuasaixuanCellDblClick(c, r); };
}

OptimisationPage::~OptimisationPage() {
  form_.detachResultSaver(this);
}

void OptimisationPage::setStatus(std::string text, Color color) {
  form_.lb_YHxingxi.setFontColor(color);
  form_.lb_YHxingxi.setText(std::move(text));
}

void OptimisationPage::writeHeaders(ResultTable& grid) {
  for (int c = 0; c < grid.columnCount() && c < static_cast<int>(d_.columns.size()); ++c) {
    std::string h = d_.columns[static_cast<size_t>(c)].header;
    for (std::size_t s = 0; s < d_.sortable.size(); ++s) {
      if (d_.sortable[s].column != c) continue;
      if (sortStates_[s] == 1) h += kMarkAscending;
      if (sortStates_[s] == 2) h += kMarkDescending;
    }
    h = PadLeft(h, kHeaderWidth);
    if (grid.column(c).header != h) grid.setHeader(c, std::move(h));
  }
}

void OptimisationPage::resetSortMarks() {
  std::fill(sortStates_.begin(), sortStates_.end(), 0);
  writeHeaders(Grid2_Youhuajieguo);
  writeHeaders(Grid3_Youhuasaixuan);
}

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

// ---- screening ----

bool OptimisationPage::percent(int column) const {
  for (const SortColumn& sc : d_.sortable)
    if (sc.column == column && sc.percent) return true;
  return false;
}

void OptimisationPage::cbt_YHsaixuanClick() {
  std::vector<ResultTable::Interval> intervals;
  for (std::size_t i = 0; i < d_.screenings.size(); ++i) {
    const int r = screeningGridRow(static_cast<int>(i));
    double lower = StrToFloat(Grid1_Youhuaxuanxiang.cellView(kMinCol, r));
    double upper = StrToFloat(Grid1_Youhuaxuanxiang.cellView(kMaxCol, r));
    // A bound of 0 or below controls nothing, as the grid's notes say: no
    // lower limit lets a negative value (a net capacity below 0) through.
    if (lower <= 0) lower = -HUGE_VAL;
    if (upper <= 0) upper = 1e15;  // no upper limit
    if (lower > upper) upper = lower;
    // A "-" cell (a ratio without a divisor) passes only an interval that bounds nothing.
    const bool bounds = lower > 0 || upper < 1e15;
    for (const int column : d_.screenings[i].columns)
      intervals.push_back({column, percent(column), lower, upper, !bounds});
  }

  ResultTable& raw = Grid2_Youhuajieguo;
  ResultTable& screened = Grid3_Youhuasaixuan;
  screened.clearRows();
  screened.show();
  raw.hide();
  setStatus({}, form_.lb_YHxingxi.fontColor());

  // The screened table shows the raw rows that pass, without copying them.
  screened.showRowsOf(raw, raw.rowsWithin(intervals));

  if (screened.rowCount() == 0) {
    setStatus("无满足条件桩，调整区间再筛选", colors::Black);
    cbt_YHsaixuan.setEnabled(false);
    cbt_YHsave.setEnabled(false);
  } else {
    setStatus("筛选完成，桩数：" + std::to_string(screened.rowCount()) + " 根", colors::Black);
    cbt_YHsaixuan.setEnabled(false);
    cbt_YHsave.setEnabled(true);
  }
  resetSortMarks();
}

// ---- header sort ----

void OptimisationPage::Grid2_YouhuajieguoHeaderClick(int column) { headerClick(Grid2_Youhuajieguo, column); }
void OptimisationPage::Grid3_YouhuasaixuanHeaderClick(int column) { headerClick(Grid3_Youhuasaixuan, column); }

void OptimisationPage::headerClick(ResultTable& grid, int column) {
  const int n = grid.rowCount();
  if (n < 2) {
    setStatus("无需排序", colors::Black);
    return;
  }
  std::size_t s = 0;
  while (s < d_.sortable.size() && d_.sortable[s].column != column) ++s;
  if (s == d_.sortable.size()) {
    setStatus(d_.otherColumnReply, colors::Black);
    grid.setSelectedRow(0);
    return;
  }

  const SortColumn& sc = d_.sortable[s];
  int state = sortStates_[s];
  if (state == 0) {
    // Ascending on the numbers the cells show; equal values keep their order.
    grid.sortAscending(column, sc.percent);
    state = 1;
  } else {
    // A sorted column is turned round without comparing again.
    grid.reverseRows();
    state = state == 1 ? 2 : 1;
  }
  std::fill(sortStates_.begin(), sortStates_.end(), 0);
  sortStates_[s] = state;
  setStatus(sc.stem + (state == 1 ? kAscending : kDescending), colors::Black);
  cbt_YHsave.setEnabled(true);
  writeHeaders(Grid2_Youhuajieguo);
  writeHeaders(Grid3_Youhuasaixuan);
  grid.setSelectedRow(0);
}

// ---- take-back, expand/fold, editing, saving ----

void OptimisationPage::Grid2_YouhuajieguoCellDblClick(int, int row) { takeBack(Grid2_Youhuajieguo, row); }
void OptimisationPage::Grid3_YouhuasaixuanCellDblClick(int, int row) { takeBack(Grid3_Youhuasaixuan, row); }

void OptimisationPage::takeBack(ResultTable& grid, int row) {
  if (row < 0 || row >= grid.rowCount()) return;
  const std::vector<std::string> cells = grid.row(row);
  d_.calculator->takeBack(cells);
  // The row's inputs are on the page, its results not: whichever inputs the
  // row changed (or not, where they already held its values), the page
  // offers "计算" as after any input change.
  form_.clearResults();
  form_.cbt_YHfanhuiClick();
}

void OptimisationPage::cbt_zhangkaiClick() {
  bool show;
  if (cbt_zhangkai.text() == "展开") {
    show = true;
    cbt_zhangkai.setText("折叠");
  } else if (cbt_zhangkai.text() == "折叠") {
    show = false;
    cbt_zhangkai.setText("展开");
  } else {
    return;
  }
  Grid1_Youhuaxuanxiang.setColumnVisible(kNoteCol, show);
  for (int c = 0; c < static_cast<int>(d_.columns.size()); ++c) {
    const ResultColumn& col = d_.columns[static_cast<size_t>(c)];
    Grid2_Youhuajieguo.setColumnVisible(c, !col.hidden && (show || shownFolded(col, col.rawShown)));
    Grid3_Youhuasaixuan.setColumnVisible(c, !col.hidden && (show || shownFolded(col, col.screenedShown)));
  }
}

void OptimisationPage::Grid1_YouhuaxuanxiangEditingDone(int column, int row) {
  const int options = static_cast<int>(d_.options.size());
  const int switches = static_cast<int>(d_.switches.size());
  if (row >= 0 && row < options && column >= kMinCol && column <= kStepCol) cbt_YHcompute.setEnabled(true);
  if (row >= options && row < options + switches && column == kMinCol) cbt_YHcompute.setEnabled(true);
  const int s = row - options - switches - 1;
  if (s >= 0 && s < static_cast<int>(d_.screenings.size()) && column >= kMinCol && column <= kMaxCol)
    cbt_YHsaixuan.setEnabled(true);
}

void OptimisationPage::cbt_YHsaveClick() { form_.cbt_SaveClick(); }

void OptimisationPage::saveResult() {
  const ResultTable* grid = nullptr;
  std::string name, title;
  if (Grid2_Youhuajieguo.visible() && Grid2_Youhuajieguo.rowCount() > 0) {
    grid = &Grid2_Youhuajieguo;
    name = form_.rawResultFileName();
    title = d_.file.rawTitle;
  } else if (Grid3_Youhuasaixuan.visible() && Grid3_Youhuasaixuan.rowCount() > 0) {
    grid = &Grid3_Youhuasaixuan;
    name = form_.screenedResultFileName();
    title = d_.file.screenedTitle;
  } else {
    return;
  }
  // A large file takes a while: the status label shows how far the writing
  // has come, at most ten times a second, and its own text again at the end.
  const std::string shownBefore = form_.lb_YHxingxi.text();
  const Color colourBefore = form_.lb_YHxingxi.fontColor();
  bool progressShown = false;
  LineSource lines = fileLines(*grid, title);
  const double rows = static_cast<double>(grid->rowCount());
  std::uint64_t written = 0;
  using SteadyClock = std::chrono::steady_clock;
  auto lastShown = SteadyClock::now();
  LineSource withProgress = [&](std::string& line) {
    if (!lines(line)) return false;
    if ((++written & 4095) == 0 && SteadyClock::now() - lastShown >= std::chrono::milliseconds(100)) {
      setStatus(ProgressText("存盘完成", static_cast<double>(written), rows), colors::Default);
      form_.progress();
      progressShown = true;
      lastShown = SteadyClock::now();
    }
    return true;
  };
  try {
    platform().documents->write(name, withProgress, true);
  } catch (...) {
    if (progressShown) setStatus(shownBefore, colourBefore);
    throw;
  }
  if (progressShown) setStatus(shownBefore, colourBefore);
  cbt_YHsave.setEnabled(false);
}

// The file's lines in order: the frame's header, one line per grid row made
// only when it is written, the footer, the time line and the run's appendix.
// A row's cells are read in one pass and its fields padded straight into the
// line, which keeps its room from row to row.
LineSource OptimisationPage::fileLines(const ResultTable& grid, const std::string& title) const {
  const ResultFileLayout& f = d_.file;
  const sheet::TableFrame frame{f.tableWidth, title, f.headerLines, f.codeNote, f.titleLead};
  struct State {
    std::vector<std::string> head, tail;
    std::size_t headAt = 0, tailAt = 0;
    int row = 0;
    int width = 1;
    bool tailMade = false;
    std::string number;
    FileField::RowCells cells;
    bool pileNumbers = false;  // whether a field takes the grid's pile number cell
    // Per field: its last text beyond ASCII and that text's display width.
    // A column's words repeat from row to row and are decoded only once;
    // they are the same bytes of the table each time.
    struct Wide {
      std::string text;
      const char* at = nullptr;
      int width = -1;
    };
    std::vector<Wide> wide;
  };
  auto st = std::make_shared<State>();
  st->head = frame.header();
  st->width = DigitCount(static_cast<std::uint64_t>(grid.rowCount()));
  st->wide.resize(f.fields.size());
  st->pileNumbers = std::any_of(f.fields.begin(), f.fields.end(), [&grid](const FileField& field) {
    return field.source == FileField::Source::Column && field.column == grid.pileNumberColumn();
  });
  return [this, &grid, frame, st](std::string& line) {
    State& s = *st;
    if (s.headAt < s.head.size()) {
      line = std::move(s.head[s.headAt++]);
      return true;
    }
    if (s.row < grid.rowCount()) {
      const int r = s.row++;
      grid.cellViews(r, s.cells, s.pileNumbers);
      sheet::FieldLine out(line, 1);
      for (std::size_t i = 0; i < d_.file.fields.size(); ++i) {
        const FileField& field = d_.file.fields[i];
        std::string_view text;
        switch (field.source) {
          case FileField::Source::PileNumber:
            s.number.assign("ZH-");
            AppendZeroPadded(s.number, static_cast<std::uint64_t>(r) + 1, s.width);
            text = s.number;
            break;
          case FileField::Source::Fixed:
            text = field.text;
            break;
          case FileField::Source::Column:
            text = CellOf(s.cells, field.column);
            break;
          case FileField::Source::Custom:
            field.custom(out, s.cells);
            continue;
        }
        int shown = static_cast<int>(text.size());
        if (BeyondAscii(text)) {
          State::Wide& w = s.wide[i];
          if (w.width < 0 || !((text.data() == w.at && text.size() == w.text.size()) || text == w.text)) {
            w.text.assign(text);
            w.width = DisplayWidth(text);
          }
          w.at = text.data();
          shown = w.width;
        }
        out.field(text, shown, field.width, field.align, field.gap);
      }
      out.finish();
      return true;
    }
    if (!s.tailMade) {
      s.tailMade = true;
      s.tail = frame.footer();
      s.tail.push_back("计算时间：" + FormatTimeText(platform().clock->now()));
      if (appendixError_) std::rethrow_exception(appendixError_);
      if (appendixLines_) {
        s.tail.emplace_back();
        s.tail.insert(s.tail.end(), appendixLines_->begin(), appendixLines_->end());
      }
    }
    if (s.tailAt < s.tail.size()) {
      line = std::move(s.tail[s.tailAt++]);
      return true;
    }
    return false;
  };
}

}  // namespace vk
