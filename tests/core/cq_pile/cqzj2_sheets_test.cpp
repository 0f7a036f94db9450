// The sheets of the Chongqing soil friction calculator: the 250-column table
// row with Qgn, [Nk] and [N], and the pile block with the soil parameters,
// the layer tables of both pages, the load limits and the verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/cq_pile/cqzj2.h"
#include "tests/support/calculator_driver.h"
#include "tests/support/fakes.h"
#include "tests/support/sheet_columns.h"

namespace {

using vk::TZKW_FRM_CQZJ2;

class Cqzj2SheetsTest : public ::testing::Test, public vk::test::CalculatorDriver<TZKW_FRM_CQZJ2> {
 protected:
  void tick(vk::CheckBox& b) { f.dispatch([&] { b.setChecked(true); }); }

  // The lines from `first` on, as many as `expected` holds.
  void expectLinesFrom(const std::string& first, const std::vector<std::string>& expected) {
    const auto at = std::find(doc().begin(), doc().end(), first);
    ASSERT_NE(at, doc().end()) << first;
    ASSERT_GE(static_cast<std::size_t>(doc().end() - at), expected.size());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);
  }
};

TEST_F(Cqzj2SheetsTest, BothPagesPrintTheirLayersLimitsAndVerdict) {
  tick(f.side.ckb_zhengmozhuli);
  tick(f.downdrag.ckb_fumozhuli);
  compute();
  const std::string& row = xls()[5];
  EXPECT_EQ(vk::DisplayWidth(row), 250);
  EXPECT_EQ(row.substr(row.size() - 36), "7862       604      9039      7137  ");
  EXPECT_EQ(xls()[0].substr(0, 119), std::string(118, '=') + " ");

  expectLinesFrom("  2.4 桩侧土体负摩阻力参数",
                  {"  2.4 桩侧土体负摩阻力参数", "      地面大面积荷载p:                  10.00 kPa",
                   "      地面标高Eg:                      -0.300 m", "      桩顶标高Ep:                      -0.900 m",
                   "      考虑负摩阻力土层数m:                  1", "      ------------------------------------------",
                   "      土  层底标高  土体重度  负摩阻力  土层侧阻", "      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)",
                   "      ------------------------------------------", "       1   -10.000    17.00     0.30      25.00 ",
                   "      ------------------------------------------", "  2.5 桩侧土体侧阻力参数",
                   "      考虑侧阻力土层数n:                    1", "      ----------------------",
                   "      土  土层厚度  土层侧阻", "      层    li(m)  qsik(kPa)", "      ----------------------",
                   "       1   10.000     40.00 ", "      ----------------------", "3.采用规范及公式"});
  expectLinesFrom("              Nk≤Ra                (5.4.2-1)",
                  {"              Nk≤Ra                (5.4.2-1)", "              Qgn+Nk≤1.5Ra         (5.4.2-2)",
                   "                    n                        ", "              Qgn=μ∑qsin.li       (5.4.3-1)",
                   "                    i=1                      ", "              qsin=ξni.σi'        (5.4.3-2)",
                   "              σi'=p+σri'                   ", "            i-1                              ",
                   "      σri'=∑γe.△ze+(1/2)γi.△zi         ", "            e=1                              ",
                   "        1.2Qgn+γ0.N≤ψc.fc.A        (5.4.5)"});
  expectLinesFrom("  4.4 桩侧土侧阻力",
                  {"  4.4 桩侧土侧阻力", "      --------------------------------", "      土  土层厚度  土层侧阻  桩身周长",
                   "      层    li(m)   qsik(kPa)   μ(m) ", "      --------------------------------",
                   "       1   10.000     40.00      3.14 ", "      --------------------------------",
                   "      土  分层侧阻  合计侧阻  侧阻比例", "      层  Qsik(kN)   ∑Qsik   Qsik/Qsk",
                   "      --------------------------------", "       1  1256.64   1256.64   100.00% ",
                   "      --------------------------------", "      土的总极限侧阻力标准值Qsk:      1256.64 kN",
                   "  4.5 桩竖向极限承载力标准值Quk:     18077.25 kN"});
  expectLinesFrom("      层       li(m)    σipu'(kPa)  σrip'(kPa)",
                  {"      层       li(m)    σipu'(kPa)  σrip'(kPa)", "      -----------------------------------------",
                   "       1         9.10       20.20       154.70 "});
  expectLinesFrom("      层            负摩阻应力分布图形         ",
                  {"      层            负摩阻应力分布图形         ", "      -----------------------------------------",
                   "       1                 梯形+矩形             ", "      -----------------------------------------",
                   "      桩侧土体引起的下拉荷载Qgn:       604.23 kN", "  4.8 单桩竖向荷载标准值限值[Nk]:     9038.63 kN",
                   "      限值与承载力特征值比[Nk]/Ra:    100.00%", "  4.9 结构重要性系数γ0:                  1.0",
                   "      单桩竖向荷载设计值限值[N]:      7136.76 kN", "      限值与桩身承载力设计值比[N]/Rc:  90.78%",
                   "5.基桩主要数据汇总"});
  // The nine downdrag tables, each with its one layer row.
  EXPECT_EQ(std::count(doc().begin(), doc().end(), "      -----------------------------------------"), 1 + 9 * 2);
  expectLinesFrom("      下拉荷载  标准荷载  设计荷载  竖向荷载 ",
                  {"      下拉荷载  标准荷载  设计荷载  竖向荷载 ", "       Qgn(kN)  限值[Nk]  限值 [N]  限值判定 ",
                   "      ---------------------------------------", "         604      9039      7137      正常   ",
                   "      ---------------------------------------", std::string(50, '=')});
}

// Several layers on both pages: one above the pile top (no load, "-" cells),
// typed texts with blanks around them and a negative ξn computed as 0. The
// sheets print every layer cell as the pages show it once computed, the
// typed ones as typed but the ξn computed as 0 as that 0.
TEST_F(Cqzj2SheetsTest, SeveralLayersPrintEveryCellAsThePagesShowIt) {
  tick(f.side.ckb_zhengmozhuli);
  tick(f.downdrag.ckb_fumozhuli);
  auto edit = [&](vk::Grid& g, int c, int r, const std::string& text) {
    f.dispatch([&] {
      g.setCell(c, r, text);
      g.onCellEdited(c, r);
    });
  };
  choose(f.downdrag.cbb_Tuchengshu, 2);
  type(f.downdrag.edt_Dimianbiaogao, "0");
  type(f.downdrag.edt_Zhuangdingbiaogao, "-3");
  const std::array<std::array<const char*, 4>, 3> downdragLayers = {
      {{"-1", "18", "0.3", "20"}, {"-6", " 18 ", "-0.2", "20"}, {"-8.5", "19.5", "1.2", "200"}}};  // Ei, γ, ξn, qsik
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) edit(f.downdrag.Grid1_Fumozhulijisuan, 2 + c, r, downdragLayers[r][c]);
  choose(f.side.cbb_ZhengTuchengshu, 1);
  const std::array<std::array<const char*, 2>, 2> sideLayers = {{{" 5.000", "40.00"}, {"3", "10"}}};  // li, qsik
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) edit(f.side.Grid1_Zhengmozhulijisuan, 1 + c, r, sideLayers[r][c]);
  compute();

  expectLinesFrom("  2.4 桩侧土体负摩阻力参数", {
      "  2.4 桩侧土体负摩阻力参数",
      "      地面大面积荷载p:                  10.00 kPa",
      "      地面标高Eg:                       0.000 m",
      "      桩顶标高Ep:                      -3.000 m",
      "      考虑负摩阻力土层数m:                  3",
      "      ------------------------------------------",
      "      土  层底标高  土体重度  负摩阻力  土层侧阻",
      "      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)",
      "      ------------------------------------------",
      "       1        -1       18      0.3         20 ",
      "       2        -6      18      0.00         20 ",
      "       3      -8.5     19.5      1.2        200 ",
      "      ------------------------------------------",
      "  2.5 桩侧土体侧阻力参数",
      "      考虑侧阻力土层数n:                    2",
      "      ----------------------",
      "      土  土层厚度  土层侧阻",
      "      层    li(m)  qsik(kPa)",
      "      ----------------------",
      "       1    5.000     40.00 ",
      "       2        3        10 ",
      "      ----------------------"});
  expectLinesFrom("  4.4 桩侧土侧阻力", {
      "  4.4 桩侧土侧阻力",
      "      --------------------------------",
      "      土  土层厚度  土层侧阻  桩身周长",
      "      层    li(m)   qsik(kPa)   μ(m) ",
      "      --------------------------------",
      "       1    5.000     40.00      3.14 ",
      "       2        3        10      3.14 ",
      "      --------------------------------",
      "      土  分层侧阻  合计侧阻  侧阻比例",
      "      层  Qsik(kN)   ∑Qsik   Qsik/Qsk",
      "      --------------------------------",
      "       1   628.32    628.32    86.96% ",
      "       2    94.25    722.57    13.04% ",
      "      --------------------------------",
      "      土的总极限侧阻力标准值Qsk:       722.57 kN"});
  // The layer rows of the nine negative skin friction tables, in order.
  const auto from = std::find(doc().begin(), doc().end(), "  4.7 桩侧土负摩阻力");
  const auto to = std::find(from, doc().end(), "      桩侧土体引起的下拉荷载Qgn:      1341.85 kN");
  ASSERT_NE(to, doc().end());
  std::vector<std::string> layerRows;
  auto isLayerRow = [](const std::string& line) {
    return line.size() > 8 && line[7] >= '1' && line[7] <= '9' && line[8] == ' ';
  };
  std::copy_if(from, to, std::back_inserter(layerRows), isLayerRow);
  EXPECT_EQ(layerRows, (std::vector<std::string>{
      "       1           -1        1.00        10.00 ",
      "       2           -6        5.00        28.00 ",
      "       3         -8.5        2.50       118.00 ",
      "       1        18.00       28.00        19.00 ",
      "       2        90.00      118.00        73.00 ",
      "       3        48.75      166.75       142.38 ",
      "       1         0.00           -            - ",
      "       2         3.00       64.00        54.00 ",
      "       3         2.50      118.00        48.75 ",
      "       1            -           -          0.3 ",
      "       2       118.00       91.00         0.00 ",
      "       3       166.75      142.38          1.2 ",
      "       1            -           -           20 ",
      "       2         0.00        0.00           20 ",
      "       3       141.60      200.10          200 ",
      "       1            -           -            - ",
      "       2         0.00        0.00         0.00 ",
      "       3       141.60      200.00       200.00 ",
      "       1            -           -         3.14 ",
      "       2         3.00        0.00         3.14 ",
      "       3         2.50      170.85         3.14 ",
      "       1         0.00        0.00        0.00% ",
      "       2         0.00        0.00        0.00% ",
      "       3      1341.85     1341.85      100.00% ",
      "       1                     -                 ",
      "       2                  三角形               ",
      "       3                 梯形+矩形             "}));
}

// The negative skin friction tables of 4.7 read as their headings name the
// stresses: the soil layer's (σisu', σris', σisd', σisv') and those along
// the pile's length in it (σipu', σrip', σipd', σipv') differ in a layer
// the pile top lies in. Under every heading, the bottom stress is the top
// one plus the layer's own weight, the mean the middle of top and bottom,
// and a name heading two columns heads the same values.
TEST_F(Cqzj2SheetsTest, TheDowndragTablesNameTheStressesTheyPrint) {
  tick(f.downdrag.ckb_fumozhuli);
  choose(f.downdrag.cbb_Tuchengshu, 2);
  type(f.downdrag.edt_Dimianbiaogao, "0");
  type(f.downdrag.edt_Zhuangdingbiaogao, "-3");
  const char* layers[][4] = {{"-1", "18", "0.3", "20"}, {"-6", "18", "0.3", "20"}, {"-8.5", "19.5", "0.3", "200"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      f.dispatch([&] {
        f.downdrag.Grid1_Fumozhulijisuan.setCell(2 + c, r, layers[r][c]);
        f.downdrag.Grid1_Fumozhulijisuan.onCellEdited(2 + c, r);
      });
  compute();
  // Each column of the nine tables by its heading's name, a value a layer.
  const std::string rule = "      -----------------------------------------";
  auto at = std::find(doc().begin(), doc().end(), "  4.7 桩侧土负摩阻力");
  ASSERT_NE(at, doc().end());
  ASSERT_EQ(*++at, rule);
  // A column's name is its symbol with the word above it ("顶计算用" over
  // qsinpu is the value used, not the one computed).
  std::map<std::string, std::map<std::string, std::vector<std::vector<std::string>>>> columns;
  int tables = 0;
  for (++at; at + 2 < doc().end() && at->starts_with("      土 "); ++tables) {
    const std::string heading = at[0], names = at[1];
    // The fourth table's names, in the columns the soil's names stood in.
    if (tables == 3) {
      EXPECT_EQ(names, "      层    σipd'(kPa)  σipv'(kPa)   系数ξni");
    }
    ASSERT_EQ(at[2], rule);
    std::vector<std::string> rows;
    for (at += 3; at != doc().end() && *at != rule; ++at) rows.push_back(*at);
    ASSERT_EQ(rows.size(), 3u) << names;
    ++at;
    for (const std::string& name : vk::test::HeadingWords(names)) {
      std::vector<std::string> values;
      for (const std::string& row : rows) values.push_back(vk::test::TextUnder(names, name, row));
      columns[name.substr(0, name.find('('))][vk::test::TextUnder(names, name, heading)].push_back(values);
    }
  }
  EXPECT_EQ(tables, 9);
  for (const auto& [symbol, byWord] : columns)
    for (const auto& [word, seen] : byWord)
      for (const auto& values : seen)
        EXPECT_EQ(values, seen.front()) << word << " " << symbol << " heads two columns that differ";
  // A number under `name` in layer r, or none ("-" where the pile has no length).
  auto value = [&](const std::string& name, int r) -> std::optional<double> {
    const auto c = columns.find(name);
    if (c == columns.end()) {
      ADD_FAILURE() << "no column headed " << name;
      return std::nullopt;
    }
    const std::string& text = c->second.begin()->second.front()[static_cast<std::size_t>(r)];
    if (text == "-") return std::nullopt;
    return vk::InputToFloat(text);
  };
  int checked = 0;
  for (const char* along : {"is", "ip"}) {
    const std::string top = std::string("σ") + along + "u'", bottom = std::string("σ") + along + "d'",
                      mean = std::string("σ") + along + "v'",
                      own = std::string(along) == "is" ? "σris'" : "σrip'";
    for (int r = 0; r < 3; ++r) {
      const auto t = value(top, r), o = value(own, r), b = value(bottom, r), m = value(mean, r);
      if (!t || !o || !b || !m) continue;
      EXPECT_NEAR(*b, *t + *o, 0.011) << bottom << " of layer " << r + 1;
      EXPECT_NEAR(*m, (*t + *b) / 2, 0.011) << mean << " of layer " << r + 1;
      ++checked;
    }
  }
  // The soil's stresses in every layer, the pile's in the two it runs through.
  EXPECT_EQ(checked, 5);
  // Where the pile begins inside a layer, its stresses are not the layer's.
  EXPECT_NE(value("σipv'", 1), value("σisv'", 1));
}

// The ground load and elevations are printed as the page computed with them:
// a negative load as the 0 the page computes with (and says so), an empty
// one as the 0 it was read as.
TEST_F(Cqzj2SheetsTest, GroundInputsAsThePageReadThem) {
  tick(f.downdrag.ckb_fumozhuli);
  type(f.downdrag.cbe_Junbuhezai, "-5");
  type(f.downdrag.edt_Dimianbiaogao, "");
  compute();
  EXPECT_EQ(f.downdrag.lb_FMZxinxi.text(), "地面大面积荷载p<0,取0计算");
  expectLinesFrom("  2.4 桩侧土体负摩阻力参数", {"  2.4 桩侧土体负摩阻力参数", "      地面大面积荷载p:                   0.00 kPa",
                                             "      地面标高Eg:                       0.000 m"});
  EXPECT_TRUE(platform.dialogs.errors.empty());
}

// Cells 23 to 25 and the third summary table follow the display precision;
// the 4.8 line keeps two decimals.
TEST_F(Cqzj2SheetsTest, TruncatedPrecisionInTheTableOnly) {
  tick(f.downdrag.ckb_fumozhuli);
  f.dispatch([&] {
    f.cbt_JingDu.click();
    f.popbox_jingdu.setItemIndex(3);  // "十位取整", chosen while the pop-up is open: computes
  });
  const std::string& row = xls()[5];
  EXPECT_EQ(row.substr(row.size() - 25), "600      8410      7130  ");
  expectLinesFrom("  4.8 单桩竖向荷载标准值限值[Nk]:     8410.31 kN", {"  4.8 单桩竖向荷载标准值限值[Nk]:     8410.31 kN"});
  EXPECT_EQ(doc()[doc().size() - 4], "         600      8410      7130      正常   ");
}

}  // namespace
