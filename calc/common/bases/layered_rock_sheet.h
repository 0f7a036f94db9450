#pragma once
// The line shapes the pile blocks of the calculators on the 22-column rock
// layer grid share (the Guangdong foundation code, the Guizhou layered rock
// and the highway bridge code): the shapes and columns of their layer
// tables, and the lines they write alike.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::layered_sheet {

// The typed unit resistances sit further in than the other tables.
inline constexpr sheet::TableShape kTypedResistanceTable{.indent = 10, .width = 32};
// The integrity tables of the interpolating modes that name no weathering
// are narrower than the block's.
inline constexpr sheet::TableShape kNarrowTable{.indent = sheet::kIndentWidth, .width = 32};

// The columns of the layer tables; `gap` is the blanks after each.
inline sheet::Field LayerNumber(std::string text) { return {std::move(text), 2, FieldAlign::Right, 2}; }
// A number as typed or as its cell shows it.
inline sheet::Field Number(std::string text, int gap) { return {std::move(text), 6, FieldAlign::Right, gap}; }
// A unit resistance or a force.
inline sheet::Field Wide(std::string text, int gap) { return {std::move(text), 8, FieldAlign::Right, gap}; }
// A word (the weathering, the grade), or "-" where the mode has no value.
inline sheet::Field Word(std::string text, int gap) { return {std::move(text), 8, FieldAlign::Centre, gap}; }
// A layer's share of the capacity with its "%".
inline sheet::Field LayerShare(std::string text, int gap) { return {std::move(text), 7, FieldAlign::Right, gap}; }

// A table's rows, one a layer: the fields `fieldsOf(r)` of layer r after the
// table's indent, for r from 0 to `layers` (an int or a size).
template <class Count, class FieldsOf>
std::vector<std::string> LayerRows(Count layers, sheet::TableShape shape, FieldsOf fieldsOf) {
  std::vector<std::string> rows;
  for (Count r = 0; r < layers; ++r) rows.push_back(sheet::Row(fieldsOf(r), shape.indent));
  return rows;
}

// A share of the capacity with two decimals and its "%", or "-" alone where
// there is no capacity.
inline std::string ShareOrDash(std::string_view label, double percent) {
  return std::isfinite(percent) ? sheet::Share(label, FormatFixed(percent, 10, 2))
                                : sheet::Value(label, "-", {}, sheet::kShareColumns);
}

// The note of a soft rock whose tip lies bare too long, in two lines.
inline std::vector<std::string> SoftRockNote() {
  return {"      软化系数≤0.6的软质岩，施工时无可靠    ", "                措施缩短桩端基岩暴露时间     "};
}

}  // namespace vk::layered_sheet
