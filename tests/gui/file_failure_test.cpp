// A result file that cannot be written: the error names the file and says
// why in words a Chinese user can act on, never "Unknown error".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "calc/common/controls/services.h"
#include "platform/qt_documents.h"

namespace {

using vk::FileError;
using vk::QtDocumentStore;

const std::string kName = "嵌岩桩计算书(依据JGJ94-2008)_文本.txt";

// The message of the FileError a write into `folder` throws.
std::string failureOf(const QString& folder, const std::vector<std::string>& lines = {"行"}) {
  try {
    QtDocumentStore(folder).writeLines(kName, lines, true);
  } catch (const FileError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no FileError for " << folder.toStdString();
  return {};
}

void writeRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(FileFailureReasonTest, SaysInChineseWhatTheUserCanChange) {
  struct Case {
    int code;
    const char* platformText;
    const char* reason;
  } cases[] = {
      {ENOSPC, "", "磁盘空间不足"}, {EDQUOT, "", "磁盘空间不足"},     {EACCES, "Permission denied", "没有写入权限"},
      {EPERM, "", "没有写入权限"},  {EROFS, "", "磁盘是只读的"},      {ENOTDIR, "", "路径中有一项不是文件夹"},
      {ENOENT, "", "路径不存在"},   {EISDIR, "", "已有同名的文件夹"},
      {EEXIST, "File exists", "已有同名的文件或链接"},
      {ELOOP, "Too many levels of symbolic links", "路径中的链接循环指向自身"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vk::FileFailureReason(c.code, c.platformText).toStdString(), c.reason) << c.code;
}

TEST(FileFailureReasonTest, OtherwiseGivesThePlatformsOwnTextAndNeverUnknownError) {
  // A code without words of ours: the system's text for it.
  EXPECT_EQ(vk::FileFailureReason(EXDEV, "Unknown error").toStdString(), std::strerror(EXDEV));
  // No code: Qt's text, unless it says nothing.
  EXPECT_EQ(vk::FileFailureReason(0, "Device busy").toStdString(), "Device busy");
  for (const char* nothing : {"Unknown error", "", "  "}) {
    const std::string reason = vk::FileFailureReason(0, nothing).toStdString();
    EXPECT_FALSE(reason.empty()) << '"' << nothing << '"';
    EXPECT_EQ(reason.find("Unknown"), std::string::npos) << reason;
  }
}

TEST(FileFailureTest, AFolderUnderARegularFileNamesThatFile) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath("文档");
  writeRaw(blocker, "keep");
  for (const QString& folder : {blocker, blocker + "/Documents", blocker + "/a/b"}) {
    const std::string message = failureOf(folder);
    EXPECT_NE(message.find(kName), std::string::npos) << message;
    EXPECT_NE(message.find("“" + blocker.toStdString() + "”不是文件夹"), std::string::npos) << message;
  }
}

// What stands in the way of the Documents folder or of the file itself, each
// named in Chinese with the path it concerns, never in the platform's English.
TEST(FileFailureTest, WhatIsInTheWayIsNamedInChineseWithItsPath) {
  QTemporaryDir dir;
  const QString home = dir.path();
  auto link = [](const QString& target, const QString& at) { ASSERT_TRUE(QFile::link(target, at)) << at.toStdString(); };
  const struct Case {
    const char* what;
    std::function<void()> make;  // builds the obstacle under `home`
    QString folder;              // the Documents folder written to
    QString reason;              // what the message says, path included
  } cases[] = {
      {"a dangling Documents link", [&] { link(home + "/gone", home + "/d1"); }, home + "/d1",
       "不能创建文件夹“" + home + "/d1”，“" + home + "/d1”是失效的链接，它指向的位置不存在"},
      {"a Documents link to itself", [&] { link(home + "/d2", home + "/d2"); }, home + "/d2",
       "“" + home + "/d2”是循环指向自身的链接"},
      {"two links to each other",
       [&] {
         link(home + "/d3b", home + "/d3a");
         link(home + "/d3a", home + "/d3b");
       },
       home + "/d3a", "“" + home + "/d3a”是循环指向自身的链接"},
      {"a dangling link above Documents", [&] { link(home + "/gone", home + "/u4"); }, home + "/u4/Documents",
       "“" + home + "/u4”是失效的链接，它指向的位置不存在"},
      {"a folder with the file's name", [&] { ASSERT_TRUE(QDir(home).mkpath("d5/" + QString::fromStdString(kName))); },
       home + "/d5", "已有同名的文件夹"},
      {"the file a link into a missing folder",
       [&] {
         ASSERT_TRUE(QDir(home).mkpath("d6"));
         link(home + "/d6/missing/file.txt", home + "/d6/" + QString::fromStdString(kName));
       },
       home + "/d6", "“" + home + "/d6/" + QString::fromStdString(kName) + "”是失效的链接，它指向的位置不存在"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const std::string message = failureOf(c.folder);
    const std::string path = QDir(c.folder).filePath(QString::fromStdString(kName)).toStdString();
    EXPECT_NE(message.find("不能保存文件“" + path + "”："), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason.toStdString()), std::string::npos) << message;
    for (const char* english : std::initializer_list<const char*>{std::strerror(EEXIST), std::strerror(ELOOP), std::strerror(ENOENT),
                                std::strerror(EISDIR), "Filename refers to a directory", "Unknown error"})
      EXPECT_EQ(message.find(english), std::string::npos) << message;
  }
}

// Makes a folder unwritable while it lives, for root too: root passes by the
// permission bits, but not by the immutable flag, under which no name may be
// added to the folder (EPERM). The flag where the process may set it and the
// file system has it, else the permission bits for a user who is not root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(path) {
    immutable_ = setImmutable(true);
    if (!immutable_ && geteuid() != 0) bits_ = QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
  }
  ~ReadOnlyFolder() {
    if (immutable_) setImmutable(false);
    if (bits_) QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool holds() const { return immutable_ || bits_; }

 private:
  bool setImmutable(bool on) const {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  QString path_;
  bool immutable_ = false, bits_ = false;
};

TEST(FileFailureTest, AReadOnlyFolderSaysThereIsNoPermission) {
  QTemporaryDir dir;
  std::string message;
  {
    const ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.holds()) GTEST_SKIP() << "no way here to make a folder read-only for root";
    message = failureOf(dir.path());
  }
  EXPECT_NE(message.find(kName), std::string::npos) << message;
  EXPECT_NE(message.find("没有写入权限"), std::string::npos) << message;
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A write cut off part way (the file size limit stands in for a full disk,
// which even root meets): the reason is the system's, not "Unknown error".
TEST(FileFailureTest, AWriteCutOffPartWayGivesTheSystemsReason) {
  QTemporaryDir dir;
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit cap = saved;
  cap.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &cap);
  const std::string message = failureOf(dir.path(), std::vector<std::string>(2000, std::string(60, 'r')));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(message.find(kName), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
  EXPECT_EQ(message.find("Unknown error"), std::string::npos) << message;
}

}  // namespace
