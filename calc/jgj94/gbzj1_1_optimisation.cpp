// The optimisation page of the net capacity calculator: the five ranges of
// the socket resistance calculator, two switch rows for the soil pages,
// results screened on Ra, Ra' and Rc and sorted on d, Ra, Rc, Ra' and Ra'/Ra,
// and result files that end with a box describing the soil pages of the run.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk {

namespace {

enum Column : int {
  kNumber,
  kD,
  kRa,
  kRc,
  kHr,
  kFrk,
  kGrade,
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

OptimisationDescription TZKW_FRM_GBZJ1_1::optimisationDescription(TZKW_FRM_GBZJ1_1& f) {
  OptimisationDescription d;

  d.options = SocketOptionRows();
  d.switches = {{"负摩阻力是否考虑", "1", "不考虑0/考虑1"}, {"土侧阻力是否考虑", "0", "不考虑0/考虑1"}};
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Ra'(kN)", "9000", "10000", "筛选条件二，输入0不起控制作用", {kRaNet}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件三，输入0不起控制作用", {kRc}}};

  d.calculator = &f;
  auto detail = [](const char* header) { return ResultColumn{header, 72, 70, true, {}}; };
  // The net capacity columns stay in the raw grid when it is folded.
  auto net = [](const char* header) {
    ResultColumn c{header, 70, 70, true, {}};
    c.rawShown = ResultColumn::Shown{true, true};
    c.screenedShown = ResultColumn::Shown{true, false};
    return c;
  };
  ResultColumn remark{"备注", 150, 150, true, {}};
  remark.screenedShown = ResultColumn::Shown{true, false};
  ResultColumn downdragSwitch{"", 0, 0, true, {}};
  downdragSwitch.hidden = true;
  ResultColumn sideSwitch{"", 0, 0, true, {}};
  sideSwitch.hidden = true;
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      {"d(mm)", 72, 70, false, {}},
      {"Ra(kN)", 72, 70, false, {}},
      {"Rc(kN)", 72, 70, false, {}},
      detail("hr(mm)"),
      detail("frk(MPa)"),
      detail("混凝土"),
      detail("成桩工艺"),
      detail("hr/d"),
      detail("ζr"),
      detail("ψc"),
      net("Qgn(kN)"),
      net("Ra'(kN)"),
      net("Ra'/Ra"),
      remark,
      downdragSwitch,
      sideSwitch,
  };

  d.sortable = {{kD, "d", false},
                {kRa, "Ra", false},
                {kRc, "Rc", false},
                {kRaNet, "Ra'", false},
                {kRaNetPercent, "Ra'/Ra", true}};
  d.otherColumnReply = "仅支持d、Ra、Rc、Ra'、Ra'/Ra排序";


  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  d.file.tableWidth = 150;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  桩承载力  下拉荷载  净承载力  "
      "净承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Ra(kN)    Qgn(kN)   Ra'(kN)  "
      "占百分比  强度等级    ψc      Rc(kN)  ",
  };
  d.file.fields = {
      FF::Number(8, kCentre, 2),      FF::FixedText("圆  桩", 8, kCentre, 2), FF::Cell(kD, 6, kRight, 4),
      FF::Cell(kHr, 6, kRight, 4),    FF::Cell(kFrk, 6, kRight, 4),           FF::Cell(kProcess, 8, kCentre, 2),
      FF::Cell(kRatio, 6, kRight, 4), FF::Cell(kZeta, 7, kRight, 3),          FF::Cell(kRa, 7, kRight, 3),
      FF::Cell(kQgn, 7, kRight, 3),   FF::Cell(kRaNet, 7, kRight, 3),         FF::Cell(kRaNetPercent, 7, kRight, 3),
      FF::Cell(kGrade, 6, kRight, 4), FF::Cell(kPsi, 6, kRight, 4),           FF::Cell(kRc, 7, kRight, 2)};
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算";
  (void)kRemark;
  return d;
}

// The switch rows tick the two soil pages' boxes for the whole run.
void TZKW_FRM_GBZJ1_1::startRun(const std::vector<bool>& switches) {
  downdrag.ckb_fumozhuli.setChecked(switches[0]);
  side.ckb_zhengmozhuli.setChecked(switches[1]);
}

void TZKW_FRM_GBZJ1_1::takeBack(const std::vector<std::string>& cells) {
  takeBackSocket(cells, kD, kHr, kFrk, kGrade, kProcess);
  TakeBackSwitch(downdrag.ckb_fumozhuli, cells.at(kDowndragSwitch));
  TakeBackSwitch(side.ckb_zhengmozhuli, cells.at(kSideSwitch));
}

// The soil pages as the run found them.
std::optional<std::vector<std::string>> TZKW_FRM_GBZJ1_1::runAppendix() const {
  return soil_sheet::AppendixLines(soil_sheet::TakeSnapshot(downdrag, side));
}

}  // namespace vk
