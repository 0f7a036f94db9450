#pragma once
// Guangdong foundation code calculator (DBJ 15-31-2016): the characteristic
// vertical capacity Ra = Rpa + ΣRria of a pile socketed through one to nine
// rock layers, from typed unit resistances (clause 10.2.5) or from the rock
// strength with end and side coefficients C1 and C2 (clause 10.2.4) that are
// typed, interpolated from the rock mass integrity, or the larger or smaller
// of both. Every result is judged "合规" or "超规".
#include <array>
#include <string>
#include <vector>

#include "calc/common/bases/layered_rock_form.h"

namespace vk::gd_foundation {

class TZKW_FRM_GDJC1 : public DeclaredColumnsRun<TZKW_FRM_GDJC1, LayeredRockForm> {
  friend DeclaredColumnsRun<TZKW_FRM_GDJC1, LayeredRockForm>;

 public:
  static constexpr DesignCode kCode{"建筑地基基础设计规范", "DBJ 15-31-2016", "DBJ15-31-2016"};

  TZKW_FRM_GDJC1();

  // The drilled-pile factor on the determined coefficients.
  Label lb_zhuanchongkong{this, "lb_zhuanchongkong", "折减系数"};
  ComboEdit cbe_zhuanchongkong{this, "cbe_zhuanchongkong", "0.70", {"0.70", "0.75", "0.80", "0.85", "0.90"}};

  void cbe_zhuanchongkongChange();

  // The items of "岩石强度取值": typed resistances, then the strength.
  static constexpr std::array<const char*, 2> kStrengthItems = {"基岩桩侧、桩端阻力特征值", "岩样天然湿度单轴抗压强度"};

  // The two sheets of pile `pileNumber` from a finished calculation's values.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

 private:
  class Sheet;  // the sheets of one pile
  void checkStrength(Findings& f, int layer, double frk) const override;
  void determinedCoefficients(Findings& f, int r, const Values& v, LayerValues& lv, double& c1,
                              double& c2) const override;
  // Reads the drilled-pile factor: a number in [0, 1], or refused.
  double drilledFactor(Findings& f, Notes& notes) const override;
  void enableFactor(bool on) override;
  std::string_view factorText() const override { return cbe_zhuanchongkong.text(); }

  // The optimisation run: its page, its inputs and its result columns.
  const LayeredRockPage& optimisationPage() const override;
  static const PageInputs<LayeredRockForm>& pageInputs();
  static const ResultColumns<LayeredRockForm>& resultColumns();

 public:
  static OptimisationDescription optimisationDescription(TZKW_FRM_GDJC1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::gd_foundation

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gd_foundation::TZKW_FRM_GDJC1;
}  // namespace vk
