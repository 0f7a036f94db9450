// The number formats against exact decimal rounding: F(p, n) and the general
// format of any double give the reference's text, and every text written
// for a finite value reads back as a number (and, where FixedStable says so,
// as one that rounds to the same fixed text); the numbers ShownGeneral and
// ShownFixed give are those texts read, to the bit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/common/numbers/number.h"
#include "fuzz/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double) + 2) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) {
    // "NAN" and "INF" are no number.
    if (!std::isnan(vk::ShownGeneral(value))) std::abort();
    return 0;
  }
  // The precisions and decimals the program uses, and some beyond.
  const int precision = data[sizeof value] % 20;
  const int decimals = data[sizeof value + 1] % 23;

  // Any double, and one of the size most fields hold (the remainder is exact).
  for (const double v : {value, std::fmod(value, 1e7)}) {
    const std::string fixed = vk::FormatFixed(v, precision, decimals);
    if (fixed != vk::fuzz::FixedFormat(v, precision, decimals)) std::abort();
    if (!vk::fuzz::ReadsBack(fixed)) std::abort();
    double fixedBack = 0;
    if (!vk::fuzz::Strict(fixed, fixedBack)) std::abort();
    const double shownFixed = vk::ShownFixed(v, precision, decimals);
    if (std::memcmp(&shownFixed, &fixedBack, sizeof fixedBack) != 0) std::abort();
    std::string appended = "x";
    vk::AppendFixed(appended, v, precision, decimals);
    if (appended != "x" + fixed) std::abort();

    const std::string general = vk::FormatGeneral(v);
    if (general != vk::fuzz::GeneralFormat(v)) std::abort();
    appended = "x";
    vk::AppendGeneral(appended, v);
    if (appended != "x" + general) std::abort();
    double back = 0;
    if (!vk::fuzz::Strict(general, back)) std::abort();
    // Fifteen significant digits: the text is within half a unit of the 15th digit
    // (5e-15 of the value at most), the reading back within one more rounding.
    if (v != 0 && std::fabs(back - v) > std::fabs(v) * 5.2e-15) std::abort();
    const double shownGeneral = vk::ShownGeneral(v);
    if (std::memcmp(&shownGeneral, &back, sizeof back) != 0) std::abort();
    appended = "x";
    vk::AppendFixedOfGeneral(appended, v, precision, decimals);
    if (appended != "x" + vk::fuzz::FixedFormat(back, precision, decimals)) std::abort();
    // Where F(p, n) cannot move within that distance, the general text's
    // number gives the value's own fixed text.
    if (vk::FixedStable(v, precision, decimals, 1e-14 * std::fabs(v)) &&
        vk::FormatFixed(vk::InputToFloat(general), precision, decimals) != fixed)
      std::abort();
  }
  return 0;
}
