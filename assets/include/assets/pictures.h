#pragma once
// The program's fixed images: the three dimensioned cross-sections, the icon and the two button glyphs.

#include <QImage>

namespace assets {

QImage CoaxialPicture();     // 108 x 130: ring around a disc, D across the ring, d across the disc
QImage SymmetricPicture();   // 112 x 89: two wires, D between centres, d on each wire
QImage SingleWirePicture();  // 108 x 130: wire over hatched ground, D across the wire, H to the ground

QImage MainIcon();           // 32 x 32, fully opaque; also available to Qt as the resource ":/MAINICON"

// 36 x 18: two 18 x 18 cells, normal on the left and disabled on the right. The colour of each
// cell's bottom-left pixel is already made transparent.
QImage OkGlyph();
QImage AbortGlyph();

}  // namespace assets
