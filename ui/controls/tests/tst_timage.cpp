// The picture box in a parent of a known colour: the picture at natural size from the box's
// top-left corner, cut off at the box's edges, the parent's colour where it does not reach.

#include "controls/timage.h"

#include <QtTest>

namespace {

const QColor kParentColour(10, 200, 30);

// Every pixel tells where it came from, so that any shift or scaling shows.
QImage Coordinates(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 77));
  }
  return image;
}

}  // namespace

class TestTImage : public QObject {
  Q_OBJECT

 private slots:
  void drawsAtNaturalSizeClippedToBox_data();
  void drawsAtNaturalSizeClippedToBox();
};

void TestTImage::drawsAtNaturalSizeClippedToBox_data() {
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QSize>("pictureSize");
  QTest::newRow("Image1: last row cut, strip on the right") << QRect(16, 32, 113, 129) << QSize(108, 130);
  QTest::newRow("Image2: right columns cut, strip at the bottom") << QRect(24, 40, 105, 105) << QSize(112, 89);
  QTest::newRow("Image3: last row cut, wide strip on the right") << QRect(8, 32, 129, 129) << QSize(108, 130);
}

void TestTImage::drawsAtNaturalSizeClippedToBox() {
  QFETCH(QRect, box);
  QFETCH(QSize, pictureSize);

  QWidget parent;
  parent.resize(408, 333);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, kParentColour);
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
  TImage image(&parent);
  image.setGeometry(box);
  // A colour of the box's own that must never show: the box does not paint its background.
  QPalette boxPalette = image.palette();
  boxPalette.setColor(QPalette::Window, Qt::red);
  image.setPalette(boxPalette);
  const QImage picture = Coordinates(pictureSize);
  image.setPicture(picture);

  QCOMPARE(image.geometry(), box);  // the box does not follow the picture
  QCOMPARE(image.picture(), picture);

  const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), parent.size());
  // The box and a margin around it: picture pixels beyond the box must not leak out.
  const QRect area = box.adjusted(-3, -3, 10, 10);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint inBox = QPoint(x, y) - box.topLeft();
      const bool covered = box.contains(x, y) && QRect(QPoint(0, 0), pictureSize).contains(inBox);
      const QRgb expected = covered ? picture.pixel(inBox) : kParentColour.rgb();
      if (shown.pixel(x, y) != expected) {
        QFAIL(qPrintable(QStringLiteral("window pixel %1,%2 (box %3,%4) should be %5")
                             .arg(x).arg(y).arg(inBox.x()).arg(inBox.y())
                             .arg(covered ? QStringLiteral("picture") : QStringLiteral("the parent's colour"))));
      }
    }
  }
}

QTEST_MAIN(TestTImage)
#include "tst_timage.moc"
