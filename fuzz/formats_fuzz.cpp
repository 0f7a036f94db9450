// The number formats against exact decimal rounding: F(p, n) and the general
// format of any double give the reference's text, and every text written
// for a finite value reads back as a number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/common/number.h"
#include "fuzz/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double) + 2) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  // The precisions and decimals the program uses, and some beyond.
  const int precision = data[sizeof value] % 20;
  const int decimals = data[sizeof value + 1] % 16;

  const std::string fixed = vk::FormatFixed(value, precision, decimals);
  if (fixed != vk::fuzz::FixedFormat(value, precision, decimals)) std::abort();
  if (!vk::fuzz::ReadsBack(fixed)) std::abort();

  const std::string general = vk::FormatGeneral(value);
  if (general != vk::fuzz::GeneralFormat(value)) std::abort();
  std::string into = fixed;  // a string that already holds a text
  vk::FormatGeneralInto(into, value);
  if (into != general) std::abort();
  double back = 0;
  if (!vk::fuzz::Strict(general, back)) std::abort();
  // Fifteen significant digits: the text is within half a unit of the 15th digit
  // (5e-15 of the value at most), the reading back within one more rounding.
  if (value != 0 && std::fabs(back - value) > std::fabs(value) * 5.2e-15) std::abort();
  return 0;
}
