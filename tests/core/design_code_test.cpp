// A calculator names its design code in its window's caption, its code
// label, the names of its files, its text sheet's code lines, its table
// sheet's note and its "★" file's note. Each is made from the code its class
// declares, or held to it here: for every calculator of the list, after one
// "计算" with the default inputs and a "★" run of one value per range row,
// every place shows that code and no other code's number. The launcher's
// buttons and the window as Qt shows it are held in the window tests
// (tests/gui/design_code_places_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/registry/calculators.h"
#include "tests/support/code_places.h"
#include "tests/support/fakes.h"

namespace {

using vk::test::CodePlaces;
using vk::test::CodeShown;

// One calculator's window as a user finds it, past a research window's
// warning panel.
struct Window {
  explicit Window(const vk::CalculatorEntry& entry) : f(entry.make()) {
    if (auto* agree = f->findAs<vk::Button>("cbt_tongyi")) click(*agree);
  }
  void click(vk::Button& b) { f->dispatch([&] { b.click(); }); }

  // The texts of its code label: one label, or the title's and the number's.
  std::string codeLabel() const {
    std::string text;
    for (const char* name : {"lb_guifan", "lb_guifan1", "lb_guifan2"})
      if (const auto* label = f->findAs<vk::Label>(name)) text += label->text();
    return text;
  }

  // The raw "★" file of a run of every option row's first value alone: the
  // range cells as a user commits them, "计算" and "保存" on the page. Empty
  // when the run made no row.
  std::vector<std::string> singleRunFile(vk::test::FakePlatform& platform) {
    click(f->cbt_YouHua);
    auto* ranges = f->findAs<vk::Grid>("Grid1_Youhuaxuanxiang");
    auto* compute = f->findAs<vk::Button>("cbt_YHcompute");
    auto* save = f->findAs<vk::Button>("cbt_YHsave");
    if (ranges == nullptr || compute == nullptr || save == nullptr) {
      ADD_FAILURE() << f->className() << "'s optimisation page is not where every page is";
      return {};
    }
    // The option rows lead the grid; a switch row after them has no maximum.
    for (int r = 0; r < ranges->rowCount() && !ranges->cell(2, r).empty(); ++r)
      f->dispatch([&] {
        ranges->setCell(2, r, ranges->cell(1, r));
        if (ranges->onCellEdited) ranges->onCellEdited(2, r);
      });
    click(*compute);
    click(*save);
    const std::string name = f->rawResultFileName();
    if (!platform.documents.has(name)) return {};
    return platform.documents.files.at(name).lines;
  }

  std::unique_ptr<vk::CalculatorForm> f;
};

TEST(DesignCodes, EveryPlaceOfEveryCalculatorShowsTheCodeItsClassDeclares) {
  vk::test::FakePlatform platform;
  for (const vk::CalculatorEntry& entry : vk::Calculators()) {
    SCOPED_TRACE(entry.className);
    const CodePlaces places(entry);
    Window w(entry);
    // The window's files and sheets are made from its configuration's code,
    // its caption from its class's.
    EXPECT_TRUE(w.f->config().code == entry.code)
        << entry.className << ", its configuration: names the code " << w.f->config().code.number << ", its class "
        << entry.code.number;

    places.expect("the window caption", {entry.caption}, CodeShown::Number);
    for (const std::string& name : {w.f->textSheetFileName(), w.f->tableSheetFileName(), w.f->rawResultFileName(),
                                    w.f->screenedResultFileName()})
      places.expect("the file name " + name, {name}, CodeShown::Number);
    places.expect("the code label", {w.codeLabel()});

    w.click(w.f->cbt_compute);
    ASSERT_EQ(w.f->pileCounter, 1) << "the default inputs make no pile: " << w.f->lb_shuoming.text();
    // A research calculation's text sheet names no code (its table sheet
    // does); every other names it under "3.1 采用规范:".
    const std::vector<std::string>& text = w.f->meo_jisuanjieguo_Doc.lines();
    bool namesCode = false;
    for (const std::string& line : text) namesCode = namesCode || line.find("采用规范:") != std::string::npos;
    places.expect("the text sheet", text, namesCode ? CodeShown::TitleAndNumber : CodeShown::NoOther);
    places.expect("the table sheet", w.f->meo_jisuanjieguo_Xls.lines());

    if (!w.f->config().hasOptimisation) continue;
    const std::vector<std::string> file = w.singleRunFile(platform);
    ASSERT_FALSE(file.empty()) << "a run of single values saved no file: " << w.f->lb_YHxingxi.text();
    places.expect("the ★ file", file);
  }
}

}  // namespace
