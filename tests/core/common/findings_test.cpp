// A calculation's findings: made without touching a control, shown in the
// order they were found, a refusal shown as a failed check and another stop
// thrown again once what was found before it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/findings.h"
#include "calc/common/window/calculator_form.h"
#include "tests/support/fakes.h"

namespace {

namespace colors = vk::colors;
using vk::Findings;

struct FindingsWindow : vk::CalculatorForm {
  FindingsWindow()
      : vk::CalculatorForm([] {
          vk::CalculatorConfig c;
          c.className = "FindingsWindow";
          return c;
        }()) {
    first.onChange = [this] { ++firstChanges; };
  }
  using vk::CalculatorForm::show;
  vk::Edit first{this, "first", "12"};
  vk::Edit second{this, "second", "34"};
  vk::Button lamp{this, "lamp", "灯"};
  int firstChanges = 0;
  void cbt_computeClick() override {}

  // The revisions of every control the findings may write.
  std::vector<std::uint64_t> revisions() const {
    return {first.revision(), second.revision(), lamp.revision(), lb_shuoming.revision(), img_Logo.revision(),
            lb_YHxingxi.revision()};
  }
};

struct Shown {
  std::string status;
  vk::Color statusColour;
  bool statusVisible;
  vk::Color first, second;
  bool lampEnabled;
  std::string firstText;
};

Shown ShownOn(const FindingsWindow& w) {
  return {w.lb_shuoming.text(), w.lb_shuoming.fontColor(), w.lb_shuoming.visible(), w.first.fontColor(),
          w.second.fontColor(), w.lamp.enabled(), w.first.text()};
}

TEST(Findings, AreShownInTheOrderTheyWereFound) {
  vk::test::FakePlatform platform;
  struct Case {
    const char* name;
    std::function<void(FindingsWindow&, Findings&)> steps;
    Shown expected;
  };
  const std::vector<Case> cases = {
      {"a passed check clears the message and blackens its input",
       [](FindingsWindow& w, Findings& f) {
         f.warning("先前的提示");
         f.passed(w.first);
       },
       {"", colors::Magenta, true, colors::Black, colors::Default, true, "12"}},
      {"the last message stands, in its colour",
       [](FindingsWindow& w, Findings& f) {
         f.passed(w.first);
         f.info("较硬岩");
         f.warning("深径比超界，结果取边界值");
         f.colour(w.second, colors::Magenta);
       },
       {"深径比超界，结果取边界值", colors::Magenta, true, colors::Black, colors::Magenta, true, "12"}},
      {"a later colour and enabling of the same control win",
       [](FindingsWindow& w, Findings& f) {
         f.colour(w.first, colors::Red);
         f.enable(w.lamp, false);
         f.colour(w.first, colors::Magenta);
         f.enable(w.lamp, true);
         f.enable(w.lamp, false);
       },
       {"", colors::Default, false, colors::Magenta, colors::Default, false, "12"}},
      {"a normalised input text fires its change handler when shown",
       [](FindingsWindow& w, Findings& f) { f.text(w.first, "21"); },
       {"", colors::Default, false, colors::Default, colors::Default, true, "21"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FindingsWindow w;
    const auto before = w.revisions();
    const auto r = vk::Calculate<int>([&](Findings& f) {
      c.steps(w, f);
      return 7;
    });
    EXPECT_EQ(w.revisions(), before) << "a calculation wrote a control";
    EXPECT_EQ(r.values, 7);
    EXPECT_FALSE(r.refused());
    w.dispatch([&] { w.show(r.findings); });
    const Shown s = ShownOn(w);
    EXPECT_EQ(s.status, c.expected.status);
    EXPECT_EQ(s.statusColour, c.expected.statusColour);
    EXPECT_EQ(s.statusVisible, c.expected.statusVisible);
    EXPECT_EQ(s.first, c.expected.first);
    EXPECT_EQ(s.second, c.expected.second);
    EXPECT_EQ(s.lampEnabled, c.expected.lampEnabled);
    EXPECT_EQ(s.firstText, c.expected.firstText);
    EXPECT_EQ(w.firstChanges, s.firstText == "12" ? 0 : 1);
  }
}

// Findings keep the first effects and texts in place and the rest apart: a
// calculation that finds many keeps all of them, in order, through every way
// a window's last result is copied or moved.
TEST(Findings, ManyFindingsAreKeptWholeThroughCopiesAndMoves) {
  vk::test::FakePlatform platform;
  constexpr int kCount = 30;
  const auto message = [](int i) { return "第" + std::to_string(i) + "条提示：较破碎岩体上嵌入深度小于1倍折算直径"; };
  FindingsWindow maker;
  const auto made = vk::Calculate<int>([&](Findings& f) {
    for (int i = 0; i < kCount; ++i) {
      f.info(message(i));
      f.colour(maker.second, i % 2 ? colors::Red : colors::Magenta);
      f.text(maker.first, std::to_string(100 + i));
    }
    return 7;
  });
  const auto copied = made;
  auto moved = copied;
  const auto movedTo = std::move(moved);
  vk::Calculated<int> assigned;
  assigned = movedTo;
  vk::Calculated<int> moveAssigned;
  moveAssigned = vk::Calculated<int>(assigned);
  const std::vector<std::pair<const char*, const vk::Calculated<int>*>> results = {
      {"as made", &made}, {"copied", &copied}, {"moved", &movedTo}, {"assigned", &assigned},
      {"move-assigned", &moveAssigned}};
  // The findings name the maker's controls: each is shown there, from the
  // same starting texts.
  FindingsWindow& w = maker;
  std::vector<std::string> texts, statuses;
  w.first.onChange = [&] {
    texts.push_back(w.first.text());
    statuses.push_back(w.lb_shuoming.text());
  };
  for (const auto& [name, result] : results) {
    SCOPED_TRACE(name);
    const auto& r = result;  // a lambda may name a variable, not a binding
    w.dispatch([&] {
      w.first.setText("12");
      w.status.clearText();
    });
    texts.clear();
    statuses.clear();
    w.dispatch([&] { w.show(r->findings); });
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(texts[static_cast<std::size_t>(i)], std::to_string(100 + i));
      EXPECT_EQ(statuses[static_cast<std::size_t>(i)], message(i));
    }
    EXPECT_EQ(w.lb_shuoming.text(), message(kCount - 1));
    EXPECT_EQ(w.second.fontColor(), colors::Red);
  }
}

TEST(Findings, ARefusalEndsTheCalculationAndIsShownAsAFailedCheck) {
  vk::test::FakePlatform platform;
  FindingsWindow w;
  bool after = false;
  const auto r = vk::Calculate<int>([&](Findings& f) {
    f.passed(w.first);
    f.refuse(w.second, "岩石单轴抗压强度值有错");
    after = true;
    return 1;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(r.refused());
  EXPECT_EQ(r.findings.refusal(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(r.findings.refusingInput(), &w.second);
  EXPECT_EQ(w.second.fontColor(), colors::Default);

  bool shownAfterRefusal = false;
  w.dispatch([&] {
    w.show(r.findings);
    shownAfterRefusal = true;
  });
  EXPECT_FALSE(shownAfterRefusal) << "showing a refusal aborts the handler";
  EXPECT_EQ(w.first.fontColor(), colors::Black);
  EXPECT_EQ(w.second.fontColor(), colors::Red);
  EXPECT_EQ(w.lb_shuoming.text(), "岩石单轴抗压强度值有错");
  EXPECT_EQ(w.lb_shuoming.fontColor(), colors::Red);
  EXPECT_EQ(w.lb_YHxingxi.text(), vk::kRunAborted);
}

TEST(Findings, AnotherStopIsThrownAgainAfterWhatWasFoundBeforeIt) {
  vk::test::FakePlatform platform;
  FindingsWindow w;
  const auto r = vk::Calculate<int>([&](Findings& f) {
    f.warning("提示：不适用于软质岩");
    f.colour(w.first, colors::Magenta);
    return static_cast<int>(vk::StrToFloat("abc"));
  });
  EXPECT_TRUE(r.refused());
  EXPECT_THROW(w.show(r.findings), vk::ConversionError);
  EXPECT_EQ(w.first.fontColor(), colors::Magenta);
  EXPECT_EQ(w.lb_shuoming.text(), "提示：不适用于软质岩");
}

// A run's calculation is made where the last one was kept: the old one is
// gone whole, and one that could not be made leaves nothing of the old.
TEST(Findings, ACalculationMadeInPlaceOfTheLastReplacesItWhole) {
  struct Values {
    std::vector<std::string> layers;
    double ra = 0;
  };
  vk::Calculated<Values> kept = vk::Calculate<Values>([](Findings& f, Values& v) {
    v.layers = {"第1层", "第2层", "第3层"};
    v.ra = 1;
    f.warning("提示：旧的");
  });
  vk::RemakeInPlace(kept, [] {
    return vk::Calculate<Values>([](Findings&, Values& v) {
      v.layers = {"新"};
      v.ra = 2;
    });
  });
  EXPECT_EQ(kept.values.layers, std::vector<std::string>{"新"});
  EXPECT_EQ(kept.values.ra, 2);
  EXPECT_FALSE(kept.refused());
  vk::test::FakePlatform platform;
  FindingsWindow w;
  w.show(kept.findings);
  EXPECT_EQ(w.lb_shuoming.text(), "");

  EXPECT_THROW(vk::RemakeInPlace(kept, []() -> vk::Calculated<Values> { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_TRUE(kept.values.layers.empty());
  EXPECT_EQ(kept.values.ra, 0);
}

// A window's last calculation is remade where it is kept, and read there once
// it is made; one that could not be made leaves an empty one to read.
TEST(Findings, TheLastCalculationIsRemadeInItsPlace) {
  struct Values {
    std::vector<std::string> layers;
    double ra = 0;
  };
  vk::LastCalculation<Values> last;
  const vk::Calculated<Values>* place = &*last;
  const vk::Calculated<Values>& made = last.remake([] {
    return vk::Calculate<Values>([](Findings&, Values& v) {
      v.layers = {"第1层", "第2层"};
      v.ra = 2;
    });
  });
  EXPECT_EQ(&made, place);
  EXPECT_EQ(last->values.layers.size(), 2u);
  EXPECT_EQ(last->values.ra, 2);

  EXPECT_THROW(last.remake([]() -> vk::Calculated<Values> { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_EQ(&*last, place);
  EXPECT_TRUE(last->values.layers.empty());
  EXPECT_EQ(last->values.ra, 0);
}

// A calculation cannot read the last one, which is gone while the new one is
// made in its place: the read stops the program, whether the calculation is a
// run's combination or a "计算".
TEST(FindingsDeathTest, ACalculationThatReadsTheLastOneStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Window {
    vk::LastCalculation<double> last_;
    vk::Calculated<double> calculate() const {
      return vk::Calculate<double>([this](Findings&) { return last_->values + 1; });
    }
  };
  EXPECT_DEATH(
      {
        Window w;
        w.last_.remake([&w] { return w.calculate(); });
      },
      "read the last calculation while it was being made");
}

}  // namespace
