#pragma once
// The optimisation page of the layered rock calculators that share the
// 22-column rock layer grid (Guizhou pile code, Guangdong foundation code):
// every run computes a pile socketed in one rock layer of rock strength whose
// coefficients are interpolated from the integrity grade or index. The
// section types with their sizes, the socket depth, frk, (the weathering
// grade,) the basis and the grade or index are written into the window's own
// inputs and the grid's first row.
//
// The window says which option rows it has and the texts of its rows; the
// inputs are the same for both. Each window makes its description from one
// LayeredRockPage, its range rows from the inputs both windows share and its
// result columns from the columns both share, each declared with the form
// (LayeredRockForm::SharedPageInputs, LayeredRockForm::SharedResultColumns).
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

// The window's inputs a run keeps fixed, which a row taken back sets again.
struct LayeredRockInputs {
  RockLayerGrid& rocks;         // the layer count
  ComboBox& strengthMode;       // item 1: rock strength
  ComboBox& coefficientSource;  // item 1: automatic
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

// The ranges of the rows that differ between the windows: the grade row
// runs 1 to the number of `gradeWords`, explained by `gradeNote`; the index
// row opens with its own range.
struct LayeredRockRanges {
  std::vector<std::string> gradeWords;
  std::string gradeNote;
  std::string indexMinimum, indexMaximum;
};

class LayeredRockPage {
 public:
  LayeredRockPage(const LayeredRockRows& rows, LayeredRockRanges ranges);

  // The page's data: the loops of each section type, the piles numbered
  // when the run completes. The window adds its option rows (the six
  // section rows, the depth, frk, the weathering grade 1 微风化 / 2 中风化
  // where the page has it, the basis 1 grade / 2 index, the grade and the
  // index: LayeredRockForm::SharedPageInputs), its calculator, result
  // columns, screening rows and file.
  OptimisationDescription description() const;

  // The loops of each section type, outermost first: sizes, depth, frk, the
  // weathering grade where the page has it, the basis, then the grade or the
  // index the basis picks.
  const SectionEnumeration& sections() const { return sections_; }

  // One layer of rock strength with automatic coefficients for the whole run.
  void startRun(const LayeredRockInputs& in) const;

  const LayeredRockRows& rows() const { return rows_; }
  const LayeredRockRanges& ranges() const { return ranges_; }

 private:
  LayeredRockRows rows_;
  LayeredRockRanges ranges_;
  SectionEnumeration sections_;
};

}  // namespace vk
