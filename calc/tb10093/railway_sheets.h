#pragma once
// The railway calculator's two sheets: the pile block of the text sheet and
// the 190-column row of the table sheet, built from one calculation's values.
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/rules/sections.h"
#include "calc/common/window/calculator_form.h"
#include "calc/tb10093/railway_capacity.h"

namespace vk::tb10093 {

// What one calculation used, as the sheets print it.
struct RailwayPile {
  SectionType type = SectionType::Circular;  // Square for a rectangle with equal sides
  std::string ddText, tyzdText, hrText;      // the fields after the calculation (sides ordered)
  Installation method = Installation::Bored;
  int condition = 1;                          // item of the rock condition chooser
  // The choosers' texts: the program's own words, which outlive any value
  // (kInstallationItems, ConditionItems).
  std::string_view methodItem, conditionItem;
  double r = 0;                               // MPa
  double area = 0, perimeter = 0, h = 0;      // mm², mm, mm (h 0 for a driven pile)
  bool depthMultiple = false;                 // the depth was typed as a multiple
  RailwayCoefficients k;
  RailwayCapacity capacity;
  std::string_view rockClass;                 // a word of RockHardnessClass
  int precision = 2;                          // item of the display precision
};

// The header lines of the table sheet and the footer lines before its time line.
std::vector<std::string> RailwayTableHeader();
std::vector<std::string> RailwayTableFooter();

// Table row and text block of pile number `pileNumber`.
PileLines RailwaySheetLines(const RailwayPile& p, int pileNumber);

// Result fields and sheet summaries by the display precision: forces
// truncated to tens or hundreds in the last two items, shares rounded there.
std::string RailwayForceText(double kN, int precision);
std::string RailwaySharePrecisionText(double percent, int precision);

}  // namespace vk::tb10093
