#include "calc/common/layered_rock_optimisation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "calc/common/number.h"
#include "calc/common/rock_layer_grid.h"
#include "calc/common/section_group.h"
#include "calc/common/text.h"

namespace vk {

namespace {

namespace col = layered_columns;
namespace res = layered_results;

// Where each option row's values go: the section with its sizes, the depth
// in metres and frk with two decimals into the grid's first row, the
// weathering word, and the grade word (from grade 1) or the index with two
// decimals, only under the basis that reads it.
struct LayeredRockInputs {
  OptionInput section, depth, frk, weathering, grade, index;
};
LayeredRockInputs MakeLayeredRockInputs(const LayeredRockPage& p, const SectionEnumeration& sections,
                                        const LayeredRockRows& rows, std::vector<std::string> gradeWords);

std::string TwoDecimals(double v) { return FormatFixed(v, 15, 2); }

// The same as Edit::setText, without copying a text the edit already shows.
void SetIfChanged(Edit& edit, const std::string& text) {
  if (edit.text() != text) edit.setText(text);
}

// The same for a cell of the layer grid, whose writes fire nothing: the
// outer loops' values stay in their cells while the inner loops run.
void SetIfChanged(Grid& g, int column, int row, std::string_view text) {
  if (g.cellView(column, row) != text) g.setCell(column, row, text);
}

}  // namespace

SectionEnumeration LayeredRockSections(const LayeredRockRows& rows) {
  const auto integrity = SectionEnumeration::Loop::ChosenBy(rows.basis, {rows.grade, rows.index});
  SectionEnumeration::Loops shared = {rows.depth, rows.frk};
  if (rows.weathering >= 0) shared.emplace_back(rows.weathering);
  shared.emplace_back(rows.basis);
  shared.push_back(integrity);
  std::array<SectionEnumeration::Loops, 4> loops = {SectionEnumeration::Loops{1}, SectionEnumeration::Loops{1, 2},
                                                    SectionEnumeration::Loops{3, 4}, SectionEnumeration::Loops{5}};
  for (auto& l : loops) l.insert(l.end(), shared.begin(), shared.end());
  return SectionEnumeration({0, 1, 2, 3, 4, 5}, loops);
}

namespace {

LayeredRockInputs MakeLayeredRockInputs(const LayeredRockPage& p, const SectionEnumeration& sections,
                                        const LayeredRockRows& rows, std::vector<std::string> gradeWords) {
  LayeredRockInputs in;
  Grid& g = p.layers;
  // The inner loops write the same few values again and again: each text is
  // made once per value, and an edit already showing it is left alone.
  auto sizeTexts = std::make_shared<std::array<TextCache, 2>>();
  in.section.assign = [p, sections, sizeTexts](const OptimisationCombination& c) {
    p.section.setItemIndex(SectionItem(sections.type(c)));
    SetIfChanged(p.first, (*sizeTexts)[0](sections.first(c), FormatGeneral));
    SetIfChanged(p.second, (*sizeTexts)[1](sections.second(c), FormatGeneral));
  };
  in.depth.assign = [&g, sections, row = rows.depth, texts = std::make_shared<TextCache>()](
                        const OptimisationCombination& c) {
    SetIfChanged(g, col::kLr, 0, (*texts)(sections.depthMetres(c, row), TwoDecimals));
  };
  in.frk.assign = [&g, row = rows.frk, texts = std::make_shared<TextCache>()](const OptimisationCombination& c) {
    SetIfChanged(g, col::kFrk, 0, (*texts)(c.value(row), TwoDecimals));
  };
  in.weathering.assign = [&g, row = rows.weathering](const OptimisationCombination& c) {
    SetIfChanged(g, col::kWeathering, 0, kWeatheringWords[static_cast<std::size_t>(c.value(row)) - 1]);
  };
  // The basis first, then the integrity cell it reads.
  in.grade.assign = [&g, rows, words = std::move(gradeWords)](const OptimisationCombination& c) {
    if (static_cast<int>(c.value(rows.basis)) == 1)
      SetIfChanged(g, col::kGrade, 0, words[static_cast<std::size_t>(c.value(rows.grade)) - 1]);
  };
  in.index.assign = [&g, rows, texts = std::make_shared<TextCache>()](const OptimisationCombination& c) {
    if (static_cast<int>(c.value(rows.basis)) == 2)
      SetIfChanged(g, col::kKv, 0, (*texts)(c.value(rows.index), TwoDecimals));
  };
  return in;
}

}  // namespace

std::vector<OptionRow> LayeredRockOptionRows(const LayeredRockPage& p, const SectionEnumeration& sections,
                                             const LayeredRockRows& rows, const LayeredRockRanges& ranges) {
  const LayeredRockInputs in = MakeLayeredRockInputs(p, sections, rows, ranges.gradeWords);
  using K = RangeKind;
  OptionRow kv{"岩体完整性指数", ranges.indexMinimum, ranges.indexMaximum, "0.10", "取值范围(0.00,1.00]", K::Real,
               "岩体完整性指数不能为负值或0", 1, 1, 'd', in.index};
  kv.lowest = std::numeric_limits<double>::denorm_min();
  kv.highest = 1.0;
  kv.aboveMessage = "岩体完整性指数不能大于1";
  std::vector<OptionRow> out = SectionOptionRows(in.section);
  // A negative depth is left to the calculation, which names the layer.
  out.push_back({"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth,
                 {}, 1, 1, 'd', in.depth});
  out.push_back({"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
                 "岩石单轴抗压强度不能为负值", 1, 1, 'd', in.frk});
  if (rows.weathering >= 0)
    out.push_back({"岩层风化程度", "1", "2", "1", "微风化1/中风化2", K::Integer, {}, 1, 2, 'd', in.weathering});
  out.push_back({"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2, 'd',
                 OptionInput::ItemFromOne(p.basis)});
  const int grades = static_cast<int>(ranges.gradeWords.size());
  out.push_back({"岩体完整程度", "1", "3", "1", ranges.gradeNote, K::Integer, {}, 1, grades, 'd', in.grade});
  out.push_back(kv);
  return out;
}

namespace {

// The number a derived cell of the layer row reads as: its value written in
// the general format (15 significant digits) and read back.
double AsShownInCell(std::string& text, double value) {
  SetGeneral(text, value);
  return StrToFloat(text);
}

}  // namespace

LayeredRockRowWriter::LayeredRockRowWriter(const LayeredRockRows& rows, bool totalColumn)
    : sections_(LayeredRockSections(rows)), basisRow_(rows.basis), totalColumn_(totalColumn) {}

void LayeredRockRowWriter::write(const OptimisationCombination& c, const LayeredRockRow& v, ResultRow& row) const {
  const Grid& g = v.layers;
  auto cell = [&g](int column) { return g.cellView(column, 0); };
  std::string text;
  const double total = AsShownInCell(text, v.total), tip = AsShownInCell(text, v.tip);
  const double sideSum = AsShownInCell(text, v.sideSum);
  auto fixed = [&text](double value, int decimals) -> std::string_view {
    text.clear();
    AppendFixed(text, value, 10, decimals);
    return text;
  };
  // A share of the total with no decimals, "-" without a total.
  auto share = [&text](double percent) -> std::string_view {
    text.clear();
    if (std::isfinite(percent)) {
      AppendFixed(text, percent, 10, 0);
      text += '%';
    } else {
      text += '-';
    }
    return text;
  };
  char digits[16];
  const auto basis = static_cast<int>(c.value(basisRow_));
  row << "" << SectionWord(sections_.type(c)) << v.first
      << (sections_.type(c) == SectionType::Circular ? std::string_view("-") : v.second) << v.ra
      << (v.depthImplied ? std::string_view("0.00") : cell(col::kLr)) << cell(col::kFrk) << cell(col::kWeathering)
      << std::string_view(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, basis).ptr - digits))
      << cell(v.basis.itemIndex() == 1 ? col::kKv : col::kGrade);
  row << fixed(AsShownInCell(text, v.c1), 3);
  row << fixed(AsShownInCell(text, v.c2), 3);
  row << fixed(sideSum, 0);
  row << share((1 - tip / total) * 100);
  row << fixed(tip, 0);
  row << share(tip * 100 / total);
  if (totalColumn_) row << fixed(total, 0);
  row << "";
}

void InstallLayeredRockPage(OptimisationDescription& d, const LayeredRockPage& p, const SectionEnumeration& sections,
                            const LayeredRockHeaders& headers) {
  sections.install(d);
  // One layer of rock strength with automatic coefficients for the whole run.
  d.onRunStart = [p] {
    p.layerCount.setItemIndex(0);
    p.strengthMode.setItemIndex(1);
    p.coefficientSource.setItemIndex(1);
  };

  auto column = [](const std::string& header, bool detail, int width = 70) {
    return ResultColumn{header, width, width, detail};
  };
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = {
      {"桩编号", 70, 70, false, ResultCell::PileNumber()},
      column("截面类型", false),
      column("d|a(mm)", false, 80),
      column("c|b(mm)", false),
      column("Ra(kN)", false),
      column(headers.depth, true),
      column("frk(MPa)", true),
      column("风化程度", true),
      column("插值依据", true),
      column("完整程度", true),
      column(headers.c1, true),
      column(headers.c2, true),
      column(headers.sideSum, true),
      column("侧阻占比", true),
      column(headers.tip, true),
      column("端阻占比", true),
  };
  if (!headers.total.empty()) d.columns.push_back(column(headers.total, true));
  d.columns.push_back(column("备注", true, 64));
  d.columns[res::kWeathering].hidden = !headers.weatheringShown;

  d.sortable = {{res::kDa, "d", false}, {res::kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";

  // The row's inputs go back into the input page, with the strength and
  // coefficient modes the run computed them in.
  d.takeBack = {TakeBack::Row([p](const std::vector<std::string>& cells) {
    TakeBackSection(cells[res::kSection], [&p](int item) { p.section.setItemIndex(item); }, p.first, p.second,
                    cells[res::kDa], cells[res::kCb]);
    p.layerCount.setItemIndex(0);
    p.strengthMode.setItemIndex(1);
    p.coefficientSource.setItemIndex(1);
    p.basis.setItemIndex(static_cast<int>(StrToInt(cells[res::kBasis])) - 1);
    p.layers.setCell(col::kLr, 0, cells[res::kDepth]);
    p.layers.setCell(col::kWeathering, 0, cells[res::kWeathering]);
    p.layers.setCell(p.basis.itemIndex() == 1 ? col::kKv : col::kGrade, 0, cells[res::kIntegrity]);
    p.layers.setCell(col::kFrk, 0, cells[res::kFrk]);
    p.reset();
  })};
}

}  // namespace vk
