#pragma once
// The two calculation sheets of the highway bridge code calculator: one row
// of the 190-column table and one pile block of the text sheet per pile.
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/window/calculator_form.h"
#include "calc/jtg3363/highway_capacity.h"

namespace vk::jtg3363 {

// What one calculation used, as its sheets print it.
struct HighwayPile {
  HighwayInputs inputs;
  HighwayResult result;
  SectionType shownType = SectionType::Circular;  // a rectangle with equal sides is a square
  std::string ddText, tyzdText;                   // the size fields after the calculation
  // The chosen items of the count and choice lists, which never change.
  std::string_view soilCountText, rockCountText;
  std::string_view modeText, basisText;
  int precision = 2;
  bool computed = false;  // the capacity was calculated, perhaps stopped by a layer
};

// Ra as its field shows it by the display precision.
std::string HighwayRaText(const HighwayPile& p);

std::vector<std::string> HighwayTableHeader();
std::vector<std::string> HighwayTableFooter();

PileLines HighwaySheetLines(const HighwayPile& p, int pileNumber);

}  // namespace vk::jtg3363
