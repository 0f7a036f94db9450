#include "calc/jgj94/socket_form.h"

#include <array>

#include "calc/common/number.h"
#include "calc/common/socket_rules.h"
#include "calc/common/text.h"

namespace vk {

Jgj94SocketForm::Jgj94SocketForm(CalculatorConfig config) : CalculatorForm(std::move(config)) {}

Jgj94SocketForm::SocketInputs Jgj94SocketForm::readSocketInputs() {
  SocketInputs in;
  in.d = LenientToFloat(cbe_dd.text());
  in.frk = LenientToFloat(edt_frk.text());
  if (!(in.d > 0)) fail(cbe_dd, "桩身直径数据有错");
  status.clearText();
  cbe_dd.setFontColor(colors::Black);

  const SocketDepth depth = ParseSocketDepth(cbe_hr.text(), in.d);
  if (!depth.valid || (depth.multiple ? depth.factor < 0 : depth.hr < 0)) fail(cbe_hr, "嵌岩深度数据有错");
  status.clearText();
  cbe_hr.setFontColor(colors::Black);
  in.hr = depth.hr;
  in.depthIsMultiple = depth.multiple;
  in.typedRatio = in.hr / in.d;

  if (in.frk > 0) {
    in.hardness = RockHardnessClass(in.frk);
    status.info(in.hardness);
  }
  if (in.frk <= 0) fail(edt_frk, "岩石单轴抗压强度值有错");

  in.processIndex = cbb_czgy.itemIndex() < 0 ? 1 : cbb_czgy.itemIndex();
  processIndex_ = in.processIndex;
  return in;
}

std::vector<std::string> Jgj94SocketForm::inputSheetLines(const std::string& pile, double frk,
                                                          bool depthIsMultiple) const {
  return {
      "1.基桩编号: " + pile,
      "2.输入数据",
      "  2.1 基桩参数",
      "      桩身截面类型:                      圆桩",
      "      桩身直径d:                   " + PadLeft(cbe_dd.text(), 10) + " mm",
      "      桩身嵌岩深度hr:              " + PadLeft(cbe_hr.text(), 10) + (depthIsMultiple ? "" : " mm"),
      "      桩身混凝土强度等级:          " + PadLeft(cbe_hnt.text(), 10),
      "  2.2 基岩参数",
      "      岩石单轴抗压强度标准值frk:   " + PadLeft(FormatFixed(frk, 6, 2), 10) + " MPa",
      "  2.3 基桩成桩工艺:" + PadLeft(cbb_czgy.text(), 26),
  };
}

std::vector<OptionRow> Jgj94SocketForm::socketOptionRows() {
  return {
      {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, "桩径不能为负值", 1, 1, 'd',
       OptionInput::General(cbe_dd)},
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)", RangeKind::SocketDepth,
       "嵌岩深度不能为负值", 1, 1, 'd', OptionInput::SocketDepthText(cbe_hr)},
      {"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0", RangeKind::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionInput::Fixed(edt_frk, 2)},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", RangeKind::ConcreteGrade, {}, 25, 60, 'd',
       OptionInput::GradeItem(cbe_hnt)},
      {"成桩工艺", "1", "3", "1", "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3", RangeKind::Integer, {}, 1, 3, 'd',
       OptionInput::ItemFromOne(cbb_czgy)},
  };
}

ResultCell Jgj94SocketForm::processWordCell() const {
  return ResultCell::Computed([this](const OptimisationCombination&, std::string& out) {
    out += kProcessesJGJ94[static_cast<size_t>(processIndex_)].tableWord;
  });
}

ResultCell Jgj94SocketForm::psiCCell() const {
  return ResultCell::Computed([this](const OptimisationCombination&, std::string& out) {
    static const std::array<std::string, 3> texts = {FormatFixed(kProcessesJGJ94[0].psiC, 10, 2),
                                                     FormatFixed(kProcessesJGJ94[1].psiC, 10, 2),
                                                     FormatFixed(kProcessesJGJ94[2].psiC, 10, 2)};
    out += texts[static_cast<size_t>(processIndex_)];
  });
}

ResultCell Jgj94SocketForm::depthRatioCell() {
  // The multiple itself, or hr / d of the combination in millimetres.
  return ResultCell::Computed([](const OptimisationCombination& c, std::string& out) {
    constexpr int kRowD = 0, kRowHr = 1;
    const double hr = c.value(kRowHr);
    out += FormatFixed(c.multiple(kRowHr) ? hr : hr / c.value(kRowD), 10, 2);
  });
}

std::vector<TakeBack> Jgj94SocketForm::socketTakeBacks(int dColumn, int hrColumn, int frkColumn, int gradeColumn,
                                                       int processColumn) {
  std::vector<std::string> words;
  for (const PilingProcess& p : kProcessesJGJ94) words.emplace_back(p.tableWord);
  return {TakeBack::Text(dColumn, cbe_dd), TakeBack::Text(hrColumn, cbe_hr), TakeBack::Text(frkColumn, edt_frk),
          TakeBack::Grade(gradeColumn, cbe_hnt), TakeBack::ItemByWord(processColumn, cbb_czgy, std::move(words))};
}

}  // namespace vk
