/*
 * Rules over a pile's rock layers, ordered with front() the top layer and back() the bottom one.
 * It chooses the strength a capacity uses and finds the bottom group of equal-strength layers. It
 * spreads a cap on socket length over the layers, from the bottom or from the top. It also picks
 * between a typed coefficient and one the code determines, and lays out the research layer grid
 * and which of its columns show.
 */
#include "calc/common/rules/rock_layers.h"

#include <algorithm>

#include "calc/common/numbers/number.h"

namespace vk {

RuleStrength StrengthByRule(StrengthRule rule, const std::vector<RockLayer>& layers, std::size_t i) {
  auto typed = [](const RockLayer& l) {
    double v = 0;
    // A typed strength keeps its own text when that text reads as a number. Otherwise the text is
    // formatted from frk.
    return RuleStrength{l.frk, TryStrToFloat(l.frkText, v) ? l.frkText : FormatGeneral(l.frk)};
  };
  auto computed = [](double v) { return RuleStrength{v, FormatGeneral(v)}; };
  switch (rule) {
    // Bottom, Top, Minimum and Maximum read front() or back(), so layers must hold at least one
    // layer.
    case StrengthRule::Bottom:
      return typed(layers.back());
    case StrengthRule::Top:
      return typed(layers.front());
    case StrengthRule::Own:
      return typed(layers.at(i));
    case StrengthRule::Minimum: {
      double m = layers.front().frk;
      for (const auto& l : layers) m = std::min(m, l.frk);
      return computed(m);
    }
    case StrengthRule::Maximum: {
      double m = layers.front().frk;
      for (const auto& l : layers) m = std::max(m, l.frk);
      return computed(m);
    }
    case StrengthRule::Mean:
    case StrengthRule::WeightedMean: {
      double sum = 0, weighted = 0, length = 0;
      for (const auto& l : layers) {
        sum += l.frk;
        weighted += l.lr * l.frk;
        length += l.lr;
      }
      // Each layer is weighted by its lr. With frk 10 over lr 2 and 30 over lr 1, this gives (20 +
      // 30) / 3 = 16.67, where the plain mean is 20. A zero total length falls back to the plain
      // mean.
      if (rule == StrengthRule::WeightedMean && length > 0) return computed(weighted / length);
      return computed(sum / static_cast<double>(layers.size()));
    }
  }
  return typed(layers.at(i));
}

BottomLayerGroup FindBottomLayerGroup(const std::vector<RockLayer>& layers) {
  BottomLayerGroup g;
  if (layers.empty()) return g;
  const double bottom = layers.back().frk;
  g.length = layers.back().lr;
  std::size_t i = layers.size() - 1;
  while (i > 0 && layers[i - 1].frk == bottom) g.length += layers[--i].lr;
  // Holds only when there are at least two layers and every one of them shares the bottom
  // strength.
  g.equalStrength = layers.size() >= 2 && i == 0;
  return g;
}

std::vector<SideLength> CapFromBottom(const std::vector<RockLayer>& layers, double cap) {
  std::vector<SideLength> out(layers.size());
  double rest = cap;
  // Runs from the bottom layer up. Each layer takes its whole lr while the cap lasts, the first
  // one that does not fit takes what remains, and every layer above it gets 0. With cap 4 and lr
  // 1, 2, 3, the bottom layer keeps 3 as typed, the middle one gets 1, and the top one gets 0.
  for (std::size_t k = layers.size(); k-- > 0;) {
    const double lr = layers[k].lr;
    if (rest - lr >= 0) {
      out[k] = {lr, true};
      rest -= lr;
    } else {
      out[k] = {rest, false};
      rest = 0;
    }
  }
  return out;
}

SideLength CapFromTop(const std::vector<RockLayer>& layers, std::size_t i, double cap) {
  double above = 0;
  for (std::size_t k = 0; k < i; ++k) above += layers[k].lr;
  // The cap left after the layers above layer i, never below 0. With cap 4, lr 1, 2, 3 and i = 2,
  // this leaves 1, so the layer gets 1 and not its typed 3.
  const double rest = std::max(0.0, cap - above);
  if (layers[i].lr <= rest) return {layers[i].lr, true};
  return {rest, false};
}

std::string SideLengthText(const SideLength& s, const std::string& typedText) {
  // A length kept whole prints as the user typed it; a cut one is formatted.
  return s.asTyped ? typedText : FormatGeneral(s.value);
}

double ChooseCoefficient(CoefficientSource mode, double typed, double determined, int& beyondCodeCount,
                         CoefficientTie tie) {
  // With the Typed tie, equal values count as taking the typed one, so they also raise
  // beyondCodeCount.
  const bool tieTyped = tie == CoefficientTie::Typed && typed == determined;
  const bool take = mode == CoefficientSource::Typed ||
                    (mode == CoefficientSource::Larger && (typed > determined || tieTyped)) ||
                    (mode == CoefficientSource::Smaller && (typed < determined || tieTyped));
  if (!take) return determined;
  // beyondCodeCount counts every coefficient taken from the typed value. Typed mode always takes
  // it.
  ++beyondCodeCount;
  return typed;
}

std::vector<Grid::Column> ResearchLayerColumns() {
  // header, width, visible, read-only, centred; the layer number stays in front
  return {
      {"岩层", 35, true, true, true, Grid::ColumnKind::Text, {}, true},
      {"嵌岩 lr(m)", 70, true, false, true},
      {"岩石强度frk (MPa)", 130, true, false, true},
      {"人工指定 ζs", 90, false, false, true},
      {"人工指定 ζp", 90, false, false, true},
      {"hr(m)[插值用]", 64, false, true, true},
      {"深径比[插值用]", 64, false, true, true},
      {"frk(MPa)[插值用]", 120, false, true, true},
      {"插值侧阻 ζs", 64, false, true, true},
      {"插值端阻 ζp", 64, false, true, true},
      {"计算侧阻 ζs", 64, false, true, true},
      {"计算端阻 ζp", 64, false, true, true},
      {"侧阻计算用 lr", 64, false, true, true},
      {"承载力计算用 frk", 120, false, true, true},
      {"总阻力 Qrk(kN)", 110, false, true, true},
      {"端阻力 Qrp(kN)", 110, false, true, true},
      {"      ∑Qrsi(kN)", 110, false, true, true},
      {"侧阻力 Qrsi(kN)", 110, false, true, true},
      {"     Qrsi/Qrk", 64, false, true, true},
      {"侧阻占比图例", 64, false, true, false, Grid::ColumnKind::ShareBar},
      {"       备        注", 150, false, true},
  };
}

std::array<bool, layer_columns::kCount> ResearchLayerColumnsVisible(CoefficientSource mode, bool expanded) {
  std::array<bool, layer_columns::kCount> v{};
  const bool typedShown = mode != CoefficientSource::Automatic;
  for (int c = 0; c < layer_columns::kCount; ++c) {
    // Columns 0 to 2 always show, and 3 to 4 (the typed ζs and ζp) show in every mode but
    // Automatic. Expanding shows column 10 onward, and shows 5 to 9 (the interpolation columns)
    // except in Typed mode.
    bool shown = c <= 2 || (c <= 4 && typedShown);
    if (expanded && c >= 5) shown = c >= 10 || mode != CoefficientSource::Typed;
    v[static_cast<std::size_t>(c)] = shown;
  }
  return v;
}

}  // namespace vk
