#pragma once
// The control layer: the state of a calculator window's controls in plain C++.
//
// A calculator owns its controls as members under their window names; the Qt
// view mirrors them. Assigning a value that differs from the current one fires
// the control's change handler at once, exactly as a user's committed edit
// does; assigning the value a control already has fires nothing.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"

namespace vk {

using Color = std::uint32_t;  // ARGB
namespace colors {
inline constexpr Color Default = 0;  // "whatever the style says"
inline constexpr Color Black = 0xFF000000;
inline constexpr Color Red = 0xFFFF0000;
inline constexpr Color Magenta = 0xFFFF00FF;
inline constexpr Color Green = 0xFF008000;
inline constexpr Color Blue = 0xFF0000FF;
inline constexpr Color OrangeRed = 0xFFFF4500;
}  // namespace colors

class Form;

class Control {
 public:
  Control(Form* owner, std::string name);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }
  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  Color fontColor() const { return fontColor_; }
  void setFontColor(Color c);
  const std::string& hint() const { return hint_; }
  void setHint(std::string h);

  // Where a control sits in its parent, in form units, once the program has
  // moved it; until then the form file's place holds.
  struct Bounds {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
  };
  const std::optional<Bounds>& bounds() const { return bounds_; }
  void setBounds(Bounds b);

  // Grows with every change of the control, so a view refreshes only what moved.
  std::uint64_t revision() const { return revision_; }

 protected:
  void touch() { ++revision_; }

 private:
  std::string name_;
  std::string hint_;
  std::optional<Bounds> bounds_;
  std::uint64_t revision_ = 1;
  Color fontColor_ = colors::Default;
  bool visible_ = true;
  bool enabled_ = true;
};

// A caption-only control: label, group box, page, image.
class Label : public Control {
 public:
  Label(Form* owner, std::string name, std::string text = {});
  const std::string& text() const { return text_; }
  // A caption already shown is not copied again (calculations set theirs on every run).
  void setText(std::string_view t);
  // A user's double click: runs onDblClick while the label is enabled and
  // visible (a disabled label takes no mouse events).
  void dblClick();
  std::function<void()> onDblClick;

 private:
  std::string text_;
};
using GroupBox = Label;

class Layout : public Control {  // a page or panel: only its visibility matters
 public:
  using Control::Control;
};
using Image = Layout;

class Edit : public Control {
 public:
  Edit(Form* owner, std::string name, std::string text = {});
  const std::string& text() const { return text_; }
  // Fires onChange when the text differs. A text kept elsewhere (a run's
  // value texts) is compared before it is copied.
  void setText(const std::string& t);
  void setText(std::string&& t);
  void clear();
  bool empty() const { return text_.empty(); }
  // The text read as an input's number (InputToFloat: NaN for a text that is
  // not a whole number), read again only after the text changed: a run reads
  // its inputs for every combination.
  double number() const {
    if (!numberRead_) readNumber();
    return number_;
  }
  // The text as a sheet or a result row prints a typed number: without the
  // blanks around it, which number() skips, so a table's columns hold
  // ("  1000  " prints "1000"); otherwise as typed ("1e3", "1.5d").
  std::string_view numberText() const { return TrimBlanks(text_); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; touch(); }
  std::function<void()> onChange;

 private:
  void changed();
  void readNumber() const;
  std::string text_;
  mutable double number_ = 0;
  mutable bool numberRead_ = false;
  bool readOnly_ = false;
};

// An edit with a list of suggested texts; choosing one sets the text.
class ComboEdit : public Edit {
 public:
  ComboEdit(Form* owner, std::string name, std::string text, std::vector<std::string> items);
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);

 private:
  std::vector<std::string> items_;
};

class ComboBox : public Control {
 public:
  ComboBox(Form* owner, std::string name, std::vector<std::string> items, int itemIndex);
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  int itemIndex() const { return index_; }
  // Fires onChange when the index differs; an index out of range selects nothing (-1).
  void setItemIndex(int i);
  // The chosen item's text, "" when none.
  const std::string& text() const;
  int count() const { return static_cast<int>(items_.size()); }
  std::function<void()> onChange;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* owner, std::string name, std::string text, bool checked = false);
  const std::string& text() const { return text_; }
  bool checked() const { return checked_; }
  void setChecked(bool c);  // fires onChange when it differs
  std::function<void()> onChange;

 private:
  std::string text_;
  bool checked_;
};

// Radio buttons of one group (same owner, same group name) exclude each other.
class RadioButton : public Control {
 public:
  RadioButton(Form* owner, std::string name, std::string text, std::string group, bool checked = false);
  const std::string& text() const { return text_; }
  const std::string& group() const { return group_; }
  bool checked() const { return checked_; }
  // Checking one unchecks the others of its group; each change fires that button's onChange.
  void setChecked(bool c);
  std::function<void()> onChange;

 private:
  friend class Form;
  std::string text_;
  std::string group_;
  Form* owner_;
  bool checked_;
};

// Corner buttons and plain buttons.
class Button : public Control {
 public:
  Button(Form* owner, std::string name, std::string text);
  const std::string& text() const { return text_; }
  void setText(std::string t);
  // A user's click: runs onClick while the button is enabled and visible.
  void click();
  std::function<void()> onClick;

 private:
  std::string text_;
};

// The "≈" pop-up list: a choice that fires onChange; shown and hidden by its button.
class PopupBox : public ComboBox {
 public:
  using ComboBox::ComboBox;
};

class TrackBar : public Control {
 public:
  TrackBar(Form* owner, std::string name, int min, int max, int value);
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  void setValue(int v);  // clamped to [min, max]; fires onChange when it differs
  std::function<void()> onChange;

 private:
  int min_, max_, value_;
};

// A read-only text document shown as lines.
class Memo : public Control {
 public:
  Memo(Form* owner, std::string name);
  const std::vector<std::string>& lines() const { return lines_; }
  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int i) const { return lines_.at(static_cast<size_t>(i)); }
  void add(std::string line);
  void add(const std::vector<std::string>& lines);
  void deleteLine(int i);  // an index out of range does nothing
  void clear();
  // Where the view scrolls to; the last call wins.
  void goToTextEnd() { scrolledToEnd_ = true; touch(); }
  void goToTextBegin() { scrolledToEnd_ = false; touch(); }
  bool scrolledToEnd() const { return scrolledToEnd_; }
  double fontSize() const { return fontSize_; }
  void setFontSize(double s);

 private:
  std::vector<std::string> lines_;
  double fontSize_ = 12;
  bool scrolledToEnd_ = false;
};

// What a view shows of a table of cells: columns with their headers, widths
// and visibility, rows of cell texts in a colour each, the selected row, and
// the clicks on headers and cells it passes on. Users edit a Grid; a
// ResultTable (result_table.h) holds the rows an optimisation run makes.
class Table : public Control {
 public:
  // How a view draws a column's cells.
  enum class ColumnKind {
    Text,
    ShareBar,  // a number on the 0 … 100 scale drawn as a bar across the cell
    PickList,  // edited by choosing one of `items`
  };
  struct Column {
    std::string header;
    int width = 64;
    bool visible = true;
    bool readOnly = true;
    bool centred = false;  // cell texts centred instead of left-aligned
    ColumnKind kind = ColumnKind::Text;
    std::vector<std::string> items = {};  // the words of a pick list
    bool locked = false;                  // stays where it is when the user moves the other columns
  };
  Table(Form* owner, std::string name, std::vector<Column> columns);

  int columnCount() const { return static_cast<int>(columns_.size()); }
  const Column& column(int c) const { return columns_.at(static_cast<size_t>(c)); }
  virtual void setColumns(std::vector<Column> columns);
  void setHeader(int c, std::string header);
  void setColumnVisible(int c, bool v);
  void setColumnWidth(int c, int w);

  virtual int rowCount() const = 0;
  // The text cell c of row r shows, empty beyond the rows and columns.
  virtual std::string_view cellView(int c, int r) const = 0;
  std::string cell(int c, int r) const { return std::string(cellView(c, r)); }
  virtual Color rowColor(int r) const = 0;
  // Whether a user may edit the cell; views ask this for each cell.
  virtual bool cellEditable(int, int) const { return false; }

  int selectedRow() const { return selectedRow_; }
  void setSelectedRow(int r) { selectedRow_ = r; touch(); }

  // A table's structure (columns, headers, visibility) and its data move at
  // different rates; the view resets its model only when the data changed.
  std::uint64_t dataRevision() const { return dataRevision_; }

  std::function<void(int column)> onHeaderClick;
  std::function<void(int column, int row)> onCellDblClick;

 protected:
  void dataTouched() { ++dataRevision_; touch(); }
  std::vector<Column> columns_;

 private:
  std::uint64_t dataRevision_ = 1;
  int selectedRow_ = -1;
};

// A grid that users edit: rows of cell texts, each cell a string of its own,
// so that a cell holds any text at all and is read or written without
// touching the others. Row 0 is an ordinary data row; column headers are
// kept apart.
class Grid final : public Table {
 public:
  Grid(Form* owner, std::string name, std::vector<Column> columns = {});
  void setColumns(std::vector<Column> columns) override;

  int rowCount() const override { return static_cast<int>(cells_.size()); }
  // Grows with empty rows or drops rows from the end.
  void setRowCount(int n);
  void clearRows() { setRowCount(0); }
  // Both are inline: a calculation reads and writes its layer grid's cells
  // dozens of times per combination of a run.
  std::string_view cellView(int c, int r) const override {
    if (r < 0 || static_cast<std::size_t>(r) >= cells_.size() || c < 0) return {};
    const auto& row = cells_[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < row.size() ? std::string_view(row[static_cast<std::size_t>(c)])
                                                    : std::string_view();
  }
  void setCell(int c, int r, std::string_view text) {
    if (c < 0 || c >= columnCount() || r < 0 || r >= rowCount()) return;
    cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].assign(text);
    const bool numbersKept = numbersRevision_ == dataRevision();
    dataTouched();
    if (numbersKept) keepNumbersBut(c, r);
  }
  // The number cell (c, r) reads as (InputToFloat: blank 0, a text that is
  // no number NaN); outside the grid, what a blank reads as. Like an edit's
  // number, it is read once and kept until the cell changes: an optimisation
  // run reads the same soil pages and layer cells for every combination,
  // and writes only the few cells its ranges vary.
  double number(int c, int r) const {
    // Inline for a number already read: the usual case in a run.
    const std::size_t k = static_cast<std::size_t>(r) * columns_.size() + static_cast<std::size_t>(c);
    if (numbersRevision_ == dataRevision() && r >= 0 && c >= 0 && static_cast<std::size_t>(c) < columns_.size() &&
        k < numberRead_.size() && numberRead_[k])
      return numbers_[k];
    return readNumber(c, r);
  }
  // Appends a row; cells beyond the column count are dropped, missing ones are empty.
  void addRow(const std::vector<std::string>& cells);
  std::vector<std::string> row(int r) const;
  // The same into `cells`, whose strings keep their room: for code that reads
  // the same rows again and again.
  void readRow(int r, std::vector<std::string>& cells) const;
  // Every cell of row r in one pass (views into the grid, valid until it changes).
  void cellViews(int r, std::vector<std::string_view>& out) const;
  // Empties the given columns of row r.
  void clearCells(int r, const std::vector<int>& columns);
  // Writes several cells of row r; a later pair for the same column wins.
  void setCells(int r, std::initializer_list<std::pair<int, std::string_view>> cells);
  void setRow(int r, const std::vector<std::string>& cells);
  Color rowColor(int r) const override {
    if (r < 0 || r >= rowCount()) throw std::out_of_range("Grid::rowColor");
    return colors_[static_cast<size_t>(r)];
  }
  void setRowColor(int r, Color c);
  // Reorders the rows: new row i is old row order[i]. `order` is a permutation.
  void permuteRows(const std::vector<int>& order);

  // Whether a user may edit the cell: its column is not read-only and, when
  // set, `editableCell` agrees.
  bool cellEditable(int c, int r) const override;
  std::function<bool(int column, int row)> editableCell;

  std::function<void(int column, int row)> onCellEdited;  // after a user's edit of an editable cell

 private:
  std::vector<std::string>& cellRow(int r) { return cells_[static_cast<std::size_t>(r)]; }
  double readNumber(int c, int r) const;
  // After cell (c, r) alone changed: the other cells' numbers still hold.
  void keepNumbersBut(int c, int r);
  // At least columnCount() cells a row.
  std::vector<std::vector<std::string>> cells_;
  std::vector<Color> colors_;
  // The numbers read so far, row by row, as of data revision numbersRevision_.
  mutable std::vector<double> numbers_;
  mutable std::vector<char> numberRead_;
  mutable std::uint64_t numbersRevision_ = 0;
};

}  // namespace vk
