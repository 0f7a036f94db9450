#pragma once
// How GoogleTest shows Qt's values in a failure and in a test's parameter:
// as the text or the numbers a person reads, rather than their bytes. Every
// translation unit of the window tests is built with this header included
// first (CMakeLists.txt), so each one prints a value the same way.
//
// A text shows quoted, its line breaks and other control characters escaped,
// so that a "\r" where "\r\n" was meant, or a blank too many, can be seen.
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdio>
#include <ostream>

namespace vk::test {

inline void PrintQuoted(QStringView text, std::ostream* out) {
  QString shown;
  shown.reserve(text.size() + 2);
  shown += QLatin1Char('"');
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\r': shown += QLatin1String("\\r"); break;
      case '\n': shown += QLatin1String("\\n"); break;
      case '\t': shown += QLatin1String("\\t"); break;
      case '"': shown += QLatin1String("\\\""); break;
      case '\\': shown += QLatin1String("\\\\"); break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(c.unicode()));
          shown += QLatin1String(code);
        } else {
          shown += c;
        }
    }
  }
  shown += QLatin1Char('"');
  *out << shown.toStdString();
}

}  // namespace vk::test

inline void PrintTo(const QString& text, std::ostream* out) { vk::test::PrintQuoted(text, out); }
inline void PrintTo(QStringView text, std::ostream* out) { vk::test::PrintQuoted(text, out); }
inline void PrintTo(QChar c, std::ostream* out) { vk::test::PrintQuoted(QStringView(&c, 1), out); }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  vk::test::PrintQuoted(QString::fromUtf8(bytes), out);
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << "{";
  for (qsizetype i = 0; i < list.size(); ++i) {
    *out << (i ? ", " : " ");
    vk::test::PrintQuoted(list[i], out);
  }
  *out << (list.isEmpty() ? "}" : " }");
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << (colour.isValid() ? colour.name(QColor::HexArgb).toStdString() : std::string("invalid colour"));
}
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
