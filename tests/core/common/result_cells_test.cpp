// The writers a calculation fills a result row with, over values of every
// kind and the ways the pages write them: each cell shows the formatter's own
// text byte for byte, and sorting and screening read the number that text
// reads as, failing as reading it fails.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"
#include "calc/common/page/result_table.h"

namespace vk {
namespace {

using Cell = ResultRow::Cell;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values on and beside rounding ties, signed zeros, the ends of a double's
// range, what is not a number, and a spread of ordinary ones.
std::vector<double> Values() {
  std::vector<double> v = {0.0,
                           -0.0,
                           0.125,
                           -0.125,
                           1.005,
                           2.5,
                           -2.5,
                           0.004,
                           -0.004,
                           0.005,
                           -0.005,
                           0.5,
                           -0.5,
                           9.995,
                           0.995,
                           99.5,
                           12.5,
                           std::nextafter(12.5, 0.0),
                           std::nextafter(12.5, 20.0),
                           1234.565,
                           1239.9,
                           -1239.9,
                           1299.0,
                           -99.0,
                           0.1 + 0.2,
                           0.12499999999999999,
                           1e-6,
                           1e-5,
                           1e-300,
                           -1e-300,
                           DBL_TRUE_MIN,
                           123456.789,
                           123456789.0,
                           9999999.5,
                           99999999.5,
                           1e14 - 0.5,
                           1e15,
                           1e15 + 0.5,
                           1e16,
                           9007199254740993.0,
                           1e20,
                           -1e20,
                           1e300,
                           -1e300,
                           DBL_MAX,
                           -DBL_MAX,
                           kInf,
                           -kInf,
                           kNaN};
  // Numbers of every magnitude a page shows, and their halves.
  std::uint64_t seed = 88172645463325252ULL;
  for (int i = 0; i < 600; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
    const double x = (unit - 0.5) * std::pow(10.0, static_cast<int>(seed % 19) - 6);
    v.push_back(x);
    v.push_back(std::round(x * 1000) / 1000 + 0.0005);
  }
  return v;
}

// The texts the writers wrote when rows kept texts.
std::string Whole(long long w) {
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, w).ptr);
}
// A share in whole percent, or "-" when it has no value.
std::string Percent(double v, int p) {
  if (!std::isfinite(v)) return "-";
  std::string out;
  AppendFixed(out, v, p, 0);
  return out + '%';
}
std::string FixedOfGeneral(double v, int p, int n) {
  std::string out;
  AppendFixedOfGeneral(out, v, p, n);
  return out;
}

struct Written {
  Cell cell;
  std::string text;  // the formatter's text
  bool percent;      // read as a percent column
};

// Every writer over the values, in the ways the pages write them and some
// they do not.
std::vector<Written> EveryWriter() {
  const ResultRow row;
  std::vector<Written> out;
  for (const double v : Values()) {
    for (const auto& [p, n] : {std::pair{10, 2}, {7, 2}, {15, 3}, {3, 2}, {10, 0}, {7, 1}, {1, 0}, {17, 4}, {10, 12}}) {
      out.push_back({row.fixed(v, p, n), FormatFixed(v, p, n), false});
      out.push_back({row.fixedOfGeneral(v, p, n), FixedOfGeneral(v, p, n), false});
    }
    for (int item = kTwoDecimals; item <= kHundreds; ++item)
      for (const int p : {7, 10}) out.push_back({row.byPrecision(v, item, p), FormatByPrecision(v, item, p), false});
    for (const int p : {10, 15, 3}) out.push_back({row.percent(v, p), Percent(v, p), true});
    out.push_back({row.general(v), FormatGeneral(v), false});
    if (std::isfinite(v) && std::fabs(v) < 9e18) out.push_back({row.whole(static_cast<long long>(v)), Whole(static_cast<long long>(v)), false});
  }
  for (const long long w : {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min(),
                            (1LL << 53) + 1, -(1LL << 53) - 1, 0LL})
    out.push_back({row.whole(w), Whole(w), false});
  return out;
}

// The number a cell showing `text` reads as, the way sorting read texts; no
// value when reading it fails.
std::optional<double> ReadBack(const std::string& text, bool percent) {
  if (text == "-") return -HUGE_VAL;
  double v = 0;
  if (!TryStrToFloat(percent ? text.substr(0, text.find('%')) : text, v)) return std::nullopt;
  return v;
}

bool SameNumber(double a, double b) { return std::signbit(a) == std::signbit(b) && (a == b || (a != a && b != b)); }

// Columns: pile number, the written cell, its text as a typed text.
struct Row3 {
  Form form{"F"};
  ResultTable t{&form, "t", {{"No"}, {"cell"}, {"text"}}};
  Row3() { t.setPileNumberColumn(0); }
};

TEST(ResultCells, EveryWriterShowsTheFormattersTextAndReadsAsIt) {
  const std::vector<Written> written = EveryWriter();
  Row3 f;
  ResultRow row;
  f.t.startRun(written.size(), false);
  for (const Written& w : written) {
    row.clear();
    row << row.blank() << w.cell << row.typed(w.text);
    f.t.addRow(row);
  }
  std::vector<std::string_view> views;
  for (int r = 0; r < f.t.rowCount(); ++r) {
    const Written& w = written[static_cast<std::size_t>(r)];
    const std::string what = w.text + " row " + std::to_string(r);
    // Shown alone, in its row, and taken back.
    ASSERT_EQ(f.t.cellView(1, r), w.text) << what;
    f.t.cellViews(r, views);
    ASSERT_EQ(views[1], w.text) << what;
    ASSERT_EQ(views[2], w.text) << what;
    ASSERT_EQ(f.t.row(r)[1], w.text) << what;
    // Its number: the text's, or the text's failure to be one.
    for (const bool percent : {w.percent, false}) {
      const std::optional<double> expected = ReadBack(w.text, percent);
      if (expected) {
        ASSERT_TRUE(SameNumber(f.t.shownNumber(1, r, percent), *expected)) << what;
      } else {
        ASSERT_THROW(f.t.shownNumber(1, r, percent), ConversionError) << what;
      }
    }
  }
}

// A column with a cell that shows no number ("NAN", "INF") is neither sorted
// nor screened: reading its text fails.
TEST(ResultCells, ACellShowingNoNumberStopsSortAndScreening) {
  const ResultRow w;
  for (const Cell& bad : {w.fixed(kNaN, 10, 2), w.general(kInf), w.fixedOfGeneral(-kInf, 10, 2), w.byPrecision(kNaN, 0)}) {
    Row3 f;
    f.t.startRun(2, false);
    ResultRow row;
    row << row.blank() << w.fixed(1, 10, 2) << row.blank();
    f.t.addRow(row);
    row.clear();
    row << row.blank() << bad << row.blank();
    f.t.addRow(row);
    double number = 0;
    EXPECT_FALSE(TryStrToFloat(f.t.cell(1, 1), number)) << f.t.cell(1, 1);
    EXPECT_THROW(f.t.sortAscending(1, false), ConversionError);
    EXPECT_THROW(f.t.rowsWithin({{1, false, 0, 1, false}}), ConversionError);
  }
}

}  // namespace
}  // namespace vk
