#include "tlistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::setItems(const QStringList& texts, int itemHeight)
{
    for (const QString& text : texts) {
        auto* const item = new QListWidgetItem(text, this);  // owned by the list
        item->setSizeHint(QSize(0, itemHeight));
    }
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before)
        emit Click();
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonPressed_ = true;
    QListWidget::mousePressEvent(event);
}

// The selection follows the pointer while the button is down; the click is reported once, when
// the button is let go, whether or not the selection changed.
void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && leftButtonPressed_) {
        leftButtonPressed_ = false;
        emit Click();
    }
}
