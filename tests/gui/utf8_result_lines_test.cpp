// A UTF-8 result file holds each line exactly as Qt's own conversion of the
// line's text writes it, whatever bytes the line holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/qt_documents.h"

namespace {

TEST(Utf8ResultLines, EveryLineIsWrittenAsItsTextEncodesInUtf8) {
  std::vector<std::string> lines = {
      "ZH-001    1000    8412",
      "嵌岩桩优化计算原始结果 \U0001F600",
      // (A line with a control character or a byte-order mark never reaches
      // the file: the store refuses it, see ResultLineFaultTest.)
      "\xEF\xBB" "ZH",                      // begins with a byte-order mark cut short
      "\x80" "x",                           // a lone continuation byte
      "\xE4\xB8",                           // a cut sequence at the end
      "\xC0\xAF",                           // an overlong form
      "\xED\xA0\x80",                       // a surrogate
      "\xF4\x90\x80\x80",                   // beyond U+10FFFF
      "\xF5\x80\x80\x80",                   // a byte that never starts a sequence
      "\xF0\x9F\x98",                       // a four-byte sequence cut short
      "",
      // Faults after runs of ASCII longer than a word.
      "ZH-0000001      \x80" "1000",
      "12345678\xE4\xB8",
      "ZH-0001\xFF" "ZH-0002 and more",  // the last byte of a word
      "1234567890abcdef\xED\xA0\x80" "tail",
      "0123456789 \xEF\xBB" "mid-line mark cut short",
      "ZH-0000001      圆桩      1000        -         嵌岩桩 \U0001F600 1234.5678",
  };
  // A sound character and a fault at every place of a run read sixteen or
  // eight bytes at a time.
  for (std::size_t before = 0; before <= 33; ++before) {
    lines.push_back(std::string(before, '7') + "桩" + std::string(before, '8'));
    lines.push_back(std::string(before, '7') + "\x80" "x" + std::string(20, '9'));
  }
  // UTF-8 by name, and the system's encoding (UTF-8 on most desktops, under
  // another name): the same bytes as that encoding gives the line's text.
  for (const QByteArray& encoding : {QByteArray("UTF-8"), QByteArray()}) {
    SCOPED_TRACE(encoding.isEmpty() ? "system" : encoding.toStdString());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    vk::QtDocumentStore store(dir.path(), encoding);
    store.writeLines("lines.txt", lines, true);

    QStringEncoder encoder = encoding.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                : QStringEncoder(encoding.constData());
    QByteArray expected;
    for (const std::string& line : lines) expected += encoder.encode(QString::fromStdString(line)) + "\r\n";
    QFile f(dir.filePath("lines.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(' '), expected.toHex(' '));
  }
}

}  // namespace
