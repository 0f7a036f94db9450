// The optimisation page of the socket resistance calculator: five ranges
// (d, socket depth, frk, concrete grade, piling process), results screened on
// Ra and Rc, sorted on d, Ra and Rc.
#include <array>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj1.h"

namespace vk {

namespace {
enum Column : int { kNumber, kD, kRa, kRc, kHr, kFrk, kGrade, kProcess, kRatio, kZeta, kPsi, kRemark };
}  // namespace

OptimisationDescription TZKW_FRM_GBZJ1::optimisationDescription(TZKW_FRM_GBZJ1& f) {
  OptimisationDescription d;

  d.options = SocketOptionRows();
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};


  d.calculator = &f;
  auto column = [](const char* header, bool detail) { return ResultColumn{header, 72, 70, detail}; };
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      column("d(mm)", false),
      column("Ra(kN)", false),
      column("Rc(kN)", false),
      column("hr(mm)", true),
      column("frk(MPa)", true),
      column("混凝土", true),
      column("成桩工艺", true),
      column("hr/d", true),
      column("ζr", true),
      column("ψc", true),
      {"备注", 150, 120, true},
  };

  d.sortable = {{kD, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";


  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 120;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Ra(kN)   强度等级    ψc      Rc(kN)  ",
  };
  d.file.fields = {
      FF::Number(8, kCentre, 2),      FF::FixedText("圆  桩", 8, kCentre, 2), FF::Cell(kD, 6, kRight, 4),
      FF::Cell(kHr, 6, kRight, 4),    FF::Cell(kFrk, 6, kRight, 4),           FF::Cell(kProcess, 8, kCentre, 2),
      FF::Cell(kRatio, 6, kRight, 4), FF::Cell(kZeta, 7, kRight, 3),          FF::Cell(kRa, 7, kRight, 3),
      FF::Cell(kGrade, 6, kRight, 4), FF::Cell(kPsi, 6, kRight, 4),           FF::Cell(kRc, 7, kRight, 2)};
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算";
  (void)kRemark;
  return d;
}

void TZKW_FRM_GBZJ1::takeBack(const std::vector<std::string>& cells) {
  takeBackSocket(cells, kD, kHr, kFrk, kGrade, kProcess);
}

}  // namespace vk
