#include "controls/timage.h"

#include <QPainter>

// No background fill: the uncovered part of the box belongs to the parent.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

const QImage& TImage::picture() const { return picture_; }

void TImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);  // clipped to the box
  painter.drawImage(QPoint(0, 0), picture_);
}
