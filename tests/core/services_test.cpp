#include "calc/common/controls/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <tuple>

#include "calc/common/numbers/text.h"
#include "tests/support/fakes.h"

namespace vk {
namespace {

using test::FakeClock;
using test::FakeDialogs;
using test::FakePermissions;
using test::FakePlatform;
using test::ScopedPlatform;

bool samePlatform(const Platform& a, const Platform& b) {
  return a.permissions == b.permissions && a.dialogs == b.dialogs && a.documents == b.documents &&
         a.clock == b.clock && a.shell == b.shell;
}

// ---- desktop permissions ----

struct PermissionCase {
  const char* name;
  std::vector<std::string> permissions;
};

class DesktopPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(DesktopPermissionTest, GrantsEveryPermissionInsideTheRequestWithoutRationale) {
  const auto& asked = GetParam().permissions;
  DesktopPermissionService service;
  int results = 0, rationales = 0;
  std::vector<std::string> echoed;
  std::vector<PermissionStatus> statuses;
  service.request(
      asked,
      [&](const std::vector<std::string>& p, const std::vector<PermissionStatus>& s) {
        ++results;
        echoed = p;
        statuses = s;
      },
      [&](const std::vector<std::string>&, std::function<void()> resume) {
        ++rationales;
        resume();
      });
  // Answered before request() returned: the save runs within the click.
  EXPECT_EQ(results, 1);
  EXPECT_EQ(rationales, 0);
  EXPECT_EQ(echoed, asked);
  EXPECT_EQ(statuses, std::vector<PermissionStatus>(asked.size(), PermissionStatus::Granted));
}

INSTANTIATE_TEST_SUITE_P(Lists, DesktopPermissionTest,
                         ::testing::Values(PermissionCase{"none", {}},
                                           // The desktop never assigns a storage permission name.
                                           PermissionCase{"emptyName", {""}},
                                           PermissionCase{"three", {"a", "b", "c"}}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// ---- the installed set ----

TEST(PlatformTest, FallbacksAreDesktopServicesAndAStoreThatRefuses) {
  Platform& p = platform();
  ASSERT_NE(p.permissions, nullptr);
  ASSERT_NE(p.dialogs, nullptr);
  ASSERT_NE(p.documents, nullptr);
  ASSERT_NE(p.clock, nullptr);
  ASSERT_NE(p.shell, nullptr);
  EXPECT_NE(dynamic_cast<DesktopPermissionService*>(p.permissions), nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(p.clock), nullptr);

  try {
    p.documents->writeLines("a.txt", {"x"}, true);
    ADD_FAILURE() << "the fallback store wrote a file";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "没有可用的文档存储");
  }

  // Nothing is shown, but a flow waiting for the box to close goes on.
  bool closed = false;
  p.dialogs->showMessage("x", [&] { closed = true; });
  EXPECT_TRUE(closed);
  p.dialogs->showError("x");
  p.shell->showCalculatorAbout();
}

TEST(PlatformTest, InstallReplacesOnlyGivenMembersAndReturnsThePreviousSet) {
  const Platform original = platform();
  FakeDialogs dialogs;
  FakeClock clock;
  Platform partial;
  partial.dialogs = &dialogs;
  partial.clock = &clock;

  const Platform returned = installPlatform(partial);
  EXPECT_TRUE(samePlatform(returned, original));
  EXPECT_EQ(platform().dialogs, &dialogs);
  EXPECT_EQ(platform().clock, &clock);
  EXPECT_EQ(platform().permissions, original.permissions);
  EXPECT_EQ(platform().documents, original.documents);
  EXPECT_EQ(platform().shell, original.shell);

  // An all-null set changes nothing.
  const Platform before = platform();
  EXPECT_TRUE(samePlatform(installPlatform(Platform{}), before));
  EXPECT_TRUE(samePlatform(platform(), before));

  installPlatform(returned);
  EXPECT_TRUE(samePlatform(platform(), original));
}

TEST(PlatformTest, ScopedPlatformsNestAndRestoreInOrder) {
  const Platform original = platform();
  {
    FakePlatform outer;
    EXPECT_EQ(platform().documents, &outer.documents);
    {
      FakeDialogs inner;
      ScopedPlatform scope(Platform{nullptr, &inner, nullptr, nullptr, nullptr});
      EXPECT_EQ(platform().dialogs, &inner);
      EXPECT_EQ(platform().documents, &outer.documents);
    }
    EXPECT_EQ(platform().dialogs, &outer.dialogs);
  }
  EXPECT_TRUE(samePlatform(platform(), original));
}

// ---- the system clock ----

auto key(const DateTime& d) { return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second); }

// The local time by the clock the program reads. time() would not do: it may
// read a coarser clock that lags up to a tick behind, so a reading taken after
// the program's could show the second before.
DateTime localNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

TEST(SystemClockTest, ReadsTheLocalCalendarTime) {
  const DateTime before = localNow();
  const DateTime now = SystemClock().now();
  const DateTime after = localNow();
  EXPECT_LE(key(before), key(now));
  EXPECT_LE(key(now), key(after));
}

// ---- what no result line may hold ----

TEST(ResultLineFaultTest, FindsControlCharactersMarksAndNonFiniteNumbers) {
  const struct {
    std::string line;
    const char* fault;  // empty: the line is sound
  } cases[] = {
      {" ZH-001    1000    8412.35   -   嵌岩桩 ψr: 0.50 μ∑qsik.li ≤ ζr", ""},
      {"Ra/Raz  Information  Rinf  nanometre  infinite  INFO", ""},
      {"", ""},
      {"行末的 100%", ""},
      {std::string("1000\n1000"), "U+000A"},
      {std::string("1000\r"), "U+000D"},
      {std::string("a\tb"), "U+0009"},
      {std::string("1000\0", 5), "U+0000"},
      {std::string("x\x1f"), "U+001F"},
      {std::string("x\x7f"), "U+007F"},
      {"x\u0085y", "U+0085"},  // the next line of the second set
      {"x\u009Fy", "U+009F"},
      {"1200\u061C", "U+061C"},  // the Arabic letter mark
      {"1000\u202E", "U+202E"},
      {"a\u202Ab", "U+202A"},
      {"a\u200Eb", "U+200E"},
      {"a\u200Fb", "U+200F"},
      {"a\u2028b", "U+2028"},
      {"a\u2029b", "U+2029"},
      {"a\u2066b", "U+2066"},
      {"a\u2069b", "U+2069"},
      {"2\u200B5", "U+200B"},  // the characters that show nothing
      {"a\u200Cb", "U+200C"},
      {"a\u200Db", "U+200D"},
      {"25\u2060", "U+2060"},
      {"\uFEFF25", "U+FEFF"},
      {"岩石单轴抗压强度标准值frk: nan MPa", "“nan”"},
      {"ψr: -nan", "“nan”"},
      {"  inf", "“inf”"},
      {"-INF", "“INF”"},
      {"1.#INF", "“INF”"},
      {"Infinity kN", "“Infinity”"},
      {"NaN", "“NaN”"},
      // Neighbours of the forbidden characters pass.
      {"a\u2027b\u202Fc\u2065d\u206Ae\u200Af\u00A0g\u00B2h\u061Bi\u061Dj\u0600k\u063F", ""},
      {"l\u205Fm\u2061n\uFEFEo\uFF00p（1）：2，3～4", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultLineFault(c.line), c.fault) << '"' << c.line << '"';
}

// Long lines are read several bytes at a time: a fault or a sound word is
// found the same wherever it lies, a word that runs across such a stretch
// included.
TEST(ResultLineFaultTest, FindsTheSameWhereverItLiesInALongLine) {
  const struct {
    std::string piece;
    const char* fault;
  } cases[] = {
      {"nan", "“nan”"},           {"INF", "“INF”"},         {"Infinity", "“Infinity”"},
      {"\x01", "U+0001"},         {"\x7f", "U+007F"},       {"\u0085", "U+0085"},
      {"\u202E", "U+202E"},       {"\u2066", "U+2066"},     {"\u061C", "U+061C"},
      {"\u200B", "U+200B"},       {"\u2060", "U+2060"},     {"\uFEFF", "U+FEFF"},
      {"（Ra）：", ""},
      {"banana", ""},
      {"abcdefghijnan", ""},      {"NaNo", ""},             {"infinite", ""},
      {"嵌岩桩", ""},              {"ψr≤ζr", ""},
  };
  for (const auto& c : cases) {
    for (std::size_t before = 0; before <= 33; ++before) {
      for (const std::string_view after : {"", " 1234.56 7890123", "-"}) {
        const std::string line = std::string(before, '7') + " " + c.piece + std::string(after);
        EXPECT_EQ(ResultLineFault(line), c.fault) << '"' << line << '"';
        // The same piece glued to the letters before it is one word with them.
        const std::string glued = std::string(before, 'x') + c.piece + " 1234567890";
        const bool word = (c.piece[0] | 0x20) >= 'a' && (c.piece[0] | 0x20) <= 'z';
        if (word) {
          EXPECT_EQ(ResultLineFault(glued), before == 0 ? c.fault : "") << '"' << glued << '"';
        }
      }
    }
  }
}

// The writer refuses exactly the characters no input may hold: every
// character below U+10000 and a few beyond, alone and among others, at each
// place of an eight-byte stretch.
TEST(ResultLineFaultTest, RefusesExactlyTheCharactersNoInputHolds) {
  int refused = 0;
  for (char32_t c = 0; c < 0x10400; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string character = ToUtf8(c <= 0xFFFF ? std::u16string(1, static_cast<char16_t>(c))
                                                      : std::u16string{static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                                                                       static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))});
    const bool forbidden = IsForbiddenCharacter(c);
    refused += forbidden;
    const std::string alone = ResultLineFault("12" + character + "34");
    EXPECT_EQ(!alone.empty(), forbidden) << std::hex << unsigned(c) << " " << alone;
    if (forbidden && c % 7 == 0) {
      for (std::size_t before = 0; before < 9; ++before)
        EXPECT_FALSE(ResultLineFault(std::string(before, '5') + character + "0123456789").empty())
            << std::hex << unsigned(c) << " after " << before;
    }
  }
  EXPECT_EQ(refused, 32 + 33 + 1 + 5 + 7 + 1 + 4 + 1);
}

TEST(ResultLineFaultTest, AWriterRefusesSuchALineAndKeepsTheOldFile) {
  test::MemoryDocumentStore store;
  store.writeLines("grid.txt", {"old"}, true);
  const struct {
    std::vector<std::string> lines;
    const char* says;
  } cases[] = {
      {{"标题", "ZH-1  1000\n1000  8410", "计算时间"}, "第 2 行含有不能写入的字符 U+000A"},
      {{"frk: nan MPa"}, "第 1 行含有不能写入的数值文本“nan”"},
  };
  for (const auto& c : cases) {
    try {
      store.writeLines("grid.txt", c.lines, true);
      ADD_FAILURE() << "no error for " << c.says;
    } catch (const ResultLineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("grid.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store.file("grid.txt").bytes, "old\r\n") << c.says;
  }
  // A line source that gives such a line part way through ends the write too.
  int given = 0;
  EXPECT_THROW(store.write(
                   "grid.txt",
                   [&](std::string& line) {
                     line = ++given == 3 ? "\x01" : "ok";
                     return given <= 5;
                   },
                   true),
               ResultLineError);
  EXPECT_EQ(given, 3);
  EXPECT_EQ(store.file("grid.txt").writes, 1);
}

// ---- the fakes other tests lean on ----

TEST(FakePermissionsTest, AnswersOnlyAfterTheRationaleResumes) {
  FakePermissions p;
  p.explain = true;
  p.each = PermissionStatus::PermanentlyDenied;
  std::function<void()> resume;
  std::vector<PermissionStatus> got;
  p.request(
      {"w"}, [&](const auto&, const std::vector<PermissionStatus>& s) { got = s; },
      [&](const auto&, std::function<void()> r) { resume = std::move(r); });
  EXPECT_EQ(p.rationales, 1);
  EXPECT_EQ(p.results, 0);
  ASSERT_TRUE(resume);
  resume();
  EXPECT_EQ(p.continuations, 1);
  EXPECT_EQ(got, std::vector<PermissionStatus>{PermissionStatus::PermanentlyDenied});

  // A fixed answer list is given as is, whatever was asked.
  FakePermissions fixed;
  fixed.answers = {PermissionStatus::Granted, PermissionStatus::Granted};
  fixed.request({"w"}, [&](const auto&, const std::vector<PermissionStatus>& s) { got = s; }, {});
  EXPECT_EQ(got.size(), 2u);
}

TEST(MemoryDocumentStoreTest, RecordsBytesAndFailsWithoutStoring) {
  test::MemoryDocumentStore store;
  store.writeLines("sheet.txt", {"嵌岩桩", "b"}, false);
  store.writeLines("grid.txt", {"a", ""}, true);
  EXPECT_EQ(store.file("sheet.txt").bytes, "嵌岩桩\r\nb");
  EXPECT_EQ(store.file("grid.txt").bytes, "a\r\n\r\n");
  store.writeLines("sheet.txt", {"c"}, false);
  EXPECT_EQ(store.file("sheet.txt").bytes, "c");
  EXPECT_EQ(store.file("sheet.txt").writes, 2);
  EXPECT_EQ(store.order, (std::vector<std::string>{"sheet.txt", "grid.txt", "sheet.txt"}));

  store.failure = "disk full";
  EXPECT_THROW(store.writeLines("other.txt", {"x"}, true), FileError);
  EXPECT_FALSE(store.has("other.txt"));
}

}  // namespace
}  // namespace vk
