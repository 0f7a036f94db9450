#pragma once
// Rules of the socket that several codes share: the socket depth text, the
// rock hardness class, the socket coefficient ζr of JGJ 94-2008 with its
// depth-ratio clamp, the piling processes and the concrete strength table.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// A socket depth is typed either as a multiple of a base size ("1.5d": 1.5
// times the diameter) or as millimetres ("1500").
struct SocketDepth {
  bool valid = false;     // false: a text that is no depth (a millimetre text or a multiple
                          // that is not a number, or a multiple followed by more than blanks)
  bool multiple = false;  // the text holds the base letter
  double factor = 0;      // the multiple (when `multiple`)
  double hr = 0;          // depth in mm
  // Not negative, and both the typed number and the depth in millimetres are
  // numbers the calculations can carry (a multiple of 1e308 is not).
  bool acceptable() const;
};
// The part before the first `letter` is the multiple, read strictly; a text
// that is not a number there leaves the depth invalid, as a millimetre text
// that is no number does. Only the lower-case letter counts ("1.5D" is a
// millimetre text, and not a number). Only blanks may follow the letter;
// anything else leaves the depth invalid too.
SocketDepth ParseSocketDepth(std::string_view text, double base, char letter = 'd');

// The socket depth list of a section: the multiples "1.0d" … "4.0d" in half
// steps (with the letter of the size they multiply), then 1000 … 3000 mm.
std::vector<std::string> SocketDepthItems(char letter);
// Size list items from `from` to `to` mm in steps of 100 ("100", "200", …).
std::vector<std::string> HundredSteps(int from, int to);

// "极软岩" .. "坚硬岩" for frk in MPa; "" for frk <= 0.
const char* RockHardnessClass(double frk);

// JGJ 94-2008 socket coefficient with the depth-ratio clamp.
struct SocketCoefficient {
  double zeta = 0;       // before the process factor
  bool clamped = false;  // the ratio was beyond the table; the limit was used
  double limit = 0;      // the ratio used when clamped
};
// frk must be above 0 and ratio at least 0.
SocketCoefficient SocketCoefficientJGJ94(double ratio, double frk);
// The table itself: rows at hr/d = 0, 0.5, ... 8.5.
struct ZetaRow {
  double soft, hard;
};
extern const std::array<ZetaRow, 18> kZetaTableJGJ94;

struct PilingProcess {
  const char* item;       // the combo box item
  double factor;          // multiplies ζr
  double psiC;            // process coefficient of the shaft strength
  const char* tableWord;  // 8 columns wide, for the sheets' tables
};
extern const std::array<PilingProcess, 3> kProcessesJGJ94;

inline constexpr std::array<const char*, 8> kConcreteGrades = {"C25", "C30", "C35", "C40",
                                                               "C45", "C50", "C55", "C60"};
// Design strength fc in MPa of grade index 0 (C25) .. 7 (C60); 0 outside.
double ConcreteFc(int gradeIndex);

// The socket part of a JGJ 94-2008 calculation for a circular pile whose
// inputs have passed their checks (d > 0, hr >= 0, frk > 0): the coefficient
// with the depth-ratio clamp and the process factor, the socket resistance
// and the shaft strength.
struct SocketResistance {
  double typedRatio = 0;   // hr / d as typed
  double usedRatio = 0;    // after the clamp
  bool clamped = false;
  double processFactor = 0, psiC = 0;
  double zetaR = 0;  // after the process factor
  double ap = 0;     // mm²
  double qrk = 0;    // kN
  double fc = 0;     // MPa
  double rc = 0;     // kN
};
// `processes` is the code's process list (JGJ 94's own by default; other codes
// take the same coefficient with factors and ψc of their own). An index
// outside the list reads as the second process.
SocketResistance SocketResistanceJGJ94(double d, double hr, double frk, int processIndex, int gradeIndex,
                                       std::span<const PilingProcess> processes = kProcessesJGJ94);

// π at the precision of the 80-bit extended type; areas are computed in it
// and then kept as doubles.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline double CircleArea(double d) { return static_cast<double>(kPi * d * d / 4); }
inline double CirclePerimeter(double d) { return static_cast<double>(kPi * d); }

}  // namespace vk
