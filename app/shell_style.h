#pragma once
// Small helpers shared by the shell's windows: window frames, the vertical
// gradients of their backgrounds, colours and fonts.
#include <QColor>
#include <QGradientStops>
#include <QString>
#include <Qt>

class QFont;
class QRect;
class QSize;
class QWidget;

namespace vk {

// Colours are written as 32-bit ARGB words throughout the shell.
inline QColor argb(quint32 word) { return QColor::fromRgba(word); }

namespace colors {
inline constexpr quint32 kTitleBlue = 0xFF115DD9;
inline constexpr quint32 kDodgerBlue = 0xFF1E90FF;
inline constexpr quint32 kWhite = 0xFFFFFFFF;
inline constexpr quint32 kBlack = 0xFF000000;
inline constexpr quint32 kMidnightBlue = 0xFF191970;
inline constexpr quint32 kDarkBlue = 0xFF00008B;
inline constexpr quint32 kBlue = 0xFF0000FF;
inline constexpr quint32 kRed = 0xFFFF0000;
inline constexpr quint32 kGrey = 0xFF808080;
}  // namespace colors

// Texts keep their line breaks as the program writes them: a lone CR, or CR
// LF. Qt's text drawing only breaks at LF, so convert for display.
QString displayText(const QString& text);

// Every window of the program has a fixed size and no title-bar buttons.
inline constexpr Qt::WindowFlags kFixedFrameFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
void setFixedFrame(QWidget* window, const QSize& clientSize);

// Places a window, with its frame, in the middle of the screen it will appear
// on, keeping its top edge on the screen when the screen is too small.
void centreOnScreen(QWidget* window);

// Moves `window` beside `other` (to its left, else to its right) where the
// two overlap and the screen has room for it there; leaves it where it is
// otherwise.
void stepAside(QWidget* window, const QWidget* other);

// Fills the widget with a top-to-bottom gradient; stops run from 0 (top) to 1.
void paintVerticalGradient(QWidget* widget, const QGradientStops& stops);

// The texts of the reference pages were laid out for SimHei, whose Latin
// letters are exactly half as wide as a Chinese character. Where SimHei is
// missing the monospaced Noto CJK face keeps those columns aligned.
void installFontSubstitutes();

// A font of the shell: sizes are given in pixels at 100 % scale.
QFont pixelFont(int pixelSize, bool bold = false, const QString& family = {});

}  // namespace vk
