#pragma once
// The two calculation sheets of a single-layer socket pile of DBJ 52/T088-2018:
// the 180-column table row and the pile block of the running text, built from
// the working values of one calculation and the input texts as they stood.
// The pieces are public so that a calculator printing a little more (the
// equivalent diameter method, a verdict) puts its sheets together from them.
#include <string>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/gz_pile/gz_pile_code.h"
#include "calc/gz_pile/socket_resistance.h"

namespace vk::gz_pile {

// Everything one pile prints.
struct GzSocketPile {
  // Working values.
  Section section;  // a rectangle with its long side first
  double hr = 0, frk = 0, kv = 0;
  bool multiple = false;  // the depth was typed as a multiple of d or b
  GzIntegrity integrity = GzIntegrity::FairlyIntact;
  bool integrityByIndex = false;  // typed as an index, not as a grade word
  std::string hardness;
  int processIndex = -1, gradeIndex = -1;
  GzSocketGeometry geometry;
  GzSocketResult result;
  // Input texts as they stood after the calculation.
  std::string dText, cText, hrText, integrityText;
  // Pile number (after its increment) and display precision item.
  int number = 0;
  int precision = 2;
};

class GzSocketSheet {
 public:
  explicit GzSocketSheet(const GzSocketPile& p) : p_(p) {}

  static const std::vector<std::string>& TableHeader();  // five lines
  static const std::vector<std::string>& TableFooter();  // the three lines before the time line

  // Table row: pile number, section word, d, c, a, b (columns 1 to 6).
  std::string tableSection() const;
  // Table row: deq .. ψc (columns 7 to 17).
  std::string tableValues() const;
  // Rc with `narrowGap` blanks after it under the whole-number precisions
  // (one fewer when it carries decimals).
  std::string tableRc(int narrowGap) const;
  std::string tableRow() const;

  // Pile block: lines from the opening rule to "4.承载力计算".
  std::vector<std::string> blockInputs() const;
  // The line of d (circle) or of deq by equal area (ellipse, rectangle).
  std::string blockDiameter() const;
  // From the area to Rc.
  std::vector<std::string> blockResults() const;
  // The first band of the summary: pile, section and sizes.
  sheet::SummaryBand sectionBand() const;
  // "5.基桩主要数据汇总" and its first small table (pile, section, sizes) with its closing rule.
  std::vector<std::string> summarySection() const;
  std::vector<std::string> block() const;

  PileLines lines() const { return {tableRow(), block()}; }

  // Words of the tables.
  std::string sectionWord() const;  // "方  桩" for a rectangle with equal sides
  std::string processWord() const;  // "" with no process chosen
  std::string gradeText() const;
  std::string processText() const;
  // A result at the display precision, as the sheets print it.
  std::string byPrecision(double x) const;

 private:
  GzSocketPile p_;  // a copy: a sheet may outlive the pile it was made from
};

}  // namespace vk::gz_pile
