#pragma once
// The lines one pile adds to the sheets of the Chongqing codes: the pile code
// DBJ 50-200-2014 and the foundation code DBJ 50-047-2016 print one layout
// (the 22 cells of the table row and the pile block of the text sheet, for
// every section and strength basis); only the code's name, the formulas with
// their clause numbers and the end of the circular row differ.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/bases/chongqing_capacity.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

// What a code prints of its own.
struct ChongqingCodeTexts {
  std::vector<std::string> codeLines;          // under "  3.1 采用规范: "
  std::vector<std::string> commonFormulas;     // Ra, Quk and Qsk
  std::vector<std::string> zetaFormulas;       // circular pile, rock strength basis
  std::vector<std::string> tipFormulas;        // tip bearing basis
  std::vector<std::string> embedmentFormulas;  // non-circular piles, rock strength basis
  std::string shaftFormula;
  // Blanks after Rc in the circular row under the tens and hundreds items.
  int circularRcGapTruncated = 2;
};

// What one calculation found and the texts of its inputs as the sheets print
// them, all kept by the calculation.
struct ChongqingPileSheet {
  CqPileInput input;
  CqPileResult result;
  bool depthIsMultiple = false;
  bool square = false;  // a rectangle with equal sides
  // The size and depth fields as the calculation read them (without the
  // blanks around them; a rectangle's sides put in order as the fields then show them).
  std::string sizeText, secondSizeText, depthText;
  // The chosen concrete grade and process items ("" when none is chosen).
  const char* gradeText = "";
  const char* processText = "";
  int precision = 0;  // item of the display precision
};

// What a calculator with soil layers adds to the lines of one pile.
struct ChongqingSheetAdditions {
  std::vector<sheet::Field> tableCells;                    // after Rc
  std::vector<std::string> afterProcess;                   // after "2.3"
  std::vector<std::string> afterClauses;                   // before the shaft formula
  std::optional<std::vector<std::string>> sideResistance;  // in place of the "4.4" line
  std::vector<std::string> afterShaftStrength;             // after the Rc line
  std::optional<sheet::SummaryBand> summary;               // a third band of the summary
};

// The table sheet's process word (10 columns).
std::string ChongqingProcessWord(const CqPileInput& in);

PileLines ChongqingPileLines(const ChongqingPileSheet& s, const ChongqingCodeTexts& code, int pileNumber,
                             const std::string& blockRule, const ChongqingSheetAdditions& more = {});

// The 220-column table frame with the code's note, then `more` (two heading
// lines) of `moreWidth` columns.
sheet::TableFrame ChongqingTableFrame(std::string codeNote, int moreWidth = 0,
                                      const std::array<std::string, 2>& more = {});

}  // namespace vk
