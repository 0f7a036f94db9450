#include "calc/common/rules/socket_rules.h"

#include <cmath>

#include "calc/common/numbers/interpolation.h"
#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/rules/checks.h"

namespace vk {

std::vector<std::string> SocketDepthItems(char letter) {
  std::vector<std::string> items;
  for (const char* k : {"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"}) items.push_back(std::string(k) + letter);
  for (const char* mm : {"1000", "1500", "2000", "2500", "3000"}) items.emplace_back(mm);
  return items;
}

std::vector<std::string> HundredSteps(int from, int to) {
  std::vector<std::string> items;
  for (int v = from; v <= to; v += 100) items.push_back(std::to_string(v));
  return items;
}

SocketDepth ParseSocketDepth(std::string_view text, double base, char letter) {
  SocketDepth r;
  auto p = text.find(letter);
  if (p != std::string_view::npos) {
    r.multiple = true;
    // The text is read whole: the multiple before the letter is a number
    // ("d", "1,5d" or "∞d" are no depths, as "1,5" or "∞" are none) and only
    // blanks follow the letter ("1.5d" and "1.5d " are depths, "1.5dd" or
    // "1.5d\n1000" are none).
    if (!TryStrToFloat(text.substr(0, p), r.factor)) {
      r.factor = 0;
      return r;
    }
    r.hr = r.factor * base;
    r.valid = text.find_first_not_of(' ', p + 1) == std::string_view::npos;
    return r;
  }
  r.valid = TryStrToFloat(text, r.hr);
  return r;
}

bool SocketDepth::acceptable() const {
  return valid && NotNegative(hr) && (!multiple || NotNegative(factor));
}

namespace {
constexpr std::array<const char*, 5> kHardnessWords = {"极软岩", "软岩", "较软岩", "较硬岩", "坚硬岩"};
}  // namespace

const char* RockHardnessClass(double frk) {
  if (frk <= 0) return "";
  if (frk <= 5) return kHardnessWords[0];
  if (frk <= 15) return kHardnessWords[1];
  if (frk <= 30) return kHardnessWords[2];
  if (frk <= 60) return kHardnessWords[3];
  return kHardnessWords[4];
}

// Table 5.3.9 of JGJ 94-2008, the half steps filled by the mean of their
// neighbours; the last row repeats the one before so that a ratio of exactly
// 8 can read row i + 1 with weight 0.
const std::array<ZetaRow, 18> kZetaTableJGJ94 = {{
    {0.60, 0.45}, {0.80, 0.65}, {0.95, 0.81}, {1.065, 0.855}, {1.18, 0.90}, {1.265, 0.95},
    {1.35, 1.00}, {1.415, 1.02}, {1.48, 1.04}, {1.525, 1.04}, {1.57, 1.04}, {1.60, 1.04},
    {1.63, 1.04}, {1.645, 1.04}, {1.66, 1.04}, {1.68, 1.04}, {1.70, 1.04}, {1.70, 1.04},
}};

SocketCoefficient SocketCoefficientJGJ94(double ratio, double frk) {
  const auto& t = kZetaTableJGJ94;
  SocketCoefficient r;
  // The row index is taken only once the ratio is known to lie in the table.
  const double u = ratio / 0.5;
  const double fi = std::trunc(u);
  auto row = [fi] { return static_cast<size_t>(fi); };
  if (frk <= 15) {
    if (ratio <= 8) {
      const size_t i = row();
      r.zeta = LinearInterp(fi, t[i].soft, fi + 1, t[i + 1].soft, u);
    } else {
      r = {1.70, true, 8};
    }
  } else if (frk <= 30) {
    if (ratio <= 4) {
      const size_t i = row();
      r.zeta = BilinearInterp(fi, t[i].soft, fi + 1, t[i + 1].soft, t[i].hard, t[i + 1].hard, 15, 30, u, frk);
    } else {
      r = {LinearInterp(15, 1.48, 30, 1.04, frk), true, 4};
    }
  } else {
    if (ratio <= 4) {
      const size_t i = row();
      r.zeta = LinearInterp(fi, t[i].hard, fi + 1, t[i + 1].hard, u);
    } else {
      r = {1.04, true, 4};
    }
  }
  return r;
}

const std::array<PilingProcess, 3> kProcessesJGJ94 = {{
    {"干作业成桩(清底干净)", 1.2, 0.9, "干 作 业"},
    {"泥浆护壁成桩", 1.0, 0.7, "泥浆护壁"},
    {"泥浆护壁成桩后注浆", 1.2, 0.8, "后 注 浆"},
}};

double ConcreteFc(int gradeIndex) {
  static constexpr double fc[] = {11.9, 14.3, 16.7, 19.1, 21.1, 23.1, 25.3, 27.5};
  return gradeIndex >= 0 && gradeIndex < 8 ? fc[gradeIndex] : 0;
}

SocketResistance SocketResistanceJGJ94(double d, double hr, double frk, int processIndex, int gradeIndex,
                                       std::span<const PilingProcess> processes) {
  SocketResistance r;
  r.typedRatio = hr / d;
  double hrUsed = hr;
  const SocketCoefficient sc = SocketCoefficientJGJ94(r.typedRatio, frk);
  if (sc.clamped) {
    hrUsed = sc.limit * d;
    r.clamped = true;
  }
  if (processIndex < 0 || processIndex >= static_cast<int>(processes.size())) processIndex = 1;
  const PilingProcess& process = processes[static_cast<size_t>(processIndex)];
  r.processFactor = process.factor;
  r.psiC = process.psiC;
  r.zetaR = process.factor * sc.zeta;
  r.usedRatio = hrUsed / d;
  r.ap = CircleArea(d);
  r.qrk = r.zetaR * frk * r.ap / 1000;
  r.fc = ConcreteFc(gradeIndex);
  r.rc = r.psiC * r.fc * r.ap / 1000;
  return r;
}

}  // namespace vk
