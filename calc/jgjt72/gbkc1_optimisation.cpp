// The investigation standard calculator's optimisation page: section types
// with their own sizes, the socket depth and frk of a single rock layer with
// interpolated resistances; results screened on Ra and sorted on d|a and Ra.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/jgjt72/gbkc1.h"

namespace vk {

namespace {

enum Row : int { kType, kD, kStraight, kA, kB, kSide, kDepth, kFrk };
enum Column : int { kNumber, kSection, kDa, kCb, kRa, kHr, kFrkCol, kQsr, kSideShare, kQpr, kTipShare, kQu, kRemark };

// Each section type over its own sizes, then the depth and frk.
const SectionEnumeration& Sections() {
  static const SectionEnumeration sections({kType, kD, kStraight, kA, kB, kSide},
                                           {SectionEnumeration::Loops{kD, kDepth, kFrk},
                                            SectionEnumeration::Loops{kD, kStraight, kDepth, kFrk},
                                            SectionEnumeration::Loops{kA, kB, kDepth, kFrk},
                                            SectionEnumeration::Loops{kSide, kDepth, kFrk}});
  return sections;
}

}  // namespace

SectionType TZKW_FRM_GBKC1::combinationType(const OptimisationCombination& c) { return Sections().type(c); }

// One rock layer with resistances interpolated from frk, as a user would choose them.
void TZKW_FRM_GBKC1::startRun(const std::vector<bool>&) { chooseOneInterpolatedLayer(); }

void TZKW_FRM_GBKC1::chooseOneInterpolatedLayer() {
  cbb_yanchengshu.setItemIndex(0);
  cbb_chezhuduanzhuquzhi.setItemIndex(1);
  cbb_chazhiyiju.setItemIndex(0);
}

// The section, then the depth and strength straight into the first row of
// the layer grid, rounded to what the grid shows; the calculation reads them
// from there. The depth in metres depends on the section's size, so its text
// is made for each combination.
void TZKW_FRM_GBKC1::assign(const OptimisationCombination& c) {
  section.assign(c, Sections());
  StringGrid_KC1.setCell(kc1_columns::kLr, 0, FormatFixed(Sections().depthMetres(c, kDepth), 15, 2));
  StringGrid_KC1.setCell(kc1_columns::kFrk, 0, c.text(kFrk));
}

void TZKW_FRM_GBKC1::takeBack(const std::vector<std::string>& cells) {
  section.takeBack(cells[kSection], cells[kDa], cells[kCb]);
  chooseOneInterpolatedLayer();
  StringGrid_KC1.setCell(kc1_columns::kLr, 0, cells[kHr]);
  StringGrid_KC1.setCell(kc1_columns::kFrk, 0, cells[kFrkCol]);
}

// The cells of a row from the values: the sizes as the fields hold them
// after the calculation, Ra as its field shows it, the layer's depth and
// strength as the grid holds them, the forces without decimals.
void TZKW_FRM_GBKC1::writeRow(const OptimisationCombination& c, ResultRow& row) const {
  const Values& v = last_.values;
  const Values::Layer* layer = v.layers.empty() ? nullptr : &v.layers.front();
  auto layerText = [layer](int column) -> std::string_view {
    return layer != nullptr ? std::string_view(layer->typed[static_cast<std::size_t>(column)]) : std::string_view();
  };
  row << row.blank() << row.word(SectionWord(combinationType(c))) << row.typed(v.ddText)
      << (v.section.type == SectionType::Circular ? row.word("-") : row.typed(v.tyzdText))
      << row.byPrecision(v.ra, precisionItem()) << row.typed(layerText(kc1_columns::kLr))
      << row.typed(layerText(kc1_columns::kFrk)) << row.fixed(v.qsr, 15, 0) << row.percent(100 * v.qsr / v.qu, 15)
      << row.fixed(v.qpr, 15, 0) << row.percent(100 * v.qpr / v.qu, 15) << row.fixed(v.qu, 15, 0) << row.blank();
}

OptimisationDescription TZKW_FRM_GBKC1::optimisationDescription(TZKW_FRM_GBKC1& f) {
  OptimisationDescription d;
  d.itemWidth = 160;
  d.boundWidth = 54;
  d.noteWidth = 300;

  d.enumeration = std::make_shared<SectionEnumeration>(Sections());

  using K = RangeKind;
  d.options = SectionOptionRows();
  d.options.insert(d.options.end(), {
      // A negative depth is left to the calculation's own check.
      {"嵌岩深度 hr(mm)", "1.0d", "3.0d", "1.0d", "矩形为短边倍数,也可直接输入数值(不可混用)", K::SocketDepth, {}},
      {"岩石强度 frk(MPa)", "35.00", "40.00", "5.00", "岩石单轴抗压强度标准值取值应大于0", K::Real,
       "岩石单轴抗压强度不能为负值", 1, 1, 'd', OptionText::Fixed(2)},
  });
  d.screenings = {{"筛选 Ra(kN)", "10000", "11000", "输入0不起控制作用", {kRa}}};

  d.calculator = &f;
  // Plain running numbers; "ZH-" numbers once the run has reached its end.
  d.plainNumbersUntilFinished = true;
  d.columns = SectionResultColumns({
      ResultColumn::Plain("Ra(kN)", false),
      ResultColumn::Plain("hr(m)", true),
      ResultColumn::Plain("frk(MPa)", true),
      ResultColumn::Plain("Qsr(kN)", true),
      ResultColumn::Plain("侧阻占比", true),
      ResultColumn::Plain("Qpr(kN)", true),
      ResultColumn::Plain("端阻占比", true),
      ResultColumn::Plain("Qrk(kN)", true),
      {"备注", 64, 64, true, {}, std::nullopt, std::nullopt, false, false},
  });

  d.sortable = {{kDa, "d", false}, {kRa, "Ra", false}};
  d.otherColumnReply = "仅支持d、Ra排序";

  // The result files: the sizes a section lacks as a centred "-".
  using FF = FileField;
  constexpr auto kRight = FieldAlign::Right;
  d.file.tableWidth = 140;
  d.file.titleLead = 58;
  d.file.headerLines = {
      " 基    桩  桩身截面  桩身直径  椭圆直段  矩形长边  矩形短边  嵌岩深度  岩石强度  极限侧阻  极限侧阻  极限端阻  "
      "极限端阻  嵌岩阻力  桩承载力 ",
      " 编    号  类    型    d(mm)     c(mm)     a(mm)     b(mm)     hr(m)   frk(MPa)   Qsr(kN)  占百分比   Qpr(kN)  "
      "占百分比   Qrk(kN)   Ra(kN)  ",
  };
  d.file.fields =
      SectionFileFields(kSection, kDa, kCb,
                        {FF::Cell(kHr, 6, kRight, 4), FF::Cell(kFrkCol, 6, kRight, 4), FF::Cell(kQsr, 7, kRight, 3),
                         FF::Cell(kSideShare, 6, kRight, 4), FF::Cell(kQpr, 7, kRight, 3),
                         FF::Cell(kTipShare, 6, kRight, 4), FF::Cell(kQu, 7, kRight, 3), FF::Cell(kRa, 7, kRight, 2)});
  d.file.codeNote = " 注: 采用《高层建筑岩土工程勘察标准》(JGJ/T 72-2017)公式计算";
  (void)kRemark;
  return d;
}

}  // namespace vk
