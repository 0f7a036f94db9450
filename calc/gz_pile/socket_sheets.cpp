#include "calc/gz_pile/socket_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"

namespace vk {

namespace {
constexpr int kTableWidth = 180;
std::string F(double x, int p, int k) { return FormatFixed(x, p, k); }
}  // namespace

namespace {
// The table sheet's frame: 180 columns, the second heading line two short as it has always been printed.
const sheet::TableFrame& Frame() {
  static const sheet::TableFrame frame{
      kTableWidth,
      "嵌岩桩计算书",
      {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  嵌岩深度  岩石强度  完整程度  成    桩  "
       "深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
       " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    deq(mm)   hr(mm)   frk(MPa)  (或指数)  工    艺  "
       " hr/deq     ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  "},
      "注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算",
  };
  return frame;
}
}  // namespace

const std::vector<std::string>& GzSocketSheet::TableHeader() {
  static const std::vector<std::string> lines = Frame().header();
  return lines;
}

const std::string& GzSocketSheet::CodeNote() { return Frame().codeNote; }

const std::vector<std::string>& GzSocketSheet::TableFooter() {
  static const std::vector<std::string> lines = Frame().footer();
  return lines;
}

std::string GzSocketSheet::sectionWord() const { return SectionWord(ShownType(p_.section)); }

std::string GzSocketSheet::processWord() const {
  const int i = p_.processIndex;
  return i >= 0 && i < static_cast<int>(kProcessesGZ.size()) ? kProcessesGZ[static_cast<std::size_t>(i)].tableWord
                                                               : "";
}

std::string GzSocketSheet::processText() const {
  const int i = p_.processIndex;
  return i >= 0 && i < static_cast<int>(kProcessesGZ.size()) ? kProcessesGZ[static_cast<std::size_t>(i)].item : "";
}

std::string GzSocketSheet::gradeText() const {
  const int i = p_.gradeIndex;
  return i >= 0 && i < static_cast<int>(kConcreteGrades.size()) ? kConcreteGrades[static_cast<std::size_t>(i)] : "";
}

std::string GzSocketSheet::byPrecision(double x) const { return FormatByPrecision(x, p_.precision, 10); }

std::string GzSocketSheet::SummaryRule() { return Spaces(6) + sheet::Rule(39); }

std::string GzSocketSheet::tableSection() const {
  using sheet::Field;
  const SectionType t = p_.section.type;
  const bool rectangle = t == SectionType::Rectangular || t == SectionType::Square;
  // A size is right-aligned; a size the section does not have is a centred "-".
  auto size = [](bool has, const std::string& text) {
    return has ? Field{text, 6, FieldAlign::Right, 4} : Field{"-", 8, FieldAlign::Centre, 2};
  };
  return sheet::Row({{"ZH" + std::to_string(p_.number), 6, FieldAlign::Left, 2},
                     {sectionWord(), 8, FieldAlign::Centre, 2},
                     size(!rectangle, p_.dText),
                     size(t == SectionType::Elliptical, p_.cText),
                     size(rectangle, p_.dText),
                     size(rectangle, p_.cText)},
                    3);
}

std::string GzSocketSheet::tableValues() const {
  const GzSocketResult& r = p_.result;
  const auto R = FieldAlign::Right;
  return sheet::Row({{F(p_.geometry.deq, 6, 0), 6, R, 4},
                     {p_.hrText, 6, R, 4},
                     {F(p_.frk, 6, 2), 6, R, 4},
                     {p_.integrityText, 8, FieldAlign::Centre, 2},
                     {processWord(), 8, FieldAlign::AsIs, 2},
                     {F(p_.geometry.r, 6, 2), 6, R, 4},
                     {F(r.zetaR, 5, 4), 7, R, 3},
                     sheet::ResultField(byPrecision(r.qrk), p_.precision, 3),
                     sheet::ResultField(byPrecision(r.ra), p_.precision, 3),
                     {gradeText(), 6, R, 4},
                     {F(r.psiC, 3, 2), 6, R, 4}});
}

std::string GzSocketSheet::tableRc(int narrowGap) const {
  return sheet::Row({sheet::ResultField(byPrecision(p_.result.rc), p_.precision, narrowGap)});
}

std::string GzSocketSheet::tableRow() const { return tableSection() + tableValues() + tableRc(2); }

std::vector<std::string> GzSocketSheet::blockInputs() const {
  const SectionType t = p_.section.type;
  const bool rectangle = t == SectionType::Rectangular || t == SectionType::Square;
  std::vector<std::string> b = {
      sheet::TitledRule("嵌岩桩计算书", 50),
      "1.基桩编号: ZH" + std::to_string(p_.number),
      "2.输入数据",
      "  2.1 基桩参数",
  };
  if (t == SectionType::Circular) {
    b.push_back("      桩身截面类型:                      圆桩");
    b.push_back(sheet::ValueLine("      桩身直径d:                   ", p_.dText, " mm"));
  } else if (t == SectionType::Elliptical) {
    b.push_back("      桩身截面类型:                    椭圆桩");
    b.push_back(sheet::ValueLine("      桩身直径d:                   ", p_.dText, " mm"));
    b.push_back(sheet::ValueLine("      椭圆直段长度c:               ", p_.cText, " mm"));
  } else if (rectangle) {
    // A square is still entered as a rectangle.
    b.push_back("      桩身截面类型:                    矩形桩");
    b.push_back(sheet::ValueLine("      矩形长边尺寸a:               ", p_.dText, " mm"));
    b.push_back(sheet::ValueLine("      矩形短边尺寸b:               ", p_.cText, " mm"));
  }
  b.push_back(sheet::ValueLine("      桩身嵌岩深度hr:              ", p_.hrText, p_.multiple ? "" : " mm"));
  b.push_back(sheet::ValueLine("      桩身混凝土强度等级:          ", gradeText()));
  b.push_back("  2.2 基岩参数");
  b.push_back(sheet::ValueLine("      岩石单轴抗压强度标准值frk:   ", F(p_.frk, 6, 2), " MPa"));
  if (p_.integrityByIndex)
    b.push_back(sheet::ValueLine("      岩石完整性指数:   ", F(p_.kv, 6, 2), 21));
  else
    b.push_back(sheet::ValueLine("      岩石完整程度：", p_.integrityText, 25));
  b.insert(b.end(), {
                        sheet::ValueLine("  2.3 基桩成桩工艺:", processText(), 26),
                        "  3.1 采用规范:",
                        "        《贵州省建筑桩基设计与施工技术规程》",
                        "                 (DBJ 52/T088-2018)",
                        "  3.2 规范公式:  Ra=Quk/K             (5.2.2)",
                        "                 Quk=Qsk+Qrk        (5.3.3-1)",
                        "                 Qsk=μ∑qsik.li    (5.3.3-2)",
                        "                 Qrk=ζr.frk.Ap     (5.3.3-3)",
                        "                  Q≤ψc.Ap.fc        (5.7.1)",
                        "4.承载力计算",
                    });
  return b;
}

std::string GzSocketSheet::blockDiameter() const {
  if (p_.section.type == SectionType::Circular)
    return sheet::ValueLine("  4.1 桩身直径d:                   ", F(p_.section.d, 6, 0), " mm");
  return sheet::ValueLine("  4.1 按面积相等折算等效直径deq:   ", F(p_.geometry.deq, 6, 0), " mm");
}

std::vector<std::string> GzSocketSheet::blockResults() const {
  const GzSocketResult& r = p_.result;
  const GzSocketGeometry& g = p_.geometry;
  return {
      sheet::ValueLine("      桩身截面面积Ap:              ", F(g.ap / 1000000, 6, 2), " m^2"),
      sheet::ValueLine("      桩身截面周长μ:              ", F(g.perimeter / 1000, 6, 2), " m"),
      sheet::ValueLine("  4.2 岩石坚硬程度:              ", p_.hardness, 12),
      sheet::ValueLine("  4.3 嵌岩深径比hr/deq:            ", F(g.r, 6, 2), 10),
      sheet::ValueLine("      嵌岩段侧阻和端阻综合系数ζr: ", F(r.zetaR, 5, 4), 10),
      sheet::ValueLine("      嵌岩段总极限阻力标准值Qrk:   ", F(r.qrk, 10, 2), " kN"),
      "  4.4 土的总极限侧阻力标准值Qsk(不考虑): 0.00 kN",
      sheet::ValueLine("  4.5 桩竖向极限承载力标准值Quk:   ", F(r.quk, 10, 2), " kN"),
      "      安全系数K:                         2.00",
      sheet::ValueLine("      单桩竖向承载力特征值Ra:      ", F(r.ra, 10, 2), " kN"),
      sheet::ValueLine("  4.6 基桩成桩工艺:", processText(), 26),
      sheet::ValueLine("      基桩成桩工艺系数ψc:         ", F(r.psiC, 3, 2), 10),
      sheet::ValueLine("      桩身混凝土强度设计值fc:      ", F(r.fc, 6, 2), " MPa"),
      sheet::ValueLine("      桩身正截面受压承载力设计值Rc:", F(r.rc, 10, 2), " kN"),
  };
}

std::vector<std::string> GzSocketSheet::summarySection() const {
  const SectionType t = p_.section.type;
  const bool rectangle = t == SectionType::Rectangular || t == SectionType::Square;
  const std::string rule = SummaryRule();
  return {
      "5.基桩主要数据汇总",
      rule,
      rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
      rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
      rule,
      Spaces(8) + PadRight("ZH" + std::to_string(p_.number), 6) + Spaces(2) + PadCentre(sectionWord(), 8) +
          Spaces(2) + PadCentre(p_.dText, 8) + Spaces(2) +
          PadCentre(t == SectionType::Circular ? std::string("-") : p_.cText, 8) + Spaces(1),
      rule,
  };
}

std::vector<std::string> GzSocketSheet::summaryValues() const {
  const GzSocketResult& r = p_.result;
  const std::string rule = SummaryRule();
  return {
      "      等效直径  嵌岩深度  岩石强度  完整程度 ",
      "       deq(mm)   hr(mm)   frk(MPa)  (或指数) ",
      rule,
      Spaces(6) + PadCentre(F(p_.geometry.deq, 6, 0), 8) + Spaces(2) + PadCentre(p_.hrText, 8) + Spaces(2) +
          PadCentre(F(p_.frk, 6, 2), 8) + Spaces(2) + PadCentre(p_.integrityText, 8) + Spaces(1),
      rule,
      "      综合系数  桩承载力  桩混凝土  桩身强度 ",
      "        ζr      Ra(kN)   强度等级   Rc(kN)  ",
      rule,
      Spaces(6) + PadCentre(F(r.zetaR, 5, 4), 8) + Spaces(2) + PadCentre(byPrecision(r.ra), 8) + Spaces(2) +
          PadCentre(gradeText(), 8) + Spaces(2) + PadCentre(byPrecision(r.rc), 8) + Spaces(1),
      rule,
      sheet::Rule(50, "="),
  };
}

std::vector<std::string> GzSocketSheet::block() const {
  std::vector<std::string> b = blockInputs();
  b.push_back(blockDiameter());
  for (const std::vector<std::string>& part : {blockResults(), summarySection(), summaryValues()})
    b.insert(b.end(), part.begin(), part.end());
  return b;
}

}  // namespace vk
