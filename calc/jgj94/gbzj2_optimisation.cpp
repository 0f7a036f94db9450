// The optimisation page of the split resistance calculator: the five ranges
// of the socket resistance calculator (d, socket depth, frk, concrete grade,
// piling process) with the side coefficient choice left as the user set it;
// results screened on Ra and Rc, sorted on d, Ra and Rc.
#include "calc/common/numbers/number.h"
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/gbzj2.h"

namespace vk::jgj94 {

namespace {
using namespace socket_columns;
enum Column : int {
  kProcess = kLeadCount, kRatio, kZetaS, kQrs, kSideShare, kZetaP, kQrp, kTipShare, kQrk, kGrade, kPsi, kRemark
};
}  // namespace

// The socket inputs; the grade is taken back before the process, as on the
// other pages, though its column comes after it here.
const PageInputs<Jgj94SocketForm>& TZKW_FRM_GBZJ2::pageInputs() { return SocketPageInputs<kGrade, kProcess>(); }

// The socket columns with the split resistances between hr/d and the grade.
// The resistances are written in the display precision, and their shares
// are those the user reads: the displayed resistances divided by the
// displayed total, so they follow the display precision. A total shown as 0
// (tens or hundreds of a small pile) has no share: "-". The grade comes
// after the process here. The file's second heading line, which the table
// sheet prints too, is short from Qrs on.
const ResultColumns<TZKW_FRM_GBZJ2>& TZKW_FRM_GBZJ2::resultColumns() {
  using Calc = TZKW_FRM_GBZJ2;
  using Combination = OptimisationCombination;
  using S = SocketColumns<Calc>;
  // A resistance as its cell shows it.
  static constexpr auto shown = [](const Values& v, double resistance) {
    const FixedNumber n = ByPrecision(resistance, v.precision);
    return ShownFixed(n.value, 7, n.decimals);
  };
  auto column = [](const char* header) {
    return ResultColumn{.header = header, .rawWidth = 70, .screenedWidth = 70, .detail = true};
  };
  static const ResultColumns<Calc> columns(std::tuple{
      S::Number(),
      S::Diameter(70),
      S::Ra(70, "Ra(kN)   "),
      S::Rc(70),
      S::Hr(70),
      S::Frk(70),
      S::Process(kProcess, 70),
      S::Ratio(kRatio, 70),
      PageColumn{.id = kZetaS, .shown = column("ζs"), .file = FileCell::Loose(sheet::kRight7Gap3, "侧阻系数  ", "  ζs      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().zetaS, 7, 4); }),
      PageColumn{.id = kQrs, .shown = column("Qrs(kN)"),
                 .file = FileCell::Loose(sheet::kRight7Gap3, "极限侧阻  ", "Qrs(kN)  ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().qrs, f.values().precision); }),
      PageColumn{.id = kSideShare, .shown = column("侧阻占比"),
                 .file = FileCell::At(sheet::kRight6Gap4, "极限侧阻  ", "占百分比  ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.values();
            return ResultRow::percent(shown(v, v.qrs) / shown(v, v.qrk) * 100, 10);
          }),
      PageColumn{.id = kZetaP, .shown = column("ζp"), .file = FileCell::Loose(sheet::kRight7Gap3, "端阻系数  ", " ζp      ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::fixed(f.values().zetaP, 7, 4); }),
      PageColumn{.id = kQrp, .shown = column("Qrp(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "极限端阻  ", "Qrp(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().qrp, f.values().precision); }),
      PageColumn{.id = kTipShare, .shown = column("端阻占比"),
                 .file = FileCell::Loose(sheet::kRight6Gap4, "极限端阻  ", "占百分比   ")}
          .writes([](const Calc& f, const Combination&) {
            const Values& v = f.values();
            return ResultRow::percent(shown(v, v.qrp) / shown(v, v.qrk) * 100, 10);
          }),
      PageColumn{.id = kQrk, .shown = column("Qrk(kN)"),
                 .file = FileCell::At(sheet::kRight7Gap3, "嵌岩阻力  ", "Qrk(kN)   ")}
          .writes([](const Calc& f, const Combination&) { return ResultRow::byPrecision(f.values().qrk, f.values().precision); }),
      S::Grade(kGrade, 70),
      S::Psi(kPsi, 70),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 120, .screenedWidth = 120, .detail = true}}},
      FileOrder{kNumber, kD, kHr, kFrk, kProcess, kRatio, kZetaS, kQrs, kSideShare, kZetaP, kQrp, kTipShare, kQrk, kRa,
                kGrade, kPsi, kRc});
  return columns;
}

std::vector<std::string> TZKW_FRM_GBZJ2::resultHeadings() {
  OptimisationDescription d;
  resultColumns().describe(d);
  return d.file.headerLines;
}

OptimisationDescription TZKW_FRM_GBZJ2::optimisationDescription(TZKW_FRM_GBZJ2& f) {
  OptimisationDescription d;

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}}};

  d.calculator = &f;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  d.file.tableWidth = 180;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

}  // namespace vk::jgj94
