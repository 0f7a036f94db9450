/*
 * Turns one RailwayPile into the railway calculator's sheet lines: a row of the table sheet and a
 * text block numbered 1 to 5. PileSheet takes the pile once and works out the side share and the
 * precision-formatted forces and shares. Each of its methods builds one part from those values.
 * RailwaySheetLines calls the methods in block order and appends the block end. The table's title,
 * header lines and code note come from Frame(), which both the header and the footer functions
 * use.
 */
#include "calc/tb10093/railway_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/tb10093/tqjc1.h"

namespace vk::tb10093 {

namespace {

constexpr int kTableWidth = 190;

// A square is laid out as a rectangle, so both count here; rect_ and the section fields of the row
// rely on this.
bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

// The table sheet's words for the rock condition, 8 columns each.
std::string ConditionWord(Installation m, int condition) {
  // A driven pile's word is not padded, and any condition other than 0 gives the cracked word. A
  // bored condition outside 0..2 pads an empty text to 8.
  if (m == Installation::Driven) return condition == 0 ? "匀质完整" : "裂缝风化";
  static const char* const kBored[] = {"良  好", "一  般", "较  差"};
  return PadCentre(condition >= 0 && condition < 3 ? kBored[condition] : "", 8);
}

// A share with its "%", or "-" alone when it has no value.
std::string WithPercent(const std::string& share) { return share == "-" ? share : share + "%"; }

// Built anew on each call. The two header strings name the columns in the order tableRow() appends
// its fields.
sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  成    桩  嵌岩深度  岩石强度  "
           "岩石层及  端阻系数  端 阻 力  端 阻 力  侧阻系数  侧 阻 力  侧 阻 力  容许承载 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    A(m^2)     U(m)    工    艺    h(mm)    R(MPa)   "
           "清底情况    C1(C)    Pp(kN)   占百分比     C2      Ps(kN)   占百分比   [P](kN) "},
          CodeNote(TZKW_FRM_TQJC1::kCode),
          73};
}

using sheet::Value;

// The block's computed values end two columns further right than the inputs,
// and its shares' numbers one column before that, the "%" last.
constexpr sheet::Columns kResultColumns{.label = sheet::kLabelColumn, .valueEnd = sheet::kValueColumn + 2};
constexpr sheet::Columns kResultShareColumns{.label = sheet::kLabelColumn, .valueEnd = kResultColumns.valueEnd - 1};
// The sizes of section 4 pad their labels two columns further as well.
constexpr sheet::Columns kSizeColumns{.label = sheet::kLabelColumn + 2, .valueEnd = sheet::kValueColumn + 2};

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class PileSheet {
 public:
  // p_ and cap_ refer into `p`, so the PileSheet must not outlive it. The forces and shares are
  // formatted once here because both the table row and the summary print them. The side share is
  // 100 minus the end share, so a NaN end share (capacity 0) makes it NaN too, and WithPercent
  // then leaves the bare "-". Pile 3 is named "ZH3".
  PileSheet(const RailwayPile& p, int pileNumber)
      : p_(p),
        cap_(p.capacity),
        pile_("ZH" + std::to_string(pileNumber)),
        driven_(p.method == Installation::Driven),
        rect_(Rectangle(p.type)),
        sideShare_(100 - cap_.share),
        tipForce_(RailwayForceText(cap_.pp, p.precision)),
        sideForce_(RailwayForceText(cap_.ps, p.precision)),
        allowedForce_(RailwayForceText(cap_.p, p.precision)),
        tipShareText_(WithPercent(RailwaySharePrecisionText(cap_.share, p.precision))),
        sideShareText_(WithPercent(RailwaySharePrecisionText(sideShare_, p.precision))) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据".
  std::vector<std::string> inputs() const;
  // "3.采用规范及公式".
  std::vector<std::string> formulas() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  const RailwayPile& p_;
  const RailwayCapacity& cap_;
  const std::string pile_;
  const bool driven_, rect_;
  const double sideShare_;
  // The forces by the display precision, Pp, Ps and [P], and the shares.
  const std::string tipForce_, sideForce_, allowedForce_, tipShareText_, sideShareText_;
};

// The section fields fill the columns up to U. The fields inserted after them must keep the
// header's order: method, h, R, rock condition, C1, Pp and its share, C2, Ps and its share, [P].
std::string PileSheet::tableRow() const {
  const sheet::Precision precision{p_.precision};
  std::vector<sheet::Field> row = sheet::SectionRowFields(pile_, SectionWord(p_.type), rect_,
                                                          p_.type == SectionType::Elliptical, p_.ddText, p_.tyzdText,
                                                          p_.area, p_.perimeter);
  row.insert(row.end(), {sheet::kAsIs8Gap2(driven_ ? "打入震沉" : "钻(挖)孔"),
                         // A driven pile has no depth: "0.00" two columns in.
                         driven_ ? sheet::Field{Spaces(2) + "0.00", 8, FieldAlign::AsIs, 4}
                                 : sheet::kRight6Gap4(p_.hrText),
                         sheet::kRight7Gap3(FormatFixed(p_.r, 6, 2)),
                         sheet::kAsIs8Gap2(ConditionWord(p_.method, p_.condition)),
                         sheet::kRight6Gap4(FormatFixed(p_.k.c1, 6, 2)),
                         precision.resultCell(tipForce_),
                         precision.shareCell(tipShareText_),
                         sheet::kRight6Gap4(FormatFixed(p_.k.c2, 6, 2)),
                         precision.resultCell(sideForce_),
                         precision.shareCell(sideShareText_),
                         precision.resultCell(allowedForce_, 2)});
  return sheet::Row(row, 3);
}

// A driven pile prints that it rests on rock in place of a depth. The mm unit is dropped when the
// depth was typed as a multiple.
std::vector<std::string> PileSheet::inputs() const {
  // The input lines call a square a rectangle, as it was entered.
  std::vector<std::string> b = sheet::BlockHead(pile_, rect_ ? SectionType::Rectangular : p_.type, p_.ddText,
                                                p_.tyzdText);
  sheet::Add(b, {
      driven_ ? Value("      桩身嵌岩深度h:", "支承于岩石层上", {}, sheet::kRunOn)
              : Value("      桩身嵌岩深度h:", p_.hrText, p_.depthMultiple ? "" : "mm"),
      Value("  2.3 基桩成桩工艺:", p_.methodItem, {}, sheet::kRunOn),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度R:", FormatFixed(p_.r, 6, 2), "MPa", sheet::kRunOn),
      driven_ ? Value("      岩石情况:", p_.conditionItem, {}, sheet::kRunOn)
              : Value("      岩石层破碎程度和清底情况:", p_.conditionItem, {}, sheet::kRunOn),
  });
  return b;
}

std::vector<std::string> PileSheet::formulas() const {
  std::vector<std::string> b{
      "3.采用规范及公式",
      "  3.1 采用规范:",
      Spaces(15) + QuotedTitle(TZKW_FRM_TQJC1::kCode),
      Spaces(22) + Bracketed(TZKW_FRM_TQJC1::kCode.number),
      "  3.2 规范公式:",
  };
  // The printed formula follows the installation the coefficients were chosen by: 6.2.2-3 for a
  // driven pile, 6.2.2-4 for a bored one.
  if (driven_)
    sheet::Add(b, {"      支承于岩石层上的打入桩、震动下沉桩(管柱)", "                [P]=CRA            (6.2.2-3) "});
  else
    sheet::Add(b, {"      支承于岩石层上与嵌入岩石层内的钻(挖)孔 ", "      灌注桩、管柱",
                   "                [P]=R(C1A+C2Uh)    (6.2.2-4) "});
  return b;
}

// The depth h is shown in metres with three decimals, so 1500 mm prints as 1.500. The shares here
// take the raw values, not the precision-formatted texts used in the table row.
std::vector<std::string> PileSheet::capacity() const {
  std::vector<std::string> b;
  sheet::Add(b, {
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p_.type, kResultColumns),
      sheet::SectionSize(p_.type, p_.ddText, p_.tyzdText, sheet::kIndent, kSizeColumns),
      sheet::Area("      桩身截面面积A:", p_.area, kResultColumns),
      sheet::Perimeter("      桩身截面周长U:", p_.perimeter, kResultColumns),
      Value("  4.2 岩石坚硬程度:", p_.rockClass, {}, kResultColumns),
      Value("  4.3 端阻系数C1(C):", FormatFixed(p_.k.c1, 6, 2), {}, kResultColumns),
      Value("      端阻力Pp:", FormatFixed(cap_.pp, 7, 2), "kN", kResultColumns),
      Value("  4.4 侧阻系数C2:", FormatFixed(p_.k.c2, 6, 2), {}, kResultColumns),
      Value("      自新鲜岩石面算起的嵌入深度:", FormatFixed(p_.h / 1000, 6, 3), "m", kResultColumns),
      Value("      侧阻力Ps:", FormatFixed(cap_.ps, 7, 2), "kN", kResultColumns),
      Value("  4.5 桩及管柱的容许承载力[P]", FormatFixed(cap_.p, 7, 2), "kN", kResultColumns),
      sheet::ShareOrDash("      端阻力所占比例:", cap_.share, 7, kResultShareColumns),
      sheet::ShareOrDash("      侧阻力所占比例:", sideShare_, 7, kResultShareColumns),
  });
  return b;
}

// A circular section has no second size, so its band gets "-" there. The second and third bands
// reuse the forces and shares formatted in the constructor.
std::vector<std::string> PileSheet::summary() const {
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      sheet::SectionBand(pile_, SectionWord(p_.type), rect_, p_.ddText,
                         p_.type == SectionType::Circular ? "-" : p_.tyzdText),
      {"      嵌岩深度  岩石强度  端 阻 力  侧 阻 力 ", "        h(m)     R(MPa)    Pp(kN)    Ps(kN)  ",
       sheet::SummaryRow({FormatFixed(p_.h / 1000, 6, 3), FormatFixed(p_.r, 8, 2), tipForce_, sideForce_})},
      {"      容许承载  端 阻 力  侧 阻 力  岩石坚硬 ", "       [P](kN)  占百分比  占百分比  程    度 ",
       sheet::SummaryRow({allowedForce_, tipShareText_, sideShareText_, p_.rockClass})},
  })});
  return b;
}

}  // namespace

std::string RailwayForceText(double kN, int precision) { return FormatByPrecision(kN, precision, 7); }

// The share's decimals depend on the display precision through sheet::ShareDecimals, and a NaN
// share still gives "-".
std::string RailwaySharePrecisionText(double percent, int precision) {
  return RailwayShareText(percent, sheet::ShareDecimals(precision));
}

// Each call builds a fresh Frame, so the header and footer come from one definition.
std::vector<std::string> RailwayTableHeader() { return Frame().header(); }
std::vector<std::string> RailwayTableFooter() { return Frame().footer(); }

// The block order here gives the section numbers 1 to 5, and BlockEnd closes the block after the
// summary.
PileLines RailwaySheetLines(const RailwayPile& p, int pileNumber) {
  const PileSheet s(p, pileNumber);
  PileLines out{s.tableRow(), {}};
  sheet::Add(out.block, {s.inputs(), s.formulas(), s.capacity(), s.summary(), sheet::BlockEnd()});
  return out;
}

}  // namespace vk::tb10093
