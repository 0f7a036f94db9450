/*
 * Paints the program's pictures in code: the home schematic, a square pattern of modules seeded
 * from a text, and an icon cut from the schematic.
 */
#include "app/pictures.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "app/shell_style.h"

namespace vk {

QPixmap homePicture() {
  constexpr int kWidth = 192;
  constexpr int kHeight = 280;
  constexpr int kGround = 44;      // top of the overburden
  constexpr int kRockTop = 150;    // boundary between overburden and rock
  constexpr int kPileLeft = 74;
  constexpr int kPileWidth = 44;
  constexpr int kPileTop = 14;
  constexpr int kPileBottom = 244;

  QPixmap picture(kWidth, kHeight);
  // Above kGround the picture stays transparent except for the pile's top, which rises to y 14.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);

  // Dark overburden with a few pebbles.
  QLinearGradient soil(0, kGround, 0, kRockTop);
  soil.setColorAt(0, QColor(0x4A, 0x40, 0x38));
  soil.setColorAt(1, QColor(0x2C, 0x26, 0x22));
  p.fillRect(QRect(0, kGround, kWidth, kRockTop - kGround), soil);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6B, 0x5E, 0x52));
  const QPoint pebbles[] = {{18, 64}, {44, 98}, {150, 72}, {170, 120}, {30, 132}, {136, 108}, {58, 58}, {160, 92}};
  for (const QPoint& at : pebbles) p.drawEllipse(at, 3, 2);

  // Rock mass, with joints.
  QLinearGradient rock(0, kRockTop, 0, kHeight);
  rock.setColorAt(0, QColor(0x8E, 0x4F, 0xB8));
  rock.setColorAt(1, QColor(0x5E, 0x2B, 0x80));
  p.fillRect(QRect(0, kRockTop, kWidth, kHeight - kRockTop), rock);
  p.setPen(QPen(QColor(0x4A, 0x1E, 0x68), 1.5));
  p.drawPolyline(QPolygon({{6, 182}, {26, 176}, {44, 190}, {62, 184}}));
  p.drawPolyline(QPolygon({{132, 170}, {150, 184}, {172, 178}, {190, 190}}));
  p.drawPolyline(QPolygon({{12, 236}, {34, 248}, {58, 240}}));
  p.drawPolyline(QPolygon({{138, 256}, {160, 246}, {184, 258}}));

  // Boundary of overburden and rock.
  p.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 3));
  // Drawn before the pile, so the pile covers the line where they cross.
  p.drawLine(0, kRockTop, kWidth, kRockTop);

  // The pile.
  const QRectF pile(kPileLeft, kPileTop, kPileWidth, kPileBottom - kPileTop);
  p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 3));
  p.setBrush(QColor(0x22, 0x9A, 0x3C));
  p.drawRoundedRect(pile, 3, 3);

  // Captions: the pile's in vertical writing, the rock's beside it.
  p.setPen(Qt::white);
  p.setFont(pixelFont(18, true));
  const QString pileName = QStringLiteral("嵌岩桩");
  const int pitch = 26;
  // The three characters fill rows from y 74 to 152 at a 26-pixel pitch, so the last one ends just
  // below the rock top at 150.
  const int firstTop = kPileTop + 60;
  for (int i = 0; i < pileName.size(); ++i) {
    p.drawText(QRect(kPileLeft, firstTop + i * pitch, kPileWidth, pitch), Qt::AlignCenter, pileName.at(i));
  }
  p.setFont(pixelFont(16, true));
  // The caption box starts 6 pixels right of the pile (x 124) and runs to the right edge, 68
  // pixels wide, at y 210.
  p.drawText(QRect(kPileLeft + kPileWidth + 6, kRockTop + 60, kWidth - kPileLeft - kPileWidth - 6, 28),
             Qt::AlignCenter, QStringLiteral("岩石"));
  return picture;
}

QPixmap contactPicture(const QString& payload) {
  constexpr int kModules = 21;
  constexpr int kModule = 8;  // 21 x 8 = 168
  // A fixed hash (FNV-1a) keeps the pattern the same from run to run.
  std::uint32_t state = 2166136261u;
  for (const QChar c : payload) {
    state ^= c.unicode();
    state *= 16777619u;
  }
  // A shift-and-xor step on the hashed state; each call yields its lowest bit.
  auto nextBit = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state & 1u) != 0;
  };

  QPixmap picture(kModules * kModule, kModules * kModule);
  picture.fill(Qt::white);
  QPainter p(&picture);
  auto finderAt = [](int row, int col, int r, int c) {
    // Eight modules square: the seven of a position square plus a one-module white border.
    return r >= row && r < row + 8 && c >= col && c < col + 8;
  };
  for (int r = 0; r < kModules; ++r) {
    for (int c = 0; c < kModules; ++c) {
      const bool inFinder = finderAt(0, 0, r, c) || finderAt(0, kModules - 8, r, c) || finderAt(kModules - 8, 0, r, c);
      // A bit is drawn for every module, the masked ones included, so each cell always takes the
      // same bit of the sequence.
      const bool dark = nextBit();
      if (!inFinder && dark) p.fillRect(c * kModule, r * kModule, kModule, kModule, Qt::black);
    }
  }
  // Three position squares in the corners, as on a printed code.
  const QPoint corners[] = {{0, 0}, {kModules - 7, 0}, {0, kModules - 7}};
  for (const QPoint& corner : corners) {
    const int x = corner.x() * kModule;
    const int y = corner.y() * kModule;
    p.fillRect(x, y, 7 * kModule, 7 * kModule, Qt::black);
    // Each position square is a 56-pixel black square, a 40-pixel white square and a 24-pixel
    // black centre.
    p.fillRect(x + kModule, y + kModule, 5 * kModule, 5 * kModule, Qt::white);
    p.fillRect(x + 2 * kModule, y + 2 * kModule, 3 * kModule, 3 * kModule, Qt::black);
  }
  return picture;
}

QIcon programIcon() {
  // The square around the pile's upper part, the overburden's boundary and
  // the rock below it: what stays recognisable when small.
  const QPixmap picture = homePicture();
  // Takes x 8 to 184 and y 68 to 244: the pile's lower part down to its foot, with the boundary at
  // y 150 inside.
  const QPixmap square = picture.copy(QRect(8, 68, 176, 176));
  QIcon icon;
  // The 256-pixel size is scaled up from the 176-pixel square; the other sizes are scaled down.
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return icon;
}

void installProgramIcon() {
  QApplication::setWindowIcon(programIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("vendrik"));
}

}  // namespace vk
