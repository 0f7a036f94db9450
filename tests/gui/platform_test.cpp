#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "calc/common/numbers/number.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_documents.h"
#include "platform/qt_platform.h"
#include "platform/qt_shell.h"
#include "tests/support/fakes.h"

namespace vk {
namespace {

const std::string kSheetName = "嵌岩桩计算书(依据JGJ94-2008)_文本.txt";

QByteArray readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}

void writeRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A group other than the process's own that it may give `file`, which then
// has it: a supplementary group of the process, or for root any group.
std::optional<gid_t> otherGroup(const QString& file) {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  ::setgrent();
  while (const group* g = ::getgrent()) groups.push_back(g->gr_gid);
  ::endgrent();
  for (const gid_t g : groups)
    if (g != ::getegid() && ::chown(QFile::encodeName(file).constData(), static_cast<uid_t>(-1), g) == 0) return g;
  return std::nullopt;
}

// ---- bytes on disk ----

struct WriteCase {
  const char* name;
  QByteArray encoding;  // empty: the locale's (UTF-8 on Linux)
  std::vector<std::string> lines;
  bool finalLineEnd;
  QByteArray expected;
};

// 嵌岩桩计算书 in GBK.
const QByteArray kTitleGbk("\xC7\xB6\xD1\xD2\xD7\xAE\xBC\xC6\xCB\xE3\xCA\xE9");

class DocumentBytesTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(DocumentBytesTest, WritesExactlyTheseBytes) {
  const WriteCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtDocumentStore store(dir.path(), c.encoding);
  store.writeLines(kSheetName, c.lines, c.finalLineEnd);

  const QString name = QString::fromStdString(kSheetName);
  EXPECT_EQ(readAll(dir.filePath(name)).toHex(' '), c.expected.toHex(' '));
  // Nothing else is left behind (no temporary file from the atomic replace).
  EXPECT_EQ(entries(dir.path()), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DocumentBytesTest,
    ::testing::Values(
        // A sheet ends with its last line's text; a grid file ends every line.
        WriteCase{"utf8Sheet", {}, {"嵌岩桩计算书", "Ra=1500.00kN"}, false,
                  QByteArray("嵌岩桩计算书\r\nRa=1500.00kN")},
        WriteCase{"utf8Grid", {}, {"嵌岩桩计算书", "Ra=1500.00kN"}, true,
                  QByteArray("嵌岩桩计算书\r\nRa=1500.00kN\r\n")},
        WriteCase{"gbkSheet", "GBK", {"嵌岩桩计算书", "Ra=1500.00kN"}, false,
                  kTitleGbk + "\r\nRa=1500.00kN"},
        WriteCase{"gbkGrid", "GBK", {"嵌岩桩计算书", "Ra=1500.00kN"}, true,
                  kTitleGbk + "\r\nRa=1500.00kN\r\n"},
        // U+2603 and U+1F600 are not in GBK: one "?" each, the rest intact.
        WriteCase{"gbkUnencodable", "GBK", {"\u2603桩\U0001F600x"}, false, QByteArray("?\xD7\xAE?x")},
        // A trailing empty line of a sheet keeps its separator.
        WriteCase{"emptyLastLine", {}, {"a", ""}, false, QByteArray("a\r\n")},
        WriteCase{"noLines", {}, {}, true, QByteArray()}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---- replacing and failing ----

TEST(QtDocumentStoreTest, ReplacesALongerFileWithExactlyTheNewContent) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromStdString(kSheetName));
  writeRaw(path, QByteArray(10000, 'x'));
  QtDocumentStore(dir.path()).writeLines(kSheetName, {"ab", "c"}, false);
  EXPECT_EQ(readAll(path), QByteArray("ab\r\nc"));
  EXPECT_EQ(entries(dir.path()).size(), 1);
}

TEST(QtDocumentStoreTest, CreatesAMissingFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("用户/Documents"));
  QtDocumentStore store(folder);
  store.writeLines("a.txt", {"1"}, true);
  EXPECT_EQ(readAll(QDir(folder).filePath("a.txt")), QByteArray("1\r\n"));
}

TEST(QtDocumentStoreTest, AFolderThatCannotBeMadeThrowsAndTouchesNothing) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath("blocker");
  writeRaw(blocker, "keep");
  QtDocumentStore store(blocker + "/Documents");
  try {
    store.writeLines(kSheetName, {"new"}, false);
    ADD_FAILURE() << "no FileError";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(kSheetName), std::string::npos) << e.what();
  }
  EXPECT_EQ(readAll(blocker), QByteArray("keep"));
}

// Caps the size of any file this process writes, which even root cannot
// exceed: the write then fails part way, as on a full disk.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = saved_;
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(QtDocumentStoreTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  // A file that fails at its end, and one that fails while later lines are
  // still being made (a few megabytes): both name the system's reason.
  for (const std::size_t lines : {2000u, 60000u}) {
    SCOPED_TRACE(lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(kSheetName));
    writeRaw(path, "old sheet");
    const std::vector<std::string> big(lines, std::string(60, 'r'));
    QtDocumentStore store(dir.path());
    {
      FileSizeCap cap(4096);
      try {
        store.writeLines(kSheetName, big, true);
        ADD_FAILURE() << "no FileError";
      } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(FileFailureReason(EFBIG).toStdString()), std::string::npos) << e.what();
      }
    }
    EXPECT_EQ(readAll(path), QByteArray("old sheet"));
    EXPECT_EQ(entries(dir.path()).size(), 1);
  }
}

// A file of many megabytes goes out in pieces: every line arrives once, in
// order, encoded, whatever piece it falls in.
TEST(QtDocumentStoreTest, AFileOfManyMegabytesHoldsEveryLineInOrder) {
  std::vector<std::string> lines;
  QString text;
  for (int i = 0; i < 70000; ++i) {
    std::string line = "行" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x') + "桩";
    text += QString::fromStdString(line) + QStringLiteral("\r\n");
    lines.push_back(std::move(line));
  }
  for (const QByteArray& encoding : {QByteArray("UTF-8"), QByteArray("GBK")}) {
    SCOPED_TRACE(encoding.toStdString());
    QTemporaryDir dir;
    QtDocumentStore store(dir.path(), encoding);
    store.writeLines(kSheetName, lines, true);
    const QByteArray written = readAll(dir.filePath(QString::fromStdString(kSheetName)));
    const QByteArray expected = QStringEncoder(encoding.constData()).encode(text);
    ASSERT_GT(expected.size(), 3 << 20);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(entries(dir.path()).size(), 1);
  }
}

// A file whose lines are made while it is written: a line that cannot be made
// (a run's appendix whose input no longer reads) ends the write, and the old
// file stays as it was, with no temporary file left beside it.
TEST(QtDocumentStoreTest, ALineSourceThatFailsLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromStdString(kSheetName));
  writeRaw(path, "old sheet");
  QtDocumentStore store(dir.path());
  int made = 0;
  const LineSource failing = [&made](std::string& line) {
    if (made == 3) throw ConversionError("\"x\" 不是有效的数字");
    line = "line " + std::to_string(made++);
    return true;
  };
  EXPECT_THROW(store.write(kSheetName, failing, true), ConversionError);
  EXPECT_EQ(readAll(path), QByteArray("old sheet"));
  EXPECT_EQ(entries(dir.path()).size(), 1);

  made = 0;
  const LineSource three = [&made](std::string& line) {
    if (made == 3) return false;
    line = "行" + std::to_string(made++);
    return true;
  };
  store.write(kSheetName, three, false);
  EXPECT_EQ(readAll(path), QByteArray("行0\r\n行1\r\n行2"));
}

// What a save killed before its rename left beside the file: the file's name,
// the save's mark and six letters or digits.
QString leftoverOf(const std::string& fileName, const char* random) {
  return QString::fromStdString(fileName) + QStringLiteral(".vendrik-save-") + QLatin1String(random);
}

// Names in order as one text, so that a failure shows them readably.
std::string listed(QStringList names) {
  names.sort();
  return names.join(QStringLiteral(" | ")).toStdString();
}

// A save removes what an earlier save of the same file left behind when it
// was killed before its rename, and nothing else: not a temporary file that
// another save is still writing (it holds a lock on it), not what a save of
// another file left (that file's own next save removes it), not a file of a
// similar name.
TEST(QtDocumentStoreTest, ASaveRemovesItsOwnFilesLeftoversAndNothingElse) {
  const std::string table = "嵌岩桩计算书(依据JGJ94-2008)_表格.txt";
  const struct Case {
    QString name;
    bool held;     // locked by a save still writing it
    bool removed;  // by the save of kSheetName
  } cases[] = {
      {leftoverOf(kSheetName, "q7ZxP0"), false, true},
      {leftoverOf(kSheetName, "Wr1tng"), true, false},
      {leftoverOf(table, "q7ZxP0"), false, false},
      {leftoverOf("副本" + kSheetName, "q7ZxP0"), false, false},
      {leftoverOf(kSheetName, "Wr1tn"), false, false},
      {leftoverOf(kSheetName, "Wr1tng") + leftoverOf("", "q7ZxP0"), false, false},
  };
  QTemporaryDir dir;
  const QString name = QString::fromStdString(kSheetName);
  QFile held;
  QStringList kept{name};
  for (const Case& c : cases) {
    writeRaw(dir.filePath(c.name), "some bytes");
    if (!c.removed) kept << c.name;
    if (!c.held) continue;
    held.setFileName(dir.filePath(c.name));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
  }

  QtDocumentStore store(dir.path());
  store.writeLines(kSheetName, {"1"}, false);
  EXPECT_EQ(listed(entries(dir.path())), listed(kept));

  held.close();  // the other save ended without its rename
  store.writeLines(kSheetName, {"2"}, false);
  kept.removeOne(QFileInfo(held.fileName()).fileName());
  EXPECT_EQ(listed(entries(dir.path())), listed(kept));
  EXPECT_EQ(readAll(dir.filePath(name)), QByteArray("2"));
}

// Whether a sweep for leftovers could run in `folder` now: one takes the
// folder to itself before it removes anything.
bool sweepCouldRun(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// Two saves of one file meet: the second one runs whole in the moment the
// first has just made its temporary file. Its sweep for leftovers must not
// take that file for one, and both saves end well, the later rename last.
TEST(QtDocumentStoreTest, ASaveInTheMomentAnotherMakesItsTemporaryFileLeavesThatFileAlone) {
  QTemporaryDir dir;
  const QString name = QString::fromStdString(kSheetName);
  const QString path = dir.filePath(name);
  writeRaw(path, "old sheet");
  QtDocumentStore first(dir.path()), second(dir.path());
  QString temporary;
  bool sweepable = true;
  std::string afterSecond;
  QByteArray secondSaved;
  first.setAfterTemporaryMade([&](const QString& made) {
    temporary = made;
    sweepable = sweepCouldRun(dir.path());
    second.writeLines(kSheetName, {"second", "save"}, false);
    afterSecond = listed(entries(dir.path()));
    secondSaved = readAll(path);
  });
  EXPECT_NO_THROW(first.writeLines(kSheetName, {"first", "save"}, true));

  EXPECT_EQ(QFileInfo(temporary).fileName(), leftoverOf(kSheetName, "") + temporary.right(6));
  EXPECT_FALSE(sweepable) << "the new temporary file stood unguarded";
  EXPECT_EQ(afterSecond, listed({name, QFileInfo(temporary).fileName()}));
  EXPECT_EQ(secondSaved, QByteArray("second\r\nsave"));
  EXPECT_EQ(readAll(path), QByteArray("first\r\nsave\r\n"));
  EXPECT_EQ(listed(entries(dir.path())), kSheetName);
}

// A replace that fails after the temporary file was made says what went wrong
// and leaves nothing of the save behind. What another program does to the
// folder in the middle of a save is done at the moment the file is made.
TEST(QtDocumentStoreTest, AFailedReplaceSaysWhatHappened) {
  const QString name = QString::fromStdString(kSheetName);
  const struct Case {
    const char* what;
    std::function<void(const QString& path, const QString& temporary)> meddle;
    std::function<QString(const QString& path, const QString& temporary)> reason;
    QByteArray left;  // in the file's place afterwards; empty: a folder
  } cases[] = {
      {"the temporary file removed",
       [](const QString&, const QString& temporary) { ASSERT_TRUE(QFile::remove(temporary)); },
       [](const QString&, const QString& temporary) {
         return "临时文件“" + temporary + "”在保存完成前被删除了";
       },
       "old sheet"},
      {"a folder put in the file's place",
       [](const QString& path, const QString&) {
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QDir().mkdir(path));
       },
       [](const QString&, const QString&) { return QStringLiteral("已有同名的文件夹"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeRaw(path, "old sheet");
    QtDocumentStore store(dir.path());
    QString temporary;
    store.setAfterTemporaryMade([&](const QString& made) {
      temporary = made;
      c.meddle(path, made);
    });
    std::string message;
    try {
      store.writeLines(kSheetName, {"new sheet"}, false);
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, ("不能保存文件“" + path + "”：" + c.reason(path, temporary)).toStdString());
    if (c.left.isEmpty()) {
      EXPECT_TRUE(QFileInfo(path).isDir());
    } else {
      EXPECT_EQ(readAll(path), c.left);
    }
    EXPECT_EQ(listed(entries(dir.path())), kSheetName);
  }
}

// The group that may read a file, and the file's mode, stay as they were when a
// save replaces it, also through a link, which keeps pointing at the file.
TEST(QtDocumentStoreTest, AReplacedFileKeepsItsGroupAndMode) {
  QTemporaryDir dir;
  const QString probe = dir.filePath("probe");
  writeRaw(probe, "");
  const std::optional<gid_t> group = otherGroup(probe);
  if (!group) GTEST_SKIP() << "this process may give a file no group but its own (not root, no supplementary group)";
  const QString name = QString::fromStdString(kSheetName);
  const struct Case {
    const char* what;
    mode_t mode;
    bool throughLink;
  } cases[] = {{"640", 0640, false}, {"600", 0600, false}, {"2750", 02750, false}, {"640 through a link", 0640, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    const QString folder = home.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = c.throughLink ? home.filePath("shared.txt") : QDir(folder).filePath(name);
    writeRaw(file, "old sheet");
    if (c.throughLink) {
      ASSERT_TRUE(QFile::link(file, QDir(folder).filePath(name)));
    }
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), static_cast<uid_t>(-1), *group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);

    QtDocumentStore(folder).writeLines(kSheetName, {"new sheet"}, false);

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_gid, *group);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(readAll(file), QByteArray("new sheet"));
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(name)).isSymLink(), c.throughLink);
  }
}

TEST(QtDocumentStoreTest, RefusesAnEncodingQtCannotWrite) {
  EXPECT_THROW(QtDocumentStore(QStringLiteral("/tmp"), "NO-SUCH-ENCODING"), std::invalid_argument);
  EXPECT_NO_THROW(QtDocumentStore(QStringLiteral("/tmp"), "GBK"));
}

// ---- dialogs ----

struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool found = false;
};

// Reads and closes the next message box once it is up.
void closeNextBox(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      closeNextBox(seen);
      return;
    }
    seen = {box->windowTitle(), box->text(), box->icon(), true};
    box->button(QMessageBox::Ok)->click();
  });
}

TEST(QtDialogServiceTest, ShowsModalBoxesAndRunsTheCloseCallbackAfterClosing) {
  QtDialogService dialogs;
  SeenBox seen;
  bool closedAfterBox = false;
  closeNextBox(seen);
  dialogs.showMessage("需要存贮权限，否则计算结果不能存盘", [&] { closedAfterBox = seen.found; });
  EXPECT_TRUE(closedAfterBox);
  EXPECT_EQ(seen.title, "Vendrik");
  EXPECT_EQ(seen.text, QStringLiteral("需要存贮权限，否则计算结果不能存盘"));
  EXPECT_EQ(seen.icon, QMessageBox::Information);

  seen = {};
  closeNextBox(seen);
  dialogs.showError("不能保存文件");
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(seen.title, "Vendrik");
  EXPECT_EQ(seen.text, QStringLiteral("不能保存文件"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

// ---- links ----

class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void record(const QUrl& url) { opened.append(url); }
};

TEST(QtUrlOpenerTest, HandsWebAndMailLinksToTheDesktop) {
  LinkRecorder recorder;
  for (const char* scheme : {"https", "mailto"}) QDesktopServices::setUrlHandler(scheme, &recorder, "record");
  const QStringList links = {QStringLiteral("https://example.com/vendrik?q=1"),
                             QStringLiteral("mailto:piles@example.com?subject=嵌岩桩")};
  QtUrlOpener opener;
  for (const QString& link : links) opener.open(link);
  for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);

  ASSERT_EQ(recorder.opened.size(), links.size());
  for (qsizetype i = 0; i < links.size(); ++i) EXPECT_EQ(recorder.opened[i].toString(), links[i]);
}

// ---- installation ----

TEST(InstallQtPlatformTest, InstallsQtDialogsAndStoreOnceAndKeepsTheRest) {
  const Platform original = platform();
  installQtPlatform();
  const Platform first = platform();
  installQtPlatform();
  const Platform second = platform();
  installPlatform(original);

  EXPECT_NE(dynamic_cast<QtDialogService*>(first.dialogs), nullptr);
  EXPECT_NE(dynamic_cast<QtDocumentStore*>(first.documents), nullptr);
  EXPECT_EQ(second.dialogs, first.dialogs);
  EXPECT_EQ(second.documents, first.documents);
  EXPECT_EQ(first.permissions, original.permissions);
  EXPECT_EQ(first.clock, original.clock);
  EXPECT_EQ(first.shell, original.shell);
}

}  // namespace
}  // namespace vk

#include "platform_test.moc"
