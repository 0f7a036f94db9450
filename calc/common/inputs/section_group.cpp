/*
 * Builds the section type combo and its two size fields with their labels, and binds their change
 * handlers. A type change runs showSizes and then the window's typeChanged. A size change runs the
 * window's reset and then checks its own field. read, assign and takeBack pass the fields, with
 * the chosen combo item as the section, to ReadSection, to the optimisation's section enumeration
 * and to TakeBackSection.
 */
#include "calc/common/inputs/section_group.h"

#include <memory>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/section_enumeration.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/calculator_form.h"

namespace vk {

// Each caption puts `gap` spaces between the size's name and its letter, so the default gap of 4
// gives the diameter caption shown in the config's example.
std::string SectionGroup::DiameterCaption(int gap) { return "桩  身   直   径" + Spaces(gap) + "d (mm)"; }
std::string SectionGroup::StraightLengthCaption(int gap) { return "椭圆直段长度" + Spaces(gap) + "c (mm)"; }
std::string SectionGroup::LongSideCaption(int gap) { return "矩形长边尺寸" + Spaces(gap) + "a (mm)"; }
std::string SectionGroup::ShortSideCaption(int gap) { return "矩形短边尺寸" + Spaces(gap) + "b (mm)"; }

// form_ and config_ are declared before the controls, and the controls take the combo name, the
// caption gap and the second list from config_. This initialisation order depends on that
// declaration order.
SectionGroup::SectionGroup(CalculatorForm& form, SectionGroupConfig config)
    : form_(form),
      config_(std::move(config)),
      lb_jmlx(&form_, "lb_jmlx", "桩身截面类型"),
      jmlx(&form_, config_.typeName, {"圆桩", "椭圆桩", "矩形桩"}, 0),
      lb_dd(&form_, "lb_dd", DiameterCaption(config_.captionGap)),
      cbe_dd(&form_, "cbe_dd", "1000",
             {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"}),
      lb_tyzd(&form_, "lb_tyzd", StraightLengthCaption(config_.captionGap)),
      cbe_tyzd(&form_, "cbe_tyzd", "0", config_.secondItems) {
  // The circle is item 0 at start, so the second size begins disabled with "0", as showSizes(0)
  // would leave it.
  lb_tyzd.setEnabled(false);
  cbe_tyzd.setEnabled(false);
  jmlx.onChange = [this] { jmlxChange(); };
  cbe_dd.onChange = [this] { cbe_ddChange(); };
  cbe_tyzd.onChange = [this] { cbe_tyzdChange(); };
}

void SectionGroup::jmlxChange() {
  const int i = item();
  // No item chosen (-1) does nothing, and the window's typeChanged is not run either.
  if (i < 0 || i > 2) return;
  showSizes(i);
  if (config_.typeChanged) config_.typeChanged(i);
}

void SectionGroup::cbe_ddChange() {
  // The reset runs before the check, so a size change clears the window's results whatever the
  // check finds.
  if (config_.reset) config_.reset();
  form_.checkInput(cbe_dd, Positive, "桩身直径数据有错");
}

// A rectangle's short side is checked with the straight length's message.
void SectionGroup::cbe_tyzdChange() {
  if (config_.reset) config_.reset();
  form_.checkInput(cbe_tyzd, NotNegative, "椭圆直段长度数据有错");
}

void SectionGroup::showSizes(int i) {
  if (i < 0 || i > 2) return;
  const bool rectangle = i == 2;
  const int gap = config_.captionGap;
  lb_dd.setText(rectangle ? LongSideCaption(gap) : DiameterCaption(gap));
  lb_tyzd.setText(rectangle ? ShortSideCaption(gap) : StraightLengthCaption(gap));
  lb_tyzd.setEnabled(i != 0);
  cbe_tyzd.setEnabled(i != 0);
  // Worked: the rectangle (2) gets the HundredSteps(1000, 2000) list and "1000". The ellipse (1)
  // gets the HundredSteps(100, 1200) list and "500". The circle (0) gets "0", and the 100 to 1200
  // list only when refillCircleList is set.
  if (rectangle)
    cbe_tyzd.setItems(HundredSteps(1000, 2000));
  else if (i == 1 || config_.refillCircleList)
    cbe_tyzd.setItems(HundredSteps(100, 1200));
  cbe_tyzd.setText(i == 0 ? "0" : rectangle ? "1000" : "500");
  // The depth list is built from the base side, 'b' for a rectangle and 'd' otherwise, and its
  // first item is chosen. Without a depth field, the depth is left alone.
  if (ComboEdit* depth = depth_) {
    depth->setItems(SocketDepthItems(rectangle ? 'b' : 'd'));
    depth->setText(depth->items().front());
  }
}

std::optional<Section> SectionGroup::read(Findings& f) const {
  return ReadSection(f, item(), cbe_dd, cbe_tyzd);
}

void SectionGroup::assign(const OptimisationCombination& c, const SectionEnumeration& sections) {
  const SectionType t = sections.type(c);
  jmlx.setItemIndex(SectionItem(t));
  cbe_dd.setText(c.text(sections.firstRow(c)));
  // A circle's second size is always written as "0", whatever the combination's second row holds.
  static const std::string noSecondSize = "0";
  cbe_tyzd.setText(t == SectionType::Circular ? noSecondSize : c.text(sections.secondRow(c)));
}

bool SectionGroup::takeBack(std::string_view word, std::string_view firstCell, std::string_view secondCell) {
  // The lambda lets TakeBackSection choose the combo item by index; its answer is returned as it
  // is.
  return TakeBackSection(word, [this](int i) { jmlx.setItemIndex(i); }, cbe_dd, cbe_tyzd, firstCell, secondCell);
}

}  // namespace vk
