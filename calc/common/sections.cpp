/*
 * Gives the section geometry, section words and long-side-first ordering, plus ShowSectionFields.
 * ShowSectionFields sets fixed captions, the enabling, the list and the starting value of the
 * second size field from a section type. Here OrderRectangleSides writes into the fields directly.
 */
#include "calc/common/sections.h"

#include "calc/common/controls.h"
#include "calc/common/number.h"
#include "calc/common/socket_rules.h"

#include <string>
#include <utility>
#include <vector>

namespace vk {

void ShowSectionFields(SectionType type, Label& firstLabel, Label& secondLabel, ComboEdit& second) {
  // A square counts as a rectangle for captions, list and starting value.
  const bool rectangle = type == SectionType::Rectangular || type == SectionType::Square;
  const bool circle = type == SectionType::Circular;
  firstLabel.setText(rectangle ? "矩形长边尺寸    a (mm)" : "桩  身   直   径    d (mm)");
  secondLabel.setText(rectangle ? "矩形短边尺寸    b (mm)" : "椭圆直段长度    c (mm)");
  secondLabel.setEnabled(!circle);
  second.setEnabled(!circle);
  // The list is refilled every time; a circle gets the same list as an ellipse, then "0".
  second.setItems(rectangle ? HundredSteps(1000, 2000) : HundredSteps(100, 1200));
  second.setText(circle ? "0" : rectangle ? "1000" : "500");
}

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
  return 0;
}

double SectionPerimeter(const Section& s) {
  switch (s.type) {
    case SectionType::Circular:
      return CirclePerimeter(s.d);
    case SectionType::Elliptical:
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
  // Equal sides are exchanged too, so both fields are rewritten even when the values stay the
  // same.
  if (b < a) return false;
  std::swap(a, b);
  longSideField.setText(FormatGeneral(a));
  shortSideField.setText(FormatGeneral(b));
  return true;
}

}  // namespace vk
