/*
 * Turns the calculations of the negative skin friction and side resistance pages into the
 * fixed-width lines of the sheets and result files. Every row is a list of Fields, each a text, a
 * width, an alignment and the blanks after it, and a row's widths and gaps add up to its
 * TableShape's width, so a changed field must keep that sum. The tables print a calculation's kept
 * typed texts and the cells the page shows. TakeSnapshot is the only function here that reads the
 * pages, and AppendixLines then works from its snapshot alone.
 */
#include "calc/common/inputs/soil_sheets.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/pile_sheet.h"

namespace vk::soil_sheet {

namespace {

using sheet::Field, sheet::Value;
constexpr auto kRight = FieldAlign::Right, kCentre = FieldAlign::Centre;

using Downdrag = SoilDowndragPage::Calculation;
using Side = SoilSidePage::Calculation;

// The tables of the soil pages sit at the block's indent, each as wide as its columns.
constexpr sheet::TableShape kDowndragInputTable{.indent = sheet::kIndentWidth, .width = 42};
// A side input row has 2+2 for the layer, 7+2 for li and 8+1 for qsik, which adds up to these 22
// columns.
constexpr sheet::TableShape kSideInputTable{.indent = sheet::kIndentWidth, .width = 22};
// A side resistance row has 2+2, 7+2, 8+2 and 8+1, which adds up to 32.
constexpr sheet::TableShape kSideResistanceTable{.indent = sheet::kIndentWidth, .width = 32};
// A downdrag row has 2+5 for the layer, then 8+5, 7+6 and 7+1, which adds up to 41. The shape row
// has 2+9 and 24+6, also 41.
constexpr sheet::TableShape kDowndragTable{.indent = sheet::kIndentWidth, .width = 41};

// The layer number that leads every row, and the blanks after it.
Field LayerNumber(const std::string& number, int gap) { return {number, 2, kRight, gap}; }

}  // namespace

// Prints p, Eg and Ep from the values the calculation read, with 2, 3 and 3 decimals. Each layer's
// cells are printed as the texts kept in the calculation's inputs, not as parsed numbers.
std::vector<std::string> DowndragInputs(const SoilDowndragPage::Calculation& calculation) {
  // Dereferenced without a check, so the calculation must carry its layers object.
  const TypedLayers& typed = *calculation.inputs.layers;
  const SoilDowndragPage::ReadInputs& read = calculation.inputs.read;
  std::vector<sheet::TableLine> rows;
  // Rows follow calculation.layerCount, so the kept typed layers must hold at least that many
  // layers for typed.cell to stay in range.
  for (int i = 0; i < calculation.layerCount; ++i)
    rows.push_back(sheet::TableRow(kDowndragInputTable, {LayerNumber(typed.cell(i, Downdrag::kTypedNumber), 2),
                                                         {typed.cell(i, Downdrag::kTypedBottom), 8, kRight, 2},
                                                         sheet::kRight7Gap3(typed.cell(i, Downdrag::kTypedGamma)),
                                                         sheet::kRight6Gap4(typed.cell(i, Downdrag::kTypedXi)),
                                                         {typed.cell(i, Downdrag::kTypedQsik), 7, kRight, 1}}));
  std::vector<std::string> lines;
  sheet::Add(lines, {
      "  2.4 桩侧土体负摩阻力参数",
      Value("      地面大面积荷载p:", FormatFixed(read.load, 10, 2), "kPa"),
      Value("      地面标高Eg:", FormatFixed(read.ground, 10, 3), "m"),
      Value("      桩顶标高Ep:", FormatFixed(read.pileTop, 10, 3), "m"),
      Value("      考虑负摩阻力土层数m:", typed.layerCount),
      // Set for a font that draws γ one column wide.
      sheet::LayerTable(kDowndragInputTable, {sheet::LooseHeadings({{"      土  层底标高  土体重度  负摩阻力  土层侧阻",
                                                "      层    Ei(m)  γi(kN/m3) 系数ξni  qsik(kPa)"},
                                               rows})}),
  });
  return lines;
}

// The side page keeps its typed texts in calculation.typed, with the layer number, thickness and
// qsik columns only.
std::vector<std::string> SideInputs(const SoilSidePage::Calculation& calculation) {
  const TypedLayers& typed = *calculation.typed;
  std::vector<sheet::TableLine> rows;
  for (int i = 0; i < calculation.layerCount; ++i)
    rows.push_back(sheet::TableRow(kSideInputTable, {LayerNumber(typed.cell(i, Side::kTypedNumber), 2),
                                                     {typed.cell(i, Side::kTypedThickness), 7, kRight, 2},
                                                     {typed.cell(i, Side::kTypedQsik), 8, kRight, 1}}));
  std::vector<std::string> lines;
  sheet::Add(lines, {
      "  2.5 桩侧土体侧阻力参数",
      Value("      考虑侧阻力土层数n:", typed.layerCount),
      sheet::LayerTable(kSideInputTable, {{{"      土  土层厚度  土层侧阻", "      层    li(m)  qsik(kPa)"}, rows}}),
  });
  return lines;
}

// One pass builds two bands of equal length: the typed texts with the perimeter, and the computed
// layer load, running sum and share. qsk is passed in and printed with two decimals.
std::vector<std::string> SideResistance(const SoilSidePage::Calculation& calculation, double qsk) {
  const TypedLayers& typed = *calculation.typed;
  std::vector<sheet::TableLine> typedRows, resultRows;
  for (int i = 0; i < calculation.layerCount; ++i) {
    // The same shown texts as the page's grid, so the sheet and the page print the same rounded
    // values.
    const SoilSidePage::ShownLayer shown = SoilSidePage::Shown(calculation, i);
    const std::string& number = typed.cell(i, Side::kTypedNumber);
    typedRows.push_back(sheet::TableRow(kSideResistanceTable, {LayerNumber(number, 2),
                                                               {typed.cell(i, Side::kTypedThickness), 7, kRight, 2},
                                                               {typed.cell(i, Side::kTypedQsik), 8, kRight, 2},
                                                               {shown.perimeter, 8, kRight, 1}}));
    resultRows.push_back(sheet::TableRow(kSideResistanceTable, {LayerNumber(number, 2),
                                                                {shown.qsi, 7, kRight, 2},
                                                                {shown.runningSum, 8, kRight, 2},
                                                                {shown.shareText, 8, kRight, 1}}));
  }
  std::vector<std::string> lines;
  sheet::Add(lines, {
      "  4.4 桩侧土侧阻力",
      sheet::LayerTable(kSideResistanceTable,
                        {{{"      土  土层厚度  土层侧阻  桩身周长", "      层    li(m)   qsik(kPa)   μ(m) "}, typedRows},
                         {{"      土  分层侧阻  合计侧阻  侧阻比例", "      层  Qsik(kN)   ∑Qsik   Qsik/Qsk"}, resultRows}}),
      Value("      土的总极限侧阻力标准值Qsk:", FormatFixed(qsk, 10, 2), "kN"),
  });
  return lines;
}

std::vector<std::string> DowndragTables(const SoilDowndragPage::Calculation& calculation) {
  // A table of three grid columns after the layer number, or (`first` < 0)
  // the shape of the stress distribution.
  struct Table {
    const char* heading1;
    const char* heading2;
    int first, second, third;
  };
  // The three numbers are Col indices into a page row. For example, 2, 7 and 8 are kBottom,
  // kThickness and kSoilTop. The 4, 5 and 6 closing the fourth, fifth and seventh bands are kXi,
  // kQsik and kPerimeter. kName, kGamma, kShareBar and kRemark appear in no band.
  static const Table kTables[] = {
      {"      土     层底标高     土层厚度     层顶应力", "      层       Ei(m)      △zi(m)    σisu'(kPa)", 2, 7, 8},
      {"      土     自重应力     层底应力     平均应力", "      层    σris'(kPa) σisd'(kPa)  σisv'(kPa)", 9, 10, 11},
      {"      土     桩侧土厚     层顶应力     自重应力", "      层       li(m)    σipu'(kPa)  σrip'(kPa)", 12, 13, 14},
      {"      土     层底应力     平均应力     负摩阻力", "      层    σipd'(kPa)  σipv'(kPa)   系数ξni", 15, 16, 4},
      {"      土     顶负摩阻     底负摩阻     土层侧阻", "      层      qsinpu       qsinpd      qsik(kPa)", 17, 18, 5},
      {"      土     顶计算用     底计算用     应力极值", "      层      qsinpu       qsinpd      qsinpmax", 19, 20, 21},
      {"      土     极值初始     平均负摩     桩身周长", "      层     位置y(m)     阻qsinpv       μ(m) ", 22, 23, 6},
      {"      土     下拉荷载     合计荷载     层荷比例", "      层     Qgin(kN)    ∑Qgin(kN)    Qgin/Qgn", 24, 25, 26},
      {"      土         计算下拉荷载采用的桩侧土      ", "      层            负摩阻应力分布图形         ", -1, -1, -1},
  };
  using Col = SoilDowndragPage::Col;
  // Every layer's row as the page shows it once computed: the typed cells
  // the tables print (ξni and qsik, as computed with) and the computed ones.
  std::vector<std::vector<std::string>> pageRows(static_cast<std::size_t>(calculation.layerCount));
  const TypedLayers& typed = *calculation.inputs.layers;
  for (int i = 0; i < calculation.layerCount; ++i) {
    std::vector<std::string>& cells = pageRows[static_cast<std::size_t>(i)];
    // Sized to kColumnCount because ShownCells expects a row of that many cells and every column
    // is indexed directly.
    cells.resize(SoilDowndragPage::kColumnCount);
    // Only the typed columns some band prints are filled. The others stay empty, and ShownCells
    // fills the computed ones from kPerimeter on.
    cells[Col::kLayer] = typed.cell(i, Downdrag::kTypedNumber);
    cells[Col::kBottom] = typed.cell(i, Downdrag::kTypedBottom);
    cells[Col::kXi] = typed.cell(i, Downdrag::kTypedXi);
    cells[Col::kQsik] = typed.cell(i, Downdrag::kTypedQsik);
    SoilDowndragPage::ShownCells(calculation, i, cells);
  }
  std::vector<sheet::TableBand> bands;
  // Each of the nine bands repeats every layer, so the table has nine times layerCount rows under
  // their headings.
  for (const Table& table : kTables) {
    sheet::TableBand band{{table.heading1, table.heading2}, {}};
    for (const std::vector<std::string>& cells : pageRows) {
      auto cell = [&cells](int column) { return cells[static_cast<std::size_t>(column)]; };
      // A negative first index marks the shape band: one centred 24-wide field instead of three
      // right-aligned ones.
      band.rows.push_back(table.first < 0 ? sheet::TableRow(kDowndragTable, {LayerNumber(cell(Col::kLayer), 9),
                                                                             {cell(Col::kShape), 24, kCentre, 6}})
                                          : sheet::TableRow(kDowndragTable, {LayerNumber(cell(Col::kLayer), 5),
                                                                             {cell(table.first), 8, kRight, 5},
                                                                             {cell(table.second), 7, kRight, 6},
                                                                             {cell(table.third), 7, kRight, 1}}));
    }
    // Set for a font that draws σ, △ and ∑ one column wide, some wider than their fields.
    bands.push_back(sheet::LooseHeadings(std::move(band)));
  }
  return sheet::LayerTable(kDowndragTable, bands);
}

// Copies the pages' state at the moment of the call: the two used flags, the downdrag inputs
// without checking them, and the raw texts of Eg, Ep and p for the appendix to parse when a used
// value is NaN.
Snapshot TakeSnapshot(const SoilDowndragPage& downdrag, const SoilSidePage& side) {
  Snapshot s;
  s.downdrag = downdrag.used();
  s.side = side.used();
  s.downdragInputs = downdrag.usedInputs();
  s.ground = downdrag.edt_Dimianbiaogao.text();
  s.pileTop = downdrag.edt_Zhuangdingbiaogao.text();
  s.load = downdrag.cbe_Junbuhezai.text();
  s.n = side.cbb_ZhengTuchengshu.text();
  const Grid& sg = side.Grid1_Zhengmozhulijisuan;
  // The side layers are read straight from grid columns 0 to 2 as raw text, one entry for each of
  // the page's current layers.
  for (int i = 0; i < side.layerCount(); ++i) s.sideLayers.push_back({sg.cell(0, i), sg.cell(1, i), sg.cell(2, i)});
  return s;
}

namespace {
// Eg, Ep or p as the run's calculation used it, read from `text`: a text
// that is no number cannot have been computed with and ends the save.
double AsComputed(double used, std::string_view text) { return std::isnan(used) ? StrToFloat(text) : used; }
}  // namespace

// The box's width depends only on the downdrag section. The side section picks its borders and
// last gap from the same flag, so every line keeps the box's width.
std::vector<std::string> AppendixLines(const Snapshot& s) {
  const bool wide = s.downdrag;
  // A row of the appendix: its fields after the border and the indent, and the closing border.
  auto boxed = [](std::initializer_list<Field> fields) { return "*" + sheet::Row(fields, 8) + "*"; };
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
    const SoilDowndragPage::ReadInputs& read = s.downdragInputs.read;
    const TypedLayers& layers = *s.downdragInputs.layers;
    // AsComputed keeps a used value unless it is NaN, and otherwise parses the page's text taken
    // in the snapshot.
    out.push_back(boxed({{layers.layerCount, 3, kRight, 4},
                         {FormatFixed(AsComputed(read.ground, s.ground), 15, 3), 8, kRight, 4},
                         {FormatFixed(AsComputed(read.pileTop, s.pileTop), 15, 3), 8, kRight, 5},
                         {FormatFixed(AsComputed(read.load, s.load), 15, 2), 13, kRight, 10}}));
    out.push_back(dash);
    out.push_back("*        土层    层底标高    土体重度    负摩阻力    土层侧阻   *");
    out.push_back("*        序号      Ei(m)    γi(kN/m3)   系数ξni    qsik(kPa)  *");
    out.push_back(dash);
    // Uses the snapshot's kept layer count, not the page's current count.
    for (int i = 0; i < layers.layers(); ++i)
      out.push_back(boxed({{layers.cell(i, Downdrag::kTypedNumber), 3, kRight, 5},
                           {layers.cell(i, Downdrag::kTypedBottom), 8, kRight, 4},
                           {layers.cell(i, Downdrag::kTypedGamma), 7, kRight, 5},
                           {layers.cell(i, Downdrag::kTypedXi), 6, kRight, 6},
                           {layers.cell(i, Downdrag::kTypedQsik), 7, kRight, 4}}));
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
    // Every side row repeats the layer count n in its first column. The last gap of 20 when wide,
    // or 5 when narrow, brings the 35 other columns to 55 or 40, giving 65- or 50-wide lines.
    for (const auto& layer : s.sideLayers)
      out.push_back(boxed({{s.n, 3, kRight, 5},
                           {layer[0], 3, kRight, 5},
                           {layer[1], 7, kRight, 5},
                           {layer[2], 7, kRight, wide ? 20 : 5}}));
    out.push_back(dash);
  } else {
    out.push_back(wide ? "*    2、 桩侧土体侧阻力不考虑。                                 *"
                       : "*    2、 桩侧土体侧阻力不考虑。                  *");
  }
  out.push_back(Repeat("*", wide ? 65 : 50));
  return out;
}

}  // namespace vk::soil_sheet
