// The section group: its controls under their window names, what choosing a
// type shows, the checks of the sizes with their messages, and the long side
// of a rectangle kept first through the fields' change handlers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/common/inputs/section_group.h"
#include "calc/common/window/calculator_form.h"
#include "tests/support/fakes.h"

namespace {

namespace colors = vk::colors;
using vk::SectionType;

// A window with a section group, a socket depth field and a calculation that
// only reads the section.
struct SectionWindow : vk::CalculatorForm {
  // Builds the window's own CalculatorConfig in a lambda that is called at once, because the base
  // class must be built before any member. The caller's SectionGroupConfig is then kept in
  // `config` for `section` to copy.
  explicit SectionWindow(vk::SectionGroupConfig base = {})
      : vk::CalculatorForm([] {
          vk::CalculatorConfig c;
          c.className = "SectionWindow";
          c.hasOptimisation = false;
          return c;
        }()),
        config(std::move(base)) {
    // `cbe_hr` is declared after `section`, so it does not exist yet when `section` is built. The
    // depth field is therefore attached here, once every member is in place.
    section.setDepthField(cbe_hr);
  }

  // Counts calls of the group's reset callback. The tests compare it before and after a step,
  // never against an absolute value.
  int resets = 0;
  // Each item passed to typeChanged, in order, so `back()` is the last type the group reported.
  std::vector<int> typesShown;
  // The section the last compute read. It is empty when the read failed, because `compute` clears
  // it first.
  std::optional<vk::Section> read;

  // Must stay declared before `section`. Members are built in declaration order, and `section`'s
  // initializer copies this field; moving it below would copy an unbuilt config.
  vk::SectionGroupConfig config;
  // The group gets a copy of `config` whose reset and typeChanged are replaced by this window's
  // counters. Any callbacks in the config passed to the constructor are therefore overwritten.
  vk::SectionGroup section{*this, [this] {
                             vk::SectionGroupConfig c = config;
                             c.reset = [this] { ++resets; };
                             c.typeChanged = [this](int item) { typesShown.push_back(item); };
                             return c;
                           }()};
  // The socket depth field starts as "1.0d". Choosing the rectangle is expected to rewrite its
  // text and first item to "1.0b".
  vk::ComboEdit cbe_hr{this, "cbe_hr", "1.0d", {"1.0d", "2.0d"}};

  // Reads the section under Calculate, shows the findings (the status messages) on the window, and
  // keeps whatever section the read produced.
  void cbt_computeClick() override {
    vk::Calculated<std::optional<vk::Section>> r =
        vk::Calculate<std::optional<vk::Section>>([this](vk::Findings& f) { return section.read(f); });
    show(r.findings);
    read = r.values;
  }

  // Both helpers change the control inside `dispatch`. The tests then expect the group's change
  // handlers to have run, for example one more reset per typed text.
  void choose(int item) { dispatch([&] { section.jmlx.setItemIndex(item); }); }
  void type(vk::Edit& e, const std::string& t) { dispatch([&] { e.setText(t); }); }
  // Cleared first so that a refused read leaves `read` empty instead of holding an earlier
  // section.
  void compute() {
    read.reset();
    dispatch([&] { cbt_compute.click(); });
  }
};

// A custom typeName renames the type combo box, so the default name "cbb_jmlx" is no longer found.
TEST(SectionGroup, ControlsAreRegisteredUnderTheirNames) {
  vk::test::FakePlatform platform;
  vk::SectionGroupConfig c;
  c.typeName = "cbe_jmlx";
  SectionWindow w(c);
  EXPECT_EQ(w.findAs<vk::ComboBox>("cbe_jmlx"), &w.section.jmlx);
  EXPECT_EQ(w.find("cbb_jmlx"), nullptr);
  EXPECT_EQ(w.findAs<vk::ComboEdit>("cbe_dd"), &w.section.cbe_dd);
  EXPECT_EQ(w.findAs<vk::ComboEdit>("cbe_tyzd"), &w.section.cbe_tyzd);
  EXPECT_EQ(w.findAs<vk::Label>("lb_tyzd"), &w.section.lb_tyzd);
  EXPECT_EQ(w.section.jmlx.items(), (std::vector<std::string>{"圆桩", "椭圆桩", "矩形桩"}));
  EXPECT_EQ(w.section.cbe_dd.text(), "1000");
  // A circle to start with: no straight part to type.
  EXPECT_EQ(w.section.cbe_tyzd.text(), "0");
  EXPECT_FALSE(w.section.cbe_tyzd.enabled());
  EXPECT_FALSE(w.section.lb_tyzd.enabled());
}

// Each case builds a fresh window with its own captionGap. With gap 4 the rectangle captions have
// four blanks before the letter; with gap 1 they have one; with gap 6 the circle captions widen
// from four blanks to six.
TEST(SectionGroup, ChoosingATypeShowsItsSizes) {
  vk::test::FakePlatform platform;
  struct Case {
    int item;
    int gap;
    const char* first;
    const char* second;
    bool secondEnabled;
    const char* secondText;
    const char* secondFirstItem;
    const char* depth;
  };
  const Case cases[] = {
      {1, 4, "桩  身   直   径    d (mm)", "椭圆直段长度    c (mm)", true, "500", "100", "1.0d"},
      {2, 4, "矩形长边尺寸    a (mm)", "矩形短边尺寸    b (mm)", true, "1000", "1000", "1.0b"},
      {0, 4, "桩  身   直   径    d (mm)", "椭圆直段长度    c (mm)", false, "0", "100", "1.0d"},
      {2, 1, "矩形长边尺寸 a (mm)", "矩形短边尺寸 b (mm)", true, "1000", "1000", "1.0b"},
      {1, 6, "桩  身   直   径      d (mm)", "椭圆直段长度      c (mm)", true, "500", "100", "1.0d"},
  };
  for (const Case& c : cases) {
    vk::SectionGroupConfig config;
    config.captionGap = c.gap;
    SectionWindow w(config);
    if (c.item == 0) w.choose(2);  // away from the circle and back
    w.choose(c.item);
    const vk::SectionGroup& s = w.section;
    EXPECT_EQ(s.lb_dd.text(), c.first) << c.item;
    EXPECT_EQ(s.lb_tyzd.text(), c.second) << c.item;
    EXPECT_EQ(s.cbe_tyzd.enabled(), c.secondEnabled) << c.item;
    EXPECT_EQ(s.lb_tyzd.enabled(), c.secondEnabled) << c.item;
    EXPECT_EQ(s.cbe_tyzd.text(), c.secondText) << c.item;
    EXPECT_EQ(s.cbe_tyzd.items().front(), c.secondFirstItem) << c.item;
    EXPECT_EQ(w.cbe_hr.text(), c.depth) << c.item;
    EXPECT_EQ(w.cbe_hr.items().front(), c.depth) << c.item;
    // Only the last notification is checked, because case 0 also passes through item 2 first.
    EXPECT_EQ(w.typesShown.back(), c.item);
    // The second field's new value went through its change handler.
    EXPECT_GE(w.resets, 1) << c.item;
  }
}

// After going rectangle and back to circle, refillCircleList decides the list's first item. With
// true it is "100" again; with false the rectangle's "1000" stays. The text is "0" either way.
TEST(SectionGroup, ACircleKeepsTheListWhenTheWindowSaysSo) {
  vk::test::FakePlatform platform;
  for (const bool refill : {true, false}) {
    vk::SectionGroupConfig config;
    config.refillCircleList = refill;
    SectionWindow w(config);
    w.choose(2);
    w.choose(0);
    EXPECT_EQ(w.section.cbe_tyzd.items().front(), refill ? "100" : "1000");
    EXPECT_EQ(w.section.cbe_tyzd.text(), "0");
  }
}

// Every typed text runs exactly one reset. Its check shows the message at once and paints the
// field red, or clears the message and paints it black.
TEST(SectionGroup, SizeChangesResetAndCheckTheField) {
  vk::test::FakePlatform platform;
  SectionWindow w;
  w.choose(1);
  struct Case {
    bool first;
    const char* text;
    const char* message;  // "" when the text passes
  };
  const Case cases[] = {
      {true, "0", "桩身直径数据有错"},   {true, "abc", "桩身直径数据有错"},  {true, "1200", ""},
      {false, "-1", "椭圆直段长度数据有错"}, {false, "0", ""}, {false, "x", "椭圆直段长度数据有错"},
  };
  // For the straight part, "0" passes the typing check. Reading an ellipse later refuses the same
  // "0" (see the next test).
  for (const Case& c : cases) {
    vk::ComboEdit& field = c.first ? w.section.cbe_dd : w.section.cbe_tyzd;
    const int before = w.resets;
    w.type(field, c.text);
    EXPECT_EQ(w.resets, before + 1) << c.text;
    EXPECT_EQ(w.lb_shuoming.text(), c.message) << c.text;
    EXPECT_EQ(field.fontColor(), *c.message ? colors::Red : colors::Black) << c.text;
  }
}

// The first field is checked before the second, and a too-large value such as "1e60" is refused
// like a non-number. A fresh window per case keeps earlier failures out.
TEST(SectionGroup, ReadingChecksTheSizesInTurn) {
  vk::test::FakePlatform platform;
  struct Case {
    int item;
    const char* d;
    const char* c;
    const char* message;  // "" when the section is read
    const char* field;
  };
  const Case cases[] = {
      {0, "0", "0", "桩身直径数据有错", "cbe_dd"},
      {0, "1e60", "0", "桩身直径数据有错", "cbe_dd"},
      // A circle reads no straight part, whatever the disabled field holds.
      {0, "1000", "-5", "", ""},
      {1, "1000", "0", "椭圆直段长度数据有错", "cbe_tyzd"},
      {1, "1000", "1e60", "椭圆直段长度数据有错", "cbe_tyzd"},
      {2, "-5", "800", "矩形长边尺寸数据有错", "cbe_dd"},
      {2, "1e60", "800", "矩形长边尺寸数据有错", "cbe_dd"},
      {2, "1000", "abc", "矩形短边尺寸数据有错", "cbe_tyzd"},
      {2, "1000", "1e60", "矩形短边尺寸数据有错", "cbe_tyzd"},
  };
  for (const Case& c : cases) {
    SectionWindow w;
    w.choose(c.item);
    w.type(w.section.cbe_dd, c.d);
    w.type(w.section.cbe_tyzd, c.c);
    w.compute();
    const std::string what = std::string(c.d) + " " + c.c;
    EXPECT_EQ(w.lb_shuoming.text(), c.message) << what;
    // On a refusal no section is read, and the field named in the case, looked up by its window
    // name, is red.
    if (*c.message) {
      EXPECT_FALSE(w.read) << what;
      EXPECT_EQ(w.find(c.field)->fontColor(), colors::Red) << what;
    } else {
      ASSERT_TRUE(w.read) << what;
      EXPECT_EQ(w.read->type, static_cast<SectionType>(c.item));
    }
  }
}

TEST(SectionGroup, ACircleHasNoStraightPartAndNoTypeReadsNothing) {
  vk::test::FakePlatform platform;
  SectionWindow w;
  w.choose(1);
  w.type(w.section.cbe_tyzd, "700");
  w.compute();
  ASSERT_TRUE(w.read);
  EXPECT_EQ(w.read->c, 700);
  w.choose(0);
  w.compute();
  ASSERT_TRUE(w.read);
  EXPECT_EQ(w.read->c, 0);
  // With no type selected at all, the read yields no section.
  w.dispatch([&] { w.section.jmlx.setItemIndex(-1); });
  w.compute();
  EXPECT_FALSE(w.read);
}

// When b is typed longer than a, the read swaps them, writes both back, and returns d as the long
// side and c as the short one.
TEST(SectionGroup, TheLongSideComesFirstThroughTheChangeHandlers) {
  vk::test::FakePlatform platform;
  struct Case {
    const char* a;
    const char* b;
    double longSide, shortSide;
    const char* aAfter;
    const char* bAfter;
    int resets;  // change handler runs of the calculation
  };
  const Case cases[] = {
      {"1200", "1000", 1200, 1000, "1200", "1000", 0},
      {"1000", "1500", 1500, 1000, "1500", "1000", 2},
      // Equal sides are written back too, in the general number format.
      {"1500.0", "1500", 1500, 1500, "1500", "1500", 1},
  };
  for (const Case& c : cases) {
    SectionWindow w;
    w.choose(2);
    w.type(w.section.cbe_dd, c.a);
    w.type(w.section.cbe_tyzd, c.b);
    // Taken after typing, so the difference counts only the change-handler runs the read itself
    // causes. That is 0 when a is already longer, 2 for a swap, and 1 for equal sides, where only
    // "1500.0" becomes "1500".
    const int before = w.resets;
    w.compute();
    ASSERT_TRUE(w.read) << c.a << " " << c.b;
    EXPECT_EQ(w.read->d, c.longSide);
    EXPECT_EQ(w.read->c, c.shortSide);
    EXPECT_EQ(w.section.cbe_dd.text(), c.aAfter);
    EXPECT_EQ(w.section.cbe_tyzd.text(), c.bAfter);
    EXPECT_EQ(w.resets - before, c.resets) << c.a << " " << c.b;
  }
}

}  // namespace
