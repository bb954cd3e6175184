#pragma once
// How the group frames draw: the classic etched line with the caption set into its top edge and
// the window's face inside, and no mark of the focus that the arrow keys can give a frame.

#include <QProxyStyle>

class ClassicFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Builds on Qt's classic "Windows" style (or the program's style where that is missing).
    ClassicFrameStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};
