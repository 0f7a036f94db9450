// The rock layer grid: rows by the layer count, the reset on every input
// change, the column rule on expand/fold and on a choice, and the reading of
// the typed cells.
#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <string>
#include <vector>

#include "calc/common/inputs/rock_layer_grid.h"

namespace {

using vk::ColumnShow;
using vk::GridChange;

// A window with a five-column grid: number, length, strength (typed), two derived.
struct GridWindow : vk::Form {
  int resets = 0;
  std::vector<int> counts;
  std::vector<bool> expandFolds;
  std::vector<std::pair<GridChange, bool>> asked;
  std::string rule = "11---";  // what the choice rule answers

  GridWindow() : vk::Form("GridWindow") {}

  vk::RockLayerGrid rocks{*this, [this] {
                            vk::RockLayerGridConfig c;
                            c.gridName = "StringGrid_T";
                            c.columns = {{"岩层", 40, true, true},
                                         {"lr", 70, true, false},
                                         {"frk", 70, true, false},
                                         {"a", 70, false, true},
                                         {"b", 70, false, true}};
                            c.firstRow = {"1", "1.00", "25.00", "x", "y"};
                            c.derivedColumns = {3, 4};
                            c.columnShows = [this](GridChange change, bool expanded) {
                              asked.emplace_back(change, expanded);
                              if (change == GridChange::Choice) return vk::ColumnShowsFrom(rule);
                              return vk::ColumnShowsFrom(expanded ? "11111" : "111..");
                            };
                            c.reset = [this] { ++resets; };
                            c.afterLayerCount = [this](int n) { counts.push_back(n); };
                            c.afterExpandFold = [this](bool e) { expandFolds.push_back(e); };
                            return c;
                          }()};

  void choose(int i) { dispatch([&] { rocks.cbb_yanchengshu.setItemIndex(i); }); }
  void click() { dispatch([&] { rocks.cbt_kuozhanbiaoge.click(); }); }
  std::string shown() const {
    std::string s;
    for (int c = 0; c < rocks.grid.columnCount(); ++c) s += rocks.grid.column(c).visible ? '1' : '.';
    return s;
  }
};

TEST(RockLayerGrid, ControlsAreRegisteredUnderTheirNames) {
  GridWindow w;
  EXPECT_EQ(w.findAs<vk::Grid>("StringGrid_T"), &w.rocks.grid);
  EXPECT_EQ(w.findAs<vk::ComboBox>("cbb_yanchengshu"), &w.rocks.cbb_yanchengshu);
  EXPECT_EQ(w.findAs<vk::Button>("cbt_kuozhanbiaoge"), &w.rocks.cbt_kuozhanbiaoge);
  EXPECT_EQ(w.rocks.lb_yanchengshu.text(), "嵌岩段岩层数");
  EXPECT_EQ(w.rocks.cbb_yanchengshu.items().size(), 9u);
  EXPECT_EQ(w.rocks.grid.row(0), (std::vector<std::string>{"1", "1.00", "25.00", "x", "y"}));
  // Only the typed columns take an editor.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(w.rocks.grid.cellEditable(c, 0), c == 1 || c == 2) << c;
}

TEST(RockLayerGrid, LayerCountNumbersTheRowsAndResetsPerRow) {
  GridWindow w;
  w.choose(2);
  ASSERT_EQ(w.rocks.grid.rowCount(), 3);
  EXPECT_EQ(w.rocks.layerCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(w.rocks.grid.cell(0, r), std::to_string(r + 1));
  EXPECT_EQ(w.rocks.grid.cell(1, 0), "1.00");  // the first row keeps what was typed
  EXPECT_EQ(w.rocks.grid.cell(1, 2), "");      // a new row is empty apart from its number
  EXPECT_EQ(w.resets, 3);
  w.choose(0);
  EXPECT_EQ(w.rocks.grid.rowCount(), 1);
  EXPECT_EQ(w.counts, (std::vector<int>{3, 1}));
  // An edit of a cell is an input change as well.
  w.dispatch([&] { w.rocks.grid.onCellEdited(1, 0); });
  EXPECT_EQ(w.resets, 5);
}

TEST(RockLayerGrid, ExpandFoldAndChoicesApplyTheWindowsRule) {
  GridWindow w;
  EXPECT_FALSE(w.rocks.expanded());
  w.click();
  EXPECT_EQ(w.rocks.cbt_kuozhanbiaoge.text(), "折叠");
  EXPECT_TRUE(w.rocks.expanded());
  EXPECT_EQ(w.shown(), "11111");
  // A choice changes only the columns its rule names.
  w.rule = "1.-.-";
  w.dispatch([&] { w.rocks.choiceChanged(); });
  EXPECT_EQ(w.shown(), "1.1.1");
  w.click();
  EXPECT_EQ(w.rocks.cbt_kuozhanbiaoge.text(), "展开");
  EXPECT_EQ(w.shown(), "111..");
  ASSERT_EQ(w.asked.size(), 3u);
  EXPECT_EQ(w.asked[0], std::make_pair(GridChange::ExpandFold, true));
  EXPECT_EQ(w.asked[1], std::make_pair(GridChange::Choice, true));
  EXPECT_EQ(w.asked[2], std::make_pair(GridChange::ExpandFold, false));
  EXPECT_EQ(w.expandFolds, (std::vector<bool>{true, false}));
  // Expanding or folding is no input change.
  EXPECT_EQ(w.resets, 0);
}

TEST(RockLayerGrid, ACalculationClearsTheDerivedCellsOfTheLayerRowsOnly) {
  GridWindow w;
  w.choose(2);
  w.dispatch([&] {
    w.rocks.grid.setRow(1, {"2", "2.5x", "abc", "p", "q"});
    w.rocks.grid.setRow(2, {"3", "9.00", "30.00", "r", "s"});
  });
  w.choose(1);  // the third row is no layer any more
  w.rocks.clearDerived();
  EXPECT_EQ(w.rocks.grid.row(0), (std::vector<std::string>{"1", "1.00", "25.00", "", ""}));
  EXPECT_EQ(w.rocks.grid.row(1), (std::vector<std::string>{"2", "2.5x", "abc", "", ""}));
  // A text that is not a whole number reads as NaN, which every layer check
  // refuses; a row that is gone reads as 0.
  EXPECT_DOUBLE_EQ(w.rocks.cellNumber(1, 0), 1.0);
  EXPECT_DOUBLE_EQ(w.rocks.cellNumber(2, 0), 25.0);
  EXPECT_TRUE(std::isnan(w.rocks.cellNumber(1, 1)));
  EXPECT_TRUE(std::isnan(w.rocks.cellNumber(2, 1)));
  EXPECT_EQ(w.rocks.cellNumber(1, 2), 0);
}

TEST(RockLayerGrid, TheLayeredLayoutTypesItsInputColumnsOnly) {
  namespace col = vk::layered_columns;
  std::array<const char*, col::kCount> headers{};
  headers.fill("h");
  std::array<int, col::kCount> widths{};
  widths.fill(70);
  for (bool resistancesTyped : {false, true}) {
    const auto columns = vk::LayeredRockColumns(headers, widths, {"完整", "较完整", "较破碎"}, resistancesTyped);
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(col::kCount));
    std::string editable, shown;
    for (const auto& c : columns) {
      editable += c.readOnly ? '.' : '1';
      shown += c.visible ? '1' : '.';
    }
    //                   0         1         2
    //                   0123456789012345678901
    EXPECT_EQ(editable, resistancesTyped ? ".1111111..11.........." : ".1111111..............");
    EXPECT_EQ(shown, "11....................");
  }
  const auto columns = vk::LayeredRockColumns(headers, widths, {"完整", "较完整", "较破碎"}, false);
  EXPECT_EQ(columns[col::kWeathering].kind, vk::Grid::ColumnKind::PickList);
  EXPECT_EQ(columns[col::kWeathering].items, (std::vector<std::string>{"微风化", "中风化"}));
  EXPECT_EQ(columns[col::kGrade].items, (std::vector<std::string>{"完整", "较完整", "较破碎"}));
  EXPECT_EQ(columns[col::kShareBar].kind, vk::Grid::ColumnKind::ShareBar);
}

}  // namespace
