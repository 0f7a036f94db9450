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
//     static const ResultColumns<TZKW_FRM_GBKC1> columns(std::tuple{
//         PageColumn{.id = kNumber, .shown = PileNumberColumn(), .file = FileCell::Number(...)},
//         PageColumn{.id = kRa, .shown = ResultColumn::Plain("Ra(kN)", false), .sort = Sorting::By("Ra"),
//                    .file = FileCell::At(sheet::kRight7Gap2, ...)}
//             .writes([](const TZKW_FRM_GBKC1& f, const OptimisationCombination&) { return ResultRow::byPrecision(...); }),
//         ...},
//         FileOrder{kNumber, kSection, kDa, ..., kRa});   // left out: the file's fields in column order
//     return columns;
//   }
// Each entry names its enumerator, and the declaration refuses one that
// doesn't stand at its own place, naming the column: an enumerator and the
// list can't drift apart unnoticed. The file's fields stand in column order,
// or in the one order a FileOrder gives, which must name every column with a
// file cell once and no other.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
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

// A column's part of a result file line: its field (or fields) and the
// column's pieces of the two heading lines, written as they stand above the
// field (so the headings line up with the values by construction of their
// widths, which a test checks). Where it stands in the line, the column list
// says (FileOrder).
struct FileCell {
  bool inFile = false;  // a column left without a file cell is not in the file
  FileField field = {};
  std::string heading1 = {}, heading2 = {};
  bool headingsFit = true;  // false: the headings stand off the field, as Loose says

  // The cell of the column itself in one of the named cell shapes (sheet::kRight6Gap4, sheet::kCentred8Gap2, …).
  static FileCell At(sheet::FieldShape shape, std::string heading1, std::string heading2) {
    return {true, FileField::Cell(0, shape.width, shape.align, shape.gap), std::move(heading1), std::move(heading2)};
  }
  // The same under headings that do not stand exactly over the field: a
  // heading line files have always printed a column or two short or long
  // there, which stays as it is. Their widths are not checked.
  static FileCell Loose(sheet::FieldShape shape, std::string heading1, std::string heading2) {
    FileCell cell = At(shape, std::move(heading1), std::move(heading2));
    cell.headingsFit = false;
    return cell;
  }
  // The pile number the file gives the row itself.
  static FileCell Number(sheet::FieldShape shape, std::string heading1, std::string heading2) {
    return {true, FileField::Number(shape.width, shape.align, shape.gap), std::move(heading1), std::move(heading2)};
  }
  // A field written from several cells of the row (the section's sizes).
  static FileCell Custom(FileField field, std::string heading1, std::string heading2) {
    return {true, std::move(field), std::move(heading1), std::move(heading2)};
  }
};

// The columns of a result file line in the line's order, by their
// enumerators: every column with a file cell once, and no other. A page whose
// file takes them in column order gives none.
using FileOrder = std::vector<int>;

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

// The columns a heading piece takes where the file is read: a CJK character
// two, and so a Greek letter of a symbol (ζr, ψc, β), which the fonts for
// Chinese text draw as wide; the hand-aligned heading lines count them so.
inline int HeadingWidth(std::string_view heading) {
  int width = DisplayWidth(heading);
  for (const char c : heading) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xCE || byte == 0xCF) ++width;  // the lead byte of U+0380..U+03FF
  }
  return width;
}

// One column's declaration, an entry of a page's list: its fields named
// where it is declared (a field left out is empty), then the cell writer and
// the take-back, each given by a call that keeps its own type:
//
//   PageColumn{.id = kRa, .shown = …, .sort = Sorting::By("Ra"), .file = …}
//       .writes([](const Calc& f, const OptimisationCombination&) { return ResultRow::byPrecision(…); })
//       .takesBack([](Calc& f, const TakenRow& row) { … })
//
// `writes` takes a capture-less lambda from the calculator and the
// combination to the column's ResultRow::Cell; without one the cell is
// empty (the pile number, which the table writes, or a remark). `takesBack`
// takes a lambda or function that puts the cell back (a step may read other
// cells of the row it depends on); without one the column is not taken
// back. Because each entry keeps its writer's own type, the list's row is
// written as one function, as a row written by hand.
template <class Cell, class Step>
struct DeclaredColumn;

struct PageColumn {
  int id = 0;          // the column's enumerator
  ResultColumn shown;  // heading, widths and when the grids show it
  Sorting sort = {};
  FileCell file = {};

  template <class Writer>
  DeclaredColumn<Writer, std::nullptr_t> writes(Writer writer) &&;
  template <class TakeBack>
  DeclaredColumn<std::nullptr_t, TakeBack> takesBack(TakeBack step) &&;
};

// A column with its cell writer or take-back, made by the calls above.
template <class Cell, class Step>
struct DeclaredColumn {
  PageColumn column;
  Cell cell;      // nullptr: an empty cell
  Step takeBack;  // nullptr: not taken back

  template <class TakeBack>
  DeclaredColumn<Cell, TakeBack> takesBack(TakeBack step) && {
    static_assert(std::is_same_v<Step, std::nullptr_t>, "a column has one take-back");
    return {std::move(column), cell, step};
  }
};

template <class Writer>
DeclaredColumn<Writer, std::nullptr_t> PageColumn::writes(Writer writer) && {
  return {std::move(*this), writer, nullptr};
}
template <class TakeBack>
DeclaredColumn<std::nullptr_t, TakeBack> PageColumn::takesBack(TakeBack step) && {
  return {std::move(*this), nullptr, step};
}

// What the list needs of an entry: whether it is one, and its writer's type.
template <class T>
struct ColumnEntry {
  static constexpr bool kIs = false;
};
template <>
struct ColumnEntry<PageColumn> {
  static constexpr bool kIs = true;
  using Cell = std::nullptr_t;
};
template <class W, class S>
struct ColumnEntry<DeclaredColumn<W, S>> {
  static constexpr bool kIs = true;
  using Cell = W;
};

template <class Calculator>
class ResultColumns {
 public:
  using TakeBack = void (*)(Calculator&, const TakenRow&);
  // A column as the page keeps it once its row writer is made.
  struct Column {
    int id = 0;
    ResultColumn shown;
    TakeBack takeBack = nullptr;  // null: not taken back
    Sorting sort = {};
    FileCell file = {};
  };

  // The columns in column order: one tuple of PageColumn entries (a page
  // that shares a group of columns joins its tuple with its own); then the
  // result file's order of them where it is not the column order.
  template <class... Columns>
  explicit ResultColumns(std::tuple<Columns...> list, FileOrder fileOrder = {})
      : fileOrder_(std::move(fileOrder)), writeRow_(&WriteCells<typename ColumnEntry<Columns>::Cell...>) {
    static_assert((ColumnEntry<Columns>::kIs && ...), "a result column is a PageColumn");
    std::apply([this](Columns&... column) { (keep(column), ...); }, list);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Column& c = columns_[i];
      if (c.id != static_cast<int>(i))
        throw std::logic_error("result column \"" + c.shown.header + "\" is declared at place " + std::to_string(i) +
                               " but named as column " + std::to_string(c.id));
    }
    if (fileOrder_.empty()) {
      for (const Column& c : columns_)
        if (c.file.inFile) fileOrder_.push_back(c.id);
      return;
    }
    std::vector<bool> placed(columns_.size(), false);
    for (const int id : fileOrder_) {
      if (id < 0 || static_cast<std::size_t>(id) >= columns_.size())
        throw std::logic_error("the result file's order names column " + std::to_string(id) +
                               ", which is not declared");
      const Column& c = columns_[static_cast<std::size_t>(id)];
      if (!c.file.inFile)
        throw std::logic_error("result column \"" + c.shown.header +
                               "\" stands in the result file's order but has no file cell");
      if (placed[static_cast<std::size_t>(id)])
        throw std::logic_error("result column \"" + c.shown.header + "\" stands twice in the result file's order");
      placed[static_cast<std::size_t>(id)] = true;
    }
    for (const Column& c : columns_)
      if (c.file.inFile && !placed[static_cast<std::size_t>(c.id)])
        throw std::logic_error("result column \"" + c.shown.header +
                               "\" has a file cell but no place in the result file's order");
  }

  // The row of the combination just calculated: one cell per column.
  void writeRow(const Calculator& calculator, const OptimisationCombination& c, ResultRow& row) const {
    writeRow_(calculator, c, row);
  }

  // The columns' own take-back steps, in column order: what no range row
  // varies (the page's inputs take back the rest, before these).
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
    d.file.fields.clear();
    std::string heading1 = " ", heading2 = " ";
    for (const int id : fileOrder_) {
      const Column* column = &columns_[static_cast<std::size_t>(id)];
      // A heading as wide as its field and the blanks after it stands over its values.
      if (column->file.field.source != FileField::Source::Custom && column->file.headingsFit) {
        const int room = column->file.field.width + column->file.field.gap;
        for (const std::string* heading : {&column->file.heading1, &column->file.heading2})
          if (HeadingWidth(*heading) != room)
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
  using RowWriter = void (*)(const Calculator&, const OptimisationCombination&, ResultRow&);

  void keep(PageColumn& c) {
    columns_.push_back({c.id, std::move(c.shown), nullptr, std::move(c.sort), std::move(c.file)});
  }
  template <class W, class S>
  void keep(DeclaredColumn<W, S>& c) {
    static_assert(std::is_same_v<W, std::nullptr_t> || std::is_empty_v<W>, "a cell writer is a capture-less lambda");
    keep(c.column);
    if constexpr (!std::is_same_v<S, std::nullptr_t>) columns_.back().takeBack = c.takeBack;
  }

  // Every cell of the row in column order, written in one function: each
  // cell's few steps to its text are made in place, as in a row written by
  // hand, and a run pays one call a row.
  template <class... Writers>
  [[gnu::flatten]] static void WriteCells(const Calculator& calculator, const OptimisationCombination& c,
                                          ResultRow& row) {
    (WriteCell<Writers>(calculator, c, row), ...);
  }
  template <class Writer>
  [[gnu::always_inline]] static void WriteCell(const Calculator& calculator, const OptimisationCombination& c,
                                               ResultRow& row) {
    if constexpr (std::is_same_v<Writer, std::nullptr_t>)
      row << ResultRow::blank();
    else
      row << Writer{}(calculator, c);
  }

  std::vector<Column> columns_;
  FileOrder fileOrder_;  // the columns of a file line, in its order
  RowWriter writeRow_;
};

// The run of a calculator whose inputs and result columns are declared (its
// `pageInputs()` and `resultColumns()`): LastCalculationRun's steps, each
// combination assigned, and each row written and taken back from the
// declarations, so that no calculator writes them again.
// The calculator derives from DeclaredColumnsRun<itself> and befriends it
// and LastCalculationRun<itself>. A calculator whose base runs its
// combinations itself names that base instead, derives from
// DeclaredColumnsRun<itself, base> and befriends it.
template <class Calculator, class Base = LastCalculationRun<Calculator>>
class DeclaredColumnsRun : public Base {
 protected:
  using Base::Base;
  // Each combination into the window through the page's declared inputs.
  void assign(const OptimisationCombination& c) override {
    Calculator& self = static_cast<Calculator&>(*this);
    self.pageInputs().assign(self, c);
  }
  void writeRow(const OptimisationCombination& c, ResultRow& row) const override {
    const Calculator& self = static_cast<const Calculator&>(*this);
    self.resultColumns().writeRow(self, c, row);
  }
  // The declared inputs first, in the order of their range rows, then the
  // columns that show what no range varies.
  void takeBack(const std::vector<std::string>& cells) override {
    Calculator& self = static_cast<Calculator&>(*this);
    self.pageInputs().takeBack(self, cells);
    self.resultColumns().takeBack(self, cells);
  }
  ~DeclaredColumnsRun() = default;
};

}  // namespace vk
