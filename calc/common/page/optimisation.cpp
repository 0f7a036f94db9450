// The page itself: its controls and grids as the window opens, its status
// line, the sort marks in the headers, expand/fold and the range grid's edits.
#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "calc/common/numbers/text.h"
#include "calc/common/page/optimisation_internal.h"
#include "calc/common/page/sort_reply.h"

namespace vk {

namespace {

// Headers, with any sort mark appended, are padded on the left to this width before being compared
// with what a grid already shows.
constexpr int kHeaderWidth = 8;
constexpr const char* kMarkAscending = "▲";
constexpr const char* kMarkDescending = "▼";

// A hidden column never shows. Otherwise the grid's own Shown override decides, and without one
// only non-detail columns show when the window opens.
bool shownAtStart(const ResultColumn& c, const std::optional<ResultColumn::Shown>& shown) {
  return !c.hidden && (shown ? shown->atStart : !c.detail);
}

// The same rule after folding: a detail column with a Shown of {true, false} shows at start but
// disappears after "折叠".
bool shownFolded(const ResultColumn& c, const std::optional<ResultColumn::Shown>& shown) {
  return !c.hidden && (shown ? shown->folded : !c.detail);
}

}  // namespace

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
  // The page is refused by throwing before any control is filled.
  if (d_.calculator == nullptr) throw std::logic_error("an optimisation page needs the calculator of its combinations");
  CheckSortReply(d_.otherColumnReply, d_.sortable);
  // Range grid: option rows, a blank row, screening rows.
  Grid& g1 = Grid1_Youhuaxuanxiang;
  g1.setColumns({{"优化项", d_.itemWidth, true, true},
                 {"最小值", d_.boundWidth, true, false, true},
                 {"最大值", d_.boundWidth, true, false, true},
                 {"步进值", d_.boundWidth, true, false, true},
                 {"说  明", d_.noteWidth, true, true}});
  // Row bands follow: option rows, then switch rows with only minimum and note, then one empty
  // row, then screening rows without a step. This is the order screeningGridRow and switchGridRow
  // count on.
  for (const OptionRow& r : d_.options) g1.addRow({r.item, r.minimum, r.maximum, r.step, r.note});
  for (const SwitchRow& r : d_.switches) g1.addRow({r.item, r.minimum, {}, {}, r.note});
  g1.addRow({});
  for (const ScreeningRow& r : d_.screenings) g1.addRow({r.item, r.minimum, r.maximum, {}, r.note});
  // Editability uses the same bands as the rows added above. With 3 options, 1 switch and 2
  // screenings, rows 0–2 edit minimum through step and row 3 edits only its minimum. Row 4, the
  // blank row, gives s = -1. Rows 5–6 give s = 0 and 1 and edit minimum and maximum, and row 7
  // gives s = 2, which is refused.
  g1.editableCell = [this](int c, int r) {
    const int options = static_cast<int>(d_.options.size());
    const int switches = static_cast<int>(d_.switches.size());
    if (r >= 0 && r < options) return c >= kMinCol && c <= kStepCol;
    if (r >= options && r < options + switches) return c == kMinCol;
    const int s = r - options - switches - 1;
    return s >= 0 && s < static_cast<int>(d_.screenings.size()) && c >= kMinCol && c <= kMaxCol;
  };

  // Each description column becomes one column of both result grids, so grid column c is
  // d_.columns[c]. The pile number column's index is raw.size() taken before its own push.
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
  // sortStates_ must be sized before writeHeaders reads it, one zero per sortable column.
  sortStates_.assign(d_.sortable.size(), 0);
  // Replaces the plain headers given to setColumns with padded ones.
  writeHeaders(Grid2_Youhuajieguo);
  writeHeaders(Grid3_Youhuasaixuan);

  // Screening stays off until a screening bound is edited (Grid1_YouhuaxuanxiangEditingDone
  // enables it).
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
  // Unhooks the page so the form's save flow cannot reach it after destruction.
  form_.detachResultSaver(this);
}

void OptimisationPage::setStatus(std::string text, Color color) {
  form_.lb_YHxingxi.setFontColor(color);
  form_.lb_YHxingxi.setText(std::move(text));
}

void OptimisationPage::writeHeaders(ResultTable& grid) {
  // Stops at the shorter of the grid's columns and the description's columns.
  for (int c = 0; c < grid.columnCount() && c < static_cast<int>(d_.columns.size()); ++c) {
    std::string h = d_.columns[static_cast<size_t>(c)].header;
    // Every sortable entry naming column c adds its mark: state 1 adds "▲" and state 2 adds "▼".
    // For example, "d" in state 1 becomes "d▲" before padding.
    for (std::size_t s = 0; s < d_.sortable.size(); ++s) {
      if (d_.sortable[s].column != c) continue;
      if (sortStates_[s] == 1) h += kMarkAscending;
      if (sortStates_[s] == 2) h += kMarkDescending;
    }
    h = PadLeft(h, kHeaderWidth);
    // Only a changed header is written back to the grid.
    if (grid.column(c).header != h) grid.setHeader(c, std::move(h));
  }
}

void OptimisationPage::resetSortMarks() {
  // Clears every sort state and rewrites both grids' headers without marks.
  std::fill(sortStates_.begin(), sortStates_.end(), 0);
  writeHeaders(Grid2_Youhuajieguo);
  writeHeaders(Grid3_Youhuasaixuan);
}
// ---- expand/fold, editing ----

void OptimisationPage::cbt_zhangkaiClick() {
  bool show;
  // The button's own text holds the state: "展开" expands and relabels it "折叠", and the reverse
  // folds. Any other text leaves everything as it is.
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
    // Expanding shows every column not marked hidden, while folding asks shownFolded with each
    // grid's own override.
    Grid2_Youhuajieguo.setColumnVisible(c, !col.hidden && (show || shownFolded(col, col.rawShown)));
    Grid3_Youhuasaixuan.setColumnVisible(c, !col.hidden && (show || shownFolded(col, col.screenedShown)));
  }
}

void OptimisationPage::Grid1_YouhuaxuanxiangEditingDone(int column, int row) {
  const int options = static_cast<int>(d_.options.size());
  const int switches = static_cast<int>(d_.switches.size());
  // These bands are the same as in editableCell. An edit to an option's or switch's bound enables
  // "计算", and an edit to a screening bound enables "筛选". Nothing here disables either button.
  if (row >= 0 && row < options && column >= kMinCol && column <= kStepCol) cbt_YHcompute.setEnabled(true);
  if (row >= options && row < options + switches && column == kMinCol) cbt_YHcompute.setEnabled(true);
  const int s = row - options - switches - 1;
  if (s >= 0 && s < static_cast<int>(d_.screenings.size()) && column >= kMinCol && column <= kMaxCol)
    cbt_YHsaixuan.setEnabled(true);
}

}  // namespace vk
