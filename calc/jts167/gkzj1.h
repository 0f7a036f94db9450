#pragma once
// Port pile code calculator of JTS 167-4-2012: the design value Qcd of a
// circular pile socketed in rock, from the side and tip resistances of the
// socket with coefficients by socket depth ratio, an optional reduction for
// medium-weathered rock and the resistance factor γcR.
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "calc/common/page/page_inputs.h"
#include "calc/common/page/result_columns.h"
#include "calc/common/window/calculator_form.h"

namespace vk::jts167 {

// Side and tip coefficients of the socket by depth ratio: interpolated for
// ratios 1 to 5, the values of ratio 5 beyond it (with the side length capped
// at five diameters); below 1 there are none.
struct PortSocketCoefficients {
  bool shallow = false;  // ratio below 1
  bool capped = false;   // ratio above 5
  double zetaS = 0, zetaP = 0;
};
PortSocketCoefficients PortCoefficients(double ratio);

class TZKW_FRM_GKZJ1 : public CalculatorForm, private DeclaredColumnsRun<TZKW_FRM_GKZJ1> {
  friend LastCalculationRun<TZKW_FRM_GKZJ1>;
  friend DeclaredColumnsRun<TZKW_FRM_GKZJ1>;

 public:
  static constexpr DesignCode kCode{"港口工程桩基规范", "JTS 167-4-2012", "JTS167-4-2012"};

  TZKW_FRM_GKZJ1();

  // Input page.
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};
  ComboEdit cbe_dd{this, "cbe_dd", "1000",
                   {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"}};
  ComboEdit cbe_hr{this, "cbe_hr", "1.0d",
                   {"1.0d", "1.5d", "2.0d", "2.5d", "3.0d", "3.5d", "4.0d", "1000", "1500", "2000", "2500", "3000"}};
  Edit edt_frk{this, "edt_frk", "25"};
  CheckBox ckb_zhongfenghua{this, "ckb_zhongfenghua", "嵌入中等风化岩石折减", true};
  ComboEdit cbe_zhongfenghua{this, "cbe_zhongfenghua", "0.70", {"0.70", "0.75", "0.80"}};
  ComboEdit cbe_Gamacr{this, "cbe_Gamacr", "1.80", {"1.70", "1.75", "1.80"}};

  Label lb_Qrs{this, "lb_Qrs", kSideLabel};
  Label lb_Qrp{this, "lb_Qrp", kTipLabel};
  Edit edt_kesais{this, "edt_kesais"};
  Edit edt_kesaip{this, "edt_kesaip"};
  Edit edt_Qrs{this, "edt_Qrs"};
  Edit edt_Qrp{this, "edt_Qrp"};
  Edit edt_Qrk{this, "edt_Qrk"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_guifan{this, "lb_guifan", CodeLabel(kCode)};

  void cbt_computeClick() override;
  void cbe_ddChange();
  void cbe_hrChange();
  void edt_frkChange();
  void ckb_zhongfenghuaChange();
  void cbe_zhongfenghuaChange();
  void cbe_GamacrChange();

  // The working values of the last calculation, which the sheets print.
  struct Values {
    // The inputs the sheets print as the calculation read them: the size and
    // depth without the blanks around them, γcR as typed.
    std::string ddText, hrText, gammaText;
    int precision = 0;  // item of the display precision
    double d = 0, hr = 0, frk = 0, ratio = 0, hs = 0;
    bool depthIsMultiple = false;
    bool capped = false;
    double reduction = 1;  // 1 when the reduction is not ticked
    bool reduced = false;
    double zetaS = 0, zetaP = 0;
    std::string_view hardness;  // a word of RockHardnessClass
    double ap = 0, u2 = 0;  // m², m
    double qcs = 0, qcp = 0, qck = 0, qcd = 0;
    double tipShare = 0, sideShare = 0;  // percent; not finite when Qck is 0
    double gammaCR = 0;
  };
  const Values& values() const { return last_->values; }

  // The table row and text block of pile `pileNumber` from a calculation's
  // values; `blockRule` closes the block.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

  static constexpr const char* kSideLabel = "侧阻力Qcs(kN)";
  static constexpr const char* kTipLabel = "端阻力Qcp(kN)";

 private:
  void resetAll();
  // Reads the inputs and computes; writes nothing.
  Calculated<Values> calculate() const;
  // Its steps, in order; inline, so that a run's calculation costs no call
  // per step (each is defined with calculate() and used there alone).
  inline void readDiameter(Findings& f, Values& v) const;
  inline void readDepth(Findings& f, Values& v) const;
  inline void readStrength(Findings& f, Values& v) const;
  inline void coefficients(Findings& f, Values& v) const;
  inline void readResistanceFactor(Findings& f, Values& v) const;
  inline void resistances(Findings& f, Values& v) const;
  inline void keepTexts(Values& v) const;
  // The findings, the result fields and the share captions.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  // The optimisation run: its inputs and its result columns.
  static const PageInputs<TZKW_FRM_GKZJ1>& pageInputs();
  static const ResultColumns<TZKW_FRM_GKZJ1>& resultColumns();
  // ζs and ζp as their fields and result cells show them: F(7, 4).
  static constexpr int kCoefficientPrecision = 7, kCoefficientDecimals = 4;
  static std::string coefficientText(double zeta);

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GKZJ1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::jts167

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jts167::TZKW_FRM_GKZJ1;
}  // namespace vk
