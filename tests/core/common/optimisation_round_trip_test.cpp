// Every optimisation page against its own calculator: a run of a few
// thousand combinations, and a run that a refusal stops midway, must show
// exactly what fresh windows show when they compute the same combinations
// one by one. Sampled rows (first, last, one of each section type, process,
// verdict and row colour, rows whose shares lie on a rounding tie) are taken
// back and computed in a fresh window, and every cell and the row's colour
// must be what that window's fields show; after each run its input page must
// be that of a fresh window that computed the last (or the refusing)
// combination.
//
// Everything is read through the controls' names and the grids' cells, as a
// user sees them, so the comparison holds however the run is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "tests/support/fakes.h"
#include "tests/support/round_trip.h"
#include "tests/support/round_trip_windows.h"

#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/rules/rock_layers.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/gb50007/gbjc1.h"
#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_pile/gzzj1.h"
#include "calc/gz_pile/gzzj2.h"
#include "calc/gz_pile/gzzj3.h"
#include "calc/gz_pile/socket_resistance.h"
#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgjt72/gbkc1.h"
#include "calc/jtg3363/gqjc1.h"
#include "calc/jts167/gkzj1.h"
#include "calc/tb10093/tqjc1.h"

namespace vk::test {
namespace {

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
};

// A row drawn red where the window shows its main result red (beyond the code).
inline Color RedWhereRaIs(const Form& f) {
  return Named<Edit>(f, "edt_ra").fontColor() == colors::Red ? colors::Red : colors::Default;
}

template <class Calculator>
struct RoundTrip;

const std::vector<std::string> kProcessWords = {"干 作 业", "泥浆护壁", "后 注 浆"};
const std::vector<std::string> kPsiC = {"0.90", "0.70", "0.80"};
const std::vector<std::string> kSectionWords = {"圆  桩", "椭圆桩", "矩形桩", "方  桩"};
const std::vector<std::string> kVerdicts = {"合规", "超规"};

std::vector<std::string> Methods() { return {kEquivalentMethodWords.begin(), kEquivalentMethodWords.end()}; }
std::vector<std::string> GzProcesses() {
  std::vector<std::string> out;
  for (const PilingProcess& p : kProcessesGZ) out.emplace_back(p.tableWord);
  return out;
}

// The five circular socket ranges of the JGJ 94 windows: 2,970 combinations
// over every process, depths as multiples and strengths on quarter steps.
const std::vector<RangeEdit> kJgj94Ranges = {
    {0, "1000", "2000", "100"}, {1, "0.5d", "2.5d", "0.5d"}, {2, "5.00", "65.00", "7.5"}, {3, "C25", "C60", "35"},
    {4, "1", "3", "1"}};

// Section sizes of the pages over section types: 4 circles, 12 ellipses,
// 9 rectangles (every short side below every long one, and at least half
// of it) and 3 squares.
const std::vector<RangeEdit> kSections = {{0, "1", "4", "1"},         {1, "800", "2000", "400"},
                                          {2, "400", "1200", "400"},  {3, "2000", "2400", "200"},
                                          {4, "1200", "1800", "300"}, {5, "1000", "2000", "500"}};
std::vector<RangeEdit> WithSections(std::vector<RangeEdit> rest) {
  std::vector<RangeEdit> all = kSections;
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}
const std::vector<RangeEdit> kSectionStop = {{1, "800", "1e200", "0"}};

Source SectionWord() { return SectionWordOf("cbb_jmlx", "cbe_dd", "cbe_tyzd"); }
Source SecondSize() { return SecondSizeOf("cbb_jmlx", "cbe_tyzd"); }

// The columns of the JGJ 94 pages with the socket coefficient ζr, up to ψc.
std::vector<Column> ZetaRColumns() {
  return {nullptr,
          Text("cbe_dd"),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Text("edt_frk"),
          Text("cbe_hnt"),
          Word("cbb_czgy", kProcessWords),
          DepthRatio("cbe_hr", "cbe_dd"),
          Text("edt_kesair"),
          Word("cbb_czgy", kPsiC)};
}

// The columns of a resistance split into side and tip: hr/d, ζs, Qrs and
// its share, ζp, Qrp and its share, Qrk.
std::vector<Column> SplitColumns() {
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
const std::vector<std::array<int, 3>> kSplitShares = {{10, 9, 14}, {13, 12, 14}};

// `first`, then `rest`.
std::vector<Column> Then(std::vector<Column> first, const std::vector<Column>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

template <>
struct RoundTrip<TZKW_FRM_GBZJ1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = kJgj94Ranges;
  static std::vector<Column> columns() { return Then(ZetaRColumns(), {Const("")}); }
  static inline const std::map<int, std::vector<std::string>> covers = {{7, kProcessWords}};
};

template <>
struct RoundTrip<TZKW_FRM_GBZJ1_1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = kJgj94Ranges;
  static std::vector<Column> columns() {
    return Then(ZetaRColumns(), {Text("edt_Qgn"), Text("edt_Rajin"), Text("edt_RajinPercent"), Const(""),
                                 Ticked("ckb_fumozhuli", "0", "1"), Ticked("ckb_zhengmozhuli", "0", "1")});
  }
  static inline const std::map<int, std::vector<std::string>> covers = {{7, kProcessWords}};
};

template <>
struct RoundTrip<TZKW_FRM_GBZJ2> : RoundTripDefaults {
  // The side coefficients from the code's table, as the user chose them.
  static void prepare(TZKW_FRM_GBZJ2& f) { f.cbb_chezhuxishu.setItemIndex(1); }
  static inline const std::vector<RangeEdit> run = kJgj94Ranges;
  static std::vector<Column> columns() {
    return Then(Then({nullptr, Text("cbe_dd"), Text("edt_ra"), Text("edt_rc"), Text("cbe_hr"), Text("edt_frk"),
                      Word("cbb_czgy", kProcessWords)},
                     SplitColumns()),
                {Text("cbe_hnt"), Word("cbb_czgy", kPsiC), Const("")});
  }
  static inline const std::map<int, std::vector<std::string>> covers = {{6, kProcessWords}};
  static inline const std::vector<std::array<int, 3>> shares = kSplitShares;
};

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
    return [](const Form& f) { return RedWhereRaIs(f) == colors::Red ? kVerdicts[1] : kVerdicts[0]; };
  }
};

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
  static inline const std::vector<RangeEdit> stop = kSectionStop;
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
    auto percent = [](double v) { return std::isfinite(v) ? FormatFixed(v, 10, 0) + "%" : std::string("-"); };
    Source side = [layer, percent](const Form& f) {
      return percent(100 * StrToFloat(layer(lc::kQrs)(f)) / StrToFloat(layer(lc::kQrk)(f)));
    };
    Source tip = [layer, percent](const Form& f) {
      return percent(100 - 100 * StrToFloat(layer(lc::kQrs)(f)) / StrToFloat(layer(lc::kQrk)(f)));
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
            Word("cbb_czgy", kProcessWords),
            IfItem("cbb_jmlx", 0, Const("-"), Word("cbb_deqcheck", methods)),
            Text("edt_ddeq"),
            Fixed(layer(lc::kRatio), 2),
            IfItem("cbb_jmlx", 0, Const("原始截面"), Word("cbb_JmApU", {"原始截面", "虚拟圆形"})),
            Fixed(layer(lc::kZsUsed), 4),
            Fixed(layer(lc::kQrs), 0),
            side,
            Fixed(layer(lc::kZpUsed), 4),
            Fixed(layer(lc::kQrp), 0),
            tip,
            Fixed(layer(lc::kQrk), 0),
            Text("edt_kersair"),
            twiceRaz,
            Share(Text("edt_ra"), Text("edt_RaZW")),
            Text("cbb_hnt"),
            Word("cbb_czgy", kPsiC),
            Text("edt_Rc"),
            layer(lc::kRemark),
            verdict()};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {8, kProcessWords}, {27, kVerdicts}};
  static inline const std::vector<std::array<int, 3>> shares = {{22, 4, 5}};
};

template <>
struct RoundTrip<TZKW_FRM_GBJC1> : RoundTripDefaults {
  // Under qpa three strengths; under frk nine, by the three grades and five indices: 2,100 rows.
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1", "2", "1"},
                                                                  {7, "3500", "4500", "500"},
                                                                  {8, "5.00", "45.00", "5.00"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.40", "0.80", "0.10"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() {
    auto underFrk = [](Source s) { return IfTicked("rdb_qpa", Const("-"), s); };
    return {nullptr,
            SectionWordOf("cbe_jmlx", "cbe_dd", "cbe_tyzd"),
            Text("cbe_dd"),
            SecondSizeOf("cbe_jmlx", "cbe_tyzd"),
            Text("edt_ra"),
            IfTicked("rdb_qpa", Text("edt_qpaSR"), Text("edt_frk")),
            underFrk(NumberOrWord("cbe_zhishu", "1", "2")),
            underFrk(Text("cbe_zhishu")),
            underFrk(Text("edt_Psair")),
            Text("edt_qpaSC"),
            Ticked("rdb_qpa", "2", "1"),
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {5, {}}, {7, {"完整", "较完整", "较破碎", "0.40", "0.80"}}, {10, {"1", "2"}}};
};

template <>
struct RoundTrip<TZKW_FRM_GBKC1> : RoundTripDefaults {
  static void prepare(TZKW_FRM_GBKC1& f) {
    f.ckb_duanzhuxishu.setChecked(true);
    f.cbe_duanzhuxishu.setText("1.2");
  }
  static inline const std::vector<RangeEdit> run =
      WithSections({{6, "1.0d", "3.0d", "1.0d"}, {7, "5.00", "60.00", "2.5"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() {
    namespace k = kc1_columns;
    const std::string g = "StringGrid_KC1";
    auto whole = [g](int column) { return Fixed(Cell(g, column), 0, 15); };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            Cell(g, k::kLr),
            Cell(g, k::kFrk),
            whole(k::kSumQsir),
            Share(Cell(g, k::kSumQsir), Cell(g, k::kQu), 15),
            whole(k::kQpr),
            Share(Cell(g, k::kQpr), Cell(g, k::kQu), 15),
            whole(k::kQu),
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {{1, kSectionWords}};
};

template <>
struct RoundTrip<TZKW_FRM_GQJC1> : RoundTripDefaults {
  // With the overburden's soil layers: every share column has a value.
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "2.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "5.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.40", "0.80", "0.10"},
                                                                  {12, "1"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() {
    namespace rc = layered_columns;
    const std::string g = "StringGrid_YC1";
    // The three shares of a row add up to 100 as written: the side share is
    // what the tip and soil shares (each as the sheet shows it) leave.
    Expected sideShare = [](const Form& f, const Row& row, int column) -> std::string {
      if (row[18] == "-") return InSheet().expected(f, row, column);  // no overburden
      auto number = [](const std::string& t) { return StrToFloat(t.substr(0, t.find('%'))); };
      for (int c : {15, 18})
        if (InSheet().expected(f, row, c) != row[static_cast<std::size_t>(c)]) return "a share the sheet does not show";
      return FormatFixed(100 - number(row[15]) - number(row[18]), 15, 0) + "%";
    };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            Cell(g, rc::kLr),
            Cell(g, rc::kFrk),
            Cell(g, rc::kWeathering),
            ItemNumber("cbb_chazhiyiju"),
            IfItem("cbb_chazhiyiju", 0, Cell(g, rc::kGrade), Cell(g, rc::kKv)),
            Fixed(Cell(g, rc::kC1), 3, 15),
            Fixed(Cell(g, rc::kC2), 3, 15),
            Fixed(Cell(g, rc::kSideSum), 0, 15),
            sideShare,
            Fixed(Cell(g, rc::kTip), 0, 15),
            InSheet(),
            Fixed(Cell(g, rc::kTotal), 0, 15),
            InSheet(),
            InSheet(),
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {7, {"微风化", "中风化"}}, {9, {"完整", "较完整", "较破碎", "0.40", "0.80"}}};
};

template <>
struct RoundTrip<TZKW_FRM_TQJC1> : RoundTripDefaults {
  // Bored piles over every depth and bottom condition, driven ones at the
  // first depth under both rock conditions: 2,772 rows.
  static inline const std::vector<RangeEdit> run = WithSections(
      {{6, "1.0d", "3.0d", "1.0d"}, {7, "5.00", "45.00", "5.00"}, {8, "1", "2", "1"}, {9, "1", "3", "1"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() {
    const Source driven = Const("0");
    Source endShare = [](const Form& f) {
      const std::string t = Text("edt_percent")(f);
      return t == "-" ? t : FormatFixed(StrToFloat(t.substr(0, t.find('%'))), 10, 0) + "%";
    };
    Source sideShare = [](const Form& f) {
      const std::string t = Text("edt_percent")(f);
      return t == "-" ? t : FormatFixed(100 - StrToFloat(t.substr(0, t.find('%'))), 10, 0) + "%";
    };
    return {nullptr,
            SectionWord(),
            Text("cbe_dd"),
            SecondSize(),
            Text("edt_ra"),
            IfItem("cbb_czgy", 0, driven, Text("cbe_hr")),
            Text("edt_frk"),
            Word("cbb_czgy", {"打入震沉", "钻(挖)孔"}),
            IfItem("cbb_czgy", 0, Word("cbb_ysjqdqk", {"匀质完整", "裂缝风化", "匀质完整"}),
                   Word("cbb_ysjqdqk", {"良好", "一般", "较差"})),
            InSheet(),
            InSheet(),
            InSheet(),
            Fixed(Text("edt_Pr"), 0),
            endShare,
            InSheet(),
            sideShare,
            Const("")};
  }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {7, {"打入震沉", "钻(挖)孔"}}, {8, {"匀质完整", "裂缝风化", "良好", "一般", "较差"}}};
};

template <>
struct RoundTrip<TZKW_FRM_GKZJ1> : RoundTripDefaults {
  static void prepare(TZKW_FRM_GKZJ1& f) {
    f.cbe_Gamacr.setText("1.75");
    f.cbe_zhongfenghua.setText("0.75");
  }
  static inline const std::vector<RangeEdit> run = {
      {0, "800", "2000", "100"}, {1, "1.0d", "4.0d", "0.5d"}, {2, "5.00", "65.00", "2.5"}};
  static std::vector<Column> columns() {
    return Then(Then({nullptr, Text("cbe_dd"), Text("edt_ra"), Text("cbe_hr"), Text("edt_frk"),
                      Ticked("ckb_zhongfenghua", "否", "是"),
                      IfTicked("ckb_zhongfenghua", Text("cbe_zhongfenghua"), Const("1.00"))},
                     SplitColumns()),
                {Text("cbe_Gamacr"), Const("")});
  }
  static inline const std::map<int, std::vector<std::string>> covers = {};
  static inline const std::vector<std::array<int, 3>> shares = kSplitShares;
};

// The Chongqing pile pages: circles over both strength kinds (under frk
// every process), the other sections with the slope box ticked.
const std::vector<RangeEdit> kCqRanges = WithSections({{6, "2.0d", "3.0d", "1.0d"},
                                                       {7, "1", "2", "1"},
                                                       {8, "5.00", "45.00", "10.00"},
                                                       {9, "5.00", "45.00", "10.00"},
                                                       {10, "C25", "C30", "5"},
                                                       {11, "1", "3", "1"}});

std::vector<Column> CqColumns() {
  Source process = [](const Form& f) -> std::string {
    if (Ticked("rdb_fuk", "0", "1")(f) == "1") return "干 作 业";
    if (Named<ComboBox>(f, "cbb_jmlx").itemIndex() != 0) return "人工挖孔";
    return Word("cbb_czgy", kProcessWords)(f);
  };
  return {nullptr,
          SectionWord(),
          Text("cbe_dd"),
          SecondSize(),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Ticked("rdb_fuk", "1", "2"),
          IfTicked("rdb_fuk", Text("edt_fuk"), Text("edt_frk")),
          process,
          Text("edt_kesair"),
          Text("cbb_hnt")};
}

// Both Chongqing pile pages, with the slope box ticked.
struct CqRoundTrip : RoundTripDefaults {
  template <class Window>
  static void prepare(Window& f) {
    f.ckb_ystj.setChecked(true);
  }
  // The run puts the slope box back as it started: its change clears the results.
  template <class Window>
  static void afterRun(Window& f) {
    f.ckb_ystj.setChecked(false);
    f.ckb_ystj.setChecked(true);
  }
  static inline const std::vector<std::string> restoredByRun = {"ckb_ystj"};
  static inline const std::vector<RangeEdit> run = kCqRanges;
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {7, {"1", "2"}}, {9, {"干 作 业", "泥浆护壁", "后 注 浆", "人工挖孔"}}};
};

template <>
struct RoundTrip<TZKW_FRM_CQZJ1> : CqRoundTrip {
  static std::vector<Column> columns() { return Then(CqColumns(), {Const("")}); }
};

template <>
struct RoundTrip<TZKW_FRM_CQZJ2> : CqRoundTrip {
  static std::vector<Column> columns() {
    return Then(CqColumns(), {Text("edt_Qgn"), Text("edt_Nkxianzhi"), Share(Text("edt_Nkxianzhi"), Text("edt_ra"), 15),
                              Text("edt_Nxianzhi"), Share(Text("edt_Nxianzhi"), Text("edt_rc"), 15), Const(""),
                              Ticked("ckb_fumozhuli", "0", "1"), Ticked("ckb_zhengmozhuli", "0", "1")});
  }
  static inline const std::vector<std::array<int, 3>> shares = {{14, 13, 4}, {16, 15, 5}};
};

// The ranges the Guizhou socket pages share, from the section sizes to the
// concrete grade, then `rest`.
std::vector<RangeEdit> GzSocketRanges(const std::vector<RangeEdit>& rest) {
  std::vector<RangeEdit> ranges = WithSections({{6, "1.5d", "2.5d", "1.0d"},
                                                {7, "35.00", "45.00", "10.00"},
                                                {8, "1", "2", "1"},
                                                {9, "1", "3", "1"},
                                                {10, "0.46", "0.66", "0.20"},
                                                {11, "C25", "C25", "5"}});
  ranges.insert(ranges.end(), rest.begin(), rest.end());
  return ranges;
}

std::vector<Column> GzSocketColumns(Column method, Column last) {
  return {nullptr,
          SectionWord(),
          Text("cbe_dd"),
          SecondSize(),
          Text("edt_ra"),
          Text("edt_rc"),
          Text("cbe_hr"),
          Text("edt_frk"),
          NumberOrWord("cbe_yswzcd", "1", "2"),
          Text("cbe_yswzcd"),
          Word("cbb_czgy", GzProcesses()),
          std::move(method),
          Text("edt_ddeq"),
          Text("edt_sjbeq"),
          Text("edt_kesair"),
          Text("cbb_hnt"),
          InSheet(),
          std::move(last)};
}

template <>
struct RoundTrip<TZKW_FRM_GZZJ1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = GzSocketRanges({{12, "1", "4", "1"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() { return GzSocketColumns(Const(kEquivalentMethodWords[0]), Const("")); }
  static inline const std::map<int, std::vector<std::string>> covers = {{1, kSectionWords}, {10, GzProcesses()}};
};

template <>
struct RoundTrip<TZKW_FRM_GZZJ3> : ResearchRoundTrip {
  static inline const std::vector<RangeEdit> run = GzSocketRanges({{12, "1", "4", "3"}, {13, "1", "8", "3"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() {
    return GzSocketColumns(IfItem("cbb_jmlx", 0, Const("-"), Word("cbb_deqcheck", Methods())), verdict());
  }
  static inline const std::map<int, std::vector<std::string>> covers = {{1, kSectionWords}, {17, kVerdicts}};
};

// The pages of the 22-column rock layer grid.
std::vector<Column> LayeredColumns(bool withTotal) {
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

template <>
struct RoundTrip<TZKW_FRM_GZZJ2> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "2.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "10.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "2", "1"},
                                                                  {10, "1", "3", "1"},
                                                                  {11, "0.46", "0.86", "0.20"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() { return LayeredColumns(true); }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {7, {"微风化", "中风化"}}, {9, {"完整", "较完整", "较破碎"}}};
};

template <>
struct RoundTrip<TZKW_FRM_GDJC1> : RoundTripDefaults {
  static inline const std::vector<RangeEdit> run = WithSections({{6, "1.0d", "3.0d", "1.0d"},
                                                                  {7, "35.00", "45.00", "10.00"},
                                                                  {8, "1", "2", "1"},
                                                                  {9, "1", "3", "1"},
                                                                  {10, "0.40", "0.80", "0.10"}});
  static inline const std::vector<RangeEdit> stop = kSectionStop;
  static std::vector<Column> columns() { return LayeredColumns(false); }
  static inline const std::map<int, std::vector<std::string>> covers = {
      {1, kSectionWords}, {9, {"完整", "较完整", "较破碎"}}};
};

// The snapshot line of control `name`.
std::string LineOf(const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& line : lines)
    if (line.rfind(name + " ", 0) == 0) return line;
  return {};
}

// The lines of two snapshots that differ, for a readable failure.
std::string Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string out;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) out += "\n  run:   " + x + "\n  fresh: " + y;
  }
  return out;
}

template <class Calculator>
class OptimisationRoundTrip : public ::testing::Test {
 protected:
  using Traits = RoundTrip<Calculator>;
  FakePlatform platform;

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
};

#define VK_ROUND_TRIP_TYPE(calculator) calculator
using Calculators = ::testing::Types<VK_ROUND_TRIP_WINDOWS(VK_ROUND_TRIP_TYPE)>;
#undef VK_ROUND_TRIP_TYPE

class Names {
 public:
  template <class T>
  static std::string GetName(int) {
    return T().className();
  }
};

TYPED_TEST_SUITE(OptimisationRoundTrip, Calculators, Names);

TYPED_TEST(OptimisationRoundTrip, CompleteRunShowsWhatFreshWindowsCompute) {
  using Page = TestFixture;
  using Ranges = typename TestFixture::Traits;
  auto f = Page::ran(Ranges::run);
  ResultTable& g = Page::raw(*f);
  const int rows = g.rowCount();
  ASSERT_EQ(f->lb_YHxingxi.text(), "计算完成，桩数：" + std::to_string(rows) + " 根") << f->lb_shuoming.text();
  EXPECT_GE(rows, 1000);
  EXPECT_LE(rows, 12000);

  // The run crosses every word the page can show in its covered columns,
  // and every row colour.
  for (const auto& [column, words] : Ranges::covers) {
    std::set<std::string> shown;
    for (int r = 0; r < rows; ++r) shown.insert(g.cell(column, r));
    for (const std::string& w : words) EXPECT_TRUE(shown.count(w)) << "no row shows " << w << " in column " << column;
  }
  std::set<Color> colours;
  for (int r = 0; r < rows; ++r) colours.insert(g.rowColor(r));
  EXPECT_EQ(colours, std::set<Color>(Ranges::colours.begin(), Ranges::colours.end()));
  Page::expectPileNumbers(*f, false);

  Page::expectRowsAndInputPageOfFresh(*f, Page::samples(*f), false, Page::before);
}

TYPED_TEST(OptimisationRoundTrip, RunStoppedByARefusalShowsTheRefusingCombination) {
  using Page = TestFixture;
  using Ranges = typename TestFixture::Traits;
  auto f = Page::ran(Ranges::stop);
  ASSERT_EQ(f->lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
  EXPECT_EQ(f->lb_YHxingxi.fontColor(), colors::Red);
  ASSERT_GT(Page::raw(*f).rowCount(), 0) << "the refusal should come after some rows";
  EXPECT_EQ(f->lb_shuoming.fontColor(), colors::Red);

  Page::expectRowsAndInputPageOfFresh(*f, Page::samples(*f), true, Page::before);
}

}  // namespace
}  // namespace vk::test
