// The optimisation page of the split resistance calculator: the five ranges
// of the socket resistance calculator (d, socket depth, frk, concrete grade,
// piling process) with the side coefficient choice left as the user set it;
// results screened on Ra and Rc, sorted on d, Ra and Rc.
#include <array>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/split_coefficients.h"

namespace vk {

namespace {
enum Column : int {
  kNumber, kD, kRa, kRc, kHr, kFrk, kProcess, kRatio, kZetaS, kQrs,
  kSideShare, kZetaP, kQrp, kTipShare, kQrk, kGrade, kPsi, kRemark
};
}  // namespace

OptimisationDescription TZKW_FRM_GBZJ2::optimisationDescription(TZKW_FRM_GBZJ2& f) {
  OptimisationDescription d;

  d.options = SocketOptionRows();
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  d.calculator = &f;
  auto column = [](const char* header, bool detail) { return ResultColumn{header, 70, 70, detail}; };
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      column("d(mm)", false),
      column("Ra(kN)", false),
      column("Rc(kN)", false),
      column("hr(mm)", true),
      column("frk(MPa)", true),
      column("成桩工艺", true),
      column("hr/d", true),
      column("ζs", true),
      column("Qrs(kN)", true),
      column("侧阻占比", true),
      column("ζp", true),
      column("Qrp(kN)", true),
      column("端阻占比", true),
      column("Qrk(kN)", true),
      column("混凝土", true),
      column("ψc", true),
      {"备注", 120, 120, true},
  };

  d.sortable = {{kD, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";


  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 180;
  // The two header lines of the calculation table sheet.
  d.file.headerLines = {f.config().tableHeader[2], f.config().tableHeader[3]};
  d.file.fields = {
      FF::Number(8, kCentre, 2),          FF::FixedText("圆  桩", 8, kCentre, 2), FF::Cell(kD, 6, kRight, 4),
      FF::Cell(kHr, 6, kRight, 4),        FF::Cell(kFrk, 6, kRight, 4),           FF::Cell(kProcess, 8, kCentre, 2),
      FF::Cell(kRatio, 6, kRight, 4),     FF::Cell(kZetaS, 7, kRight, 3),         FF::Cell(kQrs, 7, kRight, 3),
      FF::Cell(kSideShare, 6, kRight, 4), FF::Cell(kZetaP, 7, kRight, 3),         FF::Cell(kQrp, 7, kRight, 3),
      FF::Cell(kTipShare, 6, kRight, 4),  FF::Cell(kQrk, 7, kRight, 3),           FF::Cell(kRa, 7, kRight, 3),
      FF::Cell(kGrade, 6, kRight, 4),     FF::Cell(kPsi, 6, kRight, 4),           FF::Cell(kRc, 7, kRight, 2)};
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算";
  (void)kRemark;
  return d;
}

void TZKW_FRM_GBZJ2::takeBack(const std::vector<std::string>& cells) {
  takeBackSocket(cells, kD, kHr, kFrk, kGrade, kProcess);
}

}  // namespace vk
