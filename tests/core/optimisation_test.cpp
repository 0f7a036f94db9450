// The optimisation page's engine on a small stand-in calculator, for what the
// socket resistance calculator cannot show: failures in the middle of a run,
// other enumeration orders, ties and percent columns in the sort, row colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/common/number.h"
#include "calc/common/optimisation.h"
#include "tests/support/fakes.h"

namespace {

namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// y = a × weight of the chosen kind; share = a / (a + b) in percent.
// a = 13 fails a check; a = 7 makes the calculation read a bad text.
class StandIn : public vk::CalculatorForm, public vk::OptimisationCalculator {
 public:
  StandIn() : CalculatorForm(Config()) {
    edt_a.onChange = [this] { ++changes; };
    edt_b.onChange = [this] { ++changes; };
    cbb_k.onChange = [this] { ++changes; };
  }
  vk::Edit edt_a{this, "edt_a", "1"};
  vk::Edit edt_b{this, "edt_b", "1"};
  vk::ComboBox cbb_k{this, "cbb_k", {"k1", "k2", "k3"}, 0};
  vk::Edit edt_y{this, "edt_y"};
  vk::Edit edt_share{this, "edt_share"};
  int changes = 0;
  int computes = 0;
  bool colouredRows = false;  // rows whose y exceeds 4 are drawn in red

  struct Values {
    double y = 0, share = 0;
  };
  vk::Calculated<Values> calculate() {
    ++computes;
    return vk::Calculate<Values>([this](vk::Findings& f) {
      const double a = vk::InputToFloat(edt_a.text()), b = vk::InputToFloat(edt_b.text());
      if (a == 13) f.refuse(edt_a, "a有错");
      if (a == 7) vk::StrToFloat("7x");
      static const double weight[] = {2, 2, 1};
      return Values{a * weight[cbb_k.itemIndex()], 100 * a / (a + b)};
    });
  }
  static std::string YText(const Values& v) { return vk::FormatGeneral(v.y); }
  static std::string ShareText(const Values& v) { return vk::FormatFixed(v.share, 15, 0) + "%"; }
  void show(const vk::Calculated<Values>& r) {
    vk::CalculatorForm::show(r.findings);
    edt_y.setText(YText(r.values));
    edt_share.setText(ShareText(r.values));
  }
  void cbt_computeClick() override {
    last = calculate();
    show(last);
  }
  vk::Calculated<Values> last;

  bool calculateCombination() override {
    last = calculate();
    return !last.refused();
  }
  void showCombination() override { show(last); }
  void writeRow(const vk::OptimisationCombination&, vk::ResultRow& row) const override {
    row << "" << edt_a.text() << edt_b.text() << cbb_k.text() << YText(last.values) << ShareText(last.values);
    if (colouredRows && last.values.y > 4) row.setColor(colors::Red);
  }

 private:
  static vk::CalculatorConfig Config() {
    vk::CalculatorConfig c;
    c.className = "STAND_IN";
    c.codeTag = "TEST-1";
    return c;
  }
};

enum Col : int { cNo, cA, cB, cK, cY, cShare };

vk::OptimisationDescription Describe(StandIn& f) {
  vk::OptimisationDescription d;
  d.options = {
      {"a", "1", "3", "1", "", vk::RangeKind::Real, "a不能为负值", 1, 1, 'd', vk::OptionInput::General(f.edt_a)},
      {"b", "1", "1", "1", "", vk::RangeKind::Real, "b不能为负值", 1, 1, 'd', vk::OptionInput::Fixed(f.edt_b, 1)},
      {"k", "1", "3", "1", "", vk::RangeKind::Integer, {}, 1, 3, 'd', vk::OptionInput::ItemFromOne(f.cbb_k)},
  };
  d.screenings = {{"筛选 y", "0", "0", "", {cY}}, {"筛选 share", "0", "0", "", {cShare}}};
  d.calculator = &f;
  d.columns = {{"编号", 70, 70, false, vk::ResultCell::PileNumber()},
               {"a", 72, 70, false},
               {"b", 72, 70, false},
               {"k", 72, 70, false},
               {"y", 72, 70, false},
               {"share", 72, 70, false}};
  d.sortable = {{cY, "y", false}, {cShare, "share", true}};
  d.otherColumnReply = "仅支持y、share排序";
  return d;
}

// Rows whose y exceeds 4 are drawn in red.
vk::OptimisationDescription DescribeColoured(StandIn& f) {
  f.colouredRows = true;
  return Describe(f);
}

class OptimisationTest : public ::testing::Test {
 protected:
  vk::test::FakePlatform platform;
  StandIn f;
  vk::OptimisationPage page{f, DescribeColoured(f)};
  vk::Grid& ranges = page.Grid1_Youhuaxuanxiang;
  vk::ResultTable& raw = page.Grid2_Youhuajieguo;

  void SetUp() override { f.dispatch([&] { f.cbt_YouHua.click(); }); }
  void setRange(int row, const char* lo, const char* hi, const char* step) {
    ranges.setCell(1, row, lo);
    ranges.setCell(2, row, hi);
    ranges.setCell(3, row, step);
    page.cbt_YHcompute.setEnabled(true);
  }
  void run() { f.dispatch([&] { page.cbt_YHcompute.click(); }); }
  void header(int column) { f.dispatch([&] { raw.onHeaderClick(column); }); }
  Strings columnOf(int c) const {
    Strings out;
    for (int r = 0; r < raw.rowCount(); ++r) out.push_back(raw.cell(c, r));
    return out;
  }
};

TEST_F(OptimisationTest, AssignsThroughTheSettersOnlyWhatChanges) {
  run();
  ASSERT_EQ(raw.rowCount(), 9);
  EXPECT_EQ(columnOf(cA), (Strings{"1", "1", "1", "2", "2", "2", "3", "3", "3"}));
  EXPECT_EQ(columnOf(cB), Strings(9, "1.0"));
  EXPECT_EQ(columnOf(cK), (Strings{"k1", "k2", "k3", "k1", "k2", "k3", "k1", "k2", "k3"}));
  EXPECT_EQ(f.computes, 9);
  // a: 3 changes from "1" ("1" itself fires nothing); b: "1" -> "1.0" once; k: 8 changes.
  EXPECT_EQ(f.changes, 2 + 1 + 8);
}

// A row with bounds of its own (an index in [0.35, 1]) refuses values outside them, each side with its message.
TEST_F(OptimisationTest, RowsWithBoundsOfTheirOwn) {
  StandIn g;
  vk::OptimisationDescription d = Describe(g);
  d.options[0].lowest = 0.349999L;
  d.options[0].negativeMessage = "a不能小于0.35";
  d.options[0].highest = 1;
  d.options[0].aboveMessage = "a不能大于1";
  vk::OptimisationPage other(g, d);
  vk::Grid& grid = other.Grid1_Youhuaxuanxiang;
  struct Case {
    const char *lo, *hi, *message;
    int rows;
  } cases[] = {{"0.34", "0.5", "a不能小于0.35", 0},
               {"0.5", "1.01", "a不能大于1", 0},
               {"0.35", "1", "", 2 * 3},
               {"0.349999", "0.349999", "", 3}};
  for (const Case& c : cases) {
    grid.setCell(1, 0, c.lo);
    grid.setCell(2, 0, c.hi);
    grid.setCell(3, 0, "0");
    other.cbt_YHcompute.setEnabled(true);
    g.dispatch([&] { other.cbt_YHcompute.click(); });
    EXPECT_EQ(other.Grid2_Youhuajieguo.rowCount(), c.rows) << c.lo << ".." << c.hi;
    if (*c.message) {
      EXPECT_EQ(g.lb_YHxingxi.text(), c.message);
      EXPECT_EQ(g.lb_YHxingxi.fontColor(), colors::Red);
    }
  }
}

TEST_F(OptimisationTest, FollowsTheEnumerationOrder) {
  StandIn g;
  vk::OptimisationDescription d = Describe(g);
  d.enumerationOrder = {2, 1, 0};  // k outermost, a innermost
  vk::OptimisationPage other(g, d);
  g.dispatch([&] { other.cbt_YHcompute.click(); });
  vk::ResultTable& grid = other.Grid2_Youhuajieguo;
  ASSERT_EQ(grid.rowCount(), 9);
  Strings a, k;
  for (int r = 0; r < 9; ++r) {
    a.push_back(grid.cell(cA, r));
    k.push_back(grid.cell(cK, r));
  }
  EXPECT_EQ(a, (Strings{"1", "2", "3", "1", "2", "3", "1", "2", "3"}));
  EXPECT_EQ(k, (Strings{"k1", "k1", "k1", "k2", "k2", "k2", "k3", "k3", "k3"}));
}

TEST_F(OptimisationTest, AFailedCheckMidRunKeepsTheRowsBeforeIt) {
  run();
  header(cY);
  ASSERT_EQ(f.sortStates, (std::vector<int>{1, 0}));
  // a = 11, 12, 13: the run fails at the first combination with a = 13.
  setRange(0, "11", "13", "1");
  run();
  EXPECT_EQ(raw.rowCount(), 6);
  EXPECT_EQ(raw.cell(cNo, 5), "ZH-6");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_shuoming.text(), "a有错");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  // The buttons keep what the run before left them; the sort is gone with its rows.
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  EXPECT_EQ(f.sortStates, (std::vector<int>{0, 0}));
  EXPECT_EQ(raw.column(cY).header, "       y");
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

TEST_F(OptimisationTest, AnUnreadableTextMidRunShowsTheErrorBoxAndKeepsTheRows) {
  setRange(0, "5", "8", "1");  // a = 7 cannot be read by the calculation
  setRange(2, "1", "1", "1");
  run();
  EXPECT_EQ(raw.rowCount(), 2);
  ASSERT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_NE(platform.dialogs.errors[0].find("7x"), std::string::npos);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成 50 %");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

// The progress of a run stopped part of the way shows the share done in whole
// percent, rounded down as a progress is: never an unrounded fraction.
TEST_F(OptimisationTest, TheProgressOfARunShowsWholePercent) {
  struct Case {
    const char *lo, *hi, *shown;
  } cases[] = {{"5", "7", "计算完成 66 %"},   // 2 of 3 rows
               {"6", "8", "计算完成 33 %"},   // 1 of 3
               {"1", "7", "计算完成 85 %"}};  // 6 of 7
  setRange(2, "1", "1", "1");
  for (const Case& c : cases) {
    setRange(0, c.lo, c.hi, "1");  // a = 7 cannot be read by the calculation
    run();
    EXPECT_EQ(f.lb_YHxingxi.text(), c.shown) << c.lo << ".." << c.hi;
  }
}

TEST_F(OptimisationTest, TiesKeepTheirOrderAndPercentColumnsSortByNumber) {
  setRange(0, "1", "1", "1");
  run();  // y = 2, 2, 1 in rows A, B, C
  ASSERT_EQ(columnOf(cY), (Strings{"2", "2", "1"}));
  header(cY);
  EXPECT_EQ(columnOf(cNo), (Strings{"ZH-3", "ZH-1", "ZH-2"}));
  header(cY);
  EXPECT_EQ(columnOf(cNo), (Strings{"ZH-2", "ZH-1", "ZH-3"}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "y降序排列完成");

  // 9%, 50%, 66% are in order as numbers, not as texts.
  setRange(0, "1", "19", "9");
  setRange(1, "10", "10", "1");
  setRange(2, "3", "3", "1");
  run();
  ASSERT_EQ(columnOf(cShare), (Strings{"9%", "50%", "66%"}));
  header(cShare);
  EXPECT_EQ(columnOf(cShare), (Strings{"9%", "50%", "66%"}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "share升序排列完成");
  header(cShare);
  EXPECT_EQ(columnOf(cShare), (Strings{"66%", "50%", "9%"}));
  EXPECT_EQ(f.lb_YHxingxi.text(), "share降序排列完成");
  header(cA);
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持y、share排序");
}

TEST_F(OptimisationTest, RowColoursFollowTheirRowsThroughScreeningAndSorting) {
  run();
  ASSERT_EQ(raw.rowCount(), 9);
  // y > 4: a = 3 with k1 or k2.
  for (int r = 0; r < 9; ++r)
    EXPECT_EQ(raw.rowColor(r), raw.cell(cY, r) == "6" ? colors::Red : colors::Default) << r;
  ranges.setCell(1, page.screeningGridRow(0), "2");  // y from 2 up
  f.dispatch([&] { page.cbt_YHsaixuan.click(); });
  vk::ResultTable& screened = page.Grid3_Youhuasaixuan;
  ASSERT_EQ(screened.rowCount(), 8);
  f.dispatch([&] { screened.onHeaderClick(cY); });
  f.dispatch([&] { screened.onHeaderClick(cY); });
  EXPECT_EQ(screened.cell(cY, 0), "6");
  EXPECT_EQ(screened.rowColor(0), colors::Red);
  EXPECT_EQ(screened.rowColor(7), colors::Default);
}

}  // namespace
