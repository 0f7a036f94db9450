#pragma once
// Net capacity calculator of JGJ 94-2008: the socket resistance of a circular
// bored pile plus the soil side resistance Qsk of its side resistance page,
// less the downdrag load Qgn of its negative skin friction page:
// Ra = (Qsk + Qrk) / 2, Ra' = Ra - Qgn. Each soil term counts only while its
// tick box is ticked.
#include <optional>
#include <string>

#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/common/inputs/soil_side_page.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/socket_form.h"

namespace vk::jgj94 {

class TZKW_FRM_GBZJ1_1 : public Jgj94SocketForm, private DeclaredColumnsRun<TZKW_FRM_GBZJ1_1> {
  friend LastCalculationRun<TZKW_FRM_GBZJ1_1>;
  friend DeclaredColumnsRun<TZKW_FRM_GBZJ1_1>;

 public:
  TZKW_FRM_GBZJ1_1();

  // Input page.
  Edit edt_kesair{this, "edt_kesair"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_Qgn{this, "lb_Qgn", "单桩下拉荷载 Qgn(kN)"};
  Edit edt_Qgn{this, "edt_Qgn"};
  Label lb_Rajin{this, "lb_Rajin", "桩竖向净承载力Ra'(kN)"};
  Edit edt_Rajin{this, "edt_Rajin"};
  Label lb_RajinPercent{this, "lb_RajinPercent", "桩净承载力比率 Ra'/Ra"};
  Edit edt_RajinPercent{this, "edt_RajinPercent"};
  Edit edt_rc{this, "edt_rc"};

  // The two soil pages; their tick boxes and page buttons sit on the input page.
  SoilSidePage side;
  SoilDowndragPage downdrag;

  void cbt_computeClick() override;
  void cbe_ddChange() override;
  void cbe_hrChange() override;
  void edt_frkChange() override;
  void cbe_hntChange() override;
  void cbb_czgyChange() override;

  // The working values of the last calculation, which the sheets print.
  struct Values : SocketInputs {
    double usedRatio = 0;
    int boundaryFlag = 0;
    double zetaR = 0;      // after the process factor
    double ap = 0;         // mm²
    double perimeter = 0;  // m
    double qrk = 0, qsk = 0, quk = 0, ra = 0, qgn = 0, raNet = 0, raNetPercent = 0;
    double psiC = 0, fc = 0, rc = 0;
    // The soil pages' computations, where their tick boxes count them: a run
    // moves its values for every combination, and a page not counted has none.
    std::optional<SoilSidePage::Calculation> side;
    std::optional<SoilDowndragPage::Calculation> downdrag;
    bool sideUsed() const { return side.has_value(); }
    bool downdragUsed() const { return downdrag.has_value(); }
    bool inputsRead = false;  // the socket inputs passed their checks
  };
  const Values& values() const { return last_->values; }

  // The table row and text block of pile `pileNumber` from a calculation's
  // values (the soil pages' calculations among them), the block closed by
  // `blockRule`.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

 private:
  class Sheet;  // the sheets of one pile
  double pilePerimeter() const;
  // Reads the inputs and the soil pages and computes, step by step; writes
  // nothing. A refused calculation keeps the values found before the refusal.
  Calculated<Values> calculate() const;
  SocketResistance socketResistance(Values& v) const;
  void sideResistance(Values& v, Findings& f) const;
  void capacity(Values& v, const SocketResistance& s) const;
  void downdragLoad(Values& v, Findings& f) const;
  void netCapacity(Values& v) const;
  // The findings, the soil pages and the result fields, as the window shows them.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  static const PageInputs<Jgj94SocketForm>& pageInputs();
  void startRun(const std::vector<bool>& switches) override;
  std::optional<std::vector<std::string>> runAppendix() const override;
  static const ResultColumns<TZKW_FRM_GBZJ1_1>& resultColumns();

 public:
  // The decimals of Ra'/Ra in its field and its result cell under precision item `item`.
  static int netPercentDecimals(int item);
  // The optimisation page: its rows, columns and files for this calculator.
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBZJ1_1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::jgj94

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jgj94::TZKW_FRM_GBZJ1_1;
}  // namespace vk
