#include "ico_file.h"

#include <array>
#include <cstdint>

namespace packaging {
namespace {

// The sixteen colours in the order of the Windows default palette; a pixel stores its index.
constexpr std::array<QRgb, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int PaletteIndex(QRgb colour) {
  for (int i = 0; i < int(kStandardPalette.size()); ++i)
    if (kStandardPalette[i] == (colour & 0xFFFFFF)) return i;
  return -1;
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

void PutU8(QByteArray& out, int v) { out.append(char(v & 0xFF)); }
void PutU16(QByteArray& out, int v) {
  PutU8(out, v);
  PutU8(out, v >> 8);
}
void PutU32(QByteArray& out, std::uint32_t v) {
  PutU16(out, int(v & 0xFFFF));
  PutU16(out, int(v >> 16));
}

}  // namespace

QByteArray SixteenColourIco(const QImage& image, QString* error) {
  const int w = image.width();
  const int h = image.height();
  if (w < 1 || h < 1 || w > 256 || h > 256) {
    *error = QStringLiteral("the image is %1 x %2; an icon holds 1 to 256 pixels a side").arg(w).arg(h);
    return {};
  }

  const int colourRow = RowBytes(w, 4);
  const int maskRow = RowBytes(w, 1);
  QByteArray colours(colourRow * h, '\0');
  for (int y = 0; y < h; ++y) {
    // Bitmap rows run from the bottom up; the left pixel of a byte is its high half.
    char* row = colours.data() + (h - 1 - y) * colourRow;
    for (int x = 0; x < w; ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int index = PaletteIndex(pixel);
      if (qAlpha(pixel) != 255 || index < 0) {
        *error = QStringLiteral("pixel (%1, %2) #%3 is not an opaque standard colour")
                     .arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'));
        return {};
      }
      row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
  }
  // An empty AND mask: every pixel is drawn, none lets the background through.
  const QByteArray mask(maskRow * h, '\0');

  constexpr int kDirectorySize = 6 + 16;
  constexpr int kInfoHeaderSize = 40;
  const int imageSize = kInfoHeaderSize + int(kStandardPalette.size()) * 4 + colours.size() + mask.size();

  QByteArray out;
  // Directory: reserved, type 1 (icon), one image.
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, 1);
  // Directory entry; a side of 256 is written as 0.
  PutU8(out, w % 256);
  PutU8(out, h % 256);
  PutU8(out, 16);  // colours in the palette
  PutU8(out, 0);
  PutU16(out, 1);  // planes
  PutU16(out, 4);  // bits per pixel
  PutU32(out, std::uint32_t(imageSize));
  PutU32(out, kDirectorySize);
  // The image's bitmap header counts the colour bitmap and the mask together, hence twice the height.
  PutU32(out, kInfoHeaderSize);
  PutU32(out, std::uint32_t(w));
  PutU32(out, std::uint32_t(2 * h));
  PutU16(out, 1);
  PutU16(out, 4);
  PutU32(out, 0);  // uncompressed
  PutU32(out, std::uint32_t(colours.size() + mask.size()));
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);  // all 16 palette entries are used
  PutU32(out, 0);
  for (QRgb c : kStandardPalette) {  // palette entries are blue, green, red, reserved
    PutU8(out, qBlue(c));
    PutU8(out, qGreen(c));
    PutU8(out, qRed(c));
    PutU8(out, 0);
  }
  out.append(colours);
  out.append(mask);
  return out;
}

}  // namespace packaging
