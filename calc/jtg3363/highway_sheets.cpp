#include "calc/jtg3363/highway_sheets.h"

#include <cmath>

#include "calc/common/bases/layered_rock_sheet.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::jtg3363 {

namespace {

constexpr int kTableWidth = 190;

sheet::TableFrame Frame() {
  return {kTableWidth,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩厚度  嵌岩侧阻  嵌岩侧阻  "
           "嵌岩端阻  嵌岩端阻  嵌岩阻力  土层厚度  土侧阻力  土侧阻力  桩承载力  计算结果 ",
           " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μ(m)      h(m)     Rsa(kN)  占百分比   "
           "Rpa(kN)  占百分比   Rra(kN)    ls(m)    Rsk(kN)  占百分比   Ra(kN)   合规判定 "},
          " 注: 采用《公路桥涵地基与基础设计规范》(JTG 3363-2019)公式计算"};
}

bool Rectangle(SectionType t) { return t == SectionType::Rectangular || t == SectionType::Square; }

// A share of Ra with two decimals and "%", "-" when Ra is 0.
std::string PercentOf(double part, double ra) {
  if (ra == 0 || !std::isfinite(ra)) return "-";
  return FormatFixed(100 * part / ra, 9, 2) + "%";
}

}  // namespace

std::vector<std::string> HighwayTableHeader() { return Frame().header(); }
std::vector<std::string> HighwayTableFooter() { return Frame().footer(); }

std::string HighwaySheetForce(double kN, int precision) { return FormatByPrecision(kN, precision, 10); }

std::string HighwaySheetShare(double percent, int precision) {
  if (!std::isfinite(percent)) return "-";
  return FormatFixed(percent, 10, sheet::ShareDecimals(precision)) + "%";
}

PileLines HighwaySheetLines(const HighwayPile& p, int pileNumber) {
  using layered_sheet::LayerNumber, layered_sheet::LayerRows, layered_sheet::Number, layered_sheet::Wide,
      layered_sheet::Word;
  using sheet::Field, sheet::Value;
  constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;
  const HighwayResult& r = p.result;
  const HighwayInputs& in = p.inputs;
  const bool rect = Rectangle(p.shownType);
  const bool ellipse = p.shownType == SectionType::Elliptical;
  const std::string pile = "ZH" + std::to_string(pileNumber);
  const std::string verdict = r.beyondCode == 0 ? "合规" : "超规";
  auto force = [&](double v) { return HighwaySheetForce(v, p.precision); };
  auto share = [&](double v) { return HighwaySheetShare(v, p.precision); };
  auto twoDecimals = [](double v, int precision) { return FormatFixed(v, precision, 2); };

  PileLines out;

  // Table row.
  auto forceField = [&](double v) { return sheet::ResultField(force(v), p.precision, 3, 7); };
  auto shareField = [&](double v) { return sheet::ResultField(share(v), p.precision, 4, 6); };
  std::vector<Field> row =
      sheet::SectionRowFields(pile, SectionWord(p.shownType), rect, ellipse, p.ddText, p.tyzdText, r.ap, r.mu);
  row.insert(row.end(), {{twoDecimals(r.sumHi, 6), 6, kRight, 4},
                         forceField(r.sumRria),
                         shareField(r.rockSideShare),
                         forceField(r.tip),
                         shareField(r.tipShare),
                         forceField(r.socketTotal),
                         {twoDecimals(r.sumLi, 6), 6, kRight, 4},
                         forceField(r.sumRsik),
                         shareField(r.soilShare),
                         forceField(r.ra),
                         {verdict, 8, kCentre, 1}});
  out.tableRow = sheet::Row(row, 3);

  // The soil table and the typed-coefficient tables of the interpolating
  // modes sit further in than the block's.
  constexpr sheet::TableShape kSoilTable{.indent = 10, .width = 21};
  constexpr sheet::TableShape kIntegrityTable{.indent = 10, .width = 30};
  // The typed coefficients as the calculation read them (an empty cell is 0).
  auto typedC1 = [&](std::size_t i) { return i < r.rock.size() ? r.rock[i].k.typedC1 : InputToFloat(in.rock[i].c1); };
  auto typedC2 = [&](std::size_t i) { return i < r.rock.size() ? r.rock[i].k.typedC2 : InputToFloat(in.rock[i].c2); };
  const bool grade = in.basis == HighwayBasis::Grade;
  const bool typed = in.mode == CoefficientSource::Typed;
  // The rock layers as typed, by the coefficient mode.
  auto rockLayers = [&]() -> std::vector<std::string> {
    if (typed)
      return sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩厚度 岩石强度 指定端阻 指定侧阻", "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 "},
            LayerRows(in.rock.size(), sheet::kBlockTable, [&](std::size_t i) {
              const HighwayRockRow& l = in.rock[i];
              return std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Number(l.frk, 3),
                                        Number(twoDecimals(typedC1(i), 8), 3), Number(twoDecimals(typedC2(i), 8), 3)};
            })}});
    if (in.mode == CoefficientSource::Automatic)
      return sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩厚度 岩石风化 岩体完整 岩石强度",
             grade ? "      层    hi(m)  程    度 程    度 frk(MPa)" : "      层    hi(m)  程    度 性 指 数 frk(MPa)"},
            LayerRows(in.rock.size(), sheet::kBlockTable, [&](std::size_t i) {
              const HighwayRockRow& l = in.rock[i];
              return std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 1),
                                        grade ? Word(l.grade, 1) : Number(l.kv, 3), Number(l.frk, 2)};
            })}});
    return sheet::LayerTable(
        kIntegrityTable,
        {{{"          岩  嵌岩厚度 岩石风化 岩体完整",
           grade ? "          层    hi(m)  程    度 程    度" : "          层    hi(m)  程    度 性 指 数"},
          LayerRows(in.rock.size(), kIntegrityTable,
               [&](std::size_t i) {
                 const HighwayRockRow& l = in.rock[i];
                 // The index is centred here, its word a column further on.
                 return grade ? std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 1),
                                                   Word(l.grade, 0)}
                              : std::vector<Field>{LayerNumber(l.number), Number(l.hi, 3), Word(l.weathering, 3),
                                                   Word(l.kv, 0)};
               })},
         {{"          岩  岩石强度 指定端阻 指定侧阻", "          层  frk(MPa) 系数 c1  系数 c2 "},
          LayerRows(in.rock.size(), kIntegrityTable,
               [&](std::size_t i) {
                 const HighwayRockRow& l = in.rock[i];
                 return std::vector<Field>{LayerNumber(l.number), Number(l.frk, 3),
                                           Number(twoDecimals(typedC1(i), 8), 3),
                                           Number(twoDecimals(typedC2(i), 8), 3)};
               }),
          sheet::RowRules::AfterEach}});
  };

  // Text block.
  auto& b = out.block;
  const SectionType typedType = rect ? SectionType::Rectangular : ellipse ? SectionType::Elliptical
                                                                          : SectionType::Circular;
  sheet::Add(b, {
      sheet::Title(),
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      // A square is a rectangle here, and a square in 4.1.
      sheet::SectionTypeLine(sheet::kIndent, typedType, sheet::kRunOn),
      sheet::SectionSize(p.shownType, p.ddText, p.tyzdText),
      "  2.3 岩土参数",
      Value("      ①覆盖层土层数n:", p.soilCountText, {}, sheet::kRunOn),
  });
  if (!in.soil.empty())
    sheet::Add(b, {"        土层参数:",
                   sheet::LayerTable(kSoilTable, {{{"          土  土层厚度 土层侧阻", "          层    li(m)  qik(kPa)"},
                                                   LayerRows(in.soil.size(), kSoilTable, [&](std::size_t j) {
                                                     const HighwaySoilRow& s = in.soil[j];
                                                     return std::vector<Field>{LayerNumber(s.number),
                                                                               Number(s.li, 3), Wide(s.qik, 0)};
                                                   })}})});
  sheet::Add(b, {Value("      ②嵌岩段岩层数m:", p.rockCountText, {}, sheet::kRunOn),
                 Value("        侧阻端阻系数:", p.modeText, {}, sheet::kRunOn)});
  if (!typed) sheet::Add(b, {Value("        自动插值依据:", p.basisText, {}, sheet::kRunOn)});
  sheet::Add(b, {"        岩层参数:", rockLayers()});
  const char* drilled = p.inputs.drilled ? "是" : "否";
  if (in.mode == CoefficientSource::Automatic)
    sheet::Add(b, {Value("      基桩是否为钻孔桩：", drilled, {}, sheet::kRunOn)});
  else if (!typed)
    sheet::Add(b, {Value("       基桩是否为钻孔桩：", drilled, {}, sheet::kRunOn)});

  sheet::Add(b, {
      "3.采用规范及公式",
      "  3.1 采用规范:",
      "              《公路桥涵地基与基础设计规范》",
      "                     (JTG 3363-2019)",
      "  3.2 规范公式:",
      "                    Ra=c1.Ap.frk",
      "          m                     n",
      "      +μ∑c2i.hi.frki+μζs.μ∑li.qik/2",
      "         i=1                   i=1   (6.3.7)",
      "4.承载力计算",
      sheet::SectionTypeLine("  4.1 ", p.shownType, sheet::kRunOn),
      sheet::SectionSize(p.shownType, p.ddText, p.tyzdText),
      Value("      桩身截面面积Ap:", twoDecimals(r.ap / 1e6, 6), "m^2"),
      Value("      桩身截面周长μ:", twoDecimals(r.mu / 1000, 6), "m"),
      "  4.2 岩层阻力计算",
      sheet::LayerTable(
          sheet::kBlockTable,
          {{{"      岩  嵌岩厚度 岩石强度 插值端阻 插值侧阻", "      层    hi(m)  frk(MPa) 系数 c1  系数 c2 "},
            LayerRows(r.rock.size(), sheet::kBlockTable,
                 [&](std::size_t i) {
                   const HighwayRockRow& l = in.rock[i];
                   std::vector<Field> fields{LayerNumber(l.number), Number(l.hi, 3), Number(l.frk, 3)};
                   if (typed)
                     fields.insert(fields.end(), {Word("-", 1), Word("-", 0)});
                   else
                     fields.insert(fields.end(), {Number(twoDecimals(r.rock[i].k.autoC1, 8), 3),
                                                  Number(twoDecimals(r.rock[i].k.autoC2, 8), 2)});
                   return fields;
                 })},
           {{"      岩  计算采用 计算采用 总 阻 力 端 阻 力", "      层  系数 c1  系数 c2   Rra(kN)  Rpa(kN)"},
            LayerRows(r.rock.size(), sheet::kBlockTable,
                 [&](std::size_t i) {
                   // The totals are the bottom layer's.
                   const bool bottom = i + 1 == r.rock.size();
                   const HighwayRockResult& l = r.rock[i];
                   return std::vector<Field>{LayerNumber(in.rock[i].number), Number(twoDecimals(l.k.c1, 8), 3),
                                             Number(twoDecimals(l.k.c2, 8), 3),
                                             bottom ? Wide(twoDecimals(r.socketTotal, 8), 1) : Word("-", 1),
                                             bottom ? Wide(twoDecimals(r.tip, 8), 0) : Word("-", 0)};
                 })},
           {{"      岩   ∑Rsia  层侧阻力 侧阻比例 岩石坚硬", "      层    (kN)   Rsia(kN)  Rsia/Ra 程    度"},
            LayerRows(r.rock.size(), sheet::kBlockTable, [&](std::size_t i) {
              const HighwayRockResult& l = r.rock[i];
              return std::vector<Field>{
                  LayerNumber(in.rock[i].number), Wide(twoDecimals(l.sumRria, 9), 1), Wide(twoDecimals(l.rria, 9), 1),
                  layered_sheet::LayerShare(std::isfinite(l.share) ? twoDecimals(l.share, 7) + "%" : "-", 2),
                  Word(l.hardness, 0)};
            })}}),
      "  4.3 覆盖层阻力计算",
  });
  if (r.soil.empty()) {
    sheet::Add(b, {Value("      无覆盖土层，土层侧阻力Rsk:", "0.00", "kN")});
  } else {
    const double bottomFrk = r.rock.back().frk;
    sheet::Add(
        b, {sheet::LayerTable(
               sheet::kBlockTable,
               {{{"      土  土层厚度 土层侧阻 岩石强度 侧阻发挥", "      层    li(m)  qik(kPa) (插值用) 系数ζs "},
                 LayerRows(r.soil.size(), sheet::kBlockTable,
                      [&](std::size_t j) {
                        const HighwaySoilRow& s = in.soil[j];
                        return std::vector<Field>{LayerNumber(s.number), Number(s.li, 3), Wide(s.qik, 1),
                                                  Number(twoDecimals(bottomFrk, 9), 3),
                                                  Number(twoDecimals(r.zetaS, 9), 2)};
                      })},
                {{"      土   ∑Rsik  侧阻比例 层侧阻力 侧阻比例", "      层    (kN)  ∑Rsik/Ra Rsik(kN)  Rsik/Ra"},
                 LayerRows(r.soil.size(), sheet::kBlockTable, [&](std::size_t j) {
                   const HighwaySoilResult& s = r.soil[j];
                   return std::vector<Field>{LayerNumber(in.soil[j].number), Wide(twoDecimals(s.sumRsik, 9), 1),
                                             layered_sheet::LayerShare(PercentOf(s.sumRsik, r.ra), 2),
                                             Wide(twoDecimals(s.rsik, 9), 1),
                                             layered_sheet::LayerShare(PercentOf(s.rsik, r.ra), 1)};
                 })}})});
  }

  // 4.4 to 4.7 Totals, always with two decimals.
  sheet::Add(b, {
      Value("  4.4 嵌岩段端阻力Rpa：", twoDecimals(r.tip, 10), "kN"),
      Value("      嵌岩段侧阻力Rsa:", twoDecimals(r.sumRria, 10), "kN"),
      Value("  4.5 嵌岩段总阻力Rra:", twoDecimals(r.socketTotal, 10), "kN"),
      layered_sheet::ShareOrDash("      嵌岩段端阻力占百分比:", r.tipShare),
      layered_sheet::ShareOrDash("      嵌岩段侧阻力占百分比:", r.rockSideShare),
      Value("  4.6 土的侧阻力Rsk:", twoDecimals(r.sumRsik, 10), "kN"),
      layered_sheet::ShareOrDash("      土的侧阻力占百分比:", r.soilShare),
      Value("  4.7 桩轴向受压承载力特征值Ra:", twoDecimals(r.ra, 10), "kN"),
      Value("      计算结果合规性判定:", verdict, {}, sheet::kRunOn),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          {rect ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
           rect ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
           sheet::SummaryPileRow(pile, {SectionWord(p.shownType), p.ddText,
                                        p.shownType == SectionType::Circular ? std::string_view("-")
                                                                             : std::string_view(p.tyzdText)})},
          {"      嵌岩深度  端 阻 力  侧 阻 力  土侧阻力 ", "        h(m)     Rpa(kN)   Rsa(kN)   Rsk(kN) ",
           sheet::SummaryRow({twoDecimals(r.sumHi, 6), force(r.tip), force(r.sumRria), force(r.sumRsik)})},
          {"      桩承载力  端 阻 力  侧 阻 力  土侧阻力 ", "       Ra(kN)   占百分比  占百分比  占百分比 ",
           sheet::SummaryRow({force(r.ra), share(r.tipShare), share(r.rockSideShare), share(r.soilShare)})},
      }),
      sheet::BlockEnd(),
  });
  return out;
}

}  // namespace vk::jtg3363
