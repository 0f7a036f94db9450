// The optimisation page of the socket resistance calculator: five ranges
// (d, socket depth, frk, concrete grade, piling process), results screened on
// Ra and Rc, sorted on d, Ra and Rc.
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/gbzj1.h"

namespace vk::jgj94 {

namespace {
using namespace socket_columns;
enum Column : int { kGrade = kLeadCount, kProcess, kRatio, kZeta, kPsi, kRemark };
}  // namespace

// The socket columns, ζr after hr/d; in the file Ra stands after ζr under a
// heading a column short, and the grade and ψc before Rc.
const PageInputs<Jgj94SocketForm>& TZKW_FRM_GBZJ1::pageInputs() { return SocketPageInputs<kGrade, kProcess>(); }

const ResultColumns<TZKW_FRM_GBZJ1>& TZKW_FRM_GBZJ1::resultColumns() {
  using S = SocketColumns<TZKW_FRM_GBZJ1>;
  static const ResultColumns<TZKW_FRM_GBZJ1> columns(std::tuple{
      S::Number(),
      S::Diameter(72),
      S::Ra(72, "Ra(kN)   "),
      S::Rc(72),
      S::Hr(72),
      S::Frk(72),
      S::Grade(kGrade, 72),
      S::Process(kProcess, 72),
      S::Ratio(kRatio, 72),
      S::Zeta(kZeta, 72),
      S::Psi(kPsi, 72),
      PageColumn{.id = kRemark, .shown = {.header = "备注", .rawWidth = 150, .screenedWidth = 120, .detail = true}}},
      FileOrder{kNumber, kD, kHr, kFrk, kProcess, kRatio, kZeta, kRa, kGrade, kPsi, kRc});
  return columns;
}

OptimisationDescription TZKW_FRM_GBZJ1::optimisationDescription(TZKW_FRM_GBZJ1& f) {
  OptimisationDescription d;

  d.options = pageInputs().rows();
  d.screenings = {{.item = "筛选 Ra(kN)", .minimum = "10000", .maximum = "11000",
                   .note = "筛选条件一，输入0不起控制作用", .columns = {kRa}},
                  {.item = "筛选 Rc(kN)", .minimum = "6000", .maximum = "8000", .note = "筛选条件二，输入0不起控制作用",
                   .columns = {kRc}}};

  d.calculator = &f;
  resultColumns().describe(d);
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  d.file.tableWidth = 120;
  d.file.codeNote = CodeNote(kCode, {.indented = true});
  return d;
}

}  // namespace vk::jgj94
