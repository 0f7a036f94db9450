#pragma once
// Layered rock calculator of the Guizhou pile code DBJ 52/T088-2018: the
// ultimate vertical capacity Quk = Qsrk + Qpk of a pile socketed through one
// to nine rock layers (formulas 5.3.3-4 to 5.3.3-9), from typed unit
// resistances or from the rock strength with end and side coefficients C1
// and C2 that are typed, interpolated from the weathering, the hardness and
// the rock mass integrity, or the larger or smaller of both. Ra = Quk / 2,
// and every result is judged "合规" or "超规".
#include <array>
#include <string>
#include <vector>

#include "calc/common/bases/layered_rock_form.h"
#include "calc/gz_pile/gz_pile_code.h"

namespace vk::gz_pile {

class TZKW_FRM_GZZJ2 : public DeclaredColumnsRun<TZKW_FRM_GZZJ2, LayeredRockForm> {
  friend DeclaredColumnsRun<TZKW_FRM_GZZJ2, LayeredRockForm>;

 public:
  static constexpr DesignCode kCode = kGuizhouPileCode;

  TZKW_FRM_GZZJ2();

  // The items of "岩石强度取值": typed resistances, then the strength.
  static constexpr std::array<const char*, 2> kStrengthItems = {"极限侧阻力、端阻力标准值", "岩石单轴抗压强度标准值"};

  // The two sheets of pile `pileNumber` from a finished calculation's values.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

 private:
  class Sheet;  // the sheets of one pile
  void checkStrength(Findings& f, int layer, double frk) const override;
  // The coefficients by the weathering, the hardness and the integrity
  // grade or index; broken rock carries no socketed pile.
  void determinedCoefficients(Findings& f, int r, const Values& v, LayerValues& lv, double& c1,
                              double& c2) const override;
  // Below the groundwater and in a drilled pile: 0.85.
  double drilledFactor(Findings&, Notes&) const override { return 0.85; }

  // The optimisation run: its page, its inputs and its result columns.
  const LayeredRockPage& optimisationPage() const override;
  static const PageInputs<LayeredRockForm>& pageInputs();
  static const ResultColumns<LayeredRockForm>& resultColumns();

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GZZJ2& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::gz_pile

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gz_pile::TZKW_FRM_GZZJ2;
}  // namespace vk
