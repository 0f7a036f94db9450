#pragma once
// The words every calculation sheet and result file is written in: rules and
// titled rules, the frame of a table (title, column headings, code note),
// rows as lists of aligned fields, label/value/unit lines of a pile block and
// the width rule of results that follow the display precision.
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/rules/sections.h"

namespace vk {

enum class FieldAlign {
  Right,   // PadLeft
  Centre,  // PadCentre
  Left,    // PadRight
  AsIs,    // the text unpadded (a word that fills its field by itself)
};

namespace sheet {

// `width` copies of `piece`.
std::string Rule(int width, std::string_view piece = "-");
// " title " between two runs of "=", together `width` display columns (one
// fewer when the difference is odd): "=== 嵌岩桩计算书 ===".
std::string TitledRule(std::string_view title, int width);
// The same with `lead` "=" before the title and the rest after it, for the
// tables whose title sits off the middle.
std::string TitledRule(std::string_view title, int width, int lead);

// A field of a row: its text aligned in `width` display columns, then `gap` blanks.
struct Field {
  std::string text;
  int width = 0;
  FieldAlign align = FieldAlign::Right;
  int gap = 0;
};

// Where a field stands: its width, its alignment and the blanks after it.
struct FieldShape {
  int width = 0;
  FieldAlign align = FieldAlign::Right;
  int gap = 0;
  // `text` in this shape.
  Field operator()(std::string text) const { return {std::move(text), width, align, gap}; }
};

// The cells of the table sheets and result files, each named by its shape
// alone, whatever it holds: how its text is aligned, in how many columns, and
// how many blanks follow it. Most take ten columns with their blanks; a cell
// that ends a row takes fewer.
inline constexpr FieldShape kLeft6Gap2{6, FieldAlign::Left, 2};
inline constexpr FieldShape kRight6Gap4{6, FieldAlign::Right, 4};
inline constexpr FieldShape kRight7Gap3{7, FieldAlign::Right, 3};
inline constexpr FieldShape kRight7Gap2{7, FieldAlign::Right, 2};
inline constexpr FieldShape kCentred8Gap2{8, FieldAlign::Centre, 2};
inline constexpr FieldShape kCentred8Gap1{8, FieldAlign::Centre, 1};
// The text as it stands, unpadded: a word that fills its eight columns itself.
inline constexpr FieldShape kAsIs8Gap2{8, FieldAlign::AsIs, 2};

// The centred "-" of a cell without a value.
inline Field Dash() { return kCentred8Gap2("-"); }
// `text` in `shape` where the row has a value, else the dash.
inline Field OrDash(bool has, FieldShape shape, std::string text) { return has ? shape(std::move(text)) : Dash(); }
// A line written field by field: each field's text aligned in `width`
// display columns, then `gap` blanks. The line's room is made blank
// beforehand, so a field's padding is only a step on; a result file writes
// millions of lines.
//   FieldLine out(line, 1);
//   out.field("ZH-01", 6, FieldAlign::Right, 4);
//   out.finish();  // line is " ZH-01    "
class FieldLine {
 public:
  // Starts `line` anew with `lead` blanks.
  FieldLine(std::string& line, int lead) : line_(line), at_(static_cast<std::size_t>(lead > 0 ? lead : 0)) {
    line_.assign(at_ + kRoom, ' ');
  }
  FieldLine(const FieldLine&) = delete;
  FieldLine& operator=(const FieldLine&) = delete;

  // A field whose text's display width `shown` is known.
  void field(std::string_view text, int shown, int width, FieldAlign align, int gap) {
    const int missing = align == FieldAlign::AsIs ? 0 : (width > shown ? width - shown : 0);
    // The odd column of a centred field goes left.
    const int before = align == FieldAlign::Right ? missing : align == FieldAlign::Centre ? missing - missing / 2 : 0;
    const auto at = at_ + static_cast<std::size_t>(before);
    const std::size_t end = at + text.size() + static_cast<std::size_t>(missing - before + (gap > 0 ? gap : 0));
    if (end > line_.size()) line_.resize(end + kRoom, ' ');
    if (!text.empty()) std::memcpy(line_.data() + at, text.data(), text.size());
    at_ = end;
  }
  void field(std::string_view text, int width, FieldAlign align, int gap);
  void field(std::string_view text, FieldShape shape) { field(text, shape.width, shape.align, shape.gap); }
  void field(std::string_view text, int shown, FieldShape shape) {
    field(text, shown, shape.width, shape.align, shape.gap);
  }
  // The centred "-" of a cell without a value.
  void dash() { field("-", 1, kCentred8Gap2); }
  // `text` in `shape` where the row has a value, else the dash.
  void fieldOrDash(bool has, std::string_view text, FieldShape shape) {
    if (has)
      field(text, shape);
    else
      dash();
  }
  // Ends the line after the last field.
  void finish() { line_.resize(at_); }

 private:
  static constexpr std::size_t kRoom = 512;
  std::string& line_;
  std::size_t at_;
};
// The fields one after another after `lead` blanks.
std::string Row(std::initializer_list<Field> fields, int lead = 0);
std::string Row(const std::vector<Field>& fields, int lead = 0);

// The fields a table row of a sectioned pile starts with: the pile number,
// the section word and the four size columns d, c, a and b (the size where
// the section has one, the dash where it has none).
std::vector<Field> SectionFields(std::string pile, std::string word, bool rectangular, bool elliptical,
                                 std::string_view first, std::string_view second);
// The same, then the area in m² and the perimeter in m from their values in
// mm² and mm.
std::vector<Field> SectionRowFields(std::string pile, std::string word, bool rectangular, bool elliptical,
                                    std::string_view first, std::string_view second, double areaMm2,
                                    double perimeterMm);
// An area in mm² as the sheets print it in m², and a length in mm in m: two decimals.
std::string SquareMetres(double mm2);
std::string Metres(double mm);

// Results written by the display precision carry decimals under the first two
// items; their fields are then one column wider and the blanks after them one
// fewer, so the columns after them stay where they are.
bool ResultsHaveDecimals(int precisionItem);
// 8 for the first two precision items, else 7.
int ResultWidth(int precisionItem);
// A right-aligned result field: `narrowWidth` and `narrowGap` under the
// whole-number items, one column wider and one blank fewer under the others.
Field ResultField(std::string text, int precisionItem, int narrowGap, int narrowWidth = 7);

// Decimals of a share (a percentage) printed by the display precision: those
// of the item, none under the whole-number items (shares are never truncated).
int ShareDecimals(int precisionItem);

// A pile's results as its sheets print them by the display precision item.
class Precision {
 public:
  explicit Precision(int item) : item_(item) {}
  int item() const { return item_; }
  // A result in at most `digits` significant digits.
  std::string result(double value, int digits = 10) const;
  // A share in percent with the item's decimals and its "%", "-" where it has none.
  std::string share(double percent) const;
  // Table cells: a result (7 columns, 8 under the items with decimals, as
  // ResultField) and a share (6, or 7).
  Field resultCell(double value, int narrowGap = 3) const { return resultCell(result(value), narrowGap); }
  Field resultCell(std::string text, int narrowGap = 3, int narrowWidth = 7) const {
    return ResultField(std::move(text), item_, narrowGap, narrowWidth);
  }
  Field shareCell(double percent) const { return shareCell(share(percent)); }
  Field shareCell(std::string text) const { return ResultField(std::move(text), item_, 4, 6); }

 private:
  int item_;
};

// A typed cell as the calculation read it: its text where that is a number,
// otherwise `value`, the number the calculation read (blanks alone read as
// 0 print "0"; any other text that is not a number was refused before).
std::string AsRead(const std::string& text, double value);

// A label, the value right-aligned in `width` columns and a unit written as
// given (" kN", " m^2", "%"): "      单桩竖向承载力特征值Ra:          4205.15 kN".
std::string ValueLine(std::string_view label, std::string_view value, std::string_view unit = {});
std::string ValueLine(std::string_view label, std::string_view value, int width, std::string_view unit = {});


// The frame of a table sheet or result file: a titled rule, a rule, the
// column headings and a rule above the rows; a rule, the code note and a
// rule of "=" below them. Every rule is `width` columns wide.
struct TableFrame {
  int width = 130;
  std::string title = "嵌岩桩计算书";
  std::vector<std::string> headings;
  std::string codeNote;
  int titleLead = -1;  // "=" before the title; -1 centres it

  std::vector<std::string> header() const;
  std::vector<std::string> footer() const;
};

}  // namespace sheet
}  // namespace vk
