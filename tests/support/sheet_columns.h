#pragma once
// A sheet or file line read as its reader reads a table, so that a test can
// read a heading over the value printed under it. Columns are display
// columns: a Chinese character and a Greek letter two wide, as the sheets
// count them. Two readings:
// - by words: a heading word and the words of a value line that share a
//   column with it (tables whose cells are not all of one width);
// - by cells: a line cut into cells of one width after a lead (the table
//   sheets and result files, whose columns are ten wide).
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/numbers/text.h"

namespace vk::test {

// A word of a line (a run without blanks) with the display columns it spans.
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

// The words of `row` that stand under `heading` (sharing a column with it),
// joined by a blank; "" when nothing does.
inline std::string TextUnder(const LineWord& heading, std::string_view row) {
  std::string under;
  for (const LineWord& w : LineWords(row))
    if (w.from < heading.to && heading.from < w.to) under += (under.empty() ? "" : " ") + w.text;
  return under;
}

// The same under the heading word `word` of the line `heading`; "" when the
// line has no such word.
inline std::string TextUnder(std::string_view heading, std::string_view word, std::string_view row) {
  for (const LineWord& h : LineWords(heading))
    if (h.text == word) return TextUnder(h, row);
  return {};
}

// The same in a sheet's lines: the words under the heading word `word` in the
// first line from `row` on (a pile's row, "   ZH1") that stands below a line
// with that word; "" when there is none.
inline std::string TextUnder(const std::vector<std::string>& lines, std::string_view word, std::string_view row) {
  const std::string* heading = nullptr;
  for (const std::string& line : lines) {
    if (heading && line.substr(0, row.size()) == row) return TextUnder(*heading, word, line);
    for (const LineWord& w : LineWords(line))
      if (w.text == word) heading = &line;
  }
  return {};
}

// The heading words of `heading` in order.
inline std::vector<std::string> HeadingWords(std::string_view heading) {
  std::vector<std::string> out;
  for (const LineWord& w : LineWords(heading)) out.push_back(w.text);
  return out;
}



// The texts of `line` in cells of `width` display columns after `lead`
// columns, without the blanks around them. A character belongs to the cell
// its first column falls in; the last cell takes what is left of the line.
inline std::vector<std::string> CellsOf(std::string_view line, int lead, int width) {
  std::vector<std::string> cells;
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) ++length;
    const std::string_view ch = line.substr(i, length);
    if (column >= lead) {
      const auto cell = static_cast<std::size_t>((column - lead) / width);
      if (cells.size() <= cell) cells.resize(cell + 1);
      cells[cell] += ch;
    }
    column += DisplayWidth(ch);
    i += length;
  }
  for (std::string& cell : cells) {
    const auto first = cell.find_first_not_of(' ');
    cell = first == std::string::npos ? std::string() : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
  }
  return cells;
}

// A column of a table as a reader takes it in: its two heading lines and
// the value under them.
struct HeadedValue {
  std::string heading1, heading2, value;
  bool operator==(const HeadedValue&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const HeadedValue& c) {
    return out << '{' << c.heading1 << " | " << c.heading2 << " | " << c.value << '}';
  }
};

// The columns of a table whose two heading lines stand over `row`, cells of
// `width` columns after `lead`.
inline std::vector<HeadedValue> HeadedValues(std::string_view heading1, std::string_view heading2,
                                             std::string_view row, int lead, int width = 10) {
  const auto h1 = CellsOf(heading1, lead, width), h2 = CellsOf(heading2, lead, width), v = CellsOf(row, lead, width);
  std::vector<HeadedValue> out;
  const std::size_t n = std::max({h1.size(), h2.size(), v.size()});
  auto at = [](const std::vector<std::string>& cells, std::size_t i) { return i < cells.size() ? cells[i] : ""; };
  for (std::size_t i = 0; i < n; ++i) out.push_back({at(h1, i), at(h2, i), at(v, i)});
  return out;
}

}  // namespace vk::test
