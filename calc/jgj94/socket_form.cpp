#include "calc/jgj94/socket_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

Jgj94SocketForm::Jgj94SocketForm(CalculatorConfig config)
    : CircularSocketForm(std::move(config), kProcessesJGJ94, "《建筑桩基技术规范》(JGJ94-2008)") {}

namespace {
enum Row : int { kD, kDepth, kFrk, kGrade, kProcess };
}  // namespace

std::vector<OptionRow> Jgj94SocketForm::SocketOptionRows() {
  return {
      {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, "桩径不能为负值", 1, 1, 'd',
       OptionText::General()},
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)", RangeKind::SocketDepth,
       "嵌岩深度不能为负值", 1, 1, 'd', OptionText::SocketDepth()},
      {"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0", RangeKind::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
      {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", RangeKind::ConcreteGrade, {}, 25, 60},
      {"成桩工艺", "1", "3", "1", "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3", RangeKind::Integer, {}, 1, 3},
  };
}

void Jgj94SocketForm::assignSocket(const OptimisationCombination& c) {
  cbe_dd.setText(c.text(kD));
  cbe_hr.setText(c.text(kDepth));
  edt_frk.setText(c.text(kFrk));
  cbe_hnt.setItemIndex(GradeItem(c.whole(kGrade)));
  cbb_czgy.setItemIndex(c.whole(kProcess) - 1);
}

void Jgj94SocketForm::takeBackGrade(std::string_view cell) { TakeBackGrade(cbe_hnt, cell); }

void Jgj94SocketForm::takeBackProcess(std::string_view cell) {
  std::vector<std::string> words;
  for (const PilingProcess& p : processes()) words.emplace_back(p.tableWord);
  TakeBackItemByWord(cbb_czgy, cell, words);
}

}  // namespace vk::jgj94
