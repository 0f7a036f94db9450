/*
 * Computes a pile section's area, perimeter and sheet word, and reads a section from two size
 * fields. CheckSection reads both fields, refuses each bad size on its own field through Findings,
 * marks each field that passes, clears a circle's straight length and puts a rectangle's long side
 * first. ReadSection turns a list item into a type before calling CheckSection. One
 * OrderRectangleSides writes the new texts into the fields themselves; the other records them in
 * Findings. SizeTexts gives the texts the sheets show for the two sizes.
 */
#include "calc/common/rules/sections.h"

#include "calc/common/controls/controls.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/findings.h"
#include "calc/common/rules/socket_rules.h"

#include <string>
#include <utility>
#include <vector>

namespace vk {

// An ellipse is a full circle of diameter d plus the d·c strip between its halves. For example, d
// = 1000, c = 500 gives 785398.16 + 500000 = 1285398.16 mm². A square keeps both sides in d and c,
// so it shares the rectangle's a·b.
double SectionArea(const Section& s) {
  switch (s.type) {
    case SectionType::Circular:
      return CircleArea(s.d);
    case SectionType::Elliptical:
      return CircleArea(s.d) + s.d * s.c;
    case SectionType::Rectangular:
    case SectionType::Square:
      return s.d * s.c;
  }
  // Reached only for a value outside the four enumerators.
  return 0;
}

double SectionPerimeter(const Section& s) {
  switch (s.type) {
    case SectionType::Circular:
      return CirclePerimeter(s.d);
    case SectionType::Elliptical:
      // Only the two straight edges of length c add to the circle. For example, d = 1000, c = 500
      // gives 3141.59 + 1000 = 4141.59 mm.
      return CirclePerimeter(s.d) + 2 * s.c;
    case SectionType::Rectangular:
    case SectionType::Square:
      return 2 * (s.d + s.c);
  }
  return 0;
}

const char* SectionWord(SectionType t) {
  switch (t) {
    case SectionType::Circular:
      return "圆  桩";
    case SectionType::Elliptical:
      return "椭圆桩";
    case SectionType::Rectangular:
      return "矩形桩";
    case SectionType::Square:
      return "方  桩";
  }
  return "";
}

bool OrderRectangleSides(double& a, double& b, Edit& longSideField, Edit& shortSideField) {
  // Only a strictly shorter b is left alone. Equal sides are still exchanged, which changes no
  // value but rewrites both field texts. For example, a = 800, b = 1200 becomes a = 1200, b = 800.
  if (b < a) return false;
  std::swap(a, b);
  longSideField.setText(FormatGeneral(a));
  shortSideField.setText(FormatGeneral(b));
  return true;
}

bool OrderRectangleSides(Findings& f, double& a, double& b, const Edit& longSideField, const Edit& shortSideField) {
  if (b < a) return false;
  std::swap(a, b);
  f.text(longSideField, FormatGeneral(a));
  f.text(shortSideField, FormatGeneral(b));
  return true;
}

void SizeTexts(const Section& s, const Edit& first, const Edit& second, std::string& firstText,
               std::string& secondText) {
  // The condition reads the fields again, so it matches the case in which CheckSection exchanged
  // the sides and the fields now hold s.d and s.c.
  if (s.type == SectionType::Rectangular && !(second.number() < first.number())) {
    SetGeneral(firstText, s.d);
    SetGeneral(secondText, s.c);
  } else {
    firstText.assign(first.numberText());
    secondText.assign(second.numberText());
  }
}

Section CheckSection(Findings& f, SectionType type, const Edit& first, const Edit& second) {
  Section s;
  s.type = type;
  s.d = first.number();
  s.c = second.number();
  if (s.type != SectionType::Rectangular) {
    if (!Positive(s.d) || !std::isfinite(CircleArea(s.d))) f.refuse(first, "桩身直径数据有错");
    f.passed(first);
    if (s.type == SectionType::Elliptical && !(Positive(s.c) && std::isfinite(SectionArea(s))))
      f.refuse(second, "椭圆直段长度数据有错");
    f.passed(second);
    // A typed straight length is dropped so that the area, the perimeter and later code see c = 0
    // for a circle.
    if (s.circular()) s.c = 0;
  } else {
    if (!Positive(s.d)) f.refuse(first, "矩形长边尺寸数据有错");
    f.passed(first);
    if (!Positive(s.c) || !std::isfinite(s.d * s.c)) f.refuse(second, "矩形短边尺寸数据有错");
    f.passed(second);
    // Ordering comes after both checks. The area check d·c is the same in either order.
    OrderRectangleSides(f, s.d, s.c, first, second);
  }
  return s;
}

std::optional<Section> ReadSection(Findings& f, int item, const Edit& first, const Edit& second) {
  // Only items 0 to 2 exist; a square never comes from an item.
  if (item < 0 || item > 2) return std::nullopt;
  return CheckSection(f, static_cast<SectionType>(item), first, second);
}

}  // namespace vk
