// The highway bridge code coefficients and capacity on plain values: c1 and
// c2 by grade and by index band, the three reductions, the typed values with
// their checks and hints, the tie of the larger/smaller modes, ζs, and the
// worked pile with and without soil.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/common/numbers/number.h"
#include "calc/jtg3363/highway_capacity.h"

namespace {

using vk::CoefficientSource;
using vk::FormatFixed;
using vk::jtg3363::HighwayBasis;
using vk::jtg3363::HighwayLayerCells;
using vk::jtg3363::HighwayLayerCoefficients;

// Compares values as text at three decimals, so differences below the third decimal do not fail a
// check.
std::string F3(double v) { return FormatFixed(v, 9, 3); }

// Baseline layer: weathering, grade, integrity index 0.75, strength 25 MPa, typed c1 0.50 and c2
// 0.04. With the grade basis and drilling it gives automatic 0.36 / 0.03.
HighwayLayerCells DefaultCells() { return {"中风化", "较完整", "0.75", 25, "0.50", "0.04"}; }

TEST(HighwayCoefficients, AutomaticByGradeWithTheReductions) {
  const struct {
    const char *weathering, *grade;
    double sumHi;
    bool drilled;
    const char *c1, *c2;
  } cases[] = {
      {"中风化", "较完整", 1.0, true, "0.360", "0.030"},   // 0.6·0.75·0.8, 0.05·0.75·0.8
      {"中风化", "较完整", 0.4, true, "0.270", "0.000"},   // shallow: a further 0.75, no side
      {"微风化", "完整", 1.0, false, "0.600", "0.050"},
      {"微风化", "较破碎", 1.0, true, "0.400", "0.032"},
      {"", "破碎", 1.0, false, "0.400", "0.030"},          // no weathering word: no reduction
      {"", "极破碎", 0.5, false, "0.400", "0.030"},         // 0.5 m is not shallow
  };
  for (const auto& c : cases) {
    HighwayLayerCells cells = DefaultCells();
    cells.weathering = c.weathering;
    cells.grade = c.grade;
    // The options are source, basis, socket depth ΣHi in metres and whether the pile is drilled.
    // The weathering and drilling factors multiply the grade's base values. A socket under 0.5 m
    // multiplies c1 by a further 0.75 and sets c2 to 0.
    const auto r = HighwayLayerCoefficients(1, cells, {CoefficientSource::Automatic, HighwayBasis::Grade, c.sumHi, c.drilled});
    ASSERT_TRUE(r.stop.empty()) << c.grade;
    EXPECT_EQ(F3(r.c1), c.c1) << c.grade << " " << c.sumHi;
    EXPECT_EQ(F3(r.c2), c.c2) << c.grade << " " << c.sumHi;
    // In automatic mode autoC1 repeats the c1 actually used, and no value counts as beyond the
    // code.
    EXPECT_EQ(r.autoC1, r.c1);
    EXPECT_EQ(r.beyondCode, 0);
  }
  const auto first = HighwayLayerCoefficients(1, DefaultCells(), {CoefficientSource::Automatic, HighwayBasis::Grade, 1.0, true});
  EXPECT_EQ(first.note, "较软岩,岩体较完整");
  EXPECT_TRUE(first.messages.empty());

  // 0.4 m is under 0.5 m, so the side is dropped and one black message says so. The 1.0 m case
  // above got no message at all.
  const auto shallow = HighwayLayerCoefficients(1, DefaultCells(), {CoefficientSource::Automatic, HighwayBasis::Grade, 0.4, true});
  ASSERT_EQ(shallow.messages.size(), 1u);
  EXPECT_EQ(shallow.messages[0].text, "桩身嵌岩深度<0.5m，不计嵌岩段侧阻力");
  EXPECT_EQ(shallow.messages[0].color, vk::colors::Black);

  HighwayLayerCells empty = DefaultCells();
  empty.grade = "";
  // The stop text carries the layer number passed as the first argument.
  EXPECT_EQ(HighwayLayerCoefficients(1, empty, {}).stop, "第1层岩体完整程度未明确");

  // A weathering cell holds one of its words or nothing; anything else is no grade.
  for (const char* weathering : {"中风化 ", "nan", "风化", "1"}) {
    // A trailing space, "nan", a partial word or a digit each stop, rather than being read as no
    // reduction.
    HighwayLayerCells cells = DefaultCells();
    cells.weathering = weathering;
    EXPECT_EQ(HighwayLayerCoefficients(1, cells, {}).stop, "第1层岩石风化程度未明确") << weathering;
  }
}

TEST(HighwayCoefficients, AutomaticByIndexBands) {
  const struct {
    const char* kv;
    const char *c1, *c2, *note;
  } cases[] = {
      {"0.65", "0.5500", "0.0450", "较软岩,岩体较完整"},
      {"0.75", "0.6000", "0.0500", "较软岩,岩体较完整"},  // on the limit: still the lower band, at its top
      {"0.7500011", "0.6000", "0.0500", "较软岩,岩体完整"},
      {"0.45", "0.4500", "0.0350", "较软岩,岩体较破碎"},
      {"0.35001", "0.4000", "0.0300", "较软岩,岩体较破碎"},
      {"0.3500050", "0.4000", "0.0300", "较软岩,岩体破碎"},
      {"0.35", "0.4000", "0.0300", "较软岩,岩体破碎"},
      {"0.15", "0.4000", "0.0300", "较软岩,岩体极破碎"},
      {"1", "0.6000", "0.0500", "较软岩,岩体完整"},
  };
  for (const auto& c : cases) {
    HighwayLayerCells cells = DefaultCells();
    // "微风化" takes no weathering factor and drilling is off, so each band's base values show
    // unreduced.
    cells.weathering = "微风化";
    cells.kv = c.kv;
    const auto r = HighwayLayerCoefficients(1, cells, {CoefficientSource::Automatic, HighwayBasis::Index, 1.0, false});
    ASSERT_TRUE(r.stop.empty()) << c.kv;
    // Worked: 0.65 gives 0.40 + (0.65 − 0.35)·0.5 = 0.55 and 0.030 + 0.30·0.05 = 0.045. Between
    // 0.35 and 0.75 the values run linearly from 0.40/0.030 to 0.60/0.050 and hold at those ends
    // outside. Just over 0.75 moves the note to the top grade, while 0.3500050 still counts as
    // 0.35.
    EXPECT_EQ(FormatFixed(r.c1, 9, 4), c.c1) << c.kv;
    EXPECT_EQ(FormatFixed(r.c2, 9, 4), c.c2) << c.kv;
    EXPECT_EQ(r.note, c.note) << c.kv;
  }
  // Zero, above 1, negative, text and empty all stop. The case list above shows that 1 itself is
  // accepted.
  for (const char* bad : {"0", "1.2", "-0.5", "abc", ""}) {
    HighwayLayerCells cells = DefaultCells();
    cells.kv = bad;
    EXPECT_EQ(HighwayLayerCoefficients(3, cells, {CoefficientSource::Automatic, HighwayBasis::Index, 1.0, true}).stop,
              "第3层岩体完整性指数有错")
        << bad;
  }
}

TEST(HighwayCoefficients, TypedValuesAreCheckedAndHinted) {
  const std::string c1Hint = "提示：第2层岩石端阻系数c1不在规范建议值0.4～0.6之内";
  const std::string c2Hint = "提示：第2层岩石侧阻系数c2不在规范建议值0.03～0.05之内";
  const struct {
    const char *c1, *c2;
    std::string stop;
    std::vector<std::string> hints;
  } cases[] = {
      {"0.38", "0.04", "", {c1Hint}},
      {"0.39", "0.0295", "", {}},
      {"0.61", "0.051", "", {}},
      {"", "0.04", "", {c1Hint}},  // an empty cell reads 0: allowed, but hinted
      {"0.5", "0.02", "", {c2Hint}},
      {"0.62", "0.06", "", {c1Hint, c2Hint}},
      {"1.01", "0.04", "第2层岩石端阻系数c1有错", {}},
      {"-0.1", "0.04", "第2层岩石端阻系数c1有错", {}},
      {"0.3", "1.5", "第2层岩石侧阻系数c2有错", {c1Hint}},
  };
  // The hint band is looser than the printed range. 0.39 and 0.61 for c1, and 0.0295 and 0.051 for
  // c2, pass silently. 0.38, 0.62, 0.02 and 0.06 are hinted. A c1 of 1.01 or −0.1, or a c2 of 1.5,
  // stops.
  for (const auto& c : cases) {
    HighwayLayerCells cells = DefaultCells();
    cells.c1 = c.c1;
    cells.c2 = c.c2;
    const auto r = HighwayLayerCoefficients(2, cells, {CoefficientSource::Typed, HighwayBasis::Grade, 1.0, true});
    // With c1 0.3 and c2 1.5, the c1 hint survives next to the c2 stop, so c1 is checked first.
    EXPECT_EQ(r.stop, c.stop) << c.c1 << " " << c.c2;
    std::vector<std::string> hints;
    for (const auto& m : r.messages) {
      hints.push_back(m.text);
      // Every hint is magenta, unlike the black shallow-socket message.
      EXPECT_EQ(m.color, vk::colors::Magenta);
    }
    EXPECT_EQ(hints, c.hints) << c.c1 << " " << c.c2;
    if (c.stop.empty()) {
      // In typed mode the typed values are used as read, no automatic c1 or grade note is made,
      // setsCount is true and beyondCode is 1.
      EXPECT_EQ(r.c1, vk::InputToFloat(c.c1));
      EXPECT_EQ(r.autoC1, 0);
      EXPECT_TRUE(r.note.empty());
      EXPECT_TRUE(r.setsCount);
      EXPECT_EQ(r.beyondCode, 1);
    }
  }
  // Typed values take no reduction, but a shallow socket still drops the side.
  HighwayLayerCells cells = DefaultCells();
  // Typed 0.50 stays 0.50 despite the weathering and drilling factors, yet the 0.3 m socket still
  // zeroes c2 and appends the shallow message last.
  const auto shallow = HighwayLayerCoefficients(1, cells, {CoefficientSource::Typed, HighwayBasis::Grade, 0.3, true});
  EXPECT_EQ(shallow.c1, 0.5);
  EXPECT_EQ(shallow.c2, 0);
  EXPECT_EQ(shallow.messages.back().text, "桩身嵌岩深度<0.5m，不计嵌岩段侧阻力");
}

TEST(HighwayCoefficients, LargerAndSmallerGiveATieToTheTypedValue) {
  // Automatic 0.36 / 0.03 for the default layer.
  const struct {
    CoefficientSource mode;
    const char *c1, *c2;
    double usedC1, usedC2;
    int count;
  } cases[] = {
      {CoefficientSource::Larger, "0.40", "0.02", 0.40, 0.05 * 0.75 * 0.8, 1},
      {CoefficientSource::Larger, "0.50", "0.04", 0.50, 0.04, 2},
      {CoefficientSource::Larger, "0.30", "0.02", 0.6 * 0.75 * 0.8, 0.05 * 0.75 * 0.8, 0},
      {CoefficientSource::Smaller, "0.50", "0.025", 0.6 * 0.75 * 0.8, 0.025, 1},
      {CoefficientSource::Smaller, "0.30", "0.02", 0.30, 0.02, 2},
  };
  for (const auto& c : cases) {
    HighwayLayerCells cells = DefaultCells();
    cells.c1 = c.c1;
    cells.c2 = c.c2;
    // Each typed value is compared with its own automatic value. beyondCode counts how many typed
    // values won, and setsCount stays false. Larger with 0.40/0.02 takes typed 0.40 over 0.36 but
    // automatic 0.03 over 0.02, so the count is 1.
    const auto r = HighwayLayerCoefficients(1, cells, {c.mode, HighwayBasis::Grade, 1.0, true});
    ASSERT_TRUE(r.stop.empty());
    EXPECT_EQ(F3(r.c1), F3(c.usedC1)) << c.c1;
    EXPECT_EQ(F3(r.c2), F3(c.usedC2)) << c.c2;
    EXPECT_EQ(r.beyondCode, c.count) << c.c1 << " " << c.c2;
    EXPECT_FALSE(r.setsCount);
    // autoC1 keeps the automatic 0.36 whichever value is used.
    EXPECT_EQ(F3(r.autoC1), "0.360");
  }
  // A typed value exactly equal to the automatic one, to the bit, is taken and counted.
  HighwayLayerCells tie = DefaultCells();
  tie.weathering = "微风化";
  tie.c1 = "0.6";
  tie.c2 = "0.05";
  // "微风化", undrilled, with this grade gives exactly 0.6 and 0.05, so both typed values tie bit for
  // bit and both count.
  const auto r = HighwayLayerCoefficients(1, tie, {CoefficientSource::Larger, HighwayBasis::Grade, 1.0, false});
  EXPECT_EQ(r.beyondCode, 2);
  // The typed values are checked in these modes as in the manual one.
  tie.c1 = "2";
  EXPECT_EQ(HighwayLayerCoefficients(1, tie, {CoefficientSource::Smaller, HighwayBasis::Grade, 1.0, false}).stop,
            "第1层岩石端阻系数c1有错");
}

TEST(HighwayCoefficients, SoilFactorByBottomStrength) {
  const struct {
    double frk;
    const char* zeta;
  } cases[] = {{2, "1.000"}, {8.5, "0.900"}, {15, "0.800"}, {25, "0.600"}, {30, "0.500"},
               {45, "0.350"}, {60, "0.200"}, {100, "0.200"}};
  // 8.5 MPa lies halfway between 2 and 15, so ζs 0.9 lies halfway between 1.0 and 0.8. 100 MPa
  // keeps the 0.2 of 60.
  for (const auto& c : cases) EXPECT_EQ(F3(vk::jtg3363::HighwaySoilFactor(c.frk)), c.zeta) << c.frk;
}

vk::jtg3363::HighwayInputs WorkedPile() {
  vk::jtg3363::HighwayInputs in;
  // Circular, 1000 mm diameter. The rock row holds index, hi 1 m, weathering, grade, kv, frk 25
  // MPa, c1 and c2. The soil row holds index, li 5 m and qik 200 kPa.
  in.section = {vk::SectionType::Circular, 1000, 0};
  in.rock = {{"1", "1.00", "中风化", "较完整", "0.75", "25.00", "0.50", "0.04"}};
  in.soil = {{"1", "5.00", "200.00"}};
  return in;
}

TEST(HighwayCapacity, WorkedPileWithAndWithoutSoil) {
  auto F2 = [](double v) { return FormatFixed(v, 10, 2); };
  const auto r = vk::jtg3363::HighwayCapacity(WorkedPile());
  ASSERT_TRUE(r.stop.empty());
  // mu is π·1000 mm and ap is π·500² mm². The resistances use them in metres: 3.14159 m and
  // 0.785398 m².
  EXPECT_EQ(F2(r.mu), "3141.59");
  EXPECT_EQ(F2(r.ap), "785398.16");
  ASSERT_EQ(r.rock.size(), 1u);
  // qpa = 0.36·25000 kPa = 9000 and qra = 0.03·25000 = 750.
  EXPECT_EQ(F2(r.rock[0].qpa), "9000.00");
  EXPECT_EQ(F2(r.rock[0].qra), "750.00");
  // Tip 9000·0.785398 = 7068.58 kN. Side 750·3.14159·1 m = 2356.19. Socket total 9424.78.
  EXPECT_EQ(F2(r.tip), "7068.58");
  EXPECT_EQ(F2(r.sumRria), "2356.19");
  EXPECT_EQ(F2(r.socketTotal), "9424.78");
  EXPECT_EQ(FormatFixed(r.zetaS, 9, 3), "0.600");
  // 0.5·ζs·u·li·qik = 0.5·0.6·3.14159·5·200 = 942.48, with ζs 0.6 taken from the 25 MPa rock. Ra =
  // 9424.78 + 942.48, and the tip share is 7068.58/10367.26 = 68.18%.
  EXPECT_EQ(F2(r.sumRsik), "942.48");
  EXPECT_EQ(F2(r.ra), "10367.26");
  EXPECT_EQ(F2(r.tipShare), "68.18");
  EXPECT_EQ(F2(r.rockSideShare), "22.73");
  EXPECT_EQ(F2(r.soilShare), "9.09");
  EXPECT_EQ(F2(r.rock[0].share), "22.73");
  EXPECT_EQ(r.beyondCode, 0);

  auto noSoil = WorkedPile();
  noSoil.soil.clear();
  // Without soil, ζs and Σli stay 0, Ra is the socket total, and the tip share is 7068.58/9424.78
  // = 75%.
  const auto n = vk::jtg3363::HighwayCapacity(noSoil);
  EXPECT_EQ(F2(n.ra), "9424.78");
  EXPECT_EQ(F2(n.tipShare), "75.00");
  EXPECT_EQ(n.zetaS, 0);
  EXPECT_EQ(n.sumLi, 0);
}

TEST(HighwayCapacity, LayersTheTipAndTheStops) {
  // Two layers: the side of both, the tip of the bottom one only.
  auto in = WorkedPile();
  // Empty c1/c2 cells are harmless here because the mode is automatic.
  in.rock.push_back({"2", "2.00", "微风化", "完整", "0.9", "45.00", "", ""});
  const auto r = vk::jtg3363::HighwayCapacity(in);
  ASSERT_TRUE(r.stop.empty());
  EXPECT_EQ(r.sumHi, 3.0);
  // Layer 2: c1 0.6·0.8 = 0.48, c2 0.05·0.8 = 0.04; qra 1800 kPa over 2 m.
  EXPECT_EQ(FormatFixed(r.rock[1].rria, 10, 2), "11309.73");
  EXPECT_EQ(FormatFixed(r.tip, 10, 2), "16964.60");  // 0.48·45000·0.785398
  EXPECT_EQ(FormatFixed(r.rock[1].sumRria, 10, 2), "13665.93");
  EXPECT_EQ(FormatFixed(r.zetaS, 9, 3), "0.350");  // from the bottom layer's 45 MPa

  const struct {
    int layer;
    const char *hi, *frk;
    const char* stop;
    std::size_t done;
  } stops[] = {
      {1, "-0.01", "25", "第2层岩石嵌岩深度<0", 0},  // refused before any layer is handled
      {1, "1.00", "0", "第2层岩石单轴抗压强度值错", 1},
      {1, "1.00", "abc", "第2层岩石单轴抗压强度值错", 1},
      {1, "1.00", "1.5", "第2层岩石单轴抗压强度值小于2MPa", 1},
      {0, "1.00", "-3", "第1层岩石单轴抗压强度值错", 0},
  };
  // A negative hi stops before any layer is entered, leaving rock empty. A strength error in row 1
  // leaves row 0 done. 2 MPa is accepted, as the check after this loop shows.
  for (const auto& s : stops) {
    auto bad = in;
    bad.rock[static_cast<std::size_t>(s.layer)].hi = s.hi;
    bad.rock[static_cast<std::size_t>(s.layer)].frk = s.frk;
    const auto b = vk::jtg3363::HighwayCapacity(bad);
    EXPECT_EQ(b.stop, s.stop);
    EXPECT_EQ(b.rock.size(), s.done) << s.stop;
  }
  auto two = in;
  two.rock[1].frk = "2";
  EXPECT_TRUE(vk::jtg3363::HighwayCapacity(two).stop.empty());
  EXPECT_EQ(vk::jtg3363::HighwayCapacity(two).rock[1].hardness, "极软岩");

  // Soil rows after the rock: an empty cell is 0, a text that is no number
  // or a negative one stops.
  const struct {
    const char *li, *qik, *stop;
  } soil[] = {{"abc", "200", "第2层土厚度错"}, {"5", "nan", "第2层土侧阻力错"}, {"-1", "200", "第2层土厚度错"},
              {"5", "-1", "第2层土侧阻力错"}, {"", "", ""}};
  for (const auto& s : soil) {
    auto withSoil = WorkedPile();
    withSoil.soil.push_back({"2", s.li, s.qik});
    const auto w = vk::jtg3363::HighwayCapacity(withSoil);
    EXPECT_EQ(w.stop, s.stop) << s.li << " " << s.qik;
    EXPECT_EQ(w.rock.size(), 1u);
    // An empty stop has a zero first character, so a failing soil row is not kept while an
    // all-empty row is kept as zeros.
    EXPECT_EQ(w.soil.size(), s.stop[0] ? 1u : 2u);
  }
}

TEST(HighwayCapacity, TypedZerosLeaveNoShareButNoNumberThatIsNot) {
  auto in = WorkedPile();
  in.soil.clear();
  in.mode = CoefficientSource::Typed;
  in.rock[0].c1 = "0";
  in.rock[0].c2 = "0";
  const auto r = vk::jtg3363::HighwayCapacity(in);
  ASSERT_TRUE(r.stop.empty());
  // With both coefficients 0, Ra is 0 and each share is 0/0, so the shares are flagged invalid and
  // are not finite.
  EXPECT_EQ(r.ra, 0);
  EXPECT_FALSE(r.sharesValid());
  EXPECT_FALSE(std::isfinite(r.tipShare));
  EXPECT_EQ(r.beyondCode, 1);
  // The manual mode sets the count to 1 however many layers.
  in.rock.push_back(in.rock[0]);
  EXPECT_EQ(vk::jtg3363::HighwayCapacity(in).beyondCode, 1);
}

}  // namespace
