#include "platform/qt_documents.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <stdexcept>
#include <string_view>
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
// it as it is.
bool passesAsUtf8(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return false;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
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
  const bool utf8 = QByteArray(encoder.name()) == "UTF-8";
  std::string line;
  bool first = true;
  try {
    while (next(line)) {
      if (!first) put(lineEnd);
      first = false;
      if (utf8 && passesAsUtf8(line))
        put(QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())));
      else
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
