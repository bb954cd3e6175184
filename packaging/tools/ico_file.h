#pragma once
// The Windows icon container (.ico) with one 16-colour image, the form the program's icon was
// drawn in: 4 bits per pixel over the standard palette and an empty transparency mask.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace packaging {

// The .ico bytes of `image` (at most 256 x 256, fully opaque). Empty, with the reason in `error`,
// when a pixel is not opaque or its colour is not one of the sixteen standard colours.
QByteArray SixteenColourIco(const QImage& image, QString* error);

}  // namespace packaging
