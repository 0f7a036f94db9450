/*
 * Provides the line builders shared by the sheets and result files: rules and titled rules, rows
 * written field by field through FieldLine, section and result fields, area and length
 * conversions, and a table's frame. Each field carries its own width, alignment and gap, so Row
 * lays the fields out in one pass after a lead. The precision item decides result widths and share
 * decimals, and TableFrame wraps the rows between its header and footer.
 */
#include "calc/common/window/sheet.h"

#include <algorithm>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"

namespace vk::sheet {

std::string Rule(int width, std::string_view piece) { return Repeat(piece, width); }

std::string TitledRule(std::string_view title, int width) {
  const std::string caption = " " + std::string(title) + " ";
  // Each side gets half of what remains, rounded down: a width of 50 and a caption 15 wide give
  // sides of 17 and a rule 49 wide.
  const int side = (width - DisplayWidth(caption)) / 2;
  return Repeat("=", side) + caption + Repeat("=", side);
}

std::string TitledRule(std::string_view title, int width, int lead) {
  const std::string caption = " " + std::string(title) + " ";
  return Repeat("=", lead) + caption + Repeat("=", width - lead - DisplayWidth(caption));
}

void FieldLine::field(std::string_view text, int width, FieldAlign align, int gap) {
  int shown = 0;
  // AsIs fields leave `shown` at 0, since they are never padded and their width is not needed.
  if (align != FieldAlign::AsIs) {
    // Most cells are ASCII, one column a byte: seen without decoding.
    shown = BeyondAscii(text) ? DisplayWidth(text) : static_cast<int>(text.size());
  }
  field(text, shown, width, align, gap);
}

namespace {

template <class Fields>
std::string RowOf(const Fields& fields, int lead) {
  // One FieldLine over `out` writes all the fields; finish trims the spare room it kept, so the
  // line ends after the last field's gap.
  std::string out;
  FieldLine line(out, lead);
  for (const Field& f : fields) line.field(f.text, f.width, f.align, f.gap);
  line.finish();
  return out;
}

}  // namespace

std::string Row(std::initializer_list<Field> fields, int lead) { return RowOf(fields, lead); }
std::string Row(const std::vector<Field>& fields, int lead) { return RowOf(fields, lead); }

std::vector<Field> SectionFields(std::string pile, std::string word, bool rectangular, bool elliptical,
                                 std::string_view first, std::string_view second) {
  // The four size columns read d, c, a, b: a circle fills d alone, an ellipse d and c, and a
  // rectangle a and b, while every other column takes the dash.
  return {kLeft6Gap2(std::move(pile)),
          kCentred8Gap2(std::move(word)),
          OrDash(!rectangular, kRight6Gap4, std::string(first)),
          OrDash(elliptical, kRight6Gap4, std::string(second)),
          OrDash(rectangular, kRight6Gap4, std::string(first)),
          OrDash(rectangular, kRight6Gap4, std::string(second))};
}

std::vector<Field> SectionRowFields(std::string pile, std::string word, bool rectangular, bool elliptical,
                                    std::string_view first, std::string_view second, double areaMm2,
                                    double perimeterMm) {
  std::vector<Field> fields = SectionFields(std::move(pile), std::move(word), rectangular, elliptical, first, second);
  fields.insert(fields.end(), {kRight6Gap4(SquareMetres(areaMm2)), kRight6Gap4(Metres(perimeterMm))});
  return fields;
}

// Divides mm² by 10⁶ and mm by 1000 and prints two decimals, so 785398.16 mm² prints as 0.79.
std::string SquareMetres(double mm2) { return FormatFixed(mm2 / 1000000, 6, 2); }
std::string Metres(double mm) { return FormatFixed(mm / 1000, 6, 2); }

bool ResultsHaveDecimals(int precisionItem) { return precisionItem == kTwoDecimals || precisionItem == kOneDecimal; }

int ResultWidth(int precisionItem) { return ResultsHaveDecimals(precisionItem) ? 8 : 7; }

Field ResultField(std::string text, int precisionItem, int narrowGap, int narrowWidth) {
  // The total stays fixed: a narrowWidth of 7 and a narrowGap of 3 become 8 and 2 under an item
  // with decimals, 10 columns either way.
  const int wider = ResultsHaveDecimals(precisionItem) ? 1 : 0;
  return {std::move(text), narrowWidth + wider, FieldAlign::Right, narrowGap - wider};
}

int ShareDecimals(int precisionItem) {
  if (precisionItem == kTwoDecimals) return 2;
  if (precisionItem == kOneDecimal) return 1;
  return 0;
}

std::string Precision::result(double value, int digits) const { return FormatByPrecision(value, item_, digits); }

std::string Precision::share(double percent) const { return PercentText(percent, 10, ShareDecimals(item_)); }

std::string AsRead(const std::string& text, double value) {
  double v = 0;
  if (!TryStrToFloat(text, v)) return FormatGeneral(value);
  // The number as typed, without the blanks around it.
  const std::size_t first = text.find_first_not_of(' ');
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ValueLine(std::string_view label, std::string_view value, std::string_view unit) {
  return ValueLine(label, value, 10, unit);
}

std::string ValueLine(std::string_view label, std::string_view value, int width, std::string_view unit) {
  std::string line(label);
  // The label is written as given, unpadded; only the value is right-aligned, and the unit brings
  // its own leading blank.
  line += PadLeft(value, width);
  line += unit;
  return line;
}

std::vector<std::string> TableFrame::header() const {
  // A negative titleLead centres the title; any other value places that many "=" before it.
  std::vector<std::string> lines{titleLead < 0 ? TitledRule(title, width) : TitledRule(title, width, titleLead),
                                 Rule(width)};
  lines.insert(lines.end(), headings.begin(), headings.end());
  lines.push_back(Rule(width));
  return lines;
}

std::vector<std::string> TableFrame::footer() const { return {Rule(width), codeNote, Rule(width, "=")}; }

}  // namespace vk::sheet
