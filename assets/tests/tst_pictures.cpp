// The three cross-sections: a sample point on every element is ink, points clear of the
// drawing are background, and each letter is exactly its pixel pattern.

#include "assets/pictures.h"

#include <QtTest>

#include <initializer_list>

namespace {

// Matches raster's kBackground. qRgb sets alpha to 255, so it compares exactly with pixel() on an
// RGB32 image.
constexpr QRgb kGrey = qRgb(191, 191, 191);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Any other name falls through to the single-wire picture; the "single wire" rows rely on this.
QImage Picture(const QString& name) {
  if (name == QLatin1String("coaxial")) return assets::CoaxialPicture();
  if (name == QLatin1String("symmetric")) return assets::SymmetricPicture();
  return assets::SingleWirePicture();
}

// One expected pixel. `what` labels the test row and `ink` says whether the pixel must be black or
// background.
struct Sample {
  int x, y;
  bool ink;
  const char* what;
};

// (column first, column last, row first, row last) of the strokes of a letter, within its box.
struct Stroke {
  // Both ranges include their ends, so {0, 0, 0, 9} is the full-height left column.
  int c0, c1, r0, r1;
};
// A letter described independently of letters.cpp. Ink is the union of the strokes, and width is
// the box width in columns.
struct LetterShape {
  const char* name;
  int width;
  std::initializer_list<Stroke> strokes;
};
// Row 0 is columns 0-4, matching "#####..". The corners at (5,1) and (5,8) and the right side 6,
// rows 2-7, form the bowl.
const LetterShape kLightCapitalD{"light D", 7, {{0, 0, 0, 9}, {0, 4, 0, 0}, {0, 4, 9, 9}, {5, 5, 1, 1}, {5, 5, 8, 8}, {6, 6, 2, 7}}};
// Row 3 is columns 1-2 plus the stem at 4, and row 4 adds column 3 and the left side 0. Together
// these reproduce ".##.#" and "#..##".
const LetterShape kLightSmallD{"light d", 5, {{4, 4, 0, 9}, {1, 2, 3, 3}, {3, 3, 4, 4}, {0, 0, 4, 8}, {1, 4, 9, 9}}};
// The bold form widens each vertical stroke to two columns, while its horizontal strokes stay one
// row thick.
const LetterShape kBoldCapitalD{"bold D", 9, {{0, 1, 0, 9}, {0, 6, 0, 0}, {0, 6, 9, 9}, {6, 7, 1, 1}, {6, 7, 8, 8}, {7, 8, 2, 7}}};
const LetterShape kBoldCapitalH{"bold H", 9, {{0, 1, 0, 9}, {7, 8, 0, 9}, {0, 8, 4, 4}}};

// Cells outside every stroke are background. That includes the margin row and column at -1 and
// beyond the box, which makes the margin check in letters() fall out naturally.
bool InStroke(const LetterShape& letter, int column, int row) {
  for (const Stroke& s : letter.strokes) {
    if (column >= s.c0 && column <= s.c1 && row >= s.r0 && row <= s.r1) return true;
  }
  return false;
}

}  // namespace

// Lets a pointer to a LetterShape be a test-data column. The pointers refer to the namespace-scope
// constants, so they stay valid for the whole run.
Q_DECLARE_METATYPE(const LetterShape*)

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void sizeAndTwoTones_data();
  void sizeAndTwoTones();
  void samples_data();
  void samples();
  void letters_data();
  void letters();
};

// These sizes repeat the ones passed to DrawPicture for each picture.
void TestPictures::sizeAndTwoTones_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QSize>("size");
  QTest::newRow("coaxial") << "coaxial" << QSize(108, 130);
  QTest::newRow("symmetric") << "symmetric" << QSize(112, 89);
  QTest::newRow("single wire") << "single wire" << QSize(108, 130);
}

// A line drawing without colour and without the speckle of lossy coding: every pixel is either
// the background grey or black, and both occur.
void TestPictures::sizeAndTwoTones() {
  // Each row rebuilds its picture from scratch through the assets functions.
  QFETCH(QString, picture);
  QFETCH(QSize, size);
  const QImage image = Picture(picture);
  QCOMPARE(image.size(), size);
  // The pictures are RGB32, so they carry no alpha channel.
  QVERIFY(!image.hasAlphaChannel());
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // Any pixel that is neither exact black nor exact background fails at once, naming its
      // position.
      if (c == kBlack) ++ink;
      else if (c != kGrey) QFAIL(qPrintable(QStringLiteral("stray colour at %1,%2").arg(x).arg(y)));
    }
  }
  // Bounds on the ink pixel count: at least 300 so the drawing is not nearly blank, and below a
  // third of the area (4680 pixels for 108 x 130) so it is not flooded.
  QVERIFY(ink > 300);
  QVERIFY(ink < image.width() * image.height() / 3);
}

void TestPictures::samples_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<bool>("ink");

  // Each sample becomes its own row. The name joins picture, label and coordinates, so repeated
  // labels such as "corner" still get distinct row names.
  const auto add = [](const char* picture, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) {
      QTest::addRow("%s %s (%d,%d)", picture, s.what, s.x, s.y) << QString::fromLatin1(picture) << s.x << s.y << s.ink;
    }
  };

  // The coaxial samples probe both pixels of the 2-wide ring on every side and the pixel just
  // inside it. They also check each end of the extension and dimension lines and the pixel beyond
  // it, the arrowhead corners and bodies, and the empty corners.
  add("coaxial", {
      {14, 66, true, "ring left"}, {15, 66, true, "ring left, 2 wide"}, {16, 66, false, "inside the ring"},
      {92, 66, true, "ring right"}, {91, 66, true, "ring right, 2 wide"}, {90, 66, false, "inside the ring"},
      {53, 27, true, "ring top"}, {53, 28, true, "ring top, 2 wide"}, {53, 29, false, "inside the ring"},
      {53, 104, true, "ring bottom"}, {53, 103, true, "ring bottom, 2 wide"},
      {53, 67, true, "disc centre"}, {40, 67, true, "disc left"}, {67, 67, true, "disc right"},
      {53, 53, true, "disc top"}, {53, 81, true, "disc bottom"},
      {53, 50, false, "between ring and disc, above"}, {53, 84, false, "between ring and disc, below"},
      {39, 60, false, "left of the disc"},
      {14, 6, true, "D extension left, top"}, {14, 40, true, "D extension left"}, {14, 5, false, "above D extension left"},
      {92, 5, true, "D extension right, top"}, {92, 40, true, "D extension right"}, {92, 4, false, "above D extension right"},
      {40, 13, true, "D dimension line"}, {50, 13, true, "D dimension line"},
      {15, 13, true, "D left arrow point"}, {26, 10, true, "D left arrow base top"}, {26, 17, true, "D left arrow base bottom"},
      {24, 15, true, "D left arrow body"}, {17, 10, false, "beside the D left arrow point"},
      {92, 13, true, "D right arrow point"}, {83, 10, true, "D right arrow base top"}, {83, 16, true, "D right arrow base bottom"},
      {88, 13, true, "D right arrow body"}, {83, 17, false, "below the D right arrow base"},
      {40, 90, true, "d extension left"}, {40, 121, true, "d extension left, end"}, {40, 122, false, "below d extension left"},
      {67, 90, true, "d extension right"}, {67, 121, true, "d extension right, end"}, {67, 122, false, "below d extension right"},
      {14, 117, true, "d dimension line, left end"}, {79, 117, true, "d dimension line, right end"},
      {54, 117, true, "d dimension line"}, {13, 117, false, "left of d dimension line"}, {80, 117, false, "right of d dimension line"},
      {32, 113, true, "d left arrow base top"}, {32, 120, true, "d left arrow base bottom"}, {40, 117, true, "d left arrow point"},
      {35, 117, true, "d left arrow body"},
      {76, 114, true, "d right arrow base top"}, {76, 120, true, "d right arrow base bottom"}, {68, 117, true, "d right arrow point"},
      {73, 117, true, "d right arrow body"},
      {2, 2, false, "corner"}, {105, 2, false, "corner"}, {2, 127, false, "corner"}, {105, 127, false, "corner"},
      {100, 60, false, "right of the ring"}, {53, 129, false, "last row"},
  });
  // In the symmetric picture the right wire sits 55 columns further right, so its samples mirror
  // the left wire's. Each leader is checked at its end and one diagonal pixel past it.
  add("symmetric", {
      {27, 34, true, "left wire centre"}, {13, 34, true, "left wire left"}, {40, 34, true, "left wire right"},
      {26, 20, true, "left wire top"}, {26, 48, true, "left wire bottom"},
      {81, 34, true, "right wire centre"}, {68, 34, true, "right wire left"}, {95, 34, true, "right wire right"},
      {81, 20, true, "right wire top"}, {81, 48, true, "right wire bottom"},
      {12, 30, false, "left of the left wire"}, {41, 30, false, "right of the left wire"},
      {26, 19, false, "above the left wire"}, {26, 49, false, "below the left wire"}, {54, 50, false, "between the wires"},
      {3, 35, true, "centre line, left end"}, {108, 35, true, "centre line, right end"}, {54, 35, true, "centre line"},
      {2, 35, false, "left of the centre line"}, {109, 35, false, "right of the centre line"},
      {27, 9, true, "left vertical, top"}, {27, 84, true, "left vertical, bottom"}, {27, 60, true, "left vertical"},
      {27, 8, false, "above left vertical"}, {27, 85, false, "below left vertical"},
      {82, 9, true, "right vertical, top"}, {82, 86, true, "right vertical, bottom"}, {82, 60, true, "right vertical"},
      {82, 8, false, "above right vertical"}, {82, 87, false, "below right vertical"},
      {54, 76, true, "D dimension line"},
      {28, 76, true, "D left arrow point"}, {36, 73, true, "D left arrow base top"}, {36, 79, true, "D left arrow base bottom"},
      {33, 76, true, "D left arrow body"},
      {81, 76, true, "D right arrow point"}, {74, 73, true, "D right arrow base top"}, {74, 79, true, "D right arrow base bottom"},
      {77, 76, true, "D right arrow body"},
      {37, 23, true, "left d upper point"}, {43, 23, true, "left d upper arrow leg"}, {37, 17, true, "left d upper arrow leg"},
      {45, 17, true, "left d upper leader"}, {49, 13, true, "left d upper leader end"}, {50, 12, false, "beyond left d upper leader"},
      {17, 46, true, "left d lower point"}, {11, 46, true, "left d lower arrow leg"}, {17, 52, true, "left d lower arrow leg"},
      {12, 50, true, "left d lower leader"}, {10, 52, true, "left d lower leader end"}, {9, 53, false, "beyond left d lower leader"},
      {92, 23, true, "right d upper point"}, {98, 23, true, "right d upper arrow leg"}, {92, 17, true, "right d upper arrow leg"},
      {101, 16, true, "right d upper leader"}, {106, 11, true, "right d upper leader end"}, {107, 10, false, "beyond right d upper leader"},
      {72, 46, true, "right d lower point"}, {66, 46, true, "right d lower arrow leg"}, {72, 52, true, "right d lower arrow leg"},
      {67, 50, true, "right d lower leader"}, {65, 52, true, "right d lower leader end"}, {64, 53, false, "beyond right d lower leader"},
      {2, 2, false, "corner"}, {110, 87, false, "corner"}, {110, 2, false, "corner"}, {2, 87, false, "corner"},
  });
  // For the single wire, the pixel (76, 82) between the strokes of each open head must stay
  // background, which shows that OpenHead is not filled. (50, 103) lies between the hatch starts
  // at 43 and 53.
  add("single wire", {
      {53, 48, true, "wire top"}, {40, 61, true, "wire left"}, {67, 61, true, "wire right"},
      {53, 75, true, "wire bottom"}, {54, 62, true, "wire centre"}, {53, 46, false, "above the wire"},
      {40, 8, true, "D extension left, top"}, {40, 40, true, "D extension left"}, {40, 7, false, "above D extension left"},
      {67, 8, true, "D extension right, top"}, {67, 40, true, "D extension right"}, {67, 7, false, "above D extension right"},
      {28, 12, true, "D dimension line, left end"}, {93, 12, true, "D dimension line, right end"}, {54, 12, true, "D dimension line"},
      {27, 12, false, "left of D dimension line"}, {94, 12, false, "right of D dimension line"},
      {31, 9, true, "D left arrow base top"}, {31, 15, true, "D left arrow base bottom"}, {39, 12, true, "D left arrow point"},
      {34, 12, true, "D left arrow body"},
      {75, 9, true, "D right arrow base top"}, {75, 16, true, "D right arrow base bottom"}, {68, 12, true, "D right arrow point"},
      {72, 12, true, "D right arrow body"},
      {51, 76, true, "H extension, left end"}, {88, 76, true, "H extension, right end"}, {70, 76, true, "H extension"},
      {50, 76, false, "left of H extension"}, {89, 76, false, "right of H extension"},
      {19, 101, true, "ground, upper row"}, {86, 101, true, "ground, upper row"}, {19, 102, true, "ground, lower row"},
      {86, 102, true, "ground, lower row"}, {50, 101, true, "ground"}, {50, 102, true, "ground"},
      {18, 101, false, "left of the ground"}, {87, 102, false, "right of the ground"}, {50, 100, false, "above the ground"},
      {50, 103, false, "between hatch strokes"},
      {23, 103, true, "hatch 1 start"}, {19, 109, true, "hatch 1 end"}, {33, 103, true, "hatch 2 start"}, {25, 113, true, "hatch 2 end"},
      {43, 103, true, "hatch 3 start"}, {35, 114, true, "hatch 3 end"}, {53, 103, true, "hatch 4 start"}, {46, 114, true, "hatch 4 end"},
      {61, 103, true, "hatch 5 start"}, {55, 114, true, "hatch 5 end"}, {71, 103, true, "hatch 6 start"}, {65, 115, true, "hatch 6 end"},
      {80, 103, true, "hatch 7 start"}, {73, 115, true, "hatch 7 end"}, {85, 103, true, "hatch 8 start"}, {79, 115, true, "hatch 8 end"},
      {30, 116, false, "below the hatching"},
      {79, 77, true, "H dimension line, top"}, {79, 100, true, "H dimension line, bottom"}, {79, 88, true, "H dimension line"},
      {74, 82, true, "H upper head, left stroke end"}, {84, 82, true, "H upper head, right stroke end"},
      {76, 80, true, "H upper head, left stroke"}, {82, 80, true, "H upper head, right stroke"},
      {76, 82, false, "inside the open upper head"},
      {74, 95, true, "H lower head, left stroke end"}, {84, 95, true, "H lower head, right stroke end"},
      {76, 97, true, "H lower head, left stroke"}, {82, 97, true, "H lower head, right stroke"},
      {76, 95, false, "inside the open lower head"},
      {2, 2, false, "corner"}, {105, 2, false, "corner"}, {105, 127, false, "corner"}, {53, 129, false, "last row"},
      {20, 60, false, "left of the wire"},
  });
}

// One pixel per row, compared with the exact colour including alpha.
void TestPictures::samples() {
  QFETCH(QString, picture);
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(bool, ink);
  // Rebuilds the whole picture for each single-pixel check.
  QCOMPARE(Picture(picture).pixel(x, y), ink ? kBlack : kGrey);
}

// The box corners repeat the Text positions in each picture's element table. The two small d
// letters in the symmetric picture sit at different heights.
void TestPictures::letters_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QPoint>("box");
  QTest::addColumn<const LetterShape*>("letter");
  QTest::newRow("coaxial D") << "coaxial" << QPoint(51, 1) << &kLightCapitalD;
  QTest::newRow("coaxial d") << "coaxial" << QPoint(17, 105) << &kLightSmallD;
  QTest::newRow("symmetric D") << "symmetric" << QPoint(49, 65) << &kLightCapitalD;
  QTest::newRow("symmetric d, left wire") << "symmetric" << QPoint(37, 6) << &kLightSmallD;
  QTest::newRow("symmetric d, right wire") << "symmetric" << QPoint(95, 5) << &kLightSmallD;
  QTest::newRow("single wire D") << "single wire" << QPoint(78, 23) << &kBoldCapitalD;
  QTest::newRow("single wire H") << "single wire" << QPoint(87, 83) << &kBoldCapitalH;
}

// Pixel for pixel inside the box, and a clear 1-pixel margin around it so that the letter reads.
void TestPictures::letters() {
  QFETCH(QString, picture);
  QFETCH(QPoint, box);
  QFETCH(const LetterShape*, letter);
  const QImage image = Picture(picture);
  // Rows -1 to 10 and columns -1 to width cover the 10-row box plus a 1-pixel ring around it, all
  // of which must match InStroke exactly.
  for (int row = -1; row <= 10; ++row) {
    for (int column = -1; column <= letter->width; ++column) {
      const bool ink = InStroke(*letter, column, row);
      const QRgb actual = image.pixel(box.x() + column, box.y() + row);
      // QFAIL stops at the first wrong cell and reports its position relative to the box.
      if (actual != (ink ? kBlack : kGrey)) {
        QFAIL(qPrintable(QStringLiteral("%1: letter cell (%2,%3) should be %4")
                             .arg(QLatin1String(letter->name)).arg(column).arg(row)
                             .arg(ink ? QStringLiteral("ink") : QStringLiteral("background"))));
      }
    }
  }
}

// Runs under a QCoreApplication, without a GUI application, since the tests only read QImage
// pixels.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
