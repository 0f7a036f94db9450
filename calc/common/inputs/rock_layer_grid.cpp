/*
 * Builds and drives the rock-layer grid shared by the layered calculators. The free functions
 * describe its columns (headers, widths, which are read-only, pick lists, which are derived),
 * produce per-column visibility patterns, and format a layer's computed cells. RockLayerGrid wires
 * the layer-count box, cell edits and the expand/fold button to the callbacks in its config,
 * applies visibility patterns column by column, and reads cell numbers.
 */
#include "calc/common/inputs/rock_layer_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/common/numbers/number.h"
#include "calc/common/page/optimisation.h"

namespace vk {

// '1' means show, '.' means hide and any other character keeps the column as it is; for example
// "1.x" gives Show, Hide, Keep.
ColumnShows ColumnShowsFrom(std::string_view pattern) {
  ColumnShows out;
  out.reserve(pattern.size());
  for (char c : pattern) out.push_back(c == '1' ? ColumnShow::Show : c == '.' ? ColumnShow::Hide : ColumnShow::Keep);
  return out;
}

std::vector<std::string> RockLayerCountItems() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9"}; }

std::vector<Grid::Column> LayeredRockColumns(const std::array<const char*, layered_columns::kCount>& headers,
                                             const std::array<int, layered_columns::kCount>& widths,
                                             std::vector<std::string> gradeWords, bool resistancesTyped) {
  namespace col = layered_columns;
  std::vector<Grid::Column> out;
  out.reserve(col::kCount);
  for (int c = 0; c < col::kCount; ++c) {
    Grid::Column k;
    k.header = headers[static_cast<std::size_t>(c)];
    k.width = widths[static_cast<std::size_t>(c)];
    // Only columns up to kLr start visible; kLr through kTypedC2 are editable, and kEnd and kSide
    // become editable too when resistances are typed.
    k.visible = c <= col::kLr;
    k.readOnly = !((c >= col::kLr && c <= col::kTypedC2) || (resistancesTyped && (c == col::kEnd || c == col::kSide)));
    k.centred = c <= col::kShareText;
    if (c == col::kWeathering) {
      k.kind = Grid::ColumnKind::PickList;
      k.items = kWeatheringWords;
    } else if (c == col::kGrade) {
      k.kind = Grid::ColumnKind::PickList;
      k.items = gradeWords;
    } else if (c == col::kShareBar) {
      k.kind = Grid::ColumnKind::ShareBar;
    }
    out.push_back(std::move(k));
  }
  return out;
}

// The columns a calculation fills: C1, C2 and every column from kTotal to the last; clearDerived
// empties exactly these.
std::vector<int> LayeredDerivedColumns() {
  namespace col = layered_columns;
  std::vector<int> out = {col::kC1, col::kC2};
  for (int c = col::kTotal; c < col::kCount; ++c) out.push_back(c);
  return out;
}

// Every entry starts as Hide and is set to Show or Hide, so the pattern holds no Keep and any
// column not named here stays hidden.
ColumnShows LayeredColumnShows(const LayeredColumnChoices& c, bool expanded) {
  namespace col = layered_columns;
  // Asked for at every change of a mode or basis, also by each optimisation
  // run's combinations: built in place.
  ColumnShows p(col::kCount, ColumnShow::Hide);
  auto show = [&p](int column, bool on = true) {
    p[static_cast<std::size_t>(column)] = on ? ColumnShow::Show : ColumnShow::Hide;
  };
  show(col::kLayer);
  show(col::kLr);
  if (c.typedResistances) {
    show(col::kEnd);
    show(col::kSide);
  } else {
    const bool automatic = c.source != CoefficientSource::Typed;
    show(col::kWeathering, automatic && c.weatheringShown);
    show(col::kGrade, automatic && !c.byIndex);
    show(col::kKv, automatic && c.byIndex);
    show(col::kFrk);
    show(col::kTypedC1, c.source != CoefficientSource::Automatic);
    show(col::kTypedC2, c.source != CoefficientSource::Automatic);
    // This loop runs after the single shows above, so for any column between kC1 and kSide it is
    // the expanded state that decides.
    for (int k = col::kC1; k <= col::kSide; ++k) show(k, expanded);
  }
  for (int k = col::kTotal; k <= col::kRemark; ++k) show(k, expanded);
  return p;
}

// Dropping the flag makes WriteLayeredLayer write only the four bottom and side cells, leaving the
// coefficient cells as they are.
void LayeredLayerCells::clear() {
  coefficients = false;
  for (std::string* text : {&c1, &c2, &end, &side, &autoC1, &autoC2, &total, &tip, &sideSum, &layerSide}) text->clear();
}

void LayeredLayerCells::setCoefficients(double usedC1, double usedC2, double endResistance, double sideResistance,
                                        double automaticC1, double automaticC2) {
  coefficients = true;
  SetGeneral(c1, usedC1);
  SetGeneral(c2, usedC2);
  SetGeneral(end, endResistance);
  SetGeneral(side, sideResistance);
  SetGeneral(autoC1, automaticC1);
  SetGeneral(autoC2, automaticC2);
}

void LayeredLayerCells::setBottom(double totalResistance, double tipResistance) {
  SetGeneral(tip, tipResistance);
  SetGeneral(total, totalResistance);
}

void LayeredLayerCells::setSides(double runningSum, double layerSideResistance) {
  SetGeneral(layerSide, layerSideResistance);
  SetGeneral(sideSum, runningSum);
}

// Without coefficients only total, tip, side sum and layer side are written.
void WriteLayeredLayer(Grid& g, int row, const LayeredLayerCells& c) {
  namespace col = layered_columns;
  if (!c.coefficients) {
    g.setCells(row, {{col::kTotal, c.total}, {col::kTip, c.tip}, {col::kSideSum, c.sideSum}, {col::kLayerSide, c.layerSide}});
    return;
  }
  g.setCells(row, {{col::kC1, c.c1},
                   {col::kC2, c.c2},
                   {col::kEnd, c.end},
                   {col::kSide, c.side},
                   {col::kAutoC1, c.autoC1},
                   {col::kAutoC2, c.autoC2},
                   {col::kTotal, c.total},
                   {col::kTip, c.tip},
                   {col::kSideSum, c.sideSum},
                   {col::kLayerSide, c.layerSide}});
}

// The words are joined without any separator.
void WriteLayeredRemark(Grid& g, int row, std::initializer_list<std::string_view> words) {
  std::string remark;
  for (std::string_view w : words) remark += w;
  g.setCell(layered_columns::kRemark, row, remark);
}

// A non-finite share, such as one from a zero total, shows as "-".
std::string LayeredShareText(double share) {
  std::string text;
  if (std::isfinite(share)) {
    AppendFixed(text, share, 7, 2);
    text += '%';
  } else {
    text = "-";
  }
  return text;
}

// The bar column gets the share in general format, or "-" when it is not finite, matching the text
// column.
void WriteLayeredShare(Grid& g, int row, double share) {
  namespace col = layered_columns;
  std::string bar;
  if (std::isfinite(share))
    AppendGeneral(bar, share);
  else
    bar = "-";
  g.setCells(row, {{col::kShareText, LayeredShareText(share)}, {col::kShareBar, bar}});
}

RockLayerGrid::RockLayerGrid(Form& form, RockLayerGridConfig config) : form_(form), config_(std::move(config)) {
  // An empty first row adds nothing.
  if (!config_.firstRow.empty()) grid.addRow(config_.firstRow);
  cbb_yanchengshu.onChange = [this] { cbb_yanchengshuChange(); };
  grid.onCellEdited = [this](int c, int r) { gridEditingDone(c, r); };
  cbt_kuozhanbiaoge.onClick = [this] { cbt_kuozhanbiaogeClick(); };
}

void RockLayerGrid::cbb_yanchengshuChange() {
  const int n = layerCount();
  // A layer count below 1 leaves the grid untouched.
  if (n < 1) return;
  grid.setRowCount(n);
  for (int r = 0; r < n; ++r) {
    grid.setCell(0, r, std::to_string(r + 1));
    // The reset callback runs once for every row, after that row's number (1 to n) is written.
    if (config_.reset) config_.reset();
  }
  if (config_.afterLayerCount) config_.afterLayerCount(n);
}

void RockLayerGrid::gridEditingDone(int, int) {
  if (config_.reset) config_.reset();
}

// The caption serves as the state: "展开" expands and becomes "折叠", the reverse folds, and any other
// caption does nothing. The caption changes before applyColumns asks expanded().
void RockLayerGrid::cbt_kuozhanbiaogeClick() {
  const std::string caption = cbt_kuozhanbiaoge.text();
  if (caption != "展开" && caption != "折叠") return;
  const bool expand = caption == "展开";
  cbt_kuozhanbiaoge.setText(expand ? "折叠" : "展开");
  applyColumns(GridChange::ExpandFold);
  if (config_.afterExpandFold) config_.afterExpandFold(expand);
}

void RockLayerGrid::applyColumns(GridChange change) {
  // Without a columnShows callback no column changes.
  if (config_.columnShows) applyColumns(config_.columnShows(change, expanded()));
}

void RockLayerGrid::applyColumns(const ColumnShows& shows) {
  // Entries beyond the grid's columns are ignored and columns beyond the pattern keep their
  // visibility.
  const int n = std::min(static_cast<int>(shows.size()), grid.columnCount());
  // Asked for at every change of a mode or basis, also by each optimisation
  // run's combinations: only a column whose visibility changes is touched.
  for (int c = 0; c < n; ++c) {
    const ColumnShow s = shows[static_cast<std::size_t>(c)];
    if (s == ColumnShow::Keep) continue;
    const bool visible = s == ColumnShow::Show;
    if (grid.column(c).visible != visible) grid.setColumnVisible(c, visible);
  }
}

void RockLayerGrid::clearDerived() {
  const int n = layerCount();
  // The row count only grows here, never shrinks, so rows beyond the layer count are kept but not
  // cleared.
  if (grid.rowCount() < n) grid.setRowCount(n);
  for (int r = 0; r < n; ++r) grid.clearCells(r, config_.derivedColumns);
}

double RockLayerGrid::cellNumber(int column, int row) const {
  // A column outside the grid or a negative row gives 0; otherwise the cell text goes through
  // InputToFloat.
  if (column < 0 || column >= grid.columnCount() || row < 0) return 0;
  return InputToFloat(grid.cellView(column, row));
}

}  // namespace vk
