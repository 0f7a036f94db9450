#pragma once
// The rock layer grid of the layered rock calculators: one row per rock layer
// of the socket, top layer first, the bottom row holding the pile tip; the
// layer count combo that sets the rows, and the button that expands or folds
// the grid's output columns.
//
// The grid owns its controls and registers them in the window's form; the
// window gives the layout (columns with their headers, widths and kinds, the
// typed ones editable), which column holds what the calculation reads, which
// columns each change shows or hides, and what an input change clears.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/rules/rock_layers.h"

namespace vk {

// What a change does to one column: show it, hide it or leave it as it is.
enum class ColumnShow : char { Keep, Show, Hide };
using ColumnShows = std::vector<ColumnShow>;
// From a pattern of '1' (show), '.' (hide) and '-' (keep), one character per
// column; columns beyond the pattern are kept.
ColumnShows ColumnShowsFrom(std::string_view pattern);

// The change that asks for the column visibility.
enum class GridChange {
  ExpandFold,  // the expand/fold button was clicked; the grid now is expanded or folded
  Choice,      // a choice of the window that decides the columns (a mode, a basis)
};

struct RockLayerGridConfig {
  std::string gridName;
  std::string countCaption = "嵌岩段岩层数";
  std::vector<Grid::Column> columns;
  // The cells of the first row when the window opens.
  std::vector<std::string> firstRow;
  // The derived columns a calculation empties in every layer row before it writes them.
  std::vector<int> derivedColumns;
  // The columns a change shows or hides; `expanded` is the grid's state after the change.
  std::function<ColumnShows(GridChange change, bool expanded)> columnShows;
  // The window's input change reset (the results no longer hold).
  std::function<void()> reset;
  // Optional: what the window does after the layer count changed (hints, enabling).
  std::function<void(int layers)> afterLayerCount;
  // Optional: what the window does besides the grid on expand or fold (another grid).
  std::function<void(bool expanded)> afterExpandFold;
};

std::vector<std::string> RockLayerCountItems();

// The 22-column layout of the layered rock calculators (highway bridge code,
// Guizhou layered rock, Guangdong foundation code): typed inputs, the
// coefficients used, the unit resistances, the results of the bottom row,
// the side resistances with their shares, a remark and three columns that
// are never shown (hardness class, automatic coefficients).
namespace layered_columns {
inline constexpr int kLayer = 0, kLr = 1, kWeathering = 2, kGrade = 3, kKv = 4, kFrk = 5, kTypedC1 = 6, kTypedC2 = 7,
                     kC1 = 8, kC2 = 9, kEnd = 10, kSide = 11, kTotal = 12, kTip = 13, kSideSum = 14,
                     kLayerSide = 15, kShareText = 16, kShareBar = 17, kRemark = 18, kHardness = 19, kAutoC1 = 20,
                     kAutoC2 = 21, kCount = 22;
}
inline const std::vector<std::string> kWeatheringWords = {"微风化", "中风化"};
// Each window's headers and widths; `gradeWords` are the integrity grades its
// grade column offers; `resistancesTyped`: the unit resistance columns take
// typed values as well. Columns 0 and 1 shown, the others hidden: the window
// applies its column rule once its own choices exist.
std::vector<Grid::Column> LayeredRockColumns(const std::array<const char*, layered_columns::kCount>& headers,
                                             const std::array<int, layered_columns::kCount>& widths,
                                             std::vector<std::string> gradeWords, bool resistancesTyped);
// Its derived columns: 8, 9 and 12 to 21.
std::vector<int> LayeredDerivedColumns();

// The column rule of that layout: the layer and its length always; the
// typed resistances, or the strength with the typed coefficients, the
// weathering grade (where the window shows it) and the grade or index the
// automatic modes read; the derived columns only while expanded. The three
// bookkeeping columns are never shown.
struct LayeredColumnChoices {
  bool typedResistances = false;
  CoefficientSource source = CoefficientSource::Automatic;
  bool byIndex = false;
  bool weatheringShown = false;
};
ColumnShows LayeredColumnShows(const LayeredColumnChoices& c, bool expanded);

// What a calculation's layer row shows of that layout, written all at once:
// the coefficients used, the unit resistances and the automatic coefficients
// (in the strength mode), the total and tip (empty above the bottom layer),
// the running sum and the layer's side resistance, each in the general
// number format.
struct LayeredLayerCells {
  bool coefficients = false;
  std::string c1, c2, end, side, autoC1, autoC2;
  std::string total, tip, sideSum, layerSide;
  // Back to no cells, the room kept.
  void clear();
  // The strength mode's six cells, each in the general number format.
  void setCoefficients(double usedC1, double usedC2, double endResistance, double sideResistance, double automaticC1,
                       double automaticC2);
  // The bottom layer's total and tip resistance.
  void setBottom(double totalResistance, double tipResistance);
  // The running sum of the side resistances and the layer's own.
  void setSides(double runningSum, double layerSideResistance);
};
void WriteLayeredLayer(Grid& g, int row, const LayeredLayerCells& cells);
// The layer's share of the total in percent: "35.27%" and the bar; "-" in
// both where the share has no value.
void WriteLayeredShare(Grid& g, int row, double share);
// The share's text in its cell ("35.27%", or "-").
std::string LayeredShareText(double share);
// The remark cell: its words joined ("较硬岩" "," "岩体" "较完整").
void WriteLayeredRemark(Grid& g, int row, std::initializer_list<std::string_view> words);

class RockLayerGrid {
 public:
  RockLayerGrid(Form& form, RockLayerGridConfig config);
  RockLayerGrid(const RockLayerGrid&) = delete;
  RockLayerGrid& operator=(const RockLayerGrid&) = delete;

 private:
  Form& form_;
  RockLayerGridConfig config_;

 public:
  Label lb_yanchengshu{&form_, "lb_yanchengshu", config_.countCaption};
  ComboBox cbb_yanchengshu{&form_, "cbb_yanchengshu", RockLayerCountItems(), 0};
  Button cbt_kuozhanbiaoge{&form_, "cbt_kuozhanbiaoge", "展开"};
  Grid grid{&form_, config_.gridName, config_.columns};

  // Handlers.
  // Rows 1 … n numbered in the first column, with the input change reset per row.
  void cbb_yanchengshuChange();
  void gridEditingDone(int column, int row);
  void cbt_kuozhanbiaogeClick();

  int layerCount() const { return cbb_yanchengshu.itemIndex() + 1; }
  // The caption "折叠" offers to fold: the grid is expanded.
  bool expanded() const { return cbt_kuozhanbiaoge.text() == "折叠"; }

  // A choice that decides the columns changed: applies the window's column rule.
  void choiceChanged() { applyColumns(GridChange::Choice); }
  void applyColumns(GridChange change);
  void applyColumns(const ColumnShows& shows);

  // Before a calculation: one row per layer exists and the derived columns of
  // the layer rows are empty.
  void clearDerived();
  // The number a cell of a layer row reads as (InputToFloat: an empty cell
  // reads as 0, a text that is not a whole number as NaN); 0 outside the grid.
  // Read from the text each time, not through Grid::number's kept numbers:
  // the windows that read their layers this way have a run rewrite most of
  // the cells they read at every combination, so keeping them would only cost.
  double cellNumber(int column, int row) const;
};

}  // namespace vk
