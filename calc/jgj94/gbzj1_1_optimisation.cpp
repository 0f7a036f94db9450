// The optimisation page of the net capacity calculator: the five ranges of
// the socket resistance calculator, two switch rows for the soil pages,
// results screened on Ra, Ra' and Rc and sorted on d, Ra, Rc, Ra' and Ra'/Ra,
// and result files that end with a box describing the soil pages of the run.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk::jgj94 {

namespace {

using namespace socket_columns;
enum Column : int {
  kGrade = kLeadCount,
  kProcess,
  kRatio,
  kZeta,
  kPsi,
  kQgn,
  kRaNet,
  kRaNetPercent,
  kRemark,
  kDowndragSwitch,
  kSideSwitch
};

}  // namespace

// A row brings its socket inputs, then ticks the soil pages as its run did.
// The socket columns of the socket resistance calculator, then the net
// capacity (which stays in the raw grid when it is folded), the remark and
// two hidden columns recording the run's soil page switches. In the file the
// net capacity stands between Ra and the grade, Ra' under a heading a
// column short.
const PageInputs<Jgj94SocketForm>& TZKW_FRM_GBZJ1_1::pageInputs() { return SocketPageInputs<kGrade, kProcess>(); }

const ResultColumns<TZKW_FRM_GBZJ1_1>& TZKW_FRM_GBZJ1_1::resultColumns() {
  using Calc = TZKW_FRM_GBZJ1_1;
  using Combination = OptimisationCombination;
  using S = SocketColumns<Calc>;
  auto net = [](const char* header) {
    ResultColumn c{.header = header, .rawWidth = 70, .screenedWidth = 70, .detail = true};
    c.rawShown = ResultColumn::Shown{true, true};
    c.screenedShown = ResultColumn::Shown{true, false};
    return c;
  };
  ResultColumn remark{.header = "备注", .rawWidth = 150, .screenedWidth = 150, .detail = true};
  remark.screenedShown = ResultColumn::Shown{true, false};
  ResultColumn hiddenSwitch{.header = "", .rawWidth = 0, .screenedWidth = 0, .detail = true};
  hiddenSwitch.hidden = true;
  static const ResultColumns<Calc> columns(std::tuple{
      S::Number(),
      S::Diameter(72),
      S::Ra(72, "Ra(kN)    "),
      S::Rc(72),
      S::Hr(72),
      S::Frk(72),
      S::Grade(kGrade, 72),
      S::Process(kProcess, 72),
      S::Ratio(kRatio, 72),
      S::Zeta(kZeta, 72),
      S::Psi(kPsi, 72),
      PageColumn{.id = kQgn, .shown = net("Qgn(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "下拉荷载  ", "Qgn(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().qgn, f.values().precision); }),
      PageColumn{.id = kRaNet, .shown = net("Ra'(kN)"),
                 .sort = Sorting::By("Ra'"), .file = FileCell::Loose(sheet::kRight7Gap3, "净承载力  ", "Ra'(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().raNet, f.values().precision); }),
      PageColumn{.id = kRaNetPercent, .shown = net("Ra'/Ra"),
                 .sort = Sorting::ByPercent("Ra'/Ra"), .file = FileCell::At(sheet::kRight7Gap3, "净承载力  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.values();
            return ResultRow::fixed(v.raNetPercent, 7, netPercentDecimals(v.precision), "%");
          }),
      PageColumn{.id = kRemark, .shown = remark},
      PageColumn{.id = kDowndragSwitch, .shown = hiddenSwitch}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(f.values().downdragUsed() ? "1" : "0"); })
          .takesBack([](Calc& f, const TakenRow& row) { TakeBackSwitch(f.downdrag.ckb_fumozhuli, row[kDowndragSwitch]); }),
      PageColumn{.id = kSideSwitch, .shown = hiddenSwitch}
          .writes([](const Calc& f, const Combination&) { return ResultRow::word(f.values().sideUsed() ? "1" : "0"); })
          .takesBack([](Calc& f, const TakenRow& row) { TakeBackSwitch(f.side.ckb_zhengmozhuli, row[kSideSwitch]); })},
      FileOrder{kNumber, kD, kHr, kFrk, kProcess, kRatio, kZeta, kRa, kQgn, kRaNet, kRaNetPercent, kGrade, kPsi, kRc});
  return columns;
}

OptimisationDescription TZKW_FRM_GBZJ1_1::optimisationDescription(TZKW_FRM_GBZJ1_1& f) {
  OptimisationDescription d;

  d.options = pageInputs().rows();
  d.switches = {{.item = "负摩阻力是否考虑", .minimum = "1", .note = "不考虑0/考虑1"},
                {.item = "土侧阻力是否考虑", .minimum = "0", .note = "不考虑0/考虑1"}};
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Ra'(kN)", .minimum = "9000", .maximum = "10000",
                   .note = "筛选条件二，输入0不起控制作用", .columns = {kRaNet}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件三，输入0不起控制作用",
                   .columns = {kRc}}};

  d.calculator = &f;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra、Rc、Ra'、Ra'/Ra排序";

  d.file.tableWidth = 150;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

// The switch rows tick the two soil pages' boxes for the whole run.
void TZKW_FRM_GBZJ1_1::startRun(const std::vector<bool>& switches) {
  downdrag.ckb_fumozhuli.setChecked(switches[0]);
  side.ckb_zhengmozhuli.setChecked(switches[1]);
}

// The soil pages as the run found them.
std::optional<std::vector<std::string>> TZKW_FRM_GBZJ1_1::runAppendix() const {
  return soil_sheet::AppendixLines(soil_sheet::TakeSnapshot(downdrag, side));
}

}  // namespace vk::jgj94
