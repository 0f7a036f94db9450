#pragma once
// A calculation reads its inputs and computes its values without writing a
// control. What it has to say on the input page besides its numbers is kept
// in its Findings, in the order it found it: the colour an input's text
// takes once its check has passed or warned, the controls it enables or
// disables, the status label's message, a size it puts in order, and the
// check that refused the inputs, if one did. The window shows the findings
// and the values after every calculation; an optimisation run shows only
// those of its last (or refused) combination, once, when it ends.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/common/controls/controls.h"

namespace vk {

class CalculatorForm;

// Thrown by Findings::refuse to leave the calculation; the calculation's
// caller (Calculate) keeps the refusal in the findings.
struct Refused {};

class Findings {
 public:
  Findings() = default;
  Findings(const Findings& other)
      : more_(other.more_),
        effectCount_(other.effectCount_),
        keptTextSize_(other.keptTextSize_),
        moreText_(other.moreText_),
        refused_(other.refused_),
        refusingInput_(other.refusingInput_),
        refusal_(other.refusal_),
        failure_(other.failure_) {
    copyKept(other);
  }
  Findings(Findings&& other) noexcept
      : more_(std::move(other.more_)),
        effectCount_(other.effectCount_),
        keptTextSize_(other.keptTextSize_),
        moreText_(std::move(other.moreText_)),
        refused_(other.refused_),
        refusingInput_(other.refusingInput_),
        refusal_(std::move(other.refusal_)),
        failure_(std::move(other.failure_)) {
    copyKept(other);
  }
  Findings& operator=(const Findings& other) {
    if (this != &other) *this = Findings(other);
    return *this;
  }
  Findings& operator=(Findings&& other) noexcept {
    more_ = std::move(other.more_);
    effectCount_ = other.effectCount_;
    keptTextSize_ = other.keptTextSize_;
    moreText_ = std::move(other.moreText_);
    refused_ = other.refused_;
    refusingInput_ = other.refusingInput_;
    refusal_ = std::move(other.refusal_);
    failure_ = std::move(other.failure_);
    copyKept(other);
    return *this;
  }

  // The check of `input` passed: the message clears and its text turns black.
  void passed(const Control& input) {
    clearStatus();
    colour(input, colors::Black);
  }
  void colour(const Control& c, Color color) { add(Kind::Colour, writable(c), color, false, {}); }
  void enable(const Control& c, bool on) { add(Kind::Enable, writable(c), 0, on, {}); }
  // The status label shows `text` in `color` (info black, warning magenta).
  void info(std::string_view text) { status(text, colors::Black); }
  // The same, of a message put together from its parts.
  void info(std::initializer_list<std::string_view> parts) {
    Span span{textSize(), 0};
    for (const std::string_view part : parts) keep(part);
    span.size = textSize() - span.begin;
    add(Kind::Status, nullptr, colors::Black, false, span);
  }
  void warning(std::string_view text) { status(text, colors::Magenta); }
  void status(std::string_view text, Color color) { add(Kind::Status, nullptr, color, false, keep(text)); }
  void clearStatus() { add(Kind::ClearStatus, nullptr, 0, false, {}); }
  // An input's text the calculation puts in order (a rectangle's long side
  // first); its change handler fires when it is shown.
  void text(const Edit& input, std::string_view text) { add(Kind::Text, writable(input), 0, false, keep(text)); }

  // The inputs are refused with `message`: `input` (if any) turns red. Leaves
  // the calculation.
  [[noreturn]] void refuse(const Control& input, std::string message);
  [[noreturn]] void refuse(std::string message);

  bool refused() const { return refused_ || failure_ != nullptr; }
  const std::string& refusal() const { return refusal_; }
  Control* refusingInput() const { return refusingInput_; }

  // A calculation that stopped on something else (a text it could not read,
  // or a silent abort of its own): shown after the findings made before it.
  void stopped(std::exception_ptr e) { failure_ = std::move(e); }

 private:
  // The window the findings were made for shows them (CalculatorForm::show).
  friend class CalculatorForm;

  enum class Kind : unsigned char { Colour, Enable, Status, ClearStatus, Text };
  // Where an effect's text lies in the texts.
  struct Span {
    std::uint32_t begin = 0, size = 0;
  };
  struct Effect {
    Kind kind;
    Control* control;
    Color color;
    bool on;
    Span text;
  };
  // A calculation reads its form's controls as constants; the form that
  // shows the findings writes them.
  static Control* writable(const Control& c) { return const_cast<Control*>(&c); }

  // A run calculates millions of combinations, each with its findings: the
  // effects and texts most calculations make are kept in place, and only
  // more of them take room of their own.
  static constexpr std::size_t kKeptEffects = 16;
  static constexpr std::size_t kKeptText = 128;
  // Written field by field into its place: an effect built whole and then
  // copied is read back before its last stores have landed, which stalls
  // the checks that add several a combination.
  void add(Kind kind, Control* control, Color color, bool on, Span text) {
    if (effectCount_ < kKeptEffects) {
      Effect& e = kept_[effectCount_];
      e.kind = kind;
      e.control = control;
      e.color = color;
      e.on = on;
      e.text = text;
    } else {
      more_.push_back({kind, control, color, on, text});
    }
    ++effectCount_;
  }
  template <class Visit>
  void forEachEffect(Visit&& visit) const {
    for (std::size_t i = 0; i < effectCount_ && i < kKeptEffects; ++i) visit(kept_[i]);
    for (const Effect& e : more_) visit(e);
  }
  std::uint32_t textSize() const { return static_cast<std::uint32_t>(keptTextSize_ + moreText_.size()); }
  const char* texts() const { return moreText_.empty() ? keptText_.data() : moreText_.data(); }
  Span keep(std::string_view text) {
    const Span span{textSize(), static_cast<std::uint32_t>(text.size())};
    if (moreText_.empty() && keptTextSize_ + text.size() <= kKeptText) {
      text.copy(keptText_.data() + keptTextSize_, text.size());
      keptTextSize_ += static_cast<std::uint32_t>(text.size());
    } else {
      // Once the texts outgrow their place they all move to a string.
      if (moreText_.empty()) {
        moreText_.assign(keptText_.data(), keptTextSize_);
        keptTextSize_ = 0;
      }
      moreText_.append(text);
    }
    return span;
  }
  std::string_view textOf(const Effect& e) const { return {texts() + e.text.begin, e.text.size}; }

  // Copies only what is in use.
  void copyKept(const Findings& other) {
    std::copy_n(other.kept_.data(), std::min(other.effectCount_, kKeptEffects), kept_.data());
    std::copy_n(other.keptText_.data(), other.keptTextSize_, keptText_.data());
  }

  std::array<Effect, kKeptEffects> kept_;
  std::vector<Effect> more_;  // the effects after the first kKeptEffects
  std::size_t effectCount_ = 0;
  std::array<char, kKeptText> keptText_;
  std::uint32_t keptTextSize_ = 0;
  std::string moreText_;  // every text, once they outgrow keptText_
  bool refused_ = false;
  Control* refusingInput_ = nullptr;
  std::string refusal_;
  std::exception_ptr failure_;
};

// A calculation's values and findings.
template <class Values>
struct Calculated {
  Values values{};
  Findings findings;
  bool refused() const { return findings.refused(); }
};

// Runs the calculation's steps: `steps(findings)` returns the values, or
// `steps(findings, values)` fills them as it goes, in which case a refused
// calculation keeps what it had found (a layer grid shows the layers above
// the one refused). A refusal or any other stop is kept in the findings
// instead of leaving.
template <class Values, class Steps>
Calculated<Values> Calculate(Steps&& steps) {
  Calculated<Values> r;
  try {
    if constexpr (std::is_invocable_v<Steps&, Findings&, Values&>)
      steps(r.findings, r.values);
    else
      r.values = steps(r.findings);
  } catch (const Refused&) {
  } catch (...) {
    r.findings.stopped(std::current_exception());
  }
  return r;
}

// Keeps what `make` returns in `kept`, made in its place rather than moved
// there: a run keeps the calculation of every combination.
template <class T, class Make>
T& MakeInPlace(std::optional<T>& kept, Make make) {
  struct Made {
    Make& make;
    operator T() const { return make(); }
  };
  return kept.emplace(Made{make});
}

// The same for a `kept` that always holds one: the old one goes, the new one
// is made where it was. Should `make` fail, `kept` is left as T() makes it.
template <class T, class Make>
T& RemakeInPlace(T& kept, Make make) {
  std::destroy_at(std::addressof(kept));
  try {
    return *::new (static_cast<void*>(std::addressof(kept))) T(make());
  } catch (...) {
    ::new (static_cast<void*>(std::addressof(kept))) T();
    throw;
  }
}

// Stops the program: the last calculation was read while the next one was
// being made in its place.
[[noreturn]] void LastCalculationReadWhileRemade();

// A window's last calculation, which it shows, its sheets print and a run's
// rows are written from. Each calculation is made in its place (a run makes
// one per combination): the old one is gone before the new one is made, so a
// calculation can have nothing of the last one to read. One that tries stops
// the program at the read, before it could read what is no longer there.
template <class Values>
class LastCalculation {
 public:
  const Calculated<Values>& operator*() const { return read(); }
  const Calculated<Values>* operator->() const { return &read(); }

  // Makes what `make` returns the last calculation, in its place.
  template <class Make>
  const Calculated<Values>& remake(Make make) {
    struct Remaking {
      bool& flag;
      explicit Remaking(bool& f) : flag(f) { flag = true; }
      ~Remaking() { flag = false; }
    } remaking{remaking_};
    return RemakeInPlace(kept_, make);
  }

 private:
  const Calculated<Values>& read() const {
    if (remaking_) [[unlikely]]
      LastCalculationReadWhileRemade();
    return kept_;
  }

  Calculated<Values> kept_;
  bool remaking_ = false;
};

}  // namespace vk
