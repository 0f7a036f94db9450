#pragma once
// Soil friction calculator of the Chongqing pile code DBJ 50-200-2014: the
// socket resistance calculator's piles with the soil side resistance Qsk of
// its side resistance page in Ra, the downdrag load Qgn of its negative skin
// friction page, and the vertical load limits [Nk] = Min(Ra, 1.5Ra - Qgn) and
// [N] = Rc - 1.2Qgn with their verdict; with its optimisation page.
#include <string>
#include <vector>

#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/common/inputs/soil_side_page.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"
#include "calc/cq_pile/cq_pile_form.h"

namespace vk::cq_pile {

class TZKW_FRM_CQZJ2 : public DeclaredColumnsRun<TZKW_FRM_CQZJ2, CqPileForm> {
  friend DeclaredColumnsRun<TZKW_FRM_CQZJ2, CqPileForm>;

 public:
  TZKW_FRM_CQZJ2();

  // "土层参数": the switches and page buttons belong to the pages.
  GroupBox gpb_tuchengchanshu{this, "gpb_tuchengchanshu", "土层参数"};
  // Results added to "计算结果".
  Label lb_Qgn{this, "lb_Qgn", "单桩下拉荷载标准值 Qgn(kN)"};
  Edit edt_Qgn{this, "edt_Qgn"};
  Label lb_Nkxianzhi{this, "lb_Nkxianzhi", "竖向荷载标准值限值 [Nk](kN)"};
  Edit edt_Nkxianzhi{this, "edt_Nkxianzhi"};
  Label lb_Nxianzhi{this, "lb_Nxianzhi", "竖向荷载设计值限值 [N] (kN)"};
  Edit edt_Nxianzhi{this, "edt_Nxianzhi"};
  Label lb_Hezaixianzhigongshi{this, "lb_Hezaixianzhigongshi", "竖向荷载限值: [Nk]=Min(Ra,1.5Ra-Qgn) [N]=Rc-1.2Qgn"};

  SoilSidePage side;
  SoilDowndragPage downdrag;

  // What the load limits are, from the signs of the unrounded limits.
  static const char* Verdict(double nk, double n);

  // The soil values of the last calculation, which the sheets print.
  using SoilValues = Values::Soil;
  const SoilValues& soilValues() const { return values().soil; }

  // What the soil pages and the load limits of `v` add to the lines of one pile.
  static SheetAdditions SoilSheetAdditions(const Values& v);

 protected:
  // The side resistance page's calculation, Qsk in the capacity.
  bool addSoilSideResistance(Values& v) const override;
  // The downdrag page's calculation, Qgn and the load limits.
  void addLoadLimits(Values& v) const override;
  void showSoilSideResistance(const Values& v) override;
  void afterShaftStrength(const Values& v) override;
  void sectionChanged() override;
  SheetAdditions sheetAdditions(const Values& v) const override { return SoilSheetAdditions(v); }

 private:
  double pilePerimeter() const;

  // A run ticks the soil pages' switches of its switch rows before it starts.
  void startRun(const std::vector<bool>& switches) override;
  // The soil pages' parameters as the run found them.
  std::optional<std::vector<std::string>> runAppendix() const override;
  static const ResultColumns<TZKW_FRM_CQZJ2>& resultColumns();

 public:
  // The optimisation page: the socket resistance calculator's rows and
  // columns with the soil switches, the load limits and the soil appendix.
  static OptimisationDescription optimisationDescription(TZKW_FRM_CQZJ2& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::cq_pile

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using cq_pile::TZKW_FRM_CQZJ2;
}  // namespace vk
