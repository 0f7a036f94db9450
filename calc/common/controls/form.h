#pragma once
// A window's controls and the one entry point for its events.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/controls.h"

namespace vk {

// The silent abort: ends the running handler (and whatever fired it, such as
// an optimisation run) without a dialog. Only Form::dispatch catches it.
struct SilentAbort {};
[[noreturn]] void Abort();

class Form {
 public:
  explicit Form(std::string className);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& className() const { return className_; }

  // Every control registers itself here on construction.
  void add(Control* c);
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view name) const;
  template <class T>
  T* findAs(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }

  // Runs a user's event: the silent abort ends it quietly; a conversion or
  // file error (or any other error) ends it in the error box. Nothing ever
  // escapes. Afterwards the view is told that the form changed.
  void dispatch(const std::function<void()>& handler);
  std::uint64_t revision() const { return revision_; }
  std::function<void()> onChanged;
  // A handler that runs for a long time (an optimisation run) calls this now
  // and then, so that the view can show what changed meanwhile (a progress
  // text) while the user's input stays blocked until the handler ends.
  std::function<void()> onProgress;
  void progress() {
    if (onProgress) onProgress();
  }
  // A handler that has just emptied what a long piece of work will fill (a
  // run its result grids) calls this, so that the view shows it at once and
  // nothing of before stays on screen while the work goes on.
  std::function<void()> onShowNow;
  void showNow() {
    if (onShowNow) onShowNow();
  }

  // The window asked to close itself; the view closes it.
  void close();
  bool closeRequested() const { return closeRequested_; }
  std::function<void()> onCloseRequested;

  // Unchecks the other radio buttons of `rb`'s group.
  void radioChecked(RadioButton* rb);
  // Radio buttons register here too, so that a check looks only at its peers.
  void addRadio(RadioButton* rb) { radios_.push_back(rb); }

 private:
  std::string className_;
  std::vector<Control*> controls_;
  std::vector<RadioButton*> radios_;
  std::uint64_t revision_ = 0;
  int dispatchDepth_ = 0;
  bool closeRequested_ = false;
};

// The status label laid over the logo strip. The first message hides the logo
// for the rest of the window's life; a cleared label stays shown, empty.
class StatusLabel {
 public:
  StatusLabel(Label& label, Control& logo) : label_(label), logo_(logo) {}
  // The label compares a text before taking it: a run that shows the same
  // hint for every combination copies nothing.
  void show(std::string_view text, Color color);
  void error(std::string_view text) { show(text, colors::Red); }
  void warning(std::string_view text) { show(text, colors::Magenta); }
  void info(std::string_view text) { show(text, colors::Black); }
  // Empties the text; visibility stays as it is.
  void clearText() { label_.setText({}); }
  const std::string& text() const { return label_.text(); }
  Color color() const { return label_.fontColor(); }

 private:
  Label& label_;
  Control& logo_;
};

}  // namespace vk
