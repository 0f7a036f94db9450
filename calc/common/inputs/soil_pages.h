#pragma once
// What the two soil pages share: the read-only reference table shown beside
// the layer grid, and the small helpers of their computations.
#include <string>
#include <vector>

#include "calc/common/controls/controls.h"

namespace vk {

// A reading aid for typing the layer values: filled once, never read.
struct ReferenceTable {
  std::string title;
  std::vector<Grid::Column> columns;  // headers empty when the first row is the heading
  std::vector<std::vector<std::string>> rows;
  std::string note;  // lines separated by a carriage return
};

// Fills a reference grid, its title and its note.
void FillReferenceTable(const ReferenceTable& table, Label& title, Grid& grid, Label& note);

// The layer count combo's items "1" .. "20".
std::vector<std::string> LayerCountItems();

// The two-decimal fixed text every computed soil value is written with.
std::string SoilFixed2(double value);

// A layer's share of the page total, q the layer's two-decimal text read back
// and total the unrounded total: the share text with "%" and the plain number
// of the bar column. A total of 0 gives every layer the text "-" and an empty bar.
struct LayerShare {
  std::string text;
  std::string bar;
};
LayerShare ShareOfTotal(double q, double total);

}  // namespace vk
