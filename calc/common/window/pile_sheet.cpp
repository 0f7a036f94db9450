/*
 * Lays out a pile's text block line by line: labelled values padded to fixed display columns, the
 * section's type and sizes, and ruled tables whose rows remember each field's shape. LabelWidth
 * counts columns as the sheet's font draws them, and Value and the heading checks rely on it.
 * LayerTable joins bands of headings and rows between shared rules. Only after
 * RefuseHeadingsOffTheirFields(true) does it pass each band to CheckHeadings and CheckHeading,
 * which throw std::logic_error on a mismatch.
 */
#include "calc/common/window/pile_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk::sheet {

int LabelWidth(std::string_view label) {
  int width = DisplayWidth(label);
  // Greek letters and the full-width signs ("：", "～") take one column in the
  // count of the rest of the program but two in the sheet's font: the
  // sheet's labels were padded to the eye.
  for (std::size_t i = 0; i < label.size(); ++i) {
    // Reads past the end as 0, so a sequence cut short at the label's end matches no range instead
    // of being read out of bounds.
    const auto byte = [&](std::size_t at) { return at < label.size() ? static_cast<unsigned char>(label[at]) : 0; };
    if (byte(i) == 0xCE || byte(i) == 0xCF) ++width;  // U+0380..U+03FF
    if (byte(i) == 0xEF && byte(i + 1) >= 0xBC && byte(i + 1) <= 0xBD) {
      // Rebuilds the code point from a three-byte UTF-8 sequence: "：" is EF BC 9A, giving 0xF000 |
      // 0x3C<<6 | 0x1A = 0xFF1A, which is inside the range, so it counts one column more.
      const int cp = 0xF000 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
      if (cp >= 0xFF01 && cp <= 0xFF60) ++width;
    }
  }
  return width;
}

std::string Value(std::string_view label, std::string_view value, std::string_view unit, Columns at) {
  // With the default columns, a label 20 wide gets 15 blanks to reach column 35, and the value is
  // right-aligned in 10 columns to end at 45; a label 40 wide leaves the value 45 − 40 = 5
  // columns.
  const int shown = LabelWidth(label);
  std::string line(label);
  line += Spaces(at.label - shown);
  line += PadLeft(value, at.valueEnd - std::max(at.label, shown));
  if (!unit.empty()) {
    line += ' ';
    line += unit;
  }
  return line;
}

std::string Share(std::string_view label, std::string_view number, Columns at) {
  // Under kShareColumns the number ends at column 44 and the "%" takes column 45.
  return Value(label, number, {}, at) + "%";
}

std::string ShareOrDash(std::string_view label, double percent, int precision, Columns at) {
  // A percent that is not finite (the share of a zero total) prints "-" where the number would
  // end; otherwise the percent has two decimals in `precision` columns.
  return std::isfinite(percent) ? Share(label, FormatFixed(percent, precision, 2), at) : Value(label, "-", {}, at);
}

std::string Title() { return TitledRule("嵌岩桩计算书", kBlockWidth); }

std::string PileNumber(std::string_view pile) { return "1.基桩编号: " + std::string(pile); }

std::string BlockEnd() { return Rule(kBlockWidth, "="); }

std::string Force(std::string_view label, double kN, Columns at) {
  return Value(label, FormatFixed(kN, 10, 2), "kN", at);
}

std::string Area(std::string_view label, double mm2, Columns at) { return Value(label, SquareMetres(mm2), "m^2", at); }

std::string Perimeter(std::string_view label, double mm, Columns at) { return Value(label, Metres(mm), "m", at); }

std::string SectionTypeLine(std::string_view lead, SectionType type, Columns at) {
  static constexpr const char* kWords[] = {"圆桩", "椭圆桩", "矩形桩", "方桩"};
  return Value(std::string(lead) + "桩身截面类型:", kWords[static_cast<int>(type)], {}, at);
}

std::vector<std::string> SectionSize(SectionType type, std::string_view first, std::string_view second,
                                     std::string_view lead, Columns at) {
  const std::string lead1(lead), rest(kIndent);
  // A square is printed with a rectangle's sides a and b; only an ellipse adds its straight length
  // c to the diameter, and a circle uses `second` nowhere.
  if (type == SectionType::Rectangular || type == SectionType::Square)
    return {Value(lead1 + "矩形长边尺寸a:", first, "mm", at), Value(rest + "矩形短边尺寸b:", second, "mm", at)};
  std::vector<std::string> lines{Value(lead1 + "桩身直径d:", first, "mm", at)};
  if (type == SectionType::Elliptical) lines.push_back(Value(rest + "椭圆直段长度c:", second, "mm", at));
  return lines;
}

std::vector<std::string> BlockHead(std::string_view pile, SectionType entered, std::string_view first,
                                   std::string_view second) {
  std::vector<std::string> lines{Title(), PileNumber(pile), "2.输入数据", "  2.1 基桩参数",
                                 SectionTypeLine(kIndent, entered, kRunOn)};
  Add(lines, {SectionSize(entered, first, second)});
  return lines;
}

std::string TableRule(TableShape shape) { return Spaces(shape.indent) + Rule(shape.width); }

namespace {

template <class Fields>
TableLine LineOf(const Fields& fields, int lead) {
  // Keeps each field's width, alignment and gap beside the written text, so CheckHeading can later
  // test heading lines against them.
  TableLine line{Row(fields, lead), lead, {}};
  line.fields.reserve(fields.size());
  for (const Field& f : fields) line.fields.push_back({f.width, f.align, f.gap});
  return line;
}

// A character of a heading line and the columns it takes in the sheet's font.
struct Glyph {
  std::string_view text;
  int from = 0, to = 0;
  bool blank() const { return text == " "; }
};

std::vector<Glyph> Glyphs(std::string_view line) {
  std::vector<Glyph> glyphs;
  int at = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    const auto lead = static_cast<unsigned char>(line[pos]);
    // The UTF-8 lead byte gives the sequence length; a stray continuation byte is taken alone as
    // one byte, so the walk always moves forward.
    const std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view c = line.substr(pos, bytes);
    const int width = LabelWidth(c);
    glyphs.push_back({c, at, at + width});
    at += width;
    pos += c.size();
  }
  return glyphs;
}

bool refuseHeadingsOffTheirFields = false;

// Each heading line of `band` against each row of another set of fields than the row before.
void CheckHeadings(const TableBand& band) {
  if (band.headings.empty() || !band.headingsFit) return;
  const std::string table(TrimBlanks(band.headings.front()));
  const TableLine* checked = nullptr;
  for (const TableLine& row : band.rows) {
    // A row with the same lead and the same widths and gaps as the last checked row stands over
    // the same columns, whatever its alignment, so it is skipped; only the first row of each new
    // layout is checked.
    if (checked != nullptr && checked->lead == row.lead && checked->fields.size() == row.fields.size() &&
        std::equal(row.fields.begin(), row.fields.end(), checked->fields.begin(),
                   [](const FieldShape& a, const FieldShape& b) { return a.width == b.width && a.gap == b.gap; }))
      continue;
    for (const std::string& heading : band.headings) CheckHeading(table, heading, row);
    checked = &row;
  }
}

}  // namespace

void RefuseHeadingsOffTheirFields(bool refuse) { refuseHeadingsOffTheirFields = refuse; }

TableBand LooseHeadings(TableBand band) {
  band.headingsFit = false;
  return band;
}

TableLine operator+(TableLine row, std::string_view more) {
  // Only the text grows; the recorded fields stay as they were, so the appended text is never
  // tested against headings.
  row.text += more;
  return row;
}

TableLine TableRow(TableShape shape, std::initializer_list<Field> fields) { return LineOf(fields, shape.indent); }
TableLine TableRow(TableShape shape, const std::vector<Field>& fields) { return LineOf(fields, shape.indent); }

void CheckHeading(std::string_view table, std::string_view heading, const TableLine& row) {
  const std::vector<Glyph> glyphs = Glyphs(heading);
  std::size_t g = 0;
  // Every glyph that starts before the lead must be a blank that ends by the lead: with a lead of
  // 6, a heading's first six columns must be blanks.
  for (; g < glyphs.size() && glyphs[g].from < row.lead; ++g)
    if (!glyphs[g].blank() || glyphs[g].to > row.lead)
      throw std::logic_error("sheet table \"" + std::string(table) + "\": the heading line \"" + std::string(heading) +
                             "\" does not start with the table's " + std::to_string(row.lead) + " blanks");
  const int end = glyphs.empty() ? 0 : glyphs.back().to;
  int from = row.lead;
  for (std::size_t k = 0; k < row.fields.size(); ++k) {
    const FieldShape& field = row.fields[k];
    // A field's span runs from its start through its width and then its gap: with a lead of 6, a
    // field of 8 with 2 blanks covers columns 6 to 16.
    const int to = from + field.width + field.gap;
    const std::size_t first = g;
    while (g < glyphs.size() && glyphs[g].from < to) ++g;
    const bool last = k + 1 == row.fields.size();
    // The column's last character doesn't reach past its edge; the line
    // ends after the last field, the blanks after it being the row's alone.
    const bool across = g > first && glyphs[g - 1].to > to;
    // The last field also needs the heading line to end no earlier than its text and no later than
    // its gap, which means between columns 14 and 16 in the example above.
    if (across || (last && (end < from + field.width || end > to))) {
      // The column's words, the last of them whole where it runs on.
      std::size_t stop = g;
      // This is for the message only: a column that crosses its edge is extended to the end of its
      // word, and the last column to the end of the line.
      while (stop < glyphs.size() && (last || (stop > first && !glyphs[stop - 1].blank() && !glyphs[stop].blank())))
        ++stop;
      std::string piece;
      for (std::size_t i = first; i < stop; ++i) piece += glyphs[i].text;
      throw std::logic_error("sheet table \"" + std::string(table) + "\": the heading \"" + std::string(TrimBlanks(piece)) +
                             "\" of column " + std::to_string(k + 1) + " is not set in its " + std::to_string(to - from) +
                             " columns (a field of " + std::to_string(field.width) + " and " +
                             std::to_string(field.gap) + " blanks) in \"" + std::string(heading) + "\"");
    }
    from = to;
  }
}

std::vector<std::string> LayerTable(TableShape shape, const std::vector<TableBand>& bands) {
  const std::string rule = TableRule(shape);
  std::vector<std::string> lines{rule};
  for (const TableBand& band : bands) {
    if (refuseHeadingsOffTheirFields) CheckHeadings(band);
    lines.insert(lines.end(), band.headings.begin(), band.headings.end());
    // One rule goes under the headings. With AfterEach a rule follows every row, and with
    // AfterLast one follows the band; a next band's headings follow that rule directly.
    lines.push_back(rule);
    for (const TableLine& row : band.rows) {
      lines.push_back(row.text);
      if (band.rules == RowRules::AfterEach) lines.push_back(rule);
    }
    if (band.rules == RowRules::AfterLast) lines.push_back(rule);
  }
  return lines;
}

namespace {

TableLine SummaryCells(std::vector<Field> fields, std::initializer_list<std::string_view> cells) {
  for (std::string_view cell : cells) fields.push_back(kCentred8Gap2(std::string(cell)));
  // One blank after the last cell: the row ends with the rule.
  if (!fields.empty()) fields.back().gap = kCentred8Gap1.gap;
  return LineOf(fields, kIndentWidth);
}

}  // namespace

TableLine SummaryRow(std::initializer_list<std::string_view> cells) { return SummaryCells({}, cells); }

TableLine SummaryPileRow(std::string_view pile, std::initializer_list<std::string_view> cells) {
  // Two blanks, then the pile number set left in the rest of its cell.
  constexpr int kPileLead = 2;
  // The empty AsIs field of width 0 writes just its two blanks, and the pile takes the remaining 6
  // columns left-aligned with the usual gap of 2, so the cell spans the same 10 columns as the
  // others.
  return SummaryCells({{"", 0, FieldAlign::AsIs, kPileLead},
                       {std::string(pile), kCentred8Gap2.width - kPileLead, FieldAlign::Left, kCentred8Gap2.gap}},
                      cells);
}

std::vector<std::string> SummaryTable(std::initializer_list<SummaryBand> bands) {
  std::vector<TableBand> table;
  for (const SummaryBand& band : bands)
    table.push_back({{std::string(band.heading1), std::string(band.heading2)}, {band.row}});
  return LayerTable(kBlockTable, table);
}

SummaryBand SectionBand(std::string_view pile, std::string_view word, bool rectangle, std::string_view first,
                        std::string_view second) {
  return {rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
          rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
          SummaryPileRow(pile, {word, first, second})};
}

void Add(std::vector<std::string>& block, std::initializer_list<Lines> pieces) {
  for (const Lines& piece : pieces) block.insert(block.end(), piece.lines.begin(), piece.lines.end());
}

}  // namespace vk::sheet
