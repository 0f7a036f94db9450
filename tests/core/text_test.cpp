#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/text.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/common/controls/clock.h"

namespace vk {
namespace {

// ---- display width ----

struct WidthCase {
  std::string text;
  int wide;
  int units;
};

TEST(TextWidth, CountsUtf16UnitsAndWideRange) {
  const WidthCase cases[] = {
      {"", 0, 0},
      {"abc", 0, 3},
      {"桩基", 2, 2},
      {"，", 0, 1},                  // full-width comma lies above U+9FA5
      {"、", 1, 1},                  // ideographic comma lies inside the range
      {"（）：", 0, 3},
      {"ζ×²", 0, 3},                 // Greek and Latin-1 stay narrow
      {"≤√→▲", 4, 4},                // these symbols fall in U+1000..U+9FA5
      {"\u0FFF\u1000\u9FA5\u9FA6", 2, 4},  // both ends of the range
      {"𝜁", 0, 2},                   // beyond U+FFFF: a surrogate pair
      {std::string("桩\0基", 5), 1, 3},   // the wide count stops at a NUL
      {"a\xFF" "b", 0, 3},           // an invalid byte is one replacement unit
      {"\xE6\xA1" "a", 0, 3},        // a truncated sequence: one unit per byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WideCharCount(c.text), c.wide);
    EXPECT_EQ(Utf16Length(c.text), c.units);
    EXPECT_EQ(DisplayWidth(c.text), c.wide + c.units);
  }
}

// ---- padding ----

enum class Align { Left, Right, Centre };

struct PadCase {
  Align align;
  std::string text;
  std::string fill;
  int width;
  std::string expected;
};

TEST(TextPad, PadsToDisplayWidth) {
  const PadCase cases[] = {
      {Align::Left, "桩基", " ", 6, "桩基  "},
      {Align::Right, "桩基", " ", 6, "  桩基"},
      {Align::Centre, "abc", " ", 8, "   abc  "},
      {Align::Centre, "abc", " ", 7, "  abc  "},
      {Align::Centre, "abc", " ", 4, " abc"},  // the odd column goes left
      {Align::Right, "7", "0", 3, "007"},
      {Align::Right, "，", " ", 3, "  ，"},
      {Align::Right, "、", " ", 3, " 、"},
      {Align::Left, "a", "-=", 3, "a-=-="},  // the fill repeats whole
      {Align::Left, "", " ", 2, "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " @" + std::to_string(c.width));
    switch (c.align) {
      case Align::Left: EXPECT_EQ(PadRight(c.text, c.fill, c.width), c.expected); break;
      case Align::Right: EXPECT_EQ(PadLeft(c.text, c.fill, c.width), c.expected); break;
      case Align::Centre: EXPECT_EQ(PadCentre(c.text, c.fill, c.width), c.expected); break;
    }
  }
}

TEST(TextPad, WideOrFullTextIsNeverCut) {
  const std::string texts[] = {"桩基承载力", "桩基桩基ab", "abcdefghij", "abcdefgh"};
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    const int width = 8;
    ASSERT_GE(DisplayWidth(text), width);
    EXPECT_EQ(PadRight(text, width), text);
    EXPECT_EQ(PadLeft(text, width), text);
    EXPECT_EQ(PadCentre(text, width), text);
  }
}

TEST(TextPad, SpacesAndRepeat) {
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(-2), "");
  EXPECT_EQ(Repeat("ab", 3), "ababab");
  EXPECT_EQ(Repeat("ab", -1), "");
}

// ---- interpolation ----

TEST(TextInterp, LinearAndBilinearValues) {
  EXPECT_DOUBLE_EQ(LinearInterp(1, 10, 2, 20, 1.5), 15);
  EXPECT_DOUBLE_EQ(LinearInterp(1, 10, 2, 20, 3), 30);   // extrapolates, no clamp
  EXPECT_DOUBLE_EQ(LinearInterp(1, 10, 2, 20, 0), 0);
  EXPECT_DOUBLE_EQ(BilinearInterp(0, 1, 1, 2, 3, 4, 15, 30, 0.5, 22.5), 2.5);
  EXPECT_DOUBLE_EQ(BilinearInterp(0, 1, 1, 2, 3, 4, 15, 30, 1, 30), 4);    // corner f22
  EXPECT_DOUBLE_EQ(BilinearInterp(0, 1, 1, 2, 3, 4, 15, 30, 0, 45), 5);    // extrapolates in y
}

// Coefficient tables must reproduce to the last bit, so the arithmetic order
// is part of the contract. The inputs are chosen so that a reordered formula
// gives a different double; the guards prove the check can fail.
TEST(TextInterp, ArithmeticOrderIsExact) {
  const double x1 = 0.1, y1 = 0.7, x2 = 0.4, y2 = 1.3, x = 0.16000000000000003;
  const double linear = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
  ASSERT_NE(linear, y1 + (y2 - y1) * (x - x1) / (x2 - x1));
  EXPECT_EQ(LinearInterp(x1, y1, x2, y2, x), linear);

  const double bx1 = 1, bx2 = 2, f11 = 0.31, f21 = 0.47, f12 = 0.53, f22 = 0.83, by1 = 15, by2 = 30;
  const double bx = 1.05, by = 16.3;
  const double a = f11 + (f21 - f11) / (bx2 - bx1) * (bx - bx1);
  const double b = f12 + (f22 - f12) / (bx2 - bx1) * (bx - bx1);
  const double bilinear = a + (b - a) / (by2 - by1) * (by - by1);
  const double c = f11 + (f12 - f11) / (by2 - by1) * (by - by1);  // y first
  const double d = f21 + (f22 - f21) / (by2 - by1) * (by - by1);
  ASSERT_NE(bilinear, c + (d - c) / (bx2 - bx1) * (bx - bx1));
  EXPECT_EQ(BilinearInterp(bx1, f11, bx2, f21, f12, f22, by1, by2, bx, by), bilinear);
}

// ---- encoding ----

TEST(TextEncoding, ConvertsBothWays) {
  const std::string mixed = "桩基 ζ×² 𝜁 ok";
  EXPECT_EQ(ToUtf16(mixed), u"桩基 ζ×² 𝜁 ok");
  EXPECT_EQ(ToUtf8(ToUtf16(mixed)), mixed);
  EXPECT_EQ(ToUtf16("a\xFF" "b\xE6\xA1"), u"a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf16("\xC0\xAF\xED\xA0\x80"), std::u16string(5, u'\uFFFD'));  // overlong, surrogate
  EXPECT_EQ(ToUtf8(std::u16string{u'x', char16_t(0xD800), u'y', char16_t(0xDC00)}), "x\uFFFDy\uFFFD");
}

// ---- what an input keeps ----

TEST(InputText, DropsForbiddenCharactersAndSeparatesAtTabsAndLineEnds) {
  const struct {
    std::u16string typed;
    std::u16string kept;
  } cases[] = {
      // A row of a spreadsheet stays apart; a run of separators is one space.
      {u"1200\t1800\t100", u"1200 1800 100"},
      {u"1000\n1000", u"1000 1000"},
      {u"1000\r\n\r\n1000", u"1000 1000"},
      {u"1\u000B2\u000C3\u20284\u20295", u"1 2 3 4 5"},
      // The next line of the second set is a line end like the others; its
      // neighbours in that set are dropped.
      {u"25\u008525", u"25 25"},
      {u"1000\r\u0085\n1000", u"1000 1000"},
      {u"25\u0084\u008625", u"2525"},
      // Dropped characters inside a run neither split nor end it.
      {u"12\t\u202E\t00", u"12 00"},
      {u"12\u0086\u061C00", u"1200"},
      // At either end a separator goes.
      {u"1200\r\n", u"1200"},
      {u"\t\n1200\u2029", u"1200"},
      {u"\u008525\u0085", u"25"},
      {std::u16string(u"\u0000\t1200\t\u0007", 8), u"1200"},
      {u"\n\t\r", u""},
      // Every other forbidden character goes wherever it stands.
      {u"\u0001\u001F1\u007F2\u0080\u009F3\u061C\u200E\u200F4\u202A\u202E5\u2066\u20696", u"123456"},
      // The characters that show nothing go inside and around a number, so
      // that a number copied from a web page reads as it looks; they neither
      // split a number nor a run of separators.
      {u"2\u200B5", u"25"},
      {u"25\u2060", u"25"},
      {u"\uFEFF1\u200C2\u200D00\u2060", u"1200"},
      {u"1.5\u200Bd", u"1.5d"},
      {u"12\t\u200B\n00", u"12 00"},
      {u"\u200B\t1200\t\uFEFF", u"1200"},
      // A blank is kept as it is; so is everything else.
      {u"  12 \t 00  ", u"  12   00  "},
      {u"\u00A0\u3000\u061B\u061D\u2027\u202F\u205F\u2061\u2065\u206A\uFEFE\uFF00\u200A1.5d",
       u"\u00A0\u3000\u061B\u061D\u2027\u202F\u205F\u2061\u2065\u206A\uFEFE\uFF00\u200A1.5d"},
      {u"较完整", u"较完整"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InputText(c.typed), c.kept) << ToUtf8(c.typed);
    EXPECT_EQ(HoldsForbiddenCharacter(c.typed), c.typed != c.kept) << ToUtf8(c.typed);
  }
}

TEST(InputText, TheCursorStaysAfterTheSameCharacters) {
  const struct {
    std::u16string typed;
    std::size_t cursor, kept;
  } cases[] = {
      {u"12\t34", 2, 2},  // before the tab: before the space
      {u"12\t34", 3, 3},  // after it: after the space
      {u"12\t\t34", 4, 3},
      {u"12\u202E34", 3, 2},
      {u"1234\r\n", 6, 4},
      {u"\t1234", 1, 0},
      {u"1234", 2, 2},
  };
  for (const auto& c : cases) {
    std::size_t cursor = c.cursor;
    InputText(c.typed, &cursor);
    EXPECT_EQ(cursor, c.kept) << ToUtf8(c.typed) << " at " << c.cursor;
  }
}

TEST(ForbiddenCharacters, TheOneList) {
  // Every code point of the list, and its neighbours outside it.
  const char32_t forbidden[] = {0x0000, 0x0009, 0x000A, 0x001F, 0x007F, 0x0080, 0x0085, 0x009F, 0x061C,
                                0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2028, 0x2029, 0x202A, 0x202E,
                                0x2060, 0x2066, 0x2069, 0xFEFF};
  const char32_t allowed[] = {0x0020, 0x007E, 0x00A0, 0x061B, 0x061D, 0x200A, 0x2010, 0x2027, 0x202F,
                              0x205F, 0x2061, 0x2065, 0x206A, 0xFEFE, 0xFF00, 0x3000, 0x1F600};
  for (char32_t c : forbidden) EXPECT_TRUE(IsForbiddenCharacter(c)) << std::hex << unsigned(c);
  for (char32_t c : allowed) EXPECT_FALSE(IsForbiddenCharacter(c)) << std::hex << unsigned(c);
  int separators = 0;
  for (char32_t c = 0; c < 0x110000; ++c)
    if (IsSeparatorCharacter(c)) {
      ++separators;
      EXPECT_TRUE(IsForbiddenCharacter(c)) << std::hex << unsigned(c);
      EXPECT_TRUE(IsInvisibleCharacter(c)) << std::hex << unsigned(c);
    }
  EXPECT_EQ(separators, 8);  // tab, LF, VT, FF, CR, next line, U+2028, U+2029
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (IsForbiddenCharacter(c)) {
      EXPECT_TRUE(IsInvisibleCharacter(c)) << std::hex << unsigned(c);
    }
  }
}

// ---- time text ----

struct TimeCase {
  DateTime time;
  const char* expected;
};

TEST(TimeText, DateAndTimeWithoutPaddingExceptMinutesAndSeconds) {
  const TimeCase cases[] = {
      {{2026, 12, 12, 9, 5, 7}, "2026/12/12 9:05:07"},
      {{2026, 1, 2, 23, 59, 59}, "2026/1/2 23:59:59"},
      {{2026, 12, 12, 0, 0, 0}, "2026/12/12"},  // midnight: the date alone
      {{2026, 3, 4, 0, 0, 1}, "2026/3/4 0:00:01"},
      {{2026, 3, 4, 0, 1, 0}, "2026/3/4 0:01:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTimeText(c.time), c.expected);
}

}  // namespace
}  // namespace vk
