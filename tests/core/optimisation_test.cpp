// The optimisation page's engine on a small stand-in calculator, for what the
// socket resistance calculator cannot show: failures in the middle of a run,
// other enumeration orders, ties and percent columns in the sort, row colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/page/optimisation.h"
#include "tests/support/fakes.h"

namespace {

namespace colors = vk::colors;
using Strings = std::vector<std::string>;

enum Row : int { kRowA, kRowB, kRowK };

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
  Strings events;             // what the runs asked of the calculator besides combinations, in order
  std::optional<Strings> appendix;
  bool appendixUnreadable = false;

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

  void startRun(const std::vector<bool>&) override { events.push_back("start"); }
  void assign(const vk::OptimisationCombination& c) override {
    edt_a.setText(c.text(kRowA));
    edt_b.setText(c.text(kRowB));
    cbb_k.setItemIndex(c.whole(kRowK) - 1);
  }
  bool calculateCombination() override {
    last = calculate();
    return !last.refused();
  }
  void showCombination() override {
    events.push_back("show");
    show(last);
  }
  void endRun() override { events.push_back("end"); }
  void takeBack(const std::vector<std::string>& cells) override {
    edt_a.setText(cells[1]);
    edt_b.setText(cells[2]);
  }
  std::optional<Strings> runAppendix() const override {
    if (appendixUnreadable) vk::StrToFloat("附录x");
    return appendix;
  }
  void writeRow(const vk::OptimisationCombination&, vk::ResultRow& row) const override {
    row << row.blank() << row.typed(edt_a.text()) << row.typed(edt_b.text()) << row.typed(cbb_k.text())
        << row.typed(YText(last.values)) << row.typed(ShareText(last.values));
    if (colouredRows && last.values.y > 4) row.setColor(colors::Red);
  }

 private:
  static vk::CalculatorConfig Config() {
    vk::CalculatorConfig c;
    c.className = "STAND_IN";
    c.code = {"试验规程", "TEST-1", "TEST-1"};
    return c;
  }
};

enum Col : int { cNo, cA, cB, cK, cY, cShare };

vk::OptimisationDescription Describe(StandIn& f) {
  vk::OptimisationDescription d;
  d.options = {
      {.item = "a", .minimum = "1", .maximum = "3", .step = "1", .kind = vk::RangeKind::Real,
       .negativeMessage = "a不能为负值", .text = vk::OptionText::General()},
      {.item = "b", .minimum = "1", .maximum = "1", .step = "1", .kind = vk::RangeKind::Real,
       .negativeMessage = "b不能为负值", .text = vk::OptionText::Fixed(1)},
      {.item = "k", .minimum = "1", .maximum = "3", .step = "1", .kind = vk::RangeKind::Integer, .low = 1, .high = 3},
  };
  d.screenings = {{.item = "筛选 y", .minimum = "0", .maximum = "0", .columns = {cY}},
                  {.item = "筛选 share", .minimum = "0", .maximum = "0", .columns = {cShare}}};
  d.calculator = &f;
  d.columns = {{.header = "编号", .rawWidth = 70, .screenedWidth = 70, .cell = vk::ResultCell::PileNumber()},
               {.header = "a", .rawWidth = 72, .screenedWidth = 70},
               {.header = "b", .rawWidth = 72, .screenedWidth = 70},
               {.header = "k", .rawWidth = 72, .screenedWidth = 70},
               {.header = "y", .rawWidth = 72, .screenedWidth = 70},
               {.header = "share", .rawWidth = 72, .screenedWidth = 70}};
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
  ASSERT_EQ(page.sortStates(), (std::vector<int>{1, 0}));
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
  EXPECT_EQ(page.sortStates(), (std::vector<int>{0, 0}));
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

// However a run ends, the calculator hears of it once, after the input page
// shows the run's last combination (a refused run shows the one before the
// refused one first); a calculator that puts inputs back at the end relies
// on coming after the show.
TEST_F(OptimisationTest, ARunEndsOnceAfterItsLastShowHoweverItEnds) {
  struct Case {
    const char *lo, *hi, *why;
    Strings events;
  } cases[] = {{"1", "3", "finished", {"start", "show", "end"}},
               {"11", "13", "refused at a = 13", {"start", "show", "show", "end"}},
               // the text is found unreadable when the refused combination is shown
               {"5", "8", "unreadable at a = 7", {"start", "show", "show", "end"}}};
  for (const Case& c : cases) {
    setRange(0, c.lo, c.hi, "1");
    f.events.clear();
    run();
    EXPECT_EQ(f.events, c.events) << c.why;
  }
}

// The files of a run end with what the calculator described when the run
// started, set off by an empty line; a description that cannot be made
// fails the save that asks for it, not the run.
TEST_F(OptimisationTest, TheFilesEndWithTheRunsAppendix) {
  const std::string name = f.rawResultFileName();
  auto savedTail = [&] {
    f.dispatch([&] { page.cbt_YHsave.click(); });
    const Strings& lines = platform.documents.file(name).lines;
    Strings tail;
    for (auto it = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("计算时间"); });
         it != lines.end(); ++it)
      tail.push_back(*it);
    return tail;
  };
  struct Case {
    std::optional<Strings> appendix;
    Strings tail;
  } cases[] = {{std::nullopt, {"计算时间：2026/12/12 9:05:07"}},
               {Strings{}, {"计算时间：2026/12/12 9:05:07", ""}},
               {Strings{"附录一", "附录二"}, {"计算时间：2026/12/12 9:05:07", "", "附录一", "附录二"}}};
  for (const Case& c : cases) {
    f.appendix = c.appendix;
    run();
    f.appendix = Strings{"运行之后"};  // the inputs of the moment are not the run's
    EXPECT_EQ(savedTail(), c.tail);
    setRange(0, "1", "3", "1");
  }

  f.appendixUnreadable = true;
  run();
  f.appendixUnreadable = false;
  EXPECT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：9 根");
  const int writes = platform.documents.file(name).writes;
  f.dispatch([&] { page.cbt_YHsave.click(); });
  EXPECT_EQ(platform.documents.file(name).writes, writes);
  ASSERT_FALSE(platform.dialogs.errors.empty());
  EXPECT_NE(platform.dialogs.errors.back().find("附录x"), std::string::npos);
}

// A concrete grade text is read whole: a capital "C" and digits, blanks
// around allowed. Anything else is named whole in the error, never read from
// its tail.
TEST(GradeNumber, ReadsAGradeWholeOrNamesItWhole) {
  const std::pair<const char*, long long> read[] = {{"C35", 35}, {" C35 ", 35}, {"C60", 60}, {"C5", 5}, {"C075", 75}};
  for (const auto& [text, grade] : read) EXPECT_EQ(vk::GradeNumber(text), grade) << text;
  for (const char* text : {"X35", "c35", "强35", "😀35", "35", "5", "C-35", "C+35", "C 35", "CC35", "C35x", "C3 5", "C",
                           "", " ", "C99999999999999999999"}) {
    try {
      vk::GradeNumber(text);
      ADD_FAILURE() << "read \"" << text << '"';
    } catch (const vk::ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), '"' + std::string(text) + "\" 不是有效的整数");
    }
  }
}

}  // namespace
