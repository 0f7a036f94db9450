#include "calc/common/window/pile_sheet.h"

#include <algorithm>
#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk::sheet {

int LabelWidth(std::string_view label) {
  int width = DisplayWidth(label);
  // Greek letters and the full-width signs ("：", "～") take one column in the
  // count of the rest of the program but two in the sheet's font: the
  // sheet's labels were padded to the eye.
  for (std::size_t i = 0; i < label.size(); ++i) {
    const auto byte = [&](std::size_t at) { return at < label.size() ? static_cast<unsigned char>(label[at]) : 0; };
    if (byte(i) == 0xCE || byte(i) == 0xCF) ++width;  // U+0380..U+03FF
    if (byte(i) == 0xEF && byte(i + 1) >= 0xBC && byte(i + 1) <= 0xBD) {
      const int cp = 0xF000 | (byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
      if (cp >= 0xFF01 && cp <= 0xFF60) ++width;
    }
  }
  return width;
}

std::string Value(std::string_view label, std::string_view value, std::string_view unit, Columns at) {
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
  return Value(label, number, {}, at) + "%";
}

std::string ShareOrDash(std::string_view label, double percent, int precision, Columns at) {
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

std::string TableRow(TableShape shape, std::initializer_list<Field> fields) { return Row(fields, shape.indent); }

std::vector<std::string> LayerTable(TableShape shape, const std::vector<TableBand>& bands) {
  const std::string rule = TableRule(shape);
  std::vector<std::string> lines{rule};
  for (const TableBand& band : bands) {
    lines.insert(lines.end(), band.headings.begin(), band.headings.end());
    lines.push_back(rule);
    for (const std::string& row : band.rows) {
      lines.push_back(row);
      if (band.rules == RowRules::AfterEach) lines.push_back(rule);
    }
    if (band.rules == RowRules::AfterLast) lines.push_back(rule);
  }
  return lines;
}

namespace {

constexpr int kSummaryCell = 8;
constexpr int kSummaryGap = 2;

std::string SummaryCells(std::vector<Field> fields, std::initializer_list<std::string_view> cells) {
  for (std::string_view cell : cells)
    fields.push_back({std::string(cell), kSummaryCell, FieldAlign::Centre, kSummaryGap});
  // One blank after the last cell: the row ends with the rule.
  if (!fields.empty()) fields.back().gap = 1;
  return Row(fields, kIndentWidth);
}

}  // namespace

std::string SummaryRow(std::initializer_list<std::string_view> cells) { return SummaryCells({}, cells); }

std::string SummaryPileRow(std::string_view pile, std::initializer_list<std::string_view> cells) {
  // Two blanks, then the pile number set left in the rest of its cell.
  constexpr int kPileLead = 2;
  return SummaryCells({{"", 0, FieldAlign::AsIs, kPileLead},
                       {std::string(pile), kSummaryCell - kPileLead, FieldAlign::Left, kSummaryGap}},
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
