#include "calc/common/services.h"

#include <chrono>

namespace vk {

void DocumentStore::writeLines(const std::string& fileName, const std::vector<std::string>& lines,
                               bool finalLineEnd) {
  std::size_t i = 0;
  write(
      fileName,
      [&](std::string& line) {
        if (i == lines.size()) return false;
        line = lines[i++];
        return true;
      },
      finalLineEnd);
}

void DesktopPermissionService::request(const std::vector<std::string>& permissions, ResultProc onResult,
                                       RationaleProc) {
  // A desktop user owns their Documents folder: nothing to ask, nothing to explain.
  if (onResult) onResult(permissions, std::vector<PermissionStatus>(permissions.size(), PermissionStatus::Granted));
}

DateTime SystemClock::now() {
  return LocalDateTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

namespace {

// Shows nothing. A box that is never shown counts as closed at once, so a flow
// waiting for its close callback still goes on instead of hanging.
class SilentDialogs final : public DialogService {
 public:
  void showMessage(const std::string&, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  void showError(const std::string&) override {}
};

class NoDocuments final : public DocumentStore {
 public:
  void write(const std::string&, const LineSource&, bool) override {
    throw FileError("没有可用的文档存储");
  }
};

class NoShell final : public ShellService {
 public:
  void showCalculatorAbout() override {}
};

Platform& fallbacks() {
  static DesktopPermissionService permissions;
  static SilentDialogs dialogs;
  static NoDocuments documents;
  static SystemClock clock;
  static NoShell shell;
  static Platform set{&permissions, &dialogs, &documents, &clock, &shell};
  return set;
}

}  // namespace

Platform& platform() {
  static Platform current = fallbacks();
  return current;
}

Platform installPlatform(const Platform& services) {
  Platform& current = platform();
  const Platform previous = current;
  if (services.permissions) current.permissions = services.permissions;
  if (services.dialogs) current.dialogs = services.dialogs;
  if (services.documents) current.documents = services.documents;
  if (services.clock) current.clock = services.clock;
  if (services.shell) current.shell = services.shell;
  return previous;
}

}  // namespace vk
