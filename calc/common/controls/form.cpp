#include "calc/common/controls/form.h"

#include <exception>

#include "calc/common/controls/services.h"
#include "calc/common/numbers/number.h"

namespace vk {

void Abort() { throw SilentAbort{}; }

Form::Form(std::string className) : className_(std::move(className)) {}

void Form::add(Control* c) { controls_.push_back(c); }

Control* Form::find(std::string_view name) const {
  for (Control* c : controls_)
    if (c->name() == name) return c;
  return nullptr;
}

void Form::dispatch(const std::function<void()>& handler) {
  ++dispatchDepth_;
  try {
    handler();
  } catch (const SilentAbort&) {
    // The handler has already said what went wrong on the status label.
  } catch (const std::exception& e) {
    // Conversion errors, file errors and anything unexpected: tell the user,
    // keep the window alive.
    if (auto* d = platform().dialogs) d->showError(e.what());
  } catch (...) {
    if (auto* d = platform().dialogs) d->showError("未知错误");
  }
  --dispatchDepth_;
  ++revision_;
  if (dispatchDepth_ == 0 && onChanged) onChanged();
}

void Form::close() {
  closeRequested_ = true;
  if (onCloseRequested) onCloseRequested();
}

void Form::radioChecked(RadioButton* rb) {
  for (RadioButton* other : radios_)
    if (other != rb && other->checked() && other->group() == rb->group()) other->setChecked(false);
}

void StatusLabel::show(std::string_view text, Color color) {
  logo_.hide();
  label_.show();
  label_.setFontColor(color);
  label_.setText(text);
}

}  // namespace vk
