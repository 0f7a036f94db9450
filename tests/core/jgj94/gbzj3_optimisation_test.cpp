// The research calculator's optimisation page: the enumeration by section
// type, the result columns and red rows, screening, sorting, take-back and
// the files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/jgj94/gbzj3.h"
#include "tests/support/optimisation_fixture.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::TZKW_FRM_GBZJ3;
namespace colors = vk::colors;

enum Column : int { kNumber = 0, kSection = 1, kDa = 2, kCb = 3, kRa = 4, kRaz = 5, kHr = 6, kFrk = 7, kProcess = 8,
                    kMethod = 9, kBasis = 12, kRaRaz = 22, kRc = 25, kVerdict = 27 };

class Gbzj3OptimisationTest : public vk::test::OptimisationPageTest<TZKW_FRM_GBZJ3> {
 protected:
  // The warning panel is agreed to before the page opens.
  void SetUp() override {
    run([&] { f.alert.cbt_tongyi.click(); });
    run([&] { f.cbt_YouHua.click(); });
  }
  // One value in every row but those set afterwards.
  void single() {
    for (int row : {1, 2, 3, 4, 5}) range(row, "1000", "1000");
    range(6, "2.0d", "2.0d");
    range(7, "35.00", "35.00");
    range(8, "C25", "C25");
    for (int row : {9, 10, 11}) range(row, "1", "1");
  }
  std::string cell(const vk::Table& g, int column, int row) const { return g.cell(column, row); }
};

TEST_F(Gbzj3OptimisationTest, DefaultRunEnumeratesEverySectionWithItsOwnLoops) {
  start();
  ASSERT_EQ(raw.rowCount(), 1392);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：1392 根");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Black);
  EXPECT_FALSE(page.cbt_YHcompute.enabled());
  EXPECT_TRUE(page.cbt_YHsaixuan.enabled());
  EXPECT_TRUE(page.cbt_YHsave.enabled());

  // The first row.
  const std::vector<std::string> first = {"ZH-0001", "圆  桩", "1000", "-", "14844", "14844", "2.0d", "35.00",
                                          "干 作 业", "-", "1000", "2.00", "原始截面", "0.0600", "13195", "44%",
                                          "0.6000", "16493", "56%", "29688", "1.0800", "29688", "100%", "C25", "0.90",
                                          "8412", "较硬岩", "合规"};
  EXPECT_EQ(raw.row(0), first);
  EXPECT_EQ(cell(raw, kNumber, 1391), "ZH-1392");

  // 48 circular, 576 elliptical, 576 rectangular and 192 square piles, in this order.
  struct Block {
    const char* word;
    int rows;
    const char* verdict;
    vk::Color color;
  };
  int r = 0;
  for (const Block& b : {Block{"圆  桩", 48, "合规", colors::Default}, Block{"椭圆桩", 576, "超规", colors::Red},
                         Block{"矩形桩", 576, "超规", colors::Red}, Block{"方  桩", 192, "超规", colors::Red}}) {
    for (int k = 0; k < b.rows; ++k, ++r) {
      ASSERT_EQ(cell(raw, kSection, r), b.word) << r;
      ASSERT_EQ(cell(raw, kVerdict, r), b.verdict) << r;
      ASSERT_EQ(raw.rowColor(r), b.color) << r;
    }
  }
  for (int k = 0; k < 48; ++k) {
    EXPECT_EQ(cell(raw, kCb, k), "-");
    EXPECT_EQ(cell(raw, kMethod, k), "-");
    EXPECT_EQ(cell(raw, kBasis, k), "原始截面");
  }
  // The input page holds the last combination, ready to compute.
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "2000");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "6.00");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_EQ(f.pileCounter, 0);
}

// After a run the input page shows its last combination as a fresh window
// that calculates the same inputs shows it: every cell of the layer row and
// every result field, in the display precision of the run.
TEST_F(Gbzj3OptimisationTest, TheInputPageShowsTheLastCombinationAsAFreshWindowDoes) {
  for (const int precision : {vk::kUnits, vk::kTwoDecimals}) {
    TZKW_FRM_GBZJ3 fresh;
    if (precision != vk::kUnits) {
      run([&] { f.popbox_jingdu.setItemIndex(precision); });
      fresh.dispatch([&] { fresh.popbox_jingdu.setItemIndex(precision); });
    }
    range(8, "C25", "C30");  // as it was: an edit makes the page ready to run again
    start();
    ASSERT_EQ(raw.rowCount(), 1392);
    fresh.dispatch([&] {
      for (vk::ComboBox* c : {&fresh.cbb_jmlx, &fresh.cbb_hnt, &fresh.cbb_czgy, &fresh.cbb_deqcheck, &fresh.cbb_JmApU,
                              &fresh.cbb_yanchengshu, &fresh.cbb_chezhuxishu})
        c->setItemIndex(static_cast<vk::ComboBox*>(f.find(c->name()))->itemIndex());
      fresh.cbe_dd.setText(f.cbe_dd.text());
      fresh.cbe_tyzd.setText(f.cbe_tyzd.text());
      for (int c : {1, 2}) fresh.StringGrid_GBZJ3.setCell(c, 0, f.StringGrid_GBZJ3.cell(c, 0));
      fresh.cbt_compute.click();
    });
    for (int c = 0; c < f.StringGrid_GBZJ3.columnCount(); ++c)
      EXPECT_EQ(f.StringGrid_GBZJ3.cell(c, 0), fresh.StringGrid_GBZJ3.cell(c, 0)) << "column " << c;
    for (const char* name : {"edt_ddeq", "edt_Quk", "edt_ra", "edt_percent", "edt_RaZW", "edt_Rc", "edt_kersair"}) {
      const auto* shown = static_cast<const vk::Edit*>(f.find(name));
      EXPECT_EQ(shown->text(), static_cast<const vk::Edit*>(fresh.find(name))->text()) << name;
      EXPECT_FALSE(shown->text().empty()) << name;
    }
  }
}

TEST_F(Gbzj3OptimisationTest, RangesOfTheSectionRows) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, const char*, const char*>> rows;
    int count;
    std::set<std::string> sections;
    std::set<std::string> processes;
  };
  const Case cases[] = {
      {"ellipses only", {{0, "2", "2"}}, 576, {"椭圆桩"}, {"干 作 业", "泥浆护壁"}},
      {"types clamped", {{0, "0", "9"}}, 1392, {"圆  桩", "椭圆桩", "矩形桩", "方  桩"}, {"干 作 业", "泥浆护壁"}},
      {"processes clamped", {{0, "1", "1"}, {9, "0", "3"}}, 72, {"圆  桩"}, {"干 作 业", "泥浆护壁", "后 注 浆"}},
  };
  for (const Case& c : cases) {
    for (const auto& [row, lo, hi] : c.rows) range(row, lo, hi);
    start();
    ASSERT_EQ(raw.rowCount(), c.count) << c.what;
    std::set<std::string> sections, processes;
    for (int r = 0; r < raw.rowCount(); ++r) {
      sections.insert(cell(raw, kSection, r));
      processes.insert(cell(raw, kProcess, r));
    }
    EXPECT_EQ(sections, c.sections) << c.what;
    EXPECT_EQ(processes, c.processes) << c.what;
    range(0, "1", "4");
    range(9, "1", "2");
  }
}

TEST_F(Gbzj3OptimisationTest, CountsOnlyTheCombinationsItMakes) {
  // Rows that circular piles do not loop over may be as long as they like.
  single();
  range(0, "1", "1");
  range(2, "1", "10000", "1");
  range(3, "1", "10000", "1");
  start();
  EXPECT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：1 根");
  // Ellipses over 100 diameters, 100 straight parts, 8 methods, 5 depths,
  // 4 strengths, 2 processes and 2 bases are too many.
  range(0, "2", "2");
  range(1, "1000", "1990", "10");
  range(2, "100", "1090", "10");
  range(6, "1.0d", "5.0d", "1.0d");
  range(7, "10", "40", "10");
  range(9, "1", "2");
  range(10, "1", "8");
  range(11, "1", "2");
  start();
  EXPECT_EQ(f.lb_YHxingxi.text(), "组合数过多(6400000)，请缩小区间或加大步进值");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(raw.rowCount(), 1);
}

// A row no chosen section loops over makes no list of its values, however
// long its range: a trillion straight parts for circles only cannot be held
// in memory at all. A looped row that long refuses the run by its own count
// before anything is made.
TEST_F(Gbzj3OptimisationTest, RowsOutsideTheChosenLoopsCostNothing) {
  single();
  range(0, "1", "1");
  range(2, "0", "1000000000000", "1");
  start();
  EXPECT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：1 根");
  EXPECT_TRUE(platform.dialogs.errors.empty());

  range(1, "0", "100000000", "1");
  start();
  EXPECT_EQ(f.lb_YHxingxi.text(), "组合数过多(100000001)，请缩小区间或加大步进值");
  EXPECT_EQ(raw.rowCount(), 1);
}

TEST_F(Gbzj3OptimisationTest, EachRectangleIsCalculatedFromItsOwnSides) {
  single();
  range(0, "3", "3");
  range(3, "1000", "2000", "500");
  range(4, "1000", "2000", "500");
  start();
  ASSERT_EQ(raw.rowCount(), 9);
  const std::pair<const char*, const char*> shown[] = {{"1000", "1000"}, {"1500", "1000"}, {"2000", "1000"},
                                                       {"1500", "1000"}, {"1500", "1500"}, {"2000", "1500"},
                                                       {"2000", "1000"}, {"2000", "1500"}, {"2000", "2000"}};
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(cell(raw, kDa, r), shown[r].first) << r;
    EXPECT_EQ(cell(raw, kCb, r), shown[r].second) << r;
    EXPECT_EQ(cell(raw, kHr, r), "2.0b") << r;
  }
  EXPECT_EQ(cell(raw, kSection, 0), "矩形桩");
}

TEST_F(Gbzj3OptimisationTest, DepthOfARectangleIsAMultipleOfItsShortSide) {
  single();
  range(0, "3", "3");
  range(4, "800", "800");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(cell(raw, kHr, 0), "2.0b");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "1.60");
  EXPECT_EQ(cell(raw, 11, 0), vk::FormatFixed(1600 / std::sqrt(4 * 800000 / 3.14159265358979323846), 10, 2));
}

// A combination is computed at the depth its row shows, as the row taken
// back gives it: a multiple with two decimals at the multiple written
// with one ("1.35d" at 1.4d); millimetres at the layer length the grid
// keeps to the centimetre, which the cell then shows ("3514.6" at 3.52 m,
// shown 3520).
TEST_F(Gbzj3OptimisationTest, EachDepthIsComputedAsItsRowShowsIt) {
  single();
  range(0, "1", "1");
  range(6, "1.35d", "2.25d", "0.90d");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(cell(raw, kHr, 0), "1.4d");
  EXPECT_EQ(cell(raw, 11, 0), "1.40");
  EXPECT_EQ(cell(raw, kHr, 1), "2.3d");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "2.30");
  const std::string ra = cell(raw, kRa, 0);
  doubleClick(raw, 0, 3);
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "1.40");
  run([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.edt_ra.text(), ra);

  run([&] { f.cbt_YouHua.click(); });
  range(6, "3514.6", "3514.6", "0");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(cell(raw, kHr, 0), "3520");
  EXPECT_EQ(cell(raw, 11, 0), "3.52");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "3.52");
  const std::string mmRa = cell(raw, kRa, 0);
  doubleClick(raw, 0, 3);
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "3.52");
  run([&] { f.cbt_compute.click(); });
  EXPECT_EQ(f.edt_ra.text(), mmRa);
}

TEST_F(Gbzj3OptimisationTest, NegativeInputsEndTheRun) {
  // A negative size is refused before any combination.
  range(1, "-1000", "2000");
  start();
  EXPECT_EQ(f.lb_YHxingxi.text(), "桩径不能为负值");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_EQ(raw.rowCount(), 0);
  range(1, "1000", "2000");
  // A negative depth reaches the calculation, which names the layer; the
  // page says the run stopped, as for every other refusal.
  range(6, "-1.0d", "2.0d");
  start();
  EXPECT_EQ(raw.rowCount(), 0);
  EXPECT_EQ(f.lb_shuoming.text(), "第1层岩石嵌岩深度<0");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f.lb_YHxingxi.fontColor(), colors::Red);
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
}

TEST_F(Gbzj3OptimisationTest, RunEndedByACheckKeepsItsPlainRowNumbers) {
  single();
  range(0, "1", "2");
  range(1, "1000", "1500", "500");
  // The calculation refuses an ellipse without a straight part.
  range(2, "0", "0");
  start();
  ASSERT_EQ(raw.rowCount(), 2);
  EXPECT_EQ(cell(raw, kNumber, 0), "1");
  EXPECT_EQ(cell(raw, kNumber, 1), "2");
  EXPECT_EQ(f.lb_shuoming.text(), "椭圆直段长度数据有错");
  EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_TRUE(page.cbt_YHcompute.enabled());
  EXPECT_FALSE(page.cbt_YHsave.enabled());
}

TEST_F(Gbzj3OptimisationTest, ScreeningKeepsRowsWithinBoundsAndTheirColours) {
  start();
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_GT(screened.rowCount(), 0);
  EXPECT_TRUE(screened.visible());
  EXPECT_FALSE(raw.visible());
  for (int r = 0; r < screened.rowCount(); ++r) {
    for (int c : {kRa, kRaz}) {
      const double v = vk::StrToFloat(cell(screened, c, r));
      EXPECT_TRUE(v >= 12000 && v <= 13000) << r;
    }
    const double rc = vk::StrToFloat(cell(screened, kRc, r));
    EXPECT_TRUE(rc >= 6000 && rc <= 8000) << r;
    EXPECT_EQ(screened.rowColor(r), cell(screened, kVerdict, r) == "超规" ? colors::Red : colors::Default) << r;
  }
}

TEST_F(Gbzj3OptimisationTest, SortsOnTheRatioColumnAndNamesTheSortableOnes) {
  start();
  run([&] { raw.onHeaderClick(kRaRaz); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "Ra/Raz升序排列完成");
  EXPECT_EQ(raw.column(kRaRaz).header, "Ra/Raz▲");
  double last = -1;
  for (int r = 0; r < raw.rowCount(); ++r) {
    const std::string t = cell(raw, kRaRaz, r);
    const double v = vk::StrToFloat(t.substr(0, t.find('%')));
    ASSERT_GE(v, last) << r;
    last = v;
  }
  run([&] { raw.onHeaderClick(kHr); });
  EXPECT_EQ(f.lb_YHxingxi.text(), "仅支持d、Ra、Raz、Ra/Raz、Rc排序");
}

TEST_F(Gbzj3OptimisationTest, TakingBackASquareRowFillsTheInputPage) {
  start();
  const int r = 1391;  // the last square pile: side 2000, "3.0b"
  ASSERT_EQ(cell(raw, kSection, r), "方  桩");
  // Something else on the input page first, to see the row written back.
  run([&] { f.cbt_YHfanhui.click(); });
  run([&] {
    f.cbb_jmlx.setItemIndex(0);
    f.cbb_yanchengshu.setItemIndex(2);
    f.cbb_chezhuxishu.setItemIndex(0);
    f.cbb_hnt.setItemIndex(5);
  });
  run([&] { f.cbt_compute.click(); });
  run([&] { f.cbt_YouHua.click(); });
  run([&] { raw.onCellDblClick(3, r); });
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "2000");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "6.00");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(2, 0), "40.00");
  EXPECT_EQ(f.cbb_hnt.text(), "C30");
  EXPECT_EQ(f.cbb_czgy.itemIndex(), 1);
  EXPECT_EQ(f.cbb_deqcheck.itemIndex(), 1);
  EXPECT_EQ(f.cbb_JmApU.itemIndex(), 1);
  EXPECT_EQ(f.layerCount(), 1);
  EXPECT_EQ(f.cbb_chezhuxishu.itemIndex(), 1);
  EXPECT_TRUE(f.MainFormLayer.visible());
  EXPECT_FALSE(f.optimising());
  EXPECT_EQ(f.edt_ra.text(), "");
  EXPECT_TRUE(f.cbt_compute.visible());
  EXPECT_FALSE(f.cbt_View.visible());
}

// A rectangle's depth "2.0b" comes back as twice its short side, whichever
// side the input page lists first.
TEST_F(Gbzj3OptimisationTest, TakingBackARectangleMeasuresItsDepthOnTheShortSide) {
  single();
  range(0, "3", "3");
  range(3, "2000", "2000");
  range(4, "800", "800");
  start();
  ASSERT_EQ(raw.rowCount(), 1);
  ASSERT_EQ(cell(raw, kHr, 0), "2.0b");
  run([&] { raw.onCellDblClick(3, 0); });
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
  EXPECT_EQ(f.cbe_dd.text(), "2000");
  EXPECT_EQ(f.cbe_tyzd.text(), "800");
  EXPECT_EQ(f.StringGrid_GBZJ3.cell(1, 0), "1.60");
}

TEST_F(Gbzj3OptimisationTest, ExpandShowsEveryColumnAndFoldTheMainOnes) {
  auto shown = [&] {
    std::string s;
    for (int c = 0; c < raw.columnCount(); ++c) s += raw.column(c).visible ? '1' : '.';
    return s;
  };
  //            0         1         2
  //            0123456789012345678901234567
  EXPECT_EQ(shown(), "111111................1..1..");
  run([&] { page.cbt_zhangkai.click(); });
  EXPECT_EQ(shown(), std::string(28, '1'));
  EXPECT_TRUE(ranges.column(4).visible);
  run([&] { page.cbt_zhangkai.click(); });
  EXPECT_EQ(shown(), "111111................1..1..");
  EXPECT_FALSE(ranges.column(4).visible);
}

const std::vector<std::string> kRows = {
      "   ZH-1     圆  桩     1000        -         -         -       2.0d     35.00    干 作 业      -       1000      2.00    原始截面   0.0600     13195      44%     0.6000     16493      56%      29688     14844    1.0800     29688     14844     100%       C25      0.90       8412    较硬岩     合规   ",
      "   ZH-2     椭圆桩     1000      1000        -         -       2.0d     35.00    干 作 业  面积相等    1508      1.33    原始截面   0.0615     22143      34%     0.6808     42544      66%      64687     32343    1.0073     62942     31471     103%       C25      0.90      19122    较硬岩     超规   ",
      "   ZH-3     椭圆桩     1000      1000        -         -       2.0d     35.00    干 作 业  周长相等    1637      1.22    原始截面   0.0619     22282      34%     0.6934     43327      66%      65609     32805    0.9960     62238     31119     105%       C25      0.90      19122    较硬岩     超规   "
};

TEST_F(Gbzj3OptimisationTest, SavedFilesByteForByte) {
  single();
  range(0, "1", "2");
  range(10, "1", "2");
  start();
  ASSERT_EQ(raw.rowCount(), 3);
  run([&] { page.cbt_YHsave.click(); });
  std::string expected = vk::Repeat("=", 138) + " 嵌岩桩优化计算原始结果 " + vk::Repeat("=", 138) + "\r\n" +
                         vk::Repeat("-", 300) + "\r\n" + page.description().file.headerLines[0] + "\r\n" +
                         page.description().file.headerLines[1] + "\r\n" + vk::Repeat("-", 300) + "\r\n";
  for (const std::string& row : kRows) expected += row + "\r\n";
  expected += vk::Repeat("-", 300) + "\r\n" + " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)条文说明公式计算\r\n" +
              vk::Repeat("=", 300) + "\r\n" + "计算时间：2026/12/12 9:05:07\r\n";
  EXPECT_EQ(platform.documents.file(f.rawResultFileName()).bytes, expected);
  for (const std::string& line : platform.documents.file(f.rawResultFileName()).lines) {
    if (line.rfind("   ZH-", 0) == 0) {
      EXPECT_EQ(vk::DisplayWidth(line), 300) << line;
    }
  }
  EXPECT_EQ(vk::DisplayWidth(page.description().file.headerLines[0]), 300);
  EXPECT_EQ(vk::DisplayWidth(page.description().file.headerLines[1]), 296);

  // The screened file numbers its rows by position.
  range(13, "0", "0");
  range(14, "0", "0");
  run([&] { page.cbt_YHsaixuan.click(); });
  ASSERT_EQ(screened.rowCount(), 3);
  run([&] { page.cbt_YHsave.click(); });
  const auto& lines = platform.documents.file(f.screenedResultFileName()).lines;
  ASSERT_EQ(lines.size(), 5u + 3u + 4u);
  EXPECT_EQ(lines[0], vk::Repeat("=", 138) + " 嵌岩桩优化计算筛选结果 " + vk::Repeat("=", 138));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[5 + i], kRows[i]);
}

}  // namespace

// ---- the round trip of its page against fresh windows ----

namespace vk::test {

template <>
struct RoundTrip<TZKW_FRM_GBZJ3> : ResearchRoundTrip {
  // Circles over depth, strength and process; the other sections also over
  // three equivalent diameter methods and both area bases: 2,664 rows.
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "2.0d", "1.0d"},
                                                                  {7, "35", "45", "5"},
                                                                  {8, "C25", "C25", "5"},
                                                                  {9, "1", "3", "1"},
                                                                  {10, "1", "8", "3"},
                                                                  {11, "1", "2", "1"}});
  // Every section over both bases at depth multiples with two decimals
  // (176 rows); one of each over two equivalent diameter methods, both
  // grades and every process in millimetres with a decimal (84 rows).
  static inline const std::vector<std::vector<RangeEdit>> sheetRuns = {
      WithRoundSections({MultipleDepths(6),
                         {7, "22.50", "27.50", "5"},
                         {8, "C40", "C40", "5"},
                         {9, "1", "3", "2"},
                         {10, "1", "1", "1"},
                         {11, "1", "2", "1"}}),
      WithOneRoundSectionEach({MillimetreDepths(6),
                               {7, "22.50", "22.50", "5"},
                               {8, "C40", "C45", "5"},
                               {9, "1", "3", "1"},
                               {10, "1", "8", "7"},
                               {11, "1", "1", "1"}})};
  static inline const std::vector<FromShown> fromShown = {{21, "Qrkz is twice Raz as its field shows it"}};
  static inline const std::vector<RangeEdit> stop = SectionStop();
  static std::vector<Column> columns() {
    namespace lc = layer_columns;
    const std::string g = "StringGrid_GBZJ3";
    auto layer = [g](int column) { return Cell(g, column); };
    // The socket depth as the run wrote it, against the layer length it stands for.
    Expected depth = [g](const Form& f, const Row& row, int column) {
      const std::string& cell = row[static_cast<std::size_t>(column)];
      double metres = 0;
      if (!cell.empty() && (cell.back() == 'd' || cell.back() == 'b')) {
        const double base = StrToFloat(cell.back() == 'b' ? row[3] : row[2]);
        metres = StrToFloat(cell.substr(0, cell.size() - 1)) * base / 1000;
      } else {
        metres = StrToFloat(cell) / 1000;
      }
      return FormatFixed(metres, 15, 2) == Cell(g, lc::kLr)(f) ? cell : "a layer length of " + Cell(g, lc::kLr)(f);
    };
    Source twiceRaz = [](const Form& f) { return FormatFixed(2 * StrToFloat(Text("edt_RaZW")(f)), 10, 0); };
    std::vector<std::string> methods = Methods();
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            Fixed(Text("edt_RaZW"), 0),
            depth,
            layer(lc::kFrk),
            Word("cbb_czgy", ProcessWords()),
            IfItem("cbb_jmlx", 0, Const("-"), Word("cbb_deqcheck", methods)),
            Text("edt_ddeq"),
            FixedOfValue(layer(lc::kRatio), 2),
            IfItem("cbb_jmlx", 0, Const("原始截面"), Word("cbb_JmApU", {"原始截面", "虚拟圆形"})),
            FixedOfValue(layer(lc::kZsUsed), 4),
            FixedOfValue(layer(lc::kQrs), 0),
            InSheets(),  // the shares as the sheets print them
            FixedOfValue(layer(lc::kZpUsed), 4),
            FixedOfValue(layer(lc::kQrp), 0),
            InSheets(),
            FixedOfValue(layer(lc::kQrk), 0),
            Text("edt_kersair"),
            twiceRaz,
            Share(Text("edt_ra"), Text("edt_RaZW")),
            Text("cbb_hnt"),
            Word("cbb_czgy", PsiC()),
            Text("edt_Rc"),
            layer(lc::kRemark),
            verdict()};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, SectionWords()}, {8, ProcessWords()}, {27, Verdicts()}};
  static inline const std::vector<std::array<int, 3>> shares = {{22, 4, 5}};
};

}  // namespace vk::test

namespace {

const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBZJ3",
                                                               vk::test::RoundTripOf<vk::TZKW_FRM_GBZJ3>()};

}  // namespace
