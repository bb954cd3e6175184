#pragma once
// A push button with a glyph left of its caption. The glyph image holds two equal square cells
// side by side: the normal glyph, shown while the button is up or pressed, and the disabled one.

#include <QImage>
#include <QPushButton>

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr);

  void setGlyph(const QImage& twoCellGlyph);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage glyph_;
};
