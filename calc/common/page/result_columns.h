#pragma once
// The result columns of an optimisation page, each declared once: its
// heading and widths in the grids, how its cell is written from the
// calculation, whether it sorts, where a take-back puts it, and its field and
// headings in the result file. The column list, the row writer, the
// take-back and the file layout are all made from that one declaration, so a
// column can't be added, moved or dropped in one place only.
//
//   enum Column : int { kNumber, kSection, kDa, ... };   // names for screening rows and the like
//   const ResultColumns<TZKW_FRM_GBKC1>& Columns() {
//     static const ResultColumns<TZKW_FRM_GBKC1> columns({
//         {kNumber, PileNumberColumn(), {}, {}, {}, FileCell::Number(...)},
//         {kRa, ResultColumn::Plain("Ra(kN)", false),
//          Column::Cell<[](const TZKW_FRM_GBKC1& f, const OptimisationCombination&) {
//            return ResultRow::byPrecision(...);
//          }>,
//          {}, Sorting::By("Ra"), FileCell::At(13, ...)},
//         ...});
//     return columns;
//   }
// Each entry names its enumerator, and the declaration refuses one that
// doesn't stand at its own place, naming the column: an enumerator and the
// list can't drift apart unnoticed.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/numbers/text.h"
#include "calc/common/page/optimisation.h"

namespace vk {

// How a column sorts on a header click: the stem of its messages ("d" gives
// "d升序排列完成") and whether its value is the number before its "%".
struct Sorting {
  std::string stem;  // empty: the column does not sort
  bool percent = false;
  static Sorting By(std::string stem) { return {std::move(stem), false}; }
  static Sorting ByPercent(std::string stem) { return {std::move(stem), true}; }
};

// A column's part of a result file line: its field (or fields), its place
// among the line's fields, counted from 0 after the leading blank, and the
// column's pieces of the two heading lines, written as they stand above the
// field (so the headings line up with the values by construction of their
// widths, which a test checks).
struct FileCell {
  int place = -1;  // -1: the column is not in the file
  FileField field;
  std::string heading1, heading2;

  // The cell of the column itself, aligned in `width` columns, `gap` blanks after it.
  static FileCell At(int place, int width, FieldAlign align, int gap, std::string heading1, std::string heading2) {
    return {place, FileField::Cell(0, width, align, gap), std::move(heading1), std::move(heading2)};
  }
  // The pile number the file gives the row itself.
  static FileCell Number(int place, int width, FieldAlign align, int gap, std::string heading1,
                         std::string heading2) {
    return {place, FileField::Number(width, align, gap), std::move(heading1), std::move(heading2)};
  }
  // A field written from several cells of the row (the section's sizes).
  static FileCell Custom(int place, FileField field, std::string heading1, std::string heading2) {
    return {place, std::move(field), std::move(heading1), std::move(heading2)};
  }
};

// The cells of a row taken back, by column.
class TakenRow {
 public:
  explicit TakenRow(const std::vector<std::string>& cells) : cells_(cells) {}
  // Cell `column`; empty beyond the row.
  const std::string& operator[](int column) const {
    static const std::string kNone;
    return column >= 0 && static_cast<std::size_t>(column) < cells_.size() ? cells_[static_cast<std::size_t>(column)]
                                                                           : kNone;
  }

 private:
  const std::vector<std::string>& cells_;
};

template <class Calculator>
struct PageColumn {
  using Writer = void (*)(const Calculator&, const OptimisationCombination&, ResultRow&);
  using TakeBack = void (*)(Calculator&, const TakenRow&);

  // The writer of the one cell that `cellOf` (a lambda without captures,
  // from the calculator and the combination to a ResultRow::Cell) gives:
  //   Column::Cell<[](const F& f, const OptimisationCombination&) { return ResultRow::typed(f.text); }>
  // Made at compile time, so that the row is written with the cell's kind
  // known, as a hand-written row would be.
  template <auto cellOf>
  static constexpr Writer Cell = [](const Calculator& calculator, const OptimisationCombination& c, ResultRow& row) {
    row << cellOf(calculator, c);
  };

  int id = 0;              // the column's enumerator
  ResultColumn shown;      // heading, widths and when the grids show it
  Writer write = nullptr;  // null: an empty cell (the pile number, which the table writes)
  // Where a take-back puts the column's cell, in column order; null: it is
  // not taken back. A step may read other cells of the row it depends on.
  TakeBack takeBack = nullptr;
  Sorting sort = {};
  FileCell file = {};
};

template <class Calculator>
class ResultColumns {
 public:
  using Column = PageColumn<Calculator>;

  explicit ResultColumns(std::vector<Column> columns) : columns_(std::move(columns)) {
    std::vector<int> places;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Column& c = columns_[i];
      if (c.id != static_cast<int>(i))
        throw std::logic_error("result column \"" + c.shown.header + "\" is declared at place " + std::to_string(i) +
                               " but named as column " + std::to_string(c.id));
      if (c.file.place >= 0) places.push_back(c.file.place);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i)
      if (places[i] != static_cast<int>(i))
        throw std::logic_error("the result file's fields are not numbered 0 to " + std::to_string(places.size() - 1) +
                               " one by one");
  }

  int size() const { return static_cast<int>(columns_.size()); }
  const std::vector<Column>& columns() const { return columns_; }

  // The row of the combination just calculated: one cell per column.
  void writeRow(const Calculator& calculator, const OptimisationCombination& c, ResultRow& row) const {
    for (const Column& column : columns_) {
      if (column.write)
        column.write(calculator, c, row);
      else
        row << ResultRow::blank();
    }
  }

  // A double-clicked row back into the input page, column by column.
  void takeBack(Calculator& calculator, const std::vector<std::string>& cells) const {
    const TakenRow row(cells);
    for (const Column& column : columns_)
      if (column.takeBack) column.takeBack(calculator, row);
  }

  // The page's columns, sortable columns, file fields and heading lines.
  void describe(OptimisationDescription& d) const {
    d.columns.clear();
    d.sortable.clear();
    for (const Column& column : columns_) {
      d.columns.push_back(column.shown);
      if (!column.sort.stem.empty()) d.sortable.push_back({column.id, column.sort.stem, column.sort.percent});
    }
    std::vector<const Column*> inFile;
    for (const Column& column : columns_)
      if (column.file.place >= 0) inFile.push_back(&column);
    std::sort(inFile.begin(), inFile.end(),
              [](const Column* a, const Column* b) { return a->file.place < b->file.place; });
    d.file.fields.clear();
    std::string heading1 = " ", heading2 = " ";
    for (const Column* column : inFile) {
      // A heading as wide as its field and the blanks after it stands over its values.
      if (column->file.field.source != FileField::Source::Custom) {
        const int room = column->file.field.width + column->file.field.gap;
        for (const std::string* heading : {&column->file.heading1, &column->file.heading2})
          if (DisplayWidth(*heading) != room)
            throw std::logic_error("the file heading \"" + *heading + "\" of result column \"" + column->shown.header +
                                   "\" is not " + std::to_string(room) + " columns wide");
      }
      FileField field = column->file.field;
      if (field.source == FileField::Source::Column) field.column = column->id;
      d.file.fields.push_back(std::move(field));
      heading1 += column->file.heading1;
      heading2 += column->file.heading2;
    }
    d.file.headerLines = {heading1, heading2};
  }

 private:
  std::vector<Column> columns_;
};

}  // namespace vk
