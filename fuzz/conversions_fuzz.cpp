// The strict conversion and an input's reading against strtod: the same
// texts are numbers, every number has the same value to the last bit, and an
// input reads every other text but blanks as NaN.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calc/common/numbers/number.h"
#include "fuzz/reference.h"

namespace {
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  double expected = 0, got = 0;
  const bool number = vk::fuzz::Strict(text, expected);
  if (vk::TryStrToFloat(text, got) != number) std::abort();
  if (number && !Same(got, expected)) std::abort();
  try {
    got = vk::StrToFloat(text);
    if (!number || !Same(got, expected)) std::abort();
  } catch (const vk::ConversionError& e) {
    if (number) std::abort();
    // The message quotes the text, never more than 40 characters of it, and
    // whole and well formed: neither a NUL nor a broken multibyte sequence
    // in the text cuts it short. A character the user can't see is named by
    // its code, at most ten bytes ("\U0001F3FB").
    const std::string_view message(e.what());
    if (message.size() > 40 * 10 + 64) std::abort();
    if (!message.ends_with("\" 不是有效的数字") || !vk::fuzz::ValidUtf8(message)) std::abort();
  }

  const double input = vk::InputToFloat(text), reference = vk::fuzz::Input(text);
  if (std::isnan(reference) ? !std::isnan(input) : !Same(input, reference)) std::abort();
  return 0;
}
