// Writes the program's icon as a PNG file, for the desktop entry that
// tools/run installs: vendrik_icon FILE [SIZE]. Needs no display
// (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "app/pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fputs("usage: vendrik_icon FILE [SIZE]\n", stderr);
    return 2;
  }
  const int size = args.size() > 2 ? args.at(2).toInt() : 256;
  const QPixmap icon = vk::programIcon().pixmap(size, size);
  if (icon.isNull() || !icon.save(args.at(1), "PNG")) {
    std::fprintf(stderr, "vendrik_icon: cannot write %s\n", qPrintable(args.at(1)));
    return 1;
  }
  return 0;
}
