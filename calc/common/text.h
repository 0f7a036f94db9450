#pragma once
// Display-width text alignment.
//
// Texts are UTF-8 std::string throughout the program. Widths are counted the
// way the sheets were always laid out: every UTF-16 code unit is one column,
// and a unit from U+1000 to U+9FA5 (CJK ideographs and many CJK symbols)
// counts one extra column.
#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

// Number of UTF-16 code units of `text` in U+1000..U+9FA5 (stops at a NUL).
int WideCharCount(std::string_view text);
// Number of UTF-16 code units of `text`.
int Utf16Length(std::string_view text);
// Display width: Utf16Length + WideCharCount.
int DisplayWidth(std::string_view text);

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

}  // namespace vk
