#pragma once
// Research calculator of the Guizhou pile code DBJ 52/T088-2018: the socket
// resistance calculator with the equivalent diameter of an elliptical or
// rectangular section chosen among eight methods, of which only the equal
// area one is the code's own. Every result is judged "合规" or "超规"; the
// window opens on a warning panel.
#include "calc/common/inputs/warning_panel.h"
#include "calc/common/rules/equivalent_diameter.h"
#include "calc/common/window/verdict.h"
#include "calc/gz_pile/gz_socket_form.h"
#include "calc/gz_pile/research_sheets.h"

namespace vk::gz_pile {

class TZKW_FRM_GZZJ3 : public GzSocketForm {
 public:
  TZKW_FRM_GZZJ3();

  WarningPanel alert;

  Label lb_deqcheck{this, "lb_deqcheck", "等效直径算法"};
  ComboBox cbb_deqcheck{this, "cbb_deqcheck", {kEquivalentMethodItems.begin(), kEquivalentMethodItems.end()}, 0};

  void cbb_deqcheckChange();

  // 1 when the last calculation that reached its geometry rests on a method
  // beyond the code (B to H for an elliptical or rectangular pile), else 0.
  int beyondCodeFlag = 0;
  Verdict verdict() const { return beyondCodeFlag == 0 ? Verdict::Compliant : Verdict::BeyondCode; }

  OptimisationPage youHua{*this, SocketOptimisation(*this, &cbb_deqcheck)};

 protected:
  int equivalentMethod() const override { return cbb_deqcheck.itemIndex(); }
  bool beyondCode(const GzSocketPile& p) const override;
  void showBeforeChecks(const Values& v) override;
  void beforeResultFields(const Values& v) override;
  PileLines sheetLines(const Values& v) const override;
  void processChanged() override;
  void sectionTypeChanged(int item) override;

 private:
  bool beyondCodeMethodChosen() const { return cbb_deqcheck.itemIndex() > 0; }
  // The research sheet's pile of a finished calculation: its method and verdict.
  static GzResearchPile ResearchPile(const Values& v);
};

}  // namespace vk::gz_pile

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gz_pile::TZKW_FRM_GZZJ3;
}  // namespace vk
