#pragma once
// The compliance verdict of the judging calculators: a result that rests on
// a choice outside the code ("超规") or one within it ("合规"), shown by the
// colour of the result fields and written into both sheets.
#include <initializer_list>

#include "calc/common/controls/controls.h"

namespace vk {

enum class Verdict { Compliant, BeyondCode };

// "合规" or "超规".
const char* VerdictText(Verdict v);

// The verdict with the colour its result fields take.
struct Judgement {
  Verdict verdict = Verdict::Compliant;
  Color color = colors::Green;
  const char* text() const { return VerdictText(verdict); }
};

// The two plain judgements: green within the code, red beyond it.
inline Judgement Compliant() { return {Verdict::Compliant, colors::Green}; }
inline Judgement BeyondCode(Color color = colors::Red) { return {Verdict::BeyondCode, color}; }

// The beyond-code flag of a section: 1 for a pile the code does not cover.
inline int BeyondCodeFlag(bool codeCoversSection) { return codeCoversSection ? 0 : 1; }

// Paints the result fields of a judgement.
void PaintJudgement(std::initializer_list<Control*> fields, const Judgement& j);

// How a layered socket of the JGJ 94-2008 research calculation came about;
// the verdict of a circular pile follows from it (a non-circular pile is
// always beyond the code).
struct LayeredSocketChoices {
  bool circular = true;
  int layers = 1;
  int coefficientSource = 1;  // 0 typed, 1 automatic, 2 larger of both, 3 smaller of both
  bool beyondLimitBox = false;  // the side resistance used the whole socket beyond the limit
  int beyondCodeCount = 0;      // choices beyond the code the result rests on
  bool equalStrength = false;   // several layers, all of the bottom layer's strength
  int depthRatioChoice = 0;     // 0 sum of all lengths, 1 each layer's own, 2 bottom group
};
Judgement JudgeLayeredSocketJGJ94(const LayeredSocketChoices& c);

}  // namespace vk
