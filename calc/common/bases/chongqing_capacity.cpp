#include "calc/common/bases/chongqing_capacity.h"

#include <algorithm>

#include "calc/common/rules/embedment_factors.h"
#include "calc/common/rules/socket_rules.h"

namespace vk {

namespace {

const PilingProcess& Process(int index) {
  // The single-item lists of the non-circular sections and of the tip
  // bearing basis take the first process's values.
  const int last = static_cast<int>(kProcessesJGJ94.size()) - 1;
  return kProcessesJGJ94[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// What every section shares once its factor is known: Qrk on the strength of
// the basis, Ra with Qsk, and the shaft strength.
void Finish(const CqPileInput& in, CqPileResult& r) {
  const PilingProcess& p = Process(in.processIndex);
  r.processFactor = p.factor;
  r.psiC = p.psiC;
  const double strength = in.basis == StrengthBasis::RockStrength ? in.frk : in.fuk;
  r.qrk = r.factor * strength * r.ap / 1000;
  r.qsk = in.qsk;
  r.quk = r.qsk + r.qrk;
  r.ra = r.quk / r.k;
  r.fc = ConcreteFc(in.gradeIndex);
  r.rc = r.psiC * r.fc * r.ap / 1000;
}

// Tip bearing basis for every section, and the non-circular sections on the
// rock strength basis: the embedment capacity factor, times α0 on the latter.
void FromEmbedment(const CqPileInput& in, const EmbedmentFactor& e, CqPileResult& r) {
  r.beta = e.beta;
  r.usedRatio = e.usedRatio;
  r.capped = e.capped;
  r.factor = e.factor;
  if (in.basis == StrengthBasis::RockStrength) {
    r.hardness = RockHardnessClass(in.frk);
    r.alpha0 = SlopeConditionFactor(in.frk, in.slopeConditionMet);
    r.factor = r.alpha0 * r.factor;
  }
  r.k = 3;
}

}  // namespace

CqPileResult CqCircularPile(const CqPileInput& in) {
  CqPileResult r;
  r.ap = CircleArea(in.d);
  r.perimeter = CirclePerimeter(in.d);
  r.ratio = in.hr / in.d;
  r.usedRatio = r.ratio;
  if (in.basis == StrengthBasis::RockStrength) {
    r.hardness = RockHardnessClass(in.frk);
    const SocketCoefficient s = SocketCoefficientJGJ94(r.ratio, in.frk);
    if (s.clamped) {
      r.capped = true;
      r.usedRatio = s.limit;
    }
    r.factor = Process(in.processIndex).factor * s.zeta;
    r.k = 2;
  } else {
    FromEmbedment(in, CircularEmbedmentFactor(r.ratio), r);
  }
  Finish(in, r);
  return r;
}

CqPileResult CqEllipticalPile(const CqPileInput& in) {
  CqPileResult r;
  const Section s{SectionType::Elliptical, in.d, in.c};
  r.ap = SectionArea(s);
  r.perimeter = SectionPerimeter(s);
  r.ratio = in.hr / in.d;  // always on the diameter, never on c
  r.sectionRatio = in.c / in.d;
  FromEmbedment(in, EllipticalEmbedmentFactor(r.ratio, r.sectionRatio), r);
  Finish(in, r);
  return r;
}

CqPileResult CqRectangularPile(const CqPileInput& in) {
  CqPileResult r;
  const Section s{SectionType::Rectangular, in.d, in.c};
  r.ap = SectionArea(s);
  r.perimeter = SectionPerimeter(s);
  r.ratio = in.hr / in.c;  // on the short side
  r.sectionRatio = in.c / in.d;
  FromEmbedment(in, RectangularEmbedmentFactor(r.ratio, r.sectionRatio), r);
  Finish(in, r);
  return r;
}

CqPileResult CqPileCapacity(const CqPileInput& in) {
  switch (in.section) {
    case SectionType::Elliptical:
      return CqEllipticalPile(in);
    case SectionType::Rectangular:
    case SectionType::Square:
      return CqRectangularPile(in);
    case SectionType::Circular:
      break;
  }
  return CqCircularPile(in);
}

}  // namespace vk
