#pragma once
// Display-width text alignment.
//
// Texts are UTF-8 std::string throughout the program. Widths are counted the
// way the sheets were always laid out: every UTF-16 code unit is one column,
// and a unit from U+1000 to U+9FA5 (CJK ideographs and many CJK symbols)
// counts one extra column.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vk {

// Number of UTF-16 code units of `text` in U+1000..U+9FA5 (stops at a NUL).
int WideCharCount(std::string_view text);
// Number of UTF-16 code units of `text`.
int Utf16Length(std::string_view text);
// Display width: Utf16Length + WideCharCount.
int DisplayWidth(std::string_view text);

// Whether `text` holds a byte beyond ASCII, read eight bytes at a time: most
// texts a result row or file line holds are numbers, one column a byte.
inline bool BeyondAscii(std::string_view text) {
  const char* p = text.data();
  const std::size_t n = text.size();
  std::uint64_t bits = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, p + i, 8);
      bits |= eight;
    }
    std::uint64_t last;
    std::memcpy(&last, p + n - 8, 8);
    bits |= last;
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    bits = head | tail;
  } else {
    for (std::size_t i = 0; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
  }
  return (bits & 0x8080808080808080ULL) != 0;
}

// Pad `text` with `fill` (repeated as a whole) to `width` display columns.
// A text as wide as the field or wider comes back unchanged.
std::string PadRight(std::string_view text, std::string_view fill, int width);
std::string PadLeft(std::string_view text, std::string_view fill, int width);
// The odd missing column goes to the left.
std::string PadCentre(std::string_view text, std::string_view fill, int width);
// Blank-filled shorthands, the usual case.
inline std::string PadRight(std::string_view text, int width) { return PadRight(text, " ", width); }
inline std::string PadLeft(std::string_view text, int width) { return PadLeft(text, " ", width); }
inline std::string PadCentre(std::string_view text, int width) { return PadCentre(text, " ", width); }
std::string Spaces(int count);
// `count` copies of `piece`; count <= 0 gives "".
std::string Repeat(std::string_view piece, int count);

// UTF-8 <-> UTF-16 code point helpers used by the width functions and the file encoder.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// ---- characters no input, sheet line or saved file ever holds ----
//
// The control characters of both sets (U+0000 to U+001F, U+007F to U+009F),
// the Arabic letter mark, the left-to-right and right-to-left marks, the line
// and paragraph separators, the embeddings and overrides and the isolates,
// and the characters that show nothing at all: the zero-width space,
// non-joiner and joiner, the word joiner and the zero-width no-break space
// (U+FEFF). They have no place in a number or a word, would break a sheet
// line or a saved file, or turn or split the text around them invisibly
// (text copied from web pages and documents carries the zero-width ones, so
// that "2", U+200B, "5" looks like 25). Inputs drop them as they are typed or
// pasted, and a file writer refuses a line that holds one. Every one of them
// lies below U+10000.
struct CharacterRange {
  char32_t first, last;
};
inline constexpr CharacterRange kForbiddenCharacters[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200B, 0x200F}, {0x2028, 0x202E},
    {0x2060, 0x2060}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
};
constexpr bool IsForbiddenCharacter(char32_t c) {
  for (const CharacterRange& r : kForbiddenCharacters)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// Of those, the ones that separate what stands on either side of them: the
// tab, line feed, vertical tab, form feed and carriage return, the next line
// (U+0085, the line end of some older systems' text) and the line and
// paragraph separators (a row pasted from a spreadsheet, a pasted line end).
constexpr bool IsSeparatorCharacter(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// What an input keeps of a text typed or pasted into it: the forbidden
// characters dropped, except that separators between other characters become
// one space (a run of them, one space), so that "1200\t1800" stays two numbers
// and is refused as such instead of joining into one; at either end of the
// text they are dropped ("1200\r\n" keeps 1200). A text without a forbidden
// character comes back as it is. With `cursor` (an index into `typed`), the
// cursor is moved to the same place among the characters kept.
std::u16string InputText(std::u16string_view typed, std::size_t* cursor = nullptr);
// Whether InputText would change `typed`.
bool HoldsForbiddenCharacter(std::u16string_view typed);

// The most characters (UTF-16 code units) an input takes. A longer text is
// not taken at all: no input is ever read from a text cut short.
constexpr int kMaxInputLength = 32767;

// Whether a character shows nothing a reader can tell apart from a blank or
// from nothing: the forbidden characters, blanks other than the space (the
// no-break and ideographic spaces, the typographic spaces), and the format
// characters that draw nothing (zero-width spaces and joiners, word joiner,
// soft hyphen, byte-order mark, bidirectional and invisible operators,
// variation selectors, Hangul fillers, tags). A text quoted back to the user
// names such a character by its code.
constexpr bool IsInvisibleCharacter(char32_t c) {
  return IsForbiddenCharacter(c) || c == 0x00A0 || c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 ||
         c == 0x1680 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFFB) ||
         (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace vk
