/*
 * Defines the layered rock calculator's setup and its per-layer rock rules. Setup fills a
 * LayeredRockSetup for DeclaredColumnsRun: the table config, the sheet builder, the captions, the
 * 22 layer columns with their widths, a sample first row and the run flags. checkStrength refuses
 * a bad or extremely soft strength. determinedCoefficients turns one layer's weathering, hardness
 * and either integrity word or index kv into C1 and C2, taking the ranges from BoundsOf. Any
 * refusal goes through Findings and does not return.
 */
#include "calc/gz_pile/gzzj2.h"

#include <string_view>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/integrity.h"

namespace vk::gz_pile {

namespace {

CalculatorConfig Config() {
  CalculatorConfig c;
  c.className = "TZKW_FRM_GZZJ2";
  c.code = TZKW_FRM_GZZJ2::kCode;
  c.sheetFontSize = 14;
  c.useTable({150,
              "嵌岩桩计算书",
              {" 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  桩身面积  桩身周长  嵌岩深度  桩侧阻力  "
               "桩侧阻力  桩端阻力  桩端阻力  桩承载力  计算结果 ",
               " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)    Ap(m^2)   μr(m)     lr(m)   Qsrk(kN)  "
               "占百分比   Qpk(kN)  占百分比   Ra(kN)   合规判定 "},
              CodeNote(TZKW_FRM_GZZJ2::kCode, {.indented = true}),
              58});
  return c;
}

// sheetLines is passed as a function pointer so that the shared base can build this calculator's
// two sheets; the strength items are copied out of the constexpr array.
LayeredRockSetup Setup() {
  LayeredRockSetup s;
  s.config = Config();
  s.sheetLines = &TZKW_FRM_GZZJ2::sheetLines;
  s.strengthItems = {TZKW_FRM_GZZJ2::kStrengthItems.begin(), TZKW_FRM_GZZJ2::kStrengthItems.end()};
  s.drilledCaption = "地下水位以下和采用泥浆护壁钻、冲孔桩";
  s.firstResultCaption = "单桩竖向极限承载力  Quk(kN)";
  s.raCaption = "单桩竖向承载力特征值 Ra(kN)";
  s.tipShareCaption = "其中桩端端阻力所占百分比为";
  s.codeCaption = QuotedTitle(TZKW_FRM_GZZJ2::kCode);
  s.clauseCaption = Bracketed(TZKW_FRM_GZZJ2::kCode.shortNumber);
  s.columns =
      LayeredRockColumns({"岩层",          "嵌岩 lri(m)",    " 风化程度",    " 完整程度",           "完整性指数",
                          "   frk(MPa)",   "端阻系数 C1",    "侧阻系数 C2",  "计算采用 C1",         "计算采用 C2",
                          "端阻 qpk(kPa)", "侧阻 qsrk(kPa)", "   Quk(kN)",   "   Qpk(kN)",          " ∑Qsrik(kN)",
                          "   Qsrik(kN)",  "   Qsrik/Quk",   "侧阻占比图例", "       备        注", "坚硬程度",
                          "插值系数C1",    "插值系数C2"},
                         {40, 75, 70, 70, 78, 80, 88, 88, 88, 88, 96, 96, 80, 80, 80, 80, 85, 96, 200, 80, 80, 80},
                         {"完整", "较完整", "较破碎"}, true);
  // The twelve entries fill the first twelve columns in header order, leaving the two computed C1
  // and C2 cells blank for the run to fill.
  s.firstRow = {"1", "1.00", "中风化", "较完整", "0.65", "25.00", "0.50", "0.04", "", "", "8000.00", "840.00"};
  s.weatheringShown = true;
  // Ra is Quk divided by this factor; the capacity sheet prints the matching "2.00" as literal
  // text.
  s.safetyFactor = 2;
  s.shallowSocketDropsTypedSide = true;
  s.typedSourceColour = colors::Magenta;
  s.beyondCodeColour = colors::Magenta;
  s.widerTruncatedResults = true;
  return s;
}

bool HardRock(std::string_view hardness) { return hardness == "较硬岩" || hardness == "坚硬岩"; }

// The end and side coefficient ranges of one layer: the lower and upper C1
// and C2 by the weathering grade ("微风化" or "中风化") and the hardness
// class above "极软岩", "较软岩" between the "软岩" and the hard-rock ranges
// by its strength.
struct CoefficientBounds {
  double c1Lower = 0, c1Upper = 0, c2Lower = 0, c2Upper = 0;
};

CoefficientBounds BoundsOf(std::string_view weathering, std::string_view hardness, double frk) {
  // Only 微风化 counts as slight; determinedCoefficients has already refused anything other than 中风化
  // or 微风化 before calling here.
  const bool slight = weathering == "微风化";
  const CoefficientBounds hard =
      slight ? CoefficientBounds{0.7, 1.0, 0.08, 0.12} : CoefficientBounds{0.5, 0.9, 0.07, 0.11};
  const CoefficientBounds soft =
      slight ? CoefficientBounds{0.5, 0.9, 0.07, 0.11} : CoefficientBounds{0.4, 0.8, 0.06, 0.10};
  if (HardRock(hardness)) return hard;
  if (hardness != "较软岩") return soft;
  auto between = [frk](double s, double h) { return LinearInterp(15, s, 30, h, frk); };
  return {between(soft.c1Lower, hard.c1Lower), between(soft.c1Upper, hard.c1Upper), between(soft.c2Lower, hard.c2Lower),
          between(soft.c2Upper, hard.c2Upper)};
}

}  // namespace

TZKW_FRM_GZZJ2::TZKW_FRM_GZZJ2() : DeclaredColumnsRun(Setup()) {}

// ---- The calculation ----

namespace {

// f.refuse must not return, because this wrapper is declared noreturn; the message is prefixed
// with the one-based layer number.
[[noreturn]] void LayerRefuse(Findings& f, int layer, const std::string& what) {
  f.refuse("第" + std::to_string(layer) + what);
}

}  // namespace

void TZKW_FRM_GZZJ2::checkStrength(Findings& f, int layer, double frk) const {
  if (!Positive(frk)) LayerRefuse(f, layer, "层岩石单轴抗压强度值错");
  // Zero, negative or non-positive input gets the layer-specific message first; a positive
  // strength up to 5 MPa is refused without a layer number.
  if (frk <= 5) f.refuse("极软岩不适用");
}

void TZKW_FRM_GZZJ2::determinedCoefficients(Findings& f, int r, const Values& v, LayerValues& lv, double& c1,
                                            double& c2) const {
  // r is the zero-based grid row; the messages count layers from one.
  const int layer = r + 1;
  const std::string_view weathering = StringGrid_QB2.cellView(layered_columns::kWeathering, r);
  const std::string_view grade = StringGrid_QB2.cellView(layered_columns::kGrade, r);
  if (weathering != "中风化" && weathering != "微风化") LayerRefuse(f, layer, "层岩石风化程度未明确");
  const std::string_view hardness = lv.hardness;
  const double kv = lv.kv;
  const CoefficientBounds b = BoundsOf(weathering, hardness, lv.frk);
  const bool fairlySoft = hardness == "较软岩";
  // Broken rock carries no socketed pile; a fairly soft layer says so without its number.
  auto broken = [&] {
    if (fairlySoft) f.refuse("破碎、极破碎岩体不适用嵌岩桩");
    LayerRefuse(f, layer, "层破碎、极破碎岩体不适用嵌岩桩");
  };
  // In the grade branch every word either sets the band or refuses, so this default matters only
  // when no branch assigns it.
  IntegrityGrade band = IntegrityGrade::FairlyIntact;
  if (!v.byIndex) {
    if (grade == "完整") {
      band = IntegrityGrade::Intact;
    } else if (grade == "较完整") {
      band = IntegrityGrade::FairlyIntact;
    } else if (grade == "较破碎") {
      band = IntegrityGrade::Fractured;
    } else if (grade == "破碎" || grade == "极破碎") {
      broken();
    } else {
      LayerRefuse(f, layer, "层岩体完整程度未明确");
    }
    // The grade picks the upper bounds, the midpoint or the lower bounds. Example, 中风化 较硬岩 较完整: C1
    // = (0.5 + 0.9) / 2 = 0.7 and C2 = (0.07 + 0.11) / 2 = 0.09.
    switch (band) {
      case IntegrityGrade::Intact:
        c1 = b.c1Upper;
        c2 = b.c2Upper;
        break;
      case IntegrityGrade::FairlyIntact:
        c1 = (b.c1Lower + b.c1Upper) / 2;
        c2 = (b.c2Lower + b.c2Upper) / 2;
        break;
      default:
        c1 = b.c1Lower;
        c2 = b.c2Lower;
        break;
    }
  } else {
    // The index must lie in (0, 1]; a NaN fails both comparisons and is refused as well.
    if (!(kv > 0 && kv <= 1)) {
      if (weathering == "微风化" && fairlySoft) f.refuse("微风化较软岩,岩体完整性指数有错");
      LayerRefuse(f, layer, "层岩体完整性指数有错");
    }
    if (kv > kIntactAbove) {
      band = IntegrityGrade::Intact;
      c1 = b.c1Upper;
      c2 = b.c2Upper;
    } else if (kv > kFairlyIntactAbove) {
      band = IntegrityGrade::FairlyIntact;
      c1 = LinearInterp(0.55, b.c1Lower, 0.75, b.c1Upper, kv);
      c2 = LinearInterp(0.55, b.c2Lower, 0.75, b.c2Upper, kv);
    } else if (kv >= kFracturedFrom) {
      band = IntegrityGrade::Fractured;
      c1 = b.c1Lower;
      c2 = b.c2Lower;
    } else {
      broken();
    }
  }
  // The band word and the normalised weathering are stored in lv for the sheets and result columns
  // to read.
  lv.integrityWord = IntegrityWord(band);
  lv.weathering = weathering == "微风化" ? "微风化" : "中风化";
}

}  // namespace vk::gz_pile
