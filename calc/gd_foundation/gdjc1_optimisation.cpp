// The Guangdong foundation code calculator's optimisation page: circular,
// elliptical, rectangular and square piles, each over its own sizes, one
// rock layer whose coefficients are interpolated from the integrity grade or
// index; results screened on Ra and sorted on d|a and Ra.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "calc/common/number.h"
#include "calc/common/section_enumeration.h"
#include "calc/common/text.h"
#include "calc/gd_foundation/gdjc1.h"

namespace vk {

namespace {

namespace col = layered_columns;

// Option rows of the range grid.
enum Row : int { kType, kD, kC, kA, kB, kSide, kDepth, kFrk, kBasis, kGrade, kIndex };
// Result columns.
enum Column : int {
  kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kWeathering, kBasisCol, kIntegrity, kC1, kC2, kSideSum, kSideShare,
  kRpa, kTipShare, kRemark
};

constexpr const char* kGradeWords[] = {"完整", "较完整", "较破碎", "破碎", "极破碎"};

// The loops of each section type, outermost first; the basis picks the
// integrity row of the innermost loop.
SectionEnumeration Sections() {
  const auto integrity = SectionEnumeration::Loop::ChosenBy(kBasis, {kGrade, kIndex});
  return SectionEnumeration({kType, kD, kC, kA, kB, kSide},
                            {{{kD, kDepth, kFrk, kBasis, integrity},
                              {kD, kC, kDepth, kFrk, kBasis, integrity},
                              {kA, kB, kDepth, kFrk, kBasis, integrity},
                              {kSide, kDepth, kFrk, kBasis, integrity}}});
}

}  // namespace

OptimisationDescription TZKW_FRM_GDJC1::optimisationDescription(TZKW_FRM_GDJC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;
  const SectionEnumeration sections = Sections();
  sections.install(d);
  // One layer of rock strength with automatic coefficients for the whole run.
  d.onRunStart = [&f] {
    f.cbb_yanchengshu.setItemIndex(0);
    f.cbb_qiangduzhi.setItemIndex(1);
    f.cbb_chezhuxishu.setItemIndex(1);
  };
  d.afterRun = [](Grid& raw) { RenumberPiles(raw, kNumber); };

  Grid& g = f.StringGrid_QB2;
  OptionInput section = f.section.optionInput(sections);
  OptionInput depth;
  depth.assign = [&g, sections](const OptimisationCombination& c) {
    g.setCell(col::kLr, 0, FormatFixed(sections.depthMetres(c, kDepth), 15, 2));
  };
  OptionInput strength;
  strength.assign = [&g](const OptimisationCombination& c) {
    g.setCell(col::kFrk, 0, FormatFixed(c.value(kFrk), 15, 2));
  };
  // The basis first, then the integrity cell it reads.
  OptionInput grade;
  grade.assign = [&g](const OptimisationCombination& c) {
    if (static_cast<int>(c.value(kBasis)) == 1) g.setCell(col::kGrade, 0, kGradeWords[static_cast<int>(c.value(kGrade)) - 1]);
  };
  OptionInput index;
  index.assign = [&g](const OptimisationCombination& c) {
    if (static_cast<int>(c.value(kBasis)) == 2) g.setCell(col::kKv, 0, FormatFixed(c.value(kIndex), 15, 2));
  };

  using K = RangeKind;
  OptionRow kv{"岩体完整性指数", "0.40", "0.80", "0.10", "取值范围(0.00,1.00]", K::Real, "岩体完整性指数不能为负值或0",
               1, 1, 'd', index};
  kv.lowest = std::numeric_limits<double>::denorm_min();
  kv.highest = 1.0;
  kv.aboveMessage = "岩体完整性指数不能大于1";
  d.options = SectionOptionRows(section);
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation, which names the layer.
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}, 1, 1,
       'd', depth},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', strength},
      {"自动插值依据", "1", "2", "1", "岩体完整程度1/岩体完整性指数2", K::Integer, {}, 1, 2, 'd',
       OptionInput::ItemFromOne(f.cbb_wanzhengchengdu)},
      {"岩体完整程度", "1", "3", "1", "完整1/较完整2/较破碎3/破碎4/极破碎5", K::Integer, {}, 1, 5, 'd', grade},
      kv,
  });
  d.screenings = {{"筛选 Ra(kN)", "12000", "14000", "输入0不起控制作用", {kRa}}};

  // Cells of the layer row as the calculation wrote them, read back; the
  // row is split once for all the cells of a result row.
  struct LayerRow {
    std::uint64_t revision = 0;
    std::vector<std::string_view> cells;
  };
  auto layerRow = std::make_shared<LayerRow>();
  auto view = [&g, layerRow](int column) {
    if (layerRow->revision != g.dataRevision()) {
      g.cellViews(0, layerRow->cells);
      layerRow->revision = g.dataRevision();
    }
    return layerRow->cells[static_cast<std::size_t>(column)];
  };
  auto number = [view](int column) { return StrToFloat(view(column)); };
  auto text = [](auto fn) {
    return ResultCell::Computed([fn](const OptimisationCombination& c, std::string& out) { out += fn(c); });
  };
  auto cellText = [view](int column) {
    return ResultCell::Computed([view, column](const OptimisationCombination&, std::string& out) { out += view(column); });
  };
  auto fixed = [number](int column, int decimals) {
    return ResultCell::Computed([number, column, decimals](const OptimisationCombination&, std::string& out) {
      out += FormatFixed(number(column), 10, decimals);
    });
  };
  // A share of Ra with no decimals, "-" without a capacity.
  auto share = [number](bool side) {
    return ResultCell::Computed([number, side](const OptimisationCombination&, std::string& out) {
      const double ra = number(col::kTotal), rpa = number(col::kTip);
      const double percent = side ? (1 - rpa / ra) * 100 : rpa * 100 / ra;
      if (std::isfinite(percent)) {
        out += FormatFixed(percent, 10, 0);
        out += '%';
      } else {
        out += '-';
      }
    });
  };
  auto column = [](const char* header, ResultCell cell, bool detail, int width = 70) {
    return ResultColumn{header, width, width, detail, std::move(cell)};
  };
  d.columns = {
      column("桩编号", text([](const OptimisationCombination& c) { return std::to_string(c.rowNumber()); }), false),
      column("截面类型", SectionGroup::WordCell(sections), false),
      column("d|a(mm)", ResultCell::TextOf(f.cbe_dd), false, 80),
      column("c|b(mm)", f.section.secondSizeCell(), false),
      column("Ra(kN)", ResultCell::TextOf(f.edt_ra), false),
      column("hr(m)", cellText(col::kLr), true),
      column("frk(MPa)", cellText(col::kFrk), true),
      column("风化程度", cellText(col::kWeathering), true),
      column("插值依据", text([](const OptimisationCombination& c) { return std::to_string(static_cast<int>(c.value(kBasis))); }),
             true),
      column("完整程度", ResultCell::Computed([&f, view](const OptimisationCombination&, std::string& out) {
               out += view(f.byIndex() ? col::kKv : col::kGrade);
             }),
             true),
      column("系数 c1", fixed(col::kC1, 3), true),
      column("系数 c2", fixed(col::kC2, 3), true),
      column("Qsr(kN)", fixed(col::kSideSum, 0), true),
      column("侧阻占比", share(true), true),
      column("Qpr(kN)", fixed(col::kTip, 0), true),
      column("端阻占比", share(false), true),
      column("备注", ResultCell::Empty(), true, 64),
  };
  d.columns[kWeathering].hidden = true;

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";

  d.takeBack = {TakeBack::Row([&f, &g](const std::vector<std::string>& cells) {
    f.section.takeBack(cells[kSection], cells[kDa], cells[kCb]);
    f.cbb_yanchengshu.setItemIndex(0);
    f.cbb_qiangduzhi.setItemIndex(1);
    f.cbb_chezhuxishu.setItemIndex(1);
    f.cbb_wanzhengchengdu.setItemIndex(static_cast<int>(StrToInt(cells[kBasisCol])) - 1);
    g.setCell(col::kLr, 0, cells[kHr]);
    g.setCell(col::kWeathering, 0, cells[kWeathering]);
    g.setCell(f.byIndex() ? col::kKv : col::kGrade, 0, cells[kIntegrity]);
    g.setCell(col::kFrk, 0, cells[kFrkCol]);
    f.resetResults();
  })};

  // The result file: one line per row, the sizes a section lacks as a centred "-".
  using FF = FileField;
  const auto R = FieldAlign::Right, C = FieldAlign::Centre;
  d.file.tableWidth = 160;
  d.file.titleLead = 67;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  完整程度  端阻系数  侧阻系数  "
      "嵌岩侧阻  嵌岩侧阻  嵌岩端阻  嵌岩端阻  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)  或 指 数     c1        c2      "
      "Rra(kN)  占百分比   Rpa(kN)  占百分比   Ra(kN)  ",
  };
  d.file.fields = SectionFileFields(
      kSection, kDa, kCb,
      {FF::Cell(kHr, 6, R, 4), FF::Cell(kFrkCol, 6, R, 4), FF::Cell(kIntegrity, 8, C, 2), FF::Cell(kC1, 8, C, 2),
       FF::Cell(kC2, 8, C, 2), FF::Cell(kSideSum, 7, R, 3), FF::Cell(kSideShare, 6, R, 4), FF::Cell(kRpa, 7, R, 3),
       FF::Cell(kTipShare, 6, R, 4), FF::Cell(kRa, 7, R, 2)});
  d.file.codeNote = " 注: 采用《建筑地基基础设计规范》(DBJ 15-31-2016)公式计算";
  (void)kRemark;
  return d;
}

}  // namespace vk
