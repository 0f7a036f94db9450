#pragma once
// The characteristic value Ra of the axial compressive capacity of one
// rock-socketed pile by JTG 3363-2019 clause 6.3.7: the tip resistance of the
// bottom rock layer, the side resistance of every rock layer of the socket
// and half the side resistance of the overburden soil layers, reduced by ζs.
#include <string>
#include <vector>

#include "calc/common/rules/sections.h"
#include "calc/jtg3363/highway_coefficients.h"

namespace vk::jtg3363 {

// A rock layer as typed in the grid (columns 0 to 7).
struct HighwayRockRow {
  std::string number;  // column 0
  std::string hi;      // thickness within the socket, m
  std::string weathering, grade, kv;
  std::string frk;  // MPa
  std::string c1, c2;
};

// An overburden soil layer as typed (columns 0 to 2).
struct HighwaySoilRow {
  std::string number, li, qik;
};

struct HighwayInputs {
  Section section;  // checked, the rectangle's long side first
  std::vector<HighwayRockRow> rock;
  std::vector<HighwaySoilRow> soil;  // the soil count's rows
  CoefficientSource mode = CoefficientSource::Automatic;
  HighwayBasis basis = HighwayBasis::Grade;
  bool drilled = true;
};

struct HighwayRockResult {
  double hi = 0, frk = 0;
  std::string hardness;
  LayerCoefficientResult k;
  double qpa = 0, qra = 0;  // kPa
  double rria = 0;          // kN
  double sumRria = 0;       // from the top layer to this one
  double share = 0;         // % of Ra
};

struct HighwaySoilResult {
  double li = 0, qik = 0;
  double rsik = 0, sumRsik = 0;  // kN
  double share = 0;              // % of Ra
};

struct HighwayResult {
  std::string stop;  // non-empty: the red message the calculation stopped with
  double ap = 0, mu = 0;  // mm², mm
  double sumHi = 0;       // m
  std::vector<HighwayRockResult> rock;  // the layers handled (all unless stopped)
  double tip = 0, sumRria = 0, socketTotal = 0;
  double zetaS = 0;
  std::vector<HighwaySoilResult> soil;  // the soil layers handled
  double sumLi = 0, sumRsik = 0;
  double ra = 0;
  double tipShare = 0, rockSideShare = 0, soilShare = 0;  // %; not finite when Ra is 0
  int beyondCode = 0;
  std::vector<StatusMessage> messages;  // hints and notes in the order met
  bool sharesValid() const;
};

HighwayResult HighwayCapacity(const HighwayInputs& in);

}  // namespace vk::jtg3363
