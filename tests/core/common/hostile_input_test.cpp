// Texts that are not numbers, typed into the inputs of every calculator: each
// input reads its whole text, and refuses anything that is not a number with
// its own message and red colour, as it refuses a value out of its range. No
// such text, nor "nan" or "inf", ever reaches a sheet or a result field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/registry/calculators.h"
#include "tests/support/calculator_data.h"
#include "tests/support/fakes.h"
#include "tests/support/named_inputs.h"

namespace {

using vk::CalculatorForm;
namespace colors = vk::colors;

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
  explicit Session(const std::string& window) : f(vk::FindCalculator(window)->make()) {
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

// A named input of a calculator: each calculator's own core test registers
// its list (tests/support/named_inputs.h), and a calculator of the list
// without one fails.
struct NamedInputCase {
  std::string window;
  const char* input;
  int column;
  int row;
  const char* message;
  std::vector<const char*> ticks;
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

std::vector<NamedInputCase> NamedInputCases() {
  std::vector<NamedInputCase> cases;
  for (const auto& [window, named] : vk::test::RegisteredData<vk::test::NamedInputs>())
    for (const vk::test::NamedInput& in : named.inputs)
      if (vk::FindCalculator(window) != nullptr)  // the next test names one off the list
        cases.push_back({window, in.input, in.column, in.row, in.message, in.ticks});
  return cases;
}

TEST(NamedInputs, EveryCalculatorRegistersItsOwn) {
  vk::test::ExpectAnEntryForEveryCalculator<vk::test::NamedInputs>();
}

class NamedInputTest : public ::testing::TestWithParam<NamedInputCase> {};

TEST_P(NamedInputTest, RefusesATextThatIsNotAWholeNumberWithItsOwnMessage) {
  const NamedInputCase& c = GetParam();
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
  const NamedInputCase& c = GetParam();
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

std::string NamedInputName(const ::testing::TestParamInfo<NamedInputCase>& info) {
  std::string name = info.param.window + "_" + info.param.input;
  if (info.param.column >= 0) name += "_col" + std::to_string(info.param.column);
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NamedInputTest, ::testing::ValuesIn(NamedInputCases()), NamedInputName);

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
  for (const vk::CalculatorEntry& c : vk::Calculators()) names.push_back(c.className);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryInputTest, ::testing::ValuesIn(WindowNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
