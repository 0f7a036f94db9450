#pragma once
// Pictures drawn by the program itself, so it ships no image files.
#include <QPixmap>
#include <QString>

namespace vk {

// The home page's schematic: a pile socketed through a dark overburden into
// rock, 192 x 280 pixels.
QPixmap homePicture();

// The about boxes' contact picture, 168 x 168 pixels: a code-like pattern of
// square modules derived from `payload`. It is a stand-in, not a readable code.
QPixmap contactPicture(const QString& payload);

}  // namespace vk
