#include "calc/common/controls.h"

#include <algorithm>
#include <cassert>

#include "calc/common/form.h"

namespace vk {

namespace {
constexpr char kCellSeparator = Grid::kCellSeparator;  // never typed, never written by the program
}

Control::Control(Form* owner, std::string name) : name_(std::move(name)) {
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
void Label::setText(std::string t) {
  if (text_ != t) { text_ = std::move(t); touch(); }
}
void Label::dblClick() {
  if (enabled() && visible() && onDblClick) onDblClick();
}

Edit::Edit(Form* owner, std::string name, std::string text)
    : Control(owner, std::move(name)), text_(std::move(text)) {}
void Edit::setText(std::string t) {
  if (text_ == t) return;
  text_ = std::move(t);
  touch();
  if (onChange) onChange();
}

ComboEdit::ComboEdit(Form* owner, std::string name, std::string text, std::vector<std::string> items)
    : Edit(owner, std::move(name), std::move(text)), items_(std::move(items)) {}
void ComboEdit::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  touch();
}

ComboBox::ComboBox(Form* owner, std::string name, std::vector<std::string> items, int itemIndex)
    : Control(owner, std::move(name)), items_(std::move(items)) {
  index_ = (itemIndex >= 0 && itemIndex < count()) ? itemIndex : -1;
}
void ComboBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (index_ >= count()) index_ = -1;
  touch();
}
void ComboBox::setItemIndex(int i) {
  if (i < 0 || i >= count()) i = -1;
  if (i == index_) return;
  index_ = i;
  touch();
  if (onChange) onChange();
}
std::string ComboBox::text() const {
  return index_ >= 0 ? items_[static_cast<size_t>(index_)] : std::string();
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
  if (owner) owner->addRadio(this);
}
void RadioButton::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  touch();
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

Grid::Grid(Form* owner, std::string name, std::vector<Column> columns)
    : Control(owner, std::move(name)), columns_(std::move(columns)) {}

void Grid::setColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  dataTouched();
}
void Grid::setHeader(int c, std::string header) {
  columns_.at(static_cast<size_t>(c)).header = std::move(header);
  touch();
}
void Grid::setColumnVisible(int c, bool v) {
  auto& col = columns_.at(static_cast<size_t>(c));
  if (col.visible != v) { col.visible = v; touch(); }
}
void Grid::setColumnWidth(int c, int w) {
  columns_.at(static_cast<size_t>(c)).width = w;
  touch();
}

void Grid::setRowCount(int n) {
  n = std::max(n, 0);
  if (n == rowCount()) return;
  rows_.resize(static_cast<size_t>(n));
  rowColors_.resize(static_cast<size_t>(n), colors::Default);
  if (n == 0) {
    rows_.shrink_to_fit();
    rowColors_.shrink_to_fit();
  }
  if (selectedRow_ >= n) selectedRow_ = -1;
  dataTouched();
}

void Grid::reserveRows(int n) {
  rows_.reserve(static_cast<size_t>(std::max(n, 0)));
  rowColors_.reserve(static_cast<size_t>(std::max(n, 0)));
}

std::string_view Grid::cellView(int c, int r) const {
  if (r < 0 || r >= rowCount() || c < 0) return {};
  std::string_view row = rows_[static_cast<size_t>(r)];
  for (int i = 0; i < c; ++i) {
    auto p = row.find(kCellSeparator);
    if (p == std::string_view::npos) return {};
    row.remove_prefix(p + 1);
  }
  auto p = row.find(kCellSeparator);
  return p == std::string_view::npos ? row : row.substr(0, p);
}

std::string Grid::cell(int c, int r) const { return std::string(cellView(c, r)); }

void Grid::cellViews(int r, std::vector<std::string_view>& out) const {
  out.assign(columns_.size(), std::string_view());
  if (r < 0 || r >= rowCount()) return;
  std::string_view rest = rows_[static_cast<size_t>(r)];
  for (auto& cell : out) {
    const size_t p = rest.find(kCellSeparator);
    cell = rest.substr(0, p);
    if (p == std::string_view::npos) break;
    rest.remove_prefix(p + 1);
  }
}

namespace {
std::string Joined(const std::vector<std::string_view>& cells) {
  std::size_t size = cells.empty() ? 0 : cells.size() - 1;
  for (std::string_view c : cells) size += c.size();
  std::string packed;
  packed.reserve(size);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) packed.push_back(kCellSeparator);
    packed += cells[i];
  }
  return packed;
}
}  // namespace

void Grid::clearCells(int r, const std::vector<int>& columns) {
  if (r < 0 || r >= rowCount()) return;
  std::vector<std::string_view> cells;
  cellViews(r, cells);
  for (int c : columns)
    if (c >= 0 && c < columnCount()) cells[static_cast<size_t>(c)] = {};
  rows_[static_cast<size_t>(r)] = Joined(cells);
  dataTouched();
}

void Grid::setCells(int r, std::initializer_list<std::pair<int, std::string_view>> written) {
  if (r < 0 || r >= rowCount()) return;
  std::vector<std::string_view> cells;
  cellViews(r, cells);
  for (const auto& [c, text] : written)
    if (c >= 0 && c < columnCount()) cells[static_cast<size_t>(c)] = text;
  rows_[static_cast<size_t>(r)] = Joined(cells);
  dataTouched();
}

std::vector<std::string> Grid::row(int r) const {
  std::vector<std::string> cells;
  readRow(r, cells);
  return cells;
}

void Grid::readRow(int r, std::vector<std::string>& cells) const {
  cells.resize(columns_.size());
  std::string_view rest = r >= 0 && r < rowCount() ? std::string_view(rows_[static_cast<size_t>(r)]) : std::string_view();
  bool more = r >= 0 && r < rowCount();
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (!more) {
      cells[c].clear();
      continue;
    }
    const auto p = rest.find(kCellSeparator);
    cells[c].assign(rest.substr(0, p));
    if (p == std::string_view::npos) {
      more = false;
    } else {
      rest.remove_prefix(p + 1);
    }
  }
}

void Grid::setRow(int r, const std::vector<std::string>& cells) {
  std::string packed;
  size_t n = std::min(cells.size(), columns_.size());
  for (size_t i = 0; i < n; ++i) {
    if (i) packed.push_back(kCellSeparator);
    packed += cells[i];
  }
  rows_.at(static_cast<size_t>(r)) = std::move(packed);
  dataTouched();
}

// The cell's text is replaced where it stands: one pass over the row, no
// splitting and joining.
void Grid::setCell(int c, int r, std::string_view text) {
  if (c < 0 || c >= columnCount() || r < 0 || r >= rowCount()) return;
  std::string& row = rows_[static_cast<size_t>(r)];
  std::size_t begin = 0;
  for (int i = 0; i < c; ++i) {
    const auto p = row.find(kCellSeparator, begin);
    if (p == std::string::npos) {
      // Missing cells before this one become empty cells.
      row.append(static_cast<std::size_t>(c - i), kCellSeparator);
      begin = row.size();
      break;
    }
    begin = p + 1;
  }
  const auto end = std::min(row.find(kCellSeparator, begin), row.size());
  const std::size_t size = row.size() - (end - begin) + text.size();
  if (size <= row.capacity()) {
    row.replace(begin, end - begin, text);
  } else {
    // Rows are kept at their exact size: millions of them must not carry
    // the spare room a growing string reserves.
    std::string grown;
    grown.reserve(size);
    grown.append(row, 0, begin).append(text).append(row, end, std::string::npos);
    row = std::move(grown);
  }
  dataTouched();
}

void Grid::addRow(const std::vector<std::string>& cells) {
  rows_.emplace_back();
  rowColors_.push_back(colors::Default);
  setRow(rowCount() - 1, cells);
}

void Grid::addPackedRow(std::string packed, Color color) {
  rows_.push_back(std::move(packed));
  rowColors_.push_back(color);
  dataTouched();
}

bool Grid::cellEditable(int c, int r) const {
  if (c < 0 || c >= columnCount() || columns_[static_cast<size_t>(c)].readOnly) return false;
  return !editableCell || editableCell(c, r);
}

void Grid::setRowColor(int r, Color c) {
  rowColors_.at(static_cast<size_t>(r)) = c;
  dataTouched();
}

void Grid::permuteRows(const std::vector<int>& order) {
  assert(order.size() == rows_.size());
  std::vector<std::string> rows(rows_.size());
  std::vector<Color> colors(rows_.size());
  for (size_t i = 0; i < order.size(); ++i) {
    rows[i] = std::move(rows_[static_cast<size_t>(order[i])]);
    colors[i] = rowColors_[static_cast<size_t>(order[i])];
  }
  rows_ = std::move(rows);
  rowColors_ = std::move(colors);
  dataTouched();
}

}  // namespace vk
