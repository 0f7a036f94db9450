#pragma once
// The section group of a window's pile parameters: the section type combo
// ("圆桩", "椭圆桩", "矩形桩"), the first size field (the diameter d or the
// long side a) and the second (the straight length c of an ellipse or the
// short side b of a rectangle), with their labels.
//
// The group owns its controls and registers them in the window's form under
// their window names; the window gives the combo's name, the captions' gap,
// the second field's first list, what a change of the group resets and what
// the window does besides when the section type changes, and its socket
// depth field, if it has one, once that field is made. Choosing a type
// relabels both fields, enables the second for an ellipse or a rectangle and
// gives it the list and value of the section (and the socket depth field, if
// the window has one, the list of the section's base side). Each size change
// resets the window's results and checks the field. Reading the section
// checks both sizes with their section's messages and keeps a rectangle's
// long side first, rewriting the fields through their change handlers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/controls/controls.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/rules/sections.h"

namespace vk {

class CalculatorForm;
class SectionEnumeration;

struct SectionGroupConfig {
  // "cbb_jmlx" in most windows, "cbe_jmlx" in some.
  std::string typeName = "cbb_jmlx";
  // The spaces between a size's name and its letter in the captions
  // ("桩  身   直   径    d (mm)").
  int captionGap = 4;
  // The second field's list until the first type change.
  std::vector<std::string> secondItems = {"  100", "  200", "  300", "  400", "  500", "  600",
                                          "  700", "  800", "  900", "1000",  "1100",  "1200"};
  // Choosing a circle gives the second field the ellipse's list again;
  // otherwise it keeps the list it last had.
  bool refillCircleList = true;
  // The window's input change reset, run by each size change before the check.
  std::function<void()> reset;
  // What the window does after the group has shown a chosen type (0 circle,
  // 1 ellipse, 2 rectangle); it runs its own reset there.
  std::function<void(int item)> typeChanged;
};

class SectionGroup {
 public:
  SectionGroup(CalculatorForm& form, SectionGroupConfig config);
  SectionGroup(const SectionGroup&) = delete;
  SectionGroup& operator=(const SectionGroup&) = delete;

  // The captions of the two sizes for a gap of `gap` spaces.
  static std::string DiameterCaption(int gap);
  static std::string StraightLengthCaption(int gap);
  static std::string LongSideCaption(int gap);
  static std::string ShortSideCaption(int gap);

  // The window's socket depth field, if it has one: its list follows the
  // section's base side (d, or b for a rectangle), its first item chosen. The
  // group is made before the window's own members and the groups they are
  // part of, so the window gives the field in its constructor's body, once
  // the field exists; until then (and in a window without one) a type change
  // leaves the depth alone.
  void setDepthField(ComboEdit& depth) { depth_ = &depth; }

 private:
  CalculatorForm& form_;
  SectionGroupConfig config_;
  ComboEdit* depth_ = nullptr;

 public:
  Label lb_jmlx;
  ComboBox jmlx;
  Label lb_dd;
  ComboEdit cbe_dd;
  Label lb_tyzd;
  ComboEdit cbe_tyzd;

  // Handlers, bound to their controls by the group.
  void jmlxChange();
  void cbe_ddChange();
  void cbe_tyzdChange();

  // The chosen item: 0 circle, 1 ellipse, 2 rectangle, -1 none.
  int item() const { return jmlx.itemIndex(); }
  SectionType type() const { return static_cast<SectionType>(jmlx.itemIndex()); }

  // Shows item `item`'s captions, enabling, second list and value, and the
  // depth list; anything but 0, 1 or 2 changes nothing.
  void showSizes(int item);

  // The chosen section with its checked sizes, what the checks find kept in
  // `f` (a refusal on the first bad one; see Findings); a circle has no
  // straight part. No item chosen: nullopt.
  std::optional<Section> read(Findings& f) const;

  // Optimisation: writes a combination's section type, then its sizes as
  // the run wrote them (the section rows of SectionOptionRows; a circle's
  // second size "0"), into the group; the sizes every time, since a
  // calculation may have exchanged a rectangle's sides.
  void assign(const OptimisationCombination& c, const SectionEnumeration& sections);
  // Takes a result row's section (its word and the two size cells) back into
  // the group; a word that names no section changes nothing and gives false.
  bool takeBack(std::string_view word, std::string_view firstCell, std::string_view secondCell);
};

// A window's section group with its controls under their window names (a
// window whose type combo is "cbb_jmlx"). A calculator derives from it right
// after CalculatorForm, which must be made first, and gives it its
// configuration from a static function, as nothing of the window itself is
// made yet (its lambdas may keep the window, to call it later, but nothing in
// it may point into a member); a socket depth field comes in the
// constructor's body:
//   class TZKW_FRM_… : public CalculatorForm, public SectionGroupMembers { … };
//   TZKW_FRM_…::TZKW_FRM_…() : CalculatorForm(Config()), SectionGroupMembers(*this, sectionConfig(*this)) {
//     section.setDepthField(cbe_hr);
//     …
//   }
class SectionGroupMembers {
 public:
  SectionGroup section;
  Label& lb_jmlx = section.lb_jmlx;
  ComboBox& cbb_jmlx = section.jmlx;
  Label& lb_dd = section.lb_dd;
  ComboEdit& cbe_dd = section.cbe_dd;
  Label& lb_tyzd = section.lb_tyzd;
  ComboEdit& cbe_tyzd = section.cbe_tyzd;

 protected:
  SectionGroupMembers(CalculatorForm& form, SectionGroupConfig config) : section(form, std::move(config)) {}
  SectionGroupMembers(const SectionGroupMembers&) = delete;
  SectionGroupMembers& operator=(const SectionGroupMembers&) = delete;
  ~SectionGroupMembers() = default;
};

}  // namespace vk
