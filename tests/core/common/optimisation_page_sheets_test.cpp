// While a window's optimisation page is in use, from "★" until that page's
// "返回", a calculation shows its results on the input page as on any other
// day but adds no pile to the sheets; back on the input page, the next one
// does. Every calculator of the list that has the page is a case, so a new
// one is tested as soon as it is listed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/registry/calculators.h"
#include "tests/support/fakes.h"

namespace {

using vk::CalculatorForm;

// A window as a user finds it, past a research window's warning panel.
struct Window {
  explicit Window(const vk::CalculatorEntry& entry) : f(entry.make()) {
    if (auto* agree = f->findAs<vk::Button>("cbt_tongyi")) click(*agree);
  }
  void click(vk::Button& b) { f->dispatch([&] { b.click(); }); }
  std::vector<std::string> fields() const {
    std::vector<std::string> texts;
    for (const vk::Edit* e : f->resultFields()) texts.push_back(e->text());
    return texts;
  }
  const std::vector<std::string>& doc() const { return f->meo_jisuanjieguo_Doc.lines(); }
  const std::vector<std::string>& xls() const { return f->meo_jisuanjieguo_Xls.lines(); }

  std::unique_ptr<CalculatorForm> f;
};

TEST(OptimisationPageSheets, ACalculationWhileThePageIsInUseWritesNoSheetAndOneAfterItsReturnDoes) {
  vk::test::FakePlatform platform;
  int withPage = 0;
  for (const vk::CalculatorEntry& entry : vk::Calculators()) {
    SCOPED_TRACE(entry.className);
    // The same default pile calculated on the input page alone: what the
    // fields and the sheets show of it.
    Window single(entry);
    // The page the window shows its "★" for is the page its configuration has.
    EXPECT_EQ(single.f->cbt_YouHua.visible(), single.f->config().hasOptimisation);
    if (!single.f->config().hasOptimisation) continue;
    ++withPage;
    single.click(single.f->cbt_compute);
    ASSERT_EQ(single.f->pileCounter, 1) << "the default inputs make no pile: " << single.f->lb_shuoming.text();
    ASSERT_FALSE(single.doc().empty());

    Window w(entry);
    w.click(w.f->cbt_YouHua);
    EXPECT_TRUE(w.f->YouHuaFormLayer.visible());
    EXPECT_FALSE(w.f->MainFormLayer.visible());
    w.click(w.f->cbt_compute);
    EXPECT_EQ(w.fields(), single.fields());
    EXPECT_EQ(w.f->lb_shuoming.text(), single.f->lb_shuoming.text());
    EXPECT_EQ(w.f->pileCounter, 0);
    EXPECT_TRUE(w.doc().empty());
    EXPECT_TRUE(w.xls().empty());
    // Calculated again, still on the page: still no pile.
    w.click(w.f->cbt_compute);
    EXPECT_EQ(w.f->pileCounter, 0);
    EXPECT_TRUE(w.doc().empty());

    // Back on the input page the calculation writes its pile, as the window
    // that never opened the page did.
    w.click(w.f->cbt_YHfanhui);
    EXPECT_TRUE(w.f->MainFormLayer.visible());
    EXPECT_FALSE(w.f->YouHuaFormLayer.visible());
    w.click(w.f->cbt_compute);
    EXPECT_EQ(w.f->pileCounter, 1);
    EXPECT_EQ(w.doc(), single.doc());
    EXPECT_EQ(w.xls(), single.xls());
    EXPECT_EQ(w.fields(), single.fields());
  }
  // The list has windows with the page, whatever else it has.
  EXPECT_GT(withPage, 0);
}

}  // namespace
