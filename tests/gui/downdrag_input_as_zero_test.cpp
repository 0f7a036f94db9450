// A ground load, unit weight, ξn or qsik below 0 on the negative skin
// friction page of both windows that have one, the JGJ 94-2008 net capacity
// window and the Chongqing soil friction window: the page computes with 0
// and says so, keeping what was typed; the text sheet, the table sheet and
// the ★ file's appendix print the 0 computed with, so that a reader of them
// finds the Qgn they print.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableView>
#include <string>
#include <vector>

#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/jgj94/gbzj1_1.h"
#include "tests/support/window_fixture.h"

namespace {

using Downdrag = vk::SoilDowndragPage;
using Lines = std::vector<std::string>;

// Where each window saves, and its table sheet's row of the pile computed
// with the default inputs and a downdrag load of 0.
template <class Calculator>
struct Saved;
template <>
struct Saved<vk::TZKW_FRM_GBZJ1_1> {
  static constexpr const char* kText = "嵌岩桩计算书(依据JGJ94-2008)_文本.txt";
  static constexpr const char* kTable = "嵌岩桩计算书(依据JGJ94-2008)_表格.txt";
  static constexpr const char* kRaw = "嵌岩桩优化计算原始结果(依据JGJ94-2008)_表格.txt";
  // … Ra, Qgn, Ra' …
  static constexpr const char* kRow =
      "   ZH1      圆  桩     1000      1.0d     25.00    泥浆护壁    1.00     0.8567     16821         0     16821      "
      "8410         0      8410      C30      0.70       7862  ";
};
template <>
struct Saved<vk::TZKW_FRM_CQZJ2> {
  static constexpr const char* kText = "嵌岩桩计算书(依据DBJ50-200-2014)_文本.txt";
  static constexpr const char* kTable = "嵌岩桩计算书(依据DBJ50-200-2014)_表格.txt";
  static constexpr const char* kRaw = "嵌岩桩优化计算原始结果(依据DBJ50-200-2014)_表格.txt";
  // … Rc, Qgn, [Nk] = Ra, [N] = Rc.
  static constexpr const char* kRow =
      "   ZH1      圆  桩     1000        -         -         -       0.79      1.0d      25.00       -     泥浆护壁    "
      "1.00     0.8567       -         -         -       16821     2.00       8410      C30      0.70       7862         "
      "0      8410      7862  ";
};

template <class Calculator>
class DowndragInputAsZeroTest : public vk::test::CalculatorWindowTest<Calculator> {};

using Windows = ::testing::Types<vk::TZKW_FRM_GBZJ1_1, vk::TZKW_FRM_CQZJ2>;
TYPED_TEST_SUITE(DowndragInputAsZeroTest, Windows);

TYPED_TEST(DowndragInputAsZeroTest, SheetsAndFilePrintTheZeroComputedWith) {
  using Files = Saved<TypeParam>;
  this->click("ckb_fumozhuli");
  this->click("cbt_fumozhuli");
  this->typeInto(this->template w<QComboBox>("cbe_Junbuhezai"), "-5");
  this->typeCells("Grid1_Fumozhulijisuan", 0, Downdrag::kGamma, {"-1", "-0.2", "-2"});
  this->click("cbt_FmzlComputer");
  // The page computes with 0 everywhere: no stress, no qsin, no load.
  EXPECT_EQ(this->text("lb_FQgn"), "Qgn=0.00kN");
  EXPECT_EQ(this->text("lb_FMZxinxi"), "第1层土侧阻力值小于0,取0计算");
  this->click("cbt_Fmzlfanhui");
  this->click("cbt_compute");
  EXPECT_EQ(this->text("edt_Qgn"), "0");
  // What was typed stays on the page.
  EXPECT_EQ(this->text("cbe_Junbuhezai"), "-5");
  QTableView* layers = this->template w<QTableView>("Grid1_Fumozhulijisuan");
  EXPECT_EQ(this->cellText(layers, 0, Downdrag::kGamma), "-1");
  EXPECT_EQ(this->cellText(layers, 0, Downdrag::kXi), "-0.2");
  EXPECT_EQ(this->cellText(layers, 0, Downdrag::kQsik), "-2");
  EXPECT_EQ(this->text("lb_FMZxinxi"), "第1层土侧阻力值小于0,取0计算");

  this->click("cbt_View");
  this->click("cbt_Save");
  this->click("cbt_PageBook");
  this->click("cbt_Save");
  const Lines sheet = this->savedLines(Files::kText);
  EXPECT_EQ(this->linesFrom(sheet, "  2.4 桩侧土体负摩阻力参数", 11),
            (Lines{"  2.4 桩侧土体负摩阻力参数",
                   "      地面大面积荷载p:                   0.00 kPa",
                   "      地面标高Eg:                      -0.300 m",
                   "      桩顶标高Ep:                      -0.900 m",
                   "      考虑负摩阻力土层数m:                  1",
                   "      ------------------------------------------",
                   "      土  层底标高  土体重度  负摩阻力  土层侧阻",
                   "      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)",
                   "      ------------------------------------------",
                   "       1   -10.000     0.00     0.00       0.00 ",
                   "      ------------------------------------------"}));
  // The layer tables that print ξni and qsik beside what follows from them.
  EXPECT_EQ(this->linesFrom(sheet, "      层    σipd'(kPa)  σipv'(kPa)   系数ξni", 3),
            (Lines{"      层    σipd'(kPa)  σipv'(kPa)   系数ξni", "      -----------------------------------------",
                   "       1         0.00        0.00         0.00 "}));
  EXPECT_EQ(this->linesFrom(sheet, "      层      qsinpu       qsinpd      qsik(kPa)", 3),
            (Lines{"      层      qsinpu       qsinpd      qsik(kPa)", "      -----------------------------------------",
                   "       1         0.00        0.00         0.00 "}));
  EXPECT_EQ(this->linesFrom(sheet, "      桩侧土体引起的下拉荷载Qgn:         0.00 kN", 1).size(), 1u);
  const Lines table = this->savedLines(Files::kTable);
  ASSERT_GE(table.size(), 6u);
  EXPECT_EQ(table[5], Files::kRow);

  this->click("cbt_Exit");
  this->click("cbt_YouHua");
  this->click("cbt_YHcompute");
  ASSERT_GT(this->template w<QTableView>("Grid2_Youhuajieguo")->model()->rowCount(), 0);
  this->click("cbt_YHsave");
  const Lines file = this->savedLines(Files::kRaw);
  EXPECT_EQ(this->linesFrom(file, "*        数 m      Eg(m)       Ep(m)             p(kPa)         *", 9),
            (Lines{"*        数 m      Eg(m)       Ep(m)             p(kPa)         *",
                   "*        -----------------------------------------------------  *",
                   "*          1      -0.300      -0.900              0.00          *",
                   "*        -----------------------------------------------------  *",
                   "*        土层    层底标高    土体重度    负摩阻力    土层侧阻   *",
                   "*        序号      Ei(m)    γi(kN/m3)   系数ξni    qsik(kPa)  *",
                   "*        -----------------------------------------------------  *",
                   "*          1      -10.000       0.00       0.00         0.00    *",
                   "*        -----------------------------------------------------  *"}));
  EXPECT_TRUE(this->dialogs.errors.empty());
}

}  // namespace
