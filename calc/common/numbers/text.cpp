#include "calc/common/numbers/text.h"

namespace vk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at text[pos] and advances pos past it.
// A byte that does not start a well-formed sequence (stray continuation byte,
// truncated or overlong sequence, encoded surrogate, value above U+10FFFF)
// yields U+FFFD and consumes only that one byte, so the widths agree with
// what ToUtf16 produces for the same text.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    cp = lead & 0x1Fu;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0Fu;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07u;
    min = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (text.size() - pos <= static_cast<std::size_t>(extra)) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((c & 0xC0u) != 0x80u) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

int WideCharCount(std::string_view text) {
  int count = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == 0) break;
    // Code points above U+FFFF become surrogates, which lie outside the range.
    if (cp >= 0x1000 && cp <= 0x9FA5) ++count;
  }
  return count;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  std::size_t pos = 0;
  while (pos < text.size()) length += NextCodePoint(text, pos) > 0xFFFF ? 2 : 1;
  return length;
}

int DisplayWidth(std::string_view text) {
  // Plain ASCII, most of what numbers and codes are: one column a byte.
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return static_cast<int>(text.size());
  // Utf16Length + WideCharCount in one pass: a result file pads millions of
  // words. Wide characters stop counting at a NUL, as WideCharCount does.
  int width = 0;
  bool wideCounts = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == 0) wideCounts = false;
    width += cp > 0xFFFF ? 2 : 1;
    if (wideCounts && cp >= 0x1000 && cp <= 0x9FA5) ++width;
  }
  return width;
}

std::string Repeat(std::string_view piece, int count) {
  std::string out;
  if (count <= 0 || piece.empty()) return out;
  out.reserve(piece.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

std::string Spaces(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

std::string PadRight(std::string_view text, std::string_view fill, int width) {
  const int missing = width - DisplayWidth(text);
  std::string out(text);
  if (missing > 0) out += Repeat(fill, missing);
  return out;
}

std::string PadLeft(std::string_view text, std::string_view fill, int width) {
  const int missing = width - DisplayWidth(text);
  if (missing <= 0) return std::string(text);
  std::string out = Repeat(fill, missing);
  out += text;
  return out;
}

std::string PadCentre(std::string_view text, std::string_view fill, int width) {
  const int missing = width - DisplayWidth(text);
  const int right = missing / 2;  // truncates toward zero: the odd column goes left
  const int left = missing - right;
  std::string out = Repeat(fill, left);
  out += text;
  out += Repeat(fill, right);
  return out;
}

// Both helpers keep the table arithmetic in a fixed order (divide the
// difference by the span, then multiply by the offset) so that interpolated
// coefficients are reproducible to the last bit; the build disables FMA
// contraction for the same reason.
std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, pos);
    if (cp > 0xFFFF) {
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      const char32_t low = utf16[++i];
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone surrogate has no UTF-8 form
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

bool HoldsForbiddenCharacter(std::u16string_view typed) {
  for (const char16_t u : typed)
    if (IsForbiddenCharacter(u)) return true;
  return false;
}

std::u16string InputText(std::u16string_view typed, std::size_t* cursor) {
  if (!HoldsForbiddenCharacter(typed)) return std::u16string(typed);
  // Every forbidden character lies below U+10000, so a code unit is tested
  // alone; the halves of a surrogate pair are never forbidden.
  std::u16string kept;
  kept.reserve(typed.size());
  const std::size_t at = cursor ? *cursor : 0;
  std::size_t keptBeforeCursor = 0;
  std::size_t separatorsFrom = typed.size();  // where a run of separators began, while one is open
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t u = typed[i];
    if (IsSeparatorCharacter(u)) {
      if (!kept.empty() && separatorsFrom == typed.size()) separatorsFrom = i;
      continue;
    }
    if (IsForbiddenCharacter(u)) continue;
    if (separatorsFrom != typed.size()) {
      kept += u' ';
      if (separatorsFrom < at) ++keptBeforeCursor;
      separatorsFrom = typed.size();
    }
    kept += u;
    if (i < at) ++keptBeforeCursor;
  }
  if (cursor) *cursor = keptBeforeCursor;
  return kept;
}

}  // namespace vk
