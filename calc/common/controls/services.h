#pragma once
// What the calculators need of the platform, as interfaces. The Qt program
// installs its implementations at start-up; tests install fakes.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/clock.h"

namespace vk {

enum class PermissionStatus { Granted, Denied, PermanentlyDenied };

class PermissionService {
 public:
  // `postRationale` resumes the request after the rationale was shown.
  using RationaleProc =
      std::function<void(const std::vector<std::string>& permissions, std::function<void()> postRationale)>;
  using ResultProc = std::function<void(const std::vector<std::string>& permissions,
                                        const std::vector<PermissionStatus>& answers)>;
  virtual ~PermissionService() = default;
  virtual void request(const std::vector<std::string>& permissions, ResultProc onResult,
                       RationaleProc onRationale) = 0;
};

// The desktop grants at once, inside the request, and never asks for a rationale.
class DesktopPermissionService final : public PermissionService {
 public:
  void request(const std::vector<std::string>& permissions, ResultProc onResult, RationaleProc) override;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message box with an OK button; `onClose` (if any) runs when it is closed.
  virtual void showMessage(const std::string& text, std::function<void()> onClose = {}) = 0;
  // The error box for a conversion or file error that ended an action.
  virtual void showError(const std::string& text) = 0;
};

// A result file could not be written. The message says which and why.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the lines of a file one at a time: puts the next one into `line` and
// returns true, or returns false after the last. A file of millions of lines
// is written without ever being whole in memory.
using LineSource = std::function<bool(std::string& line)>;

// What no line of a sheet or result file may hold, as a description of the
// first such thing in `line` ("U+000A" or "“nan”"), or empty when the line is
// sound: a character no input may hold either (IsForbiddenCharacter: the
// control characters, line and paragraph separators, bidirectional marks),
// or a number text that is not finite ("nan", "inf", "infinity" as a word,
// in any case). The line ends
// are the writer's own and never part of a line. Inputs are read whole, so
// such a line is a fault of the program that built it, never something a
// user typed.
std::string ResultLineFault(std::string_view line);

// A line that breaks the rule above reached a writer: a programming error.
class ResultLineError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class DocumentStore {
 public:
  virtual ~DocumentStore() = default;
  // Writes the lines `next` gives to `fileName` in the user's Documents folder
  // (created when missing), replacing an older file atomically, in the
  // machine's ANSI encoding without byte-order mark. Lines are separated by
  // CR LF; the last line gets one too only when `finalLineEnd`. Throws
  // FileError; whatever `next` throws ends the write and leaves the old file.
  // Every line is checked before it is written: one that ResultLineFault
  // finds fault with throws ResultLineError, so the old file stays whole.
  void write(const std::string& fileName, const LineSource& next, bool finalLineEnd);
  // The same for lines at hand.
  void writeLines(const std::string& fileName, const std::vector<std::string>& lines, bool finalLineEnd);

 protected:
  // Writes the checked lines `next` gives, as write() describes.
  virtual void store(const std::string& fileName, const LineSource& next, bool finalLineEnd) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;
};

// The local wall clock.
class SystemClock final : public Clock {
 public:
  DateTime now() override;
};

// Windows of the application shell that calculators may show.
class ShellService {
 public:
  virtual ~ShellService() = default;
  // The one calculator about box shared by every calculator window ("©").
  virtual void showCalculatorAbout() = 0;
};

struct Platform {
  PermissionService* permissions = nullptr;
  DialogService* dialogs = nullptr;
  DocumentStore* documents = nullptr;
  Clock* clock = nullptr;
  ShellService* shell = nullptr;
};

// The services in use. Until something is installed: desktop permissions,
// the system clock, dialogs and shell that do nothing, and a document store
// that refuses to write.
Platform& platform();
// Installs `services`; null members keep the fallbacks. Returns the previous set.
Platform installPlatform(const Platform& services);

}  // namespace vk
