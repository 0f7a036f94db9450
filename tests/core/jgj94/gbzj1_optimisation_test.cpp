// The optimisation page of the socket resistance calculator, driven through
// its controls: edit the range grid, press "计算" and "筛选", click headers,
// double-click rows, save.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj1.h"
#include "tests/core/jgj94/jgj94_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_GBZJ1;
namespace colors = vk::colors;
using Strings = std::vector<std::string>;

// Row indices of the eight-row range grid. Row 5 is the blank separator row and has no name; rows
// 6 and 7 hold the Ra and Rc screening bounds.
enum Row : int { kD = 0, kHr = 1, kFrk = 2, kGrade = 3, kProcess = 4, kScreenRa = 6, kScreenRc = 7 };
// Column indices shared by the raw and screened result grids, 0 to 11. Only cNo, cD, cRa and cRc
// are visible until the page is expanded.
enum Col : int { cNo, cD, cRa, cRc, cHr, cFrk, cGrade, cProcess, cRatio, cZeta, cPsi, cRemark };

// The status text expected whenever calculating a combination fails and the run stops.
const char* const kAborted = "运行中止，主界面可查看中止位置、原因";

// One option row's minimum, maximum and step, typed into range grid columns 1, 2 and 3. They stay
// text because cells accept forms such as "1.0d" and "C25".
struct RangeEdit {
  int row;
  const char* lo;
  const char* hi;
  const char* step;
};

class Gbzj1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBZJ1> {
 protected:
  // Forwards with the row first, as the fixture's own setRange expects.
  void setRange(const RangeEdit& e) { OptimisationPageTest::setRange(e.row, e.lo, e.hi, e.step); }
  // Every option row down to one value: d 1000, 1.0d, frk 30, C25, process 1.
  void singleValues() {
    // Minimum equals maximum on every row, so a run yields exactly one combination whatever the
    // step says.
    for (RangeEdit e : {RangeEdit{kD, "1000", "1000", "500"}, RangeEdit{kHr, "1.0d", "1.0d", "1.0d"},
                        RangeEdit{kFrk, "30", "30", "10"}, RangeEdit{kGrade, "C25", "C25", "5"},
                        RangeEdit{kProcess, "1", "1", "1"}})
      setRange(e);
  }
  // Fills only columns 1 and 2 of the screening rows. Their step column 3 takes no edit. The
  // screening button is pressed last, so the click sees all four bounds.
  void screen(const char* raLo, const char* raHi, const char* rcLo, const char* rcHi) {
    edit(kScreenRa, 1, raLo);
    edit(kScreenRa, 2, raHi);
    edit(kScreenRc, 1, rcLo);
    edit(kScreenRc, 2, rcHi);
    click(page.cbt_YHsaixuan);
  }
  // Tests pass the column first, matching cell(column, row) elsewhere in this file. The fixture's
  // doubleClick takes the row first, hence the swap.
  void doubleClick(vk::Table& g, int column, int row) { OptimisationPageTest::doubleClick(g, row, column); }
  // One packed text per row, in grid order, so a whole grid can be compared before and after an
  // action.
  static Strings packedRows(const vk::ResultTable& g) {
    Strings out;
    for (int r = 0; r < g.rowCount(); ++r) out.emplace_back(vk::test::RowText(g, r));
    return out;
  }
};

// ---- the page as it opens ----

TEST_F(Gbzj1OptimisationTest, OpensWithTheDefaultRangesAndEmptyGrids) {
  EXPECT_EQ(page.lb_youhuabiaoti.text(), "嵌岩桩优化设计");
  EXPECT_EQ(page.lb_huzhu.text(), "1、点击表头排序   2、双击获取数据");
  // Each entry is a range row's five cells: label, minimum, maximum, step and note. Row 5 is
  // entirely blank.
  const std::vector<Strings> expected = {
      {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围"},
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)"},
      {"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0"},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60"},
      {"成桩工艺", "1", "3", "1", "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3"},
      {"", "", "", "", ""},
      {"筛选 Ra(kN)", "10000", "11000", "", "筛选条件一，输入0不起控制作用"},
      {"筛选 Rc(kN)", "6000", "8000", "", "筛选条件二，输入0不起控制作用"},
  };
  // Asserted rather than expected, so the loop below never indexes past the grid.
  ASSERT_EQ(ranges.rowCount(), 8);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(ranges.row(r), expected[static_cast<size_t>(r)]) << "row " << r;
  // Only bounds and steps of option rows and bounds of screening rows take edits.
  EXPECT_TRUE(ranges.cellEditable(1, kD));
  EXPECT_TRUE(ranges.cellEditable(3, kProcess));
  EXPECT_TRUE(ranges.cellEditable(2, kScreenRc));
  EXPECT_FALSE(ranges.cellEditable(3, kScreenRa));
  EXPECT_FALSE(ranges.cellEditable(1, 5));
  EXPECT_FALSE(ranges.cellEditable(0, kD));
  EXPECT_FALSE(ranges.cellEditable(4, kD));

  // A fresh page shows the raw grid, still empty, and keeps the screened grid hidden.
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_TRUE(raw.visible());
  EXPECT_FALSE(screened.visible());
  const Strings headers = {"  桩编号", "   d(mm)", "  Ra(kN)", "  Rc(kN)", "  hr(mm)", "frk(MPa)",
                           "  混凝土", "成桩工艺", "    hr/d", "      ζr", "      ψc", "    备注"};
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(raw.column(c).header, headers[static_cast<size_t>(c)]);
    EXPECT_EQ(screened.column(c).header, headers[static_cast<size_t>(c)]);
    EXPECT_EQ(raw.column(c).visible, c < 4) << c;
  }
  // The two grids share headers but differ in widths, for example 72 against 70 for d and 150
  // against 120 for the remark.
  EXPECT_EQ(raw.column(cD).width, 72);
  EXPECT_EQ(screened.column(cD).width, 70);
  EXPECT_EQ(raw.column(cRemark).width, 150);
  EXPECT_EQ(screened.column(cRemark).width, 120);
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsaixuan.enabled());
  EXPECT_FALSE(page.cbt_YHsave.enabled());
  EXPECT_FALSE(page.pb_YH_jingdu.visible());
  EXPECT_EQ(page.cbt_zhangkai.text(), "展开");
  // The Qt binding finds the page's controls by name in the calculator's form.
  for (const char* name : {"lb_youhuabiaoti", "Grid1_Youhuaxuanxiang", "Grid2_Youhuajieguo", "Grid3_Youhuasaixuan",
                           "lb_huzhu", "cbt_zhangkai", "cbt_YHcompute", "cbt_YHsaixuan", "cbt_YHsave", "pb_YH_jingdu"})
    EXPECT_NE(f.find(name), nullptr) << name;
}

TEST_F(Gbzj1OptimisationTest, FinishingAnEditOffersTheMatchingButton) {
  // After a run "计算" is disabled. Screening is switched off by hand so that the edits below can be
  // seen to re-enable it.
  run();
  ASSERT_FALSE(page.cbt_YHcompute.enabled());
  page.cbt_YHsaixuan.setEnabled(false);
  edit(kScreenRa, 3, "1");  // the unused step cell of a screening row
  edit(5, 1, "1");          // the blank row
  // Edits to cells that take no edit offer neither button.
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsaixuan.enabled());
  // A screening bound offers only the screening button. An option-row cell, even a step, offers
  // "计算".
  edit(kScreenRc, 2, "9000");
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  edit(kProcess, 3, "1");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

// ---- the run ----

TEST_F(Gbzj1OptimisationTest, DefaultRunMakesEveryCombination) {
  run();
  // 162 = 3 diameters (1000, 1500, 2000) × 3 depths (1.0d to 3.0d) × 3 strengths (30, 40, 50) × 2
  // grades (C25, C30) × 3 processes.
  ASSERT_EQ(raw.rowCount(), 162);
  // Rows 0 to 2 differ only in process, so process is the innermost loop. Grade changes every 3
  // rows and frk every 6 rows (3 processes × 2 grades).
  EXPECT_EQ(raw.row(0), (Strings{"ZH-001", "1000", "11451", "8412", "1.0d", "30.00", "C25", "干 作 业", "1.00",
                                  "0.9720", "0.90", ""}));
  EXPECT_EQ(raw.row(1), (Strings{"ZH-002", "1000", "9543", "6542", "1.0d", "30.00", "C25", "泥浆护壁", "1.00",
                                  "0.8100", "0.70", ""}));
  EXPECT_EQ(raw.row(2), (Strings{"ZH-003", "1000", "11451", "7477", "1.0d", "30.00", "C25", "后 注 浆", "1.00",
                                  "0.9720", "0.80", ""}));
  // The grade loop sits inside the strength loop.
  EXPECT_EQ(raw.cell(cGrade, 3), "C30");
  EXPECT_EQ(raw.cell(cFrk, 6), "40.00");
  // The last row is the last value of every range, numbered with three digits because the count
  // has three.
  EXPECT_EQ(raw.row(161), (Strings{"ZH-162", "2000", "94248", "35940", "3.0d", "50.00", "C30", "后 注 浆", "3.00",
                                    "1.2000", "0.80", ""}));
  EXPECT_EQ(message(), "计算完成，桩数：162 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  // A finished run offers screening and saving but not a second "计算" until a range is edited.
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  EXPECT_TRUE(f.optimising());
  // The input page shows the last combination; no pile reached the sheets.
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_hr.text(), "3.0d");
  EXPECT_EQ(f.edt_frk.text(), "50.00");
  EXPECT_EQ(f.cbe_hnt.text(), "C30");
  // Index 2 is the third process, the last one of the default range.
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 2);
  EXPECT_EQ(f.edt_ra.text(), "94248");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
  EXPECT_EQ(f.pileCounter, 0);
  EXPECT_EQ(f.meo_jisuanjieguo_Doc.count(), 0);
  EXPECT_EQ(f.meo_jisuanjieguo_Xls.count(), 0);
  // Neither the logo nor any sheet output appears, because optimisation leaves the pile counter at
  // 0.
  EXPECT_FALSE(f.img_Logo.visible());
  EXPECT_TRUE(f.lb_shuoming.visible());
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

TEST_F(Gbzj1OptimisationTest, RowsAgreeWithTheCalculatorComputingTheSameTexts) {
  // A depth multiple of 1.35 is written and computed as 1.4d, and its ratio
  // cell shows the 1.40 computed; an frk of 33.333 is written and computed as 33.33.
  singleValues();
  setRange({kHr, "1.35d", "1.35d", "1d"});
  setRange({kFrk, "33.333", "33.333", "1"});
  setRange({kProcess, "1", "3", "1"});
  run();
  // Processes 1 to 3 with every other row fixed give three rows. Row r holds process r+1.
  ASSERT_EQ(raw.rowCount(), 3);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(raw.cell(cHr, r), "1.4d");
    EXPECT_EQ(raw.cell(cRatio, r), "1.40");
    EXPECT_EQ(raw.cell(cFrk, r), "33.33");
    // A fresh calculator is given the rounded texts by hand. Index 0 of cbe_hnt is C25, and
    // cbb_czgy index r is process r+1. Its own "计算" must then produce the same ζr, Ra and Rc texts
    // as row r.
    TZKW_FRM_GBZJ1 g;
    g.cbe_dd.setText("1000");
    g.cbe_hr.setText("1.4d");
    g.edt_frk.setText("33.33");
    g.cbe_hnt.setItemIndex(0);
    g.cbb_czgy.setItemIndex(r);
    g.dispatch([&] { g.cbt_compute.click(); });
    EXPECT_EQ(raw.cell(cZeta, r), g.edt_kesair.text()) << r;
    EXPECT_EQ(raw.cell(cRa, r), g.edt_ra.text()) << r;
    EXPECT_EQ(raw.cell(cRc, r), g.edt_rc.text()) << r;
  }
}

// One enumeration case. The name turns into the test name, the edits are applied after
// singleValues, and each column entry lists the expected cells of a raw-grid column from top to
// bottom.
struct RangeCase {
  const char* what;
  std::vector<RangeEdit> edits;  // on top of one value per row
  std::vector<std::pair<int, Strings>> columns;
};

class Gbzj1OptRangeTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(Gbzj1OptRangeTest, EnumeratesTheValuesOfTheRange) {
  singleValues();
  // A later setRange on the same row replaces the single value set by singleValues.
  for (const RangeEdit& e : GetParam().edits) setRange(e);
  run();
  EXPECT_TRUE(platform.dialogs.errors.empty());
  // columnOf yields the whole column, so the count of rows is checked as well as their values.
  for (const auto& [column, values] : GetParam().columns) EXPECT_EQ(columnOf(raw, column), values) << column;
}

// Raw-grid words for processes 1, 2 and 3, in that order.
const Strings kWords = {"干 作 业", "泥浆护壁", "后 注 浆"};

INSTANTIATE_TEST_SUITE_P(
    Ranges, Gbzj1OptRangeTest,
    ::testing::Values(
        RangeCase{"depth in millimetres",
                  {{kD, "1500", "1500", "1"}, {kHr, "1000", "3000", "1000"}},
                  {{cHr, {"1000", "2000", "3000"}}, {cRatio, {"0.67", "1.33", "2.00"}}}},
        RangeCase{"depth in multiples", {{kHr, "1.0d", "3.0d", "1.0d"}},
                  {{cHr, {"1.0d", "2.0d", "3.0d"}}, {cRatio, {"1.00", "2.00", "3.00"}}}},
        RangeCase{"depth multiple 2.25 written with one decimal", {{kHr, "2.25d", "2.25d", "1d"}},
                  {{cHr, {"2.3d"}}, {cRatio, {"2.30"}}}},
        RangeCase{"frk two decimals", {{kFrk, "33.333", "40", "10"}}, {{cFrk, {"33.33", "40.00"}}}},
        RangeCase{"grade step 7 uses 5", {{kGrade, "C25", "C60", "7"}},
                  {{cGrade, {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}}}},
        RangeCase{"grade step 10 stays below", {{kGrade, "C25", "C60", "10"}},
                  {{cGrade, {"C25", "C35", "C45", "C55"}}}},
        RangeCase{"grade C27 starts at C25", {{kGrade, "C27", "C30", "5"}}, {{cGrade, {"C25", "C30"}}}},
        RangeCase{"grade maximum C20", {{kGrade, "C25", "C20", "5"}}, {{cGrade, {"C25"}}}},
        RangeCase{"grade beyond C60", {{kGrade, "C55", "C70", "5"}}, {{cGrade, {"C55", "C60"}}}},
        RangeCase{"grade minimum beyond C60", {{kGrade, "C65", "C70", "5"}}, {{cGrade, {"C60"}}}},
        RangeCase{"process 0 to 3", {{kProcess, "0", "3", "1"}}, {{cProcess, kWords}, {cPsi, {"0.90", "0.70", "0.80"}}}},
        RangeCase{"process 1 to 5", {{kProcess, "1", "5", "1"}}, {{cProcess, kWords}}},
        RangeCase{"process step 0", {{kProcess, "1", "3", "0"}}, {{cProcess, {"干 作 业", "后 注 浆"}}}},
        RangeCase{"ten rows number with two digits", {{kD, "1000", "1900", "100"}},
                  {{cNo, {"ZH-01", "ZH-02", "ZH-03", "ZH-04", "ZH-05", "ZH-06", "ZH-07", "ZH-08", "ZH-09", "ZH-10"}}}}),
    [](const ::testing::TestParamInfo<RangeCase>& p) {
      std::string name;
      // Test names may only hold letters, digits and underscores, so every other character becomes
      // '_'. For example, "grade C27 starts at C25" becomes "grade_C27_starts_at_C25".
      for (char ch : std::string(p.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// One refused range edit, with the red status text it should produce or, when empty, an error box
// instead.
struct RefusedRange {
  const char* what;
  RangeEdit edit;
  const char* message;  // red on the page; empty: the error box
};

class Gbzj1OptRefusedTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<RefusedRange> {};

TEST_P(Gbzj1OptRefusedTest, EmptiesTheGridsAndEndsTheRun) {
  // A run and an open screening fill both grids with 162 rows. The Ra sort on the screened grid
  // leaves a sort state for the refused run to clear.
  run();
  screen("0", "0", "0", "0");
  ASSERT_EQ(screened.rowCount(), 162);
  header(screened, cRa);
  setRange(GetParam().edit);
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(screened.rowCount(), 0);
  EXPECT_TRUE(raw.visible());
  EXPECT_FALSE(screened.visible());
  // An emptied grid carries no sort: the states and the marks are gone.
  EXPECT_EQ(page.sortStates(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(screened.column(cRa).header, "  Ra(kN)");
  // No button changes.
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  // A non-empty expected message means a red status and no dialog. An empty one means exactly one
  // error box and an empty status.
  if (*GetParam().message) {
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
    EXPECT_TRUE(platform.dialogs.errors.empty());
  } else {
    EXPECT_EQ(platform.dialogs.errors.size(), 1u);
    EXPECT_EQ(message(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, Gbzj1OptRefusedTest,
    ::testing::Values(RefusedRange{"d maximum", {kD, "1000", "-1", "500"}, "桩径不能为负值"},
                      RefusedRange{"d minimum", {kD, "-1000", "2000", "500"}, "桩径不能为负值"},
                      RefusedRange{"depth multiple", {kHr, "-1.0d", "3.0d", "1.0d"}, "嵌岩深度不能为负值"},
                      RefusedRange{"depth millimetres", {kHr, "1000", "-3000", "1000"}, "嵌岩深度不能为负值"},
                      RefusedRange{"frk", {kFrk, "-5", "50", "10"}, "岩石单轴抗压强度不能为负值"},
                      RefusedRange{"not a number", {kD, "1000", "2000", "abc"}, ""},
                      RefusedRange{"depth forms mixed", {kHr, "1.0d", "3000", "1.0d"}, ""},
                      RefusedRange{"grade not a number", {kGrade, "Cxx", "C30", "5"}, ""},
                      RefusedRange{"process not an integer", {kProcess, "1", "3", "1.5"}, ""}));

// A range cell that cannot be read is named whole in the error box, whatever
// part of it the reading stumbled on.
struct UnreadableCell {
  // The edited cell, and a fragment that must appear inside the single error box text.
  RangeEdit edit;
  const char* error;
};

class Gbzj1OptUnreadableCellTest : public Gbzj1OptimisationTest,
                                   public ::testing::WithParamInterface<UnreadableCell> {};

TEST_P(Gbzj1OptUnreadableCellTest, TheErrorBoxNamesTheWholeCell) {
  // Only this row changes from the default ranges.
  setRange(GetParam().edit);
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  ASSERT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_NE(platform.dialogs.errors[0].find(GetParam().error), std::string::npos) << platform.dialogs.errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Gbzj1OptUnreadableCellTest,
    ::testing::Values(UnreadableCell{{kHr, "1.0d", "nan", "1.0d"}, "\"nan\" 不是有效的倍数"},
                      UnreadableCell{{kHr, "1.0d", "3.0dx", "1.0d"}, "\"3.0dx\" 不是有效的数字"},
                      UnreadableCell{{kHr, "1.0d", "3.0d", "x0.5d"}, "\"x0.5d\" 不是有效的数字"},
                      UnreadableCell{{kGrade, "C30", "nan", "5"}, "\"nan\" 不是有效的整数"},
                      UnreadableCell{{kGrade, "C30x", "C35", "5"}, "\"C30x\" 不是有效的整数"}));

// A range whose first value passes the range checks but fails the calculation. The message is
// expected on lb_shuoming, and offending names the input-page control expected to turn red.
struct AbortCase {
  RangeEdit edit;
  const char* message;
  const char* offending;
};

class Gbzj1OptAbortTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(Gbzj1OptAbortTest, AFailedCalculationEndsTheRunAtTheFirstCombination) {
  // A minimum of 0 is not negative, so it is not refused. It is the first value enumerated, so the
  // first combination fails and no row is kept.
  setRange(GetParam().edit);
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(message(), kAborted);
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(f.lb_shuoming.text(), GetParam().message);
  EXPECT_EQ(f.find(GetParam().offending)->fontColor(), colors::Red);
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsaixuan.enabled());
  // Unlike a refused range, an aborted run leaves save off, since no grid holds rows.
  EXPECT_FALSE(page.cbt_YHsave.enabled());
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Aborts, Gbzj1OptAbortTest,
                         ::testing::Values(AbortCase{{kD, "0", "2000", "500"}, "桩身直径数据有错", "cbe_dd"},
                                           AbortCase{{kFrk, "0", "50", "10"}, "岩石单轴抗压强度值有错", "edt_frk"}));

TEST_F(Gbzj1OptimisationTest, TooManyCombinationsDoNotStart) {
  run();
  // The d sort gives a state of {1, 0, 0} that the refused start must keep.
  header(raw, cD);
  edit(kD, 1, "1");
  edit(kD, 2, "2000001");
  edit(kD, 3, "1");
  singleValues();
  // (2000001 − 1) / 1 + 1 = 2000001 diameters, times one value on every other row, is the count
  // quoted in the message.
  setRange({kD, "1", "2000001", "1"});
  const Strings before = packedRows(raw);
  run();
  EXPECT_EQ(message(), "组合数过多(2000001)，请缩小区间或加大步进值");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  // Nothing else changes: the rows, their sort, the buttons, the input page.
  EXPECT_EQ(packedRows(raw), before);
  EXPECT_EQ(page.sortStates(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  // The input page still shows the last combination of the first run.
  EXPECT_EQ(f.cbe_dd.text(), "2000");

  // Counts far beyond 64 bits are refused too, not wrapped round.
  setRange({kD, "0", "1e300", "1e-300"});
  run();
  // rfind with a start of 0 succeeds only if the message begins with the prefix. The count's exact
  // text is left unchecked.
  EXPECT_EQ(message().rfind("组合数过多(", 0), 0u) << message();
  EXPECT_EQ(raw.rowCount(), 162);
}

// ---- screening ----

struct ScreenCase {
  const char* what;
  const char* raLo;
  const char* raHi;
  const char* rcLo;
  const char* rcHi;
  Strings kept;  // pile numbers; "*" for every raw row
};

class Gbzj1OptScreeningTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Gbzj1OptScreeningTest, KeepsTheRowsWithinTheBounds) {
  const ScreenCase& c = GetParam();
  run();
  // Sorting raw by Ra first shows that screening clears every sort state and the raw header mark,
  // and that the screened grid opens unsorted.
  header(raw, cRa);  // a sort of the raw grid does not carry over
  screen(c.raLo, c.raHi, c.rcLo, c.rcHi);
  EXPECT_TRUE(screened.visible());
  EXPECT_FALSE(raw.visible());
  EXPECT_EQ(raw.rowCount(), 162);
  EXPECT_EQ(page.sortStates(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(raw.column(cRa).header, "  Ra(kN)");
  // The screening button turns off after use. Save is offered only when some row was kept.
  EXPECT_FALSE(page.cbt_YHsaixuan.enabled());
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  if (c.kept.empty()) {
    EXPECT_EQ(screened.rowCount(), 0);
    EXPECT_EQ(message(), "无满足条件桩，调整区间再筛选");
    EXPECT_FALSE(page.cbt_YHsave.enabled());
    return;
  }
  EXPECT_TRUE(page.cbt_YHsave.enabled());
  if (c.kept == Strings{"*"}) {
    EXPECT_EQ(message(), "筛选完成，桩数：162 根");
    EXPECT_EQ(screened.rowCount(), 162);
    return;
  }
  // Kept rows are whole copies in the raw grid's order.
  EXPECT_EQ(columnOf(screened, cNo), c.kept);
  EXPECT_EQ(message(), "筛选完成，桩数：" + std::to_string(c.kept.size()) + " 根");
  for (int r = 0; r < screened.rowCount(); ++r) {
    bool found = false;
    for (int s = 0; s < raw.rowCount(); ++s) found = found || vk::test::RowText(raw, s) == vk::test::RowText(screened, r);
    EXPECT_TRUE(found) << r;
  }
}

// Zero and negative bounds set no limit. 11451 to 11451 keeps the four rows whose displayed Ra is
// 11451. The reversed pair 11451 to 11000 expects that same set. Adding Rc 8412 to 9000 narrows it
// to two. A lower Ra bound of 1e9 keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Screening, Gbzj1OptScreeningTest,
    ::testing::Values(ScreenCase{"no bound at all", "0", "0", "0", "0", {"*"}},
                      ScreenCase{"negative bounds do not bound", "-5", "-1", "-1", "0", {"*"}},
                      ScreenCase{"both ends included", "11451", "11451", "0", "0", {"ZH-001", "ZH-003", "ZH-004", "ZH-006"}},
                      ScreenCase{"reversed bounds keep the lower value only", "11451", "11000", "0", "0",
                                 {"ZH-001", "ZH-003", "ZH-004", "ZH-006"}},
                      ScreenCase{"both conditions", "11451", "11451", "8412", "9000", {"ZH-001", "ZH-006"}},
                      ScreenCase{"nothing kept", "1e9", "0", "0", "0", {}}));

TEST_F(Gbzj1OptimisationTest, ScreensTheDisplayedPrecision) {
  // Ra 10973.98 shows as 10900 under "百位取整" and so passes an upper bound of 10950.
  f.dispatch([&] { f.popbox_jingdu.setItemIndex(4); });
  singleValues();
  // frk 34.5 with process 2 gives the single row whose Ra the comment above traces.
  setRange({kFrk, "34.5", "34.5", "1"});
  setRange({kProcess, "2", "2", "1"});
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(raw.cell(cRa, 0), "10900");
  // The bound is compared with the displayed 10900, not with 10973.98, which would fail the upper
  // bound of 10950.
  screen("10000", "10950", "0", "0");
  EXPECT_EQ(screened.rowCount(), 1);
}

TEST_F(Gbzj1OptimisationTest, AScreeningBoundThatIsNotANumberChangesNothing) {
  run();
  edit(kScreenRc, 2, "x");
  click(page.cbt_YHsaixuan);
  // One error box, the raw grid still shown and the run's status untouched: the screening never
  // started.
  EXPECT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_TRUE(raw.visible());
  EXPECT_FALSE(screened.visible());
  EXPECT_EQ(message(), "计算完成，桩数：162 根");
}

// ---- header sort ----

bool Ordered(const Strings& cells, bool ascending) {
  for (size_t i = 1; i < cells.size(); ++i) {
    const double a = vk::StrToFloat(cells[i - 1]), b = vk::StrToFloat(cells[i]);
    if (ascending ? a > b : a < b) return false;
  }
  return true;
}

// One header click, with the status text and the three sort states expected after it.
struct SortClick {
  int column;
  const char* message;
  std::vector<int> states;
};

struct SortCase {
  const char* what;
  std::vector<SortClick> clicks;
};

class Gbzj1OptSortTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Gbzj1OptSortTest, SortsReversesAndMarks) {
  run();
  page.cbt_YHsave.setEnabled(false);
  const char* const marks[] = {"", "▲", "▼"};
  const char* const plain[] = {"d(mm)", "Ra(kN)", "Rc(kN)"};
  const int sortable[] = {cD, cRa, cRc};
  for (const SortClick& k : GetParam().clicks) {
    const Strings before = packedRows(raw);
    header(raw, k.column);
    EXPECT_EQ(message(), k.message);
    EXPECT_EQ(page.sortStates(), k.states);
    bool sorted = false;
    for (int s = 0; s < 3; ++s) {
      const int state = k.states[static_cast<size_t>(s)];
      // The plain label plus the mark for its state (none, ▲ or ▼) is padded back to eight
      // columns.
      EXPECT_EQ(raw.column(sortable[s]).header, vk::PadLeft(std::string(plain[s]) + marks[state], 8));
      if (state) {
        sorted = true;
        EXPECT_TRUE(Ordered(columnOf(raw, sortable[s]), state == 1)) << k.message;
      }
    }
    // With no state set the click must not move any row.
    if (!sorted) {
      EXPECT_EQ(packedRows(raw), before);
    }
    EXPECT_EQ(page.cbt_YHsave.enabled(), sorted);
    // Every click, sorting or not, leaves row 0 selected.
    EXPECT_EQ(raw.selectedRow(), 0);
  }
}

// A column's first click sorts ascending and clears the other states. Later clicks toggle between
// ascending and descending and never return to unsorted. Clicking a column that cannot be sorted
// changes only the status text.
INSTANTIATE_TEST_SUITE_P(
    Sorting, Gbzj1OptSortTest,
    ::testing::Values(
        SortCase{"three clicks on d",
                 {{cD, "d升序排列完成", {1, 0, 0}}, {cD, "d降序排列完成", {2, 0, 0}}, {cD, "d升序排列完成", {1, 0, 0}}}},
        SortCase{"another column moves the mark",
                 {{cD, "d升序排列完成", {1, 0, 0}}, {cRa, "Ra升序排列完成", {0, 1, 0}}, {cRc, "Rc升序排列完成", {0, 0, 1}},
                  {cRc, "Rc降序排列完成", {0, 0, 2}}, {cD, "d升序排列完成", {1, 0, 0}}}},
        SortCase{"other columns answer and keep everything",
                 {{cRa, "Ra升序排列完成", {0, 1, 0}}, {cNo, "仅支持d、Ra、Rc排序", {0, 1, 0}},
                  {cHr, "仅支持d、Ra、Rc排序", {0, 1, 0}}, {cRemark, "仅支持d、Ra、Rc排序", {0, 1, 0}}}}));

TEST_F(Gbzj1OptimisationTest, EqualValuesKeepTheirOrder) {
  run();
  // The order by Ra is kept to compare against after the later sorts.
  header(raw, cRa);
  const Strings byRa = columnOf(raw, cNo);
  header(raw, cRc);
  // Sorting by Rc and then by d leaves rows of equal d in Rc order, which holds only if equal
  // values keep their previous order.
  header(raw, cD);  // d ascending: within one d, the Rc order of the click before
  ASSERT_EQ(message(), "d升序排列完成");
  const Strings d = columnOf(raw, cD), rc = columnOf(raw, cRc);
  for (size_t i = 1; i < d.size(); ++i)
    if (d[i] == d[i - 1]) {
      EXPECT_LE(vk::StrToFloat(rc[i - 1]), vk::StrToFloat(rc[i])) << i;
    }
  // Reversing twice restores the order exactly.
  header(raw, cRa);
  header(raw, cRa);
  header(raw, cRa);
  EXPECT_EQ(message(), "Ra升序排列完成");
  // The final ascending Ra sort started from the d order, so rows with equal Ra sit differently
  // from the first Ra sort.
  EXPECT_NE(columnOf(raw, cNo), byRa);  // sorted from the d order, ties differ
  EXPECT_TRUE(Ordered(columnOf(raw, cRa), true));
}

TEST_F(Gbzj1OptimisationTest, OneRowNeedsNoSort) {
  singleValues();
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  // With one row even cNo answers that no sort is needed, so the row count is checked before the
  // column is. No state is set.
  for (int c : {cD, cRa, cNo}) {
    header(raw, c);
    EXPECT_EQ(message(), "无需排序");
    EXPECT_EQ(page.sortStates(), (std::vector<int>{0, 0, 0}));
  }
  // The screened grid was never filled, so it has no rows at all.
  header(screened, cD);  // empty
  EXPECT_EQ(message(), "无需排序");
}

TEST_F(Gbzj1OptimisationTest, TheScreenedGridSortsAfreshAfterAScreening) {
  run();
  // Two clicks leave raw sorted by d descending. Screening must not hand that state to the
  // screened grid.
  header(raw, cD);
  header(raw, cD);
  screen("0", "0", "0", "0");
  // The screened grid starts unsorted, so its first click is ascending.
  header(screened, cD);
  EXPECT_EQ(message(), "d升序排列完成");
  // "▲" lies in the wide range of the width rule, so the marked header is 7 columns wide.
  EXPECT_EQ(screened.column(cD).header, " d(mm)▲");
  EXPECT_TRUE(Ordered(columnOf(screened, cD), true));
}

TEST_F(Gbzj1OptimisationTest, AnAbortedRunLeavesNoSortBehind) {
  run();
  // The Rc sort gives state and a header mark for the aborted run to remove.
  header(raw, cRc);
  setRange({kD, "0", "2000", "500"});
  run();
  EXPECT_EQ(message(), kAborted);
  EXPECT_EQ(page.sortStates(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(raw.column(cRc).header, "  Rc(kN)");
}

// ---- take-back ----

struct TakeBackCase {
  const char* what;
  std::vector<RangeEdit> edits;
  bool fromScreened;
  const char* hr;
  const char* frk;
  int grade;
  int process;
};

class Gbzj1OptTakeBackTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(Gbzj1OptTakeBackTest, PutsTheRowBackOnTheInputPage) {
  const TakeBackCase& c = GetParam();
  singleValues();
  for (const RangeEdit& e : c.edits) setRange(e);
  // Set after the case's edits, so d is always 1200 and the run yields one row.
  setRange({kD, "1200", "1200", "1"});
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  vk::ResultTable* grid = &raw;
  if (c.fromScreened) {
    screen("0", "0", "0", "0");
    grid = &screened;
  }
  // Another value on the input page first, so that the take-back must change it.
  f.cbe_dd.setText("999");
  // The remark column is double-clicked to show that any column of a row takes the whole row back.
  doubleClick(*grid, cRemark, 0);
  EXPECT_EQ(f.cbe_dd.text(), "1200");
  EXPECT_EQ(f.cbe_hr.text(), c.hr);
  EXPECT_EQ(f.edt_frk.text(), c.frk);
  EXPECT_EQ(f.cbe_hnt.itemIndex(), c.grade);
  EXPECT_EQ(f.cbb_czgy.itemIndex(), c.process);
  // Taking back returns to the main layer and leaves optimisation.
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.YouHuaFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  // Nothing is computed: the results are cleared and "计算" is offered.
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_TRUE(f.cbt_compute.enabled());
  EXPECT_EQ(f.pileCounter, 0);
  // One click of "计算" then counts one pile and reproduces the grid's Ra.
  click(f.cbt_compute);
  EXPECT_EQ(f.pileCounter, 1);
  EXPECT_EQ(f.edt_ra.text(), grid->cell(cRa, 0));
}

INSTANTIATE_TEST_SUITE_P(
    TakeBack, Gbzj1OptTakeBackTest,
    ::testing::Values(TakeBackCase{"multiple post grouted C35",
                                   {{kHr, "2.0d", "2.0d", "1d"}, {kFrk, "40", "40", "1"}, {kGrade, "C35", "C35", "5"},
                                    {kProcess, "3", "3", "1"}},
                                   false, "2.0d", "40.00", 2, 2},
                      TakeBackCase{"millimetres dry C60 from the screened grid",
                                   {{kHr, "1500", "1500", "1"}, {kFrk, "33.333", "33.333", "1"},
                                    {kGrade, "C60", "C60", "5"}, {kProcess, "1", "1", "1"}},
                                   true, "1500", "33.33", 7, 0}));

TEST_F(Gbzj1OptimisationTest, AnUnknownProcessWordLeavesTheListAlone) {
  singleValues();
  run();
  // The process cell is replaced by a word that is not one of kWords.
  vk::test::SetResultCell(raw, cProcess, 0, "人工挖孔");
  f.cbb_czgy.setItemIndex(1);
  // The remaining cells are still taken back: the grade index becomes 0 for C25, while the process
  // list keeps the 1 set above.
  doubleClick(raw, cD, 0);
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);
  EXPECT_EQ(f.cbe_hnt.itemIndex(), 0);
}

// ---- expand/fold ----

TEST_F(Gbzj1OptimisationTest, ExpandThenFoldHidesEveryDetailColumn) {
  run();
  screen("0", "0", "0", "0");
  // Row counts are kept to show that expanding and folding change only columns.
  const int rows[] = {ranges.rowCount(), raw.rowCount(), screened.rowCount()};
  EXPECT_TRUE(ranges.column(4).visible);
  // The first click expands. The range note column 4 is already visible and stays so, and all
  // twelve result columns appear in both grids.
  click(page.cbt_zhangkai);
  EXPECT_EQ(page.cbt_zhangkai.text(), "折叠");
  EXPECT_TRUE(ranges.column(4).visible);
  for (int c = 0; c < 12; ++c) EXPECT_TRUE(raw.column(c).visible && screened.column(c).visible) << c;
  // Folding hides the range notes as well as result columns 4 to 11.
  click(page.cbt_zhangkai);
  EXPECT_EQ(page.cbt_zhangkai.text(), "展开");
  EXPECT_FALSE(ranges.column(4).visible);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(raw.column(c).visible, c < 4) << c;
    EXPECT_EQ(screened.column(c).visible, c < 4) << c;
  }
  EXPECT_EQ(ranges.rowCount(), rows[0]);
  EXPECT_EQ(raw.rowCount(), rows[1]);
  EXPECT_EQ(screened.rowCount(), rows[2]);
  // A run keeps the columns as they were left.
  run();
  EXPECT_FALSE(raw.column(cHr).visible);
}

// ---- result files ----

const std::string kRawFile = "嵌岩桩优化计算原始结果(依据JGJ94-2008)_表格.txt";
const std::string kScreenedFile = "嵌岩桩优化计算筛选结果(依据JGJ94-2008)_表格.txt";

TEST_F(Gbzj1OptimisationTest, SavesTheRawGridByteForByte) {
  singleValues();
  // Processes 1 and 2 give two rows.
  setRange({kProcess, "1", "2", "1"});
  run();
  click(page.cbt_YHsave);
  ASSERT_TRUE(platform.documents.has(kRawFile));
  // The saved table adds a section-type column that the grids lack. It numbers rows without
  // padding zeros, and every line ends in "\r\n".
  const std::string expected =
      "================================================ 嵌岩桩优化计算原始结果 ================================================\r\n"
      "------------------------------------------------------------------------------------------------------------------------\r\n"
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度 \r\n"
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Ra(kN)   强度等级    ψc      Rc(kN)  \r\n"
      "------------------------------------------------------------------------------------------------------------------------\r\n"
      "   ZH-1     圆  桩     1000      1.0d     30.00    干 作 业    1.00     0.9720     11451      C25      0.90       8412  \r\n"
      "   ZH-2     圆  桩     1000      1.0d     30.00    泥浆护壁    1.00     0.8100      9543      C25      0.70       6542  \r\n"
      "------------------------------------------------------------------------------------------------------------------------\r\n"
      " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算\r\n"
      "========================================================================================================================\r\n"
      "计算时间：2026/12/12 9:05:07\r\n";
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);
  // A save turns save off, writes only the raw file and leaves the rows and saveState alone.
  EXPECT_FALSE(page.cbt_YHsave.enabled());
  EXPECT_FALSE(platform.documents.has(kScreenedFile));
  EXPECT_EQ(f.saveState, 0);
  EXPECT_EQ(raw.rowCount(), 2);
}

// The d step to run with, and the first eleven characters expected on the first and last data
// lines.
struct NumberingCase {
  const char* dStep;
  std::vector<std::string> numbers;  // first fields of the first and last rows
};

class Gbzj1OptNumberingTest : public Gbzj1OptimisationTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(Gbzj1OptNumberingTest, NumbersRowsByPositionToTheRowCount) {
  singleValues();
  // With step 100 the run has nine rows, numbered with one digit. With step 89 it has ten, so
  // numbers take two digits.
  setRange({kD, "1000", "1800", GetParam().dStep});
  run();
  click(page.cbt_YHsave);
  const auto& lines = platform.documents.file(kRawFile).lines;
  // More than nine lines means at least one data row exists.
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[5].substr(0, 11), GetParam().numbers[0]);
  EXPECT_EQ(lines[lines.size() - 5].substr(0, 11), GetParam().numbers[1]);
}

INSTANTIATE_TEST_SUITE_P(Numbering, Gbzj1OptNumberingTest,
                         ::testing::Values(NumberingCase{"100", {"   ZH-1    ", "   ZH-9    "}},
                                           NumberingCase{"89", {"   ZH-01   ", "   ZH-10   "}}));

TEST_F(Gbzj1OptimisationTest, SavesTheScreenedGridRenumberedAndSorted) {
  run();
  // Rc fixed at exactly 8412 keeps nine rows.
  screen("0", "0", "8412", "8412");
  const int n = screened.rowCount();
  ASSERT_EQ(n, 9);
  EXPECT_EQ(screened.cell(cNo, 0), "ZH-001");
  header(screened, cRa);
  // The second click on Ra gives descending order, which the file must follow.
  header(screened, cRa);  // descending
  ASSERT_TRUE(page.cbt_YHsave.enabled());
  click(page.cbt_YHsave);
  EXPECT_FALSE(platform.documents.has(kRawFile));
  const auto& lines = platform.documents.file(kScreenedFile).lines;
  // Nine fixed lines around the n data rows, as in the raw file above.
  ASSERT_EQ(lines.size(), static_cast<size_t>(n) + 9);
  EXPECT_EQ(lines[0],
            "================================================ 嵌岩桩优化计算筛选结果 ================================================");
  for (int r = 0; r < n; ++r) {
    const std::string& line = lines[static_cast<size_t>(5 + r)];
    // Numbers restart at 1 in the displayed order, not the screened grid's "ZH-001" numbering.
    EXPECT_EQ(line.substr(0, 11), "   ZH-" + std::to_string(r + 1) + "    ");
    // Ra sits at display columns 81..87: in the grid's sorted order.
    EXPECT_NE(line.find(" " + screened.cell(cRa, r) + "   "), std::string::npos) << line;
  }
  // The last line also ends in a line break.
  EXPECT_TRUE(platform.documents.file(kScreenedFile).finalLineEnd);
}

TEST_F(Gbzj1OptimisationTest, AnEmptyGridOnShowWritesNothing) {
  run();
  screen("1e9", "0", "0", "0");
  ASSERT_EQ(screened.rowCount(), 0);
  // Called directly with one empty name and a granted permission. With the shown screened grid
  // empty, no file is written and no message is shown.
  f.SaveResultFiles({""}, {vk::PermissionStatus::Granted});
  EXPECT_TRUE(platform.documents.order.empty());
  EXPECT_TRUE(platform.dialogs.messages.empty());
}

TEST_F(Gbzj1OptimisationTest, AFailedWriteKeepsSaveOffered) {
  run();
  // The documents fake fails every write with this text, which must reach the error box unchanged.
  platform.documents.failure = "磁盘已满";
  click(page.cbt_YHsave);
  EXPECT_EQ(platform.dialogs.errors, Strings{"磁盘已满"});
  EXPECT_TRUE(page.cbt_YHsave.enabled());
}

TEST_F(Gbzj1OptimisationTest, TheResultPageStillSavesSheetsAfterReturning) {
  run();
  // Returning leaves optimisation. The ordinary compute, view and save then write the calculation
  // sheet and not the optimisation table.
  click(f.cbt_YHfanhui);
  click(f.cbt_compute);
  click(f.cbt_View);
  click(f.cbt_Save);
  EXPECT_TRUE(platform.documents.has("嵌岩桩计算书(依据JGJ94-2008)_文本.txt"));
  EXPECT_FALSE(platform.documents.has(kRawFile));
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

// The page's settings for the shared round-trip check. run holds the range edits, and sheetRuns
// holds one run written in multiples and one in millimetres. columns follows the ζr columns with a
// constant empty text, as the remark cells of every row above are empty. covers maps column 7, the
// process, to its words.
template <>
struct RoundTrip<TZKW_FRM_GBZJ1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = Jgj94Ranges();
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {Jgj94RoundMultiples(), Jgj94RoundMillimetres()};
  static std::vector<Column> columns() { return Then(ZetaRColumns(), {Const("")}); }
  static inline const std::map<int, std::vector<std::string>> covers = {{7, ProcessWords()}};
};

}  // namespace vk::test

namespace {

// Registered under the form's class name when the test binary starts, so the round trip runs
// alongside the tests above.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBZJ1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBZJ1>()};

}  // namespace
