#include "tlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Opaque in the colour of the parent's face, as a caption lying on it.
    setAutoFillBackground(true);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    fit();
}

void TLabel::setAlignTop(bool alignTop)
{
    alignTop_ = alignTop;
    setAlignment(alignTop ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
    fit();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit DblClick();
}

void TLabel::fit()
{
    if (alignTop_) {
        // Keeps the height it was given; the width follows the parent.
        if (parentWidget())
            setGeometry(0, 0, parentWidget()->width(), height());
        return;
    }
    // An empty caption is measured as one space, so the label never collapses to nothing.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const QFontMetrics metrics(font());
    // The advance, widened where a glyph's ink reaches past it, so no stroke is cut off.
    const int width = std::max(metrics.horizontalAdvance(measured), metrics.boundingRect(measured).right() + 1);
    resize(width, metrics.height());
}
