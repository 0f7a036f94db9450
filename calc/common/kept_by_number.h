// What pure functions of one number made, kept for the numbers asked for
// lately. An optimisation run's inner loops bring the same values back again
// and again (a loop over the concrete grade repeats every resistance of the
// loops inside it; a section's sizes stay while its depths change), and the
// texts of those values cost more than finding them again.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vk {

// Entries found by a number. Numbers are compared bit for bit: -0 and 0 are
// two numbers. Each number has two places, found by a hash of its bits; a
// new one takes the place used less lately. 2 << SetBits entries in all.
// `Entry` holds `text` and starts anew with `reset()`.
template <class Entry, int SetBits = 5>
class KeptByNumber {
 public:
  // The entry of `value`; `write(text, value)` appends the text of a number
  // not kept. One cache serves one function. The entry stays in place while
  // the cache lives, and may come to hold another number.
  KeptByNumber() : slots_(std::size_t{2} << SetBits), newer_(std::size_t{1} << SetBits) {}
  template <class Write>
  Entry& operator()(double value, Write&& write) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto set = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - SetBits));
    Slot* const two = &slots_[set * 2];
    if (two[0].bits == bits && two[0].known) {
      newer_[set] = 0;
      return two[0].entry;
    }
    if (two[1].bits == bits && two[1].known) {
      newer_[set] = 1;
      return two[1].entry;
    }
    const int k = newer_[set] ^ 1;
    Slot& slot = two[k];
    slot.known = false;  // until its text is whole
    slot.entry.text.clear();
    slot.entry.reset();
    write(slot.entry.text, value);
    slot.bits = bits;
    slot.known = true;
    newer_[set] = static_cast<std::uint8_t>(k);
    return slot.entry;
  }
  // The function's other input (a display precision): a change forgets every entry.
  void keyedBy(int variant) {
    if (variant == variant_) return;
    variant_ = variant;
    for (Slot& s : slots_) s.known = false;
  }

 private:
  struct Slot {
    std::uint64_t bits = 0;
    bool known = false;
    Entry entry{};
  };
  std::vector<Slot> slots_;
  std::vector<std::uint8_t> newer_;
  int variant_ = 0;
};

struct KeptText {
  std::string text;
  void reset() {}
};

// Texts of numbers. The text stays valid until the next call.
template <int SetBits = 5>
class NumberTexts {
 public:
  // `write(text, value)` appends the value's text.
  template <class Write>
    requires std::is_invocable_v<Write&, std::string&, double>
  const std::string& operator()(double value, Write&& write) {
    return kept_(value, write).text;
  }
  // `make(value)` returns it.
  const std::string& operator()(double value, std::string (*make)(double)) {
    return kept_(value, [make](std::string& text, double v) { text = make(v); }).text;
  }
  void keyedBy(int variant) { kept_.keyedBy(variant); }

 private:
  KeptByNumber<KeptText, SetBits> kept_;
};
using TextCache = NumberTexts<>;

}  // namespace vk
