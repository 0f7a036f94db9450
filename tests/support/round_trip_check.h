#pragma once
// The round trip of an optimisation page against its own calculator
// (tests/core/common/optimisation_round_trip_test.cpp): a run of a few
// thousand combinations, and a run that a refusal stops midway, must show
// exactly what fresh windows show when they compute the same combinations
// one by one.
//
// Runs over round sizes (its traits' `sheetRuns`), which together vary every
// range row of the page, have every row taken back and computed: every
// number of the row must stand in the sheets of its pile, but for the
// columns formed from a result field's displayed text (`fromShown`), and
// every word and depth multiple of the row must read what the window then
// shows; their saved files must head each socket depth with the unit of
// what stands beneath.
//
// Each calculator with an optimisation page gives its traits beside its own
// optimisation tests, as a specialization of RoundTrip (the ranges of its
// runs, what each result column must read in a fresh window, the words its
// run must cross), and registers its round trip:
//
//   namespace vk::test {
//   template <>
//   struct RoundTrip<TZKW_FRM_GBZJ1> : RoundTripDefaults { ... };
//   }  // namespace vk::test
//   const vk::test::Registered<vk::test::RoundTripRuns> kRoundTrip{"TZKW_FRM_GBZJ1",
//                                                                 vk::test::RoundTripOf<vk::TZKW_FRM_GBZJ1>()};
//
// Everything is read through the controls' names and the grids' cells, as a
// user sees them, so the comparison holds however the run is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "tests/support/calculator_data.h"
#include "tests/support/fakes.h"
#include "tests/support/sheet_columns.h"
#include "tests/support/round_trip.h"

namespace vk::test {

// One range row as typed into the range grid; a null cell is left as it is.
struct RangeEdit {
  int row;
  const char* minimum;
  const char* maximum = nullptr;
  const char* step = nullptr;
};

// What a result cell must read, from the fresh window that computed its
// row's combination (the row itself only where an input is shown in other
// units than its cell).
using Row = std::vector<std::string>;
using Expected = std::function<std::string(const Form& fresh, const Row& row, int column)>;
struct Column {
  Expected expected;
  Column() = default;  // not compared here (the pile number)
  Column(std::nullptr_t) {}
  Column(Source s) : expected([s](const Form& f, const Row&, int) { return s(f); }) {}
  Column(Expected e) : expected(std::move(e)) {}
};

// A number that only the sheets show: the fresh window's table sheet must
// hold the cell's text as one of its fields.
inline Column InSheet() {
  return Expected([](const Form& f, const Row& row, int column) -> std::string {
    const std::string& cell = row[static_cast<std::size_t>(column)];
    for (const std::string& line : Named<Memo>(f, "meo_jisuanjieguo_Xls").lines()) {
      std::size_t at = 0;
      while (at < line.size()) {
        const std::size_t begin = line.find_first_not_of(' ', at);
        if (begin == std::string::npos) break;
        const std::size_t end = std::min(line.find(' ', begin), line.size());
        if (line.compare(begin, end - begin, cell) == 0) return cell;
        at = end;
      }
    }
    const auto& lines = Named<Memo>(f, "meo_jisuanjieguo_Xls").lines();
    return "no field of the table sheet reads " + cell + (lines.size() > 4 ? ": " + lines[lines.size() - 4] : "");
  });
}

// A number as a row cell or a sheet writes it: its value, its decimals, and
// whether it is a percentage.
struct WrittenNumber {
  std::string text;  // without the "%"
  double value = 0;
  int decimals = 0;
  bool percent = false;
};

// The number a whole cell reads as ("0.0512", "45%"), none for a word.
inline std::optional<WrittenNumber> NumberOfCell(const std::string& cell) {
  WrittenNumber n;
  n.percent = !cell.empty() && cell.back() == '%';
  n.text = n.percent ? cell.substr(0, cell.size() - 1) : cell;
  if (n.text.empty() || n.text.find_first_not_of("-0123456789.") != std::string::npos) return std::nullopt;
  if (!TryStrToFloat(n.text, n.value)) return std::nullopt;
  const std::size_t point = n.text.find('.');
  n.decimals = point == std::string::npos ? 0 : static_cast<int>(n.text.size() - point - 1);
  return n;
}

// Every number written in the lines, wherever it stands among words, rules
// and units.
inline std::vector<WrittenNumber> NumbersIn(const std::vector<std::string>& lines) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<WrittenNumber> numbers;
  for (const std::string& line : lines) {
    std::size_t i = 0;
    while (i < line.size()) {
      if (!digit(line[i])) {
        ++i;
        continue;
      }
      std::size_t begin = i;
      if (begin > 0 && line[begin - 1] == '-' && (begin < 2 || !digit(line[begin - 2]))) --begin;
      while (i < line.size() && digit(line[i])) ++i;
      if (i + 1 < line.size() && line[i] == '.' && digit(line[i + 1])) {
        ++i;
        while (i < line.size() && digit(line[i])) ++i;
      }
      std::string text = line.substr(begin, i - begin);
      if (i < line.size() && line[i] == '%') text += '%';
      if (auto n = NumberOfCell(text)) numbers.push_back(*n);
    }
  }
  return numbers;
}

// Whether the sheets' numbers show the cell's number: one of them written
// alike; or one with more decimals that rounds to it (either neighbour where
// it lies exactly on the half of the cell's last digit, as the shown digits
// cannot tell how the value itself rounds); or, where no number of the
// cell's decimals stands within a unit of its last digit (the same quantity
// one off), one with fewer decimals that the cell rounds to.
inline bool ShownAmong(const WrittenNumber& cell, const std::vector<WrittenNumber>& sheet) {
  const double unit = std::pow(10.0, -cell.decimals);
  bool oneOff = false, coarser = false;
  for (const WrittenNumber& n : sheet) {
    if (n.percent != cell.percent) continue;
    if (n.text == cell.text) return true;
    if (n.decimals == cell.decimals) {
      if (std::fabs(n.value - cell.value) <= unit * (1 + 1e-9)) oneOff = true;
      continue;
    }
    if (n.decimals < cell.decimals) {
      if (FormatFixed(cell.value, 15, n.decimals) == FormatFixed(n.value, 15, n.decimals)) coarser = true;
      continue;
    }
    const double scaled = n.value / unit;
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-9) {
      if (std::fabs(n.value - cell.value) <= 0.5 * unit * (1 + 1e-9)) return true;
    } else if (FormatFixed(n.value, 15, cell.decimals) == FormatFixed(cell.value, 15, cell.decimals)) {
      return true;
    }
  }
  return coarser && !oneOff;
}

// The lines of both sheets of a window.
inline std::vector<std::string> SheetLines(const Form& f) {
  std::vector<std::string> lines = Named<Memo>(f, "meo_jisuanjieguo_Doc").lines();
  const std::vector<std::string>& table = Named<Memo>(f, "meo_jisuanjieguo_Xls").lines();
  lines.insert(lines.end(), table.begin(), table.end());
  return lines;
}

// A number the page writes from the calculation's value, which a grid cell
// holds only to 15 digits: one of the fresh window's sheets must show it.
inline Column InSheets() {
  return Expected([](const Form& f, const Row& row, int column) -> std::string {
    const std::string& cell = row[static_cast<std::size_t>(column)];
    const std::optional<WrittenNumber> n = NumberOfCell(cell);
    return n && ShownAmong(*n, NumbersIn(SheetLines(f))) ? cell : "a number neither sheet of the pile shows";
  });
}

// A value the page writes from the calculation with `decimals` decimals,
// which the window shows in a grid cell to 15 digits (`cell`): the cell's
// number so written, but either neighbour where the cell's text lies
// exactly on the half of the last decimal, as the value itself may lie a
// little either side of it.
inline Column FixedOfValue(Source cell, int decimals) {
  return Expected([=](const Form& f, const Row& row, int column) -> std::string {
    const std::string& written = row[static_cast<std::size_t>(column)];
    const double x = StrToFloat(cell(f)), unit = std::pow(10.0, -decimals), scaled = x / unit;
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-9)
      for (double below : {std::floor(scaled), std::floor(scaled) + 1})
        if (written == FormatFixed(below * unit, 10, decimals)) return written;
    return FormatFixed(x, 10, decimals);
  });
}

// The text is a number (an integrity index) rather than a word (a grade).
inline bool IsNumber(const std::string& text) {
  double v = 0;
  return TryStrToFloat(text, v);
}

// Which of two words: `number` when the field holds a number, `word` otherwise.
inline Source NumberOrWord(std::string field, std::string word, std::string number) {
  return [=](const Form& f) { return IsNumber(Named<Edit>(f, field).text()) ? number : word; };
}

// The item number (from 1) a list shows.
inline Source ItemNumber(std::string list) {
  return [=](const Form& f) { return std::to_string(Named<ComboBox>(f, list).itemIndex() + 1); };
}

// A result column whose number is formed from a result field's rounded,
// displayed text rather than from the calculation's value, and why.
struct FromShown {
  int column;
  const char* reason;
};

// What every page's traits may leave out.
struct RoundTripDefaults {
  // Before the page is opened (a warning panel agreed to).
  static void open(Form&) {}
  // On the input page before the run: a typed coefficient or a hint.
  static void prepare(Form&) {}
  // The colour a row is drawn in, from what the window that computed it shows.
  static Color rowColour(const Form&) { return colors::Default; }
  static inline const std::vector<Color> colours = {colors::Default};
  // Share columns {share, part, whole}: rows whose shown part over shown
  // whole lies on a rounding tie are sampled.
  static inline const std::vector<std::array<int, 3>> shares = {};
  // d of 1e200 overflows the section area: the first diameter's rows are
  // made, then the second diameter is refused.
  static inline const std::vector<RangeEdit> stop = {{0, "1000", "1e200", "0"}};
  // Controls a run puts back as they were when it started, whatever its
  // last combination did to them; compared with that, not with a fresh window.
  static inline const std::vector<std::string> restoredByRun = {};
  // What a completed run does after its last combination, beyond showing it.
  static void afterRun(Form&) {}
  // The columns whose numbers are formed from what result fields display,
  // rounded, and so may stand one off the sheets' own.
  static inline const std::vector<FromShown> fromShown = {};
};

// A row drawn red where the window shows its main result red (beyond the code).
inline Color RedWhereRaIs(const Form& f) {
  return Named<Edit>(f, "edt_ra").fontColor() == colors::Red ? colors::Red : colors::Default;
}

template <class Calculator>
struct RoundTrip;

inline std::vector<std::string> ProcessWords() { return std::vector<std::string>{"干 作 业", "泥浆护壁", "后 注 浆"}; }
inline std::vector<std::string> PsiC() { return std::vector<std::string>{"0.90", "0.70", "0.80"}; }
inline std::vector<std::string> SectionWords() { return std::vector<std::string>{"圆  桩", "椭圆桩", "矩形桩", "方  桩"}; }
inline std::vector<std::string> Verdicts() { return std::vector<std::string>{"合规", "超规"}; }

inline std::vector<std::string> Methods() { return {kEquivalentMethodWords.begin(), kEquivalentMethodWords.end()}; }

// Section sizes of the pages over section types: 4 circles, 12 ellipses,
// 9 rectangles (every short side below every long one, and at least half
// of it) and 3 squares.
inline std::vector<RangeEdit> Sections() { return std::vector<RangeEdit>{{0, "1", "4", "1"},         {1, "800", "2000", "400"},
                                          {2, "400", "1200", "400"},  {3, "2000", "2400", "200"},
                                          {4, "1200", "1800", "300"}, {5, "1000", "2000", "500"}}; }
// `first`, then `rest`.
inline std::vector<RangeEdit> Joined(std::vector<RangeEdit> first, const std::vector<RangeEdit>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}
inline std::vector<RangeEdit> WithSections(const std::vector<RangeEdit>& rest) { return Joined(Sections(), rest); }
inline std::vector<RangeEdit> SectionStop() { return std::vector<RangeEdit>{{1, "800", "1e200", "0"}}; }

// Round section sizes for the runs against the sheets, where results fall
// on exact halves of their last shown digit, every size row over two
// values: 2 circles, 4 ellipses, 4 rectangles and 2 squares.
inline std::vector<RangeEdit> RoundSections() { return std::vector<RangeEdit>{{0, "1", "4", "1"},         {1, "1500", "2500", "1000"},
                                               {2, "1000", "1500", "500"}, {3, "2500", "3000", "500"},
                                               {4, "1500", "2000", "500"}, {5, "1500", "2500", "1000"}}; }
inline std::vector<RangeEdit> WithRoundSections(const std::vector<RangeEdit>& rest) { return Joined(RoundSections(), rest); }
// One round section of each type, for a second run against the sheets.
inline std::vector<RangeEdit> OneRoundSectionEach() { return std::vector<RangeEdit>{{0, "1", "4", "1"},         {1, "2500", "2500", "500"},
                                                     {2, "1000", "1000", "500"}, {3, "2500", "2500", "500"},
                                                     {4, "1500", "1500", "500"}, {5, "1500", "1500", "500"}}; }
inline std::vector<RangeEdit> WithOneRoundSectionEach(const std::vector<RangeEdit>& rest) {
  return Joined(OneRoundSectionEach(), rest);
}

// Socket depths of the runs against the sheets, one run each: multiples
// with two decimals, which a row writes with one ("1.35d" as "1.4d", "2.25d"
// as "2.3d"), and millimetres with a decimal, which a row may write whole
// ("3514.6" as "3515", whose metres round to 3.52 where 3.5146 m rounds to
// 3.51; both at least a diameter, and the length of the longest ellipse).
// Each combination must be computed at the depth its row shows and a
// take-back restores.
inline RangeEdit MultipleDepths(int row) { return {row, "1.35d", "2.25d", "0.90d"}; }
inline RangeEdit MillimetreDepths(int row) { return {row, "3514.6", "5534.6", "2020"}; }

inline Source SectionWord() { return SectionWordOf("cbb_jmlx", "cbe_dd", "cbe_tyzd"); }
inline Source SecondSize() { return SecondSizeOf("cbb_jmlx", "cbe_tyzd"); }

// The columns of a resistance split into side and tip: hr/d, ζs, Qrs and
// its share, ζp, Qrp and its share, Qrk.
inline std::vector<Column> SplitColumns() {
  return {DepthRatio("cbe_hr", "cbe_dd"),
          Text("edt_kesais"),
          Text("edt_Qrs"),
          Share(Text("edt_Qrs"), Text("edt_Qrk")),
          Text("edt_kesaip"),
          Text("edt_Qrp"),
          Share(Text("edt_Qrp"), Text("edt_Qrk")),
          Text("edt_Qrk")};
}
// {share, part, whole} of the split columns when they start at column 7.
inline std::vector<std::array<int, 3>> SplitShares() { return std::vector<std::array<int, 3>>{{10, 9, 14}, {13, 12, 14}}; }

// `first`, then `rest`.
inline std::vector<Column> Then(std::vector<Column> first, const std::vector<Column>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The research pages: past the warning panel, rows beyond the code drawn
// red and their verdict "超规".
struct ResearchRoundTrip : RoundTripDefaults {
  template <class Window>
  static void open(Window& f) {
    f.dispatch([&] { f.alert.cbt_tongyi.click(); });
  }
  static Color rowColour(const Form& f) { return RedWhereRaIs(f); }
  static inline const std::vector<Color> colours = {colors::Default, colors::Red};
  static Source verdict() {
    return [](const Form& f) { return RedWhereRaIs(f) == colors::Red ? Verdicts()[1] : Verdicts()[0]; };
  }
};

// The pages of the 22-column rock layer grid.
inline std::vector<Column> LayeredColumns(bool withTotal) {
  namespace col = layered_columns;
  const std::string g = "StringGrid_QB2";
  auto number = [g](int column) { return [g, column](const Form& f) { return StrToFloat(Cell(g, column)(f)); }; };
  auto percent = [](double v) { return std::isfinite(v) ? FormatFixed(v, 10, 0) + "%" : std::string("-"); };
  Source side = [number, percent](const Form& f) {
    return percent((1 - number(col::kTip)(f) / number(col::kTotal)(f)) * 100);
  };
  Source tip = [number, percent](const Form& f) {
    return percent(number(col::kTip)(f) * 100 / number(col::kTotal)(f));
  };
  std::vector<Column> c = {nullptr,
                           SectionWord(),
                           Text("cbe_dd"),
                           SecondSize(),
                           Text("edt_ra"),
                           Cell(g, col::kLr),
                           Cell(g, col::kFrk),
                           Cell(g, col::kWeathering),
                           ItemNumber("cbb_wanzhengchengdu"),
                           IfItem("cbb_wanzhengchengdu", 1, Cell(g, col::kKv), Cell(g, col::kGrade)),
                           Fixed(Cell(g, col::kC1), 3),
                           Fixed(Cell(g, col::kC2), 3),
                           Fixed(Cell(g, col::kSideSum), 0),
                           side,
                           Fixed(Cell(g, col::kTip), 0),
                           tip};
  if (withTotal) c.push_back(Fixed(Cell(g, col::kTotal), 0));
  c.push_back(Const(""));
  return c;
}

// The snapshot line of control `name`.
inline std::string LineOf(const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& line : lines)
    if (line.rfind(name + " ", 0) == 0) return line;
  return {};
}

// The lines of two snapshots that differ, for a readable failure.
inline std::string Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string out;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) out += "\n  run:   " + x + "\n  fresh: " + y;
  }
  return out;
}

// The round trip of the optimisation page of `Calculator`, with its traits
// RoundTrip<Calculator>.
template <class Calculator>
class RoundTripCheck {
 public:
  using Traits = RoundTrip<Calculator>;

  static std::unique_ptr<Calculator> window() {
    auto f = std::make_unique<Calculator>();
    Traits::open(*f);
    return f;
  }
  static void click(Calculator& f, Button& b) { f.dispatch([&] { b.click(); }); }
  static ResultTable& raw(Calculator& f) { return f.youHua.Grid2_Youhuajieguo; }

  // The run window: the page opened, the ranges typed as the grid's editor
  // commits them, "计算" pressed.
  static std::unique_ptr<Calculator> ran(const std::vector<RangeEdit>& ranges) {
    auto f = window();
    f->dispatch([&] { Traits::prepare(*f); });
    click(*f, f->cbt_YouHua);
    Grid& g = f->youHua.Grid1_Youhuaxuanxiang;
    for (const RangeEdit& r : ranges) {
      int column = 1;
      for (const char* text : {r.minimum, r.maximum, r.step}) {
        if (text != nullptr)
          f->dispatch([&] {
            g.setCell(column, r.row, text);
            g.onCellEdited(column, r.row);
          });
        ++column;
      }
    }
    before = Snapshot(*f);
    click(*f, f->youHua.cbt_YHcompute);
    return f;
  }
  // The run window's page as it was right before "计算".
  static inline std::vector<std::string> before;

  // A fresh window with `shown`'s inputs, computed with "计算" on its input
  // page (so its sheets hold the pile too).
  static std::unique_ptr<Calculator> freshLike(const Calculator& shown) {
    auto f = window();
    CopyInputs(shown, *f);
    // What a row does not hold is as the user set it before the run.
    f->dispatch([&] { Traits::prepare(*f); });
    click(*f, f->cbt_compute);
    return f;
  }

  // The sampled rows, in run order, each taken back and computed in a
  // fresh window that must show its cells; and the input page of the run's
  // window against a window that computed the same rows one after the
  // other, the refusing combination last where a refusal stopped the run
  // (what a calculation leaves on the page can depend on the ones before:
  // colours, captions, cells a refusal leaves as they were).
  static void expectRowsAndInputPageOfFresh(Calculator& run, const std::vector<int>& rows, bool stopped,
                                            const std::vector<std::string>& beforeRun) {
    std::vector<std::string> a = Snapshot(run, stopped);
    for (const std::string& name : Traits::restoredByRun)
      EXPECT_EQ(LineOf(a, name), LineOf(beforeRun, name)) << run.className() << " does not put " << name << " back";
    // The label and logo a run shows whatever it computes.
    EXPECT_TRUE(run.lb_shuoming.visible());
    EXPECT_FALSE(run.img_Logo.visible());
    auto refusing = window();
    CopyInputs(run, *refusing);
    auto replay = window();
    replay->dispatch([&] { Traits::prepare(*replay); });
    click(*replay, replay->cbt_YouHua);
    for (int r : rows) {
      expectRowOfFresh(run, r);
      CopyInputs(run, *replay);
      click(*replay, replay->cbt_compute);
    }
    CopyInputs(*refusing, *replay);
    replay->dispatch([&] { Traits::prepare(*replay); });
    click(*replay, replay->cbt_compute);
    if (!stopped) replay->dispatch([&] { Traits::afterRun(*replay); });
    std::vector<std::string> b = Snapshot(*replay, stopped);
    // A window that never ran shows its logo until its first message.
    auto shown = [](std::vector<std::string>& lines) {
      for (auto& line : lines)
        for (const char* name : {"lb_shuoming ", "img_Logo "})
          if (line.rfind(name, 0) == 0) line = name + line.substr(line.find(' ', std::string(name).size()) + 1);
    };
    shown(a);
    shown(b);
    for (const std::string& name : Traits::restoredByRun) {
      std::erase(a, LineOf(a, name));
      std::erase(b, LineOf(b, name));
    }
    EXPECT_TRUE(a == b) << run.className() << ": the input page differs from a fresh window's" << Difference(a, b);
  }

  // Row r's inputs back on the run window's input page, by a double click.
  static void takeBack(Calculator& run, int r) {
    if (!run.YouHuaFormLayer.visible()) click(run, run.cbt_YouHua);
    run.dispatch([&] { raw(run).onCellDblClick(1, r); });
  }

  // Row r taken back in the run's window and computed in a fresh one: each
  // cell and the row's colour as that window shows them.
  static void expectRowOfFresh(Calculator& run, int r) {
    ResultTable& g = raw(run);
    const std::vector<std::string> cells = g.row(r);
    const Color colour = g.rowColor(r);
    takeBack(run, r);
    const auto fresh = freshLike(run);
    const std::vector<Column> columns = Traits::columns();
    ASSERT_EQ(static_cast<int>(columns.size()), g.columnCount()) << run.className();
    for (int c = 0; c < g.columnCount(); ++c) {
      const Column& column = columns[static_cast<std::size_t>(c)];
      if (!column.expected) continue;
      EXPECT_EQ(cells[static_cast<std::size_t>(c)], column.expected(*fresh, cells, c))
          << run.className() << " row " << r << " column " << c << " \"" << g.column(c).header << "\"";
    }
    EXPECT_EQ(ColorName(colour), ColorName(Traits::rowColour(*fresh))) << run.className() << " row " << r;
  }

  // Pile numbers count the rows: "ZH-" and the row number zero-padded to
  // the digits of the count, or (`plain`) the bare row number.
  static void expectPileNumbers(Calculator& f, bool plain) {
    ResultTable& g = raw(f);
    const int width = static_cast<int>(std::to_string(g.rowCount()).size());
    for (int r = 0; r < g.rowCount(); ++r) {
      std::string n = std::to_string(r + 1);
      if (!plain) n = "ZH-" + std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(n.size()))), '0') + n;
      ASSERT_EQ(g.cell(0, r), n) << f.className() << " row " << r;
    }
  }

  // The rows worth taking back: first, last, the first of each word of the
  // covered columns and of each row colour, and rows on a rounding tie.
  static std::vector<int> samples(Calculator& f) {
    ResultTable& g = raw(f);
    std::set<int> rows = {0, g.rowCount() - 1};
    std::set<std::pair<int, std::string>> seen;
    std::set<Color> colours;
    int ties = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
      for (const auto& [column, words] : Traits::covers)
        if (seen.insert({column, g.cell(column, r)}).second) rows.insert(r);
      if (colours.insert(g.rowColor(r)).second) rows.insert(r);
      for (const auto& [share, part, whole] : Traits::shares) {
        const double x = 100 * StrToFloat(g.cell(part, r)) / StrToFloat(g.cell(whole, r));
        if (ties < 6 && std::isfinite(x) && x - std::floor(x) == 0.5) {
          rows.insert(r);
          ++ties;
        }
      }
    }
    return {rows.begin(), rows.end()};
  }

  // A complete run: every word and colour it must show, its pile numbers,
  // the sampled rows and its input page against fresh windows.
  static void completeRun() {
    auto f = ran(Traits::run);
    ResultTable& g = raw(*f);
    const int rows = g.rowCount();
    ASSERT_EQ(f->lb_YHxingxi.text(), "计算完成，桩数：" + std::to_string(rows) + " 根") << f->lb_shuoming.text();
    EXPECT_GE(rows, 1000);
    EXPECT_LE(rows, 12000);

    // The run crosses every word the page can show in its covered columns,
    // and every row colour.
    for (const auto& [column, words] : Traits::covers) {
      std::set<std::string> shown;
      for (int r = 0; r < rows; ++r) shown.insert(g.cell(column, r));
      for (const std::string& w : words) EXPECT_TRUE(shown.count(w)) << "no row shows " << w << " in column " << column;
    }
    std::set<Color> colours;
    for (int r = 0; r < rows; ++r) colours.insert(g.rowColor(r));
    EXPECT_EQ(colours, std::set<Color>(Traits::colours.begin(), Traits::colours.end()));
    expectPileNumbers(*f, false);

    expectRowsAndInputPageOfFresh(*f, samples(*f), false, before);
  }

  // A run that a refusal stops midway: the rows before it and the refusing
  // combination on the input page.
  static void stoppedRun() {
    auto f = ran(Traits::stop);
    ASSERT_EQ(f->lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
    EXPECT_EQ(f->lb_YHxingxi.fontColor(), colors::Red);
    ASSERT_GT(raw(*f).rowCount(), 0) << "the refusal should come after some rows";
    EXPECT_EQ(f->lb_shuoming.fontColor(), colors::Red);

    expectRowsAndInputPageOfFresh(*f, samples(*f), true, before);
  }

  // Runs over round sizes, where results fall on exact halves of their
  // last shown digit, that together vary every range row of the page: every
  // row of each taken back and computed on the input page. Every number of
  // the row must stand in the sheets that computation added, as the pile's
  // sheets print it (only the columns formed from a result field's displayed
  // text are left out), and every word and depth multiple of the row must
  // read what the window then shows (the traits' columns), as must the
  // row's colour: a row whose input the run computed otherwise than the row
  // shows and a take-back restores fails, naming its window.
  static void rowsInSheets() {
    std::vector<RangeCells> runs;
    for (const std::vector<RangeEdit>& ranges : Traits::sheetRuns) {
      auto f = ran(ranges);
      runs.push_back(rangeCells(*f));
      rowsOfRunInSheets(*f);
      if (::testing::Test::HasFatalFailure()) return;
      expectDepthHeadings(*f);
    }
    expectEveryRangeRowVaried(*window(), runs);
  }

  // The minimum and maximum cells of each option and switch row of the range
  // grid, as a run read them.
  using RangeCells = std::vector<std::array<std::string, 2>>;
  static RangeCells rangeCells(Calculator& f) {
    const OptimisationDescription& d = f.youHua.description();
    const Grid& g = f.youHua.Grid1_Youhuaxuanxiang;
    RangeCells cells;
    for (std::size_t r = 0; r < d.options.size() + d.switches.size(); ++r)
      cells.push_back({g.cell(1, static_cast<int>(r)), g.cell(2, static_cast<int>(r))});
    return cells;
  }

  // The runs against the sheets, `runs`, take two values at least of every
  // option row in one of them, each switch row ticked in one and not in
  // another, and a socket depth row as multiples with two decimals in one
  // and as millimetres with a decimal in another: a page that computes some
  // input otherwise than its rows show can't slip through between round
  // values. A row they leave alone is named with its window.
  static void expectEveryRangeRowVaried(const Calculator& f, const std::vector<RangeCells>& runs) {
    const OptimisationDescription& d = f.youHua.description();
    // A bound's number: a grade without its "C", a multiple without its letter.
    auto number = [](std::string text, char letter) -> std::optional<WrittenNumber> {
      if (!text.empty() && text.front() == 'C') text.erase(0, 1);
      if (!text.empty() && text.back() == letter) text.pop_back();
      return NumberOfCell(text);
    };
    for (std::size_t r = 0; r < d.options.size(); ++r) {
      const OptionRow& row = d.options[r];
      bool varied = false, twoDecimalMultiples = false, millimetresWithADecimal = false;
      for (const RangeCells& run : runs) {
        const auto& [minimum, maximum] = run[r];
        const std::optional<WrittenNumber> lo = number(minimum, row.letter), hi = number(maximum, row.letter);
        if (!lo || !hi) continue;
        varied = varied || lo->value < hi->value;
        if (minimum.find(row.letter) != std::string::npos)
          twoDecimalMultiples = twoDecimalMultiples || (lo->decimals == 2 && hi->decimals == 2);
        else
          millimetresWithADecimal = millimetresWithADecimal || std::floor(lo->value) != lo->value ||
                                    std::floor(hi->value) != hi->value;
      }
      EXPECT_TRUE(varied) << f.className() << ": no run against the sheets takes two values of range row " << r
                          << " \"" << row.item << "\"";
      if (row.kind != RangeKind::SocketDepth) continue;
      EXPECT_TRUE(twoDecimalMultiples) << f.className() << ": no run against the sheets gives range row " << r << " \""
                                       << row.item << "\" as multiples with two decimals (\"1.35d\")";
      EXPECT_TRUE(millimetresWithADecimal) << f.className() << ": no run against the sheets gives range row " << r
                                           << " \"" << row.item << "\" as millimetres with a decimal (\"3514.6\")";
    }
    for (std::size_t s = 0; s < d.switches.size(); ++s) {
      std::set<bool> ticked;
      for (const RangeCells& run : runs) {
        double v = 0;
        if (TryStrToFloat(run[d.options.size() + s][0], v)) ticked.insert(v > 0);
      }
      EXPECT_EQ(ticked.size(), 2u) << f.className() << ": the runs against the sheets do not turn switch row \""
                                   << d.switches[s].item << "\" both on and off";
    }
  }

  // Every row of a run taken back and computed: its numbers in its pile's
  // sheets, its words, depth multiples and colour as the window then shows
  // them.
  static void rowsOfRunInSheets(Calculator& f) {
    ResultTable& g = raw(f);
    const int rows = g.rowCount();
    ASSERT_EQ(f.lb_YHxingxi.text(), "计算完成，桩数：" + std::to_string(rows) + " 根")
        << f.className() << ": " << f.lb_shuoming.text();
    EXPECT_GE(rows, 20) << f.className();
    EXPECT_LE(rows, 400) << f.className();
    std::set<int> fromShown;
    for (const FromShown& c : Traits::fromShown) fromShown.insert(c.column);
    const std::vector<Column> columns = Traits::columns();
    ASSERT_EQ(static_cast<int>(columns.size()), g.columnCount()) << f.className();
    std::vector<std::vector<std::string>> cells;
    std::vector<Color> colours;
    for (int r = 0; r < rows; ++r) {
      cells.push_back(g.row(r));
      colours.push_back(g.rowColor(r));
    }
    int faults = 0;
    for (int r = 0; r < rows && faults < 12; ++r) {
      const std::vector<std::string>& row = cells[static_cast<std::size_t>(r)];
      takeBack(f, r);
      // What a row does not hold is as the user set it before the run.
      f.dispatch([&] { Traits::prepare(f); });
      // What the computation added to the sheets or rewrote at their end
      // (a table's closing lines), from the last lines each held before.
      struct Before {
        const Memo* memo;
        std::size_t count;
        std::vector<std::string> tail;
      };
      std::vector<Before> sheetsBefore;
      for (const Memo* memo : {&f.meo_jisuanjieguo_Doc, &f.meo_jisuanjieguo_Xls}) {
        const std::vector<std::string>& lines = memo->lines();
        const std::size_t kept = std::min<std::size_t>(16, lines.size());
        sheetsBefore.push_back({memo, lines.size(), {lines.end() - static_cast<std::ptrdiff_t>(kept), lines.end()}});
      }
      click(f, f.cbt_compute);
      std::vector<std::string> added;
      for (const Before& b : sheetsBefore) {
        const std::vector<std::string>& now = b.memo->lines();
        std::size_t same = b.count - b.tail.size();
        for (const std::string& line : b.tail) {
          if (same >= now.size() || now[same] != line) break;
          ++same;
        }
        added.insert(added.end(), now.begin() + static_cast<std::ptrdiff_t>(same), now.end());
      }
      ASSERT_FALSE(added.empty()) << f.className() << " row " << row[0] << " adds no sheet lines";
      const std::vector<WrittenNumber> shown = NumbersIn(added);
      for (int c = 1; c < g.columnCount(); ++c) {
        const std::string& cell = row[static_cast<std::size_t>(c)];
        const std::optional<WrittenNumber> n = NumberOfCell(cell);
        // A word or a depth multiple as the window shows it ("1.4d"; a
        // number, whose rounding the sheets show, is looked for there).
        const Column& column = columns[static_cast<std::size_t>(c)];
        if (!n && column.expected) {
          const std::string expected = column.expected(f, row, c);
          if (cell != expected) {
            ADD_FAILURE() << f.className() << " row " << row[0] << " column " << c << " \"" << g.column(c).header
                          << "\" reads " << cell << ", where its pile taken back and computed shows " << expected;
            ++faults;
          }
        }
        if (fromShown.count(c) || !n || ShownAmong(*n, shown)) continue;
        // A length in millimetres the sheets print in metres.
        if (g.column(c).header.find("(mm)") != std::string::npos && !n->percent) {
          const double metres = n->value / 1000;
          const int decimals = n->decimals + 3;
          if (ShownAmong({FormatFixed(metres, 15, decimals), metres, decimals, false}, shown)) continue;
        }
        ADD_FAILURE() << f.className() << " row " << row[0] << " column " << c << " \"" << g.column(c).header
                      << "\" reads " << cell << ", which neither sheet of its pile shows";
        ++faults;
      }
      EXPECT_EQ(ColorName(colours[static_cast<std::size_t>(r)]), ColorName(Traits::rowColour(f)))
          << f.className() << " row " << row[0];
    }
  }

  // The run's raw result file, saved: every socket depth heading of its
  // second heading line names the unit of each field beneath it,
  // millimetres over a depth as typed ("4500", "3514.6", "3.0d", "2.0b"),
  // metres over a length in metres ("4.50"; no socket is 100 m long).
  static void expectDepthHeadings(Calculator& f) {
    if (!f.YouHuaFormLayer.visible()) click(f, f.cbt_YouHua);
    click(f, f.youHua.cbt_YHsave);
    const auto* documents = dynamic_cast<const MemoryDocumentStore*>(platform().documents);
    ASSERT_NE(documents, nullptr);
    const std::vector<std::string>& lines = documents->file(f.rawResultFileName()).lines;
    ASSERT_GT(lines.size(), 6u) << f.className() << " saves no raw result file";
    for (const LineWord& h : LineWords(lines[3])) {
      const std::size_t open = h.text.find('(');
      if (open == std::string::npos) continue;
      const std::string name = h.text.substr(0, open), unit = h.text.substr(open);
      if ((name != "hr" && name != "h" && name != "lr") || (unit != "(m)" && unit != "(mm)")) continue;
      for (std::size_t i = 5; i < lines.size() && lines[i].rfind("---", 0) != 0; ++i) {
        const std::string field = TextUnder(h, lines[i]);
        const std::optional<WrittenNumber> n = NumberOfCell(field);
        const bool typed = (n && (n->decimals == 0 || n->value >= 100)) ||
                           (field.size() > 1 && (field.back() == 'd' || field.back() == 'b') &&
                            NumberOfCell(field.substr(0, field.size() - 1)));
        const bool metres = n && n->decimals > 0 && n->value < 100;
        EXPECT_TRUE(unit == "(mm)" ? typed : metres)
            << f.className() << " heads \"" << h.text << "\" over \"" << field << "\" in " << f.rawResultFileName();
        if (unit == "(mm)" ? !typed : !metres) break;
      }
    }
  }
};

// A calculator's registered round trip: both runs of RoundTripCheck, and
// its rows against their piles' sheets.
struct RoundTripRuns {
  std::type_index calculator;
  void (*complete)();
  void (*stopped)();
  void (*inSheets)();
  static constexpr const char* kRegisteredAs =
      "round trip (vk::test::RoundTripRuns, tests/support/round_trip_check.h) beside its optimisation tests "
      "tests/core/<family>/<name>_optimisation_test.cpp: its RoundTrip traits and "
      "vk::test::Registered<vk::test::RoundTripRuns> with vk::test::RoundTripOf<its class>()";
};

template <class Calculator>
RoundTripRuns RoundTripOf() {
  return {typeid(Calculator), &RoundTripCheck<Calculator>::completeRun, &RoundTripCheck<Calculator>::stoppedRun,
          &RoundTripCheck<Calculator>::rowsInSheets};
}

}  // namespace vk::test
