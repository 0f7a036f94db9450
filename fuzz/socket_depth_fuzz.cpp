// The socket depth text: any text reads as a multiple of the base size (the
// part before the letter, strictly, with only blanks after the letter) or as
// millimetres, as the strict conversion reads those parts, and is never an
// error; what the program writes for a depth reads
// back as the same kind of depth with the value the text says.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"
#include "fuzz/reference.h"

namespace {

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

vk::SocketDepth Parse(std::string_view text, double base, bool& threw) {
  threw = false;
  try {
    return vk::ParseSocketDepth(text, base);
  } catch (const vk::ConversionError&) {
    threw = true;
    return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double base = 0;
  std::memcpy(&base, data, sizeof base);
  if (!std::isfinite(base)) base = 1000;
  const std::string_view text(reinterpret_cast<const char*>(data) + sizeof base, size - sizeof base);

  bool threw = false;
  const vk::SocketDepth r = Parse(text, base, threw);
  double expected = 0;
  const std::size_t letter = text.find('d');
  if (letter != std::string_view::npos) {
    // A multiple: an unreadable one is no depth, as an unreadable millimetre text is none.
    const bool number = vk::fuzz::Strict(text.substr(0, letter), expected);
    if (threw || !r.multiple) std::abort();
    if (!number) {
      if (r.valid) std::abort();
      return 0;
    }
    // Only blanks may follow the letter.
    const bool whole = vk::fuzz::Trim(text.substr(letter + 1)).empty();
    if (r.valid != whole || !Same(r.factor, expected) || !Same(r.hr, expected * base)) std::abort();
  } else {
    const bool number = vk::fuzz::Strict(text, expected);
    if (threw || r.multiple || r.valid != number) std::abort();
    if (number && !Same(r.hr, expected)) std::abort();
  }
  if (!r.valid) return 0;
  // An accepted depth is a number a calculation can carry, in both readings.
  if (r.acceptable() && !(std::isfinite(r.hr) && r.hr >= 0 && std::fabs(r.hr) <= 1e50 && std::isfinite(r.factor)))
    std::abort();

  // Written back as the optimisation page writes a depth, and read again.
  const std::string written = r.multiple ? vk::FormatFixed(r.factor, 15, 1) + "d" : vk::FormatGeneral(r.hr);
  const vk::SocketDepth again = Parse(written, base, threw);
  if (threw || !again.valid || again.multiple != r.multiple) std::abort();
  double shown = 0;
  if (!vk::fuzz::Strict(r.multiple ? written.substr(0, written.size() - 1) : written, shown)) std::abort();
  if (!Same(r.multiple ? again.factor : again.hr, shown)) std::abort();
  return 0;
}
