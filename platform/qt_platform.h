#pragma once

namespace vk {

// Installs the Qt dialog boxes and the Documents-folder store as the platform
// services (created on the first call, living until exit). Permissions and the
// clock keep their desktop fallbacks; the shell service is installed by the
// application shell itself. Needs a QApplication.
void installQtPlatform();

}  // namespace vk
