#include "platform/qt_documents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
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

// The reason of a failed step, from the error number it left (0: none).
QString reasonFor(int code, const QString& path, const QString& qtText) {
  if (code == ENOTDIR || code == EEXIST || code == ENOENT) {
    const QString file = blockingFile(path);
    if (!file.isEmpty()) return quoted(file) + QStringLiteral("不是文件夹");
  }
  return FileFailureReason(code, qtText);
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

void QtDocumentStore::write(const std::string& fileName, const LineSource& next, bool finalLineEnd) {
  const QString dirPath = folder();
  const QString name = QString::fromStdString(fileName);
  if (dirPath.isEmpty()) throw FileError(describe(name, QStringLiteral("找不到文档文件夹")));
  const QString path = QDir(dirPath).filePath(name);
  {
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(dirPath).toStdString()), made);
    if (made || !QFileInfo(dirPath).isDir()) {
      const int code = made ? made.value() : ENOTDIR;
      throw FileError(describe(path, QStringLiteral("不能创建文件夹%1，%2")
                                         .arg(quoted(dirPath), reasonFor(code, dirPath, QString()))));
    }
  }

  // QSaveFile writes a temporary file beside the target and renames it over
  // the old one on commit, so a failed save leaves the old file whole. Lines
  // are encoded and written one at a time, each with the line end before it.
  // The error number is taken at once after each failed step: Qt keeps only
  // an English text, and sometimes none.
  QSaveFile file(path);
  auto fail = [&](int code) {
    const QString qtText = file.errorString();
    file.cancelWriting();
    throw FileError(describe(path, reasonFor(code, path, qtText)));
  };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) fail(errno);
  QStringEncoder encoder = makeEncoder(encoding_);
  const QByteArray lineEnd = encode(encoder, encoding_, QStringLiteral("\r\n"));
  auto put = [&](const QByteArray& bytes) {
    errno = 0;
    if (file.write(bytes) != bytes.size()) fail(errno);
  };
  std::string line;
  bool first = true;
  try {
    while (next(line)) {
      if (!first) put(lineEnd);
      first = false;
      put(encode(encoder, encoding_, QString::fromStdString(line)));
    }
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  if (!first && finalLineEnd) put(lineEnd);
  // What is still buffered goes out here, so a full disk is seen with its code.
  errno = 0;
  if (!file.flush()) fail(errno);
  errno = 0;
  if (!file.commit()) {
    const int code = errno;
    throw FileError(describe(path, reasonFor(code, path, file.errorString())));
  }
}

}  // namespace vk
