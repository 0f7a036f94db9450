#pragma once
// The one filter every text input of a window goes through: fields, editable
// combo boxes and grid cell editors. What it keeps of a typed or pasted text
// is InputText's: the characters no input may hold are dropped, a tab or a
// line end between other characters becomes one space. A text longer than
// an input takes is not taken at all: the input keeps the text it had, and
// the error box says why. No input ever holds part of what was pasted.
#include <QString>
#include <QValidator>

class QLineEdit;

namespace vk::ui {

// `text` as an input keeps it (InputText).
QString AsAnInputKeepsIt(const QString& text);

// What the error box says of a text of `length` characters that an input
// did not take.
QString TooLongMessage(qsizetype length);
// Tells the user, in the error box, that a text of `length` characters was
// not taken; once the event under way (a paste, a key) is done with.
void TellTooLong(qsizetype length);

class InputFilter : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  // Makes `input` the text an input keeps of it, keeping the cursor after the
  // same characters it stood after. A text longer than an input takes is
  // invalid: the line edit keeps what it had.
  State validate(QString& input, int& pos) const override;

  // Puts a filter (owned by `edit`) on a line edit, which from now on tells
  // the user of a text it did not take.
  static void attach(QLineEdit* edit);

 private:
  mutable qsizetype refusedLength_ = 0;  // the length of the last text refused
};

}  // namespace vk::ui
