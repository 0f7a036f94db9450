#include "calc/common/ui/input_filter.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <limits>
#include <string_view>

#include "calc/common/controls/services.h"
#include "calc/common/numbers/text.h"

namespace vk::ui {

namespace {

std::u16string_view view(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString AsAnInputKeepsIt(const QString& text) {
  if (!HoldsForbiddenCharacter(view(text))) return text;
  const std::u16string kept = InputText(view(text));
  return QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size()));
}

QString TooLongMessage(qsizetype length) {
  return QStringLiteral("文本过长（%1 个字符），输入框最多可容纳 %2 个字符，未被接受；输入框保留原来的内容")
      .arg(length)
      .arg(kMaxInputLength);
}

void TellTooLong(qsizetype length) {
  const std::string message = TooLongMessage(length).toStdString();
  // A cell editor may close meanwhile: the message is shown all the same.
  QTimer::singleShot(0, QCoreApplication::instance(), [message] {
    if (auto* dialogs = platform().dialogs) dialogs->showError(message);
  });
}

QValidator::State InputFilter::validate(QString& input, int& pos) const {
  if (HoldsForbiddenCharacter(view(input))) {
    std::size_t cursor = static_cast<std::size_t>(std::max(pos, 0));
    const std::u16string kept = InputText(view(input), &cursor);
    input = QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size()));
    pos = static_cast<int>(cursor);
  }
  if (input.size() > kMaxInputLength) {
    refusedLength_ = input.size();
    return Invalid;
  }
  return Acceptable;
}

void InputFilter::attach(QLineEdit* edit) {
  auto* filter = new InputFilter(edit);
  edit->setValidator(filter);
  // The line edit must not cut a text short before the filter sees it whole;
  // the filter refuses what is too long.
  edit->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(edit, &QLineEdit::inputRejected, filter, [filter] {
    if (filter->refusedLength_ == 0) return;
    TellTooLong(filter->refusedLength_);
    filter->refusedLength_ = 0;
  });
}

}  // namespace vk::ui
