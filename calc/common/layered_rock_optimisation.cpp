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

// The readings of the cell texts a run reads again and again (the
// coefficients: a few for each strength; the tip resistance: the same for
// every socket depth of a section), each made once: the number the text
// reads as and that number written with `decimals` decimals. Texts are
// compared whole; each has one place, found by a hash of the text, and
// takes it over from another text that held it.
class TextReadings {
 public:
  struct Reading {
    bool made = false;
    std::string text;
    double value = 0;
    std::string fixed;
  };
  TextReadings(int decimals, int bits) : decimals_(decimals), bits_(bits) {}
  const Reading& operator()(std::string_view text) {
    if (entries_.empty()) entries_.resize(std::size_t{1} << bits_);  // on the first run
    Reading& e = entries_[place(text)];
    if (!e.made || std::string_view(e.text) != text) {
      e.made = false;
      e.value = StrToFloat(text);
      e.fixed.clear();
      AppendFixed(e.fixed, e.value, 10, decimals_);
      e.text.assign(text);
      e.made = true;
    }
    return e;
  }

 private:
  // A number's text is short: its first and last eight bytes and its
  // length spread the texts a run reads well enough.
  std::size_t place(std::string_view text) const {
    std::uint64_t head = 0, tail = 0;
    const std::size_t n = text.size();
    if (n != 0) std::memcpy(&head, text.data(), std::min<std::size_t>(n, 8));
    if (n > 8) std::memcpy(&tail, text.data() + n - 8, 8);
    const std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ULL) ^ ((tail + n) * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<std::size_t>((mixed ^ (mixed >> 29)) * 0x9E3779B97F4A7C15ULL >> (64 - bits_));
  }

  int decimals_, bits_;
  std::vector<Reading> entries_;
};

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

void InstallLayeredRockPage(OptimisationDescription& d, const LayeredRockPage& p, const SectionEnumeration& sections,
                            const LayeredRockRows& rows, const LayeredRockHeaders& headers) {
  sections.install(d);
  // One layer of rock strength with automatic coefficients for the whole run.
  d.onRunStart = [p] {
    p.layerCount.setItemIndex(0);
    p.strengthMode.setItemIndex(1);
    p.coefficientSource.setItemIndex(1);
  };

  // Cells of the layer row as the calculation wrote them, read back; a
  // number is read once for all the cells of a result row that use it.
  struct LayerNumbers {
    std::array<std::uint64_t, col::kCount> revision{};
    std::array<double, col::kCount> value{};
  };
  Grid& g = p.layers;
  auto view = [&g](int column) { return g.cellView(column, 0); };
  auto tips = std::make_shared<TextReadings>(0, 11);
  auto number = [&g, tips, numbers = std::make_shared<LayerNumbers>()](int column) {
    const auto i = static_cast<std::size_t>(column);
    if (numbers->revision[i] != g.dataRevision()) {
      const std::string_view text = g.cellView(column, 0);
      numbers->value[i] = column == col::kTip ? (*tips)(text).value : StrToFloat(text);
      numbers->revision[i] = g.dataRevision();
    }
    return numbers->value[i];
  };
  auto cellText = [view](int column) {
    return ResultCell::Computed(
        [view, column](const OptimisationCombination&, std::string& out) { out += view(column); });
  };
  auto fixed = [number](int column, int decimals) {
    return ResultCell::Computed([number, column, decimals](const OptimisationCombination&, std::string& out) {
      AppendFixed(out, number(column), 10, decimals);
    });
  };
  auto reading = [view](int column, std::shared_ptr<TextReadings> texts) {
    return ResultCell::Computed([view, column, texts](const OptimisationCombination&, std::string& out) {
      out += (*texts)(view(column)).fixed;
    });
  };
  // A share of the total with no decimals, "-" without a total.
  auto share = [number](bool side) {
    return ResultCell::Computed([number, side](const OptimisationCombination&, std::string& out) {
      const double total = number(col::kTotal), tip = number(col::kTip);
      const double percent = side ? (1 - tip / total) * 100 : tip * 100 / total;
      if (std::isfinite(percent)) {
        AppendFixed(out, percent, 10, 0);
        out += '%';
      } else {
        out += '-';
      }
    });
  };
  auto column = [](const std::string& header, ResultCell cell, bool detail, int width = 70) {
    return ResultColumn{header, width, width, detail, std::move(cell)};
  };
  const SectionEnumeration s = sections;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = {
      column("桩编号", ResultCell::PileNumber(), false),
      column("截面类型", SectionGroup::WordCell(s), false),
      column("d|a(mm)", ResultCell::TextOf(p.first), false, 80),
      column("c|b(mm)", ResultCell::Computed([p, s](const OptimisationCombination& c, std::string& out) {
               if (s.type(c) == SectionType::Circular) {
                 out += '-';
               } else {
                 out += p.second.text();
               }
             }),
             false),
      column("Ra(kN)", ResultCell::TextOf(p.ra), false),
      column(headers.depth, cellText(col::kLr), true),
      column("frk(MPa)", cellText(col::kFrk), true),
      column("风化程度", cellText(col::kWeathering), true),
      column("插值依据", ResultCell::Computed([row = rows.basis](const OptimisationCombination& c, std::string& out) {
               char digits[16];
               out.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<int>(c.value(row))).ptr);
             }),
             true),
      column("完整程度", ResultCell::Computed([&basis = p.basis, view](const OptimisationCombination&, std::string& out) {
               out += view(basis.itemIndex() == 1 ? col::kKv : col::kGrade);
             }),
             true),
      column(headers.c1, reading(col::kC1, std::make_shared<TextReadings>(3, 11)), true),
      column(headers.c2, reading(col::kC2, std::make_shared<TextReadings>(3, 11)), true),
      column(headers.sideSum, fixed(col::kSideSum, 0), true),
      column("侧阻占比", share(true), true),
      column(headers.tip, reading(col::kTip, tips), true),
      column("端阻占比", share(false), true),
  };
  if (!headers.total.empty()) d.columns.push_back(column(headers.total, fixed(col::kTotal, 0), true));
  d.columns.push_back(column("备注", ResultCell::Empty(), true, 64));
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
