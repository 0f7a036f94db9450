#include "calc/gz_pile/socket_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::gz_pile {

namespace {

using sheet::Value;
constexpr int kTableWidth = 180;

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
  const GzSocketResult& result = p_.result;
  constexpr auto kRight = FieldAlign::Right;
  return sheet::Row({{FormatFixed(p_.geometry.deq, 6, 0), 6, kRight, 4},
                     {p_.hrText, 6, kRight, 4},
                     {FormatFixed(p_.frk, 6, 2), 6, kRight, 4},
                     {p_.integrityText, 8, FieldAlign::Centre, 2},
                     {processWord(), 8, FieldAlign::AsIs, 2},
                     {FormatFixed(p_.geometry.r, 6, 2), 6, kRight, 4},
                     {FormatFixed(result.zetaR, 5, 4), 7, kRight, 3},
                     sheet::ResultField(byPrecision(result.qrk), p_.precision, 3),
                     sheet::ResultField(byPrecision(result.ra), p_.precision, 3),
                     {gradeText(), 6, kRight, 4},
                     {FormatFixed(result.psiC, 3, 2), 6, kRight, 4}});
}

std::string GzSocketSheet::tableRc(int narrowGap) const {
  return sheet::Row({sheet::ResultField(byPrecision(p_.result.rc), p_.precision, narrowGap)});
}

std::string GzSocketSheet::tableRow() const { return tableSection() + tableValues() + tableRc(2); }

std::vector<std::string> GzSocketSheet::blockInputs() const {
  const SectionType type = p_.section.type;
  // A square is still entered as a rectangle.
  const SectionType entered = type == SectionType::Square ? SectionType::Rectangular : type;
  std::vector<std::string> lines;
  sheet::Add(lines, {
      sheet::Title(),
      sheet::PileNumber("ZH" + std::to_string(p_.number)),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, entered, sheet::kRunOn),
      sheet::SectionSize(entered, p_.dText, p_.cText),
      Value("      桩身嵌岩深度hr:", p_.hrText, p_.multiple ? "" : "mm"),
      Value("      桩身混凝土强度等级:", gradeText()),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度标准值frk:", FormatFixed(p_.frk, 6, 2), "MPa"),
      p_.integrityByIndex ? Value("      岩石完整性指数:", FormatFixed(p_.kv, 6, 2), {}, sheet::kRunOn)
                          : Value("      岩石完整程度：", p_.integrityText, {}, sheet::kRunOn),
      Value("  2.3 基桩成桩工艺:", processText(), {}, sheet::kRunOn),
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
  return lines;
}

std::string GzSocketSheet::blockDiameter() const {
  if (p_.section.type == SectionType::Circular)
    return Value("  4.1 桩身直径d:", FormatFixed(p_.section.d, 6, 0), "mm");
  return Value("  4.1 按面积相等折算等效直径deq:", FormatFixed(p_.geometry.deq, 6, 0), "mm");
}

std::vector<std::string> GzSocketSheet::blockResults() const {
  const GzSocketResult& result = p_.result;
  const GzSocketGeometry& geometry = p_.geometry;
  return {
      Value("      桩身截面面积Ap:", FormatFixed(geometry.ap / 1000000, 6, 2), "m^2"),
      Value("      桩身截面周长μ:", FormatFixed(geometry.perimeter / 1000, 6, 2), "m"),
      Value("  4.2 岩石坚硬程度:", p_.hardness, {}, sheet::kWordColumns),
      Value("  4.3 嵌岩深径比hr/deq:", FormatFixed(geometry.r, 6, 2)),
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(result.zetaR, 5, 4)),
      Value("      嵌岩段总极限阻力标准值Qrk:", FormatFixed(result.qrk, 10, 2), "kN"),
      Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      Value("  4.5 桩竖向极限承载力标准值Quk:", FormatFixed(result.quk, 10, 2), "kN"),
      Value("      安全系数K:", "2.00"),
      Value("      单桩竖向承载力特征值Ra:", FormatFixed(result.ra, 10, 2), "kN"),
      Value("  4.6 基桩成桩工艺:", processText(), {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(result.psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(result.fc, 6, 2), "MPa"),
      Value("      桩身正截面受压承载力设计值Rc:", FormatFixed(result.rc, 10, 2), "kN"),
  };
}

sheet::SummaryBand GzSocketSheet::sectionBand() const {
  const SectionType type = p_.section.type;
  const bool rectangle = type == SectionType::Rectangular || type == SectionType::Square;
  return {rectangle ? "      基    桩  桩身截面  矩形长边  矩形短边 " : "      基    桩  桩身截面  桩身直径  椭圆直段 ",
          rectangle ? "      编    号  类    型    a(mm)     b(mm)  " : "      编    号  类    型    d(mm)     c(mm)  ",
          sheet::SummaryPileRow("ZH" + std::to_string(p_.number),
                                {sectionWord(), p_.dText, type == SectionType::Circular ? "-" : p_.cText})};
}

std::vector<std::string> GzSocketSheet::summarySection() const {
  std::vector<std::string> lines;
  sheet::Add(lines, {"5.基桩主要数据汇总", sheet::SummaryTable({sectionBand()})});
  return lines;
}

std::vector<std::string> GzSocketSheet::block() const {
  const GzSocketResult& result = p_.result;
  std::vector<std::string> lines;
  sheet::Add(lines, {
      blockInputs(),
      blockDiameter(),
      blockResults(),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          sectionBand(),
          {"      等效直径  嵌岩深度  岩石强度  完整程度 ", "       deq(mm)   hr(mm)   frk(MPa)  (或指数) ",
           sheet::SummaryRow({FormatFixed(p_.geometry.deq, 6, 0), p_.hrText, FormatFixed(p_.frk, 6, 2),
                              p_.integrityText})},
          {"      综合系数  桩承载力  桩混凝土  桩身强度 ", "        ζr      Ra(kN)   强度等级   Rc(kN)  ",
           sheet::SummaryRow({FormatFixed(result.zetaR, 5, 4), byPrecision(result.ra), gradeText(),
                              byPrecision(result.rc)})},
      }),
      sheet::BlockEnd(),
  });
  return lines;
}

}  // namespace vk::gz_pile
