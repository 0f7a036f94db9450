#pragma once
// Pile sections: circular, elliptical (two half circles of diameter d joined
// by straight parts of length c), rectangular (long side a, short side b) and
// square. Dimensions in mm, areas in mm², perimeters in mm.
#include <optional>
#include <string>
#include <utility>

namespace vk {

class Edit;
class Findings;

// The order is that of the section lists: item 0 circular .. item 2
// rectangular; a square has no item of its own and is entered as a rectangle
// with equal sides.
enum class SectionType : int { Circular = 0, Elliptical = 1, Rectangular = 2, Square = 3 };

struct Section {
  SectionType type = SectionType::Circular;
  double d = 0;  // diameter d (circle, ellipse) or long side a (rectangle, square)
  double c = 0;  // straight length c (ellipse) or short side b (rectangle, square)

  double a() const { return d; }
  double b() const { return c; }
  bool circular() const { return type == SectionType::Circular; }
};

// Ap: π·d²/4, π·d²/4 + d·c, a·b or a².
double SectionArea(const Section& s);
// U: π·d, π·d + 2·c, 2·(a + b) or 4·a.
double SectionPerimeter(const Section& s);

// The word of the sheets and grids: "圆  桩", "椭圆桩", "矩形桩", "方  桩".
const char* SectionWord(SectionType t);
// A rectangle whose sides are equal is a square in the sheets and grids.
inline SectionType ShownType(const Section& s) {
  return s.type == SectionType::Rectangular && s.d == s.c ? SectionType::Square : s.type;
}

// A rectangle is kept with its long side first. When b is not shorter than a
// (equal sides included) the two are exchanged and both written back into
// their fields in the general number format, which fires the fields' change
// handlers as a user's edit would. Returns whether they were exchanged.
bool OrderRectangleSides(double& a, double& b, Edit& longSideField, Edit& shortSideField);
// The same, the fields' new texts kept in `f` for the window to show.
bool OrderRectangleSides(Findings& f, double& a, double& b, const Edit& longSideField, const Edit& shortSideField);

// The section of `type` with the sizes of the two size fields, each read
// whole and checked first to last: a diameter or long side above 0, an
// ellipse's straight length or a rectangle's short side above 0, and an
// area that is a number; each failure is a refusal on its field, with its
// section's message, and each size that passes is kept black. A circle has
// no straight part; a rectangle keeps its long side first.
Section CheckSection(Findings& f, SectionType type, const Edit& first, const Edit& second);
// The same for section item `item` (0 circle, 1 ellipse, 2 rectangle); no
// item chosen: nullopt.
std::optional<Section> ReadSection(Findings& f, int item, const Edit& first, const Edit& second);

// The texts of a section's two size fields as its calculation read them, for
// the sheets and result rows: a rectangle whose sides the calculation put in
// order (whenever the second is not the shorter) in the general number
// format, as the fields then show them; otherwise the typed texts, without
// the blanks around them (Edit::numberText).
// Written into `firstText` and `secondText`, in the room they have: a run
// keeps them for every combination.
void SizeTexts(const Section& s, const Edit& first, const Edit& second, std::string& firstText,
               std::string& secondText);

}  // namespace vk
