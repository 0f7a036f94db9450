// The optimisation page of the Chongqing soil friction calculator: the socket
// resistance calculator's page with two switch rows for the soil pages, the
// downdrag load and the load limits with their ratios in 20 result columns,
// four screening intervals, seven sortable columns and a soil appendix at the
// end of its files.
#include <cmath>
#include <string>
#include <vector>

#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/cq_pile/cq_pile_columns.h"
#include "calc/cq_pile/cq_pile_optimisation.h"
#include "calc/cq_pile/cqzj2.h"

namespace vk::cq_pile {

namespace {

using namespace cq_optimisation;

// Result columns after the ones both calculators open with.
enum SoilColumn : int { kQgn = 12, kNk, kNkPercent, kN, kNPercent, kSoilRemark, kDowndragSwitch, kSideSwitch };
// Switch rows of the range grid.
enum Switch : int { kDowndragOn, kSideOn };

}  // namespace

OptimisationDescription TZKW_FRM_CQZJ2::optimisationDescription(TZKW_FRM_CQZJ2& f) {
  OptimisationDescription d = CqPileOptimisation(f);

  d.switches = {{.item = "负摩阻力是否考虑", .minimum = "1", .note = "不考虑0/考虑1"},
                {.item = "土侧阻力是否考虑", .minimum = "0", .note = "不考虑0/考虑1"}};
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "12000", .maximum = "14000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}},
                  {.item = "筛选 [Nk](kN)", .minimum = "12000", .maximum = "14000",
                   .note = "筛选条件三，输入0不起控制作用", .columns = {kNk}},
                  {.item = "筛选 [N](kN)", .minimum = "6000", .maximum = "8000",
                   .note = "筛选条件四，输入0不起控制作用", .columns = {kN}}};

  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra、Rc、[Nk]、[N]及比率排序";
  d.file.tableWidth = 210;
  return d;
}

void TZKW_FRM_CQZJ2::startRun(const std::vector<bool>& switches) {
  downdrag.ckb_fumozhuli.setChecked(switches[kDowndragOn]);
  side.ckb_zhengmozhuli.setChecked(switches[kSideOn]);
  CqPileForm::startRun(switches);
}

std::optional<std::vector<std::string>> TZKW_FRM_CQZJ2::runAppendix() const {
  return soil_sheet::AppendixLines(soil_sheet::TakeSnapshot(downdrag, side));
}

// The socket resistance columns, then Qgn, the load limits as their fields
// show them with their shares of Ra and Rc as those read, whole per cent
// ("-" without a capacity), the remark, and the switch flags, kept for the
// take-back and never shown. In the file, the load columns follow Rc.
const ResultColumns<TZKW_FRM_CQZJ2>& TZKW_FRM_CQZJ2::resultColumns() {
  using Calc = TZKW_FRM_CQZJ2;
  using Combination = OptimisationCombination;
  using Cell = ResultRow::Cell;
  // What a result reads as from its field, worked out without the text
  // where that reads as a number other than 0 (a text of zero may carry its
  // sign, which the share keeps).
  static constexpr auto shownNumber = [](const Calc& f, double value) {
    const FixedNumber n = ByPrecision(value, f.values().precision);
    if (std::isfinite(n.value)) {
      const double shown = ShownFixed(n.value, 7, n.decimals);
      if (shown != 0) return shown;
    }
    return InputToFloat(FormatFixed(n.value, 7, n.decimals));
  };
  static constexpr auto share = [](const Calc& f, double limit, double capacity) -> Cell {
    const double whole = shownNumber(f, capacity);
    if (whole == 0) return ResultRow::word("-");
    return ResultRow::fixed(100 * shownNumber(f, limit) / whole, 15, 0, "%");
  };
  auto shown = [](const char* header, int width) {
    return ResultColumn{.header = header, .rawWidth = width, .screenedWidth = width};
  };
  auto hidden = [](const char* header) {
    ResultColumn c{.header = header, .rawWidth = 0, .screenedWidth = 0, .detail = true};
    c.hidden = true;
    return c;
  };
  static const ResultColumns<Calc> columns(std::tuple_cat(PileColumns<Calc>(false), std::tuple{
      PageColumn{.id = kQgn, .shown = shown("Qgn(kN)", 70),
                 .file = FileCell::At(sheet::kRight7Gap3, "下拉荷载  ", " Qgn(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.soilValues().qgn, f.values().precision); }),
      PageColumn{.id = kNk, .shown = shown("[Nk](kN)", 80),
                 .sort = Sorting::By("[Nk]"), .file = FileCell::At(sheet::kRight7Gap3, "荷载限值  ", "[Nk](kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.soilValues().nk, f.values().precision); }),
      PageColumn{.id = kNkPercent, .shown = shown("[Nk]/Ra", 70),
                 .sort = Sorting::ByPercent("[Nk]/Ra"), .file = FileCell::At(sheet::kRight7Gap3, "荷载比率  ", " [Nk]/Ra  ")}
          .writes([](const Calc& f, const Combination&) { return share(f, f.soilValues().nk, f.values().result.ra); }),
      PageColumn{.id = kN, .shown = shown("[N](kN)", 70),
                 .sort = Sorting::By("[N]"), .file = FileCell::At(sheet::kRight7Gap3, "荷载限值  ", " [N](kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.soilValues().n, f.values().precision); }),
      PageColumn{.id = kNPercent, .shown = shown("[N]/Rc", 70),
                 .sort = Sorting::ByPercent("[N]/Rc"), .file = FileCell::At(sheet::kRight7Gap2, "荷载比率 ", " [N]/Rc  ")}
          .writes([](const Calc& f, const Combination&) { return share(f, f.soilValues().n, f.values().result.rc); }),
      RemarkColumn(kSoilRemark),
      PageColumn{.id = kDowndragSwitch, .shown = hidden("IdQgn")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(f.soilValues().downdragUsed ? "1" : "0"); })
          .takesBack([](Calc& f, const TakenRow& row) { TakeBackSwitch(f.downdrag.ckb_fumozhuli, row[kDowndragSwitch]); }),
      PageColumn{.id = kSideSwitch, .shown = hidden("IdFsk")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(f.soilValues().sideUsed ? "1" : "0"); })
          .takesBack([](Calc& f, const TakenRow& row) { TakeBackSwitch(f.side.ckb_zhengmozhuli, row[kSideSwitch]); })}),
      [] {
        FileOrder file = PileFileOrder();
        file.insert(file.end(), {kQgn, kNk, kNkPercent, kN, kNPercent});
        return file;
      }());
  return columns;
}

}  // namespace vk::cq_pile
