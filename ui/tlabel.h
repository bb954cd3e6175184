#pragma once
// A caption that sizes itself to its text, keeping its left and top edge, on one line. A label
// aligned to the top instead spans its parent's width and centres its text.

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    // Replaces the caption and fits the label to it.
    void setCaption(const QString& caption);

    void setAlignTop(bool alignTop);
    bool alignTop() const { return alignTop_; }

signals:
    // A double click with the left mouse button.
    void DblClick();

protected:
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fit();

    bool alignTop_ = false;
};
