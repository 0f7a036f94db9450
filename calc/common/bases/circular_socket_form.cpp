/*
 * Reads, checks and computes a circular rock-socketed pile on the frk basis, and prints its table
 * row and text block. computeSocketPile calls readSocketInputs, which checks the diameter, depth
 * and strength against the Findings and then calls readPrintedInputs for the texts. It then passes
 * the numbers to SocketResistanceJGJ94 and copies the results into the SocketPile. socketPileLines
 * builds the printed lines from that SocketPile alone, using the static helpers for the row lead,
 * the input lines, the geometry lines, the shaft strength lines and the summary band.
 */
#include "calc/common/bases/circular_socket_form.h"

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

CircularSocketForm::CircularSocketForm(CalculatorConfig config, std::span<const PilingProcess> processes)
    : CalculatorForm(std::move(config)),
      socket(*this, {{"1.0d", "1.5d", "2.0d", "2.5d", "3.0d", "3.5d", "4.0d", "1000", "1500", "2000", "2500", "3000"},
                     "cbe_hnt",
                     processes}),
      lb_guifan(this, "lb_guifan", CodeLabel(this->config().code)) {
  // One ψc text per process (10 columns, 2 decimals), kept in the same order as `processes`.
  for (const PilingProcess& p : processes) psiCTexts_.push_back(FormatFixed(p.psiC, 10, 2));
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_hr.onChange = [this] { cbe_hrChange(); };
  edt_frk.onChange = [this] { edt_frkChange(); };
  cbe_hnt.onChange = [this] { cbe_hntChange(); };
  cbb_czgy.onChange = [this] { cbb_czgyChange(); };
}

// Thirteen heading columns in 130: the six cells of tableRowLead, then the seven cells that
// socketPileLines adds.
sheet::TableFrame CircularSocketForm::SocketTableFrame(std::string codeNote) {
  return {130,
          "嵌岩桩计算书",
          {" 基    桩  桩身截面  桩身直径  嵌岩深度  岩石强度  成    桩  深 径 比  综合系数  嵌岩阻力  桩承载力  桩混凝土  工艺系数  桩身强度 ",
           " 编    号  类    型    d(mm)    hr(mm)   frk(MPa)  工    艺    hr/d      ζr      Qrk(kN)   Ra(kN)   强度等级    ψc      Rc(kN)  "},
          std::move(codeNote)};
}

void CircularSocketForm::readSocketInputs(Findings& f, SocketInputs& in) const {
  in.d = cbe_dd.number();
  in.frk = edt_frk.number();
  // Checks in the order of the inputs: first d, then the depth (which is read against d), then
  // frk.
  if (!Positive(in.d)) f.refuse(cbe_dd, "桩身直径数据有错");
  f.passed(cbe_dd);

  // The depth is read against in.d, so a depth written as a multiple of d becomes millimetres.
  // typedRatio is then hr/d. For example, a resulting hr of 1600 with a d of 800 gives a
  // typedRatio of 2.00.
  const SocketDepth depth = checkSocketDepth(f, cbe_hr, in.d);
  in.hr = depth.hr;
  in.depthIsMultiple = depth.multiple;
  in.typedRatio = in.hr / in.d;

  // The hardness class is set and reported only for a positive frk; otherwise in.hardness is left
  // as it was and frk is refused.
  if (Positive(in.frk)) {
    in.hardness = RockHardnessClass(in.frk);
    f.info(in.hardness);
  }
  if (!Positive(in.frk)) f.refuse(edt_frk, "岩石单轴抗压强度值有错");

  in.processIndex = socket.processIndex();
  readPrintedInputs(in);
}

// A run reads these per combination: the sizes are short texts, kept in the
// values' own room, and the grade and the processes are kept as the rows of
// the tables their lists were made from, their words looked up only when printed.
void CircularSocketForm::readPrintedInputs(SocketInputs& in) const {
  in.dText = cbe_dd.numberText();
  in.hrText = cbe_hr.numberText();
  in.gradeIndex = cbe_hnt.itemIndex();
  const int chosen = cbb_czgy.itemIndex();
  // Null when no process is chosen; any other index must lie within processes().
  in.chosenProcess = chosen >= 0 ? &processes()[static_cast<std::size_t>(chosen)] : nullptr;
  in.process = &socket.process();
  in.precision = precisionItem();
}

void CircularSocketForm::computeSocketPile(Findings& f, SocketPile& v) const {
  readSocketInputs(f, v);
  const SocketResistance s =
      SocketResistanceJGJ94(v.d, v.hr, v.frk, v.processIndex, cbe_hnt.itemIndex(), processes());
  // boundaryFlag is 1 when SocketResistanceJGJ94 clamped the ratio; it later decides whether the
  // used-ratio line is printed.
  v.boundaryFlag = s.clamped ? 1 : 0;
  v.processFactor = s.processFactor;
  v.psiC = s.psiC;
  v.zetaR = s.zetaR;
  v.usedRatio = s.usedRatio;
  v.ap = s.ap;
  // Divided by 1000 so that the perimeter of a d given in mm is printed with the "m" unit.
  v.perimeter = CirclePerimeter(v.d) / 1000;
  v.qrk = s.qrk;
  // Soil side resistance is not taken into account (the block prints Qsk as 0.00), so Quk equals
  // Qrk. Ra is half of Quk, matching the K of 2.00 that is printed. Example: a Qrk of 6000 gives
  // an Ra of 3000.
  v.quk = v.qrk;
  v.ra = v.quk / 2;
  v.fc = s.fc;
  v.rc = s.rc;
}

namespace {

using sheet::Value;

}  // namespace

// Sections 1 and 2 of the block: the diameter and depth exactly as their fields showed them,
// followed by the grade, frk and process.
std::vector<std::string> CircularSocketForm::inputSheetLines(const SocketInputs& in, const std::string& pile) {
  std::vector<std::string> lines;
  sheet::Add(lines, {
      sheet::PileNumber(pile),
      "2.输入数据",
      "  2.1 基桩参数",
      sheet::SectionTypeLine(sheet::kIndent, SectionType::Circular, sheet::kRunOn),
      sheet::SectionSize(SectionType::Circular, in.dText, {}),
      Value("      桩身嵌岩深度hr:", in.hrText, in.depthIsMultiple ? "" : "mm"),
      Value("      桩身混凝土强度等级:", in.grade()),
      "  2.2 基岩参数",
      Value("      岩石单轴抗压强度标准值frk:", FormatFixed(in.frk, 6, 2), "MPa"),
      Value("  2.3 基桩成桩工艺:", in.processItem(), {}, sheet::kRunOn),
  });
  return lines;
}

// The six cells that open the row, in the order of the first six headings of SocketTableFrame.
std::vector<sheet::Field> CircularSocketForm::tableRowLead(const SocketInputs& in, const std::string& pile) {
  return {sheet::kLeft6Gap2(pile),
          sheet::kCentred8Gap2("圆  桩"),
          sheet::kRight6Gap4(in.dText),
          sheet::kRight6Gap4(in.hrText),
          sheet::kRight6Gap4(FormatFixed(in.frk, 6, 2)),
          sheet::kAsIs8Gap2(std::string(in.processWord()))};
}

std::vector<std::string> CircularSocketForm::blockGeometryLines(const SocketInputs& in, double apMm2,
                                                                double perimeter, bool bounded, double usedRatio) {
  std::vector<std::string> lines;
  sheet::Add(lines, {
      sheet::SectionSize(SectionType::Circular, in.dText, {}, "  4.1 "),
      sheet::Area("      桩身截面面积Ap(Aps):", apMm2),
      Value("      桩身截面周长μ:", FormatFixed(perimeter, 6, 2), "m"),
      Value("  4.2 岩石坚硬程度:", in.hardness, {}, sheet::kWordColumns),
      Value("  4.3 嵌岩深径比hr/d:", FormatFixed(in.typedRatio, 6, 2)),
  });
  // The used ratio is printed only when the calculation flagged the bound.
  if (bounded) sheet::Add(lines, {Value("      计算承载力采用的嵌岩深径比:", FormatFixed(usedRatio, 6, 2))});
  return lines;
}

sheet::SummaryBand CircularSocketForm::summaryPileBand(const SocketInputs& in, const std::string& pile) {
  return {"      基    桩  桩身截面  桩身直径  嵌岩深度 ", "      编    号  类    型    d(mm)    hr(mm)  ",
          sheet::SummaryPileRow(pile, {"圆  桩", in.dText, in.hrText})};
}

// `number` numbers the process line, so a caller can place these four lines under any section.
std::vector<std::string> CircularSocketForm::shaftStrengthLines(const SocketInputs& in, const std::string& number,
                                                               double psiC, double fc, double rc) {
  return {
      Value("  " + number + " 基桩成桩工艺:", in.processItem(), {}, sheet::kRunOn),
      Value("      基桩成桩工艺系数ψc:", FormatFixed(psiC, 3, 2)),
      Value("      桩身混凝土强度设计值fc:", FormatFixed(fc, 6, 2), "MPa"),
      sheet::Force("      桩身正截面受压承载力设计值Rc:", rc),
  };
}

PileLines CircularSocketForm::socketPileLines(const SocketPile& v, int pileNumber,
                                              const std::vector<std::string>& codeLines,
                                              const std::string& blockRule) {
  const std::string pile = "ZH" + std::to_string(pileNumber);
  // The precision item stored in the pile decides how Qrk, Ra and Rc appear in both the row and
  // the summary.
  const sheet::Precision precision{v.precision};
  // The grade text is taken once and used in both the table row and the summary band.
  const std::string grade(v.grade());

  PileLines out;
  std::vector<sheet::Field> row = tableRowLead(v, pile);
  row.insert(row.end(), {sheet::kRight6Gap4(FormatFixed(v.typedRatio, 6, 2)),
                         sheet::kRight7Gap3(FormatFixed(v.zetaR, 5, 4)),
                         precision.resultCell(v.qrk),
                         precision.resultCell(v.ra),
                         sheet::kRight6Gap4(grade),
                         sheet::kRight6Gap4(FormatFixed(v.psiC, 3, 2)),
                         precision.resultCell(v.rc, 2)});
  // Rc ends this row with a gap of 2.
  out.tableRow = sheet::Row(row, 3);

  // The block follows the same order as the Chongqing sheets, but it prints fixed lines for Qsk
  // and K that match the way computeSocketPile derives Quk and Ra.
  sheet::Add(out.block, {
      sheet::Title(),
      inputSheetLines(v, pile),
      "3.采用规范及公式",
      codeLines,
      "4.承载力计算",
      blockGeometryLines(v, v.ap, v.perimeter, v.boundaryFlag, v.usedRatio),
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v.zetaR, 5, 4)),
      sheet::Force("      嵌岩段总极限阻力标准值Qrk:", v.qrk),
      Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN"),
      sheet::Force("  4.5 桩竖向极限承载力标准值Quk:", v.quk),
      Value("      安全系数K:", "2.00"),
      sheet::Force("      单桩竖向承载力特征值Ra:", v.ra),
      shaftStrengthLines(v, "4.6", v.psiC, v.fc, v.rc),
      "5.基桩主要数据汇总",
      sheet::SummaryTable({
          summaryPileBand(v, pile),
          {"      岩石强度  桩承载力  桩混凝土  桩身强度 ", "      frk(MPa)   Ra(kN)   强度等级   Rc(kN)  ",
           sheet::SummaryRow({FormatFixed(v.frk, 6, 2), precision.result(v.ra), grade, precision.result(v.rc)})},
      }),
      blockRule,
  });
  return out;
}

}  // namespace vk
