#include "calc/common/ui/input_filter.h"

#include <QLineEdit>

namespace vk::ui {

bool IsDroppedCharacter(QChar ch) {
  const char16_t u = ch.unicode();
  return u < 0x20 || u == 0x7F        // control characters
         || u == 0x2028 || u == 0x2029  // line and paragraph separators
         || u == 0x200E || u == 0x200F  // left-to-right and right-to-left marks
         || (u >= 0x202A && u <= 0x202E)  // embeddings and overrides
         || (u >= 0x2066 && u <= 0x2069);  // isolates
}

QString WithoutDroppedCharacters(QString text) {
  text.removeIf(IsDroppedCharacter);
  return text;
}

QValidator::State InputFilter::validate(QString& input, int& pos) const {
  qsizetype kept = 0, keptBeforeCursor = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (IsDroppedCharacter(input[i])) continue;
    if (i < pos) ++keptBeforeCursor;
    input[kept++] = input[i];
  }
  if (kept != input.size()) {
    input.truncate(kept);
    pos = static_cast<int>(keptBeforeCursor);
  }
  return Acceptable;
}

void InputFilter::attach(QLineEdit* edit) { edit->setValidator(new InputFilter(edit)); }

}  // namespace vk::ui
