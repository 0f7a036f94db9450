#include "platform/qt_documents.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <stdexcept>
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

}  // namespace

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
  if (!QDir().mkpath(dirPath))
    throw FileError(describe(path, QStringLiteral("不能创建文件夹“%1”").arg(QDir::toNativeSeparators(dirPath))));

  // QSaveFile writes a temporary file beside the target and renames it over
  // the old one on commit, so a failed save leaves the old file whole. Lines
  // are encoded and written one at a time, each with the line end before it.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw FileError(describe(path, file.errorString()));
  QStringEncoder encoder = makeEncoder(encoding_);
  const QByteArray lineEnd = encode(encoder, encoding_, QStringLiteral("\r\n"));
  auto put = [&](const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size()) {
      const QString reason = file.errorString();
      file.cancelWriting();
      throw FileError(describe(path, reason));
    }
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
  if (!file.commit()) throw FileError(describe(path, file.errorString()));
}

}  // namespace vk
