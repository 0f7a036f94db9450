/*
 * Records what a check found and replays it on a form: refuse() stores a message, plus the input
 * it concerns, and throws Refused to end the check at once; showOn() later applies the stored
 * effects in order, then reports the refusal and rethrows any stored failure.
 */
#include "calc/common/findings.h"

#include "calc/common/calculator_form.h"

namespace vk {

void Findings::refuse(const Control& input, std::string message) {
  refusingInput_ = writable(input);
  refuse(std::move(message));
}

void Findings::refuse(std::string message) {
  refused_ = true;
  refusal_ = std::move(message);
  throw Refused{};
}

void Findings::showOn(CalculatorForm& form) const {
  for (const Effect& e : effects_) {
    switch (e.kind) {
      case Kind::Colour:
        e.control->setFontColor(e.color);
        break;
      case Kind::Enable:
        e.control->setEnabled(e.on);
        break;
      case Kind::Status:
        form.status.show(textOf(e), e.color);
        break;
      case Kind::ClearStatus:
        form.status.clearText();
        break;
      case Kind::Text:
        static_cast<Edit*>(e.control)->setText(std::string(textOf(e)));
        break;
    }
  }
  // A refusal tied to an input is passed to the input-specific fail first, then the general fail
  // always follows.
  if (refused_) {
    if (refusingInput_ != nullptr) form.fail(*refusingInput_, refusal_);
    form.fail(refusal_);
  }
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace vk
