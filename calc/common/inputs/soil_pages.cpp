/*
 * Shared helpers of the two soil pages: filling the reference grid, formatting computed values and
 * shares, and a reader that keeps the typed layer cells. The reader rebuilds its texts only when
 * the grid's data revision, the count box's revision or the asked count differs from its last
 * read.
 */
#include "calc/common/inputs/soil_pages.h"

#include <cmath>

#include "calc/common/numbers/number.h"

namespace vk {

void FillReferenceTable(const ReferenceTable& table, Label& title, Grid& grid, Label& note) {
  title.setText(table.title);
  grid.setColumns(table.columns);
  // Cleared first so that a refill replaces the rows instead of appending to them.
  grid.clearRows();
  for (const auto& row : table.rows) grid.addRow(row);
  note.setText(table.note);
}

std::vector<std::string> LayerCountItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= 20; ++i) items.push_back(std::to_string(i));
  return items;
}

std::string SoilFixed2(double value) { return FormatFixed(value, 15, 2); }

LayerShare ShareOfTotal(double q, double total) {
  if (total == 0) return {"-", "0"};  // no share of nothing
  // The share is a percentage: a q of 25 against a total of 200 gives 12.5, shown as "12.50%",
  // with the bar column "12.5" as FormatGeneral writes it.
  const double share = q * 100 / total;
  return {SoilFixed2(share) + "%", FormatGeneral(share)};
}

const std::shared_ptr<const TypedLayers>& TypedLayersReader::read(const Grid& grid, const ComboBox& countBox,
                                                                  int count) const {
  if (kept_ && gridRevision_ == grid.dataRevision() && countRevision_ == countBox.revision() && count_ == count)
    return kept_;
  auto typed = std::make_shared<TypedLayers>();
  typed->layerCount = countBox.text();
  typed->columns = static_cast<int>(columns_.size());
  for (int i = 0; i < count; ++i)
    for (int c : columns_) typed->cells.emplace_back(grid.cellView(c, i));
  kept_ = std::move(typed);
  gridRevision_ = grid.dataRevision();
  countRevision_ = countBox.revision();
  count_ = count;
  return kept_;
}

}  // namespace vk
