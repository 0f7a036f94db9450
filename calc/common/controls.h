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
  const std::string& text() const {
    if (make_ != nullptr) settle();
    return text_;
  }
  // Fires onChange when the text differs. A text kept elsewhere (a run's
  // value texts) is compared before it is copied.
  void setText(const std::string& t);
  void setText(std::string&& t);
  void clear();
  bool empty() const { return make_ == nullptr && text_.empty(); }
  // A text made only when it is read: `make(text, value, variant)` writes
  // it, and it is never empty. A result field that a run fills for every
  // combination and nobody reads before the run ends is made once. An edit
  // with a change handler takes the text at once, since it has to compare.
  using MakeText = void (*)(std::string& text, double value, int variant);
  void holdText(MakeText make, double value, int variant);
  // The text read as an input's number (InputToFloat: NaN for a text that is
  // not a whole number), read again only after the text changed: a run reads
  // its inputs for every combination.
  double number() const;
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; touch(); }
  std::function<void()> onChange;

 private:
  void changed();
  void settle() const;
  mutable std::string text_;
  mutable MakeText make_ = nullptr;
  mutable double heldValue_ = 0;
  mutable int heldVariant_ = 0;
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
  std::string text() const;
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
  const std::string& fontFamily() const { return fontFamily_; }
  void setFontFamily(std::string f) { fontFamily_ = std::move(f); touch(); }

 private:
  std::vector<std::string> lines_;
  std::string fontFamily_ = "SimHei";
  double fontSize_ = 12;
  bool scrolledToEnd_ = false;
};

// A string grid. Row 0 is an ordinary data row here; column headers are kept
// apart. Rows are stored packed (one buffer per row) so that millions fit;
// each cell is stored with its length, so a cell holds any text at all
// (control characters included) and never spills into its neighbours.
class Grid : public Control {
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
    // The few texts most of the column's cells take (a section, a process, a
    // verdict): a packed row stores such a cell as the one byte WordByte(k)
    // for words[k] instead of its text. At most kMaxWords.
    std::vector<std::string> words = {};
  };
  static constexpr std::size_t kMaxWords = 128;
  // The stored byte that stands for word k of its column: a byte no text of
  // one byte has (UTF-8 texts of one byte are ASCII).
  static char WordByte(std::size_t k) { return static_cast<char>(0x80 | k); }
  Grid(Form* owner, std::string name, std::vector<Column> columns = {});

  int columnCount() const { return static_cast<int>(columns_.size()); }
  const Column& column(int c) const { return columns_.at(static_cast<size_t>(c)); }
  void setColumns(std::vector<Column> columns);
  void setHeader(int c, std::string header);
  void setColumnVisible(int c, bool v);
  void setColumnWidth(int c, int w);

  int rowCount() const { return static_cast<int>(colors_.size()); }
  // Grows with empty rows or drops rows from the end.
  void setRowCount(int n);
  void clearRows() { setRowCount(0); }
  std::string cell(int c, int r) const;
  // Both are inline for input grids: a calculation reads and writes its
  // layer grid's cells dozens of times per combination of a run.
  std::string_view cellView(int c, int r) const {
    if (held(c)) settleHeld();
    if (packed_) return packedCellView(c, r);
    if (r < 0 || static_cast<std::size_t>(r) >= cells_.size() || c < 0) return {};
    const auto& row = cells_[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < row.size() ? std::string_view(row[static_cast<std::size_t>(c)])
                                                    : std::string_view();
  }
  void setCell(int c, int r, std::string_view text) {
    if (held(c)) settleHeld();
    if (c < 0 || c >= columnCount() || r < 0 || r >= rowCount()) return;
    if (packed_) {
      setPackedCell(c, r, text);
    } else {
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].assign(text);
    }
    dataTouched();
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
  Color rowColor(int r) const {
    if (r < 0 || r >= rowCount()) throw std::out_of_range("Grid::rowColor");
    return colors_[static_cast<size_t>(r)];
  }
  void setRowColor(int r, Color c);
  // Writes cell c of every row, `text` giving each row's text (a view that
  // lasts until the next call): the rows are stored anew in one pass.
  void setColumnCells(int c, const std::function<std::string_view(int row)>& text);
  // Reorders the rows: new row i is old row order[i]. `order` is a permutation.
  void permuteRows(const std::vector<int>& order);
  // Room for n rows, so that appending them does not move the rows again.
  void reserveRows(int n);

  // Bulk access for code that makes whole rows (an optimisation run appends
  // millions): a row being made, its cells' texts side by side in one string
  // and their lengths apart, added with addStoredRow. Empty cells at the end
  // may be left out.
  class RowCells {
   public:
    void clear() {
      text_.clear();
      lengths_.clear();
      longLengthBytes_ = 0;
    }
    // The text the cells are appended to; a cell is what was appended
    // between its beginCell and endCell.
    std::string& text() { return text_; }
    void beginCell() { begun_ = text_.size(); }
    void endCell() { add(text_.size() - begun_); }
    void appendCell(std::string_view text) {
      text_.append(text);
      add(text.size());
    }
    const std::string& texts() const { return text_; }
    const std::vector<std::uint32_t>& lengths() const { return lengths_; }
    // A stored cell this long or longer keeps its whole length with its text.
    static constexpr std::size_t kLongCell = 15;
    // What the lengths of long cells take where they are stored.
    std::size_t longLengthBytes() const { return longLengthBytes_; }

   private:
    void add(std::size_t size) {
      lengths_.push_back(static_cast<std::uint32_t>(size));
      if (size >= kLongCell)
        for (std::size_t rest = size; rest > 0; rest >>= 7) ++longLengthBytes_;
    }
    std::string text_;
    std::vector<std::uint32_t> lengths_;
    std::size_t begun_ = 0;
    std::size_t longLengthBytes_ = 0;
  };
  // `spare` bytes are kept free beside the row, for setColumnCells to make a
  // cell of it that much longer where it stands (a run that writes plain
  // running numbers and turns them into pile numbers at its end).
  void addStoredRow(const RowCells& cells, Color color = colors::Default, std::size_t spare = 0);
  // Asks the processor to fetch row r's first bytes ahead of their reading:
  // a scan of rows that a sort has scattered in memory waits on each of
  // them otherwise.
  void prefetchRow(int r) const;
  // A row as stored: equal rows store equal bytes (valid until the grid
  // changes or the next call).
  std::string_view packedRow(int r) const;
  // Appends a row given as its cells joined by kCellSeparator (texts made by
  // the program, none of which holds the separator).
  static constexpr char kCellSeparator = '\x1f';
  void addPackedRow(std::string_view joined, Color color = colors::Default);
  // Shows the rows `rows` of `source` (in that order, with their colours) in
  // place of this grid's rows without copying them: the two grids share the
  // texts until either of them changes (when their columns take the same
  // words; otherwise the rows are copied).
  void showRowsOf(const Grid& source, const std::vector<int>& rows);

  // Whether a user may edit the cell: its column is not read-only and, when
  // set, `editableCell` agrees. Views ask this for each cell.
  bool cellEditable(int c, int r) const;
  std::function<bool(int column, int row)> editableCell;

  int selectedRow() const { return selectedRow_; }
  void setSelectedRow(int r) { selectedRow_ = r; touch(); }

  // A grid's structure (columns, headers, visibility) and its data move at
  // different rates; the view resets its model only when the data changed.
  std::uint64_t dataRevision() const { return dataRevision_; }

  // Cells whose writer holds their texts back. A calculation that writes
  // a dozen derived cells of an input grid for every combination of a run
  // shows only the last combination's: it keeps what it would write and
  // says which columns with holdCells. The first read or write of a cell in
  // those columns, and anything that reads, writes or reorders whole rows,
  // then calls `settleHeldCells` once, which writes them. Holding again
  // before they are settled replaces what was held.
  void holdCells(std::uint64_t columns) {
    // Held cells not settled since the last hold are news the view has not
    // fetched yet.
    if (heldColumns_ == 0) dataTouched();
    heldColumns_ = columns;
  }
  std::function<void()> settleHeldCells;

  std::function<void(int column)> onHeaderClick;
  std::function<void(int column, int row)> onCellDblClick;
  std::function<void(int column, int row)> onCellEdited;  // after a user's edit of an editable cell

 private:
  class Rows;  // the stored rows' bytes, in large blocks
  // The rows' colours: a byte a row naming one of the few colours a grid
  // uses (a run colours millions of rows with two or three); four bytes a
  // row only once a grid uses more than 256.
  class RowColors {
   public:
    std::size_t size() const { return wide_ ? all_.size() : index_.size(); }
    Color operator[](std::size_t i) const { return wide_ ? all_[i] : palette_[index_[i]]; }
    void push_back(Color c);
    void set(std::size_t i, Color c);
    void resize(std::size_t n, Color c);
    void reserve(std::size_t n);
    // Empties them and gives their room back.
    void release();
    // The colours of rows `rows`, in that order.
    RowColors picked(const std::vector<int>& rows) const;

   private:
    int slot(Color c);  // c's place in the palette, -1 when the palette is full without it
    void widen();       // to four bytes a row
    bool wide_ = false;
    std::vector<std::uint8_t> index_;
    std::vector<Color> palette_;
    std::vector<Color> all_;  // when wide
  };
  RowCells scratchCells_;  // a row on its way to being stored
  void dataTouched() { ++dataRevision_; touch(); }
  bool held(int c) const { return (heldColumns_ >> (static_cast<unsigned>(c) & 63U) & 1U) != 0; }
  // Writes the held cells (before anything that could see them).
  void settleHeld() const {
    if (heldColumns_ != 0) settleHeldNow();
  }
  void settleHeldNow() const;
  mutable std::uint64_t heldColumns_ = 0;
  // Rows are held in one of two ways. An input grid (a few rows that the
  // user and the calculation change cell by cell, for every combination of
  // a run) keeps each cell as a string of its own, at least columnCount()
  // of them a row, so that a cell is read or written without touching the
  // others. A result grid (rows appended whole, up to millions) keeps each
  // row packed; appending a stored row or showing another packed grid's
  // rows turns a grid into one, emptying it turns it back.
  bool packed_ = false;
  std::vector<std::vector<std::string>> cells_;  // the rows while not packed
  mutable std::string packedScratch_;
  void pack();
  std::vector<std::string>& cellRow(int r) { return cells_[static_cast<std::size_t>(r)]; }
  const char* storedAt(int r) const;  // packed only: where row r's stored bytes begin
  std::string_view packedCellView(int c, int r) const;
  void setPackedCell(int c, int r, std::string_view text);
  // Changes row r through `edit`, which gets the row's cells as views to
  // change (or point elsewhere, or add); rows shared with another grid are
  // copied first.
  template <class Edit>
  void editRow(int r, Edit&& edit);
  void own();
  std::vector<Column> columns_;
  std::vector<std::string_view> editedCells_;
  std::string scratchRow_;
  // The stored rows, shared with another grid that shows some of them; when
  // `picks_` is not empty, row r is stored row picks_[r].
  std::shared_ptr<Rows> rows_;
  std::vector<std::uint32_t> picks_;
  RowColors colors_;
  std::uint64_t dataRevision_ = 1;
  int selectedRow_ = -1;
};

}  // namespace vk
