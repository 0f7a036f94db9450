#include "calc/jgj94/socket_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jgj94 {

Jgj94SocketForm::Jgj94SocketForm(CalculatorConfig config)
    : CircularSocketForm(std::move(config), kProcessesJGJ94, "《建筑桩基技术规范》(JGJ94-2008)") {}

const PageInputs<Jgj94SocketForm>& Jgj94SocketForm::SocketPageInputs() {
  using F = Jgj94SocketForm;
  using C = OptimisationCombination;
  static const PageInputs<F> inputs(std::tuple{
      PageInput{.row = {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, "桩径不能为负值", 1, 1,
                        'd', OptionText::General()},
                .assign = [](F& f, const C& c, int row) { f.cbe_dd.setText(c.text(row)); },
                .takeBack = [](F& f, const std::string& cell) { f.cbe_dd.setText(cell); }},
      PageInput{.row = {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "也可直接输入数值(不可混用)", RangeKind::SocketDepth,
                        "嵌岩深度不能为负值", 1, 1, 'd', OptionText::SocketDepth()},
                .assign = [](F& f, const C& c, int row) { f.cbe_hr.setText(c.text(row)); },
                .takeBack = [](F& f, const std::string& cell) { f.cbe_hr.setText(cell); }},
      PageInput{.row = {"岩石强度 frk(MPa)", "30.00", "50.00", "10.00", "岩石单轴抗压强度标准值应大于0", RangeKind::Real,
                        "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
                .assign = [](F& f, const C& c, int row) { f.edt_frk.setText(c.text(row)); },
                .takeBack = [](F& f, const std::string& cell) { f.edt_frk.setText(cell); }},
      PageInput{.row = {"混凝土强度等级", "C25", "C30", "5", "混凝土强度等级范围C25～C60", RangeKind::ConcreteGrade, {}, 25, 60},
                .assign = [](F& f, const C& c, int row) { f.cbe_hnt.setItemIndex(GradeItem(c.whole(row))); },
                .takeBack = [](F& f, const std::string& cell) { TakeBackGrade(f.cbe_hnt, cell); }},
      // A process is taken back by the word its cell shows.
      PageInput{.row = {"成桩工艺", "1", "3", "1", "人工挖孔1/泥浆护壁2/泥浆护壁后注浆3", RangeKind::Integer, {}, 1, 3},
                .assign = [](F& f, const C& c, int row) { f.cbb_czgy.setItemIndex(c.whole(row) - 1); },
                .takeBack =
                    [](F& f, const std::string& cell) {
                      std::vector<std::string> words;
                      for (const PilingProcess& p : f.processes()) words.emplace_back(p.tableWord);
                      TakeBackItemByWord(f.cbb_czgy, cell, words);
                    }},
  });
  return inputs;
}

}  // namespace vk::jgj94
