#include "calc/gz_pile/gzzj3.h"

namespace vk::gz_pile {

namespace {

std::vector<WarningPanel::Line> WarningLines() {
  return {
      {"Label3", "1、非圆桩等效直径算法"},
      {"Label4", "    （1）周长相等折算"},
      {"Label5", "    （2）最大（小）回转半径折算"},
      {"Label6", "    （3）取桩截面长（短）边尺寸"},
      {"Label7", "    （4）最大（小）折算直径包络"},
      {"Label8", "2、非圆桩采用上述算法折算的等"},
      {"Label9", "      效直径计算深径比、虚拟圆截"},
      {"Label13", "      面面积"},
  };
}

}  // namespace

TZKW_FRM_GZZJ3::TZKW_FRM_GZZJ3()
    : GzSocketForm(Config("TZKW_FRM_GZZJ3", GzResearchSheet::TableHeader(), GzResearchSheet::TableFooter())),
      alert(*this, WarningLines()) {
  lb_ddeq.setText("按特定算法等效直径 deq(mm)");
  cbb_deqcheck.setEnabled(false);
  // The run hides the precision pop-up when it starts, not when it has written the sheets.
  hidePrecisionAfterSheets = false;
  cbb_deqcheck.onChange = [this] { cbb_deqcheckChange(); };
}

void TZKW_FRM_GZZJ3::sectionTypeChanged(int item) {
  GzSocketForm::sectionTypeChanged(item);
  const bool circular = item == 0;
  // The chosen method stays chosen; a circle only holds it, disabled.
  cbb_deqcheck.setEnabled(!circular);
  lb_deqcheck.setFontColor(!circular && beyondCodeMethodChosen() ? colors::Red : colors::Black);
}

void TZKW_FRM_GZZJ3::cbb_deqcheckChange() {
  const bool circular = cbb_jmlx.itemIndex() == 0;
  if (circular)
    status.show({}, colors::Black);
  else if (beyondCodeMethodChosen())
    status.error("超规选项，谨慎抉择，结果仅供研究");
  else
    status.info("规范推荐算法");
  lb_deqcheck.setFontColor(!circular && beyondCodeMethodChosen() ? colors::Red : colors::Black);
  resetOutputs({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra});
}

void TZKW_FRM_GZZJ3::processChanged() { resetOutputs({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra, &edt_rc}); }

bool TZKW_FRM_GZZJ3::beyondCode(const GzSocketPile& p) const {
  return p.section.type != SectionType::Circular && beyondCodeMethodChosen();
}

// The precision pop-up hides at once; the verdict is that of the geometry,
// even when a later check refuses the calculation.
void TZKW_FRM_GZZJ3::showBeforeChecks(const Values& v) {
  popbox_jingdu.hide();
  if (v.beyondCodeFlag >= 0) beyondCodeFlag = v.beyondCodeFlag;
}

void TZKW_FRM_GZZJ3::beforeResultFields(const Values& v) {
  PaintJudgement({&edt_ddeq, &edt_sjbeq, &edt_kesair, &edt_ra}, v.beyondCodeFlag == 0 ? Compliant() : BeyondCode());
}

GzResearchPile TZKW_FRM_GZZJ3::ResearchPile(const Values& v) {
  return {v, v.method, v.beyondCodeFlag == 0 ? Verdict::Compliant : Verdict::BeyondCode};
}

PileLines TZKW_FRM_GZZJ3::sheetLines(const Values& v) const { return GzResearchSheet(ResearchPile(v)).lines(); }

}  // namespace vk::gz_pile
