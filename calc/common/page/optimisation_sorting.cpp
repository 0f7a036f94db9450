// Screening and header sort: which raw rows the screened table shows, and
// the order either table shows its rows in.
#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/page/optimisation_internal.h"

namespace vk {

namespace {

constexpr const char* kAscending = "升序排列完成";
constexpr const char* kDescending = "降序排列完成";

}  // namespace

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

}  // namespace vk
