// The two button glyphs: two 18 x 18 cells (normal | disabled) whose key colour is transparent,
// the normal glyph bevelled in its colours, the disabled one its embossed outline.

#include "assets/pictures.h"

#include <QtTest>

#include <set>
#include <utility>

namespace {

constexpr int kCell = 18;

QImage Glyph(const QString& name) { return name == QLatin1String("ok") ? assets::OkGlyph() : assets::AbortGlyph(); }

using Pixel = std::pair<int, int>;  // (x, y) within a cell

// The opaque pixels of a cell.
std::set<Pixel> Shape(const QImage& glyph, int cell) {
  std::set<Pixel> shape;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (qAlpha(glyph.pixel(cell * kCell + x, y)) != 0) shape.insert({x, y});
    }
  }
  return shape;
}

QRgb At(const QImage& glyph, int cell, Pixel p) { return glyph.pixel(cell * kCell + p.first, p.second); }

bool Contains(const std::set<Pixel>& s, int x, int y) { return s.count({x, y}) != 0; }

}  // namespace

class TestGlyphs : public QObject {
  Q_OBJECT

 private slots:
  void layoutAndKeyColour_data();
  void layoutAndKeyColour();
  void normalCellIsBevelled_data();
  void normalCellIsBevelled();
  void disabledCellIsEmbossedOutline_data();
  void disabledCellIsEmbossedOutline();
};

void TestGlyphs::layoutAndKeyColour_data() {
  QTest::addColumn<QString>("glyph");
  QTest::addColumn<QRect>("inkBounds");  // of the normal cell's glyph
  // A check mark from the left near (1, 9) down to near (5, 15) and up to near (15, 1).
  QTest::newRow("ok") << "ok" << QRect(QPoint(1, 1), QPoint(15, 14));
  // An X over columns 3-15 and rows 2-16.
  QTest::newRow("abort") << "abort" << QRect(QPoint(3, 2), QPoint(15, 16));
}

void TestGlyphs::layoutAndKeyColour() {
  QFETCH(QString, glyph);
  QFETCH(QRect, inkBounds);
  const QImage image = Glyph(glyph);
  QCOMPARE(image.size(), QSize(2 * kCell, kCell));
  QCOMPARE(image.format(), QImage::Format_ARGB32);
  for (int cell = 0; cell < 2; ++cell) {
    QCOMPARE(qAlpha(image.pixel(cell * kCell, kCell - 1)), 0);  // the key pixel
    int transparent = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = cell * kCell; x < (cell + 1) * kCell; ++x) {
        const QRgb c = image.pixel(x, y);
        QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255, "a pixel is half transparent");
        QVERIFY2(qAlpha(c) == 0 || qRgb(qRed(c), qGreen(c), qBlue(c)) != qRgb(128, 128, 0), "olive left opaque");
        transparent += qAlpha(c) == 0;
      }
    }
    QVERIFY(transparent > kCell * kCell / 2);
  }
  QRect bounds;
  for (const Pixel& p : Shape(image, 0)) bounds |= QRect(p.first, p.second, 1, 1);
  QCOMPARE(bounds, inkBounds);
}

void TestGlyphs::normalCellIsBevelled_data() {
  QTest::addColumn<QString>("glyph");
  QTest::addColumn<QColor>("body");
  QTest::addColumn<QColor>("upperLeftEdge");
  QTest::addColumn<QColor>("lowerRightEdge");
  QTest::newRow("ok") << "ok" << QColor(0, 128, 0) << QColor(0, 255, 0) << QColor(0, 0, 128);
  QTest::newRow("abort") << "abort" << QColor(128, 0, 0) << QColor(255, 0, 0) << QColor(128, 128, 128);
}

// Lit from the upper left: a pixel with open space above or to its left is the light edge, else
// one with open space below or to its right is the dark edge, and the rest is the body.
void TestGlyphs::normalCellIsBevelled() {
  QFETCH(QString, glyph);
  QFETCH(QColor, body);
  QFETCH(QColor, upperLeftEdge);
  QFETCH(QColor, lowerRightEdge);
  const QImage image = Glyph(glyph);
  const std::set<Pixel> shape = Shape(image, 0);
  int bodyPixels = 0;
  for (const Pixel& p : shape) {
    const auto [x, y] = p;
    QRgb expected = body.rgb();
    if (!Contains(shape, x - 1, y) || !Contains(shape, x, y - 1)) expected = upperLeftEdge.rgb();
    else if (!Contains(shape, x + 1, y) || !Contains(shape, x, y + 1)) expected = lowerRightEdge.rgb();
    else ++bodyPixels;
    QVERIFY2(At(image, 0, p) == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
  }
  QVERIFY(bodyPixels >= 15);  // about 4 pixels thick: a body between the two edges
}

void TestGlyphs::disabledCellIsEmbossedOutline_data() {
  QTest::addColumn<QString>("glyph");
  QTest::newRow("ok") << "ok";
  QTest::newRow("abort") << "abort";
}

// The disabled cell: the normal glyph's outline in grey, white one pixel to the lower right of
// it where the grey does not cover, and no fill.
void TestGlyphs::disabledCellIsEmbossedOutline() {
  QFETCH(QString, glyph);
  const QImage image = Glyph(glyph);
  const std::set<Pixel> shape = Shape(image, 0);
  std::set<Pixel> outline;
  for (const auto& [x, y] : shape) {
    if (!Contains(shape, x - 1, y) || !Contains(shape, x + 1, y) || !Contains(shape, x, y - 1) || !Contains(shape, x, y + 1))
      outline.insert({x, y});
  }
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      QRgb expected = 0;  // transparent
      if (Contains(outline, x, y)) expected = qRgb(128, 128, 128);
      else if (Contains(outline, x - 1, y - 1)) expected = qRgb(255, 255, 255);
      const QRgb actual = At(image, 1, {x, y});
      QVERIFY2(qAlpha(actual) == 0 ? expected == 0 : actual == expected,
               qPrintable(QStringLiteral("disabled cell pixel %1,%2").arg(x).arg(y)));
    }
  }
}

QTEST_GUILESS_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
