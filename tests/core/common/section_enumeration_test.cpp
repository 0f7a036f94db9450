// Section types with their own loops, and a loop whose row an outer loop's
// value chooses, on a stand-in calculator that only records what it was given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/page/section_enumeration.h"
#include "tests/support/fakes.h"

namespace {

using Strings = std::vector<std::string>;

// Option rows; the mode row picks which of qpa and frk is varied.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kMode, kQpa, kFrk };
enum Column : int { cNo, cSection, cFirst, cSecond, cDepth, cLr, cMode, cValue };

vk::SectionEnumeration Sections() {
  const vk::SectionEnumeration::Loop chosen = vk::SectionEnumeration::Loop::ChosenBy(kMode, {kQpa, kFrk});
  return vk::SectionEnumeration({kType, kD, kC, kA, kB, kSide}, {{{kD, kDepth, kMode, chosen},
                                                                  {kD, kC, kDepth, kMode, chosen},
                                                                  {kA, kB, kDepth, kMode, chosen},
                                                                  {kSide, kDepth, kMode, chosen}}});
}

class SectionStandIn : public vk::CalculatorForm, public vk::OptimisationCalculator {
 public:
  SectionStandIn() : CalculatorForm(Config()) {}
  vk::ComboBox cbb_jmlx{this, "cbb_jmlx", {"圆桩", "椭圆桩", "矩形桩"}, 0};
  vk::Edit cbe_dd{this, "cbe_dd", "1000"};
  vk::Edit cbe_tyzd{this, "cbe_tyzd", "0"};
  vk::Edit edt_lr{this, "edt_lr"};
  vk::Edit edt_value{this, "edt_value"};
  void cbt_computeClick() override {}

  // The run: nothing to calculate; the row records what the inputs were given.
  void assign(const vk::OptimisationCombination& c) override {
    cbb_jmlx.setItemIndex(vk::SectionItem(sections.type(c)));
    cbe_dd.setText(vk::FormatGeneral(sections.first(c)));
    cbe_tyzd.setText(vk::FormatGeneral(sections.second(c)));
    edt_lr.setText(vk::FormatFixed(sections.depthMetres(c, kDepth), 15, 2));
    edt_value.setText(vk::FormatGeneral(c.value(c.value(kMode) == 1 ? kQpa : kFrk)));
    shownMetres.push_back(sections.shownDepthMetres(c, kDepth));
  }
  bool calculateCombination() override { return true; }
  void takeBack(const std::vector<std::string>&) override {}
  void showCombination() override {}
  void writeRow(const vk::OptimisationCombination& c, vk::ResultRow& row) const override {
    row << row.blank() << row.word(vk::SectionWord(sections.type(c))) << row.typed(cbe_dd.text())
        << row.typed(cbe_tyzd.text()) << sections.depthCell(c, kDepth) << row.typed(edt_lr.text())
        << row.general(c.value(kMode)) << row.typed(edt_value.text());
  }
  const vk::SectionEnumeration sections = Sections();
  // The socket depth of each combination as its row shows it, in metres.
  std::vector<double> shownMetres;

 private:
  static vk::CalculatorConfig Config() {
    vk::CalculatorConfig c;
    c.className = "SECTION_STAND_IN";
    c.code = {"试验规程", "TEST-2", "TEST-2"};
    return c;
  }
};

vk::OptimisationDescription Describe(SectionStandIn& f) {
  using K = vk::RangeKind;
  vk::OptimisationDescription d;
  d.enumeration = std::make_shared<vk::SectionEnumeration>(Sections());
  auto row = [](const char* item, const char* lo, const char* hi, const char* step, K kind) {
    return vk::OptionRow{.item = item, .minimum = lo, .maximum = hi, .step = step, .kind = kind,
                         .high = kind == K::Integer ? 4 : 1};
  };
  d.options = {row("type", "1", "4", "1", K::Integer),
               row("d", "1000", "2000", "1000", K::Real),
               row("c", "500", "600", "100", K::Real),
               row("a", "3000", "4000", "1000", K::Real),
               row("b", "1000", "2000", "1000", K::Real),
               row("side", "800", "900", "100", K::Real),
               row("hr", "2.0d", "3.0d", "1.0d", K::SocketDepth),
               row("mode", "1", "2", "1", K::Integer),
               row("qpa", "10", "30", "10", K::Real),
               row("frk", "5", "6", "1", K::Real)};
  d.options[kMode].high = 2;
  d.plainNumbersUntilFinished = true;
  d.calculator = &f;
  d.columns = {{.header = "No", .rawWidth = 70, .screenedWidth = 70, .cell = vk::ResultCell::PileNumber()},
               {.header = "section", .rawWidth = 70, .screenedWidth = 70},
               {.header = "first", .rawWidth = 70, .screenedWidth = 70},
               {.header = "second", .rawWidth = 70, .screenedWidth = 70},
               {.header = "hr", .rawWidth = 70, .screenedWidth = 70},
               {.header = "lr", .rawWidth = 70, .screenedWidth = 70},
               {.header = "mode", .rawWidth = 70, .screenedWidth = 70},
               {.header = "value", .rawWidth = 70, .screenedWidth = 70}};
  return d;
}

class SectionEnumerationTest : public ::testing::Test {
 protected:
  vk::test::FakePlatform platform;
  SectionStandIn f;
  vk::OptimisationPage page{f, Describe(f)};
  vk::Grid& ranges = page.Grid1_Youhuaxuanxiang;
  vk::ResultTable& raw = page.Grid2_Youhuajieguo;

  void setRange(int row, const std::string& lo, const std::string& hi, const std::string& step) {
    ranges.setCell(1, row, lo);
    ranges.setCell(2, row, hi);
    ranges.setCell(3, row, step);
    page.cbt_YHcompute.setEnabled(true);
  }
  void run() { f.dispatch([&] { page.cbt_YHcompute.click(); }); }
  std::string row(int r) const {
    std::string out;
    for (int c = 0; c < raw.columnCount(); ++c) out += (c ? "|" : "") + raw.cell(c, r);
    return out;
  }
};

TEST_F(SectionEnumerationTest, EachTypeRunsItsOwnLoopsInOrder) {
  setRange(kType, "1", "3", "2");  // circles and rectangles
  setRange(kD, "1000", "1000", "0");
  setRange(kA, "3000", "3000", "0");
  setRange(kDepth, "2.0d", "2.0d", "1.0d");
  setRange(kQpa, "10", "20", "10");
  run();
  // Per type: (2 qpa + 2 frk) rows; a rectangle's b takes 1000 and 2000.
  ASSERT_EQ(raw.rowCount(), 4 + 2 * 4);
  EXPECT_EQ(row(0), "ZH-01|圆  桩|1000|0|2.0d|2.00|1|10");
  EXPECT_EQ(row(1), "ZH-02|圆  桩|1000|0|2.0d|2.00|1|20");
  EXPECT_EQ(row(2), "ZH-03|圆  桩|1000|0|2.0d|2.00|2|5");
  EXPECT_EQ(row(3), "ZH-04|圆  桩|1000|0|2.0d|2.00|2|6");
  // The depth multiple of a rectangle counts in its shorter side.
  EXPECT_EQ(row(4), "ZH-05|矩形桩|3000|1000|2.0b|2.00|1|10");
  EXPECT_EQ(row(8), "ZH-09|矩形桩|3000|2000|2.0b|4.00|1|10");
  EXPECT_EQ(row(11), "ZH-12|矩形桩|3000|2000|2.0b|4.00|2|6");
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
}

TEST_F(SectionEnumerationTest, ASquareIsARectangleWithItsSideTwice) {
  setRange(kType, "4", "4", "1");
  setRange(kSide, "800", "800", "0");
  setRange(kDepth, "1500", "1500", "0");
  setRange(kMode, "2", "2", "1");
  setRange(kFrk, "5", "5", "0");
  run();
  ASSERT_EQ(raw.rowCount(), 1);
  EXPECT_EQ(row(0), "ZH-1|方  桩|800|800|1500|1.50|2|5");
  EXPECT_EQ(f.cbb_jmlx.itemIndex(), 2);
}

// The total a run is refused by counts exactly the rows the loops make, also
// where the chosen row's count differs by mode.
TEST_F(SectionEnumerationTest, TheTotalMatchesTheRows) {
  struct Case {
    const char* types[3];
    const char* modes[3];
    int rows;
  };
  // Per type: sizes × 2 depths × (3 qpa when mode 1 + 2 frk when mode 2).
  const Case cases[] = {
      {{"1", "4", "1"}, {"1", "2", "1"}, (2 + 4 + 4 + 2) * 2 * 5},
      {{"2", "2", "1"}, {"1", "2", "1"}, 4 * 2 * 5},
      {{"1", "4", "3"}, {"2", "2", "1"}, (2 + 2) * 2 * 2},
      {{"3", "4", "1"}, {"1", "1", "1"}, (4 + 2) * 2 * 3},
  };
  for (const Case& k : cases) {
    setRange(kType, k.types[0], k.types[1], k.types[2]);
    setRange(kMode, k.modes[0], k.modes[1], k.modes[2]);
    run();
    EXPECT_EQ(raw.rowCount(), k.rows) << k.types[0] << ".." << k.types[1];
  }
  // Beyond the limit the refusal names the same count: 2 d × 2 depths × (999999 + 2) per circle.
  setRange(kType, "1", "1", "1");
  setRange(kMode, "1", "2", "1");
  setRange(kQpa, "1", "999999", "1");
  run();
  EXPECT_EQ(f.lb_YHxingxi.text(), "组合数过多(" + std::to_string(2 * 2 * (999999 + 2)) + ")，请缩小区间或加大步进值");
}

// The depth a row shows, as a multiple with one decimal of its size as the
// size cell writes it or in whole millimetres, is the depth that row gives
// taken back: a page that writes its depth from shownDepthMetres computes
// each combination at the depth its row shows, where depthMetres
// takes the range's own value.
TEST_F(SectionEnumerationTest, TheShownDepthIsTheDepthItsRowTakesBack) {
  setRange(kType, "1", "4", "1");
  setRange(kD, "1333.3", "1333.3", "0");
  setRange(kC, "500", "500", "0");
  setRange(kA, "3000", "3000", "0");
  setRange(kB, "1333.3", "2000", "666.7");
  setRange(kSide, "800", "800", "0");
  setRange(kMode, "2", "2", "1");
  setRange(kFrk, "5", "5", "0");
  auto expectRowsTakeBackTheirDepth = [&] {
    ASSERT_EQ(f.shownMetres.size(), static_cast<std::size_t>(raw.rowCount()));
    for (int r = 0; r < raw.rowCount(); ++r) {
      const std::vector<std::string> cells = raw.row(r);
      const double metres = vk::DepthMetresOfCell(cells[cDepth], *vk::SectionTypeOfWord(cells[cSection]),
                                                  cells[cFirst], cells[cSecond]);
      EXPECT_EQ(f.shownMetres[static_cast<std::size_t>(r)], metres) << row(r);
    }
  };
  // 2 circles, 2 ellipses, 4 rectangles and 2 squares.
  setRange(kDepth, "1.35d", "2.25d", "0.90d");
  run();
  ASSERT_EQ(raw.rowCount(), 10);
  expectRowsTakeBackTheirDepth();
  EXPECT_EQ(row(0), "ZH-01|圆  桩|1333.3|0|1.4d|1.80|2|5");
  EXPECT_EQ(vk::FormatFixed(f.shownMetres[0], 15, 2), "1.87");
  EXPECT_EQ(row(5), "ZH-06|矩形桩|3000|1333.3|2.3b|3.00|2|5");
  EXPECT_EQ(vk::FormatFixed(f.shownMetres[5], 15, 2), "3.07");

  f.shownMetres.clear();
  setRange(kDepth, "3514.6", "5534.6", "2020");
  run();
  ASSERT_EQ(raw.rowCount(), 10);
  expectRowsTakeBackTheirDepth();
  EXPECT_EQ(row(0), "ZH-01|圆  桩|1333.3|0|3515|3.51|2|5");
  EXPECT_EQ(vk::FormatFixed(f.shownMetres[0], 15, 2), "3.52");
}

TEST(SectionTakeBack, WritesTheSectionAndTheDepthOfARow) {
  vk::test::FakePlatform platform;
  SectionStandIn f;
  struct Case {
    const char* word;
    const char* first;
    const char* second;
    const char* depth;
    int item;
    const char* secondShown;
    double metres;
  };
  const Case cases[] = {
      {"圆  桩", "1200", "-", "2.0d", 0, "0", 2.4},     {"椭圆桩", "1200", "600", "1.5d", 1, "600", 1.8},
      {"矩形桩", "3000", "1000", "2.0b", 2, "1000", 2.0}, {"方  桩", "800", "800", "2500", 2, "800", 2.5},
  };
  for (const Case& k : cases) {
    f.cbb_jmlx.setItemIndex(1);
    ASSERT_TRUE(vk::TakeBackSection(k.word, [&](int i) { f.cbb_jmlx.setItemIndex(i); }, f.cbe_dd, f.cbe_tyzd,
                                    k.first, k.second));
    EXPECT_EQ(f.cbb_jmlx.itemIndex(), k.item) << k.word;
    EXPECT_EQ(f.cbe_dd.text(), k.first);
    EXPECT_EQ(f.cbe_tyzd.text(), k.secondShown);
    EXPECT_DOUBLE_EQ(vk::DepthMetresOfCell(k.depth, *vk::SectionTypeOfWord(k.word), k.first, k.second), k.metres);
  }
  EXPECT_FALSE(vk::TakeBackSection("桩", [&](int i) { f.cbb_jmlx.setItemIndex(i); }, f.cbe_dd, f.cbe_tyzd, "1", "2"));
  EXPECT_EQ(f.cbe_dd.text(), "800");
}

}  // namespace
