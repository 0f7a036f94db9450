#include "calc/common/controls.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "calc/common/form.h"

namespace vk {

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

// The rows of a grid: each row's bytes (its length, then its cells) in large
// blocks that never move, found through one pointer per row. A result grid
// of millions of rows costs its texts and a few bytes a row, with no
// allocation per row; a row that changes is stored anew, and the space the
// old versions leave is given back once it outweighs the rows in use.
class Grid::Rows {
 public:
  std::size_t size() const { return rows_.size(); }
  std::string_view operator[](std::size_t i) const {
    std::uint32_t n;
    std::memcpy(&n, rows_[i], sizeof n);
    return {rows_[i] + sizeof n, n};
  }
  void push_back(std::string_view bytes) { rows_.push_back(put(bytes)); }
  void set(std::size_t i, std::string_view bytes) {
    const std::size_t old = (*this)[i].size();
    if (bytes.size() <= old && bytes.size() > 0) {
      // A row no longer than before is written where it stands.
      const auto n = static_cast<std::uint32_t>(bytes.size());
      std::memcpy(rows_[i], &n, sizeof n);
      std::memmove(rows_[i] + sizeof n, bytes.data(), n);
      wasted_ += old - n;
    } else {
      wasted_ += sizeof(std::uint32_t) + old;
      rows_[i] = put(bytes);
    }
    if (wasted_ > 4096 && wasted_ > stored_ / 2) compact();
  }
  void resize(std::size_t n) {
    for (std::size_t i = n; i < rows_.size(); ++i) wasted_ += sizeof(std::uint32_t) + (*this)[i].size();
    rows_.resize(n, const_cast<char*>(kEmpty));
  }
  void reserve(std::size_t n) { rows_.reserve(n); }
  // The bytes of row i, to change in place without changing their length.
  char* bytes(std::size_t i) { return rows_[i] + sizeof(std::uint32_t); }
  void permute(const std::vector<int>& order) {
    std::vector<char*> rows(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) rows[i] = rows_[static_cast<std::size_t>(order[i])];
    rows_ = std::move(rows);
  }

 private:
  static constexpr char kEmpty[sizeof(std::uint32_t)] = {};
  char* put(std::string_view bytes) {
    const std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
    if (n == 0) return const_cast<char*>(kEmpty);
    const std::size_t need = sizeof n + n;
    if (static_cast<std::size_t>(limit_ - cursor_) < need) {
      // Blocks grow with the grid, from a kilobyte for a small input grid to
      // a megabyte for a result grid.
      next_ = std::min<std::size_t>(next_ * 2, std::size_t{1} << 20);
      const std::size_t size = std::max(need, next_);
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      cursor_ = blocks_.back().get();
      limit_ = cursor_ + size;
    }
    char* at = cursor_;
    std::memcpy(at, &n, sizeof n);
    std::memcpy(at + sizeof n, bytes.data(), n);
    cursor_ += need;
    stored_ += need;
    return at;
  }
  void compact() {
    Rows fresh;
    fresh.rows_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) fresh.push_back((*this)[i]);
    *this = std::move(fresh);
  }

  std::vector<char*> rows_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
  std::size_t next_ = 512;
  std::size_t stored_ = 0, wasted_ = 0;
};

Grid::Grid(Form* owner, std::string name, std::vector<Column> columns)
    : Control(owner, std::move(name)), columns_(std::move(columns)), rows_(std::make_shared<Rows>()) {}

void Grid::setColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  for (auto& row : cells_)
    if (row.size() < columns_.size()) row.resize(columns_.size());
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

namespace {

// A stored row is a sequence of cells, each its length in 7-bit groups (low
// group first, the high bit on every byte but the last) and then its bytes.
struct CellAt {
  std::size_t lengthAt, textAt, size;  // textAt + size: the next cell
};

// The cell that starts at `at` in `row` (at < row.size()).
inline CellAt ReadCell(std::string_view row, std::size_t at) {
  std::size_t size = 0;
  std::size_t i = at;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(row[i++]);
    size |= static_cast<std::size_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  return {at, i, size};
}

inline void AppendLength(std::string& row, std::size_t size) {
  while (size >= 0x80) {
    row.push_back(static_cast<char>((size & 0x7F) | 0x80));
    size >>= 7;
  }
  row.push_back(static_cast<char>(size));
}

inline int LengthBytes(std::size_t size) {
  int n = 1;
  while (size >= 0x80) {
    size >>= 7;
    ++n;
  }
  return n;
}

// Where cell c of the row begins, empty cells appended as far as needed.
std::size_t CellStart(std::string& row, int c) {
  std::size_t at = 0;
  for (int i = 0; i < c; ++i) {
    if (at >= row.size()) {
      row.append(static_cast<std::size_t>(c - i), '\0');
      return row.size();
    }
    const CellAt cell = ReadCell(row, at);
    at = cell.textAt + cell.size;
  }
  return at;
}

// Replaces cell c of `row` by `text` in place.
void WriteCell(std::string& row, int c, std::string_view text) {
  const std::size_t at = CellStart(row, c);
  std::size_t end = at;
  if (at < row.size()) {
    const CellAt old = ReadCell(row, at);
    end = old.textAt + old.size;
    if (old.size == text.size() && old.textAt - at == 1) {
      // The same length: only the bytes change.
      if (!text.empty()) std::memcpy(row.data() + old.textAt, text.data(), text.size());
      return;
    }
  }
  char head[10];
  std::size_t headSize = 0;
  for (std::size_t size = text.size();; size >>= 7) {
    head[headSize++] = static_cast<char>((size & 0x7F) | (size >= 0x80 ? 0x80 : 0));
    if (size < 0x80) break;
  }
  row.replace(at, end - at, head, headSize);
  row.insert(at + headSize, text);
}

}  // namespace

void Grid::appendCell(std::string& row, std::string_view text) {
  AppendLength(row, text.size());
  row.append(text);
}

void Grid::widenCellLength(std::string& row, std::size_t begun) {
  std::string head;
  AppendLength(head, row.size() - begun - 1);
  row.replace(begun, 1, head);
}

std::string_view Grid::rowAt(int r) const {
  const auto i = static_cast<size_t>(r);
  return (*rows_)[picks_.empty() ? i : picks_[i]];
}

namespace {

// A row's cells packed as a stored row, empty cells at the end left out.
void PackCells(const std::vector<std::string>& cells, std::size_t count, std::string& out) {
  out.clear();
  std::size_t filled = 0;
  for (std::size_t i = 0; i < count && i < cells.size(); ++i) {
    AppendLength(out, cells[i].size());
    out.append(cells[i]);
    if (!cells[i].empty()) filled = out.size();
  }
  out.resize(filled);
}

}  // namespace

void Grid::pack() {
  if (packed_) return;
  auto rows = std::make_shared<Rows>();
  rows->reserve(cells_.size());
  std::string packed;
  for (const auto& row : cells_) {
    PackCells(row, row.size(), packed);
    rows->push_back(packed);
  }
  rows_ = std::move(rows);
  picks_.clear();
  cells_.clear();
  cells_.shrink_to_fit();
  packed_ = true;
}

void Grid::prefetchRow(int r) const {
  if (!packed_ || r < 0 || r >= rowCount()) return;
  const char* bytes = rowAt(r).data();
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
}

std::string_view Grid::packedRow(int r) const {
  if (packed_) return rowAt(r);
  PackCells(cells_.at(static_cast<size_t>(r)), columns_.size(), packedScratch_);
  return packedScratch_;
}

// Makes this grid's rows its own: a grid that shows another's rows copies
// the ones it shows, a grid whose rows another shows copies them all.
void Grid::own() {
  if (picks_.empty() && rows_.use_count() == 1) return;
  auto rows = std::make_shared<Rows>();
  rows->reserve(colors_.size());
  for (int r = 0; r < rowCount(); ++r) rows->push_back(rowAt(r));
  rows_ = std::move(rows);
  picks_.clear();
  picks_.shrink_to_fit();
}

template <class Edit>
void Grid::editRow(int r, Edit&& edit) {
  own();
  std::string& row = editedRow_;
  row.assign((*rows_)[static_cast<size_t>(r)]);
  edit(row);
  rows_->set(static_cast<size_t>(r), row);
}

void Grid::setRowCount(int n) {
  n = std::max(n, 0);
  if (n == rowCount()) return;
  if (n == 0) {
    // Nothing to keep: shared rows stay with the other grid.
    rows_ = std::make_shared<Rows>();
    picks_.clear();
    picks_.shrink_to_fit();
    cells_.clear();
    cells_.shrink_to_fit();
    packed_ = false;
    colors_.clear();
    colors_.shrink_to_fit();
  } else if (packed_) {
    own();
    rows_->resize(static_cast<size_t>(n));
    colors_.resize(static_cast<size_t>(n), colors::Default);
  } else {
    cells_.resize(static_cast<size_t>(n), std::vector<std::string>(columns_.size()));
    colors_.resize(static_cast<size_t>(n), colors::Default);
  }
  if (selectedRow_ >= n) selectedRow_ = -1;
  dataTouched();
}

// Room is made for rows appended whole: an empty grid becomes a packed one.
void Grid::reserveRows(int n) {
  const auto rows = static_cast<size_t>(std::max(n, 0));
  if (rowCount() == 0) packed_ = true;
  if (packed_) {
    own();
    rows_->reserve(rows);
  } else {
    cells_.reserve(rows);
  }
  colors_.reserve(rows);
}

std::string_view Grid::cellView(int c, int r) const {
  if (r < 0 || r >= rowCount() || c < 0) return {};
  if (!packed_) {
    const auto& row = cells_[static_cast<size_t>(r)];
    return static_cast<size_t>(c) < row.size() ? std::string_view(row[static_cast<size_t>(c)]) : std::string_view();
  }
  const std::string_view row = rowAt(r);
  std::size_t at = 0;
  for (int i = 0;; ++i) {
    if (at >= row.size()) return {};
    const CellAt cell = ReadCell(row, at);
    if (i == c) return row.substr(cell.textAt, cell.size);
    at = cell.textAt + cell.size;
  }
}

std::string Grid::cell(int c, int r) const { return std::string(cellView(c, r)); }

void Grid::cellViews(int r, std::vector<std::string_view>& out) const {
  out.assign(columns_.size(), std::string_view());
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    const auto& row = cells_[static_cast<size_t>(r)];
    for (std::size_t i = 0; i < out.size() && i < row.size(); ++i) out[i] = row[i];
    return;
  }
  const std::string_view row = rowAt(r);
  std::size_t at = 0;
  for (auto& cell : out) {
    if (at >= row.size()) break;
    const CellAt next = ReadCell(row, at);
    cell = row.substr(next.textAt, next.size);
    at = next.textAt + next.size;
  }
}

namespace {

// Rewrites `row` in one pass: the columns in `mask` take `texts`, the others
// keep their text; empty cells at the end are left out.
void RewriteRow(std::string& row, std::uint64_t mask, const std::string_view* texts, std::string& scratch) {
  scratch.clear();
  std::size_t at = 0, filled = 0;
  for (int c = 0; at < row.size() || (c < 64 && (mask >> c) != 0); ++c) {
    std::string_view text;
    if (at < row.size()) {
      const CellAt old = ReadCell(row, at);
      text = std::string_view(row).substr(old.textAt, old.size);
      at = old.textAt + old.size;
    }
    if (c < 64 && ((mask >> c) & 1)) text = texts[c];
    AppendLength(scratch, text.size());
    scratch.append(text);
    if (!text.empty()) filled = scratch.size();
  }
  scratch.resize(filled);
  row.swap(scratch);
}

}  // namespace

void Grid::clearCells(int r, const std::vector<int>& columns) {
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    auto& row = cellRow(r);
    for (int c : columns)
      if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].clear();
  } else {
    editRow(r, [&](std::string& row) {
      if (columnCount() > 64) {
        for (int c : columns)
          if (c >= 0 && c < columnCount()) WriteCell(row, c, {});
      } else {
        static constexpr std::string_view kNone[64] = {};
        std::uint64_t mask = 0;
        for (int c : columns)
          if (c >= 0 && c < columnCount()) mask |= std::uint64_t{1} << c;
        RewriteRow(row, mask, kNone, scratchRow_);
      }
    });
  }
  dataTouched();
}

void Grid::setCells(int r, std::initializer_list<std::pair<int, std::string_view>> written) {
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    auto& row = cellRow(r);
    for (const auto& [c, text] : written)
      if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].assign(text);
  } else {
    editRow(r, [&](std::string& row) {
      if (columnCount() > 64) {
        for (const auto& [c, text] : written)
          if (c >= 0 && c < columnCount()) WriteCell(row, c, text);
      } else {
        std::string_view texts[64];
        std::uint64_t mask = 0;
        for (const auto& [c, text] : written)
          if (c >= 0 && c < columnCount()) {
            texts[c] = text;
            mask |= std::uint64_t{1} << c;
          }
        RewriteRow(row, mask, texts, scratchRow_);
      }
    });
  }
  dataTouched();
}

std::vector<std::string> Grid::row(int r) const {
  std::vector<std::string> cells;
  readRow(r, cells);
  return cells;
}

void Grid::readRow(int r, std::vector<std::string>& cells) const {
  cells.resize(columns_.size());
  if (!packed_) {
    const auto* row = r >= 0 && r < rowCount() ? &cells_[static_cast<size_t>(r)] : nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (row && i < row->size()) {
        cells[i].assign((*row)[i]);
      } else {
        cells[i].clear();
      }
    }
    return;
  }
  const std::string_view row = r >= 0 && r < rowCount() ? std::string_view(rowAt(r)) : std::string_view();
  std::size_t at = 0;
  for (auto& cell : cells) {
    if (at >= row.size()) {
      cell.clear();
      continue;
    }
    const CellAt next = ReadCell(row, at);
    cell.assign(row.substr(next.textAt, next.size));
    at = next.textAt + next.size;
  }
}

void Grid::setRow(int r, const std::vector<std::string>& cells) {
  const std::size_t n = std::min(cells.size(), columns_.size());
  if (!packed_) {
    auto& row = cellRow(r);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i < n) {
        row[i].assign(cells[i]);
      } else {
        row[i].clear();
      }
    }
    dataTouched();
    return;
  }
  std::string packed;
  std::size_t size = 0;
  for (std::size_t i = 0; i < n; ++i) size += static_cast<std::size_t>(LengthBytes(cells[i].size())) + cells[i].size();
  packed.reserve(size);
  for (std::size_t i = 0; i < n; ++i) appendCell(packed, cells[i]);
  own();
  rows_->set(static_cast<size_t>(r), packed);
  dataTouched();
}

void Grid::setCell(int c, int r, std::string_view text) {
  if (c < 0 || c >= columnCount() || r < 0 || r >= rowCount()) return;
  if (!packed_) {
    cellRow(r)[static_cast<size_t>(c)].assign(text);
  } else {
    // The cell's text is replaced where it stands: one pass over the row.
    editRow(r, [&](std::string& row) { WriteCell(row, c, text); });
  }
  dataTouched();
}

void Grid::setColumnCells(int c, const std::function<std::string_view(int row)>& text) {
  if (c < 0 || c >= columnCount()) return;
  if (!packed_) {
    for (int r = 0; r < rowCount(); ++r) cellRow(r)[static_cast<size_t>(c)].assign(text(r));
    dataTouched();
    return;
  }
  // Rows of this grid alone: while each text is as long as the cell's old
  // one it is written over it where it stands (renumbering a run's millions
  // of rows mostly does only that). From the first row where it is not, the
  // rows are stored anew, so that no row is kept twice.
  int r = 0;
  std::string_view asked;  // row r's text when the loop below asked for it
  bool askedFor = false;
  if (picks_.empty() && rows_.use_count() == 1) {
    for (; r < rowCount(); ++r) {
      const std::string_view stored = rowAt(r);
      std::size_t at = 0;
      int i = 0;
      for (; i < c && at < stored.size(); ++i) {
        const CellAt cell = ReadCell(stored, at);
        at = cell.textAt + cell.size;
      }
      if (i != c || at >= stored.size()) break;
      const CellAt old = ReadCell(stored, at);
      const std::string_view t = text(r);
      if (old.size != t.size()) {
        asked = t;
        askedFor = true;
        break;
      }
      if (!t.empty()) std::memcpy(rows_->bytes(static_cast<size_t>(r)) + old.textAt, t.data(), t.size());
    }
    if (r == rowCount()) {
      dataTouched();
      return;
    }
  }
  auto rows = std::make_shared<Rows>();
  rows->reserve(colors_.size());
  for (int k = 0; k < r; ++k) rows->push_back(rowAt(k));
  std::string& row = editedRow_;
  for (; r < rowCount(); ++r) {
    row.assign(rowAt(r));
    WriteCell(row, c, askedFor ? asked : text(r));
    askedFor = false;
    rows->push_back(row);
  }
  rows_ = std::move(rows);
  picks_.clear();
  picks_.shrink_to_fit();
  dataTouched();
}

void Grid::addRow(const std::vector<std::string>& cells) {
  if (packed_) {
    own();
    rows_->push_back({});
  } else {
    cells_.emplace_back(columns_.size());
  }
  colors_.push_back(colors::Default);
  setRow(rowCount() - 1, cells);
}

void Grid::addStoredRow(std::string_view row, Color color) {
  pack();
  own();
  rows_->push_back(row);
  colors_.push_back(color);
  dataTouched();
}

void Grid::addPackedRow(std::string_view joined, Color color) {
  std::string row;
  row.reserve(joined.size() + 1);
  for (;;) {
    const std::size_t p = joined.find(kCellSeparator);
    appendCell(row, joined.substr(0, p));
    if (p == std::string_view::npos) break;
    joined.remove_prefix(p + 1);
  }
  addStoredRow(row, color);
}

void Grid::showRowsOf(const Grid& source, const std::vector<int>& rows) {
  if (rows.empty()) {
    setRowCount(0);
    return;
  }
  std::vector<Color> colors;
  colors.reserve(rows.size());
  for (int r : rows) colors.push_back(source.colors_[static_cast<size_t>(r)]);
  if (!source.packed_) {
    // A few cell-wise rows are copied.
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (int r : rows) {
      cells.push_back(source.cells_[static_cast<size_t>(r)]);
      if (cells.back().size() < columns_.size()) cells.back().resize(columns_.size());
    }
    cells_ = std::move(cells);
    rows_ = std::make_shared<Rows>();
    picks_.clear();
    packed_ = false;
  } else {
    std::vector<std::uint32_t> picks;
    picks.reserve(rows.size());
    for (int r : rows) {
      const auto i = static_cast<size_t>(r);
      picks.push_back(source.picks_.empty() ? static_cast<std::uint32_t>(i) : source.picks_[i]);
    }
    rows_ = source.rows_;
    picks_ = std::move(picks);
    cells_.clear();
    cells_.shrink_to_fit();
    packed_ = true;
  }
  colors_ = std::move(colors);
  if (selectedRow_ >= rowCount()) selectedRow_ = -1;
  dataTouched();
}

bool Grid::cellEditable(int c, int r) const {
  if (c < 0 || c >= columnCount() || columns_[static_cast<size_t>(c)].readOnly) return false;
  return !editableCell || editableCell(c, r);
}

void Grid::setRowColor(int r, Color c) {
  colors_.at(static_cast<size_t>(r)) = c;
  dataTouched();
}

void Grid::permuteRows(const std::vector<int>& order) {
  assert(static_cast<int>(order.size()) == rowCount());
  std::vector<Color> colors(colors_.size());
  for (size_t i = 0; i < order.size(); ++i) colors[i] = colors_[static_cast<size_t>(order[i])];
  colors_ = std::move(colors);
  if (!packed_) {
    std::vector<std::vector<std::string>> cells(cells_.size());
    for (size_t i = 0; i < order.size(); ++i) cells[i] = std::move(cells_[static_cast<size_t>(order[i])]);
    cells_ = std::move(cells);
  } else if (!picks_.empty()) {
    // A grid showing another's rows reorders its references only.
    std::vector<std::uint32_t> picks(picks_.size());
    for (size_t i = 0; i < order.size(); ++i) picks[i] = picks_[static_cast<size_t>(order[i])];
    picks_ = std::move(picks);
  } else if (rows_.use_count() > 1) {
    // Rows another grid shows stay where they are; this grid refers to them.
    picks_.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) picks_[i] = static_cast<std::uint32_t>(order[i]);
  } else {
    rows_->permute(order);
  }
  dataTouched();
}

}  // namespace vk
