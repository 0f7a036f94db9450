// The optimisation page of the net capacity calculator: the two switch rows
// that set the soil pages' tick boxes for a run, the net capacity columns,
// screening on Ra, Ra' and Rc, the five sortable columns, the take-back of
// the switches and the soil appendix of the result files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj1_1.h"
#include "tests/core/jgj94/jgj94_round_trip.h"
#include "tests/support/fakes.h"
#include "tests/support/optimisation_fixture.h"

namespace {

using vk::TZKW_FRM_GBZJ1_1;
using Strings = std::vector<std::string>;

// Rows of the range grid, in order: five input rows edited in columns 1 to 3, the two switches, an
// empty row, and three screening rows with low and high in columns 1 and 2.
enum Row : int {
  kD,
  kHr,
  kFrk,
  kGrade,
  kProcess,
  kDowndragSwitch,
  kSideSwitch,
  kBlank,
  kScreenRa,
  kScreenRaNet,
  kScreenRc
};
// Columns of the raw and screened result grids. cN and cS hold, for each row, the downdrag and
// side switch states it was computed with, as "1" or "0".
enum Col : int {
  cNo,
  cD,
  cRa,
  cRc,
  cHr,
  cFrk,
  cGrade,
  cProcess,
  cRatio,
  cZeta,
  cPsi,
  cQgn,
  cRaNet,
  cPercent,
  cRemark,
  cN,
  cS
};

// Name of the raw results file that the save writes and the tests read back from the platform's
// documents.
const std::string kRawFile = "嵌岩桩优化计算原始结果(依据JGJ94-2008)_表格.txt";

class Gbzj1_1OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBZJ1_1> {
 protected:
  // d 1000, 1.0d, frk 30, C25, processes 1 and 2: two rows.
  void twoRows() {
    // In each row the first two cells are equal except the process row's 1 and 2, so the run
    // yields exactly two rows, one per process.
    const char* cells[5][3] = {
        {"1000", "1000", "500"}, {"1.0d", "1.0d", "1.0d"}, {"30", "30", "10"}, {"C25", "C25", "5"}, {"1", "2", "1"}};
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) edit(r, c + 1, cells[r][c]);
  }
  // Only column 1 of the two switch rows is editable, so that is where both texts go.
  void switches(const char* downdrag, const char* side) {
    edit(kDowndragSwitch, 1, downdrag);
    edit(kSideSwitch, 1, side);
  }
  // Indices of the visible columns in ascending order, for comparing with the expected folded and
  // expanded layouts.
  static std::vector<int> shownColumns(const vk::Table& g) {
    std::vector<int> out;
    for (int c = 0; c < g.columnCount(); ++c)
      if (g.column(c).visible) out.push_back(c);
    return out;
  }
};

TEST_F(Gbzj1_1OptimisationTest, RangeGridWithItsSwitchRows) {
  // Eleven rows, one per Row enumerator. The switch defaults are 1 for downdrag and 0 for side,
  // which the default run relies on.
  ASSERT_EQ(ranges.rowCount(), 11);
  EXPECT_EQ(ranges.row(kDowndragSwitch), (Strings{"负摩阻力是否考虑", "1", "", "", "不考虑0/考虑1"}));
  EXPECT_EQ(ranges.row(kSideSwitch), (Strings{"土侧阻力是否考虑", "0", "", "", "不考虑0/考虑1"}));
  EXPECT_EQ(ranges.row(kBlank), (Strings{"", "", "", "", ""}));
  EXPECT_EQ(ranges.row(kScreenRaNet), (Strings{"筛选 Ra'(kN)", "9000", "10000", "", "筛选条件二，输入0不起控制作用"}));
  EXPECT_EQ(ranges.row(kScreenRc)[0], "筛选 Rc(kN)");
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 5; ++c) {
      // Input rows take columns 1 to 3, the switches only column 1, and the screening rows columns
      // 1 and 2. The blank row, the labels in column 0 and the hints in column 4 stay read-only.
      // Note that cellEditable takes the column first.
      const bool editable = (r <= kProcess && c >= 1 && c <= 3) ||
                            ((r == kDowndragSwitch || r == kSideSwitch) && c == 1) ||
                            (r >= kScreenRa && c >= 1 && c <= 2);
      EXPECT_EQ(ranges.cellEditable(c, r), editable) << r << "," << c;
    }
  // A switch edit offers the run again.
  run();
  ASSERT_FALSE(page.cbt_YHcompute.enabled());
  edit(kSideSwitch, 1, "1");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_EQ(raw.columnCount(), 17);
}

TEST_F(Gbzj1_1OptimisationTest, DefaultRunWithTheSwitches) {
  run();
  // The default ranges give 162 combinations, and the status line reports that count.
  EXPECT_EQ(raw.rowCount(), 162);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：162 根");
  EXPECT_TRUE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_FALSE(f.side.ckb_zhengmozhuli.checked());
  // With the default switches every row carries downdrag 1 and side 0.
  EXPECT_EQ(columnOf(raw, cN), Strings(162, "1"));
  EXPECT_EQ(columnOf(raw, cS), Strings(162, "0"));
  EXPECT_EQ(raw.cell(cNo, 0), "ZH-001");
  EXPECT_EQ(raw.cell(cRemark, 0), "");
  // Each row agrees with the calculator computing the same inputs with the downdrag load.
  for (int r : {0, 77, 161}) {
    SCOPED_TRACE(r);
    const Strings row = raw.row(r);
    TZKW_FRM_GBZJ1_1 g;
    g.dispatch([&] {
      g.cbe_dd.setText(row[cD]);
      g.cbe_hr.setText(row[cHr]);
      g.edt_frk.setText(row[cFrk]);
      const auto& grades = g.cbe_hnt.items();
      // The grade is chosen by matching the row's text among the combo items, and the process by
      // comparing the row's text with each of the three process words as the table prints them.
      g.cbe_hnt.setItemIndex(static_cast<int>(std::find(grades.begin(), grades.end(), row[cGrade]) - grades.begin()));
      for (int p = 0; p < 3; ++p)
        if (vk::kProcessesJGJ94[static_cast<size_t>(p)].tableWord == row[cProcess]) g.cbb_czgy.setItemIndex(p);
      g.downdrag.ckb_fumozhuli.setChecked(true);
      g.cbt_compute.click();
    });
    EXPECT_EQ(row[cRa], g.edt_ra.text());
    EXPECT_EQ(row[cQgn], g.edt_Qgn.text());
    // Rows with d 1000 carry the 604 of the default downdrag page; other diameters give other
    // loads.
    if (row[cD] == "1000") {
      EXPECT_EQ(row[cQgn], "604");
    }
    EXPECT_EQ(row[cRaNet], g.edt_Rajin.text());
    EXPECT_EQ(row[cPercent], g.edt_RajinPercent.text());
    EXPECT_EQ(row[cRc], g.edt_rc.text());
    EXPECT_EQ(row[cZeta], g.edt_kesair.text());
  }
}

// The texts typed into the two switches and the tick states they must produce.
struct SwitchCase {
  const char* downdrag;
  const char* side;
  bool ticksDowndrag, ticksSide;
};

class Gbzj1_1OptSwitchTest : public Gbzj1_1OptimisationTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Gbzj1_1OptSwitchTest, SetsTheTickBoxesForTheRun) {
  const auto& c = GetParam();
  // Start from the opposite state, so that every switch has to move its box.
  f.dispatch([&] {
    f.downdrag.ckb_fumozhuli.setChecked(!c.ticksDowndrag);
    f.side.ckb_zhengmozhuli.setChecked(!c.ticksSide);
  });
  twoRows();
  switches(c.downdrag, c.side);
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(f.downdrag.ckb_fumozhuli.checked(), c.ticksDowndrag);
  EXPECT_EQ(f.side.ckb_zhengmozhuli.checked(), c.ticksSide);
  // The side page's button follows its box.
  EXPECT_EQ(f.side.cbt_zhengmozhuli.enabled(), c.ticksSide);
  EXPECT_EQ(raw.cell(cN, 1), c.ticksDowndrag ? "1" : "0");
  EXPECT_EQ(raw.cell(cS, 1), c.ticksSide ? "1" : "0");
  // Qgn is 604 from the default downdrag page when that box is ticked and 0 otherwise, whatever
  // the side switch says.
  EXPECT_EQ(raw.cell(cQgn, 1), c.ticksDowndrag ? "604" : "0");
  // Process 2 at frk 30: Ra 9543 from the socket, 10171 with the side resistance.
  EXPECT_EQ(raw.cell(cRa, 1), c.ticksSide ? "10171" : "9543");
}

// Per these cases, a whole number above 0 ticks its box and 0 or below unticks it, with
// surrounding spaces ignored: "2" and "5" tick, "-1" does not, and " 1 " reads as 1.
INSTANTIATE_TEST_SUITE_P(Switches, Gbzj1_1OptSwitchTest,
                         ::testing::Values(SwitchCase{"1", "0", true, false}, SwitchCase{"0", "1", false, true},
                                           SwitchCase{"2", "-1", true, false}, SwitchCase{" 1 ", "5", true, true},
                                           SwitchCase{"-1", "0", false, false}));

// A switch text that is not a whole number, such as "1.5", ends the run with one error dialog and
// empties the grid the previous run filled. The side box stays as the earlier run left it.
TEST_F(Gbzj1_1OptimisationTest, AnUnreadableSwitchEndsTheRunWithEmptyGrids) {
  run();
  ASSERT_EQ(raw.rowCount(), 162);
  edit(kSideSwitch, 1, "1.5");
  run();
  EXPECT_EQ(platform.dialogs.errors.size(), 1u);
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_FALSE(f.side.ckb_zhengmozhuli.checked());
}

// A side layer below 0 stops a run that counts the side page at its first
// combination, as a refused input does: no row, the page's message in red on
// the input page and on the page, and no result; without the page the same
// layer stops nothing.
TEST_F(Gbzj1_1OptimisationTest, ANegativeSideLayerStopsARunThatCountsThePage) {
  // Side switch 1 brings the side page into the run, so its first-layer thickness of -1 stops the
  // run at the first combination, before any row is added.
  twoRows();
  switches("0", "1");
  edit(f.side.Grid1_Zhengmozhulijisuan, 0, vk::SoilSidePage::kThickness, "-1");
  run();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), vk::colors::Red);
  EXPECT_EQ(f.lb_shuoming.text(), "第1层土厚度错");
  EXPECT_EQ(f.lb_shuoming.fontColor(), vk::colors::Red);
  EXPECT_EQ(f.side.lb_ZMZxinxi.text(), "第1层土厚度错");
  // The layer with the refused thickness counts 0.00 on the page.
  EXPECT_EQ(f.side.Grid1_Zhengmozhulijisuan.cell(vk::SoilSidePage::kLayerResistance, 0), "0.00");
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_EQ(f.pileCounter, 0);
  // The compute button stays enabled after the stopped run, so the second run below needs no
  // further edit.
  EXPECT_TRUE(page.cbt_YHcompute.enabled());

  // With the side switch at 0 the page is not read, so the -1 stays in its grid and both rows are
  // produced.
  switches("0", "0");
  run();
  EXPECT_EQ(raw.rowCount(), 2);
}

TEST_F(Gbzj1_1OptimisationTest, ScreensOnRaRaNetAndRc) {
  run();
  struct Bounds {
    const char *raLo, *raHi, *netLo, *netHi, *rcLo, *rcHi;
  };
  for (const Bounds b :
       {Bounds{"0", "0", "9000", "10000", "0", "0"}, Bounds{"10000", "11000", "0", "0", "6000", "8000"},
        Bounds{"0", "0", "9000", "8000", "0", "0"}, Bounds{"9000", "0", "0", "9500", "7000", "0"}}) {
    // Each set of bounds is applied to the same run; the trace names the low bounds to tell the
    // sets apart.
    SCOPED_TRACE(std::string(b.raLo) + " " + b.netLo + " " + b.rcLo);
    edit(kScreenRa, 1, b.raLo);
    edit(kScreenRa, 2, b.raHi);
    edit(kScreenRaNet, 1, b.netLo);
    edit(kScreenRaNet, 2, b.netHi);
    edit(kScreenRc, 1, b.rcLo);
    edit(kScreenRc, 2, b.rcHi);
    click(page.cbt_YHsaixuan);
    // Builds the expected screen. A high of 0 or less means no upper limit, a high below the low
    // is raised to the low so only that value passes, and a low of 0 still rejects negative cells.
    // For example, Ra' 9000 to 8000 keeps only rows whose Ra' is exactly 9000.
    auto within = [](const std::string& cell, const char* lo, const char* hi) {
      double l = vk::StrToFloat(lo), h = vk::StrToFloat(hi);
      if (h <= 0) h = 1e15;
      if (h < l) h = l;
      const double v = vk::StrToFloat(cell);
      return l <= v && v <= h;
    };
    std::vector<std::string> expected;
    for (int r = 0; r < raw.rowCount(); ++r)
      if (within(raw.cell(cRa, r), b.raLo, b.raHi) && within(raw.cell(cRaNet, r), b.netLo, b.netHi) &&
          within(raw.cell(cRc, r), b.rcLo, b.rcHi))
        expected.push_back(vk::test::RowText(raw, r));
    std::vector<std::string> got;
    for (int r = 0; r < screened.rowCount(); ++r) got.push_back(vk::test::RowText(screened, r));
    // The screened grid must hold every passing raw row, whole and in raw order.
    EXPECT_EQ(got, expected);
    // When nothing passes, the screened grid's first cN cell is blank; otherwise it is filled.
    EXPECT_EQ(screened.cell(cN, 0).empty(), expected.empty());
  }
}

TEST_F(Gbzj1_1OptimisationTest, SortsOnTheFiveColumns) {
  run();
  // Clicking a sortable heading sorts in ascending order first and marks the heading with ▲; the
  // heading text stays padded to 8.
  header(raw, cPercent);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra'/Ra升序排列完成");
  EXPECT_EQ(raw.column(cPercent).header, vk::PadLeft("Ra'/Ra▲", 8));
  const Strings percents = columnOf(raw, cPercent);
  std::vector<double> values;
  // Each percent cell is parsed only up to its '%' before the order is checked.
  for (const auto& p : percents) values.push_back(vk::StrToFloat(p.substr(0, p.find('%'))));
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  header(raw, cRaNet);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra'升序排列完成");
  EXPECT_EQ(raw.column(cRaNet).header, vk::PadLeft("Ra'(kN)▲", 8));
  // Sorting on another column removes the mark from the previous one.
  EXPECT_EQ(raw.column(cPercent).header, vk::PadLeft("Ra'/Ra", 8));
  // A second click on the same heading turns the order to descending, marked ▼.
  header(raw, cRaNet);
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra'降序排列完成");
  EXPECT_EQ(raw.column(cRaNet).header, vk::PadLeft("Ra'(kN)▼", 8));
  // Qgn is not one of the five sortable columns, so the click only shows a message naming them.
  header(raw, cQgn);
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra、Rc、Ra'、Ra'/Ra排序");
  // A new run (after an edit offers "计算" again) starts unsorted: no column
  // keeps a mark of either direction.
  edit(0, 3, ranges.cell(3, 0));
  ASSERT_TRUE(page.cbt_YHcompute.enabled());
  run();
  ASSERT_TRUE(f.lb_YHxingxi.text().starts_with("计算完成")) << f.lb_YHxingxi.text();
  // After the new run none of the five sortable headings keeps ▲ or ▼.
  for (int c : {cD, cRa, cRc, cRaNet, cPercent}) {
    EXPECT_EQ(raw.column(c).header.find("▲"), std::string::npos) << c;
    EXPECT_EQ(raw.column(c).header.find("▼"), std::string::npos) << c;
  }
}

TEST_F(Gbzj1_1OptimisationTest, TakeBackSetsTheTickBoxes) {
  twoRows();
  switches("0", "1");
  run();
  // The boxes are turned the other way after the run, so the take-back must restore them from the
  // row's cN and cS.
  f.dispatch([&] {
    f.side.ckb_zhengmozhuli.setChecked(false);
    f.downdrag.ckb_fumozhuli.setChecked(true);
  });
  // Double-clicking row 0 takes its inputs back to the main page. The side box follows cS 1 and
  // the downdrag box follows cN 0, the main layer shows, and the results are cleared.
  f.dispatch([&] { raw.onCellDblClick(0, 1); });
  EXPECT_TRUE(f.side.ckb_zhengmozhuli.checked());
  EXPECT_TRUE(f.side.cbt_zhengmozhuli.enabled());
  EXPECT_FALSE(f.downdrag.ckb_fumozhuli.checked());
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_EQ(f.edt_ra.text(), "");
  // Any other switch text leaves the box alone.
  click(f.cbt_YouHua);
  // Back in optimisation mode, a cS text other than a switch value is written in. Taking the row
  // back then leaves the side box ticked, as it was.
  f.dispatch([&] { vk::test::SetResultCell(raw, cS, 0, "x"); });
  f.dispatch([&] { raw.onCellDblClick(0, 0); });
  EXPECT_TRUE(f.side.ckb_zhengmozhuli.checked());
}

TEST_F(Gbzj1_1OptimisationTest, ExpandAndFold) {
  // Folded, the raw grid shows seven columns and the screened grid also shows the remark.
  const std::vector<int> rawFolded = {cNo, cD, cRa, cRc, cQgn, cRaNet, cPercent};
  EXPECT_EQ(shownColumns(raw), rawFolded);
  EXPECT_EQ(shownColumns(screened), (std::vector<int>{cNo, cD, cRa, cRc, cQgn, cRaNet, cPercent, cRemark}));
  // Expanded, both grids show columns 0 to 14, while cN and cS (15 and 16) stay hidden.
  std::vector<int> all(15);
  for (int i = 0; i < 15; ++i) all[static_cast<size_t>(i)] = i;
  click(page.cbt_zhangkai);
  EXPECT_EQ(shownColumns(raw), all);
  EXPECT_EQ(shownColumns(screened), all);
  click(page.cbt_zhangkai);
  EXPECT_EQ(shownColumns(raw), rawFolded);
  // Folding again leaves the screened grid with only its first four columns, fewer than before
  // expanding. The range grid's hint column stays hidden.
  EXPECT_EQ(shownColumns(screened), (std::vector<int>{cNo, cD, cRa, cRc}));
  EXPECT_FALSE(ranges.column(4).visible);
}

// ---- result files ----

const std::string kTableHead =
    "=============================================================== 嵌岩桩优化计算原始结果 "
    "===============================================================\r\n"
    "------------------------------------------------------------------------------------------------------------------"
    "------------------------------------\r\n"
    " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  桩承载力  下拉荷载  净承载力  "
    "净承载力  桩混凝土  工艺系数  桩身强度 \r\n"
    " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Ra(kN)    Qgn(kN)   Ra'(kN)  "
    "占百分比  强度等级    ψc      Rc(kN)  \r\n"
    "------------------------------------------------------------------------------------------------------------------"
    "------------------------------------\r\n";
// Closing lines of the table part, each ending in CRLF, down to the time line and a blank line.
// The appendix box follows directly.
const std::string kTableFoot =
    "------------------------------------------------------------------------------------------------------------------"
    "------------------------------------\r\n"
    " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算\r\n"
    "=================================================================================================================="
    "====================================\r\n"
    "计算时间：2026/12/12 9:05:07\r\n"
    "\r\n";

// With the default switches (downdrag 1, side 0) the appendix is the 65-column box listing the
// downdrag page's ground and layer inputs. Ra' = Ra − Qgn: 11451 − 604 = 10847, which is 95% of
// Ra, and 9543 − 604 = 8938, which is 94%.
TEST_F(Gbzj1_1OptimisationTest, SavesTheDowndragAppendixInTheWideBox) {
  twoRows();
  run();
  click(page.cbt_YHsave);
  const std::string expected = kTableHead +
                               "   ZH-1     圆  桩     1000      1.0d     30.00    干 作 业    1.00     0.9720     "
                               "11451       604     10847       95%      C25      0.90       8412  \r\n"
                               "   ZH-2     圆  桩     1000      1.0d     30.00    泥浆护壁    1.00     0.8100      "
                               "9543       604      8938       94%      C25      0.70       6542  \r\n" +
                               kTableFoot +
                               "*****************************************************************\r\n"
                               "*  附录：桩侧土体参数                                           *\r\n"
                               "*    1、 桩侧土体负摩阻力参数                                   *\r\n"
                               "*        -----------------------------------------------------  *\r\n"
                               "*        土层    地面标高    桩顶标高       地面大面积荷载      *\r\n"
                               "*        数 m      Eg(m)       Ep(m)             p(kPa)         *\r\n"
                               "*        -----------------------------------------------------  *\r\n"
                               "*          1      -0.300      -0.900             10.00          *\r\n"
                               "*        -----------------------------------------------------  *\r\n"
                               "*        土层    层底标高    土体重度    负摩阻力    土层侧阻   *\r\n"
                               "*        序号      Ei(m)    γi(kN/m3)   系数ξni    qsik(kPa)  *\r\n"
                               "*        -----------------------------------------------------  *\r\n"
                               "*          1      -10.000      17.00       0.30        25.00    *\r\n"
                               "*        -----------------------------------------------------  *\r\n"
                               "*    2、 桩侧土体侧阻力不考虑。                                 *\r\n"
                               "*****************************************************************\r\n";
  // Saving also disables the save button.
  EXPECT_EQ(platform.documents.file(kRawFile).bytes, expected);
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

// With both switches at 0 the appendix is a 50-column box of two short lines. It sits right after
// the foot and ends the file.
TEST_F(Gbzj1_1OptimisationTest, SavesTheNarrowBoxWhenNoDowndrag) {
  twoRows();
  switches("0", "0");
  run();
  click(page.cbt_YHsave);
  const std::string& bytes = platform.documents.file(kRawFile).bytes;
  const std::string box =
      "**************************************************\r\n"
      "*  附录：桩侧土体参数                            *\r\n"
      "*    1、 桩侧土负摩阻力不考虑。                  *\r\n"
      "*    2、 桩侧土体侧阻力不考虑。                  *\r\n"
      "**************************************************\r\n";
  ASSERT_GE(bytes.size(), box.size());
  EXPECT_EQ(bytes.substr(bytes.size() - box.size()), box);
  EXPECT_NE(bytes.find(kTableFoot + box), std::string::npos);
}

// The downdrag switch used, and the expected side part of the box.
struct SideBoxCase {
  const char* downdrag;
  std::vector<std::string> sideLines;  // the side part, up to the closing star line
};

class Gbzj1_1OptSideBoxTest : public Gbzj1_1OptimisationTest, public ::testing::WithParamInterface<SideBoxCase> {};

// The side page gets two layers, and only the second layer's thickness and resistance are set.
// These print as typed ("5.5", "60"), while the first layer prints formatted ("10.000", "40.00").
TEST_P(Gbzj1_1OptSideBoxTest, SideLayersInTheBoxOfItsWidth) {
  f.dispatch([&] {
    f.side.cbb_ZhengTuchengshu.setItemIndex(1);
    f.side.Grid1_Zhengmozhulijisuan.setCell(1, 1, "5.5");
    f.side.Grid1_Zhengmozhulijisuan.setCell(2, 1, "60");
  });
  twoRows();
  switches(GetParam().downdrag, "1");
  run();
  click(page.cbt_YHsave);
  const auto& lines = platform.documents.file(kRawFile).lines;
  const auto& side = GetParam().sideLines;
  ASSERT_GE(lines.size(), side.size() + 1);
  // The side lines are the last lines before the closing star line, so the range ends one short of
  // lines.end().
  EXPECT_EQ(Strings(lines.end() - 1 - static_cast<long>(side.size()), lines.end() - 1), side);
  // The box is 65 columns when the downdrag part is present and 50 otherwise, and each side line
  // must keep that width.
  const int width = std::string(GetParam().downdrag) == "1" ? 65 : 50;
  for (auto l = lines.end() - 1 - static_cast<long>(side.size()); l != lines.end() - 1; ++l)
    EXPECT_EQ(vk::DisplayWidth(*l), width) << *l;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Gbzj1_1OptSideBoxTest,
    ::testing::Values(
        SideBoxCase{"1",
                    {"*    2、 桩侧土体侧阻力参数                                     *",
                     "*        -------------------------------------                  *",
                     "*        土层    土层    土层厚度    土层侧阻                   *",
                     "*        数 n    序号      li(m)     qsik(kPa)                  *",
                     "*        -------------------------------------                  *",
                     "*          2       1      10.000       40.00                    *",
                     "*          2       2         5.5          60                    *",
                     "*        -------------------------------------                  *"}},
        SideBoxCase{
            "0",
            {"*    2、 桩侧土体侧阻力参数                      *", "*        -------------------------------------   *",
             "*        土层    土层    土层厚度    土层侧阻    *", "*        数 n    序号      li(m)     qsik(kPa)   *",
             "*        -------------------------------------   *", "*          2       1      10.000       40.00     *",
             "*          2       2         5.5          60     *",
             "*        -------------------------------------   *"}}));

// The appendix describes the soil pages as the run found them.
TEST_F(Gbzj1_1OptimisationTest, AppendixKeepsThePagesOfTheRun) {
  // Edits to the downdrag page after the run, unticking it included, do not reach the appendix,
  // which prints the values the run used: load 10.00 and the first layer as before.
  twoRows();
  run();
  f.dispatch([&] {
    f.downdrag.cbe_Junbuhezai.setText("50.00");
    f.downdrag.Grid1_Fumozhulijisuan.setCell(5, 0, "99");
    f.downdrag.ckb_fumozhuli.setChecked(false);
  });
  click(page.cbt_YHsave);
  const std::string& bytes = platform.documents.file(kRawFile).bytes;
  EXPECT_NE(bytes.find("*          1      -0.300      -0.900             10.00          *"), std::string::npos);
  EXPECT_NE(bytes.find("*          1      -10.000      17.00       0.30        25.00    *"), std::string::npos);
}

// An empty load computes as 0, and the appendix prints the 0 the run computed
// with instead of refusing the save.
TEST_F(Gbzj1_1OptimisationTest, AnEmptyGroundLoadIsSavedAsTheZeroItComputedWith) {
  // The empty load is read as 0 for the run, and the save prints 0.00 with no error dialog.
  f.dispatch([&] { f.downdrag.cbe_Junbuhezai.setText(""); });
  twoRows();
  run();
  ASSERT_EQ(raw.rowCount(), 2);
  click(page.cbt_YHsave);
  EXPECT_TRUE(platform.dialogs.errors.empty());
  ASSERT_TRUE(platform.documents.has(kRawFile));
  EXPECT_NE(platform.documents.file(kRawFile).bytes.find(
                "*          1      -0.300      -0.900              0.00          *"),
            std::string::npos);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

// Round-trip settings for this page. run holds the range edits, and each entry of sheetRuns adds
// switch edits to rows 5 and 6 (kDowndragSwitch and kSideSwitch).
template <>
struct RoundTrip<TZKW_FRM_GBZJ1_1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = Jgj94Ranges();
  // Negative skin friction, then the soil's side resistance.
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      Joined(Jgj94RoundMultiples(), {{5, "1"}, {6, "0"}}), Joined(Jgj94RoundMillimetres(), {{5, "0"}, {6, "1"}})};
  // Result columns after the ζr ones: Qgn, Ra', the percent, a remark read as empty, then the two
  // boxes mapped to "0" and "1", matching cN and cS.
  static std::vector<Column> columns() {
    return Then(ZetaRColumns(), {Text("edt_Qgn"), Text("edt_Rajin"), Text("edt_RajinPercent"), Const(""),
                                 Ticked("ckb_fumozhuli", "0", "1"), Ticked("ckb_zhengmozhuli", "0", "1")});
  }
  // Keyed by 7, the index of cProcess, with the list of process words.
  static inline const std::map<int, std::vector<std::string>> covers = {{7, ProcessWords()}};
};

}  // namespace vk::test

namespace {

// Registers the round trip under the calculator's class name.
const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBZJ1_1",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBZJ1_1>()};

}  // namespace
