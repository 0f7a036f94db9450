#pragma once
// Split resistance calculator of JGJ 94-2008: a circular bored pile in one
// rock layer whose socket resistance is split into a side part Qrs and a tip
// part Qrp, checked against the combined coefficient, and the shaft strength.
#include <string>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/socket_form.h"

namespace vk::jgj94 {

class TZKW_FRM_GBZJ2 : public Jgj94SocketForm, private DeclaredColumnsRun<TZKW_FRM_GBZJ2> {
  friend LastCalculationRun<TZKW_FRM_GBZJ2>;
  friend DeclaredColumnsRun<TZKW_FRM_GBZJ2>;

 public:
  TZKW_FRM_GBZJ2();

  // Input page.
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "侧阻系数"};
  ComboBox cbb_chezhuxishu{this, "cbb_chezhuxishu", {"综合与端阻系数差换算", "规范附录表格侧阻系数"}, 0};

  // Result fields; the two resistance labels carry the shares.
  Edit edt_kesais{this, "edt_kesais"};
  Edit edt_kesaip{this, "edt_kesaip"};
  Label lb_Qrs{this, "lb_Qrs", "侧阻力Qrs(kN)"};
  Edit edt_Qrs{this, "edt_Qrs"};
  Label lb_Qrp{this, "lb_Qrp", "端阻力Qrp(kN)"};
  Edit edt_Qrp{this, "edt_Qrp"};
  Edit edt_Qrk{this, "edt_Qrk"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_raZW{this, "lb_raZW", "规范综合系数法承载力"};
  Edit edt_raZW{this, "edt_raZW"};
  Edit edt_rc{this, "edt_rc"};

  void cbt_computeClick() override;
  void cbe_ddChange() override;
  void cbe_hrChange() override;
  void edt_frkChange() override;
  void cbe_hntChange() override;
  void cbb_czgyChange() override;
  void cbb_chezhuxishuChange();

  // The working values of the last calculation, which the sheets print.
  struct Values : SocketInputs {
    double hrUsed = 0;
    double usedRatio = 0;
    int boundaryFlag = 0;
    double zetaSTable = 0;  // before the process factor
    double zetaSDerived = 0;  // before the process factor
    double zetaS = 0, zetaP = 0, zetaR = 0;  // used, after the process factor
    double processFactor = 0, psiC = 0, fc = 0;
    double ap = 0;         // mm²
    double perimeter = 0;  // m
    double qrs = 0, qrp = 0, qrk = 0, quk = 0, ra = 0;
    double qrkz = 0, raz = 0, checkRatio = 0;  // the combined-coefficient check
    double rc = 0;
    double tipShare = 0, sideShare = 0;  // percent
  };
  const Values& values() const { return last_->values; }

  // The two heading lines of the optimisation result file, which the table
  // sheet prints over its rows too.
  static std::vector<std::string> resultHeadings();

  // The table row and text block of pile `pileNumber` from a calculation's
  // values, the block closed by `blockRule`.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

 private:
  class Sheet;  // the sheets of one pile
  void resetShareLabels(const char* tipCaption);
  // Reads the inputs and computes, step by step; writes nothing.
  Calculated<Values> calculate() const;
  void splitCoefficients(Values& v) const;
  void resistances(Values& v) const;
  void combinedCheck(Values& v) const;
  void shaftStrength(Values& v) const;
  // The findings, the result fields and the share captions.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  static const PageInputs<Jgj94SocketForm>& pageInputs();
  static const ResultColumns<TZKW_FRM_GBZJ2>& resultColumns();

 public:
  // The optimisation page: its rows, columns and files for this calculator.
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBZJ2& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::jgj94

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jgj94::TZKW_FRM_GBZJ2;
}  // namespace vk
