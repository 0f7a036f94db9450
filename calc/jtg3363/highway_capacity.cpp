/*
 * Computes the pile's capacity in three passes over the input layers. The first pass reads every
 * rock thickness and sums the socket depth. The second takes each rock layer's coefficients from
 * HighwayLayerCoefficients and builds its end and side resistance, with the tip added at the
 * bottom layer. The third adds the halved soil side resistance, using ζs from the bottom rock
 * layer's strength. A failing layer sets `stop` and returns the partial result at once, so the
 * totals after it stay 0. The shares of Ra are filled last, because they need the final Ra.
 */
#include "calc/jtg3363/highway_capacity.h"

#include <array>
#include <cmath>
#include <limits>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk::jtg3363 {

namespace {

// Messages count layers from 1, so index 0 gives "第1层".
std::string Layer(std::size_t i) { return "第" + std::to_string(i + 1) + "层"; }

// Percent of `whole`, or NaN instead of a division by zero; e.g. Share(250, 1000) is 25.
double Share(double part, double whole) {
  return whole != 0 ? 100 * part / whole : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// An Ra of 0, NaN or infinity makes every share meaningless.
bool HighwayResult::sharesValid() const { return ra != 0 && std::isfinite(ra); }

HighwayResult HighwayCapacity(const HighwayInputs& in) {
  HighwayResult r;
  r.ap = SectionArea(in.section);
  r.mu = SectionPerimeter(in.section);

  // Total socket depth; a negative thickness is refused before any layer.
  // Nine layers at most from the window; more only from other callers.
  std::array<double, 9> few{};
  std::vector<double> many;
  if (in.rock.size() > few.size()) many.resize(in.rock.size());
  // Up to nine thicknesses go into the fixed array; more go into the vector sized to the count.
  // `hi` points at whichever one holds them.
  double* const hi = many.empty() ? few.data() : many.data();
  for (std::size_t i = 0; i < in.rock.size(); ++i) {
    hi[i] = InputToFloat(in.rock[i].hi);
    // The message tells a value below zero apart from any other value that NotNegative refuses.
    if (!NotNegative(hi[i])) {
      r.stop = Layer(i) + (BelowZero(hi[i]) ? "岩石嵌岩深度<0" : "岩石嵌岩深度数据有错");
      return r;
    }
    r.sumHi += hi[i];
  }

  // Every layer's coefficients depend on the full sumHi, which is why the thicknesses are summed
  // in the earlier, separate pass.
  HighwayCoefficientChoice choice{in.mode, in.basis, r.sumHi, in.drilled};
  for (std::size_t i = 0; i < in.rock.size(); ++i) {
    const HighwayRockRow& row = in.rock[i];
    // The layer is made in its place and taken out again if it fails.
    HighwayRockResult& l = r.rock.emplace_back();
    // Removes the half-filled layer so `r.rock` holds only completed layers, then records the
    // message.
    auto stop = [&r](std::string message) {
      r.rock.pop_back();
      r.stop = std::move(message);
    };
    l.hi = hi[i];
    l.frk = InputToFloat(row.frk);
    if (!Positive(l.frk)) {
      stop(Layer(i) + "岩石单轴抗压强度值错");
      return r;
    }
    if (l.frk < 2) {
      stop(Layer(i) + "岩石单轴抗压强度值小于2MPa");
      return r;
    }
    l.hardness = RockHardnessClass(l.frk);
    l.k = HighwayLayerCoefficients(static_cast<int>(i) + 1, {row.weathering, row.grade, row.kv, l.frk, row.c1, row.c2},
                                   choice);
    // The messages are copied before the stop check, so hints met before a stop still reach the
    // caller.
    r.messages.insert(r.messages.end(), l.k.messages.begin(), l.k.messages.end());
    if (!l.k.stop.empty()) {
      stop(l.k.stop);
      return r;
    }
    // The manual mode replaces the count with its own; the other modes add each layer's count.
    if (l.k.setsCount)
      r.beyondCode = l.k.beyondCode;
    else
      r.beyondCode += l.k.beyondCode;
    // c1·frk in MPa times 1000 gives kPa; e.g. c1 0.48 and frk 30 give 14400 kPa.
    l.qpa = l.k.c1 * l.frk * 1000;
    l.qra = r.sumHi < kShallowSocket ? 0 : l.k.c2 * l.frk * 1000;
    // kPa × m × perimeter in mm / 1000 gives kN; e.g. 1200 kPa × 2 m × 3141.6 mm / 1000 ≈ 7539.8
    // kN.
    l.rria = l.qra * l.hi * r.mu / 1000;
    r.sumRria += l.rria;
    l.sumRria = r.sumRria;
    // Only the bottom layer carries the tip: qpa in kPa × Ap in mm² / 1e6 gives kN, e.g. 14400 ×
    // 785398 / 1e6 ≈ 11309.7 kN.
    if (i + 1 == in.rock.size()) {
      r.tip = l.qpa * r.ap / 1e6;
      r.socketTotal = r.tip + r.sumRria;
    }
  }

  // ζs needs the bottom rock layer's frk, so the soil is skipped when no rock layer exists.
  if (!in.soil.empty() && !r.rock.empty()) {
    r.zetaS = HighwaySoilFactor(r.rock.back().frk);
    for (std::size_t j = 0; j < in.soil.size(); ++j) {
      HighwaySoilResult s;
      s.li = InputToFloat(in.soil[j].li);
      s.qik = InputToFloat(in.soil[j].qik);
      if (!NotNegative(s.li)) {
        r.stop = Layer(j) + "土厚度错";
        return r;
      }
      if (!NotNegative(s.qik)) {
        r.stop = Layer(j) + "土侧阻力错";
        return r;
      }
      r.sumLi += s.li;
      // Half the soil side resistance, scaled by ζs: 0.5 × ζs × μ(mm) × li(m) × qik(kPa) / 1000 in
      // kN.
      s.rsik = 0.5 * r.zetaS * r.mu * s.li * s.qik / 1000;
      r.sumRsik += s.rsik;
      s.sumRsik = r.sumRsik;
      r.soil.push_back(s);
    }
  }

  // With no layers at all, Ra is 0 and every share below becomes NaN.
  r.ra = r.socketTotal + r.sumRsik;
  for (HighwayRockResult& l : r.rock) l.share = Share(l.rria, r.ra);
  for (HighwaySoilResult& s : r.soil) s.share = Share(s.rsik, r.ra);
  r.tipShare = Share(r.tip, r.ra);
  // The rock side share is taken as what remains of 100 after the tip and the soil, so the three
  // shares add up to 100.
  r.rockSideShare = r.ra != 0 ? (1 - (r.sumRsik + r.tip) / r.ra) * 100 : std::numeric_limits<double>::quiet_NaN();
  r.soilShare = Share(r.sumRsik, r.ra);
  return r;
}

}  // namespace vk::jtg3363
