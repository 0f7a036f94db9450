#pragma once
// A calculator form on fake services, driven as the window drives it: every
// edit, pick and click goes through the form's one entry point for user
// events, and the sheets are read as the memos hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/window/calculator_form.h"
#include "tests/support/fakes.h"

namespace vk::test {

// The inputs of a circular socket pile that a check of the calculation
// refuses, with the message it shows and the field it marks red.
struct SocketRefusal {
  const char* what;  // the case's name
  const char* d;
  const char* hr;
  const char* frk;
  const char* message;
  const char* offending;
};

struct SocketRefusalName {
  std::string operator()(const ::testing::TestParamInfo<SocketRefusal>& info) const { return info.param.what; }
};

template <class Form>
struct CalculatorDriver {
  FakePlatform platform;
  Form f;

  void type(Edit& e, const std::string& text) { f.dispatch([&] { e.setText(text); }); }
  void choose(ComboBox& c, int i) { f.dispatch([&] { c.setItemIndex(i); }); }
  void tick(CheckBox& c, bool on) { f.dispatch([&] { c.setChecked(on); }); }
  void select(RadioButton& r) { f.dispatch([&] { r.setChecked(true); }); }
  void click(Button& b) { f.dispatch([&] { b.click(); }); }
  // A user's edit of cell (column, row) of grid `g`, committed.
  void edit(Grid& g, int column, int row, const std::string& text) {
    f.dispatch([&] {
      g.setCell(column, row, text);
      g.onCellEdited(column, row);
    });
  }
  void compute() { click(f.cbt_compute); }
  // A pick from the precision pop-up that "≈" opens; the pick computes.
  void precision(int item) {
    click(f.cbt_JingDu);
    f.dispatch([&] { f.popbox_jingdu.setItemIndex(item); });
  }

  // The message line of the input page.
  std::string status() const { return f.lb_shuoming.text(); }
  // The diameter, socket depth and rock strength of `c` typed in one event.
  void enter(const SocketRefusal& c) {
    f.dispatch([&] {
      f.cbe_dd.setText(c.d);
      f.cbe_hr.setText(c.hr);
      f.edt_frk.setText(c.frk);
    });
  }
  // A calculation refused: the message in red, the offending field red, the
  // run's label stopped, no sheets, no pile and no error box.
  void expectRefused(const char* message, const char* offending) {
    EXPECT_EQ(f.lb_shuoming.text(), message);
    EXPECT_EQ(f.lb_shuoming.fontColor(), colors::Red);
    EXPECT_EQ(f.find(offending)->fontColor(), colors::Red) << offending;
    EXPECT_EQ(f.lb_YHxingxi.text(), "运行中止，主界面可查看中止位置、原因");
    EXPECT_TRUE(doc().empty());
    EXPECT_TRUE(xls().empty());
    EXPECT_EQ(f.pileCounter, 0);
    EXPECT_TRUE(f.cbt_compute.visible());
    EXPECT_TRUE(platform.dialogs.errors.empty());
  }

  const std::vector<std::string>& doc() const { return f.meo_jisuanjieguo_Doc.lines(); }
  const std::vector<std::string>& xls() const { return f.meo_jisuanjieguo_Xls.lines(); }
  bool docHas(const std::string& line) const { return std::find(doc().begin(), doc().end(), line) != doc().end(); }
  // The lines of the last pile block of the text sheet.
  std::vector<std::string> block() const {
    const auto& d = doc();
    auto first = std::find(d.rbegin(), d.rend(), "================== 嵌岩桩计算书 ==================");
    return {first.base() - 1, d.end()};
  }
  // Whether the last pile block holds `line`.
  bool has(const std::string& line) const {
    const auto b = block();
    return std::find(b.begin(), b.end(), line) != b.end();
  }
};

// A calculator of the 22-column rock layer grid.
template <class Form>
struct LayeredRockDriver : CalculatorDriver<Form> {
  using CalculatorDriver<Form>::f;
  using CalculatorDriver<Form>::tick;
  using CalculatorDriver<Form>::choose;

  // A user's edit of a layer cell; `layer` counts from 1.
  void cell(int column, int layer, const std::string& text) {
    CalculatorDriver<Form>::edit(f.StringGrid_QB2, column, layer - 1, text);
  }
  std::string grid(int column, int layer = 1) const { return f.StringGrid_QB2.cell(column, layer - 1); }
  double number(int column, int layer = 1) const { return InputToFloat(grid(column, layer)); }
  // The grid's columns, '1' where shown and '.' where not.
  std::string shown() const {
    std::string s;
    for (int c = 0; c < layered_columns::kCount; ++c) s += f.StringGrid_QB2.column(c).visible ? '1' : '.';
    return s;
  }
  // One layer of `weathering` rock of strength `frk` whose integrity is a
  // grade word or, with `byIndex`, an index; no reduction boxes ticked.
  void layer(const char* weathering, const char* frk, bool byIndex, const char* integrity) {
    tick(f.ckb_dixiashui, false);
    tick(f.ckb_ruanzhiyan, false);
    choose(f.cbb_wanzhengchengdu, byIndex ? 1 : 0);
    cell(layered_columns::kWeathering, 1, weathering);
    cell(layered_columns::kFrk, 1, frk);
    cell(byIndex ? layered_columns::kKv : layered_columns::kGrade, 1, integrity);
  }
};

}  // namespace vk::test
