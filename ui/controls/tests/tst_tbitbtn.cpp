// The glyph button: glyph, 4-pixel gap and caption centred in the button (odd spare pixel to the
// left and top), shifted one pixel right and down while pressed, the disabled cell when disabled,
// and the default outline from the style.

#include "controls/tbitbtn.h"

#include "assets/pictures.h"

#include <QPainter>
#include <QtTest>

#include <set>
#include <utility>

namespace {

const QColor kCaptionColour(255, 0, 255);  // in neither glyph, so caption ink is easy to find
constexpr int kCell = 18;
constexpr int kGap = 4;

QFont ButtonFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);  // caption pixels come out in the exact pen colour
  return font;
}

void SetUp(TBitBtn& button, const QString& caption, QSize size, const QImage& glyph) {
  button.setFont(ButtonFont());
  QPalette palette = button.palette();
  palette.setColor(QPalette::ButtonText, kCaptionColour);  // all colour groups
  button.setPalette(palette);
  button.setText(caption);
  button.setGlyph(glyph);
  button.resize(size);
}

std::set<std::pair<int, int>> CaptionInk(const QImage& image) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == kCaptionColour.rgb()) ink.insert({x, y});
    }
  }
  return ink;
}

}  // namespace

class TestTBitBtn : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void defaultButtonShowsItsOutline();
};

void TestTBitBtn::layout_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<bool>("down");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("calculate button") << QStringLiteral("Расчет") << QSize(121, 33) << true << false << true;
  QTest::newRow("exit button") << QStringLiteral("Выход") << QSize(137, 33) << false << false << true;
  QTest::newRow("odd spare both ways") << QStringLiteral("Расчет") << QSize(122, 34) << true << false << true;
  QTest::newRow("pressed") << QStringLiteral("Расчет") << QSize(121, 33) << true << true << true;
  QTest::newRow("exit pressed") << QStringLiteral("Выход") << QSize(137, 33) << false << true << true;
  QTest::newRow("disabled") << QStringLiteral("Выход") << QSize(137, 33) << false << false << false;
}

void TestTBitBtn::layout() {
  QFETCH(QString, caption);
  QFETCH(QSize, size);
  QFETCH(bool, ok);
  QFETCH(bool, down);
  QFETCH(bool, enabled);

  const QImage glyph = ok ? assets::OkGlyph() : assets::AbortGlyph();
  TBitBtn button;
  SetUp(button, caption, size, glyph);
  button.setEnabled(enabled);
  button.setDown(down);
  const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(shown.size(), size);

  // The expected layout, worked out from the button's size and the caption's measured size.
  const QSize captionSize = QFontMetrics(ButtonFont()).size(Qt::TextShowMnemonic, caption);
  const int spareWidth = size.width() - (kCell + kGap + captionSize.width());
  const int shift = down ? 1 : 0;
  const int left = spareWidth - spareWidth / 2 + shift;
  const int glyphTop = (size.height() - kCell) - (size.height() - kCell) / 2 + shift;
  const int captionTop = (size.height() - captionSize.height()) - (size.height() - captionSize.height()) / 2 + shift;

  // Every opaque pixel of the cell in use is where it belongs.
  const QImage cell = glyph.copy(enabled ? 0 : kCell, 0, kCell, kCell);
  int checked = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (qAlpha(cell.pixel(x, y)) == 0) continue;
      ++checked;
      if (shown.pixel(left + x, glyphTop + y) != cell.pixel(x, y)) {
        QFAIL(qPrintable(QStringLiteral("glyph pixel %1,%2 is not at %3,%4").arg(x).arg(y).arg(left + x).arg(glyphTop + y)));
      }
    }
  }
  QVERIFY(checked > 40);

  // The caption: the same ink as the text drawn at the expected place on its own.
  QImage reference(size, QImage::Format_ARGB32);
  reference.fill(Qt::transparent);
  {
    QPainter painter(&reference);
    painter.setFont(ButtonFont());
    painter.setPen(kCaptionColour);
    painter.drawText(QRect(QPoint(left + kCell + kGap, captionTop), captionSize),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption);
  }
  const auto expectedInk = CaptionInk(reference);
  QVERIFY(expectedInk.size() > 20);
  QCOMPARE(CaptionInk(shown), expectedInk);
}

// The calculate button is the default one; the style marks that with its outline.
void TestTBitBtn::defaultButtonShowsItsOutline() {
  TBitBtn button;
  SetUp(button, QStringLiteral("Расчет"), QSize(121, 33), assets::OkGlyph());
  const QImage plain = button.grab().toImage();
  button.setDefault(true);
  QVERIFY(button.isDefault());
  const QImage asDefault = button.grab().toImage();
  QVERIFY(plain != asDefault);
}

QTEST_MAIN(TestTBitBtn)
#include "tst_tbitbtn.moc"
