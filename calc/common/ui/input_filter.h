#pragma once
// The one filter every text input of a window goes through: fields, editable
// combo boxes and grid cell editors. Characters that have no place in a
// number or a word and would break a sheet line or a saved file (control
// characters, line and paragraph separators, bidirectional marks) are
// dropped as they are typed or pasted; the rest of the text stays as it was.
#include <QString>
#include <QValidator>

class QLineEdit;

namespace vk::ui {

// Whether `ch` is one of the characters no input may hold.
bool IsDroppedCharacter(QChar ch);
// `text` without those characters.
QString WithoutDroppedCharacters(QString text);

class InputFilter : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  // Drops the characters from `input`, keeping the cursor after the same
  // characters it stood after; every text that remains is acceptable.
  State validate(QString& input, int& pos) const override;

  // Puts a filter (owned by `edit`) on a line edit.
  static void attach(QLineEdit* edit);
};

}  // namespace vk::ui
