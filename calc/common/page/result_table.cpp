#include "calc/common/page/result_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <new>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk {

namespace {

// A stored row:
//   its colour (the place in the store's palette), its run index and its
//   number of cells, each as a count in 7-bit groups (low group first, the
//   top bit set on every byte but the last); then its cells one after the
//   other, each one head byte:
//     below kLongText  a text of that many bytes follows;
//     kLongText        a count as above, then a text of that many bytes;
//     0x80 | k         word k of the column, nothing follows.
constexpr unsigned char kLongText = 0x7F;
constexpr unsigned char kWord = 0x80;
// Texts beyond ASCII up to this long are kept as words, at most kMaxWords a column.
constexpr std::size_t kMaxWordLength = 32;
constexpr std::size_t kMaxWords = 128;
// Going through many rows, the row kAhead rows on is fetched ahead of its
// reading (both cache lines a short row may straddle): after a sort the rows
// lie scattered in memory.
constexpr std::size_t kAhead = 16;
void FetchAhead(const char* row) {
  __builtin_prefetch(row);
  __builtin_prefetch(row + 64);
}

// The number a cell showing `text` shows; of a percent column the number
// before its "%"; "-" (no number) is below every number.
double NumberShown(std::string_view text, bool percent) {
  if (text == "-") return -HUGE_VAL;
  if (percent) text = text.substr(0, text.find('%'));
  return StrToFloat(text);
}

const char* ReadCount(const char* p, std::uint64_t& value) {
  value = 0;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return p;
  }
}

// At most 10 bytes.
char* WriteCount(char* out, std::uint64_t value) {
  while (value >= 0x80) {
    *out++ = static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  *out++ = static_cast<char>(value);
  return out;
}

// The rows' blocks. A run of millions of rows writes hundreds of megabytes
// it has never touched; on the machine's small pages a good part of the run
// would go to the first touch of each page. So blocks grow to several large
// pages, and the large pages that lie wholly within a block are asked for
// where the system offers them.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLargestBlock = 8 * kLargePage;
struct FreeBlock {
  void operator()(char* block) const noexcept { std::free(block); }
};
using Block = std::unique_ptr<char[], FreeBlock>;
Block NewBlock(std::size_t size) {
  auto* block = static_cast<char*>(std::malloc(size));
  if (block == nullptr) throw std::bad_alloc();
#if defined(__linux__)
  const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) / kLargePage * kLargePage;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) / kLargePage * kLargePage;
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
  return Block(block);
}

// The first touch of fresh memory costs a fault per page, which on a
// virtual machine is a good part of a long run's time. Once a table fills
// blocks of the largest size, the block after the one being filled is
// taken beforehand and the system is asked, beside the run, to make its
// pages ready; that leaves their contents alone, so rows may be written into
// the block while it happens. Where the system can't do this, nothing is done.
class BlockAhead {
 public:
  BlockAhead() = default;
  BlockAhead(const BlockAhead&) = delete;
  BlockAhead& operator=(const BlockAhead&) = delete;
  ~BlockAhead() { wait(); }

  // A block of `size` bytes, the one taken beforehand when it is that big.
  Block take(std::size_t size) {
    wait();
    if (ahead_ && aheadSize_ >= size) {
      aheadSize_ = 0;
      return std::move(ahead_);
    }
    return NewBlock(size);
  }
  // Lets the block taken beforehand go: the table is done growing.
  void drop() {
    wait();
    ahead_.reset();
    aheadSize_ = 0;
  }
  // Takes the next block of `size` bytes beforehand and has it made ready.
  void prepare(std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    wait();
    ahead_.reset();
    aheadSize_ = 0;
    try {
      ahead_ = NewBlock(size);
    } catch (const std::bad_alloc&) {
      return;  // only a head start: the block is asked for again when it is needed
    }
    aheadSize_ = size;
    const auto begin = (reinterpret_cast<std::uintptr_t>(ahead_.get()) + kSmallPage - 1) / kSmallPage * kSmallPage;
    const auto end = (reinterpret_cast<std::uintptr_t>(ahead_.get()) + size) / kSmallPage * kSmallPage;
    if (begin < end) {
      try {
        ready_ = std::async(std::launch::async, [begin, end] {
          madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
        });
      } catch (const std::system_error&) {
        // No thread to spare: the block's pages are made on their first touch.
      }
    }
#else
    (void)size;
#endif
  }

 private:
  static constexpr std::size_t kSmallPage = 4096;
  void wait() {
    if (ready_.valid()) ready_.get();
  }
  Block ahead_;
  std::size_t aheadSize_ = 0;
  std::future<void> ready_;  // declared last: joined before the block goes
};

// Reads a stored row's cells in order.
class StoredRow {
 public:
  explicit StoredRow(const char* row) {
    std::uint64_t count = 0;
    row = ReadCount(row, colour_);
    row = ReadCount(row, runIndex_);
    next_ = ReadCount(row, count);
    count_ = static_cast<std::size_t>(count);
  }
  std::size_t colour() const { return static_cast<std::size_t>(colour_); }
  std::uint64_t runIndex() const { return runIndex_; }
  std::size_t count() const { return count_; }
  bool done() const { return read_ == count_; }
  // The next cell: its text, or the word it names (`word` >= 0).
  std::string_view next(int& word) {
    ++read_;
    const auto head = static_cast<unsigned char>(*next_++);
    word = -1;
    if (head >= kWord) {
      word = head & 0x7F;
      return {};
    }
    std::uint64_t size = head;
    if (head == kLongText) next_ = ReadCount(next_, size);
    const std::string_view text(next_, static_cast<std::size_t>(size));
    next_ += size;
    return text;
  }
  void skip() {
    int word;
    next(word);
  }

 private:
  const char* next_;
  std::uint64_t colour_ = 0, runIndex_ = 0;
  std::size_t count_ = 0, read_ = 0;
};

}  // namespace

// The rows' bytes and what they name: the words of each column and the
// colours. Rows are only ever appended, so a table that shows some of another
// table's rows shares the store.
struct ResultTable::Store {
  // The texts beyond ASCII a column's cells took, each kept once; a deque,
  // so that the texts never move.
  struct Words {
    std::deque<std::string> texts;
    std::size_t last = 0;  // the one found last: a run repeats it row after row
    // The word `text` is, added when new; -1 when the column has no room.
    int find(std::string_view text) {
      if (last < texts.size() && texts[last] == text) return static_cast<int>(last);
      for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k] == text) return static_cast<int>(last = k);
      if (texts.size() == kMaxWords) return -1;
      texts.emplace_back(text);
      return static_cast<int>(last = texts.size() - 1);
    }
  };
  std::vector<Words> words;  // per column
  std::vector<Color> palette;
  std::size_t lastColour = 0;

  std::vector<const char*> starts;  // where each stored row's bytes begin

  // The numbers a column shows, one per stored row, read the first time a
  // sort or screening asks for them and extended to the rows stored since.
  struct Numbers {
    int column;
    bool percent;
    std::vector<double> values;
  };
  std::deque<Numbers> numbers;  // a deque: a column's numbers stay where they are as others are added

  std::vector<Block> blocks;
  BlockAhead ahead;  // after the blocks: it is done before they go
  char* cursor = nullptr;
  char* limit = nullptr;
  std::size_t next = 512;

  std::size_t colourSlot(Color c) {
    if (lastColour < palette.size() && palette[lastColour] == c) return lastColour;
    for (std::size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == c) return lastColour = i;
    palette.push_back(c);
    return lastColour = palette.size() - 1;
  }

  // Room for a row of at most `most` bytes in a block; keep(end) then keeps
  // the bytes written up to `end`.
  char* room(std::size_t most) {
    if (static_cast<std::size_t>(limit - cursor) < most) {
      // Blocks grow with the table.
      next = std::min(next * 2, kLargestBlock);
      const std::size_t size = std::max(most, next);
      blocks.push_back(ahead.take(size));
      cursor = blocks.back().get();
      limit = cursor + size;
      if (size == kLargestBlock) ahead.prepare(kLargestBlock);
    }
    return cursor;
  }
  const char* keep(const char* end) {
    const char* row = cursor;
    cursor += end - cursor;
    return row;
  }
};

ResultTable::ResultTable(Form* owner, std::string name, std::vector<Column> columns)
    : Table(owner, std::move(name), std::move(columns)), store_(std::make_shared<Store>()) {}

std::string_view ResultTable::pileNumber(const char* row) const {
  const std::uint64_t k = StoredRow(row).runIndex();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, k).ptr;
  const auto length = static_cast<int>(end - digits);
  number_.clear();
  if (padded_) {
    number_ = "ZH-";
    if (length < numberWidth_) number_.append(static_cast<std::size_t>(numberWidth_ - length), '0');
  }
  number_.append(digits, end);
  return number_;
}

std::string_view ResultTable::shownCell(const char* row, int c) const {
  if (c == pileColumn_) return pileNumber(row);
  StoredRow cells(row);
  if (static_cast<std::size_t>(c) >= cells.count()) return {};
  for (int i = 0; i < c; ++i) cells.skip();
  int word;
  const std::string_view text = cells.next(word);
  return word < 0 ? text : std::string_view(store_->words[static_cast<std::size_t>(c)].texts[static_cast<std::size_t>(word)]);
}

const char* ResultTable::storedRow(std::size_t r) const { return store_->starts[rows_[r]]; }

std::string_view ResultTable::cellView(int c, int r) const {
  if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount()) return {};
  return shownCell(storedRow(static_cast<std::size_t>(r)), c);
}

std::vector<std::string> ResultTable::row(int r) const {
  std::vector<std::string_view> views;
  cellViews(r, views);
  return {views.begin(), views.end()};
}

void ResultTable::cellViews(int r, std::vector<std::string_view>& out, bool pileNumber) const {
  out.assign(static_cast<std::size_t>(columnCount()), std::string_view());
  if (r < 0 || r >= rowCount()) return;
  // Rows are mostly read one after the other.
  if (static_cast<std::size_t>(r) + kAhead < rows_.size()) FetchAhead(storedRow(static_cast<std::size_t>(r) + kAhead));
  const char* row = storedRow(static_cast<std::size_t>(r));
  StoredRow cells(row);
  for (std::size_t c = 0; c < out.size() && !cells.done(); ++c) {
    int word;
    const std::string_view text = cells.next(word);
    out[c] = word < 0 ? text : std::string_view(store_->words[c].texts[static_cast<std::size_t>(word)]);
  }
  if (pileNumber && pileColumn_ >= 0 && static_cast<std::size_t>(pileColumn_) < out.size())
    out[static_cast<std::size_t>(pileColumn_)] = this->pileNumber(row);
}

Color ResultTable::rowColor(int r) const {
  if (r < 0 || r >= rowCount()) throw std::out_of_range("ResultTable::rowColor");
  return store_->palette[StoredRow(storedRow(static_cast<std::size_t>(r))).colour()];
}

void ResultTable::NewRow::growEnds() { ends_.resize(std::max<std::size_t>(32, 2 * ends_.size())); }

void ResultTable::NewRow::grow(std::size_t n) { text_.resize(std::max<std::size_t>(1024, 2 * (size_ + n))); }

void ResultTable::NewRow::appendWhole(long long value) {
  constexpr std::size_t kDigits = 24;  // a sign and 19 digits at most
  char* out = room(kDigits);
  size_ = static_cast<std::size_t>(std::to_chars(out, out + kDigits, value).ptr - text_.data());
}

void ResultTable::addRow(const NewRow& row, Color color) {
  Store& s = *store_;
  const std::size_t count = std::min(row.cells_, static_cast<std::size_t>(columnCount()));
  if (s.words.size() < count) s.words.resize(count);
  // Three counts, then a head byte and perhaps a long text's count for each cell.
  const std::string_view texts = row.texts();
  char* out = s.room(3 * 10 + count * 11 + texts.size());
  out = WriteCount(out, s.colourSlot(color));
  out = WriteCount(out, rows_.size() + 1);
  out = WriteCount(out, count);
  std::size_t begin = 0;
  for (std::size_t c = 0; c < count; ++c) {
    const std::string_view text(texts.data() + begin, row.ends_[c] - begin);
    begin = row.ends_[c];
    if (text.size() <= kMaxWordLength && BeyondAscii(text)) {
      if (const int k = s.words[c].find(text); k >= 0) {
        *out++ = static_cast<char>(kWord | static_cast<unsigned>(k));
        continue;
      }
    }
    if (text.size() < kLongText) {
      *out++ = static_cast<char>(text.size());
    } else {
      *out++ = static_cast<char>(kLongText);
      out = WriteCount(out, text.size());
    }
    CopyShortText(out, text.data(), text.size());
    out += text.size();
  }
  s.starts.push_back(s.keep(out));
  rows_.push_back(static_cast<std::uint32_t>(s.starts.size() - 1));
  dataTouched();
}

void ResultTable::addRow(std::initializer_list<std::string_view> cells, Color color) {
  NewRow row;
  for (const std::string_view text : cells) row << row.typed(text);
  addRow(row, color);
}

void ResultTable::clearRows() {
  // Rows another table shows stay with it.
  store_ = std::make_shared<Store>();
  rows_ = {};
  if (selectedRow() >= 0) setSelectedRow(-1);
  dataTouched();
}

void ResultTable::reserveRows(std::size_t n) {
  rows_.reserve(n);
  store_->starts.reserve(n);
}

void ResultTable::startRun(std::uint64_t total, bool plainUntilFinished) {
  clearRows();
  plainUntilFinished_ = plainUntilFinished;
  padded_ = !plainUntilFinished;
  numberWidth_ = DigitCount(total);
}

void ResultTable::finishRun() {
  store_->ahead.drop();
  if (!plainUntilFinished_) return;
  padded_ = true;
  numberWidth_ = DigitCount(static_cast<std::uint64_t>(rowCount()));
  dataTouched();
}

double ResultTable::shownNumber(int c, int r, bool percent) const {
  return NumberShown(cellView(c, r), percent);
}

const std::vector<double>* ResultTable::shownNumbers(int c, bool percent) const {
  if (c == pileColumn_ || c < 0 || c >= columnCount()) return nullptr;
  Store& s = *store_;
  auto kept = std::find_if(s.numbers.begin(), s.numbers.end(),
                           [&](const Store::Numbers& n) { return n.column == c && n.percent == percent; });
  std::vector<double>& values =
      kept != s.numbers.end() ? kept->values : s.numbers.emplace_back(Store::Numbers{c, percent, {}}).values;
  if (values.size() < s.starts.size()) {
    // Read in the order the rows were stored, which is their order in memory.
    values.reserve(s.starts.size());
    for (std::size_t i = values.size(); i < s.starts.size(); ++i) {
      if (i + kAhead < s.starts.size()) FetchAhead(s.starts[i + kAhead]);
      values.push_back(NumberShown(shownCell(s.starts[i], c), percent));
    }
  }
  return &values;
}

void ResultTable::sortAscending(int c, bool percent) {
  struct Keyed {
    double key;
    std::uint32_t row;
  };
  std::vector<Keyed> keyed(rows_.size());
  if (const std::vector<double>* numbers = shownNumbers(c, percent)) {
    for (std::size_t r = 0; r < rows_.size(); ++r) keyed[r] = {(*numbers)[rows_[r]], rows_[r]};
  } else {
    for (std::size_t r = 0; r < rows_.size(); ++r) keyed[r] = {shownNumber(c, static_cast<int>(r), percent), rows_[r]};
  }
  // Equal numbers keep their order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = keyed[r].row;
  dataTouched();
}

void ResultTable::reverseRows() {
  std::reverse(rows_.begin(), rows_.end());
  dataTouched();
}

std::vector<int> ResultTable::rowsWithin(const std::vector<Interval>& intervals) const {
  std::vector<const std::vector<double>*> numbers;
  for (const Interval& i : intervals) numbers.push_back(shownNumbers(i.column, i.percent));
  std::vector<int> kept;
  for (int r = 0; r < rowCount(); ++r) {
    bool keep = true;
    for (std::size_t k = 0; k < intervals.size() && keep; ++k) {
      const Interval& i = intervals[k];
      const double v = numbers[k] ? (*numbers[k])[rows_[static_cast<std::size_t>(r)]] : shownNumber(i.column, r, i.percent);
      keep = v == -HUGE_VAL ? i.dashPasses : i.lower <= v && v <= i.upper;
    }
    if (keep) kept.push_back(r);
  }
  return kept;
}

void ResultTable::showRowsOf(const ResultTable& source, const std::vector<int>& rows) {
  store_ = source.store_;
  rows_.clear();
  rows_.reserve(rows.size());
  for (const int r : rows) rows_.push_back(source.rows_[static_cast<std::size_t>(r)]);
  pileColumn_ = source.pileColumn_;
  padded_ = source.padded_;
  numberWidth_ = source.numberWidth_;
  plainUntilFinished_ = source.plainUntilFinished_;
  if (selectedRow() >= rowCount()) setSelectedRow(-1);
  dataTouched();
}

}  // namespace vk
