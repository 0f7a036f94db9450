#pragma once
// The optimisation page every calculator with a "★" button shares: the range
// grid, the run over every combination of the ranges, the raw and screened
// result grids, screening, header sort, row take-back, expand/fold and the
// two result files.
//
// The page is one class. What differs between calculators comes in two kinds:
//  - data, in an OptimisationDescription: the range grid's rows and how their
//    values are written as text, the result columns, which columns are
//    screened and sorted, the file layout, and the loops of the run when
//    they are not every combination of the rows;
//  - what the calculator does per run, per combination and per row, through
//    the OptimisationCalculator it implements: put a combination into its
//    inputs, calculate it, write its result row, show it, take a row back.
//
// A calculator owns its page as a member built from its description:
//   OptimisationPage youHua{*this, optimisationDescription(*this)};
// The page attaches itself to the form as the form's ResultSaver, through
// which the form's save flow saves the page's results; the page keeps its own
// sort states. Nothing else is wired by hand.
//
// The page's code is split by idea: optimisation.cpp the page itself,
// optimisation_run.cpp the run, optimisation_sorting.cpp screening and
// header sort, optimisation_take_back.cpp take-back, optimisation_file.cpp
// the result files and their save.
#include <array>
#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/page/result_table.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/sheet.h"

namespace vk {

// How a range row's three cells become the values of the run.
enum class RangeKind {
  Real,           // numbers; a negative minimum or maximum ends the run with the row's message
  SocketDepth,    // as Real, but all three cells are multiples ("1.0d") when the minimum holds the letter
  ConcreteGrade,  // "C25".."C60": multiples of 5, step at least 5, clamped to 25..60
  Integer,        // whole numbers with minimum and maximum clamped to [low, high]; the step as typed
};

// The values one option row takes in a run.
struct RangeAxis {
  std::vector<double> values;
  bool multiple = false;  // a socket depth row typed as multiples of the base size
};

// How the values of an option row are written into an input: the page
// writes every value's text once before the run, and each combination
// offers the text of its value (OptimisationCombination::text).
struct OptionText {
  enum class Kind { None, General, Fixed, SocketDepth };
  Kind kind = Kind::None;
  int decimals = 0;
  int precision = 15;  // significant digits before a number is written with an exponent

  // The general number format ("1000", "1200.5").
  static OptionText General() { return {Kind::General, 0}; }
  // A fixed number of decimals ("30.00").
  static OptionText Fixed(int decimals) { return {Kind::Fixed, decimals}; }
  // A socket depth: a multiple with one decimal and its letter ("1.5d",
  // "1.5b"), or millimetres in the general format.
  static OptionText SocketDepth(int precision = 15) { return {Kind::SocketDepth, 1, precision}; }
};

// The combination being computed: the value of every option row.
class OptimisationCombination {
 public:
  // The value of option row `row` in this combination.
  double value(int row) const { return (*axes_)[static_cast<size_t>(row)].values[index_[static_cast<size_t>(row)]]; }
  // The same value as a whole number (a numbered choice: 1, 2, 3).
  int whole(int row) const { return static_cast<int>(value(row)); }
  // The value's text in the row's OptionText. A socket depth multiple takes
  // `letter` ('d' of a diameter, 'b' of a short side).
  const std::string& text(int row, char letter = 'd') const {
    const auto r = static_cast<std::size_t>(row);
    const std::vector<std::string>& texts = (*texts_)[r];
    const std::size_t i = index_[r];
    // A socket depth row keeps its texts with 'b' after those with 'd'.
    return letter == 'b' && texts.size() > count(row) ? texts[count(row) + i] : texts[i];
  }
  // Its position in the row's list of values.
  std::size_t index(int row) const { return index_[static_cast<size_t>(row)]; }
  bool multiple(int row) const { return (*axes_)[static_cast<size_t>(row)].multiple; }
  // How many values option row `row` takes.
  std::size_t count(int row) const { return (*axes_)[static_cast<size_t>(row)].values.size(); }
  std::uint64_t total() const { return total_; }
  // For a page with its own enumeration: selects value `i` of option row `row`.
  void setIndex(int row, std::size_t i) { index_[static_cast<size_t>(row)] = i; }

 private:
  friend class OptimisationPage;
  const std::vector<RangeAxis>* axes_ = nullptr;
  const std::vector<std::vector<std::string>>* texts_ = nullptr;
  std::vector<std::size_t> index_;
  std::uint64_t rowNumber_ = 0;
  std::uint64_t total_ = 0;
};

// What a calculator does for its optimisation page. A run calls, in order:
//   startRun(switches) once;
//   for each combination: assign(c), calculateCombination(), writeRow(c, row);
//   showCombination() once for the last combination (or the refused one);
//   endRun() once, however the run ended.
// A double-clicked result row comes back through takeBack(cells).
class OptimisationCalculator {
 public:
  // Once when a run starts, before its first combination: the switch rows'
  // values (ticked or not) and the inputs a whole run keeps.
  virtual void startRun(const std::vector<bool>& switches) { (void)switches; }
  // Writes the combination's values into the input page through the
  // controls' setters, so that their change handlers fire as for a user's
  // edit, in the order of the range grid's rows.
  virtual void assign(const OptimisationCombination& c) = 0;
  // Calculates the combination, writing no control; false when a check
  // refused it.
  virtual bool calculateCombination() = 0;
  // Appends the cells of the combination just calculated, one per result
  // column (the pile number column's cell left empty), from its values
  // through the formatters the input page's fields use.
  virtual void writeRow(const OptimisationCombination& c, ResultRow& row) const = 0;
  // Shows the combination calculated last, or the one refused, on the input
  // page as "计算" does, without the sheets.
  virtual void showCombination() = 0;
  // Once when the run is over: finished, refused, or stopped by an error.
  virtual void endRun() {}
  // Takes a double-clicked result row (its cells, one per column) back into
  // the input page.
  virtual void takeBack(const std::vector<std::string>& cells) = 0;
  // Lines the result files add after their time line and an empty line,
  // describing inputs of the run beyond its rows. Asked for when a run
  // starts, so that a later save describes the run, not the inputs of the
  // moment. None by default: no empty line either.
  virtual std::optional<std::vector<std::string>> runAppendix() const { return std::nullopt; }

 protected:
  ~OptimisationCalculator() = default;
};

// The two run steps of a calculator that keeps its last calculation in
// `last_` (a LastCalculation<Values>) and has `calculate()` and
// `show(*last_)`: each combination is calculated into `last_`, and the last
// one is shown from it.
// The calculator derives from LastCalculationRun<itself> in place of
// OptimisationCalculator and befriends it.
template <class Calculator>
class LastCalculationRun : public OptimisationCalculator {
 protected:
  bool calculateCombination() override {
    Calculator& self = static_cast<Calculator&>(*this);
    return !self.last_.remake([&self] { return self.calculate(); }).refused();
  }
  void showCombination() override {
    Calculator& self = static_cast<Calculator&>(*this);
    self.show(*self.last_);
  }
  ~LastCalculationRun() = default;
};

// The rows of a run when they are not every combination of the option rows.
class RunEnumeration {
 public:
  using Values = std::function<std::vector<double>(int row)>;  // makes an option row's values
  virtual ~RunEnumeration() = default;
  // Selects each combination in turn (OptimisationCombination::setIndex)
  // and calls `visit` for it.
  virtual void enumerate(OptimisationCombination& c, const std::function<void()>& visit) const = 0;
  // The number of combinations `enumerate` visits, from the value counts of
  // the option rows.
  virtual long double total(const std::vector<long double>& counts, const Values& values) const = 0;
  // Which option rows the run loops over for the ranges at hand; the others
  // keep their first value and no list of their values is made.
  virtual std::vector<bool> looped(std::size_t rowCount, const Values& values) const = 0;
};

// Takes a result cell back into an input.
// "0" unticks the box, "1" ticks it, anything else leaves it alone.
void TakeBackSwitch(CheckBox& box, std::string_view cell);
// "C35" selects item (35 - 25) / 5.
void TakeBackGrade(ComboBox& combo, std::string_view cell);
// The item whose word the cell holds; any other text leaves the list alone.
void TakeBackItemByWord(ComboBox& combo, std::string_view cell, const std::vector<std::string>& words);
// The item of a concrete grade 25..60 in a grade list.
inline int GradeItem(int grade) { return (grade - 25) / 5; }
// The number of a concrete grade text: "C35" gives 35. The text is read
// whole: a capital "C" and digits, blanks around allowed; any other text
// throws ConversionError naming it whole.
long long GradeNumber(std::string_view text);

// An option row of the range grid: its cells, how they are read and
// checked, and how its values are written as text.
struct OptionRow {
  std::string item = {}, minimum = {}, maximum = {}, step = {}, note = {};  // the range grid's cells when the window opens
  RangeKind kind = RangeKind::Real;
  std::string negativeMessage = {};  // Real and SocketDepth rows; empty: negative values reach the calculation
  int low = 1, high = 1;        // Integer rows
  char letter = 'd';            // SocketDepth rows
  OptionText text = {};         // how its values are written (OptimisationCombination::text)
  // Real rows whose values have other bounds than "not negative": a minimum
  // or maximum below `lowest` ends the run with `negativeMessage`, one above
  // `highest` (when set) with `aboveMessage`.
  long double lowest = 0;
  std::optional<double> highest = std::nullopt;
  std::string aboveMessage = {};
  // A second lower bound, tested after `lowest` and before `highest`, with
  // its own message (an index row refuses negative values in one set of
  // words and values below its last band in another).
  std::optional<double> floor = std::nullopt;
  std::string belowFloorMessage = {};
};

// A switch row of the range grid, between the option rows and the blank
// row: only its minimum cell counts, a whole number where 0 or less is off
// and anything else on; the calculator gets it once, when the run starts
// (OptimisationCalculator::startRun). Switches are not part of the combinations.
struct SwitchRow {
  std::string item = {}, minimum = {}, note = {};
  // When set, the value must be 0 or 1; otherwise the run ends with this
  // message, like a range row's check.
  std::string rangeMessage = {};
};

// A screening row of the range grid: lower and upper bound of the result
// columns it names (both ends included; a bound of 0 or below does not bound).
struct ScreeningRow {
  std::string item = {}, minimum = {}, maximum = {}, note = {};
  std::vector<int> columns = {};
};

// The pile number column's cell: the result table shows it from the row's
// place in the run (see OptimisationDescription::plainNumbersUntilFinished).
// Every other cell is written by the calculator's writeRow.
struct ResultCell {
  enum class Kind { PileNumber, Empty };
  Kind kind = Kind::Empty;
  static ResultCell PileNumber() { return {Kind::PileNumber}; }
  static ResultCell Empty() { return {}; }
};

struct ResultColumn {
  std::string header = {};  // written right-aligned in 8 display columns
  int rawWidth = 72;
  int screenedWidth = 70;
  bool detail = false;  // hidden until "展开"
  ResultCell cell = {};
  // Where a grid shows the column otherwise than `detail` says: whether it is
  // shown when the window opens and after "折叠" ("展开" shows it anyway).
  struct Shown {
    bool atStart, folded;
  };
  std::optional<Shown> rawShown = std::nullopt, screenedShown = std::nullopt;
  bool hidden = false;  // a bookkeeping column, never shown
  bool centred = true;  // free-text columns (remarks) read better left-aligned

  // A column as wide in the screened table as in the raw one.
  static ResultColumn Plain(std::string header, bool detail, int width = 70) {
    return {std::move(header), width, width, detail};
  }
};

struct SortColumn {
  int column = 0;
  std::string stem;      // "d" gives "d升序排列完成"
  bool percent = false;  // the value is the number before "%", for sorting and screening
};

struct FileField {
  enum class Source { PileNumber, Fixed, Column, Custom };
  Source source = Source::Column;
  int column = 0;    // Column: the grid column
  std::string text;  // Fixed: the text
  int width = 6;
  FieldAlign align = FieldAlign::Right;
  int gap = 4;  // blanks after the field

  static FileField Number(int width, FieldAlign a, int gap) { return {Source::PileNumber, 0, {}, width, a, gap}; }
  static FileField FixedText(std::string t, int width, FieldAlign a, int gap) {
    return {Source::Fixed, 0, std::move(t), width, a, gap};
  }
  static FileField Cell(int column, int width, FieldAlign a, int gap) { return {Source::Column, column, {}, width, a, gap}; }
  // A field whose layout depends on the row: `custom` writes it whole to
  // `line`, as one field or several, from the row's cells (one view per grid
  // column, read once for the whole line; the pile number's is empty, a
  // field of its own writes it).
  using RowCells = std::vector<std::string_view>;
  using Writer = std::function<void(sheet::FieldLine& line, const RowCells& cells)>;
  Writer custom = {};
  static FileField Custom(Writer f) {
    return {Source::Custom, 0, {}, 0, FieldAlign::Right, 0, std::move(f)};
  }
};

// Cell `column` of a row's cells as a custom field gets them; empty beyond them.
inline std::string_view CellOf(const FileField::RowCells& cells, int column) {
  return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                         : std::string_view();
}

struct ResultFileLayout {
  std::string rawTitle = "嵌岩桩优化计算原始结果";
  std::string screenedTitle = "嵌岩桩优化计算筛选结果";
  int tableWidth = 120;
  int titleLead = -1;  // "=" before the title line's title; -1 centres it
  std::vector<std::string> headerLines;
  std::vector<FileField> fields;  // after the leading blank
  std::string codeNote;
};

struct OptimisationDescription {
  std::string title = "嵌岩桩优化设计";
  int itemWidth = 130, boundWidth = 54, noteWidth = 300;  // range grid column widths

  // Range grid: the option rows, one blank row, the screening rows.
  std::vector<OptionRow> options;
  std::vector<ScreeningRow> screenings;
  std::vector<SwitchRow> switches;  // after the option rows
  // Option rows from the outermost loop to the innermost; empty: grid order.
  std::vector<int> enumerationOrder;

  // The calculator that calculates and writes each combination's row.
  OptimisationCalculator* calculator = nullptr;
  // The loops of the run when they are not every combination of the rows.
  std::shared_ptr<const RunEnumeration> enumeration;

  std::vector<ResultColumn> columns;
  std::vector<SortColumn> sortable;
  std::string otherColumnReply;  // "仅支持d、Ra、Rc排序"
  ResultFileLayout file;

  // Pile numbers are "ZH-" numbers from the first row on, zero-padded to the
  // digit count of the run's total; with this set they are plain running
  // numbers until the run has made every row, and "ZH-" numbers padded to
  // the digit count of its rows from then on (a run that a calculation
  // stops keeps plain numbers).
  bool plainNumbersUntilFinished = false;
};

class OptimisationPage : private ResultSaver {
 public:
  // The page's controls register with `form`, so that the window binds them
  // by name. The form must outlive the page (it owns it as a member).
  OptimisationPage(CalculatorForm& form, OptimisationDescription description);
  OptimisationPage(const OptimisationPage&) = delete;
  OptimisationPage& operator=(const OptimisationPage&) = delete;
  ~OptimisationPage();

  const OptimisationDescription& description() const { return d_; }

  Label lb_youhuabiaoti;
  Grid Grid1_Youhuaxuanxiang;
  ResultTable Grid2_Youhuajieguo;
  ResultTable Grid3_Youhuasaixuan;
  Label lb_huzhu;
  Button cbt_zhangkai;
  Button cbt_YHcompute;
  Button cbt_YHsaixuan;
  Button cbt_YHsave;
  Layout pb_YH_jingdu;

  void cbt_YHcomputeClick();
  void cbt_YHsaixuanClick();
  void Grid2_YouhuajieguoHeaderClick(int column);
  void Grid3_YouhuasaixuanHeaderClick(int column);
  void Grid2_YouhuajieguoCellDblClick(int column, int row);
  void Grid3_YouhuasaixuanCellDblClick(int column, int row);
  void cbt_zhangkaiClick();
  void cbt_YHsaveClick();
  void Grid1_YouhuaxuanxiangEditingDone(int column, int row);

  // Writes the result grid on show to its file; the form's save flow calls it
  // while the optimisation page is open.
  void saveResult() override;

  // The sort state of each sortable column: 0 unsorted, 1 ascending, 2 descending.
  const std::vector<int>& sortStates() const { return sortStates_; }

  // A run does not start beyond this many combinations.
  static constexpr std::uint64_t kCombinationLimit = 2'000'000;

  // Range grid rows of the screening rows (after the option rows and a blank row).
  int screeningGridRow(int i) const {
    return static_cast<int>(d_.options.size() + d_.switches.size()) + 1 + i;
  }
  int switchGridRow(int i) const { return static_cast<int>(d_.options.size()) + i; }

 private:
  // The run, in its order.
  void clearForRun(std::uint64_t total);
  void startRun(const std::vector<bool>& switches);
  void runCombinations(const std::vector<RangeAxis>& axes, std::uint64_t total);
  void enumerate(OptimisationCombination& c, const std::function<void()>& visit);
  void prepareTexts(const std::vector<RangeAxis>& axes);
  [[noreturn]] void showRefusal(OptimisationCombination& c, const std::vector<std::size_t>& previous);
  // Whether a sortable column reads the number before its "%".
  bool percent(int column) const;
  void headerClick(ResultTable& table, int column);
  void takeBack(ResultTable& table, int row);
  void resetSortMarks();
  void writeHeaders(ResultTable& table);
  LineSource fileLines(const ResultTable& table, const std::string& title) const;
  void setStatus(std::string text, Color color);

  CalculatorForm& form_;
  OptimisationDescription d_;
  std::vector<int> sortStates_;  // one per sortable column

  // Made once per run: the text or item of every value of every option row.
  std::vector<std::vector<std::string>> valueTexts_;
  ResultTable::NewRow rowBuffer_;
  std::optional<std::vector<std::string>> appendixLines_;  // of the last run
  std::exception_ptr appendixError_;       // why they could not be made
};

}  // namespace vk
