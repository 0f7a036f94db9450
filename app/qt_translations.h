#pragma once
// Qt's own texts (the error box's button, the edit fields' context menu, ...)
// in Chinese, as a Chinese desktop shows them.
class QCoreApplication;

namespace vk {

// Loads Qt's Simplified Chinese translations from Qt's translations folder
// into `app`. Returns false when they are not installed; Qt then shows its
// texts in English.
bool installQtTranslations(QCoreApplication& app);

}  // namespace vk
