#include "calc/common/controls/services.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>

#include "calc/common/numbers/text.h"

namespace vk {

namespace {

// The bytes a line is scanned by: most are plain; a control character is
// forbidden alone; letters may begin a word that names a non-finite number;
// a lead byte may begin a forbidden character of two or three bytes.
enum ByteKind : unsigned char { kPlain, kControl, kLetter, kLead };

// The first byte of a code point's UTF-8 form.
constexpr unsigned char Utf8Lead(char32_t c) {
  return static_cast<unsigned char>(c < 0x80 ? c : c < 0x800 ? 0xC0 | (c >> 6) : 0xE0 | (c >> 12));
}

// The lead bytes of the forbidden characters beyond ASCII (the list names
// none beyond U+FFFF), in a list of `count` bytes.
struct LeadBytes {
  std::array<unsigned char, 8> bytes{};
  std::size_t count = 0;
};
constexpr LeadBytes kForbiddenLeads = [] {
  LeadBytes leads;
  for (const CharacterRange& r : kForbiddenCharacters)
    for (char32_t c = std::max<char32_t>(r.first, 0x80); c <= r.last; ++c) {
      const unsigned char lead = Utf8Lead(c);
      bool known = false;
      for (std::size_t k = 0; k < leads.count; ++k) known = known || leads.bytes[k] == lead;
      if (!known) leads.bytes[leads.count++] = lead;
    }
  return leads;
}();
// Each lead byte costs the fast scan a comparison of eight bytes.
static_assert(kForbiddenLeads.count <= 4);
// The scan reads characters of up to three bytes.
static_assert(std::ranges::all_of(kForbiddenCharacters, [](const CharacterRange& r) { return r.last <= 0xFFFF; }));

constexpr std::array<unsigned char, 256> kByteKinds = [] {
  std::array<unsigned char, 256> kinds{};
  for (int c = 'A'; c <= 'Z'; ++c) kinds[c] = kLetter;
  for (int c = 'a'; c <= 'z'; ++c) kinds[c] = kLetter;
  for (int c = 0; c < 0x80; ++c)
    if (IsForbiddenCharacter(static_cast<char32_t>(c))) kinds[c] = kControl;
  for (std::size_t k = 0; k < kForbiddenLeads.count; ++k) kinds[kForbiddenLeads.bytes[k]] = kLead;
  return kinds;
}();

// The fast scan below finds a forbidden byte of ASCII as one below 0x20 or
// 0x7F: the list must name those and no other.
constexpr bool ForbiddenAsciiIsControl() {
  for (char32_t c = 0; c < 0x80; ++c)
    if (IsForbiddenCharacter(c) != (c < 0x20 || c == 0x7F)) return false;
  return true;
}
static_assert(ForbiddenAsciiIsControl());

std::string CodePoint(unsigned value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xF];
  return text;
}

bool SameLetters(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((word[i] | 0x20) != lower[i]) return false;
  return true;
}

// Whether none of eight bytes can begin a fault: no control character, no
// lead byte of a forbidden character beyond ASCII (the bytes of other
// characters, a Chinese word's say, are plain here) and no 'n' or 'N' (every
// word that names a non-finite number holds one). A result file checks
// millions of lines, most of them digits, blanks and words.
bool EightPlain(const unsigned char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  const std::uint64_t below20 = (x - 0x20 * kOnes) & ~x & kHigh;
  const std::uint64_t del = hasZero(x ^ (0x7F * kOnes));
  // One comparison per lead byte, unrolled.
  const std::uint64_t leads = [&]<std::size_t... k>(std::index_sequence<k...>) {
    return (hasZero(x ^ (kForbiddenLeads.bytes[k] * kOnes)) | ... | 0);
  }(std::make_index_sequence<kForbiddenLeads.count>());
  const std::uint64_t letterN = hasZero((x | (0x20 * kOnes)) ^ ('n' * kOnes));
  return (below20 | del | leads | letterN) == 0;
}

// The same for sixteen bytes, compared side by side in one vector register
// where the machine has them.
bool SixteenPlain(const unsigned char* p) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  Bytes x;
  std::memcpy(&x, p, 16);
  auto found = (x < 0x20) | (x == 0x7F) | ((x | 0x20) == 'n');
  [&]<std::size_t... k>(std::index_sequence<k...>) {
    ((found |= (x == kForbiddenLeads.bytes[k])), ...);
  }(std::make_index_sequence<kForbiddenLeads.count>());
  std::uint64_t halves[2];
  std::memcpy(halves, &found, 16);
  return (halves[0] | halves[1]) == 0;
}

}  // namespace

std::string ResultLineFault(std::string_view line) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  // Sixteen bytes are tried whole, then eight; eight that may hold a fault
  // are read one by one before the next are tried whole.
  std::size_t byteByByte = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= byteByByte) {
      if (i + 16 <= n && SixteenPlain(bytes + i)) {
        i += 15;
        continue;
      }
      if (i + 8 <= n && EightPlain(bytes + i)) {
        i += 7;
        continue;
      }
      byteByByte = i + 8;
    }
    switch (kByteKinds[bytes[i]]) {
      case kPlain:
        break;
      case kControl:
        return CodePoint(bytes[i]);
      case kLetter: {
        // A word's first letters may have been passed over eight at a time.
        while (i > 0 && kByteKinds[bytes[i - 1]] == kLetter) --i;
        std::size_t end = i + 1;
        while (end < n && kByteKinds[bytes[end]] == kLetter) ++end;
        const std::string_view word = line.substr(i, end - i);
        if (SameLetters(word, "nan") || SameLetters(word, "inf") || SameLetters(word, "infinity"))
          return "“" + std::string(word) + "”";
        i = end - 1;
        break;
      }
      case kLead: {
        // A character of two or three bytes (every forbidden one is).
        const unsigned lead = bytes[i];
        const std::size_t len = lead >= 0xE0 ? 3 : 2;
        if (i + len > n) break;
        unsigned value = lead & (len == 3 ? 0x0Fu : 0x1Fu);
        bool whole = true;
        for (std::size_t k = 1; k < len; ++k) {
          whole = whole && (bytes[i + k] & 0xC0u) == 0x80u;
          value = (value << 6) | (bytes[i + k] & 0x3Fu);
        }
        if (whole && IsForbiddenCharacter(value)) return CodePoint(value);
        break;
      }
      default:
        break;
    }
  }
  return {};
}

void DocumentStore::write(const std::string& fileName, const LineSource& next, bool finalLineEnd) {
  std::uint64_t number = 0;
  store(
      fileName,
      [&](std::string& line) {
        if (!next(line)) return false;
        ++number;
        if (std::string fault = ResultLineFault(line); !fault.empty())
          throw ResultLineError("结果文件“" + fileName + "”的第 " + std::to_string(number) + " 行含有不能写入的" +
                                (fault[0] == 'U' ? "字符 " : "数值文本") + fault + "，文件未保存");
        return true;
      },
      finalLineEnd);
}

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
 protected:
  void store(const std::string&, const LineSource&, bool) override {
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
