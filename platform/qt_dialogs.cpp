#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace vk {

namespace {

const QString kTitle = QStringLiteral("Vendrik");

// Parented to the active window so the box is centred on it and blocks it.
void runBox(QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, kTitle, QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void QtDialogService::showMessage(const std::string& text, std::function<void()> onClose) {
  runBox(QMessageBox::Information, text);
  if (onClose) onClose();
}

void QtDialogService::showError(const std::string& text) { runBox(QMessageBox::Critical, text); }

}  // namespace vk
