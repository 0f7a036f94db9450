#pragma once
// The optimisation page of the layered rock calculators that share the
// 22-column rock layer grid (Guizhou pile code, Guangdong foundation code):
// every run computes a pile socketed in one rock layer of rock strength whose
// coefficients are interpolated from the integrity grade or index. The
// section types with their sizes, the socket depth, frk, (the weathering
// grade,) the basis and the grade or index are written into the window's own
// inputs and the grid's first row; a result row is written from the
// calculation's values through the formats of the window's fields and cells.
//
// The window says which option rows it has, the texts of its rows, headers
// and file; the inputs, the result cells, the sort and the take-back are the
// same for both. Each window makes its description from one LayeredRockPage
// and calls the page's steps from its own OptimisationCalculator steps.
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/controls.h"
#include "calc/common/inputs/rock_layer_grid.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_table.h"
#include "calc/common/page/section_enumeration.h"

namespace vk {

// The window's inputs a run writes and a row taken back fills.
struct LayeredRockInputs {
  SectionGroup& section;
  RockLayerGrid& rocks;         // the layer count and the layer grid
  ComboBox& strengthMode;       // item 1: rock strength
  ComboBox& coefficientSource;  // item 1: automatic
  ComboBox& basis;              // item 0: grade, 1: index
};

// The option rows after the six section rows; -1: the page has none.
struct LayeredRockRows {
  int depth = 6, frk = 7, weathering = -1, basis = 8, grade = 9, index = 10;
};

// Result columns: the same first sixteen on both pages.
namespace layered_results {
inline constexpr int kNumber = 0, kSection = 1, kDa = 2, kCb = 3, kRa = 4, kDepth = 5, kFrk = 6, kWeathering = 7,
                     kBasis = 8, kIntegrity = 9, kC1 = 10, kC2 = 11, kSideSum = 12, kSideShare = 13, kTip = 14,
                     kTipShare = 15;
}

// The headers each window names its columns by.
struct LayeredRockHeaders {
  std::string depth, c1, c2, sideSum, tip;
  std::string total;            // empty: no column for the total after the tip share
  bool weatheringShown = true;  // shown while expanded; otherwise never
};

// The ranges of the rows that differ between the windows: the grade row
// runs 1 to the number of `gradeWords`, explained by `gradeNote`; the index
// row opens with its own range.
struct LayeredRockRanges {
  std::vector<std::string> gradeWords;
  std::string gradeNote;
  std::string indexMinimum, indexMaximum;
};

// What a result row shows of a calculation: the size fields as the
// calculation left them, Ra as the window shows it, the first layer's cells
// the run assigned as the calculation read them (the grade or the index,
// whichever the basis read) and its results.
struct LayeredRockRow {
  std::string_view depth, frk, weathering, integrity;
  std::string_view first, second;
  bool depthImplied = false;  // an empty depth, taken as "0.00"
  double ra = 0;              // in display precision item `precision`, `raDigits` digits
  int precision = 0, raDigits = 7;
  double c1 = 0, c2 = 0, sideSum = 0, tip = 0, total = 0;
  double sideShare = 0, tipShare = 0;  // in %, of the total
};

class LayeredRockPage {
 public:
  LayeredRockPage(const LayeredRockRows& rows, LayeredRockRanges ranges, LayeredRockHeaders headers);

  // The page's data: the option rows (the six section rows, the depth, frk,
  // the weathering grade 1 微风化 / 2 中风化 where the page has it, the basis
  // 1 grade / 2 index, the grade and the index), the loops of each section
  // type, the result columns and the sort on d|a and Ra, the piles numbered
  // when the run completes. The window adds its calculator, screening rows
  // and file.
  OptimisationDescription description() const;

  // The loops of each section type, outermost first: sizes, depth, frk, the
  // weathering grade where the page has it, the basis, then the grade or the
  // index the basis picks.
  const SectionEnumeration& sections() const { return sections_; }

  // One layer of rock strength with automatic coefficients for the whole run.
  void startRun(const LayeredRockInputs& in) const;
  // The section with its sizes, the depth in metres and frk with two
  // decimals into the grid's first row, the weathering word, the basis, and
  // the grade word or the index with two decimals, whichever the basis reads.
  void assign(const LayeredRockInputs& in, const OptimisationCombination& c) const;
  // Appends the result row, cell by cell in column order, the pile number's
  // cell empty; the coefficients and resistances as their layer cells show
  // them, with three decimals or none.
  void writeRow(const OptimisationCombination& c, const LayeredRockRow& values, ResultRow& row) const;
  // The row's inputs go back into the input page, with the strength and
  // coefficient modes the run computed them in.
  void takeBack(const LayeredRockInputs& in, const std::vector<std::string>& cells) const;

 private:
  LayeredRockRows rows_;
  LayeredRockRanges ranges_;
  LayeredRockHeaders headers_;
  SectionEnumeration sections_;
};

}  // namespace vk
