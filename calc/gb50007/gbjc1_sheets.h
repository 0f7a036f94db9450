#pragma once
// The national foundation code calculator's two sheets: the 110-column row
// of the table sheet and the pile block of the text sheet, built from one
// calculation's values.
#include <string>
#include <vector>

#include "calc/common/rules/sections.h"
#include "calc/common/window/calculator_form.h"

namespace vk::gb50007 {

// What one calculation used, as the sheets print it.
struct FoundationPile {
  SectionType section = SectionType::Circular;  // the chooser's section (a rectangle with equal sides too)
  bool square = false;                          // a rectangle with equal sides
  std::string ddText, tyzdText;                 // the size fields after the calculation (sides ordered)
  std::string qpaText, frkText, zhishuText, factorText;  // the typed texts
  bool qpaMode = false;                         // qpa typed, not derived from frk
  bool automaticFactor = true;                  // ψr interpolated, not typed
  double area = 0, perimeter = 0;               // mm², mm
  double frk = 0, psi = 0, qpa = 0, ra = 0;     // MPa, -, kPa, kN
  std::string hardness;                         // rock hardness class word
  std::string gradeWord;                        // empty with a typed factor
  int precision = 2;                            // item of the display precision
};

// The header lines of the table sheet and the footer lines before its time line.
std::vector<std::string> FoundationTableHeader();
std::vector<std::string> FoundationTableFooter();

// Table row and text block of pile number `pileNumber`.
PileLines FoundationSheetLines(const FoundationPile& p, int pileNumber);

}  // namespace vk::gb50007
