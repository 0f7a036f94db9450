#pragma once
// Stand-ins for the platform services, for tests of calculators and windows.
//
//   vk::test::FakePlatform fake;          // installs all fakes, restores on exit
//   fake.permissions.answers = {vk::PermissionStatus::Denied};
//   ... click "保存" ...
//   EXPECT_EQ(fake.dialogs.messages, std::vector<std::string>{"无权存盘"});
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/controls/services.h"

namespace vk::test {

// Records every text shown; a message box counts as closed at once.
class FakeDialogs final : public DialogService {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  int closeCallbacks = 0;  // messages that came with a close callback

  void showMessage(const std::string& text, std::function<void()> onClose = {}) override {
    messages.push_back(text);
    if (onClose) {
      ++closeCallbacks;
      onClose();
    }
  }
  void showError(const std::string& text) override { errors.push_back(text); }
};

// Answers like a platform that may ask the user.
//  - By default every requested permission gets `each` (Granted unless set).
//  - With `answers` set, exactly that list is the answer, whatever was asked
//    (so a wrong number of statuses can be tried).
//  - With `explain` set, the rationale handler is called first, and the answer
//    follows only when the handler runs the continuation it was given.
class FakePermissions final : public PermissionService {
 public:
  PermissionStatus each = PermissionStatus::Granted;
  std::optional<std::vector<PermissionStatus>> answers;
  bool explain = false;

  std::vector<std::vector<std::string>> requests;  // every permission list asked for
  int rationales = 0;                              // rationale handler calls
  int continuations = 0;                           // continuations the handler ran
  int results = 0;                                 // result handler calls

  static FakePermissions granting() { return FakePermissions(); }
  static FakePermissions denying(PermissionStatus how = PermissionStatus::Denied) {
    FakePermissions p;
    p.each = how;
    return p;
  }

  void request(const std::vector<std::string>& permissions, ResultProc onResult,
               RationaleProc onRationale) override {
    requests.push_back(permissions);
    auto answer = [this, permissions, onResult = std::move(onResult)] {
      ++results;
      const std::vector<PermissionStatus> statuses =
          answers ? *answers : std::vector<PermissionStatus>(permissions.size(), each);
      if (onResult) onResult(permissions, statuses);
    };
    if (explain && onRationale) {
      ++rationales;
      onRationale(permissions, [this, answer] {
        ++continuations;
        answer();
      });
    } else {
      answer();
    }
  }
};

// Keeps written files in memory, as the desktop store would write them in UTF-8.
class MemoryDocumentStore final : public DocumentStore {
 public:
  struct File {
    std::vector<std::string> lines;
    bool finalLineEnd = false;
    std::string bytes;  // UTF-8, lines joined by CR LF, one more at the end if finalLineEnd
    int writes = 0;     // how often this name was written
  };
  std::map<std::string, File> files;
  std::vector<std::string> order;     // file names in the order written
  std::optional<std::string> failure;  // when set, writes throw FileError with this text and store nothing

 protected:
  void store(const std::string& fileName, const LineSource& next, bool finalLineEnd) override {
    if (failure) throw FileError(*failure);
    std::vector<std::string> lines;
    for (std::string line; next(line);) lines.push_back(line);
    File& f = files[fileName];
    f.lines = lines;
    f.finalLineEnd = finalLineEnd;
    f.bytes.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      f.bytes += lines[i];
      if (i + 1 < lines.size() || finalLineEnd) f.bytes += "\r\n";
    }
    ++f.writes;
    order.push_back(fileName);
  }

 public:
  bool has(const std::string& fileName) const { return files.count(fileName) != 0; }
  // The file's record; an empty one for a name never written.
  const File& file(const std::string& fileName) const {
    static const File none;
    auto it = files.find(fileName);
    return it == files.end() ? none : it->second;
  }
};

class FakeClock final : public Clock {
 public:
  DateTime time{2026, 12, 12, 9, 5, 7};
  DateTime now() override { return time; }
};

class FakeShell final : public ShellService {
 public:
  int calculatorAbouts = 0;
  void showCalculatorAbout() override { ++calculatorAbouts; }
};

// Installs `services` (null members keep what is installed) and puts the
// previous set back when it goes out of scope.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(const Platform& services) : previous_(installPlatform(services)) {}
  ~ScopedPlatform() { installPlatform(previous_); }
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Platform previous_;
};

// One of every fake, installed for the lifetime of this object.
struct FakePlatform {
  FakePermissions permissions;
  FakeDialogs dialogs;
  MemoryDocumentStore documents;
  FakeClock clock;
  FakeShell shell;
  ScopedPlatform installed{Platform{&permissions, &dialogs, &documents, &clock, &shell}};

  FakePlatform() = default;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;
};

}  // namespace vk::test
