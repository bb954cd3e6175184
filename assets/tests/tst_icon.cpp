// The icon: every one of its 1,024 pixels against an expectation built from run tables of the
// drawing (a silver disc with a black rim and hub between two posts joined by a bar), and its
// availability as the resource ":/MAINICON" to any program linking the assets.

#include "assets/pictures.h"

#include <QIcon>
#include <QtTest>

#include <array>
#include <initializer_list>

namespace {

constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr int kSize = 32;

using Icon = std::array<std::array<QRgb, kSize>, kSize>;  // [row][column]

// The disc's outline on the rows between its flat top and bottom edges: the left outline
// columns; the right ones are their mirror image (31 - column); silver in between.
struct RimRow {
  std::initializer_list<int> rows;
  int first, last;
};
const RimRow kRim[] = {
    {{1, 23}, 9, 11}, {{2, 22}, 8, 8}, {{3, 21}, 6, 7}, {{4, 20}, 5, 5},
    {{5, 6, 18, 19}, 4, 4}, {{7, 8, 16, 17}, 3, 3}, {{9, 10, 11, 12, 13, 14, 15}, 2, 2},
};

struct Run {
  int row, first, last;
};
const Run kHub[] = {
    {7, 14, 18}, {8, 13, 19}, {9, 12, 20}, {10, 11, 21}, {11, 11, 21}, {12, 11, 21},
    {13, 11, 21}, {14, 11, 21}, {15, 12, 20}, {16, 13, 19}, {17, 14, 18},
};

Icon ExpectedIcon() {
  Icon icon;
  for (auto& row : icon) row.fill(kTeal);
  const auto run = [&icon](int row, int first, int last, QRgb colour) {
    for (int x = first; x <= last; ++x) icon[row][x] = colour;
  };
  run(0, 12, 19, kBlack);  // flat top and bottom edges of the disc
  run(24, 12, 19, kBlack);
  for (const RimRow& r : kRim) {
    for (const int row : r.rows) {
      run(row, r.first, r.last, kBlack);
      run(row, 31 - r.last, 31 - r.first, kBlack);
      run(row, r.last + 1, 31 - r.last - 1, kSilver);
    }
  }
  for (const Run& r : kHub) run(r.row, r.first, r.last, kBlack);
  for (int row = 9; row <= 30; ++row) icon[row][2] = icon[row][29] = kBlack;  // posts
  run(28, 2, 29, kBlack);                                                     // bar
  // Braces: 45-degree steps above and below the bar, and the one extra foot pixel.
  for (int i = 0; i < 4; ++i) icon[24 + i][6 - i] = icon[24 + i][25 + i] = kBlack;
  for (int i = 0; i < 3; ++i) icon[29 + i][3 + i] = icon[29 + i][28 - i] = kBlack;
  icon[31][6] = kBlack;
  return icon;
}

void CompareWithExpected(const QImage& image) {
  QCOMPARE(image.size(), QSize(kSize, kSize));
  const Icon expected = ExpectedIcon();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb actual = image.pixel(x, y);
      if (qAlpha(actual) != 255) QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not opaque").arg(x).arg(y)));
      if (qRgb(qRed(actual), qGreen(actual), qBlue(actual)) != expected[y][x]) {
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, expected #%4")
                             .arg(x).arg(y).arg(actual & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(expected[y][x] & 0xffffff, 6, 16, QLatin1Char('0'))));
      }
    }
  }
}

}  // namespace

class TestIcon : public QObject {
  Q_OBJECT

 private slots:
  // First, so that nothing in this program has touched the assets before the resource is read.
  void resourceLoadsByName() {
    const QImage image(QStringLiteral(":/MAINICON"));
    QVERIFY(!image.isNull());
    CompareWithExpected(image.convertToFormat(QImage::Format_ARGB32));
    const QIcon icon(QStringLiteral(":/MAINICON"));
    QVERIFY(!icon.isNull());
    CompareWithExpected(icon.pixmap(kSize).toImage().convertToFormat(QImage::Format_ARGB32));
  }

  void everyPixel() {
    const QImage icon = assets::MainIcon();
    QVERIFY(!icon.hasAlphaChannel());
    CompareWithExpected(icon);
  }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
