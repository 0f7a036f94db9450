/*
 * Sets a rock layer's c1 and c2. The typed mode uses the checked typed pair only. The automatic
 * mode builds a pair from the grade table or from the Kv band, then multiplies it in turn by the
 * shallow-socket, weathering and drilled reductions. Any other mode builds that automatic pair
 * too, reads the typed pair, and lets ChooseCoefficient pick each value. Refusals go into
 * `r.stop`, which tells the caller to stop; hints and the shallow note are appended to
 * `r.messages`. HighwaySoilFactor stands apart and maps the bottom layer's strength to ζs.
 */
#include "calc/jtg3363/highway_coefficients.h"

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/integrity.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jtg3363 {

namespace {

constexpr double kReduction = 0.75;        // shallow socket, medium-weathered rock
constexpr double kDrilledReduction = 0.8;  // drilled pile

// A value outside the five grades gives the zero pair.
HighwayCoefficients ByGrade(IntegrityGrade g) {
  switch (g) {
    case IntegrityGrade::Intact:
    case IntegrityGrade::FairlyIntact: return {0.6, 0.05};
    case IntegrityGrade::Fractured: return {0.5, 0.04};
    case IntegrityGrade::Broken:
    case IntegrityGrade::VeryBroken: return {0.4, 0.03};
  }
  return {};
}

// Compares the cell with each grade's word in turn. An empty or unmatched cell returns false and
// leaves `g` as it was.
bool GradeOfWord(const std::string& word, IntegrityGrade& g) {
  for (IntegrityGrade k : {IntegrityGrade::Intact, IntegrityGrade::FairlyIntact, IntegrityGrade::Fractured,
                           IntegrityGrade::Broken, IntegrityGrade::VeryBroken}) {
    if (word == IntegrityWord(k)) {
      g = k;
      return true;
    }
  }
  return false;
}

std::string Layer(int n) { return "第" + std::to_string(n) + "层"; }

// The remark of an automatic layer: hardness class "," "岩体" integrity word.
std::string Note(std::string_view hardness, std::string_view integrity) {
  std::string note;
  note.reserve(hardness.size() + integrity.size() + 7);
  note.append(hardness).append(",").append("岩体").append(integrity);
  return note;
}

// Reads and checks the typed pair; false with `r.stop` set when one is outside [0, 1].
bool ReadTyped(int n, const HighwayLayerCells& cells, LayerCoefficientResult& r) {
  r.typedC1 = InputToFloat(cells.c1);
  // The check is written as a negation, so a NaN also fails, since both of its comparisons are
  // false.
  if (!(r.typedC1 >= 0 && r.typedC1 <= 1)) {
    r.stop = Layer(n) + "岩石端阻系数c1有错";
    return false;
  }
  // The hint bounds sit 0.01 outside the recommended range: 0.395 gets no hint and 0.385 does.
  if (r.typedC1 < 0.39 || r.typedC1 > 0.61)
    r.messages.push_back({"提示：" + Layer(n) + "岩石端阻系数c1不在规范建议值0.4～0.6之内", colors::Magenta});
  r.typedC2 = InputToFloat(cells.c2);
  if (!(r.typedC2 >= 0 && r.typedC2 <= 1)) {
    r.stop = Layer(n) + "岩石侧阻系数c2有错";
    return false;
  }
  if (r.typedC2 < 0.029 || r.typedC2 > 0.051)
    r.messages.push_back({"提示：" + Layer(n) + "岩石侧阻系数c2不在规范建议值0.03～0.05之内", colors::Magenta});
  return true;
}

}  // namespace

LayerCoefficientResult HighwayLayerCoefficients(int n, const HighwayLayerCells& cells,
                                                const HighwayCoefficientChoice& choice) {
  LayerCoefficientResult r;
  // Shallowness is judged on the total socket depth, not on this layer's hi.
  const bool shallow = choice.sumHi < kShallowSocket;
  if (choice.mode == CoefficientSource::Typed) {
    if (!ReadTyped(n, cells, r)) return r;
    r.c1 = r.typedC1;
    r.c2 = r.typedC2;
    // The count is 1, and `setsCount` tells the caller to replace its count rather than add to it.
    r.beyondCode = 1;
    r.setsCount = true;
  } else {
    // The weathering is one of its words or left empty (no reduction); a
    // cell holding anything else is no weathering grade.
    if (!cells.weathering.empty() && cells.weathering != "中风化" && cells.weathering != "微风化") {
      r.stop = Layer(n) + "岩石风化程度未明确";
      return r;
    }
    HighwayCoefficients k;
    // The hardness class depends on frk only and serves just the note.
    const char* hardness = RockHardnessClass(cells.frk);
    if (choice.basis == HighwayBasis::Grade) {
      IntegrityGrade g{};
      if (!GradeOfWord(cells.grade, g)) {
        r.stop = Layer(n) + "岩体完整程度未明确";
        return r;
      }
      k = ByGrade(g);
      r.note = Note(hardness, cells.grade);
    } else {
      const double kv = InputToFloat(cells.kv);
      // Kv must lie in (0, 1]; a NaN fails the first test.
      if (!(kv > 0) || kv > 1) {
        r.stop = Layer(n) + "岩体完整性指数有错";
        return r;
      }
      // In the two middle bands both coefficients run linearly between the band ends. For example,
      // Kv 0.65 in the band from (0.55, 0.5) to (0.75, 0.6) gives c1 0.55 and c2 0.045.
      const IntegrityGrade g = FiveGradeBand(kv);
      if (g == IntegrityGrade::FairlyIntact)
        k = {LinearInterp(0.55, 0.5, 0.75, 0.6, kv), LinearInterp(0.55, 0.04, 0.75, 0.05, kv)};
      else if (g == IntegrityGrade::Fractured)
        k = {LinearInterp(0.35, 0.4, 0.55, 0.5, kv), LinearInterp(0.35, 0.03, 0.55, 0.04, kv)};
      else
        k = ByGrade(g);
      r.note = Note(hardness, IntegrityWord(g));
    }
    // The reductions multiply. An intact layer that is shallow, medium-weathered and drilled gives
    // c1 = 0.6 × 0.75 × 0.75 × 0.8 = 0.27, with c2 at 0.
    if (shallow) {
      k.c1 *= kReduction;
      k.c2 = 0;
    }
    // Only "中风化" reduces; "微风化" and an empty cell keep the values.
    if (cells.weathering == "中风化") {
      k.c1 *= kReduction;
      k.c2 *= kReduction;
    }
    if (choice.drilled) {
      k.c1 *= kDrilledReduction;
      k.c2 *= kDrilledReduction;
    }
    // The reduced pair is kept apart from the used pair, because the sheets print both.
    r.autoC1 = k.c1;
    r.autoC2 = k.c2;
    r.c1 = k.c1;
    r.c2 = k.c2;
    if (choice.mode != CoefficientSource::Automatic) {
      if (!ReadTyped(n, cells, r)) return r;
      // A tie goes to the typed value, which counts.
      r.c1 = ChooseCoefficient(choice.mode, r.typedC1, k.c1, r.beyondCode, CoefficientTie::Typed);
      r.c2 = ChooseCoefficient(choice.mode, r.typedC2, k.c2, r.beyondCode, CoefficientTie::Typed);
    }
  }
  // This runs after every mode, so even a typed c2 becomes 0 on a shallow socket; the note is
  // black and does not stop the calculation.
  if (shallow) {
    r.c2 = 0;
    r.messages.push_back({kShallowSocketMessage, colors::Black});
  }
  return r;
}

// ζs falls piecewise linearly: 1.0 at 2 MPa, 0.8 at 15, 0.5 at 30, 0.2 at 60, and 0.2 above that;
// e.g. frk 20 gives 0.8 − 0.3 × 5/15 = 0.7.
double HighwaySoilFactor(double fb) {
  if (fb < 15) return LinearInterp(2, 1.0, 15, 0.8, fb);
  if (fb < 30) return LinearInterp(15, 0.8, 30, 0.5, fb);
  if (fb < 60) return LinearInterp(30, 0.5, 60, 0.2, fb);
  return 0.2;
}

}  // namespace vk::jtg3363
