/*
 * Keeps the state of a window's controls and tells a view when it changed. Every setter compares
 * the new value with the stored one, stores it, and calls touch() to raise the control's revision.
 * Controls that carry a value then run onChange, so a handler sees the new value. Constructors
 * register each control with its owning Form, and radio buttons register a second time so the form
 * can manage their groups. Grid keeps one string per cell and a colour per row, plus a cache of
 * parsed cell numbers that stays valid only while its stamp equals dataRevision().
 */
#include "calc/common/controls/controls.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"

namespace vk {

Control::Control(Form* owner, std::string name) : name_(std::move(name)) {
  // A null owner leaves the control registered with no form.
  if (owner) owner->add(this);
}

void Control::setVisible(bool v) {
  if (visible_ != v) { visible_ = v; touch(); }
}
void Control::setEnabled(bool e) {
  if (enabled_ != e) { enabled_ = e; touch(); }
}
void Control::setFontColor(Color c) {
  if (fontColor_ != c) { fontColor_ = c; touch(); }
}
void Control::setHint(std::string h) {
  // Unlike the other setters, this raises the revision on every call, even when the hint is
  // unchanged.
  hint_ = std::move(h);
  touch();
}

void Control::setBounds(Bounds b) {
  if (bounds_ == b) return;
  bounds_ = b;
  touch();
}

Label::Label(Form* owner, std::string name, std::string text)
    : Control(owner, std::move(name)), text_(std::move(text)) {}
void Label::setText(std::string_view t) {
  if (text_ != t) {
    text_.assign(t);
    touch();
  }
}
void Label::dblClick() {
  if (enabled() && visible() && onDblClick) onDblClick();
}

Edit::Edit(Form* owner, std::string name, std::string text)
    : Control(owner, std::move(name)), text_(std::move(text)) {}
void Edit::setText(const std::string& t) {
  if (text() == t) return;
  text_ = t;
  changed();
}
void Edit::setText(std::string&& t) {
  if (text() == t) return;
  text_ = std::move(t);
  changed();
}
void Edit::clear() { setText({}); }
// Clearing numberRead_ first makes number() parse the new text. An onChange handler that reads
// number() therefore never sees the old value.
void Edit::changed() {
  numberRead_ = false;
  touch();
  if (onChange) onChange();
}
void Edit::readNumber() const {
  // Runs on a const Edit because number_ and numberRead_ are mutable.
  number_ = InputToFloat(text());
  numberRead_ = true;
}

ComboEdit::ComboEdit(Form* owner, std::string name, std::string text, std::vector<std::string> items)
    : Edit(owner, std::move(name), std::move(text)), items_(std::move(items)) {}
void ComboEdit::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  touch();
}

ComboBox::ComboBox(Form* owner, std::string name, std::vector<std::string> items, int itemIndex)
    : Control(owner, std::move(name)), items_(std::move(items)) {
  // An index outside the items is stored as -1; for example, 3 with three items selects nothing.
  index_ = (itemIndex >= 0 && itemIndex < count()) ? itemIndex : -1;
}
void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Dropping the selected item clears the selection without running onChange.
  if (index_ >= count()) index_ = -1;
  touch();
}
void ComboBox::setItemIndex(int i) {
  // All out-of-range indices become -1, so asking for -5 or 7 while nothing is selected fires
  // nothing.
  if (i < 0 || i >= count()) i = -1;
  if (i == index_) return;
  index_ = i;
  touch();
  if (onChange) onChange();
}
const std::string& ComboBox::text() const {
  // A static empty string keeps the returned reference valid after the call.
  static const std::string none;
  return index_ >= 0 ? items_[static_cast<size_t>(index_)] : none;
}

CheckBox::CheckBox(Form* owner, std::string name, std::string text, bool checked)
    : Control(owner, std::move(name)), text_(std::move(text)), checked_(checked) {}
void CheckBox::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  touch();
  if (onChange) onChange();
}

RadioButton::RadioButton(Form* owner, std::string name, std::string text, std::string group, bool checked)
    : Control(owner, std::move(name)), text_(std::move(text)), group_(std::move(group)), owner_(owner),
      checked_(checked) {
  // The form needs this second registration to find the other buttons of the group.
  if (owner) owner->addRadio(this);
}
void RadioButton::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  touch();
  // Only checking notifies the form, and it does so before this button's own onChange runs.
  if (c && owner_) owner_->radioChecked(this);
  if (onChange) onChange();
}

Button::Button(Form* owner, std::string name, std::string text)
    : Control(owner, std::move(name)), text_(std::move(text)) {}
void Button::setText(std::string t) {
  if (text_ != t) { text_ = std::move(t); touch(); }
}
void Button::click() {
  if (enabled() && visible() && onClick) onClick();
}

TrackBar::TrackBar(Form* owner, std::string name, int min, int max, int value)
    : Control(owner, std::move(name)), min_(min), max_(max), value_(std::clamp(value, min, max)) {}
void TrackBar::setValue(int v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  touch();
  if (onChange) onChange();
}

Memo::Memo(Form* owner, std::string name) : Control(owner, std::move(name)) {}
void Memo::add(std::string line) {
  lines_.push_back(std::move(line));
  touch();
}
void Memo::add(const std::vector<std::string>& lines) {
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  touch();
}
void Memo::deleteLine(int i) {
  if (i < 0 || i >= count()) return;
  // Later lines move up by one index.
  lines_.erase(lines_.begin() + i);
  touch();
}
void Memo::clear() {
  lines_.clear();
  touch();
}
void Memo::setFontSize(double s) {
  if (fontSize_ != s) { fontSize_ = s; touch(); }
}

// ---- tables ----

Table::Table(Form* owner, std::string name, std::vector<Column> columns)
    : Control(owner, std::move(name)), columns_(std::move(columns)) {}

// Changing the columns counts as a data change because a Grid's number cache is indexed by the
// column count.
void Table::setColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  dataTouched();
}
void Table::setHeader(int c, std::string header) {
  // at() throws std::out_of_range for a bad column index.
  columns_.at(static_cast<size_t>(c)).header = std::move(header);
  touch();
}
void Table::setColumnVisible(int c, bool v) {
  auto& col = columns_.at(static_cast<size_t>(c));
  if (col.visible != v) { col.visible = v; touch(); }
}
void Table::setColumnWidth(int c, int w) {
  columns_.at(static_cast<size_t>(c)).width = w;
  touch();
}

// ---- the grid users edit ----

Grid::Grid(Form* owner, std::string name, std::vector<Column> columns)
    : Table(owner, std::move(name), std::move(columns)) {}

void Grid::setColumns(std::vector<Column> columns) {
  Table::setColumns(std::move(columns));
  // Rows only grow here. When columns are removed, the surplus cells are kept, which preserves the
  // rule of at least columnCount() cells per row.
  for (auto& row : cells_)
    if (row.size() < columns_.size()) row.resize(columns_.size());
}


void Grid::setRowCount(int n) {
  n = std::max(n, 0);
  if (n == rowCount()) return;
  // Emptying the grid also gives back its memory.
  if (n == 0) {
    cells_.clear();
    cells_.shrink_to_fit();
    colors_.clear();
    colors_.shrink_to_fit();
  } else {
    // Rows are added as columnCount() empty strings with the Default colour; shrinking cuts rows
    // from the end.
    cells_.resize(static_cast<size_t>(n), std::vector<std::string>(columns_.size()));
    colors_.resize(static_cast<size_t>(n), colors::Default);
  }
  // A selection beyond the new last row is cleared.
  if (selectedRow() >= n) setSelectedRow(-1);
  dataTouched();
}

void Grid::cellViews(int r, std::vector<std::string_view>& out) const {
  out.assign(columns_.size(), std::string_view());
  if (r < 0 || r >= rowCount()) return;
  const auto& row = cells_[static_cast<size_t>(r)];
  for (std::size_t i = 0; i < out.size() && i < row.size(); ++i) out[i] = row[i];
}

double Grid::readNumber(int c, int r) const {
  const std::size_t columns = columns_.size();
  // Cells outside the grid are parsed from cellView's empty view each time and never cached.
  if (r < 0 || r >= rowCount() || c < 0 || static_cast<std::size_t>(c) >= columns)
    return InputToFloat(cellView(c, r));
  // The whole cache is rebuilt, with every slot unread, once the data has moved on. For example, 3
  // rows by 4 columns gives 12 slots.
  if (numbersRevision_ != dataRevision() || numbers_.size() != cells_.size() * columns) {
    numbers_.assign(cells_.size() * columns, 0.0);
    numberRead_.assign(cells_.size() * columns, 0);
    numbersRevision_ = dataRevision();
  }
  // The index is row-major: r = 2 and c = 1 with 4 columns gives slot 9.
  const std::size_t k = static_cast<std::size_t>(r) * columns + static_cast<std::size_t>(c);
  if (!numberRead_[k]) {
    numbers_[k] = InputToFloat(cellView(c, r));
    numberRead_[k] = 1;
  }
  return numbers_[k];
}

// setCell calls this only when the cache was current before its own dataTouched(). Re-stamping the
// cache keeps the other cells' numbers, and only slot (c, r) is read again.
void Grid::keepNumbersBut(int c, int r) {
  const std::size_t k = static_cast<std::size_t>(r) * columns_.size() + static_cast<std::size_t>(c);
  if (k < numberRead_.size()) numberRead_[k] = 0;
  numbersRevision_ = dataRevision();
}

void Grid::clearCells(int r, const std::vector<int>& columns) {
  if (r < 0 || r >= rowCount()) return;
  auto& row = cellRow(r);
  // Column indices outside the grid are skipped.
  for (int c : columns)
    if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].clear();
  dataTouched();
}

void Grid::setCells(int r, std::initializer_list<std::pair<int, std::string_view>> written) {
  if (r < 0 || r >= rowCount()) return;
  auto& row = cellRow(r);
  for (const auto& [c, text] : written)
    if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].assign(text);
  dataTouched();
}

std::vector<std::string> Grid::row(int r) const {
  std::vector<std::string> cells;
  readRow(r, cells);
  return cells;
}

void Grid::readRow(int r, std::vector<std::string>& cells) const {
  cells.resize(columns_.size());
  // For a row outside the grid every cell comes back empty.
  const auto* row = r >= 0 && r < rowCount() ? &cells_[static_cast<size_t>(r)] : nullptr;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (row && i < row->size()) {
      cells[i].assign((*row)[i]);
    } else {
      cells[i].clear();
    }
  }
}

// r is not checked, so it must name an existing row. Cells past those given are cleared, including
// any surplus ones; with 5 columns and 3 texts, cells 3 and 4 end empty.
void Grid::setRow(int r, const std::vector<std::string>& cells) {
  const std::size_t n = std::min(cells.size(), columns_.size());
  auto& row = cellRow(r);
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i < n) {
      row[i].assign(cells[i]);
    } else {
      row[i].clear();
    }
  }
  dataTouched();
}

void Grid::addRow(const std::vector<std::string>& cells) {
  // The new row starts with columnCount() empty cells, which setRow then fills.
  cells_.emplace_back(columns_.size());
  colors_.push_back(colors::Default);
  setRow(rowCount() - 1, cells);
}

bool Grid::cellEditable(int c, int r) const {
  if (c < 0 || c >= columnCount() || columns_[static_cast<size_t>(c)].readOnly) return false;
  // When editableCell is unset, the column's readOnly flag alone decides.
  return !editableCell || editableCell(c, r);
}

void Grid::setRowColor(int r, Color c) {
  if (r < 0 || r >= rowCount()) throw std::out_of_range("Grid::setRowColor");
  colors_[static_cast<size_t>(r)] = c;
  dataTouched();
}

void Grid::permuteRows(const std::vector<int>& order) {
  // The assert checks only the size. order must also name each old row exactly once, since each
  // old row is moved out once.
  assert(static_cast<int>(order.size()) == rowCount());
  std::vector<std::vector<std::string>> cells(cells_.size());
  std::vector<Color> colors(colors_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    cells[i] = std::move(cells_[static_cast<size_t>(order[i])]);
    colors[i] = colors_[static_cast<size_t>(order[i])];
  }
  cells_ = std::move(cells);
  colors_ = std::move(colors);
  dataTouched();
}

}  // namespace vk
