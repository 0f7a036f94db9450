#pragma once
// Pictures drawn by the program itself, so it ships no image files.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vk {

// The home page's schematic: a pile socketed through a dark overburden into
// rock, 192 x 280 pixels.
QPixmap homePicture();

// The about boxes' contact picture, 168 x 168 pixels: a code-like pattern of
// square modules derived from `payload`. It is a stand-in, not a readable code.
QPixmap contactPicture(const QString& payload);

// The program's icon: the home picture's pile where it enters the rock, in
// the sizes a task bar, a window switcher and a menu ask for.
QIcon programIcon();

// Makes the program's icon the icon of every window it opens, and names the
// desktop entry that launches it ("vendrik.desktop").
void installProgramIcon();

}  // namespace vk
