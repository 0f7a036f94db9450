/*
 * Drives an optimisation run over four section types. For each value of the type row, `enumerate`
 * recurses through that type's loop list with `run`, setting each looped row's index and calling
 * `visit` at the innermost level. `total` repeats the same recursion over row counts, branching on
 * actual values only where a later loop reads the row as a selector or gate. `looped` marks the
 * rows the chosen types may loop over. The accessors turn a combination into its type, sizes and
 * depth in metres, and `shownDepthMetres` makes the computed depth match what the cell text reads
 * back as through `DepthMetresOfCell`.
 */
#include "calc/common/page/section_enumeration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk {

namespace {

// Ordered so that `TypeIndex` of type number n picks entry n − 1; `SectionTypeOfWord` searches the
// same order.
constexpr SectionType kTypes[] = {SectionType::Circular, SectionType::Elliptical, SectionType::Rectangular,
                                  SectionType::Square};

bool IsRound(SectionType t) { return t == SectionType::Circular || t == SectionType::Elliptical; }

// How a depth cell writes the row's value: a multiple with one decimal,
// millimetres with none.
constexpr int kDepthCellPrecision = 10;
int DepthCellDecimals(bool multiple) { return multiple ? 1 : 0; }

// A length in metres of a multiple of a size in millimetres; a multiple of a
// huge size in metres first, so that the depth itself is still a number for
// the size's own check to refuse.
double MultipleMetres(double multiple, double base) {
  const double mm = multiple * base;
  // Example: a multiple of 2 and a base of 1e308 mm overflows to infinity, so the base is scaled
  // first: 2 × 1e305 = 2e305 m, which is still finite.
  return std::isfinite(mm) ? mm / 1000 : multiple * (base / 1000);
}

// The list index of type number `n` (1..4); anything else has no loops.
int TypeIndex(double n) {
  // Truncates, so 2.7 gives index 1; 0 or 5 give -1.
  const auto i = static_cast<int>(n) - 1;
  return i >= 0 && i < 4 ? i : -1;
}

}  // namespace

SectionEnumeration::Loop SectionEnumeration::Loop::ChosenBy(int selector, std::vector<int> rows) {
  // Row -1, so only the selector and its list decide the row.
  Loop l(-1);
  l.selector = selector;
  l.rows = std::move(rows);
  return l;
}

SectionEnumeration::Loop SectionEnumeration::Loop::When(int gate, double value, Loop inner) {
  // Keeps inner's row or selector and only adds the gate.
  inner.gate = gate;
  inner.gateValue = value;
  return inner;
}

int SectionEnumeration::Loop::rowFor(double selectorValue) const {
  if (selector < 0) return row;
  if (rows.empty()) return -1;
  // Example with rows {5, 7}: value 1 gives 5, 2 gives 7, 9 clamps to 7, and 0 or less clamps to
  // 5. A -1 entry in the list comes back as -1, which callers treat as no loop.
  const long long i = std::clamp(static_cast<long long>(selectorValue) - 1, 0LL, static_cast<long long>(rows.size()) - 1);
  return rows[static_cast<std::size_t>(i)];
}

SectionEnumeration::SectionEnumeration(Rows rows, std::array<Loops, 4> loops)
    : rows_(rows), loops_(std::move(loops)) {}

std::vector<bool> SectionEnumeration::looped(std::size_t rowCount, const Values& values) const {
  std::vector<bool> looped(rowCount, false);
  auto mark = [&looped](int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < looped.size()) looped[static_cast<std::size_t>(row)] = true;
  };
  mark(rows_.type);
  // Only types that actually occur among the run's type values add their loops.
  for (double t : values(rows_.type)) {
    const int type = TypeIndex(t);
    if (type < 0) continue;
    for (const Loop& loop : loops_[static_cast<std::size_t>(type)]) {
      // A plain row is marked whenever its type occurs; gates are not consulted here.
      if (loop.selector < 0) {
        mark(loop.row);
        continue;
      }
      // A selector row is itself a loop of the same list, and only small
      // numbered choices select: its values are few.
      mark(loop.selector);
      // Marks every row that any of the selector's values could pick.
      for (double v : values(loop.selector)) mark(loop.rowFor(v));
    }
  }
  return looped;
}

void SectionEnumeration::run(OptimisationCombination& c, const Loops& loops, std::size_t k,
                             const std::function<void()>& visit) const {
  if (k == loops.size()) {
    visit();
    return;
  }
  const Loop& loop = loops[k];
  // A closed gate or a -1 row skips this loop and leaves that row's index as it stands.
  const bool open = loop.gate < 0 || c.value(loop.gate) == loop.gateValue;
  // The selector's value is read from `c` as it stands, so it reflects an outer loop only if the
  // selector's loop comes earlier in the list.
  const int row = open ? loop.rowFor(loop.selector >= 0 ? c.value(loop.selector) : 0) : -1;
  if (row < 0) {
    run(c, loops, k + 1, visit);
    return;
  }
  // A row with zero values visits nothing beneath it, but its index is still reset to 0
  // afterwards.
  for (std::size_t i = 0; i < c.count(row); ++i) {
    c.setIndex(row, i);
    run(c, loops, k + 1, visit);
  }
  // Rows outside the next combination's loops read their first value.
  c.setIndex(row, 0);
}

void SectionEnumeration::enumerate(OptimisationCombination& c, const std::function<void()>& visit) const {
  // Type values outside 1..4 contribute no combinations.
  for (std::size_t t = 0; t < c.count(rows_.type); ++t) {
    c.setIndex(rows_.type, t);
    const int type = TypeIndex(c.value(rows_.type));
    if (type >= 0) run(c, loops_[static_cast<std::size_t>(type)], 0, visit);
  }
}

long double SectionEnumeration::total(const std::vector<long double>& counts, const Values& values) const {
  // Count loop k onwards, with the values the selectors have taken so far.
  std::vector<double> chosen(counts.size(), 0);
  // `chosen` holds the selector and gate values indexed by row, so any selector or gate row must
  // be below `counts.size()`.
  std::function<long double(const Loops&, std::size_t)> count = [&](const Loops& loops, std::size_t k) -> long double {
    if (k == loops.size()) return 1;
    const Loop& loop = loops[k];
    const bool open = loop.gate < 0 || chosen[static_cast<std::size_t>(loop.gate)] == loop.gateValue;
    const int row = open ? loop.rowFor(loop.selector >= 0 ? chosen[static_cast<std::size_t>(loop.selector)] : 0) : -1;
    if (row < 0) return count(loops, k + 1);
    // Only a row that a later loop reads as its selector or gate needs a branch per value; every
    // other row just multiplies.
    const bool selects = std::any_of(loops.begin() + static_cast<std::ptrdiff_t>(k) + 1, loops.end(),
                                     [row](const Loop& l) { return l.selector == row || l.gate == row; });
    // Example: a circle's loops d, depth and frk with counts 3, 3 and 3 give 27; a mode row with
    // values {1, 2} selecting a 2-value or a 3-value row gives 2 + 3 = 5.
    if (!selects) return counts[static_cast<std::size_t>(row)] * count(loops, k + 1);
    long double n = 0;
    for (double v : values(row)) {
      chosen[static_cast<std::size_t>(row)] = v;
      n += count(loops, k + 1);
    }
    return n;
  };
  long double total = 0;
  for (double t : values(rows_.type)) {
    const int type = TypeIndex(t);
    if (type >= 0) total += count(loops_[static_cast<std::size_t>(type)], 0);
  }
  return total;
}

SectionType SectionEnumeration::type(const OptimisationCombination& c) const {
  const int i = TypeIndex(c.value(rows_.type));
  // A type value outside 1..4 falls back to the first entry, circular.
  return kTypes[i < 0 ? 0 : i];
}

// Circular and elliptical both start with d.
int SectionEnumeration::firstRow(const OptimisationCombination& c) const {
  switch (type(c)) {
    case SectionType::Rectangular:
      return rows_.a;
    case SectionType::Square:
      return rows_.side;
    default:
      return rows_.d;
  }
}

// A circle falls to the default and also gets d, but `second` reports 0 for it.
int SectionEnumeration::secondRow(const OptimisationCombination& c) const {
  switch (type(c)) {
    case SectionType::Elliptical:
      return rows_.c;
    case SectionType::Rectangular:
      return rows_.b;
    case SectionType::Square:
      return rows_.side;
    default:
      return rows_.d;
  }
}

double SectionEnumeration::first(const OptimisationCombination& c) const { return c.value(firstRow(c)); }

double SectionEnumeration::second(const OptimisationCombination& c) const {
  return type(c) == SectionType::Circular ? 0 : c.value(secondRow(c));
}

double SectionEnumeration::depthBase(const OptimisationCombination& c) const {
  switch (type(c)) {
    case SectionType::Rectangular:
      // The smaller of a and b by value, whichever row holds it.
      return std::min(c.value(rows_.a), c.value(rows_.b));
    case SectionType::Square:
      return c.value(rows_.side);
    default:
      return c.value(rows_.d);
  }
}

char SectionEnumeration::depthLetter(const OptimisationCombination& c) const { return IsRound(type(c)) ? 'd' : 'b'; }

double SectionEnumeration::depthMetres(const OptimisationCombination& c, int depthRow) const {
  const double v = c.value(depthRow);
  // A plain value is millimetres, so 2000 gives 2 m; a multiple 2.0 with d = 1500 gives 3 m.
  if (!c.multiple(depthRow)) return v / 1000;
  return MultipleMetres(v, depthBase(c));
}

ResultRow::Cell SectionEnumeration::depthCell(const OptimisationCombination& c, int depthRow) const {
  const double v = c.value(depthRow);
  const bool multiple = c.multiple(depthRow);
  const int decimals = DepthCellDecimals(multiple);
  if (!multiple) return ResultRow::fixed(v, kDepthCellPrecision, decimals);
  // The letter follows the section: "d" for round sections, "b" for the others.
  return ResultRow::fixed(v, kDepthCellPrecision, decimals, depthLetter(c) == 'd' ? "d" : "b");
}

double SectionEnumeration::shownDepthMetres(const OptimisationCombination& c, int depthRow) const {
  const double v = c.value(depthRow);
  const bool multiple = c.multiple(depthRow);
  // The number the cell's text reads as; the value itself where the text is
  // no number (beyond the largest double). A run meets each depth for every
  // size and rock value in turn, and a depth of a half such as 1.35 reads
  // only from its text: each depth is read once, not once a combination.
  struct Shown {
    double value;
    bool multiple;
    double shown;
  };
  // The initial NaN equals no value, so the first call on each thread always parses.
  thread_local Shown last{std::numeric_limits<double>::quiet_NaN(), false, 0};
  // Only a change of value or of kind re-reads the text; runs of combinations at the same depth
  // reuse the cached number.
  if (!(v == last.value && multiple == last.multiple)) {
    double shown = 0;
    // If the value can't be shown as a number, the raw value is used.
    if (!TryShownFixed(v, kDepthCellPrecision, DepthCellDecimals(multiple), shown)) shown = v;
    last = {v, multiple, shown};
  }
  const double shown = last.shown;
  if (!multiple) return shown / 1000;
  // The size cells hold the sizes' general texts, as the size fields do.
  return MultipleMetres(shown, ShownGeneral(depthBase(c)));
}

std::optional<SectionType> SectionTypeOfWord(std::string_view word) {
  // Asked for every line of a result file: the words are measured once.
  static const std::array<std::string_view, std::size(kTypes)> words = [] {
    std::array<std::string_view, std::size(kTypes)> w;
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = SectionWord(kTypes[i]);
    return w;
  }();
  for (std::size_t i = 0; i < words.size(); ++i)
    if (word == words[i]) return kTypes[i];
  return std::nullopt;
}

// Square selects the rectangle's item 2; the other types use their enum value as the item.
int SectionItem(SectionType t) { return t == SectionType::Square ? 2 : static_cast<int>(t); }

bool TakeBackSection(std::string_view word, const std::function<void(int item)>& selectType, Edit& first,
                     Edit& second, std::string_view firstCell, std::string_view secondCell) {
  const std::optional<SectionType> t = SectionTypeOfWord(word);
  if (!t) return false;
  selectType(SectionItem(*t));
  first.setText(std::string(firstCell));
  // A circle's second size is always written as "0", whatever its cell holds.
  second.setText(*t == SectionType::Circular ? std::string("0") : std::string(secondCell));
  return true;
}

double DepthMetresOfCell(std::string_view depthCell, SectionType type, std::string_view firstCell,
                         std::string_view secondCell) {
  const bool round = IsRound(type);
  // Example: "2.0d" with a first cell of "1500" gives 2.0 × 1500 / 1000 = 3 m; a rectangle's
  // "2.0b" multiplies the second cell; "2000" with no letter gives 2 m.
  const auto p = depthCell.find(round ? 'd' : 'b');
  if (p == std::string_view::npos) return StrToFloat(depthCell) / 1000;
  return StrToFloat(depthCell.substr(0, p)) * StrToFloat(round ? firstCell : secondCell) / 1000;
}

std::vector<OptionRow> SectionOptionRows(std::string shortSideMinimum) {
  using K = RangeKind;
  const OptionText size = OptionText::General();
  // The order type, d, c, a, b, side is the order the header promises.
  return {
      {.item = "桩身截面类型", .minimum = "1", .maximum = "4", .step = "1", .note = "圆桩1/椭圆桩2/矩形桩3/方桩4",
       .kind = K::Integer, .low = 1, .high = 4},
      {.item = "桩身直径 d(mm)", .minimum = "1000", .maximum = "2000", .step = "500", .note = "桩径取值范围",
       .kind = K::Real, .negativeMessage = "桩径不能为负值", .text = size},
      {.item = "椭圆直段长度 c(mm)", .minimum = "1000", .maximum = "2000", .step = "500", .note = "椭圆直段取值范围",
       .kind = K::Real, .negativeMessage = "椭圆直段不能为负值", .text = size},
      {.item = "矩形桩长边尺寸 a(mm)", .minimum = "2000", .maximum = "3000", .step = "500",
       .note = "矩形桩长边取值范围", .kind = K::Real, .negativeMessage = "矩形长边不能为负值", .text = size},
      {.item = "矩形桩短边尺寸 b(mm)", .minimum = std::move(shortSideMinimum), .maximum = "2000", .step = "500",
       .note = "矩形桩短边取值范围", .kind = K::Real, .negativeMessage = "矩形短边不能为负值", .text = size},
      {.item = "方桩边长 a(mm)", .minimum = "1000", .maximum = "2000", .step = "500", .note = "方桩边长取值范围",
       .kind = K::Real, .negativeMessage = "方形边长不能为负值", .text = size},
  };
}

ResultColumn PileNumberColumn() {
  return {.header = "桩编号", .rawWidth = 70, .screenedWidth = 70, .cell = ResultCell::PileNumber()};
}
ResultColumn SectionWordColumn() { return ResultColumn::Plain("截面类型", false); }
ResultColumn FirstSizeColumn() { return ResultColumn::Plain("d|a(mm)", false, 80); }
ResultColumn SecondSizeColumn() { return ResultColumn::Plain("c|b(mm)", false); }

FileField SectionSizesField(int sectionColumn, int daColumn, int cbColumn) {
  // An unrecognised word matches no type, so all four fields get the dash.
  return FileField::Custom([=](sheet::FieldLine& line, const FileField::RowCells& cells) {
    const std::optional<SectionType> t = SectionTypeOfWord(CellOf(cells, sectionColumn));
    const bool ellipse = t == SectionType::Elliptical;
    const bool rectangle = t == SectionType::Rectangular || t == SectionType::Square;
    // The d|a cell is written as d for circles and ellipses, and as a for rectangles and squares.
    line.fieldOrDash(ellipse || t == SectionType::Circular, CellOf(cells, daColumn), sheet::kRight6Gap4);
    line.fieldOrDash(ellipse, CellOf(cells, cbColumn), sheet::kRight6Gap4);
    // A square repeats its side in both the a and b fields.
    line.fieldOrDash(rectangle, CellOf(cells, daColumn), sheet::kRight6Gap4);
    line.fieldOrDash(rectangle, CellOf(cells, cbColumn), sheet::kRight6Gap4);
  });
}

}  // namespace vk
