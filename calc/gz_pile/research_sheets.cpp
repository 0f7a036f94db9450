#include "calc/gz_pile/research_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/window/sheet.h"

namespace vk {

namespace {

const sheet::TableFrame& Frame() {
  static const sheet::TableFrame frame{
      200,
      "嵌岩桩计算书",
      {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  嵌岩深度  岩石强度  完整程度  "
       "成    桩  深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度  计算结果 ",
       " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)   hr(mm)   frk(MPa)  (或指数)  "
       "工    艺   hr/deq     ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)   合规判定 "},
      "注: 采用《贵州省建筑桩基设计与施工技术规程》(DBJ 52/T088-2018)公式计算",
  };
  return frame;
}

// The names of the methods in the text sheet; a rectangle's long and short
// sides are "taken", an ellipse's are its own.
constexpr const char* kEllipseNames[] = {"面积相等折算",     "周长相等折算",     "最大回转半径折算", "最小回转半径折算",
                                         "截面长边尺寸",     "截面短边尺寸",     "折算直径最大包络", "折算直径最小包络"};
constexpr const char* kRectangleNames[] = {"面积相等折算",     "周长相等折算",     "最大回转半径折算", "最小回转半径折算",
                                           "取截面长边尺寸",   "取截面短边尺寸",   "折算直径最大包络", "折算直径最小包络"};

bool ValidMethod(int m) { return m >= 0 && m < static_cast<int>(kEquivalentMethodWords.size()); }

}  // namespace

const std::vector<std::string>& GzResearchSheet::TableHeader() {
  static const std::vector<std::string> lines = Frame().header();
  return lines;
}

const std::vector<std::string>& GzResearchSheet::TableFooter() {
  static const std::vector<std::string> lines = Frame().footer();
  return lines;
}

std::string GzResearchSheet::methodWord() const {
  if (circular() || !ValidMethod(p_.method)) return "-";
  return kEquivalentMethodWords[static_cast<std::size_t>(p_.method)];
}

std::string GzResearchSheet::methodName() const {
  if (circular() || !ValidMethod(p_.method)) return "";
  const auto m = static_cast<std::size_t>(p_.method);
  return p_.pile.section.type == SectionType::Elliptical ? kEllipseNames[m] : kRectangleNames[m];
}

std::string GzResearchSheet::tableRow() const {
  return socket_.tableSection() + sheet::Row({{methodWord(), 8, FieldAlign::Centre, 2}}) + socket_.tableValues() +
         socket_.tableRc(3) + sheet::Row({{VerdictText(p_.verdict), 8, FieldAlign::Centre, 1}});
}

std::vector<std::string> GzResearchSheet::block() const {
  const GzSocketPile& p = p_.pile;
  std::vector<std::string> b = socket_.blockInputs();
  if (circular()) {
    b.push_back(socket_.blockDiameter());
  } else {
    const bool ellipse = p.section.type == SectionType::Elliptical;
    b.push_back(sheet::ValueLine(ellipse ? "  4.1 椭圆桩等效直径算法:   " : "  4.1 矩形桩等效直径算法:   ", methodName(), 17));
    b.push_back(sheet::ValueLine("      等效直径deq:          ", FormatFixed(p.geometry.deq, 6, 0), 17, " mm"));
  }
  for (const std::vector<std::string>& part : {socket_.blockResults(), socket_.summarySection()})
    b.insert(b.end(), part.begin(), part.end());
  const std::string rule = GzSocketSheet::SummaryRule();
  const GzSocketResult& r = p.result;
  auto centre = [](std::string_view text) { return PadCentre(text, 8); };
  b.insert(b.end(), {
                        "      等效直径  等效直径  嵌岩深度  岩石强度 ",
                        "      算    法   deq(mm)   hr(mm)   frk(MPa) ",
                        rule,
                        Spaces(6) + centre(methodWord()) + Spaces(2) + centre(FormatFixed(p.geometry.deq, 6, 0)) +
                            Spaces(2) + centre(p.hrText) + Spaces(2) + centre(FormatFixed(p.frk, 6, 2)) + Spaces(1),
                        rule,
                        "      完整程度  成    桩  深 径 比  综合系数 ",
                        "      (或指数)  工    艺   hr/deq     ζr    ",
                        rule,
                        Spaces(6) + centre(p.integrityText) + Spaces(2) + socket_.processWord() + Spaces(2) +
                            centre(FormatFixed(p.geometry.r, 6, 2)) + Spaces(2) +
                            centre(FormatFixed(r.zetaR, 5, 4)) + Spaces(1),
                        rule,
                        "      桩承载力  桩混凝土  桩身强度  计算结果 ",
                        "       Ra(kN)   强度等级   Rc(kN)   合规判定 ",
                        rule,
                        Spaces(6) + centre(socket_.byPrecision(r.ra)) + Spaces(2) + centre(socket_.gradeText()) +
                            Spaces(2) + centre(socket_.byPrecision(r.rc)) + Spaces(2) +
                            centre(VerdictText(p_.verdict)) + Spaces(1),
                        rule,
                        sheet::Rule(50, "="),
                    });
  return b;
}

}  // namespace vk
