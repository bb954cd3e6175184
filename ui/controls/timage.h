#pragma once
// A picture box: shows its picture at natural size from its top-left corner, clipped to the box.
// Where the picture does not reach, the parent's background shows through.

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The box keeps its geometry whatever the picture's size.
  void setPicture(const QImage& picture);
  const QImage& picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
