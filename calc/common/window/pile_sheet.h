#pragma once
// The lines a pile's text block is written in, each kind once.
//
// A block is a list of lines read top to bottom as the sheet shows them:
//
//   Title()                               "=== 嵌岩桩计算书 ===", 50 wide
//   PileNumber("ZH1")                     "1.基桩编号: ZH1"
//   "  2.1 基桩参数"                       headings, formulas and fixed words
//                                         are the sheet's text as it stands
//   Value("      桩身嵌岩深度hr:", v.hrText, "mm")
//                                         a label, its value and the unit
//   Share("      嵌岩段总极限侧阻力占百分比:", "12.50")
//                                         a share: its number and "%"
//   SectionTypeLine("  4.1 ", type, kRunOn)
//                                         the section's word
//   SectionSize(type, dd, c)              the typed sizes, a line each
//   LayerTable(kBlockTable, {{{headings}, {rows}}, ...})
//                                         rule, headings, rule, rows, rule
//                                         for each band, the rules shared
//   SummaryTable({{heading, heading, row}, ...})
//                                         the bands of "5.基桩主要数据汇总"
//   BlockEnd()                            the closing rule of "="
//
// Labels are written with their lead ("      " or "  4.1 ") and without the
// blanks that fill them: the kind pads a label to its label column and
// right-aligns the value so it ends at the value column. Columns are counted
// as the sheet's font draws them, a Greek letter (μ, ζ, γ, ψ, β) and a
// full-width sign ("：", "～") as wide as a Chinese character. A label longer
// than its column leaves the value a narrower field, so the value still ends
// in its column. Where a sheet sets its values elsewhere, the line names
// other `Columns` (`kRunOn`, `kWordColumns`, or the sheet's own named pair).
//
// A table's rows are `Field` lists (text, width, align, blanks after) set
// after the table's indent; name a column that several rows share with a
// small function that returns its `Field`. Its heading lines are written as
// the sheet prints them; the tests refuse one that does not stand over its
// rows' fields (CheckHeading).
//
// Lines of different kinds go into one block with `Add`:
//   Add(b, {Title(), PileNumber(pile), "2.输入数据", SectionSize(type, d, c)});
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/rules/sections.h"
#include "calc/common/window/sheet.h"

namespace vk::sheet {

// The lead of a block line under a numbered heading.
inline constexpr std::string_view kIndent = "      ";
inline constexpr int kIndentWidth = 6;
// A block's title rule and closing rule are this wide.
inline constexpr int kBlockWidth = 50;
// A label is padded with blanks to this column ...
inline constexpr int kLabelColumn = 35;
// ... and the value after it ends at this one: a value field of 10.
inline constexpr int kValueColumn = 45;

// Where a line's label stops and its value ends, in columns from the line's start.
struct Columns {
  int label = kLabelColumn;
  int valueEnd = kValueColumn;
};
// The label column and the value column of most lines.
inline constexpr Columns kValueColumns{};
// A share's number ends one column early: its "%" takes the value column.
inline constexpr Columns kShareColumns{kLabelColumn, kValueColumn - 1};
// The value straight after its label, the blanks between filling the line
// to the value column (the section's word, a chosen list item).
inline constexpr Columns kRunOn{0, kValueColumn};
// A word (the rock's hardness) in a field of 12 that ends at the value column.
inline constexpr Columns kWordColumns{kValueColumn - 12, kValueColumn};

// The label's width as the sheet's font draws it.
int LabelWidth(std::string_view label);

// A label, its value right-aligned to end at `at.valueEnd`, then " unit"
// (nothing when `unit` is empty): "      桩身直径d:                         800 mm".
std::string Value(std::string_view label, std::string_view value, std::string_view unit = {},
                  Columns at = kValueColumns);
// A share: the label, the number ending one column before the value column, "%".
std::string Share(std::string_view label, std::string_view number, Columns at = kShareColumns);
// A share in per cent of two decimals in `precision` columns and "%", or
// "-" alone, ending where the number would, when it has none (not finite,
// as a share of a zero total is).
std::string ShareOrDash(std::string_view label, double percent, int precision, Columns at = kShareColumns);

// "================== 嵌岩桩计算书 ==================".
std::string Title();
// "1.基桩编号: ZH1".
std::string PileNumber(std::string_view pile);
// The block's closing rule of "=".
std::string BlockEnd();
// A force with two decimals and " kN": "      单桩竖向承载力特征值Ra:         8410.31 kN".
std::string Force(std::string_view label, double kN, Columns at = kValueColumns);
// The section's area, given in mm², in m² with " m^2"; its perimeter, given
// in mm, in m with " m".
std::string Area(std::string_view label, double mm2, Columns at = kValueColumns);
std::string Perimeter(std::string_view label, double mm, Columns at = kValueColumns);

// "桩身截面类型:" after `lead` and the section's word ending at `at.valueEnd`
// (`kRunOn` for most sheets): "圆桩", "椭圆桩", "矩形桩" or "方桩".
std::string SectionTypeLine(std::string_view lead, SectionType type, Columns at);
// The typed sizes of a section with " mm", a line each: the diameter d (and
// the straight length c of an ellipse), or the sides a and b of a rectangle
// or square. The first line takes `lead`, the others `kIndent`.
std::vector<std::string> SectionSize(SectionType type, std::string_view first, std::string_view second,
                                     std::string_view lead = kIndent, Columns at = kValueColumns);
// How a block opens: its title, the pile number, "2.输入数据", "  2.1 基桩参数",
// then the section as it was entered (a square as a rectangle) with its sizes.
std::vector<std::string> BlockHead(std::string_view pile, SectionType entered, std::string_view first,
                                   std::string_view second);

// Where a table of a block sits: its rows after `indent` blanks, its rules
// `width` dashes after the same blanks.
struct TableShape {
  int indent = kIndentWidth;
  int width = 39;
};
// The shape of most block tables and of the summary: four columns of 8 and
// the blanks between them after the indent.
inline constexpr TableShape kBlockTable{};
std::string TableRule(TableShape shape);
// A row of a table as written, and where its fields stand: the blanks before
// the first, then each field's shape. The table holds its headings against
// these, so that a heading line set by hand can't drift off its columns.
struct TableLine {
  std::string text;
  int lead = 0;
  std::vector<FieldShape> fields;
};
// `row` with `more` written after its last field (the blank a row ends with).
TableLine operator+(TableLine row, std::string_view more);
// A row of a table: the fields after the table's indent.
TableLine TableRow(TableShape shape, std::initializer_list<Field> fields);
TableLine TableRow(TableShape shape, const std::vector<Field>& fields);
// A table's rows, one a layer: the fields `fieldsOf(r)` of layer r after the
// table's indent, for r from 0 to `layers` (an int or a size).
template <class Count, class FieldsOf>
std::vector<TableLine> LayerRows(Count layers, TableShape shape, FieldsOf fieldsOf) {
  std::vector<TableLine> rows;
  for (Count r = 0; r < layers; ++r) rows.push_back(TableRow(shape, fieldsOf(r)));
  return rows;
}
// The columns of the layer tables, in the cells of 8 with one blank between
// them; `gap` is the blanks after each.
// The layer's number.
inline Field LayerNumber(std::string text, int gap = 2) { return {std::move(text), 2, FieldAlign::Right, gap}; }
// A number as typed or as its cell shows it.
inline Field Number(std::string text, int gap) { return {std::move(text), 6, FieldAlign::Right, gap}; }
// A unit resistance or a force.
inline Field Wide(std::string text, int gap) { return {std::move(text), 8, FieldAlign::Right, gap}; }
// A word (the weathering, the grade), or "-" where the mode has no value.
inline Field Word(std::string text, int gap) { return {std::move(text), 8, FieldAlign::Centre, gap}; }
// A layer's share of the capacity with its "%".
inline Field LayerShare(std::string text, int gap) { return {std::move(text), 7, FieldAlign::Right, gap}; }

// Where the rules of a band fall: once under its last row, or under every row.
enum class RowRules { AfterLast, AfterEach };
// A band of a table: its heading lines and its rows.
struct TableBand {
  std::vector<std::string> headings;
  std::vector<TableLine> rows;
  RowRules rules = RowRules::AfterLast;
  // false: headings this sheet has always printed off its fields (a column
  // or two over, or set for a font that draws σ, γ, △ and ∑ one column
  // wide), which stay as they are and are not checked.
  bool headingsFit = true;
};
// `band` with its headings left as they stand, unchecked.
TableBand LooseHeadings(TableBand band);
// A rule, then each band as its headings, a rule, its rows and the rules its
// `rules` asks for; a band after another opens under the other's last rule.
// Each heading line must stand over the fields of the band's rows (see
// CheckHeading). Where headings are refused (the tests), a table whose
// headings don't is refused with std::logic_error, so that no sheet prints a
// heading off its column.
std::vector<std::string> LayerTable(TableShape shape, const std::vector<TableBand>& bands);
// Whether LayerTable refuses a heading off its column. The program prints the
// table as laid out (a heading a column off is a reader's inconvenience, not a
// reason to withhold a calculated pile in a mode no test reached); the tests
// refuse it, so that a new or changed heading is caught where it is written.
void RefuseHeadingsOffTheirFields(bool refuse);
// Refuses, with std::logic_error naming the table (`table`, its first heading
// line), the column and its heading, a heading line that does not stand over
// `row`'s fields: its blanks as wide as the row's lead, then over each field
// the words of its heading, as the sheet's font draws them (LabelWidth), within
// the field's width and the blanks after it, none running across the edge into
// the next, and the line ending after the last field, within its blanks.
void CheckHeading(std::string_view table, std::string_view heading, const TableLine& row);
// A table of one band: its two heading lines and a row a layer, the fields
// `fieldsOf(r)` of layer r.
template <class Count, class FieldsOf>
std::vector<std::string> LayerTable(TableShape shape, std::string heading1, std::string heading2, Count layers,
                                    FieldsOf fieldsOf) {
  return LayerTable(shape, {{{std::move(heading1), std::move(heading2)}, LayerRows(layers, shape, fieldsOf)}});
}

// A band of the summary: its two heading lines and its row of values.
struct SummaryBand {
  std::string_view heading1;
  std::string_view heading2;
  TableLine row;
};
// The summary's values centred in cells of 8 (`kCentred8Gap2`), 2 blanks between
// them and one after the last.
TableLine SummaryRow(std::initializer_list<std::string_view> cells);
// The same row led by the pile number, set left in its cell after two blanks.
TableLine SummaryPileRow(std::string_view pile, std::initializer_list<std::string_view> cells);
// The summary's bands, a table of kBlockTable with one row a band.
std::vector<std::string> SummaryTable(std::initializer_list<SummaryBand> bands);
// The summary's first band: the pile, the section's word and its two sizes,
// a rectangle's sides a and b or else d and c (`second` as the sheet prints
// it, "-" for a circle on most).
SummaryBand SectionBand(std::string_view pile, std::string_view word, bool rectangle, std::string_view first,
                        std::string_view second);

// One line or several, so that lines of every kind go into one list.
struct Lines {
  std::vector<std::string> lines;
  Lines(std::string line) { lines.push_back(std::move(line)); }
  Lines(const char* line) { lines.emplace_back(line); }
  Lines(std::vector<std::string> some) : lines(std::move(some)) {}
};
// The lines at the end of `block`, in order.
void Add(std::vector<std::string>& block, std::initializer_list<Lines> pieces);

}  // namespace vk::sheet
