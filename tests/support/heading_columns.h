#pragma once
// Reading a sheet's table as its reader does: a heading word and the text
// printed under it, found by the display columns each spans (a Chinese
// character and a Greek letter two columns wide, as the sheets count them).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/numbers/text.h"

namespace vk::test {

// A word of a line (a run without blanks) with the display columns it spans.
struct SpannedWord {
  std::string text;
  int from = 0, to = 0;
};

inline std::vector<SpannedWord> SpannedWords(const std::string& line) {
  std::vector<SpannedWord> out;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const int from = DisplayWidth(std::string_view(line).substr(0, at));
    out.push_back({line.substr(at, end - at), from, from + DisplayWidth(std::string_view(line).substr(at, end - at))});
    at = end;
  }
  return out;
}

// The words of `row` that stand under `heading` (sharing a column with it),
// joined by a blank; "" when nothing does.
inline std::string TextUnder(const SpannedWord& heading, const std::string& row) {
  std::string under;
  for (const SpannedWord& w : SpannedWords(row))
    if (w.from < heading.to && heading.from < w.to) under += (under.empty() ? "" : " ") + w.text;
  return under;
}

// The same under the heading word `word` of the line `heading`; "" when the
// line has no such word.
inline std::string TextUnder(const std::string& heading, std::string_view word, const std::string& row) {
  for (const SpannedWord& h : SpannedWords(heading))
    if (h.text == word) return TextUnder(h, row);
  return {};
}

// The heading words of `heading` in order.
inline std::vector<std::string> HeadingWords(const std::string& heading) {
  std::vector<std::string> out;
  for (const SpannedWord& w : SpannedWords(heading)) out.push_back(w.text);
  return out;
}

}  // namespace vk::test
