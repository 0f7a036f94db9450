/*
 * Builds the table row and text block of one research pile from GzSocketSheet's pieces, adding the
 * equivalent diameter method column and the verdict column. The frame is built once and shared by
 * the header and footer. A method outside the word list is treated like a circle: "-" in the
 * tables and an empty name in the block. The block keeps the socket block's order, but for a
 * non-circular section it puts the method and deq lines where the equal-area diameter line would
 * be. Its summary then has four bands instead of three.
 */
#include "calc/gz_pile/research_sheets.h"

#include "calc/common/numbers/number.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::gz_pile {

namespace {

// Built on first use and kept, so TableHeader and TableFooter read the same 200-column frame. Its
// heading adds the 等效直径算法 and 合规判定 columns to the socket table's.
const sheet::TableFrame& Frame() {
  static const sheet::TableFrame frame{
      200,
      "嵌岩桩计算书",
      {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  等效直径  等效直径  嵌岩深度  岩石强度  完整程度  "
       "成    桩  深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度  计算结果 ",
       " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)   算    法   deq(mm)   hr(mm)   frk(MPa)  (或指数)  "
       "工    艺   hr/deq     ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)   合规判定 "},
      CodeNote(kGuizhouPileCode),
  };
  return frame;
}

// The names of the methods in the text sheet; a rectangle's long and short
// sides are "taken", an ellipse's are its own.
constexpr const char* kEllipseNames[] = {"面积相等折算",     "周长相等折算",     "最大回转半径折算", "最小回转半径折算",
                                         "截面长边尺寸",     "截面短边尺寸",     "折算直径最大包络", "折算直径最小包络"};
// Same order as kEllipseNames, so a method index picks the matching entry in either list. Only
// entries 4 and 5 differ.
constexpr const char* kRectangleNames[] = {"面积相等折算",     "周长相等折算",     "最大回转半径折算", "最小回转半径折算",
                                           "取截面长边尺寸",   "取截面短边尺寸",   "折算直径最大包络", "折算直径最小包络"};

// Bounds are those of kEquivalentMethodWords, and both name lists are indexed by the same checked
// value.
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
  // For example, method -1 or any index past the word list prints "-", the same as a circular
  // pile.
  if (circular() || !ValidMethod(p_.method)) return "-";
  return kEquivalentMethodWords[static_cast<std::size_t>(p_.method)];
}

std::string GzResearchSheet::methodName() const {
  if (circular() || !ValidMethod(p_.method)) return "";
  const auto m = static_cast<std::size_t>(p_.method);
  // Only Elliptical picks the ellipse names, so a square section prints the rectangle's "取…"
  // wording.
  return p_.pile.section.type == SectionType::Elliptical ? kEllipseNames[m] : kRectangleNames[m];
}

std::string GzResearchSheet::tableRow() const {
  // Rc gets gap 3 here, where GzSocketSheet::tableRow passes 2, and the verdict cell follows it.
  return socket_.tableSection() + sheet::Row({sheet::kCentred8Gap2(methodWord())}) + socket_.tableValues() +
         socket_.tableRc(3) + sheet::Row({sheet::kCentred8Gap1(VerdictText(p_.verdict))});
}

std::vector<std::string> GzResearchSheet::block() const {
  using sheet::Value;
  const GzSocketPile& pile = p_.pile;
  const GzSocketResult& result = pile.result;
  std::vector<std::string> lines = socket_.blockInputs();
  // A circle keeps the socket sheet's diameter line; any other section prints the method name and
  // the deq it produced instead.
  if (circular())
    sheet::Add(lines, {socket_.blockDiameter()});
  else
    sheet::Add(lines, {
        Value(pile.section.type == SectionType::Elliptical ? "  4.1 椭圆桩等效直径算法:" : "  4.1 矩形桩等效直径算法:",
              methodName(), {}, sheet::kRunOn),
        Value("      等效直径deq:", FormatFixed(pile.geometry.deq, 6, 0), "mm", sheet::kRunOn),
    });
  // The summary's second band adds the method word beside deq; the process word is printed as-is,
  // not centred, matching the table row.
  sheet::Add(lines, {
      socket_.blockResults(),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          socket_.sectionBand(),
          {"      等效直径  等效直径  嵌岩深度  岩石强度 ", "      算    法   deq(mm)   hr(mm)   frk(MPa) ",
           sheet::SummaryRow(
               {methodWord(), FormatFixed(pile.geometry.deq, 6, 0), pile.hrText, FormatFixed(pile.frk, 6, 2)})},
          // The process word stands as the table sheet prints it, uncentred.
          {"      完整程度  成    桩  深 径 比  综合系数 ", "      (或指数)  工    艺   hr/deq     ζr    ",
           sheet::TableRow(sheet::kBlockTable, {sheet::kCentred8Gap2(pile.integrityText),
                                                sheet::kAsIs8Gap2(socket_.processWord()),
                                                sheet::kCentred8Gap2(FormatFixed(pile.geometry.r, 6, 2)),
                                                sheet::kCentred8Gap1(FormatFixed(result.zetaR, 5, 4))})},
          {"      桩承载力  桩混凝土  桩身强度  计算结果 ", "       Ra(kN)   强度等级   Rc(kN)   合规判定 ",
           sheet::SummaryRow({socket_.byPrecision(result.ra), socket_.gradeText(), socket_.byPrecision(result.rc),
                              VerdictText(p_.verdict)})},
      }),
      sheet::BlockEnd(),
  });
  return lines;
}

}  // namespace vk::gz_pile
