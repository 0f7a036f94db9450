#include "platform/qt_documents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringEncoder>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace vk {

namespace {

QStringEncoder makeEncoder(const QByteArray& name) {
  // Default flags: no byte-order mark, even for the UTF-16/32 family.
  return name.isEmpty() ? QStringEncoder(QStringConverter::System) : QStringEncoder(name.constData());
}

// Encodes `text` with `encoder`, writing "?" for every character the
// encoding lacks. A surrogate pair is one character and so one "?". The fast
// path covers the usual line; only text with an unencodable character is
// redone piecewise, so the substitute is ours and not whatever the converter
// chose. An encoder whose error flag was raised is replaced by a fresh one:
// on Qt 6.4 resetState() does not clear the flag of an ICU-backed encoder.
QByteArray encode(QStringEncoder& encoder, const QByteArray& encodingName, const QString& text) {
  QByteArray whole = encoder.encode(text);
  if (!encoder.hasError()) return whole;
  encoder = makeEncoder(encodingName);

  QByteArray bytes;
  bytes.reserve(whole.size());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    const qsizetype len =
        (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) ? 2 : 1;
    QStringEncoder single = makeEncoder(encodingName);
    const QByteArray piece = single.encode(QStringView(text).mid(i, len));
    if (single.hasError())
      bytes += '?';
    else
      bytes += piece;
    i += len;
  }
  return bytes;
}

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF) that does not begin with a byte-order mark: such a
// line reads and encodes back to the very same bytes, so a UTF-8 file takes
// it as it is. Compiled on its own: inlined into the loop of a save, g++ 12
// gives its test of sixteen bytes a tenth more instructions.
[[gnu::noinline]] bool passesAsUtf8(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return false;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    // Runs of ASCII, most of a result line, sixteen or eight bytes at a time.
    std::uint64_t eight[2];
    if (end - p >= 16 && (std::memcpy(eight, p, 16), ((eight[0] | eight[1]) & 0x8080808080808080ULL) == 0)) {
      p += 16;
      continue;
    }
    if (end - p >= 8 && (std::memcpy(eight, p, 8), (eight[0] & 0x8080808080808080ULL) == 0)) {
      p += 8;
      continue;
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int n = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end - p <= n) return false;
    if (p[1] < low || p[1] > high) return false;
    for (int i = 2; i <= n; ++i)
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    p += n + 1;
  }
  return true;
}

// Whether `name` encodes text as UTF-8, so that a well-formed line is its own
// encoding. The system encoding is UTF-8 on most desktops but has its own
// name, so it is asked by encoding characters of one to four UTF-8 bytes.
bool encodesAsUtf8(const QByteArray& name) {
  QStringEncoder encoder = makeEncoder(name);
  if (QByteArray(encoder.name()) == "UTF-8") return true;
  static constexpr char kSample[] = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
  const QByteArray bytes = encoder.encode(QString::fromUtf8(kSample));
  return !encoder.hasError() && bytes == QByteArray(kSample);
}

std::string describe(const QString& path, const QString& reason) {
  return QStringLiteral("不能保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason).toStdString();
}

QString quoted(const QString& path) { return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path)); }

// The first part of `path` that exists but is no folder, if any: the reason a
// folder cannot be made or a file cannot be written under it.
QString blockingFile(const QString& path) {
  QString at;
  for (const QString& part : QDir::cleanPath(path).split(QLatin1Char('/'))) {
    at = at.isEmpty() && part.isEmpty() ? QStringLiteral("/") : QDir(at).filePath(part);
    if (part.isEmpty()) continue;
    const QFileInfo info(at);
    if (!info.exists()) return {};
    if (!info.isDir()) return at;
  }
  return {};
}

// The first part of `path` that is a symbolic link leading nowhere or round
// in a loop, with what is wrong with it; empty when every link leads somewhere.
QString brokenLink(const QString& path) {
  QString at;
  for (const QString& part : QDir::cleanPath(path).split(QLatin1Char('/'))) {
    at = at.isEmpty() && part.isEmpty() ? QStringLiteral("/") : QDir(at).filePath(part);
    if (part.isEmpty()) continue;
    const QByteArray name = QFile::encodeName(at);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0) return {};
    if (!S_ISLNK(link.st_mode)) {
      if (!S_ISDIR(link.st_mode)) return {};
      continue;
    }
    struct stat target {};
    errno = 0;
    if (::stat(name.constData(), &target) == 0) {
      if (!S_ISDIR(target.st_mode)) return {};
      continue;
    }
    if (errno == ELOOP) return quoted(at) + QStringLiteral("是循环指向自身的链接");
    if (errno == ENOENT || errno == ENOTDIR) return quoted(at) + QStringLiteral("是失效的链接，它指向的位置不存在");
    return {};
  }
  return {};
}

enum class PathOf { Folder, File };

// The reason of a failed step on `path`, from the error number it left (0:
// none) and Qt's text: what is in the way where the path says, in words. Of
// the path of a file only the folders above it can be in the way as files;
// the file itself being one is no reason.
QString reasonFor(int code, const QString& path, const QString& qtText, PathOf kind) {
  if (const QString link = brokenLink(path); !link.isEmpty()) return link;
  if (code == ENOTDIR || code == EEXIST || code == ENOENT) {
    const QString file = blockingFile(kind == PathOf::File ? QFileInfo(path).path() : path);
    if (!file.isEmpty()) return quoted(file) + QStringLiteral("不是文件夹");
  }
  // Qt refuses a file name that is a folder, and an old file it may not
  // write, before the system is asked.
  const QFileInfo info(path);
  if ((code == 0 || code == EISDIR) && info.isDir()) return FileFailureReason(EISDIR);
  if (code == 0 && info.exists() && !info.isWritable()) return FileFailureReason(EACCES);
  return FileFailureReason(code, qtText);
}

// A save writes its lines into a temporary file beside the file it replaces
// and renames that over the old one, so a failed save leaves the old file
// whole. The temporary file's name is the target's, this mark and six random
// letters or digits: a save killed before its rename leaves such a file
// behind, and the next save of the same file knows it for one of its own.
const QString kTemporaryMark = QStringLiteral(".vendrik-save-");
constexpr int kTemporaryRandom = 6;

// Whether `name` is the name of a temporary file of the file named `target`.
bool isTemporaryOf(const QString& name, const QString& target) {
  const qsizetype prefix = target.size() + kTemporaryMark.size();
  if (name.size() != prefix + kTemporaryRandom || !name.startsWith(target) ||
      QStringView(name).sliced(target.size(), kTemporaryMark.size()) != kTemporaryMark)
    return false;
  for (const QChar c : QStringView(name).sliced(prefix)) {
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))) return false;
  }
  return true;
}

// A folder under a lock for as long as this lives, when the lock can be had.
// A temporary file is locked by the save that writes it, but it exists a
// moment before that lock is taken. Saves make their temporary files under
// the folder's shared lock and look for leftovers only under its exclusive
// one, so no one ever takes a file in that moment for a leftover.
class FolderLock {
 public:
  // `operation`: LOCK_SH or LOCK_EX, with LOCK_NB not to wait.
  FolderLock(const QString& folder, int operation)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    int done = ::flock(fd_, operation);
    while (done != 0 && errno == EINTR) done = ::flock(fd_, operation);
    held_ = done == 0;
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

// Removes what saves of `target` left beside it, and nothing else: not a
// temporary file that a save still writes (it holds a lock on it), nor one of
// another file (that file's own next save removes it).
void removeLeftovers(const QString& target) {
  const QFileInfo info(target);
  // Another save is making its temporary file this moment: this one does not
  // wait for it, and the next save looks again.
  const FolderLock sweeping(info.absolutePath(), LOCK_EX | LOCK_NB);
  if (!sweeping.held()) return;
  const QDir dir(info.absolutePath());
  const QStringList names = dir.entryList({QLatin1Char('*') + kTemporaryMark + QString(kTemporaryRandom, QLatin1Char('?'))},
                                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QString& name : names) {
    if (!isTemporaryOf(name, info.fileName())) continue;
    const QByteArray at = QFile::encodeName(dir.filePath(name));
    const int fd = ::open(at.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(at.constData());
    ::close(fd);
  }
}

// The file a save into `path` replaces: the end of a chain of links, so that
// a link keeps pointing at the saved file; `path` itself when the chain loops.
QString linkEnd(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// ---- the steps of a save ----
//
// QtDocumentStore::store takes them in this order: the folder, the temporary
// file under its lock, the lines encoded and written in blocks on a second
// thread, the sync, and the rename over the old file. A failed step throws a
// FileError naming the file as the save was asked for it, with the error
// number taken at once after the failure: Qt keeps only an English text, and
// sometimes none.

// The path of the file `name` in `folder`, after making the folder if it is
// missing: a save into a Documents folder that was never made still goes.
QString pathInFolder(const QString& folder, const QString& name) {
  if (folder.isEmpty()) throw FileError(describe(name, QStringLiteral("找不到文档文件夹")));
  const QString path = QDir(folder).filePath(name);
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), made);
  if (made || !QFileInfo(folder).isDir()) {
    const int code = made ? made.value() : ENOTDIR;
    throw FileError(describe(path, QStringLiteral("不能创建文件夹%1，%2")
                                       .arg(quoted(folder), reasonFor(code, folder, QString(), PathOf::Folder))));
  }
  return path;
}

// The status of the file a save replaces, or none when the save makes a new
// one.
std::optional<struct stat> replacedFile(const QString& target) {
  struct stat old {};
  if (::stat(QFile::encodeName(target).constData(), &old) != 0) return std::nullopt;
  return old;
}

// The new content of a file on its way in: a temporary file beside the file
// it replaces (`target`), locked by this save from just after it is made
// until it is renamed over `target` or removed. It is removed when a step
// fails or the save ends by an exception, so a failed save leaves the old
// file whole and nothing of its own behind.
class TemporaryFile {
 public:
  // `shown`: the file as the save was asked for it, which every message names.
  TemporaryFile(QString shown, QString target) : shown_(std::move(shown)), target_(std::move(target)) {}
  ~TemporaryFile() { discard(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Makes the file with `mode` (before the user's umask) and locks it;
  // `afterMade`, when set, runs in between.
  void make(mode_t mode, const std::function<void(const QString&)>& afterMade);
  QFile& file() { return file_; }
  // Brings what was written to the disk; with `replaced`, the status of the
  // file it replaces, the file first takes that file's group and mode.
  void sync(const std::optional<struct stat>& replaced);
  // Puts the file in the place of `target`, in one step.
  void replaceTarget();
  // Removes the file and throws the FileError of a step that failed with the
  // error number `code` (0: none).
  [[noreturn]] void fail(int code);

 private:
  struct Made {
    int fd = -1;
    int error = 0;  // why no file was made
    QString name;
  };
  Made makeWithNewName(mode_t mode) const;
  void takeGroupAndMode(const struct stat& old);
  void discard();

  const QString shown_, target_;
  QString name_;  // empty while no file of this save is there to remove
  QFile file_;
};

// The target's name, the mark and random letters or digits. Made with O_EXCL,
// so a name another save holds is never shared, only drawn again.
TemporaryFile::Made TemporaryFile::makeWithNewName(mode_t mode) const {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  Made made;
  for (int attempt = 0; attempt < 100 && made.fd < 0; ++attempt) {
    QString random(kTemporaryRandom, QLatin1Char('0'));
    for (QChar& c : random) c = QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)]);
    const QString candidate = target_ + kTemporaryMark + random;
    made.fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    made.error = errno;
    if (made.fd >= 0)
      made.name = candidate;
    else if (made.error != EEXIST)
      break;
  }
  return made;
}

void TemporaryFile::make(mode_t mode, const std::function<void(const QString&)>& afterMade) {
  // Made under the folder's shared lock, so that the moment before the file's
  // own lock is covered.
  const FolderLock making(QFileInfo(target_).absolutePath(), LOCK_SH);
  const Made made = makeWithNewName(mode);
  if (made.fd < 0) fail(made.error);
  name_ = made.name;
  if (afterMade) {
    try {
      afterMade(name_);
    } catch (...) {
      discard();
      ::close(made.fd);
      throw;
    }
  }
  // Held until the file is renamed or removed: the lock tells a save of
  // another window that this file is being written, not left behind.
  ::flock(made.fd, LOCK_EX);
  // Unbuffered: a block is with the system once written.
  if (!file_.open(made.fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(made.fd);
    fail(EIO);
  }
}

void TemporaryFile::sync(const std::optional<struct stat>& replaced) {
  // What is still buffered goes out here, so a full disk is seen with its
  // code; the lines are on the disk before the old file is replaced.
  errno = 0;
  if (!file_.flush()) fail(errno);
  if (replaced) takeGroupAndMode(*replaced);
  if (::fdatasync(file_.handle()) != 0) fail(errno);
}

// The old file's group too, so that a group that could read it still can,
// where the user may give the file that group; else the group stays the
// user's. Both after the last write, which would clear a set-group-ID bit,
// and the mode after the group, whose change would too.
void TemporaryFile::takeGroupAndMode(const struct stat& old) {
  [[maybe_unused]] const int grouped = ::fchown(file_.handle(), static_cast<uid_t>(-1), old.st_gid);
  ::fchmod(file_.handle(), old.st_mode & 07777);
}

void TemporaryFile::replaceTarget() {
  // Renamed while still open and locked, so that another save never takes
  // the finished file for a leftover in between.
  const QByteArray from = QFile::encodeName(name_);
  if (::rename(from.constData(), QFile::encodeName(target_).constData()) != 0) {
    const int code = errno;
    struct stat left {};
    // The folder is there but the temporary file is not: someone removed it
    // while it was written, and there is nothing to rename.
    if (code == ENOENT && ::lstat(from.constData(), &left) != 0 && errno == ENOENT &&
        QFileInfo(target_).dir().exists()) {
      const QString gone = name_;
      name_.clear();
      discard();
      throw FileError(describe(shown_, QStringLiteral("临时文件%1在保存完成前被删除了").arg(quoted(gone))));
    }
    fail(code);
  }
  name_.clear();  // the file's name is now the target's
  file_.close();
}

void TemporaryFile::fail(int code) {
  const QString qtText = file_.errorString();
  discard();
  throw FileError(describe(shown_, reasonFor(code, shown_, qtText, PathOf::File)));
}

// Removed while still locked, so that no sweep of another save ever meets it
// unlocked; once only, so that a file another save has since made under the
// same name stays.
void TemporaryFile::discard() {
  if (!name_.isEmpty()) ::unlink(QFile::encodeName(name_).constData());
  name_.clear();
  file_.close();
}

// The bytes of each line in the file's encoding, with "?" for a character the
// encoding lacks. A well-formed UTF-8 line goes into a UTF-8 file as it is:
// no conversion for nearly every line of a result file.
class LineEncoder {
 public:
  explicit LineEncoder(QByteArray encoding)
      : encoding_(std::move(encoding)),
        encoder_(makeEncoder(encoding_)),
        lineEnd_(encode(encoder_, encoding_, QStringLiteral("\r\n"))),
        utf8_(encodesAsUtf8(encoding_)) {}

  std::string_view lineEnd() const { return bytesOf(lineEnd_); }
  // `line` encoded; valid until the next call.
  std::string_view operator()(const std::string& line) {
    if (utf8_ && passesAsUtf8(line)) return line;
    encoded_ = encode(encoder_, encoding_, QString::fromStdString(line));
    return bytesOf(encoded_);
  }

 private:
  static std::string_view bytesOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
  }

  const QByteArray encoding_;
  QStringEncoder encoder_;
  const QByteArray lineEnd_;
  const bool utf8_;
  QByteArray encoded_;  // the last line that needed converting
};

// Bytes on their way into a file, gathered in a block of about a megabyte. A
// full block goes to the file on a second thread while the next one fills,
// so making the lines and the system's copying of them overlap; at most two
// blocks are in memory however many lines the file has. The file is touched
// by one thread at a time: the next write, a failure and the end each wait
// for the last.
class BlockWriter {
 public:
  explicit BlockWriter(TemporaryFile& file) : file_(file) { block_.reserve(kBlock + 4096); }
  // A save that ends by an exception waits here for the write under way, so
  // the file is not removed and closed under it.
  ~BlockWriter() {
    if (pending_.valid()) pending_.wait();
  }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  void put(std::string_view bytes) {
    if (block_.size() + bytes.size() > kBlock && !block_.empty()) writeBlock();
    block_.append(bytes.data(), bytes.size());
  }
  // Writes what is gathered and waits until every block is in the file.
  void finish() {
    if (!block_.empty()) writeBlock();
    awaitWrite();
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  void writeBlock();
  std::optional<int> write();
  void awaitWrite() {
    if (!pending_.valid()) return;
    const std::optional<int> failed = pending_.get();
    if (failed) file_.fail(*failed);
  }

  TemporaryFile& file_;
  std::string block_, writing_;               // the block filling, the block being written
  std::future<std::optional<int>> pending_;  // the error number of a failed write
  qint64 written_ = 0;                       // the bytes the blocks put in the file so far
};

void BlockWriter::writeBlock() {
  awaitWrite();
  writing_.swap(block_);
  block_.clear();
  try {
    pending_ = std::async(std::launch::async, &BlockWriter::write, this);
  } catch (const std::system_error&) {
    // No thread to be had: this one writes.
    pending_ = std::async(std::launch::deferred, &BlockWriter::write, this);
  }
}

// On the second thread: the block being written into the file, and the error
// number when that fails.
std::optional<int> BlockWriter::write() {
  QFile& file = file_.file();
  errno = 0;
  const auto size = static_cast<qint64>(writing_.size());
  if (file.write(writing_.data(), size) != size) return errno;
#ifdef __linux__
  // The disk starts on the block at once, so the sync before the rename
  // waits for less. Only a hint: a failure shows at that sync.
  ::sync_file_range(file.handle(), written_, size, SYNC_FILE_RANGE_WRITE);
#endif
  written_ += size;
  return std::nullopt;
}

// Every line `next` gives, encoded, each but the first with the line end
// before it; with `finalLineEnd` the last one has a line end after it too.
// The hot loop of a save of millions of lines: one line buffer for all, and
// no allocation for a line that goes as it is.
void putLines(const LineSource& next, bool finalLineEnd, LineEncoder& encoder, BlockWriter& out) {
  std::string line;
  bool first = true;
  while (next(line)) {
    if (!first) out.put(encoder.lineEnd());
    first = false;
    out.put(encoder(line));
  }
  if (!first && finalLineEnd) out.put(encoder.lineEnd());
}

}  // namespace

QString FileFailureReason(int code, const QString& platformText) {
  switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return QStringLiteral("磁盘空间不足");
    case EACCES:
    case EPERM:
      return QStringLiteral("没有写入权限");
    case EROFS:
      return QStringLiteral("磁盘是只读的");
    case ENOTDIR:
      return QStringLiteral("路径中有一项不是文件夹");
    case ENOENT:
      return QStringLiteral("路径不存在");
    case EISDIR:
      return QStringLiteral("已有同名的文件夹");
    case EEXIST:
      return QStringLiteral("已有同名的文件或链接");
    case ELOOP:
      return QStringLiteral("路径中的链接循环指向自身");
    case ENAMETOOLONG:
      return QStringLiteral("文件名或路径太长");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("打开的文件太多");
    case EIO:
      return QStringLiteral("磁盘读写出错");
    default:
      break;
  }
  if (code != 0) return QString::fromLocal8Bit(std::strerror(code));
  const QString text = platformText.trimmed();
  if (text.isEmpty() || text == QLatin1String("Unknown error")) return QStringLiteral("系统没有给出原因");
  return text;
}

QtDocumentStore::QtDocumentStore() : QtDocumentStore(QString()) {}

QtDocumentStore::QtDocumentStore(QString folder, QByteArray encoding)
    : folder_(std::move(folder)), encoding_(std::move(encoding)) {
  if (!makeEncoder(encoding_).isValid())
    throw std::invalid_argument("Qt cannot encode text as \"" + encoding_.toStdString() + "\"");
}

QString QtDocumentStore::folder() const {
  return folder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder_;
}

void QtDocumentStore::setAfterTemporaryMade(std::function<void(const QString&)> hook) {
  afterTemporaryMade_ = std::move(hook);
}

void QtDocumentStore::store(const std::string& fileName, const LineSource& next, bool finalLineEnd) {
  const QString path = pathInFolder(folder(), QString::fromStdString(fileName));
  const QString target = linkEnd(path);
  TemporaryFile temporary(path, target);
  // A folder in the file's place, or an old file the user may not write: the
  // reason is found in what is there.
  const QFileInfo old(target);
  if (old.isDir() || (old.exists() && !old.isWritable())) temporary.fail(0);
  removeLeftovers(target);
  // A new file is made as any file of the user's; one that replaces an old
  // file is the user's alone until it takes the old one's group and mode.
  const std::optional<struct stat> replaced = replacedFile(target);
  temporary.make(replaced ? 0600 : 0666, afterTemporaryMade_);
  // Made after `temporary`, so gone before it: a save that ends by an
  // exception waits for the write under way before its file is removed.
  LineEncoder encoder(encoding_);
  BlockWriter out(temporary);
  putLines(next, finalLineEnd, encoder, out);
  out.finish();
  temporary.sync(replaced);
  temporary.replaceTarget();
}

}  // namespace vk
