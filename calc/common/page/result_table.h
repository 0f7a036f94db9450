#pragma once
// The rows an optimisation run makes: a table the run appends to, that sorts
// and screens by the numbers its cells show, gives a row back for take-back,
// and is shown by the view and saved line by line. Nobody edits its cells;
// the grids users type into are Grids.
//
// A run makes up to millions of rows, so the table keeps them compact and
// never writes a stored row again:
// - a row is its cells' texts side by side, each after one byte with its
//   length, in large blocks that never move; sorting and screening only
//   reorder or pick rows;
// - a cell whose text goes beyond ASCII (a section, a process, a verdict) is
//   kept once in its column's small list of such texts, and the row holds
//   one byte that names it;
// - the numbers a column shows are read from its cells the first time the
//   table sorts or screens by it and kept side by side, one per stored row,
//   so the next sort or screening reads them one after the other instead of
//   going through rows scattered in memory;
// - the pile number is not kept at all: it follows from the row's place in
//   the run that made it (kept with the row) and from whether the run
//   finished.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/controls.h"
#include "calc/common/numbers/number.h"

namespace vk {

class ResultTable final : public Table {
 public:
  ResultTable(Form* owner, std::string name, std::vector<Column> columns = {});

  int rowCount() const override { return static_cast<int>(rows_.size()); }
  // The text cell c of row r shows; empty beyond the rows and columns. Valid
  // until the table changes or, for a pile number, until the next call.
  std::string_view cellView(int c, int r) const override;
  std::vector<std::string> row(int r) const;
  // Every cell of row r in one pass, valid until the next call; without
  // `pileNumber` the pile number's cell is left empty (a result file writes
  // its own).
  void cellViews(int r, std::vector<std::string_view>& out, bool pileNumber = true) const;
  Color rowColor(int r) const override;

  // A row being made: its cells' texts one after the other. A calculation
  // writes each cell with the writer of what the cell shows, in the order
  // of the columns:
  //   row << row.blank() << row.word(SectionWord(type)) << row.typed(cbe_dd.text())
  //       << row.byPrecision(v.ra, item) << row.fixed(v.c1, 10, 3) << row.percent(share, 10);
  // Each writer's text goes straight into the row; nothing is built apart.
  class NewRow {
   public:
    // What a writer hands the row: the cell's value and how it is written,
    // one type for every writer, so that a column may choose between two
    // ("-" or a number).
    struct Cell {
      enum class Kind : unsigned char { Text, Fixed, ByPrecision, Percent, General, Whole, FixedOfGeneral };
      Cell(Kind k, std::string_view t, double v = 0, int p = 0, int d = 0, long long w = 0)
          : kind(k), text(t), value(v), precision(p), detail(d), whole(w) {}
      Kind kind;
      std::string_view text;
      double value;
      int precision;
      int detail;  // the decimals, or the display precision item
      long long whole;
    };
    using Kind = Cell::Kind;

    // An empty cell (the pile number, which the table writes, or a remark).
    static Cell blank() { return {Kind::Text, {}}; }
    // One of the program's own words ("合规", "-", a section's name, a flag).
    static Cell word(std::string_view w) { return {Kind::Text, w}; }
    // A text as a field, a grid cell or the calculation holds it.
    static Cell typed(std::string_view t) { return {Kind::Text, t}; }
    // F(p, n) of the value (FormatFixed), followed by `unit` when given
    // ("2.0d" of a depth in diameters).
    static Cell fixed(double value, int precision, int decimals, std::string_view unit = {}) {
      return {Kind::Fixed, unit, value, precision, decimals};
    }
    // F(p, n) of the number a grid cell holding the value's general text
    // shows (AppendFixedOfGeneral).
    static Cell fixedOfGeneral(double value, int precision, int decimals) {
      return {Kind::FixedOfGeneral, {}, value, precision, decimals};
    }
    // A result as a field shows it in display precision item `item`
    // (FormatByPrecision).
    static Cell byPrecision(double value, int item, int precision = 7) {
      return {Kind::ByPrecision, {}, value, precision, item};
    }
    // A share in whole percent, F(p, 0) and "%", or "-" when it has no value
    // (not finite, as a share of a zero total is).
    static Cell percent(double share, int precision) { return {Kind::Percent, {}, share, precision}; }
    // The general format of the value (FormatGeneral).
    static Cell general(double value) { return {Kind::General, {}, value}; }
    // A whole number in plain digits.
    static Cell whole(long long value) { return {Kind::Whole, {}, 0, 0, 0, value}; }

    // Always inlined: a writer's kind is then known where the row is
    // written, and the cell costs what writing its text costs.
    [[gnu::always_inline]] NewRow& operator<<(const Cell& cell) {
      switch (cell.kind) {
        case Cell::Kind::Text:
          appendText(cell.text);
          break;
        case Cell::Kind::Fixed:
          appendFixed(cell.value, cell.precision, cell.detail);
          if (!cell.text.empty()) appendText(cell.text);
          break;
        case Cell::Kind::ByPrecision: {
          const FixedNumber n = ByPrecision(cell.value, cell.detail);
          appendFixed(n.value, cell.precision, n.decimals);
          break;
        }
        case Cell::Kind::Percent:
          if (!std::isfinite(cell.value)) {
            appendChar('-');
          } else {
            appendFixed(cell.value, cell.precision, 0);
            appendChar('%');
          }
          break;
        case Cell::Kind::General:
          appendGeneral(cell.value);
          break;
        case Cell::Kind::FixedOfGeneral:
          appendFixed(FixedOfGeneralNumber(cell.value, cell.precision, cell.detail), cell.precision, cell.detail);
          break;
        case Cell::Kind::Whole:
          appendWhole(cell.whole);
          break;
      }
      // Room for the ends stays from row to row; it grows apart, rarely.
      if (cells_ == ends_.size()) growEnds();
      ends_[cells_++] = size_;
      return *this;
    }

    void clear() {
      size_ = 0;
      cells_ = 0;
      color_ = colors::Default;
    }
    // The colour the row is drawn in.
    void setColor(Color c) { color_ = c; }
    Color color() const { return color_; }

   private:
    friend class ResultTable;
    // The cells' texts side by side in text_'s first size_ bytes; ends_
    // marks where each one ends. The room after them stays from row to row,
    // so a number is written in place and a text copied without a call.
    char* room(std::size_t n) {
      if (text_.size() - size_ < n) grow(n);
      return text_.data() + size_;
    }
    void appendText(std::string_view t) {
      CopyShortText(room(t.size()), t.data(), t.size());
      size_ += t.size();
    }
    void appendChar(char c) {
      *room(1) = c;
      ++size_;
    }
    void appendFixed(double value, int precision, int decimals) {
      if (const char* end = WriteFixed(room(kNumberRoom), value, precision, decimals))
        size_ = static_cast<std::size_t>(end - text_.data());
      else
        appendText(FormatFixed(value, precision, decimals));
    }
    void appendGeneral(double value) {
      if (const char* end = WriteGeneral(room(kNumberRoom), value))
        size_ = static_cast<std::size_t>(end - text_.data());
      else
        appendText(FormatGeneral(value));
    }
    void appendWhole(long long value);
    void grow(std::size_t n);
    void growEnds();
    std::string_view texts() const { return {text_.data(), size_}; }
    std::vector<char> text_;
    std::size_t size_ = 0;
    std::vector<std::size_t> ends_;  // the first cells_ are the cells' ends
    std::size_t cells_ = 0;
    Color color_ = colors::Default;
  };
  // Appends a row drawn in `color`; cells beyond the columns are dropped.
  void addRow(const NewRow& row, Color color = colors::Default);
  void addRow(std::initializer_list<std::string_view> cells, Color color = colors::Default);
  void clearRows();
  // Room for n rows, so that appending them does not move the rows again.
  void reserveRows(std::size_t n);

  // Pile numbers. Row k of a run (1 for its first row) shows "ZH-" and k
  // zero-padded to the digit count of the run's total; a run that shows
  // plain running numbers until it finishes shows k alone until then, and
  // "ZH-" and k padded to the digit count of the rows it made once it has.
  void setPileNumberColumn(int c) { pileColumn_ = c; }
  int pileNumberColumn() const { return pileColumn_; }
  // Empties the table for a run of `total` combinations.
  void startRun(std::uint64_t total, bool plainUntilFinished);
  void finishRun();

  // The number cell c of row r shows; of a percent column the number before
  // its "%". A cell showing "-" (no number) reads as minus infinity. A sort
  // or a screening reads each column's numbers once, and keeps them for the
  // next one.
  double shownNumber(int c, int r, bool percent) const;
  // Orders the rows by the numbers column c shows, ascending; rows that show
  // the same number (or "-") keep their order.
  void sortAscending(int c, bool percent);
  void reverseRows();

  // A screening interval: the numbers column `column` shows, both ends
  // included. A "-" cell passes only when `dashPasses`.
  struct Interval {
    int column = 0;
    bool percent = false;
    double lower = 0, upper = 0;
    bool dashPasses = false;
  };
  // The rows that pass every interval, in their order.
  std::vector<int> rowsWithin(const std::vector<Interval>& intervals) const;
  // Shows rows `rows` of `source` (in that order, with their colours and pile
  // numbers) in place of this table's rows. The two tables share the stored
  // rows, which neither writes again.
  void showRowsOf(const ResultTable& source, const std::vector<int>& rows);

 private:
  struct Store;
  std::string_view shownCell(const char* row, int c) const;
  std::string_view pileNumber(const char* row) const;

  const char* storedRow(std::size_t r) const;
  // The numbers column c shows, one per stored row in the order they were
  // stored; null for the pile number column, whose texts follow the run.
  const std::vector<double>* shownNumbers(int c, bool percent) const;

  std::shared_ptr<Store> store_;
  std::vector<std::uint32_t> rows_;  // the stored rows, in the order shown
  int pileColumn_ = -1;
  // Numbering of the rows' pile numbers (see startRun).
  bool padded_ = true;
  int numberWidth_ = 1;
  bool plainUntilFinished_ = false;
  mutable std::string number_;  // the pile number last shown
};

// The row a run's calculation writes: its cells one after the other.
using ResultRow = ResultTable::NewRow;


}  // namespace vk
