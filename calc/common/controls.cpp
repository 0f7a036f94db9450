#include "calc/common/controls.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "calc/common/form.h"
#include "calc/common/number.h"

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
void Edit::clear() {
  if (make_ != nullptr) {
    // The text held was not empty.
    make_ = nullptr;
    text_.clear();
    changed();
    return;
  }
  setText({});
}
void Edit::holdText(MakeText make, double value, int variant) {
  if (onChange) {
    std::string text;
    make(text, value, variant);
    setText(std::move(text));
    return;
  }
  make_ = make;
  heldValue_ = value;
  heldVariant_ = variant;
  numberRead_ = false;
  touch();
}
void Edit::settle() const {
  const MakeText make = make_;
  make_ = nullptr;
  text_.clear();
  make(text_, heldValue_, heldVariant_);
}
void Edit::changed() {
  numberRead_ = false;
  touch();
  if (onChange) onChange();
}
double Edit::number() const {
  if (!numberRead_) {
    number_ = InputToFloat(text());
    numberRead_ = true;
  }
  return number_;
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

namespace {

// How many bytes a length takes in 7-bit groups (low group first, the high
// bit on every byte but the last).
inline std::size_t LengthBytes(std::size_t size) {
  std::size_t n = 1;
  while (size >= 0x80) {
    size >>= 7;
    ++n;
  }
  return n;
}

// A stored row holds the number of its cells (7-bit groups as above), then a
// 4-bit length for each cell, two to a byte (the even cell in the low half),
// then the cells' texts one after the other. A cell of 15 bytes or more has
// 15 for its four bits and its whole length, in 7-bit groups, just before its
// text. Empty cells at the end are left out, so equal rows store equal bytes.
// Most cells of a result row are short numbers: their lengths cost half a
// byte each, and the row no length of its own.
constexpr std::size_t kLongCell = Grid::RowCells::kLongCell;

inline const char* ReadGroups(const char* p, std::size_t& value) {
  value = 0;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    value |= static_cast<std::size_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return p;
  }
}

inline char* WriteGroups(char* p, std::size_t value) {
  while (value >= 0x80) {
    *p++ = static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  *p++ = static_cast<char>(value);
  return p;
}

// Reads a stored row's cells in order.
class StoredCells {
 public:
  explicit StoredCells(const char* row) {
    lengths_ = ReadGroups(row, count_);
    text_ = lengths_ + (count_ + 1) / 2;
  }
  std::size_t count() const { return count_; }
  bool done() const { return next_ == count_; }
  // The next cell (not past the last). Inlined: a sort or a screening reads
  // a cell of millions of rows, stepping over the cells before it.
  [[gnu::always_inline]] std::string_view next() {
    const auto pair = static_cast<unsigned char>(lengths_[next_ >> 1]);
    std::size_t size = (next_ & 1) ? pair >> 4 : pair & 0xF;
    ++next_;
    if (size == kLongCell) text_ = ReadGroups(text_, size);
    const std::string_view text(text_, size);
    text_ += size;
    return text;
  }
  // Where the cells read so far end; after the last, where the row ends.
  const char* end() const { return text_; }
  // Where the four-bit lengths begin.
  const char* lengths() const { return lengths_; }

 private:
  const char* lengths_;
  const char* text_;
  std::size_t count_ = 0, next_ = 0;
};

// A stored cell as its column shows it: word k of the column for the byte
// WordByte(k), the stored text itself otherwise.
inline std::string_view Shown(const std::vector<Grid::Column>& columns, std::size_t c, std::string_view stored) {
  if (stored.size() != 1 || static_cast<unsigned char>(stored[0]) < 0x80 || c >= columns.size()) return stored;
  const std::vector<std::string>& words = columns[c].words;
  const std::size_t k = static_cast<unsigned char>(stored[0]) & 0x7FU;
  return k < words.size() ? std::string_view(words[k]) : stored;
}

bool SameWords(const std::vector<Grid::Column>& a, const std::vector<Grid::Column>& b) {
  const std::size_t n = std::max(a.size(), b.size());
  static const std::vector<std::string> kNone;
  for (std::size_t c = 0; c < n; ++c)
    if ((c < a.size() ? a[c].words : kNone) != (c < b.size() ? b[c].words : kNone)) return false;
  return true;
}

std::size_t StoredSize(const char* row) {
  StoredCells cells(row);
  while (!cells.done()) cells.next();
  return static_cast<std::size_t>(cells.end() - row);
}

// The cells that a row keeps: up to its last one that is not empty.
std::size_t KeptCells(const Grid::RowCells& cells) {
  const auto& lengths = cells.lengths();
  std::size_t kept = lengths.size();
  while (kept > 0 && lengths[kept - 1] == 0) --kept;
  return kept;
}

std::size_t StoredSize(const Grid::RowCells& cells, std::size_t kept) {
  return LengthBytes(kept) + (kept + 1) / 2 + cells.longLengthBytes() + cells.texts().size();
}

// Writes the stored form of `cells` (StoredSize bytes) at `out`.
void Store(const Grid::RowCells& cells, std::size_t kept, char* out) {
  out = WriteGroups(out, kept);
  const std::uint32_t* lengths = cells.lengths().data();
  const auto four = [](std::uint32_t size) { return size < kLongCell ? size : std::uint32_t{kLongCell}; };
  std::size_t i = 0;
  for (; i + 1 < kept; i += 2) *out++ = static_cast<char>(four(lengths[i]) | (four(lengths[i + 1]) << 4));
  if (i < kept) *out++ = static_cast<char>(four(lengths[i]));
  // The texts lie side by side as they were made (empty cells at the end add
  // nothing); a long cell's length goes in front of its text.
  const char* text = cells.texts().data();
  if (cells.longLengthBytes() == 0) {
    if (!cells.texts().empty()) std::memcpy(out, text, cells.texts().size());
    return;
  }
  for (std::size_t k = 0; k < kept; ++k) {
    if (lengths[k] >= kLongCell) out = WriteGroups(out, lengths[k]);
    std::memcpy(out, text, lengths[k]);
    out += lengths[k];
    text += lengths[k];
  }
}

// Where short cell c of a stored row lies: its four bits and its text.
// False when the row has no cell c or it is long.
struct ShortCellPlace {
  const char* lengths;
  const char* old;
  std::size_t oldSize;
};

bool LocateShortCell(const char* row, std::size_t c, ShortCellPlace& at) {
  std::size_t count = 0;
  const char* const lengths = ReadGroups(row, count);
  if (c >= count) return false;
  const auto lengthOf = [&](std::size_t i) -> std::size_t {
    const auto pair = static_cast<unsigned char>(lengths[i >> 1]);
    return (i & 1) ? pair >> 4 : pair & 0xF;
  };
  const char* old = lengths + (count + 1) / 2;
  for (std::size_t i = 0; i < c; ++i) {
    std::size_t size = lengthOf(i);
    if (size == kLongCell) old = ReadGroups(old, size);
    old += size;
  }
  const std::size_t oldSize = lengthOf(c);
  if (oldSize == kLongCell) return false;
  at = {lengths, old, oldSize};
  return true;
}

// The four bits of cell c at `lengths`, set to `size` (short).
void SetShortLength(char* lengths, std::size_t c, std::size_t size) {
  char& pair = lengths[c / 2];
  const auto four = static_cast<unsigned char>(size);
  pair = static_cast<char>((c & 1) ? (static_cast<unsigned char>(pair) & 0x0F) | (four << 4)
                                   : (static_cast<unsigned char>(pair) & 0xF0) | four);
}

// The stored row `row` with cell c replaced by `text`, into `out`, where the
// new text is short and not empty and the old one short: the lengths stay
// where they are and the other texts are copied in two pieces. False for
// other cells.
bool ReplaceShortCell(const char* row, std::size_t c, std::string_view text, std::string& out) {
  if (text.empty() || text.size() >= kLongCell) return false;
  ShortCellPlace at{};
  if (!LocateShortCell(row, c, at)) return false;
  out.assign(row, static_cast<std::size_t>(at.old - row));
  SetShortLength(out.data() + (at.lengths - row), c, text.size());
  out.append(text);
  out.append(at.old + at.oldSize, row + StoredSize(row));
  return true;
}

// The same where the row stands, when the `spare` bytes before it take what
// the row grows by: the bytes before the cell move, and `row` with them;
// the growth (negative for a shorter text) in `grown`.
bool ReplaceShortCellInPlace(char*& row, std::size_t c, std::string_view text, std::size_t spare,
                             std::ptrdiff_t& grown) {
  if (text.empty() || text.size() >= kLongCell) return false;
  ShortCellPlace at{};
  if (!LocateShortCell(row, c, at)) return false;
  grown = static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(at.oldSize);
  if (grown > static_cast<std::ptrdiff_t>(spare)) return false;
  const auto before = static_cast<std::size_t>(at.old - row);
  char* const moved = row - grown;
  std::memmove(moved, row, before);
  SetShortLength(moved + (at.lengths - row), c, text.size());
  std::memcpy(moved + before, text.data(), text.size());
  row = moved;
  return true;
}

}  // namespace

// The rows of a grid: each row's stored bytes in large blocks that never
// move, found through one pointer per row. A result grid of millions of rows
// costs its texts and a few bytes a row, with no allocation per row; a row
// that changes is stored anew, and the space the old versions leave is given
// back once it outweighs the rows in use.
class Grid::Rows {
 public:
  std::size_t size() const { return rows_.size(); }
  const char* operator[](std::size_t i) const { return rows_[i]; }
  std::string_view stored(std::size_t i) const { return {rows_[i], StoredSize(rows_[i])}; }
  // `spare` bytes before the row are kept free for it to grow into.
  void push_back(const RowCells& cells, std::size_t spare = 0) {
    if (spare > 0 && !keepsSpare_) {
      spare_.assign(rows_.size(), 0);
      keepsSpare_ = true;
    }
    spare = std::min<std::size_t>(spare, 255);
    char* at = put(cells, spare);
    rows_.push_back(at);
    if (keepsSpare_) spare_.push_back(at == empty() ? 0 : static_cast<std::uint8_t>(spare));
  }
  void pushStored(std::string_view bytes) {
    if (keepsSpare_) spare_.push_back(0);
    if (bytes.size() <= 1) {
      rows_.push_back(empty());
      return;
    }
    char* at = room(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    rows_.push_back(at);
  }
  void set(std::size_t i, const RowCells& cells) {
    const std::size_t kept = KeptCells(cells);
    const std::size_t old = rows_[i] == empty() ? 0 : StoredSize(rows_[i]);
    const std::size_t need = StoredSize(cells, kept);
    if (kept > 0 && need <= old) {
      // A row no longer than before is written where it stands.
      Store(cells, kept, rows_[i]);
      wasted_ += old - need;
    } else {
      wasted_ += old;
      rows_[i] = put(cells, 0);
      if (keepsSpare_) spare_[i] = 0;
    }
    if (wasted_ > 4096 && wasted_ > stored_ / 2) compact();
  }
  // Cell c of row i (not an empty row) replaced by `text` where the row
  // stands, when both texts are short and the bytes kept free before it take
  // what it grows by. False where the row has to be stored anew.
  bool replaceShortCell(std::size_t i, std::size_t c, std::string_view text) {
    if (rows_[i] == empty()) return false;
    const std::size_t spare = keepsSpare_ ? spare_[i] : 0;
    std::ptrdiff_t grown = 0;
    if (!ReplaceShortCellInPlace(rows_[i], c, text, spare, grown)) return false;
    if (keepsSpare_) {
      spare_[i] = static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(spare) - grown, 255));
    } else if (grown < 0) {
      wasted_ += static_cast<std::size_t>(-grown);
    }
    stored_ += static_cast<std::size_t>(std::max<std::ptrdiff_t>(grown, 0));
    return true;
  }
  void resize(std::size_t n) {
    for (std::size_t i = n; i < rows_.size(); ++i)
      if (rows_[i] != empty()) wasted_ += StoredSize(rows_[i]);
    rows_.resize(n, empty());
    if (keepsSpare_) spare_.resize(n, 0);
  }
  void reserve(std::size_t n) { rows_.reserve(n); }
  // The bytes of row i (not an empty one), to change in place without
  // changing their length.
  char* bytes(std::size_t i) { return rows_[i]; }
  void permute(const std::vector<int>& order) {
    std::vector<char*> rows(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) rows[i] = rows_[static_cast<std::size_t>(order[i])];
    rows_ = std::move(rows);
    if (keepsSpare_) {
      std::vector<std::uint8_t> spare(spare_.size());
      for (std::size_t i = 0; i < order.size(); ++i) spare[i] = spare_[static_cast<std::size_t>(order[i])];
      spare_ = std::move(spare);
    }
  }

 private:
  // A row without cells: its one byte says so. It is never written to.
  static char* empty() {
    static const char kNoCells[1] = {0};
    return const_cast<char*>(kNoCells);
  }
  char* room(std::size_t need) {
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
    cursor_ += need;
    stored_ += need;
    return at;
  }
  char* put(const RowCells& cells, std::size_t spare) {
    const std::size_t kept = KeptCells(cells);
    if (kept == 0) return empty();
    const std::size_t size = StoredSize(cells, kept);
    char* const at = room(spare + size) + spare;
    stored_ -= spare;
    Store(cells, kept, at);
    return at;
  }
  void compact() {
    Rows fresh;
    fresh.rows_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) fresh.pushStored(stored(i));
    *this = std::move(fresh);
  }

  std::vector<char*> rows_;
  // Once a row kept bytes free before it (see push_back), how many each
  // row has.
  bool keepsSpare_ = false;
  std::vector<std::uint8_t> spare_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
  std::size_t next_ = 512;
  std::size_t stored_ = 0, wasted_ = 0;
};

// ---- row colours ----

int Grid::RowColors::slot(Color c) {
  for (std::size_t i = 0; i < palette_.size(); ++i)
    if (palette_[i] == c) return static_cast<int>(i);
  if (palette_.size() == 256) return -1;
  palette_.push_back(c);
  return static_cast<int>(palette_.size() - 1);
}

void Grid::RowColors::widen() {
  all_.reserve(std::max(index_.capacity(), index_.size() + 1));
  for (const std::uint8_t k : index_) all_.push_back(palette_[k]);
  index_ = {};
  palette_ = {};
  wide_ = true;
}

void Grid::RowColors::push_back(Color c) {
  if (!wide_) {
    const int k = slot(c);
    if (k >= 0) {
      index_.push_back(static_cast<std::uint8_t>(k));
      return;
    }
    widen();
  }
  all_.push_back(c);
}

void Grid::RowColors::set(std::size_t i, Color c) {
  if (!wide_) {
    const int k = slot(c);
    if (k >= 0) {
      index_[i] = static_cast<std::uint8_t>(k);
      return;
    }
    widen();
  }
  all_[i] = c;
}

void Grid::RowColors::resize(std::size_t n, Color c) {
  if (!wide_) {
    if (n <= index_.size()) {
      index_.resize(n);
      return;
    }
    const int k = slot(c);
    if (k >= 0) {
      index_.resize(n, static_cast<std::uint8_t>(k));
      return;
    }
    widen();
  }
  all_.resize(n, c);
}

void Grid::RowColors::reserve(std::size_t n) {
  if (wide_) {
    all_.reserve(n);
  } else {
    index_.reserve(n);
  }
}

void Grid::RowColors::release() { *this = RowColors(); }

Grid::RowColors Grid::RowColors::picked(const std::vector<int>& rows) const {
  RowColors out;
  out.wide_ = wide_;
  out.palette_ = palette_;
  if (wide_) {
    out.all_.reserve(rows.size());
    for (const int r : rows) out.all_.push_back(all_[static_cast<std::size_t>(r)]);
  } else {
    out.index_.reserve(rows.size());
    for (const int r : rows) out.index_.push_back(index_[static_cast<std::size_t>(r)]);
  }
  return out;
}

Grid::Grid(Form* owner, std::string name, std::vector<Column> columns)
    : Control(owner, std::move(name)), columns_(std::move(columns)), rows_(std::make_shared<Rows>()) {}

void Grid::setColumns(std::vector<Column> columns) {
  settleHeld();
  if (packed_ && rowCount() > 0 && !SameWords(columns_, columns)) {
    // The stored words mean what the old columns say: the rows are written
    // again as texts.
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) readRow(r, texts[static_cast<std::size_t>(r)]);
    for (Column& c : columns_) c.words.clear();
    for (int r = 0; r < rowCount(); ++r) setRow(r, texts[static_cast<std::size_t>(r)]);
  }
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

void Grid::settleHeldNow() const {
  heldColumns_ = 0;  // what settling writes goes straight in
  if (settleHeldCells) settleHeldCells();
}

const char* Grid::storedAt(int r) const {
  const auto i = static_cast<size_t>(r);
  return (*rows_)[picks_.empty() ? i : picks_[i]];
}

void Grid::pack() {
  settleHeld();
  if (packed_) return;
  auto rows = std::make_shared<Rows>();
  rows->reserve(cells_.size());
  RowCells cells;  // not scratchCells_: the row being added may be in it
  for (const auto& row : cells_) {
    cells.clear();
    for (const auto& cell : row) cells.appendCell(cell);
    rows->push_back(cells);
  }
  rows_ = std::move(rows);
  picks_.clear();
  cells_.clear();
  cells_.shrink_to_fit();
  packed_ = true;
}

void Grid::prefetchRow(int r) const {
  if (!packed_ || r < 0 || r >= rowCount()) return;
  const char* bytes = storedAt(r);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
}

std::string_view Grid::packedRow(int r) const {
  settleHeld();
  if (packed_) {
    const char* stored = storedAt(r);
    return {stored, StoredSize(stored)};
  }
  RowCells cells;
  const auto& row = cells_.at(static_cast<size_t>(r));
  for (std::size_t i = 0; i < row.size() && i < columns_.size(); ++i) cells.appendCell(row[i]);
  const std::size_t kept = KeptCells(cells);
  packedScratch_.resize(StoredSize(cells, kept));
  Store(cells, kept, packedScratch_.data());
  return packedScratch_;
}

// Makes this grid's rows its own: a grid that shows another's rows copies
// the ones it shows, a grid whose rows another shows copies them all.
void Grid::own() {
  if (picks_.empty() && rows_.use_count() == 1) return;
  auto rows = std::make_shared<Rows>();
  rows->reserve(colors_.size());
  for (int r = 0; r < rowCount(); ++r) {
    const char* stored = storedAt(r);
    rows->pushStored({stored, StoredSize(stored)});
  }
  rows_ = std::move(rows);
  picks_.clear();
  picks_.shrink_to_fit();
}

template <class Edit>
void Grid::editRow(int r, Edit&& edit) {
  own();
  std::vector<std::string_view>& cells = editedCells_;
  cells.clear();
  for (StoredCells stored((*rows_)[static_cast<size_t>(r)]); !stored.done();) cells.push_back(stored.next());
  edit(cells);
  // The texts are copied out before the row is stored again (perhaps where
  // it stands).
  scratchCells_.clear();
  for (const std::string_view text : cells) scratchCells_.appendCell(text);
  rows_->set(static_cast<size_t>(r), scratchCells_);
}

void Grid::setRowCount(int n) {
  settleHeld();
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
    colors_.release();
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
  settleHeld();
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

std::string_view Grid::packedCellView(int c, int r) const {
  if (r < 0 || r >= rowCount() || c < 0) return {};
  StoredCells cells(storedAt(r));
  if (static_cast<std::size_t>(c) >= cells.count()) return {};
  for (int i = 0; i < c; ++i) cells.next();
  return Shown(columns_, static_cast<std::size_t>(c), cells.next());
}

std::string Grid::cell(int c, int r) const { return std::string(cellView(c, r)); }

void Grid::cellViews(int r, std::vector<std::string_view>& out) const {
  settleHeld();
  out.assign(columns_.size(), std::string_view());
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    const auto& row = cells_[static_cast<size_t>(r)];
    for (std::size_t i = 0; i < out.size() && i < row.size(); ++i) out[i] = row[i];
    return;
  }
  StoredCells cells(storedAt(r));
  for (std::size_t c = 0; c < out.size() && !cells.done(); ++c) out[c] = Shown(columns_, c, cells.next());
}

void Grid::clearCells(int r, const std::vector<int>& columns) {
  settleHeld();
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    auto& row = cellRow(r);
    for (int c : columns)
      if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].clear();
  } else {
    editRow(r, [&](std::vector<std::string_view>& cells) {
      for (int c : columns)
        if (c >= 0 && static_cast<std::size_t>(c) < cells.size()) cells[static_cast<size_t>(c)] = {};
    });
  }
  dataTouched();
}

void Grid::setCells(int r, std::initializer_list<std::pair<int, std::string_view>> written) {
  settleHeld();
  if (r < 0 || r >= rowCount()) return;
  if (!packed_) {
    auto& row = cellRow(r);
    for (const auto& [c, text] : written)
      if (c >= 0 && c < columnCount()) row[static_cast<size_t>(c)].assign(text);
  } else {
    editRow(r, [&](std::vector<std::string_view>& cells) {
      for (const auto& [c, text] : written) {
        if (c < 0 || c >= columnCount()) continue;
        if (static_cast<std::size_t>(c) >= cells.size()) cells.resize(static_cast<size_t>(c) + 1);
        cells[static_cast<size_t>(c)] = text;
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
  settleHeld();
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
  static const char kNoCells[1] = {0};
  StoredCells stored(r >= 0 && r < rowCount() ? storedAt(r) : kNoCells);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (stored.done()) {
      cells[c].clear();
    } else {
      cells[c].assign(Shown(columns_, c, stored.next()));
    }
  }
}

void Grid::setRow(int r, const std::vector<std::string>& cells) {
  settleHeld();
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
  scratchCells_.clear();
  for (std::size_t i = 0; i < n; ++i) scratchCells_.appendCell(cells[i]);
  own();
  rows_->set(static_cast<size_t>(r), scratchCells_);
  dataTouched();
}

void Grid::setPackedCell(int c, int r, std::string_view text) {
  editRow(r, [&](std::vector<std::string_view>& cells) {
    if (static_cast<std::size_t>(c) >= cells.size()) cells.resize(static_cast<size_t>(c) + 1);
    cells[static_cast<size_t>(c)] = text;
  });
}

void Grid::setColumnCells(int c, const std::function<std::string_view(int row)>& text) {
  settleHeld();
  if (c < 0 || c >= columnCount()) return;
  if (!packed_) {
    for (int r = 0; r < rowCount(); ++r) cellRow(r)[static_cast<size_t>(c)].assign(text(r));
    dataTouched();
    return;
  }
  // Rows of this grid alone: while each text is as long as the cell's old
  // one, or both are short and the row kept room enough to grow into, it is
  // written over it where it stands (renumbering a run's millions of rows
  // does only that). From the first row where it is not, the rows are
  // stored anew, so that no row is kept twice.
  int r = 0;
  std::string_view asked;  // row r's text when the loop below asked for it
  bool askedFor = false;
  if (picks_.empty() && rows_.use_count() == 1) {
    for (; r < rowCount(); ++r) {
      const char* stored = storedAt(r);
      StoredCells cells(stored);
      if (static_cast<std::size_t>(c) >= cells.count()) break;
      for (int i = 0; i < c; ++i) cells.next();
      const std::string_view old = cells.next();
      const std::string_view t = text(r);
      if (old.size() != t.size()) {
        if (rows_->replaceShortCell(static_cast<size_t>(r), static_cast<size_t>(c), t)) continue;
        asked = t;
        askedFor = true;
        break;
      }
      if (!t.empty()) std::memcpy(rows_->bytes(static_cast<size_t>(r)) + (old.data() - stored), t.data(), t.size());
    }
    if (r == rowCount()) {
      dataTouched();
      return;
    }
  }
  auto rows = std::make_shared<Rows>();
  rows->reserve(colors_.size());
  for (int k = 0; k < r; ++k) {
    const char* stored = storedAt(k);
    rows->pushStored({stored, StoredSize(stored)});
  }
  for (; r < rowCount(); ++r) {
    const std::string_view t = askedFor ? asked : text(r);
    askedFor = false;
    if (ReplaceShortCell(storedAt(r), static_cast<std::size_t>(c), t, scratchRow_)) {
      rows->pushStored(scratchRow_);
      continue;
    }
    scratchCells_.clear();
    StoredCells cells(storedAt(r));
    for (int i = 0; i <= c || !cells.done(); ++i) {
      const std::string_view old = cells.done() ? std::string_view() : cells.next();
      scratchCells_.appendCell(i == c ? t : old);
    }
    rows->push_back(scratchCells_);
  }
  rows_ = std::move(rows);
  picks_.clear();
  picks_.shrink_to_fit();
  dataTouched();
}

void Grid::addRow(const std::vector<std::string>& cells) {
  settleHeld();
  if (packed_) {
    own();
    rows_->push_back(RowCells());
  } else {
    cells_.emplace_back(columns_.size());
  }
  colors_.push_back(colors::Default);
  setRow(rowCount() - 1, cells);
}

void Grid::addStoredRow(const RowCells& cells, Color color, std::size_t spare) {
  settleHeld();
  // A run appends millions of rows to a packed grid of its own: nothing to
  // call for that.
  if (!packed_) pack();
  if (!picks_.empty() || rows_.use_count() != 1) own();
  rows_->push_back(cells, spare);
  colors_.push_back(color);
  dataTouched();
}

void Grid::addPackedRow(std::string_view joined, Color color) {
  settleHeld();
  scratchCells_.clear();
  for (;;) {
    const std::size_t p = joined.find(kCellSeparator);
    scratchCells_.appendCell(joined.substr(0, p));
    if (p == std::string_view::npos) break;
    joined.remove_prefix(p + 1);
  }
  addStoredRow(scratchCells_, color);
}

void Grid::showRowsOf(const Grid& source, const std::vector<int>& rows) {
  settleHeld();
  source.settleHeld();
  if (rows.empty()) {
    setRowCount(0);
    return;
  }
  RowColors colors = source.colors_.picked(rows);
  if (!source.packed_ || !SameWords(columns_, source.columns_)) {
    // A few cell-wise rows, or rows whose stored words are not this grid's:
    // copied as texts.
    std::vector<std::vector<std::string>> cells(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (source.packed_)
        source.readRow(rows[i], cells[i]);
      else
        cells[i] = source.cells_[static_cast<size_t>(rows[i])];
      if (cells[i].size() < columns_.size()) cells[i].resize(columns_.size());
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
  if (r < 0 || r >= rowCount()) throw std::out_of_range("Grid::setRowColor");
  colors_.set(static_cast<size_t>(r), c);
  dataTouched();
}

void Grid::permuteRows(const std::vector<int>& order) {
  settleHeld();
  assert(static_cast<int>(order.size()) == rowCount());
  colors_ = colors_.picked(order);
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
