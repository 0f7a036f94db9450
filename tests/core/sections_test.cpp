// Section area and perimeter, and a rectangle's sides put in order.
#include <gtest/gtest.h>

#include "calc/common/controls/controls.h"
#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/sections.h"

namespace {

using vk::Section;
using vk::SectionType;

// One case per section: the area and perimeter as FormatFixed gives them with two decimals, and
// the word SectionWord returns for the section's shown type.
struct GeometryCase {
  const char* what;
  Section section;
  const char* area;       // mm², two decimals
  const char* perimeter;  // mm
  const char* word;
};

class SectionGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(SectionGeometryTest, AreaPerimeterAndWord) {
  const GeometryCase& c = GetParam();
  EXPECT_EQ(vk::FormatFixed(vk::SectionArea(c.section), 15, 2), c.area);
  EXPECT_EQ(vk::FormatFixed(vk::SectionPerimeter(c.section), 15, 2), c.perimeter);
  EXPECT_STREQ(vk::SectionWord(vk::ShownType(c.section)), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SectionGeometryTest,
    ::testing::Values(GeometryCase{"circle", {SectionType::Circular, 1000, 0}, "785398.16", "3141.59", "圆  桩"},
                      GeometryCase{"ellipse", {SectionType::Elliptical, 1000, 500}, "1285398.16", "4141.59", "椭圆桩"},
                      GeometryCase{"rectangle", {SectionType::Rectangular, 1200, 1000}, "1200000.00", "4400.00",
                                   "矩形桩"},
                      // A rectangle with equal sides is shown as a square.
                      GeometryCase{"squareAsRectangle", {SectionType::Rectangular, 1000, 1000}, "1000000.00",
                                   "4000.00", "方  桩"},
                      GeometryCase{"square", {SectionType::Square, 900, 900}, "810000.00", "3600.00", "方  桩"}),
    [](const auto& p) { return std::string(p.param.what); });

// Two fields that count how often their change handlers fire.
struct SideFields {
  // The edits take the form's address, so the form is declared first; members are built in
  // declaration order.
  vk::Form form{"test"};
  vk::Edit longSide{&form, "a"};
  vk::Edit shortSide{&form, "b"};
  int changes = 0;
  SideFields(const std::string& a, const std::string& b) {
    longSide.setText(a);
    shortSide.setText(b);
    // The handlers are set only after the starting texts, so those do not count. Both edits share
    // one counter.
    longSide.onChange = shortSide.onChange = [this] { ++changes; };
  }
};

TEST(SectionSidesTest, ExchangesAShortSideNotShorterThanTheLongOne) {
  struct Case {
    const char* a;
    const char* b;
    bool exchanged;
    const char* aAfter;
    const char* bAfter;
    int changes;
  };
  // A change is counted only when a text actually changes. "1000"/"1000" rewrites nothing;
  // "1200.0" becomes "1200" while b stays the same, giving 1; "799.5"/"1200.50" change both,
  // giving 2.
  const Case cases[] = {
      {"1200", "800", false, "1200", "800", 0},
      {"800", "1200", true, "1200", "800", 2},
      // Equal sides are exchanged too; the texts are rewritten in the general format.
      {"1000", "1000", true, "1000", "1000", 0},
      {"1200.0", "1200", true, "1200", "1200", 1},
      {"799.5", "1200.50", true, "1200.5", "799.5", 2},
  };
  for (const Case& c : cases) {
    SideFields f(c.a, c.b);
    // OrderRectangleSides swaps these doubles in place as well as the texts, as the check that a ≥
    // b afterwards relies on.
    double a = vk::InputToFloat(c.a), b = vk::InputToFloat(c.b);
    EXPECT_EQ(vk::OrderRectangleSides(a, b, f.longSide, f.shortSide), c.exchanged) << c.a << " " << c.b;
    EXPECT_GE(a, b);
    EXPECT_EQ(f.longSide.text(), c.aAfter) << c.a << " " << c.b;
    EXPECT_EQ(f.shortSide.text(), c.bAfter) << c.a << " " << c.b;
    EXPECT_EQ(f.changes, c.changes) << c.a << " " << c.b;
  }
}

}  // namespace
