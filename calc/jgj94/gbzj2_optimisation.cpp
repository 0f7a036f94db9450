// The optimisation page of the split resistance calculator: the five ranges
// of the socket resistance calculator (d, socket depth, frk, concrete grade,
// piling process) with the side coefficient choice left as the user set it;
// results screened on Ra and Rc, sorted on d, Ra and Rc.
#include <array>

#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/split_coefficients.h"
#include "calc/common/text.h"
#include "calc/jgj94/gbzj2.h"

namespace vk {

namespace {
enum Row : int { kRowD = 0, kRowHr = 1 };
enum Column : int {
  kNumber, kD, kRa, kRc, kHr, kFrk, kProcess, kRatio, kZetaS, kQrs,
  kSideShare, kZetaP, kQrp, kTipShare, kQrk, kGrade, kPsi, kRemark
};
}  // namespace

OptimisationDescription TZKW_FRM_GBZJ2::optimisationDescription(TZKW_FRM_GBZJ2& f) {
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
    static const std::array<std::string, 3> texts = {FormatFixed(kProcessesJGJ94[0].psiC, 10, 2),
                                                     FormatFixed(kProcessesJGJ94[1].psiC, 10, 2),
                                                     FormatFixed(kProcessesJGJ94[2].psiC, 10, 2)};
    out += texts[static_cast<size_t>(f.values().processIndex)];
  };
  // The depth ratio of the combination: the multiple itself, or hr / d.
  auto ratio = [](const OptimisationCombination& c, std::string& out) {
    const double hr = c.value(kRowHr);
    out += FormatFixed(c.multiple(kRowHr) ? hr : hr / c.value(kRowD), 10, 2);
  };
  // The shares as the user reads them: the displayed resistances divided by
  // the displayed total, so they follow the display precision. A total shown
  // as 0 (tens or hundreds of a small pile) has no share: "-".
  auto shareOf = [&f](const Edit& part) {
    return [&f, &part](const OptimisationCombination&, std::string& out) {
      out += PercentText(StrToFloat(part.text()) / StrToFloat(f.edt_Qrk.text()) * 100, 10, 0);
    };
  };

  auto column = [](const char* header, ResultCell cell, bool detail) {
    return ResultColumn{header, 70, 70, detail, std::move(cell)};
  };
  d.columns = {
      column("桩编号", ResultCell::PileNumber(), false),
      column("d(mm)", ResultCell::TextOf(f.cbe_dd), false),
      column("Ra(kN)", ResultCell::TextOf(f.edt_ra), false),
      column("Rc(kN)", ResultCell::TextOf(f.edt_rc), false),
      column("hr(mm)", ResultCell::TextOf(f.cbe_hr), true),
      column("frk(MPa)", ResultCell::TextOf(f.edt_frk), true),
      column("成桩工艺", ResultCell::Computed(processWord), true),
      column("hr/d", ResultCell::Computed(ratio), true),
      column("ζs", ResultCell::TextOf(f.edt_kesais), true),
      column("Qrs(kN)", ResultCell::TextOf(f.edt_Qrs), true),
      column("侧阻占比", ResultCell::Computed(shareOf(f.edt_Qrs)), true),
      column("ζp", ResultCell::TextOf(f.edt_kesaip), true),
      column("Qrp(kN)", ResultCell::TextOf(f.edt_Qrp), true),
      column("端阻占比", ResultCell::Computed(shareOf(f.edt_Qrp)), true),
      column("Qrk(kN)", ResultCell::TextOf(f.edt_Qrk), true),
      column("混凝土", ResultCell::TextOf(f.cbe_hnt), true),
      column("ψc", ResultCell::Computed(psiC), true),
      {"备注", 120, 120, true, ResultCell::Empty()},
  };

  d.sortable = {{kD, "d", false}, {kRa, "Ra", false}, {kRc, "Rc", false}};
  d.otherColumnReply = "仅支持d、Ra、Rc排序";

  std::vector<std::string> words;
  for (const PilingProcess& p : kProcessesJGJ94) words.emplace_back(p.tableWord);
  d.takeBack = {TakeBack::Text(kD, f.cbe_dd), TakeBack::Text(kHr, f.cbe_hr), TakeBack::Text(kFrk, f.edt_frk),
                TakeBack::Grade(kGrade, f.cbe_hnt), TakeBack::ItemByWord(kProcess, f.cbb_czgy, words)};

  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 180;
  // The two header lines of the calculation table sheet.
  d.file.headerLines = {f.config().tableHeader[2], f.config().tableHeader[3]};
  d.file.fields = {FF::Number(8, C, 2),          FF::FixedText("圆  桩", 8, C, 2), FF::Cell(kD, 6, R, 4),
                   FF::Cell(kHr, 6, R, 4),       FF::Cell(kFrk, 6, R, 4),          FF::Cell(kProcess, 8, C, 2),
                   FF::Cell(kRatio, 6, R, 4),    FF::Cell(kZetaS, 7, R, 3),        FF::Cell(kQrs, 7, R, 3),
                   FF::Cell(kSideShare, 6, R, 4), FF::Cell(kZetaP, 7, R, 3),       FF::Cell(kQrp, 7, R, 3),
                   FF::Cell(kTipShare, 6, R, 4), FF::Cell(kQrk, 7, R, 3),          FF::Cell(kRa, 7, R, 3),
                   FF::Cell(kGrade, 6, R, 4),    FF::Cell(kPsi, 6, R, 4),          FF::Cell(kRc, 7, R, 2)};
  d.file.codeNote = " 注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算";
  (void)kRemark;
  return d;
}

}  // namespace vk
