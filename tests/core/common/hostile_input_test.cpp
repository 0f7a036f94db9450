// Texts that are not numbers, typed into the inputs of every calculator: each
// input reads its whole text, and refuses anything that is not a number with
// its own message and red colour, as it refuses a value out of its range. No
// such text, nor "nan" or "inf", ever reaches a sheet or a result field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/cq_foundation/cqjc1.h"
#include "calc/cq_pile/cqzj1.h"
#include "calc/cq_pile/cqzj2.h"
#include "calc/gb50007/gbjc1.h"
#include "calc/gd_foundation/gdjc1.h"
#include "calc/gz_foundation/gzjc1.h"
#include "calc/gz_pile/gzzj1.h"
#include "calc/gz_pile/gzzj2.h"
#include "calc/gz_pile/gzzj3.h"
#include "calc/jgj94/gbzj1.h"
#include "calc/jgj94/gbzj1_1.h"
#include "calc/jgj94/gbzj2.h"
#include "calc/jgj94/gbzj3.h"
#include "calc/jgjt72/gbkc1.h"
#include "calc/jtg3363/gqjc1.h"
#include "calc/jts167/gkzj1.h"
#include "calc/tb10093/tqjc1.h"
#include "tests/support/fakes.h"

namespace {

using vk::CalculatorForm;
namespace colors = vk::colors;

using Make = std::unique_ptr<CalculatorForm> (*)();
template <class F>
std::unique_ptr<CalculatorForm> MakeForm() {
  return std::make_unique<F>();
}

const std::map<std::string, Make>& Windows() {
  static const std::map<std::string, Make> windows = {
      {"GBZJ1", MakeForm<vk::TZKW_FRM_GBZJ1>}, {"GBZJ1_1", MakeForm<vk::TZKW_FRM_GBZJ1_1>},
      {"GBZJ2", MakeForm<vk::TZKW_FRM_GBZJ2>}, {"GBZJ3", MakeForm<vk::TZKW_FRM_GBZJ3>},
      {"GBJC1", MakeForm<vk::TZKW_FRM_GBJC1>}, {"GBKC1", MakeForm<vk::TZKW_FRM_GBKC1>},
      {"GQJC1", MakeForm<vk::TZKW_FRM_GQJC1>}, {"TQJC1", MakeForm<vk::TZKW_FRM_TQJC1>},
      {"GKZJ1", MakeForm<vk::TZKW_FRM_GKZJ1>}, {"CQZJ1", MakeForm<vk::TZKW_FRM_CQZJ1>},
      {"CQZJ2", MakeForm<vk::TZKW_FRM_CQZJ2>}, {"GZZJ1", MakeForm<vk::TZKW_FRM_GZZJ1>},
      {"GZZJ2", MakeForm<vk::TZKW_FRM_GZZJ2>}, {"GZZJ3", MakeForm<vk::TZKW_FRM_GZZJ3>},
      {"CQJC1", MakeForm<vk::TZKW_FRM_CQJC1>}, {"GZJC1", MakeForm<vk::TZKW_FRM_GZJC1>},
      {"GDJC1", MakeForm<vk::TZKW_FRM_GDJC1>},
  };
  return windows;
}

// What users typed or pasted in the trials: numbers with something else in
// them, words for numbers beyond a double, control and direction characters.
const std::vector<std::string>& HostileTexts() {
  static const std::vector<std::string> texts = {
      "12,5", "1000\n1000", std::string("1000\0", 5), "nan", "inf", "-inf", "Infinity", "1e99999",
      "1.5 2", "10kN", "\u202E5", "5\t", "1000\r\n", "2.0dx", "1.5d\n1000",
  };
  return texts;
}

bool Leaks(const std::string& line, const std::string& typed) {
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7F) return true;
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return true;
  if (line.find("\u202E") != std::string::npos) return true;
  return typed.size() >= 4 && line.find(typed) != std::string::npos;
}

// A window as a user finds it, past a research window's warning panel.
struct Session {
  explicit Session(const std::string& window) : f(Windows().at(window)()) {
    if (auto* agree = f->findAs<vk::Button>("cbt_tongyi")) click(*agree);
  }
  void click(vk::Button& b) { f->dispatch([&] { b.click(); }); }
  void type(vk::Edit& e, const std::string& text) { f->dispatch([&] { e.setText(text); }); }
  void typeCell(vk::Grid& g, int column, int row, const std::string& text) {
    f->dispatch([&] {
      g.setCell(column, row, text);
      if (g.onCellEdited) g.onCellEdited(column, row);
    });
  }
  void compute() { click(f->cbt_compute); }
  int sheetLines() const { return f->meo_jisuanjieguo_Doc.count() + f->meo_jisuanjieguo_Xls.count(); }
  // The first sheet line or result field that holds what must never be shown.
  std::string leak(const std::string& typed) const {
    for (const vk::Memo* m : {&f->meo_jisuanjieguo_Doc, &f->meo_jisuanjieguo_Xls})
      for (const std::string& line : m->lines())
        if (Leaks(line, typed)) return m->name() + ": " + line;
    for (vk::Control* c : f->controls())
      if (auto* e = dynamic_cast<vk::Edit*>(c); e != nullptr && e->readOnly() && Leaks(e->text(), typed))
        return e->name() + ": " + e->text();
    return {};
  }

  vk::test::FakePlatform platform;
  std::unique_ptr<CalculatorForm> f;
};

std::string Shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      static const char hex[] = "0123456789ABCDEF";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// ---- named inputs: each refuses with its own message ----

struct NamedInput {
  const char* window;
  const char* input;  // an edit, or a grid when `column` >= 0
  int column;
  int row;
  const char* message;
  std::vector<const char*> ticks = {};  // boxes and buttons to check first, so that the input is read
};

void Tick(Session& s, const std::vector<const char*>& names) {
  for (const char* name : names) {
    vk::Control* c = s.f->find(name);
    ASSERT_NE(c, nullptr) << name;
    s.f->dispatch([&] {
      if (auto* box = dynamic_cast<vk::CheckBox*>(c)) box->setChecked(true);
      if (auto* radio = dynamic_cast<vk::RadioButton*>(c)) radio->setChecked(true);
    });
  }
}

const NamedInput kNamedInputs[] = {
    {"GBZJ1", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"GBZJ1", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"GBZJ1", "edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
    {"GBZJ1_1", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"GBZJ1_1", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"GBZJ1_1", "Grid1_Zhengmozhulijisuan", 1, 0, "第1层土厚度错", {"ckb_zhengmozhuli"}},
    {"GBZJ1_1", "Grid1_Zhengmozhulijisuan", 2, 0, "第1层土侧阻力错", {"ckb_zhengmozhuli"}},
    {"GBZJ1_1", "Grid1_Fumozhulijisuan", 2, 0, "第1层层底标高数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "Grid1_Fumozhulijisuan", 3, 0, "第1层土重度数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "Grid1_Fumozhulijisuan", 4, 0, "第1层土负摩阻力系数数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "Grid1_Fumozhulijisuan", 5, 0, "第1层土侧阻力值数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "cbe_Junbuhezai", -1, 0, "地面大面积荷载p数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "edt_Dimianbiaogao", -1, 0, "地面标高数据有错", {"ckb_fumozhuli"}},
    {"GBZJ1_1", "edt_Zhuangdingbiaogao", -1, 0, "桩顶标高数据有错", {"ckb_fumozhuli"}},
    {"GBZJ2", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"GBZJ2", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"GKZJ1", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"GKZJ1", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"GKZJ1", "edt_frk", -1, 0, "岩石单轴抗压强度有错"},
    {"GKZJ1", "cbe_Gamacr", -1, 0, "嵌岩段抗力分项系数有错"},
    {"GKZJ1", "cbe_zhongfenghua", -1, 0, "中风化岩石折减系数有错", {"ckb_zhongfenghua"}},
    {"GZJC1", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"GZJC1", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"CQJC1", "cbe_dd", -1, 0, "桩身直径数据有错"},
    {"CQJC1", "cbe_hr", -1, 0, "嵌岩深度数据有错"},
    {"CQJC1", "edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
    {"GBJC1", "edt_frk", -1, 0, "岩石单轴抗压强度值有错"},
    {"GBJC1", "edt_qpaSR", -1, 0, "桩端岩石承载力特征值有错", {"rdb_qpa"}},
    {"GBJC1", "cbe_rengongxishu", -1, 0, "折减系数有错", {"rdb_rengongxishu"}},
    {"GBKC1", "cbe_duanzhuxishu", -1, 0, "极限端阻力调整系数有错", {"ckb_duanzhuxishu"}},
    {"GBKC1", "StringGrid_KC1", 1, 0, "第1层岩石嵌岩深度数据有错"},
    {"GBZJ3", "cbe_duanzhuzhejian", -1, 0, "端阻折减系数有错", {"ckb_chaoguifan", "ckb_duanzhuzhejian"}},
    {"GBZJ3", "StringGrid_GBZJ3", 1, 0, "第1层岩石嵌岩深度数据有错"},
    {"GDJC1", "cbe_zhuanchongkong", -1, 0, "钻冲孔桩折减系数有错"},
    {"GDJC1", "StringGrid_QB2", 2, 0, "第1层岩石风化程度未明确"},
    {"GQJC1", "StringGrid_YC1", 1, 0, "第1层岩石嵌岩深度数据有错"},
    {"GQJC1", "StringGrid_YC1", 2, 0, "第1层岩石风化程度未明确"},
    {"GQJC1", "StringGrid_TC1", 1, 0, "第1层土厚度错"},
    {"GQJC1", "StringGrid_TC1", 2, 0, "第1层土侧阻力错"},
    {"CQZJ2", "Grid1_Zhengmozhulijisuan", 1, 0, "第1层土厚度错", {"ckb_zhengmozhuli"}},
    {"CQZJ2", "Grid1_Zhengmozhulijisuan", 2, 0, "第1层土侧阻力错", {"ckb_zhengmozhuli"}},
    {"CQZJ2", "Grid1_Fumozhulijisuan", 2, 0, "第1层层底标高数据有错", {"ckb_fumozhuli"}},
    {"CQZJ2", "Grid1_Fumozhulijisuan", 3, 0, "第1层土重度数据有错", {"ckb_fumozhuli"}},
    {"CQZJ2", "Grid1_Fumozhulijisuan", 4, 0, "第1层土负摩阻力系数数据有错", {"ckb_fumozhuli"}},
    {"CQZJ2", "Grid1_Fumozhulijisuan", 5, 0, "第1层土侧阻力值数据有错", {"ckb_fumozhuli"}},
};

class NamedInputTest : public ::testing::TestWithParam<NamedInput> {};

TEST_P(NamedInputTest, RefusesATextThatIsNotAWholeNumberWithItsOwnMessage) {
  const NamedInput& c = GetParam();
  for (const std::string& text : HostileTexts()) {
    SCOPED_TRACE(Shown(text));
    Session s(c.window);
    Tick(s, c.ticks);
    auto* edit = c.column < 0 ? s.f->findAs<vk::Edit>(c.input) : nullptr;
    auto* grid = c.column >= 0 ? s.f->findAs<vk::Grid>(c.input) : nullptr;
    ASSERT_TRUE(edit != nullptr || grid != nullptr) << c.input;
    const int lines = s.sheetLines();
    if (edit != nullptr)
      s.type(*edit, text);
    else
      s.typeCell(*grid, c.column, c.row, text);
    s.compute();
    EXPECT_EQ(s.f->lb_shuoming.text(), c.message);
    EXPECT_EQ(s.f->lb_shuoming.fontColor(), colors::Red);
    if (edit != nullptr) {
      EXPECT_EQ(edit->fontColor(), colors::Red);
    }
    EXPECT_EQ(s.sheetLines(), lines);
    EXPECT_EQ(s.f->pileCounter, 0);
    EXPECT_TRUE(s.platform.dialogs.errors.empty());
    EXPECT_EQ(s.leak(text), "");
  }
}

// The same input with its own number between blanks is read as before.
TEST_P(NamedInputTest, ReadsItsNumberBetweenBlanks) {
  const NamedInput& c = GetParam();
  Session s(c.window);
  Tick(s, c.ticks);
  auto* edit = c.column < 0 ? s.f->findAs<vk::Edit>(c.input) : nullptr;
  auto* grid = c.column >= 0 ? s.f->findAs<vk::Grid>(c.input) : nullptr;
  ASSERT_TRUE(edit != nullptr || grid != nullptr) << c.input;
  const std::string own = edit != nullptr ? edit->text() : grid->cell(c.column, c.row);
  if (own.empty() || own.find_first_of("0123456789") == std::string::npos) GTEST_SKIP() << "no number of its own";
  if (edit != nullptr)
    s.type(*edit, "  " + own + " ");
  else
    s.typeCell(*grid, c.column, c.row, "  " + own + " ");
  s.compute();
  EXPECT_NE(s.f->lb_shuoming.text(), c.message);
  EXPECT_EQ(s.f->pileCounter, 1);
  EXPECT_GT(s.sheetLines(), 0);
}

std::string NamedInputName(const ::testing::TestParamInfo<NamedInput>& info) {
  std::string name = std::string(info.param.window) + "_" + info.param.input;
  if (info.param.column >= 0) name += "_col" + std::to_string(info.param.column);
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NamedInputTest, ::testing::ValuesIn(kNamedInputs), NamedInputName);

// ---- every input of every window: nothing unread reaches a sheet ----

class EveryInputTest : public ::testing::TestWithParam<std::string> {};

// Every editable field and first-row grid cell, with the window as it opens
// and with all its boxes ticked: a hostile text is refused (a red message or
// the error box) or, where that mode does not read the input, shown nowhere.
TEST_P(EveryInputTest, NoHostileTextReachesASheetOrAResultField) {
  for (bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "boxes ticked" : "as opened");
    auto prepare = [ticked](Session& s) {
      if (!ticked) return;
      for (vk::Control* c : s.f->controls())
        if (auto* box = dynamic_cast<vk::CheckBox*>(c); box != nullptr && !box->checked())
          s.f->dispatch([&] { box->setChecked(true); });
    };
    struct Input {
      std::string name;
      int column = -1, row = 0;
    };
    std::vector<Input> inputs;
    {
      Session probe(GetParam());
      prepare(probe);
      for (vk::Control* c : probe.f->controls()) {
        if (auto* e = dynamic_cast<vk::Edit*>(c)) {
          if (!e->readOnly()) inputs.push_back({e->name()});
        } else if (auto* g = dynamic_cast<vk::Grid*>(c)) {
          if (g->name().find("Youhua") != std::string::npos) continue;  // the optimisation page's grids
          for (int col = 0; col < g->columnCount(); ++col)
            if (g->rowCount() > 0 && g->cellEditable(col, 0)) inputs.push_back({g->name(), col, 0});
        }
      }
    }
    ASSERT_FALSE(inputs.empty());
    for (const Input& in : inputs) {
      for (const std::string& text : HostileTexts()) {
        SCOPED_TRACE(in.name + (in.column >= 0 ? " column " + std::to_string(in.column) : "") + " \"" + Shown(text) + "\"");
        Session s(GetParam());
        prepare(s);
        if (in.column < 0)
          s.type(*s.f->findAs<vk::Edit>(in.name), text);
        else
          s.typeCell(*s.f->findAs<vk::Grid>(in.name), in.column, in.row, text);
        s.compute();
        EXPECT_EQ(s.leak(text), "");
      }
    }
  }
}

std::vector<std::string> WindowNames() {
  std::vector<std::string> names;
  for (const auto& [name, make] : Windows()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryInputTest, ::testing::ValuesIn(WindowNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
