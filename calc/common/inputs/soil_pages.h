#pragma once
// What the two soil pages share: the read-only reference table shown beside
// the layer grid, and the small helpers of their computations.
#include <cstdint>
#include <initializer_list>
#include <memory>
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

// A soil page's typed cells as a calculation read them, for the sheets: the
// layer count as its list shows it and the typed columns of each layer.
struct TypedLayers {
  std::string layerCount;
  int columns = 0;
  std::vector<std::string> cells;  // layer by layer
  int layers() const { return columns > 0 ? static_cast<int>(cells.size()) / columns : 0; }
  const std::string& cell(int layer, int k) const { return cells[static_cast<std::size_t>(layer * columns + k)]; }
};

// Reads a page's typed cells once until its grid or layer count changes and
// hands the same texts to every calculation in between: a run calculates the
// same soil pages for every combination.
class TypedLayersReader {
 public:
  explicit TypedLayersReader(std::initializer_list<int> columns) : columns_(columns) {}
  // The `columns` of the first `count` rows of `grid` (rows it does not
  // have read as empty) and the text of `countBox`: the reader's own until
  // its next read, which a calculation copies to keep (the same object while
  // neither grid nor box changed, so that a run compares rather than copies).
  const std::shared_ptr<const TypedLayers>& read(const Grid& grid, const ComboBox& countBox, int count) const;

 private:
  std::vector<int> columns_;
  mutable std::shared_ptr<const TypedLayers> kept_;
  mutable std::uint64_t gridRevision_ = 0, countRevision_ = 0;
  mutable int count_ = -1;
};

}  // namespace vk
