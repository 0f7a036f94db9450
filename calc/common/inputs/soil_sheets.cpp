#include "calc/common/inputs/soil_sheets.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/sheet.h"

namespace vk::soil_sheet {

namespace {

constexpr auto Right = FieldAlign::Right;
constexpr auto Ctr = FieldAlign::Centre;

using Downdrag = SoilDowndragPage::Calculation;
using Side = SoilSidePage::Calculation;

}  // namespace

std::vector<std::string> DowndragInputs(const SoilDowndragPage::Calculation& c) {
  using sheet::ValueLine;
  const std::string rule = Spaces(6) + sheet::Rule(42);
  std::vector<std::string> out{
      "  2.4 桩侧土体负摩阻力参数",
      ValueLine("      地面大面积荷载p:             ", FormatFixed(c.read.load, 10, 2), " kPa"),
      ValueLine("      地面标高Eg:                  ", FormatFixed(c.read.ground, 10, 3), " m"),
      ValueLine("      桩顶标高Ep:                  ", FormatFixed(c.read.pileTop, 10, 3), " m"),
      ValueLine("      考虑负摩阻力土层数m:         ", c.typed->layerCount),
      rule,
      "      土  层底标高  土体重度  负摩阻力  土层侧阻",
      "      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)",
      rule};
  const TypedLayers& typed = *c.typed;
  for (int i = 0; i < c.layerCount; ++i)
    out.push_back(sheet::Row({{typed.cell(i, Downdrag::kTypedNumber), 2, Right, 2},
                              {typed.cell(i, Downdrag::kTypedBottom), 8, Right, 2},
                              {typed.cell(i, Downdrag::kTypedGamma), 7, Right, 3},
                              {typed.cell(i, Downdrag::kTypedXi), 6, Right, 4},
                              {typed.cell(i, Downdrag::kTypedQsik), 7, Right, 1}},
                             6));
  out.push_back(rule);
  return out;
}

std::vector<std::string> SideInputs(const SoilSidePage::Calculation& c) {
  const std::string rule = Spaces(6) + sheet::Rule(22);
  std::vector<std::string> out{"  2.5 桩侧土体侧阻力参数",
                               sheet::ValueLine("      考虑侧阻力土层数n:           ", c.typed->layerCount),
                               rule,
                               "      土  土层厚度  土层侧阻",
                               "      层    li(m)  qsik(kPa)",
                               rule};
  const TypedLayers& typed = *c.typed;
  for (int i = 0; i < c.layerCount; ++i)
    out.push_back(sheet::Row({{typed.cell(i, Side::kTypedNumber), 2, Right, 2},
                              {typed.cell(i, Side::kTypedThickness), 7, Right, 2},
                              {typed.cell(i, Side::kTypedQsik), 8, Right, 1}},
                             6));
  out.push_back(rule);
  return out;
}

std::vector<std::string> SideResistance(const SoilSidePage::Calculation& c, double qsk) {
  const int n = c.layerCount;
  const std::string rule = Spaces(6) + sheet::Rule(32);
  std::vector<std::string> out{"  4.4 桩侧土侧阻力", rule, "      土  土层厚度  土层侧阻  桩身周长",
                               "      层    li(m)   qsik(kPa)   μ(m) ", rule};
  std::vector<SoilSidePage::ShownLayer> shown;
  for (int i = 0; i < n; ++i) shown.push_back(SoilSidePage::Shown(c, i));
  const TypedLayers& typed = *c.typed;
  for (int i = 0; i < n; ++i)
    out.push_back(sheet::Row({{typed.cell(i, Side::kTypedNumber), 2, Right, 2},
                              {typed.cell(i, Side::kTypedThickness), 7, Right, 2},
                              {typed.cell(i, Side::kTypedQsik), 8, Right, 2},
                              {shown[static_cast<std::size_t>(i)].perimeter, 8, Right, 1}},
                             6));
  out.insert(out.end(), {rule, "      土  分层侧阻  合计侧阻  侧阻比例", "      层  Qsik(kN)   ∑Qsik   Qsik/Qsk", rule});
  for (int i = 0; i < n; ++i) {
    const SoilSidePage::ShownLayer& s = shown[static_cast<std::size_t>(i)];
    out.push_back(sheet::Row({{typed.cell(i, Side::kTypedNumber), 2, Right, 2},
                              {s.qsi, 7, Right, 2},
                              {s.runningSum, 8, Right, 2},
                              {s.shareText, 8, Right, 1}},
                             6));
  }
  out.push_back(rule);
  out.push_back(sheet::ValueLine("      土的总极限侧阻力标准值Qsk:   ", FormatFixed(qsk, 10, 2), " kN"));
  return out;
}

std::vector<std::string> DowndragTables(const SoilDowndragPage::Calculation& calculation) {
  struct Table {
    const char* header1;
    const char* header2;
    int a, b, c;  // grid columns; -1: the shape table
  };
  static const Table kTables[] = {
      {"      土     层底标高     土层厚度     层顶应力", "      层       Ei(m)      △zi(m)    σisu'(kPa)", 2, 7, 8},
      {"      土     自重应力     层底应力     平均应力", "      层    σris'(kPa) σisd'(kPa)  σisv'(kPa)", 9, 10, 11},
      {"      土     桩侧土厚     层顶应力     自重应力", "      层       li(m)    σipu'(kPa)  σrip'(kPa)", 12, 13, 14},
      {"      土     层底应力     平均应力     负摩阻力", "      层    σisd'(kPa)  σisv'(kPa)   系数ξni", 15, 16, 4},
      {"      土     顶负摩阻     底负摩阻     土层侧阻", "      层      qsinpu       qsinpd      qsik(kPa)", 17, 18, 5},
      {"      土     顶计算用     底计算用     应力极值", "      层      qsinpu       qsinpd      qsinpmax", 19, 20, 21},
      {"      土     极值初始     平均负摩     桩身周长", "      层     位置y(m)     阻qsinpv       μ(m) ", 22, 23, 6},
      {"      土     下拉荷载     合计荷载     层荷比例", "      层     Qgin(kN)    ∑Qgin(kN)    Qgin/Qgn", 24, 25, 26},
      {"      土         计算下拉荷载采用的桩侧土      ", "      层            负摩阻应力分布图形         ", -1, -1, -1},
  };
  using Col = SoilDowndragPage::Col;
  const int m = calculation.layerCount;
  // Every layer's row as the page shows it once computed: the typed cells
  // the tables print (ξni and qsik) and the computed ones.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(m));
  const TypedLayers& typed = *calculation.typed;
  for (int i = 0; i < m; ++i) {
    std::vector<std::string>& r = rows[static_cast<std::size_t>(i)];
    r.resize(SoilDowndragPage::kColumnCount);
    r[Col::kLayer] = typed.cell(i, Downdrag::kTypedNumber);
    r[Col::kBottom] = typed.cell(i, Downdrag::kTypedBottom);
    r[Col::kXi] = typed.cell(i, Downdrag::kTypedXi);
    r[Col::kQsik] = typed.cell(i, Downdrag::kTypedQsik);
    SoilDowndragPage::ShownCells(calculation, i, r);
  }
  const std::string rule = Spaces(6) + sheet::Rule(41);
  std::vector<std::string> out{rule};
  for (const Table& t : kTables) {
    out.push_back(t.header1);
    out.push_back(t.header2);
    out.push_back(rule);
    for (const std::vector<std::string>& r : rows) {
      auto cell = [&r](int column) { return r[static_cast<std::size_t>(column)]; };
      if (t.a < 0)
        out.push_back(sheet::Row({{cell(Col::kLayer), 2, Right, 9}, {cell(Col::kShape), 24, Ctr, 6}}, 6));
      else
        out.push_back(sheet::Row({{cell(Col::kLayer), 2, Right, 5},
                                  {cell(t.a), 8, Right, 5},
                                  {cell(t.b), 7, Right, 6},
                                  {cell(t.c), 7, Right, 1}},
                                 6));
    }
    out.push_back(rule);
  }
  return out;
}

Snapshot TakeSnapshot(const SoilDowndragPage& downdrag, const SoilSidePage& side) {
  Snapshot s;
  s.downdrag = downdrag.used();
  s.side = side.used();
  s.m = downdrag.cbb_Tuchengshu.text();
  s.n = side.cbb_ZhengTuchengshu.text();
  s.ground = downdrag.edt_Dimianbiaogao.text();
  s.pileTop = downdrag.edt_Zhuangdingbiaogao.text();
  s.load = downdrag.cbe_Junbuhezai.text();
  const Grid& dg = downdrag.Grid1_Fumozhulijisuan;
  for (int i = 0; i < downdrag.layerCount(); ++i)
    s.downdragLayers.push_back({dg.cell(0, i), dg.cell(2, i), dg.cell(3, i), dg.cell(4, i), dg.cell(5, i)});
  const Grid& sg = side.Grid1_Zhengmozhulijisuan;
  for (int i = 0; i < side.layerCount(); ++i) s.sideLayers.push_back({sg.cell(0, i), sg.cell(1, i), sg.cell(2, i)});
  return s;
}

namespace {
// Eg, Ep and p as the run's calculation read them: a blank text is 0; a
// text that is no number cannot have been computed with and ends the save.
double AsComputed(std::string_view text) {
  const double value = InputToFloat(text);
  return std::isnan(value) ? StrToFloat(text) : value;
}
}  // namespace

std::vector<std::string> AppendixLines(const Snapshot& s) {
  const bool wide = s.downdrag;
  auto R = [](std::string_view text, int width) { return PadLeft(text, width); };
  std::vector<std::string> out;
  out.push_back(Repeat("*", wide ? 65 : 50));
  out.push_back(wide ? "*  附录：桩侧土体参数                                           *"
                     : "*  附录：桩侧土体参数                            *");
  if (s.downdrag) {
    const std::string dash = "*        -----------------------------------------------------  *";
    out.push_back("*    1、 桩侧土体负摩阻力参数                                   *");
    out.push_back(dash);
    out.push_back("*        土层    地面标高    桩顶标高       地面大面积荷载      *");
    out.push_back("*        数 m      Eg(m)       Ep(m)             p(kPa)         *");
    out.push_back(dash);
    out.push_back("*" + Spaces(8) + R(s.m, 3) + Spaces(4) + R(FormatFixed(AsComputed(s.ground), 15, 3), 8) + Spaces(4) +
                  R(FormatFixed(AsComputed(s.pileTop), 15, 3), 8) + Spaces(5) +
                  R(FormatFixed(AsComputed(s.load), 15, 2), 13) + Spaces(10) + "*");
    out.push_back(dash);
    out.push_back("*        土层    层底标高    土体重度    负摩阻力    土层侧阻   *");
    out.push_back("*        序号      Ei(m)    γi(kN/m3)   系数ξni    qsik(kPa)  *");
    out.push_back(dash);
    for (const auto& l : s.downdragLayers)
      out.push_back("*" + Spaces(8) + R(l[0], 3) + Spaces(5) + R(l[1], 8) + Spaces(4) + R(l[2], 7) + Spaces(5) +
                    R(l[3], 6) + Spaces(6) + R(l[4], 7) + Spaces(4) + "*");
    out.push_back(dash);
  } else {
    out.push_back("*    1、 桩侧土负摩阻力不考虑。                  *");
  }
  if (s.side) {
    const std::string dash = wide ? "*        -------------------------------------                  *"
                                  : "*        -------------------------------------   *";
    if (wide) {
      out.push_back("*    2、 桩侧土体侧阻力参数                                     *");
      out.push_back(dash);
      out.push_back("*        土层    土层    土层厚度    土层侧阻                   *");
      out.push_back("*        数 n    序号      li(m)     qsik(kPa)                  *");
    } else {
      out.push_back("*    2、 桩侧土体侧阻力参数                      *");
      out.push_back(dash);
      out.push_back("*        土层    土层    土层厚度    土层侧阻    *");
      out.push_back("*        数 n    序号      li(m)     qsik(kPa)   *");
    }
    out.push_back(dash);
    for (const auto& l : s.sideLayers)
      out.push_back("*" + Spaces(8) + R(s.n, 3) + Spaces(5) + R(l[0], 3) + Spaces(5) + R(l[1], 7) + Spaces(5) +
                    R(l[2], 7) + Spaces(wide ? 20 : 5) + "*");
    out.push_back(dash);
  } else {
    out.push_back(wide ? "*    2、 桩侧土体侧阻力不考虑。                                 *"
                       : "*    2、 桩侧土体侧阻力不考虑。                  *");
  }
  out.push_back(Repeat("*", wide ? 65 : 50));
  return out;
}

}  // namespace vk::soil_sheet
