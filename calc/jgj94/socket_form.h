#pragma once
// The circular socket form as the three single-rock-layer calculators of
// JGJ 94-2008 configure it: the code's process list and name, the option
// rows of their optimisation pages and the result columns those pages share.
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/bases/circular_socket_form.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/page/socket_inputs.h"
#include "calc/jgj94/jgj94_code.h"

namespace vk::jgj94 {

class Jgj94SocketForm : public CircularSocketForm {
 public:
  static constexpr DesignCode kCode = kBuildingPileCode;

  // Optimisation: the inputs d, socket depth, frk, grade and process, in the
  // order of their range rows (d outermost), each with the range row every
  // one of these pages opens with, its assignment and its take-back from
  // the page's columns: d, hr and frk where every page has them (the lead
  // columns below), the grade and the process where the page puts them.
  enum SocketRow : int { kRowD, kRowDepth, kRowFrk, kRowGrade, kRowProcess };
  template <int kGradeColumn, int kProcessColumn>
  static const PageInputs<Jgj94SocketForm>& SocketPageInputs();

 protected:
  explicit Jgj94SocketForm(CalculatorConfig config);
};

// The result columns the optimisation pages of these calculators share, for
// the page's calculator F, whose values() are SocketInputs. Every page opens
// with the pile number, d, Ra, Rc, hr and frk, and has the grade, process,
// hr/d and ψc where it puts them. `width` is a column's width in the raw grid
// (the screened grid's is 70). What a take-back brings back, the page's
// inputs say (Jgj94SocketForm::SocketPageInputs).
//
// In the file, the number, the section word and d, hr, frk, the process and
// hr/d are a line's first six fields; Ra, Rc, the grade and ψc stand where
// the page's file order puts them.
namespace socket_columns {
// The columns every one of these pages opens with, in their order; a page's
// own columns follow them from kLeadCount on.
enum Lead : int { kNumber, kD, kRa, kRc, kHr, kFrk, kLeadCount };
}  // namespace socket_columns

template <int kGradeColumn, int kProcessColumn>
const PageInputs<Jgj94SocketForm>& Jgj94SocketForm::SocketPageInputs() {
  using F = Jgj94SocketForm;
  using C = OptimisationCombination;
  using namespace socket_columns;
  static const PageInputs<F> inputs(std::tuple_cat(
      CircularSocketInputs<kRowD, kD, kHr, kFrk>(),
      std::tuple{
          PageInput{.id = kRowGrade,
                    .row = {.item = "混凝土强度等级", .minimum = "C25", .maximum = "C30", .step = "5",
                            .note = "混凝土强度等级范围C25～C60", .kind = RangeKind::ConcreteGrade, .low = 25,
                            .high = 60}}
              .assigns([](F& f, const C& c) { f.cbe_hnt.setItemIndex(GradeItem(c.whole(kRowGrade))); })
              .takesBack([](F& f, const TakenRow& row) { TakeBackGrade(f.cbe_hnt, row[kGradeColumn]); }),
          // A process is taken back by the word its cell shows.
          PageInput{.id = kRowProcess,
                    .row = {.item = "成桩工艺", .minimum = "1", .maximum = "3", .step = "1",
                            .note = "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3", .kind = RangeKind::Integer, .low = 1,
                            .high = 3}}
              .assigns([](F& f, const C& c) { f.cbb_czgy.setItemIndex(c.whole(kRowProcess) - 1); })
              .takesBack([](F& f, const TakenRow& row) {
                           std::vector<std::string> words;
                           for (const PilingProcess& p : f.processes()) words.emplace_back(p.tableWord);
                           TakeBackItemByWord(f.cbb_czgy, row[kProcessColumn], words);
                         }),
      }));
  return inputs;
}

template <class F>
struct SocketColumns {
  using Combination = OptimisationCombination;
  using enum socket_columns::Lead;

  static auto Number() {
    return PageColumn{.id = kNumber, .shown = PileNumberColumn(),
                      .file = FileCell::Number(sheet::kCentred8Gap2, "基    桩  ", "编    号  ")};
  }
  // Every pile of these pages is circular: the file writes its section word
  // before d, as one field.
  static constexpr std::string_view kCircle = "圆  桩";
  static auto Diameter(int width) {
    return PageColumn{.id = kD, .shown = ResultColumn{.header = "d(mm)", .rawWidth = width, .screenedWidth = 70},
                      .sort = Sorting::By("d"),
                      .file = FileCell::Custom(FileField::Custom([](sheet::FieldLine& line, const FileField::RowCells& cells) {
                                         // The word's display width, measured once.
                                         static const int shown = DisplayWidth(kCircle);
                                         line.field(kCircle, shown, sheet::kCentred8Gap2);
                                         line.field(CellOf(cells, kD), sheet::kRight6Gap4);
                                       }),
                                       "桩身截面  桩身直径  ", "类    型    d(mm)   ")}
               .writes([](const F& f, const Combination&) { return ResultRow::typed(f.values().dText); });
  }
  // Ra's second heading is the page's: some print it a column short.
  static auto Ra(int width, std::string heading2) {
    return PageColumn{.id = kRa, .shown = ResultColumn{.header = "Ra(kN)", .rawWidth = width, .screenedWidth = 70},
                      .sort = Sorting::By("Ra"), .file = FileCell::Loose(sheet::kRight7Gap3, "桩承载力  ", std::move(heading2))}
               .writes([](const F& f, const Combination&) { return ResultRow::byPrecision(f.values().ra, f.values().precision); });
  }
  // Rc ends a file line, under a heading printed a column short.
  static auto Rc(int width) {
    return PageColumn{.id = kRc, .shown = ResultColumn{.header = "Rc(kN)", .rawWidth = width, .screenedWidth = 70},
                      .sort = Sorting::By("Rc"), .file = FileCell::Loose(sheet::kRight7Gap2, "桩身强度 ", "Rc(kN)  ")}
               .writes([](const F& f, const Combination&) { return ResultRow::byPrecision(f.values().rc, f.values().precision); });
  }
  static auto Hr(int width) {
    return PageColumn{.id = kHr, .shown = ResultColumn{.header = "hr(mm)", .rawWidth = width, .screenedWidth = 70,
                                                       .detail = true},
                      .file = FileCell::At(sheet::kRight6Gap4, "嵌岩深度  ", " hr(mm)   ")}
               .writes([](const F& f, const Combination&) { return ResultRow::typed(f.values().hrText); });
  }
  // frk as typed is the field's: the values keep its number, and its text
  // too would cost every combination of a run a copy.
  static auto Frk(int width) {
    return PageColumn{.id = kFrk, .shown = ResultColumn{.header = "frk(MPa)", .rawWidth = width, .screenedWidth = 70,
                                                        .detail = true},
                      .file = FileCell::At(sheet::kRight6Gap4, "岩石强度  ", "frk(MPa)  ")}
               .writes([](const F& f, const Combination&) { return ResultRow::typed(f.edt_frk.text()); });
  }
  static auto Grade(int id, int width) {
    return PageColumn{.id = id, .shown = ResultColumn{.header = "混凝土", .rawWidth = width, .screenedWidth = 70,
                                                      .detail = true},
                      .file = FileCell::At(sheet::kRight6Gap4, "桩混凝土  ", "强度等级  ")}
               .writes([](const F& f, const Combination&) { return ResultRow::typed(f.values().grade()); });
  }
  static auto Process(int id, int width) {
    return PageColumn{.id = id, .shown = ResultColumn{.header = "成桩工艺", .rawWidth = width, .screenedWidth = 70,
                                                      .detail = true},
                      .file = FileCell::At(sheet::kCentred8Gap2, "成    桩  ", "工    艺  ")}
               .writes([](const F& f, const Combination&) { return ResultRow::word(f.values().processWord()); });
  }
  // hr/d as the calculation formed it from the depth it read, before any
  // clamp: a multiple's text has one decimal, so a range value between two
  // is computed, and shown, as the multiple written.
  static auto Ratio(int id, int width) {
    return PageColumn{.id = id, .shown = ResultColumn{.header = "hr/d", .rawWidth = width, .screenedWidth = 70,
                                                      .detail = true},
                      .file = FileCell::At(sheet::kRight6Gap4, "深 径 比  ", "  hr/d    ")}
               .writes([](const F& f, const Combination&) { return ResultRow::fixed(f.values().typedRatio, 10, 2); });
  }
  static auto Psi(int id, int width) {
    return PageColumn{.id = id, .shown = ResultColumn{.header = "ψc", .rawWidth = width, .screenedWidth = 70,
                                                      .detail = true},
                      .file = FileCell::Loose(sheet::kRight6Gap4, "工艺系数  ", "  ψc      ")}
               .writes([](const F& f, const Combination&) { return ResultRow::typed(f.psiCText(f.values().processIndex)); });
  }
  // ζr of the socket resistance, after hr/d (the pages without split resistances).
  static auto Zeta(int id, int width) {
    return PageColumn{.id = id, .shown = ResultColumn{.header = "ζr", .rawWidth = width, .screenedWidth = 70,
                                                      .detail = true},
                      .file = FileCell::Loose(sheet::kRight7Gap3, "综合系数  ", "  ζr      ")}
               .writes([](const F& f, const Combination&) { return ResultRow::fixed(f.values().zetaR, 7, 4); });
  }
};

}  // namespace vk::jgj94
