// The .ico writer: what it writes reads back as the same pixels, in the 16-colour form the icon was
// drawn in, and what it cannot keep exactly it refuses.

#include "assets/pictures.h"
#include "ico_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

namespace {

// Fills an image with the sixteen standard colours in turn, so that neighbours differ.
QImage EveryColour(int width, int height) {
  static const QRgb kColours[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, kColours[(x + 3 * y) % 16]);
  return image;
}

QImage ReadIco(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  return reader.read();
}

int U16At(const QByteArray& b, int at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; }

}  // namespace

class TestIcoFile : public QObject {
  Q_OBJECT

 private slots:
  void readsBackAsTheSamePixels_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("the program's icon") << assets::MainIcon();
    // 5 pixels take 2.5 bytes, padded to 4: the half byte and the padding must not shift a row.
    QTest::newRow("odd width, every colour") << EveryColour(5, 4);
    QTest::newRow("256 wide, written as 0") << EveryColour(256, 3);
  }
  void readsBackAsTheSamePixels() {
    QFETCH(QImage, image);
    QString error;
    const QByteArray bytes = packaging::SixteenColourIco(image, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));

    const QImage back = ReadIco(bytes).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        QVERIFY2(back.pixel(x, y) == (image.pixel(x, y) | 0xFF000000u),
                 qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
  }

  // One 32 x 32 image, 4 bits a pixel: the classic 744-byte 16-colour icon image.
  void keepsTheIconsSixteenColourForm() {
    QString error;
    const QByteArray bytes = packaging::SixteenColourIco(assets::MainIcon(), &error);
    QCOMPARE(bytes.size(), 6 + 16 + 744);
    QCOMPARE(U16At(bytes, 2), 1);   // an icon, not a cursor
    QCOMPARE(U16At(bytes, 4), 1);   // one image
    QCOMPARE(int(quint8(bytes[6])), 32);
    QCOMPARE(int(quint8(bytes[7])), 32);
    QCOMPARE(U16At(bytes, 12), 4);  // bits per pixel in the directory
    QCOMPARE(U16At(bytes, 22 + 14), 4);  // and in the bitmap header
  }

  void refusesWhatItCannotKeep_data() {
    QTest::addColumn<QImage>("image");
    QImage offPalette = EveryColour(4, 4);
    offPalette.setPixel(2, 1, qRgb(0x12, 0x34, 0x56));
    QTest::newRow("colour outside the palette") << offPalette;
    QImage seeThrough = EveryColour(4, 4).convertToFormat(QImage::Format_ARGB32);
    seeThrough.setPixel(0, 3, qRgba(0, 0, 0, 0));
    QTest::newRow("transparent pixel") << seeThrough;
    QTest::newRow("wider than 256") << EveryColour(257, 1);
    QTest::newRow("no image") << QImage();
  }
  void refusesWhatItCannotKeep() {
    QFETCH(QImage, image);
    QString error;
    QVERIFY(packaging::SixteenColourIco(image, &error).isEmpty());
    QVERIFY(!error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestIcoFile)
#include "tst_ico_file.moc"
