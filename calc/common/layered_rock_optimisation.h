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
// same for both.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls.h"
#include "calc/common/optimisation.h"
#include "calc/common/result_table.h"
#include "calc/common/section_enumeration.h"

namespace vk {

// The window's controls the run writes and reads.
struct LayeredRockPage {
  ComboBox& section;  // "圆桩" "椭圆桩" "矩形桩"
  Edit& first;        // d or a
  Edit& second;       // c or b
  ComboBox& layerCount;
  ComboBox& strengthMode;       // item 1: rock strength
  ComboBox& coefficientSource;  // item 1: automatic
  ComboBox& basis;              // item 0: grade, 1: index
  Grid& layers;
  std::function<void()> reset;  // the window's input change reset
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

// The loops of each section type, outermost first: sizes, depth, frk, the
// weathering grade where the page has it, the basis, then the grade or the
// index the basis picks.
SectionEnumeration LayeredRockSections(const LayeredRockRows& rows);

// The range grid's option rows: the six section rows, the depth, frk, the
// weathering grade (1 微风化, 2 中风化) where the page has it, the basis
// (1 grade, 2 index), the grade (1 to the number of `gradeWords`, explained
// by `gradeNote`) and the index, with its default range.
struct LayeredRockRanges {
  std::vector<std::string> gradeWords;
  std::string gradeNote;
  std::string indexMinimum, indexMaximum;
};
std::vector<OptionRow> LayeredRockOptionRows(const LayeredRockPage& p, const SectionEnumeration& sections,
                                             const LayeredRockRows& rows, const LayeredRockRanges& ranges);

// The run, result columns, sort and take-back of the page: one layer of
// strength with automatic coefficients for the whole run, the piles
// numbered when it completes, sorts on d|a and Ra, and a row taken back
// into the section fields, the modes and the grid's first row.
// What a result row shows of a calculation: the size fields as the
// calculation left them, Ra as the window shows it, and the first layer's
// results; the inputs the run assigned are read from their cells.
struct LayeredRockRow {
  const Grid& layers;
  const ComboBox& basis;
  std::string_view first, second, ra;
  bool depthImplied = false;  // an empty depth, taken as "0.00"
  double c1 = 0, c2 = 0, sideSum = 0, tip = 0, total = 0;
};

// Appends a page's result row, cell by cell in column order, the pile
// number's cell empty; the coefficients and resistances as their layer
// cells show them, with three decimals or none.
class LayeredRockRowWriter {
 public:
  LayeredRockRowWriter(const LayeredRockRows& rows, bool totalColumn);
  void write(const OptimisationCombination& c, const LayeredRockRow& values, ResultRow& row) const;

 private:
  SectionEnumeration sections_;
  int basisRow_;
  bool totalColumn_;
};

void InstallLayeredRockPage(OptimisationDescription& d, const LayeredRockPage& p, const SectionEnumeration& sections,
                            const LayeredRockHeaders& headers);

}  // namespace vk
