// The optimisation page of the socket resistance calculator: five ranges
// (d, socket depth, frk, concrete grade, piling process), results screened on
// Ra and Rc, sorted on d, Ra and Rc.
#include <array>

#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"
#include "calc/jgj94/gbzj1.h"

namespace vk {

namespace {
enum Row : int { kRowD = 0, kRowHr = 1 };
enum Column : int { kNumber, kD, kRa, kRc, kHr, kFrk, kGrade, kProcess, kRatio, kZeta, kPsi, kRemark };
}  // namespace

OptimisationDescription TZKW_FRM_GBZJ1::optimisationDescription(TZKW_FRM_GBZJ1& f) {
  OptimisationDescription d;

  OptionRow dRow{"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, "桩径不能为负值",
                 1, 1, 'd', OptionInput::General(f.cbe_dd)};
  OptionRow hrRow{"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)", RangeKind::SocketDepth,
                  "嵌岩深度不能为负值", 1, 1, 'd', OptionInput::SocketDepthText(f.cbe_hr)};
  OptionRow frkRow{"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0", RangeKind::Real,
                   "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionInput::Fixed(f.edt_frk, 2)};
  OptionRow gradeRow{"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", RangeKind::ConcreteGrade,
                     {}, 25, 60, 'd', OptionInput::GradeItem(f.cbe_hnt)};
  OptionRow processRow{"成桩工艺", "1", "3", "1", "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3", RangeKind::Integer,
                       {}, 1, 3, 'd', OptionInput::ItemFromOne(f.cbb_czgy)};
  d.options = {dRow, hrRow, frkRow, gradeRow, processRow};
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "筛选条件一，输入0不起控制作用", {kRa}},
                  {"筛选 Rc(kN)", "6000", "8000", "筛选条件二，输入0不起控制作用", {kRc}}};

  // The process columns read the process the calculation used.
  auto processWord = [&f](const OptimisationCombination&, std::string& out) {
    out += kProcessesJGJ94[static_cast<size_t>(f.values().processIndex)].tableWord;
  };
  auto psiC = [&f](const OptimisationCombination&, std::string& out) {
    static const std::array<std::string, 3> texts = {FormatFixed(kProcessesJGJ94[0].psiC, 15, 2),
                                                     FormatFixed(kProcessesJGJ94[1].psiC, 15, 2),
                                                     FormatFixed(kProcessesJGJ94[2].psiC, 15, 2)};
    out += texts[static_cast<size_t>(f.values().processIndex)];
  };
  // The depth ratio of the combination: the multiple itself, or hr / d.
  auto ratio = [](const OptimisationCombination& c, std::string& out) {
    const double hr = c.value(kRowHr);
    out += FormatFixed(c.multiple(kRowHr) ? hr : hr / c.value(kRowD), 15, 2);
  };

  auto column = [](const char* header, ResultCell cell, bool detail) {
    return ResultColumn{header, 72, 70, detail, std::move(cell)};
  };
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      column("d(mm)", ResultCell::TextOf(f.cbe_dd), false),
      column("Ra(kN)", ResultCell::TextOf(f.edt_ra), false),
      column("Rc(kN)", ResultCell::TextOf(f.edt_rc), false),
      column("hr(mm)", ResultCell::TextOf(f.cbe_hr), true),
      column("frk(MPa)", ResultCell::TextOf(f.edt_frk), true),
      column("混凝土", ResultCell::TextOf(f.cbe_hnt), true),
      column("成桩工艺", ResultCell::Computed(processWord), true),
      column("hr/d", ResultCell::Computed(ratio), true),
      column("ζr", ResultCell::TextOf(f.edt_kesair), true),
      column("ψc", ResultCell::Computed(psiC), true),
      {"备注", 150, 120, true, ResultCell::Empty()},
  };

  d.sortable = {{kD, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  std::vector<std::string> words;
  for (const PilingProcess& p : kProcessesJGJ94) words.emplace_back(p.tableWord);
  d.takeBack = {TakeBack::Text(kD, f.cbe_dd), TakeBack::Text(kHr, f.cbe_hr), TakeBack::Text(kFrk, f.edt_frk),
                TakeBack::Grade(kGrade, f.cbe_hnt), TakeBack::ItemByWord(kProcess, f.cbb_czgy, words)};

  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 120;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  桩承载力  桩混凝土  工艺系数  桩身强度 ",
      " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Ra(kN)   强度等级    ψc      Rc(kN)  ",
  };
  d.file.fields = {FF::Number(8, C, 2),      FF::FixedText("圆  桩", 8, C, 2), FF::Cell(kD, 6, R, 4),
                   FF::Cell(kHr, 6, R, 4),   FF::Cell(kFrk, 6, R, 4),          FF::Cell(kProcess, 8, C, 2),
                   FF::Cell(kRatio, 6, R, 4), FF::Cell(kZeta, 7, R, 3),        FF::Cell(kRa, 7, R, 3),
                   FF::Cell(kGrade, 6, R, 4), FF::Cell(kPsi, 6, R, 4),         FF::Cell(kRc, 7, R, 2)};
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算";
  (void)kRemark;
  return d;
}

}  // namespace vk
