#include "assets/pictures.h"

// Each glyph is a 36 x 18 pixel map of two 18 x 18 cells: the normal glyph on the left and its
// disabled (embossed outline) form on the right, on an olive background.
#include "../glyphs/abort.xpm"
#include "../glyphs/ok.xpm"

namespace assets {
namespace {

constexpr int kCellSize = 18;

// The colour of each cell's bottom-left pixel is the key colour: those pixels show the button's
// face.
QImage WithTransparentKey(const char* const* xpm) {
  QImage glyph = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
  for (int cellLeft = 0; cellLeft + kCellSize <= glyph.width(); cellLeft += kCellSize) {
    const QRgb key = glyph.pixel(cellLeft, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
      for (int x = cellLeft; x < cellLeft + kCellSize; ++x) {
        if (glyph.pixel(x, y) == key) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
  return glyph;
}

}  // namespace

QImage OkGlyph() { return WithTransparentKey(ok_glyph_xpm); }
QImage AbortGlyph() { return WithTransparentKey(abort_glyph_xpm); }

}  // namespace assets
