#include "calc/gd_foundation/gdjc1.h"

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/integrity.h"

namespace vk::gd_foundation {

namespace {

constexpr const char* kFactorMessage = "钻冲孔桩折减系数有错";
constexpr const char* kClause5 = "单桩竖向承载力特征值计算依据：第10.2.5条";
constexpr const char* kClause4 = "单桩竖向承载力特征值计算依据：第10.2.4条";

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GDJC1";
  c.code = TZKW_FRM_GDJC1::kCode;
  c.sheetFontSize = 14;
  c.useTable({150,
               "嵌岩桩计算书",
               {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  桩侧阻力  "
                "桩侧阻力  桩端阻力  桩端阻力  桩承载力  计算结果 ",
                " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)    μ(m)     hr(m)    Rra(kN)  "
                "占百分比   Rpa(kN)  占百分比   Ra(kN)   合规判定 "},
               CodeNote(TZKW_FRM_GDJC1::kCode, {.indented = true}),
               58});
  return c;
}

LayeredRockSetup Setup() {
  LayeredRockSetup s;
  s.config = Config();
  s.sheetLines = &TZKW_FRM_GDJC1::sheetLines;
  s.strengthItems = {TZKW_FRM_GDJC1::kStrengthItems.begin(), TZKW_FRM_GDJC1::kStrengthItems.end()};
  s.drilledCaption = "钻冲孔桩";
  s.softRockTicked = true;
  s.firstResultCaption = "桩端总端阻力特征值  Rpa(kN)";
  s.raCaption = "单桩竖向承载力特征值Ra(kN)";
  s.tipShareCaption = "其中桩端总端阻力所占百分比";
  s.codeCaption = CodeLabel(TZKW_FRM_GDJC1::kCode);
  s.clauseCaption = "单桩竖向承载力特征值计算依据：第10.2.4、10.2.5条";
  s.columns = LayeredRockColumns(
      {"岩层", "嵌岩 lr(m)", " 风化程度", " 完整程度", "完整性指数", "frk (MPa)", "端阻系数 C1", "侧阻系数 C2",
       "计算采用 C1", "计算采用 C2", "端阻 qpa(kPa)", "侧阻 qra(kPa)", "   Ra (kN)", "   Rpa (kN)", " ∑Rria (kN)",
       "   Rria (kN)", "   Rria/Ra", "侧阻占比图例", "       备        注", "", "插值系数C1", "插值系数C2"},
      {38, 74, 70, 70, 78, 76, 88, 88, 88, 88, 96, 96, 80, 80, 80, 80, 80, 96, 200, 64, 64, 88},
      {"完整", "较完整", "较破碎", "破碎", "极破碎"}, true);
  s.firstRow = {"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04", "", "", "8400.00", "840.00"};
  // The weathering enters no result: its column is never shown, but its cell
  // goes into the result rows.
  s.weatheringWordsChecked = true;
  s.typedClause = kClause5;
  s.strengthClause = kClause4;
  s.c1Range = {"0.4～0.6", 0.4, 0.6};
  s.c2Range = {"0.04～0.06", 0.04, 0.06};
  s.sharesFromCells = true;
  s.firstResultIsTip = true;
  return s;
}

// The end and side coefficients of an integrity grade word; false for any other text.
bool CoefficientsOfGrade(std::string_view word, double& c1, double& c2) {
  if (word == "完整" || word == "较完整") {
    c1 = 0.6;
    c2 = 0.06;
  } else if (word == "较破碎") {
    c1 = 0.5;
    c2 = 0.05;
  } else if (word == "破碎" || word == "极破碎") {
    c1 = 0.4;
    c2 = 0.04;
  } else {
    return false;
  }
  return true;
}

// The coefficients of an integrity index 0 < Kv <= 1 by the five-grade bands,
// interpolated inside the two middle bands.
void CoefficientsOfIndex(double kv, double& c1, double& c2, IntegrityGrade& grade) {
  grade = FiveGradeBand(kv);
  switch (grade) {
    case IntegrityGrade::Intact:
      c1 = 0.6;
      c2 = 0.06;
      break;
    case IntegrityGrade::FairlyIntact:
      c1 = LinearInterp(0.55, 0.5, 0.75, 0.6, kv);
      c2 = LinearInterp(0.55, 0.05, 0.75, 0.06, kv);
      break;
    case IntegrityGrade::Fractured:
      c1 = LinearInterp(0.35, 0.4, 0.55, 0.5, kv);
      c2 = LinearInterp(0.35, 0.04, 0.55, 0.05, kv);
      break;
    default:
      c1 = 0.4;
      c2 = 0.04;
      break;
  }
}

}  // namespace

TZKW_FRM_GDJC1::TZKW_FRM_GDJC1() : DeclaredColumnsRun(Setup()) {
  cbe_zhuanchongkong.onChange = [this] { cbe_zhuanchongkongChange(); };
}

void TZKW_FRM_GDJC1::enableFactor(bool on) {
  lb_zhuanchongkong.setEnabled(on);
  cbe_zhuanchongkong.setEnabled(on);
}

// The factor changes the results like every other input; a text that is no
// factor is refused here, as the calculation refuses it.
void TZKW_FRM_GDJC1::cbe_zhuanchongkongChange() {
  resetResults();
  double f = 0;
  if (!TryStrToFloat(cbe_zhuanchongkong.text(), f) || f < 0 || f > 1) {
    status.error(kFactorMessage);
    cbe_zhuanchongkong.setFontColor(colors::Red);
    Abort();
  }
  status.show({}, colors::Black);
  cbe_zhuanchongkong.setFontColor(colors::Black);
}

// ---- The calculation ----

namespace {

// The integrity word a grade cell holds, as the remark writes it; null for any other text.
const char* GradeWord(std::string_view cell) {
  for (IntegrityGrade g : {IntegrityGrade::Intact, IntegrityGrade::FairlyIntact, IntegrityGrade::Fractured,
                           IntegrityGrade::Broken, IntegrityGrade::VeryBroken})
    if (cell == IntegrityWord(g)) return IntegrityWord(g);
  return nullptr;
}

}  // namespace

void TZKW_FRM_GDJC1::checkStrength(Findings& f, int, double frk) const {
  if (!Positive(frk)) f.refuse("岩石单轴抗压强度值错");
}

void TZKW_FRM_GDJC1::determinedCoefficients(Findings& f, int r, const Values& v, LayerValues& lv, double& c1,
                                            double& c2) const {
  if (!v.byIndex) {
    const std::string_view word = StringGrid_QB2.cellView(layered_columns::kGrade, r);
    if (!CoefficientsOfGrade(word, c1, c2)) f.refuse("第" + std::to_string(r + 1) + "层岩体完整程度未明确");
    lv.integrityWord = GradeWord(word);
  } else {
    if (!(lv.kv > 0 && lv.kv <= 1)) f.refuse("第" + std::to_string(r + 1) + "层岩体完整性指数有错");
    IntegrityGrade grade{};
    CoefficientsOfIndex(lv.kv, c1, c2, grade);
    lv.integrityWord = IntegrityWord(grade);
  }
}

// The factor is read, and refused, whether or not the pile is drilled; the
// value read is the one the sheets print.
double TZKW_FRM_GDJC1::drilledFactor(Findings& f, Notes& notes) const {
  // The field's number is read once until its text changes; an empty field
  // reads as 0 there, but is no factor.
  const double factor = cbe_zhuanchongkong.number();
  if ((factor == 0 && cbe_zhuanchongkong.numberText().empty()) || !NotNegative(factor) || factor > 1)
    f.refuse(cbe_zhuanchongkong, kFactorMessage);
  f.status({}, colors::Black);
  f.colour(cbe_zhuanchongkong, colors::Black);
  notes.color = colors::Black;
  return factor;
}

}  // namespace vk::gd_foundation
