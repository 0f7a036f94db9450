#pragma once
// The words of a sheet or file line with the display columns each spans, to
// read a heading over the value that stands beneath it as a reader does:
// the words of the value line that share a column with the heading word.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/numbers/text.h"

namespace vk::test {

// A word of a line (a run of characters without a blank) and the display
// columns it spans, [from, to).
struct LineWord {
  std::string text;
  int from = 0, to = 0;
};

inline std::vector<LineWord> LineWords(std::string_view line) {
  std::vector<LineWord> out;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const int from = DisplayWidth(line.substr(0, at));
    out.push_back({std::string(line.substr(at, end - at)), from, from + DisplayWidth(line.substr(at, end - at))});
    at = end;
  }
  return out;
}

// The words of `line` that share a display column with `heading`, joined by
// one blank; empty when none does.
inline std::string TextUnder(const LineWord& heading, std::string_view line) {
  std::string text;
  for (const LineWord& w : LineWords(line))
    if (w.from < heading.to && heading.from < w.to) text += (text.empty() ? "" : " ") + w.text;
  return text;
}

}  // namespace vk::test
