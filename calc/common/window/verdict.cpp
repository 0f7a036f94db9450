/*
 * Gives a verdict its text, paints result fields in a judgement's colour, and judges a layered
 * socket by its layers, coefficient source and choices, red beyond code where no rule admits it.
 */
#include "calc/common/window/verdict.h"

namespace vk {

const char* VerdictText(Verdict v) { return v == Verdict::Compliant ? "合规" : "超规"; }

void PaintJudgement(std::initializer_list<Control*> fields, const Judgement& j) {
  for (Control* f : fields) f->setFontColor(j.color);
}

Judgement JudgeLayeredSocketJGJ94(const LayeredSocketChoices& c) {
  // Non-circular piles are red before any rule.
  if (!c.circular) return BeyondCode();
  const bool one = c.layers == 1;
  const bool automatic = c.coefficientSource == 1;
  const bool compared = c.coefficientSource == 2 || c.coefficientSource == 3;
  // The first rule that matches decides.
  if (one && automatic && !c.beyondLimitBox) return Compliant();
  if (one && automatic && c.beyondLimitBox && c.beyondCodeCount == 0) return Compliant();
  if (!one && automatic && c.equalStrength && c.beyondCodeCount == 0 &&
      (c.depthRatioChoice == 0 || c.depthRatioChoice == 2))
    return Compliant();
  if (one && compared && c.beyondCodeCount == 0) return Compliant();
  // Magenta: one layer, a typed or compared coefficient, and at least one beyond-code choice.
  if (one && (compared || c.coefficientSource == 0) && c.beyondCodeCount >= 1) return BeyondCode(colors::Magenta);
  return BeyondCode();
}

}  // namespace vk
