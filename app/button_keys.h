#pragma once
// Return and Enter press the focused button, in every window of the program,
// as they do on the desktops its users know; Space still does too. A field
// that has the focus keeps Return for itself (it commits the edit).
class QCoreApplication;

namespace vk {

// Watches the application's key presses from now on.
void installButtonKeys(QCoreApplication& app);

}  // namespace vk
