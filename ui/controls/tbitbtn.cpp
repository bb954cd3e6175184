#include "controls/tbitbtn.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kGlyphCaptionGap = 4;

// Where an item of the given length starts so that it is centred in the available length; an
// odd spare pixel goes to the leading margin.
int CentredStart(int available, int length) {
  const int spare = available - length;
  return spare - spare / 2;
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::setGlyph(const QImage& twoCellGlyph) {
  glyph_ = twoCellGlyph;
  update();
}

void TBitBtn::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);

  // The bevel, the default outline and the focus frame come from the style; the label is ours.
  QStyleOptionButton option;
  initStyleOption(&option);
  if (isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  const int cellWidth = glyph_.width() / 2;
  const QImage cell = glyph_.isNull() ? QImage()
                                      : glyph_.copy(isEnabled() ? 0 : cellWidth, 0, cellWidth, glyph_.height());
  const QString caption = text();
  const QSize captionSize = fontMetrics().size(Qt::TextShowMnemonic, caption);
  const int gap = !cell.isNull() && !caption.isEmpty() ? kGlyphCaptionGap : 0;

  const int pressShift = isDown() ? 1 : 0;
  const int left = CentredStart(width(), cell.width() + gap + captionSize.width()) + pressShift;
  const QPoint glyphAt(left, CentredStart(height(), cell.height()) + pressShift);
  const QRect captionRect(QPoint(left + cell.width() + gap, CentredStart(height(), captionSize.height()) + pressShift),
                          captionSize);

  if (!cell.isNull()) painter.drawImage(glyphAt, cell);
  const QPalette::ColorGroup group = !isEnabled()        ? QPalette::Disabled
                                     : isActiveWindow() ? QPalette::Active
                                                        : QPalette::Inactive;
  painter.setPen(palette().color(group, QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption);
}
