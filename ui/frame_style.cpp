/*
 * A proxy over Qt's "Windows" style that clears the focus flag before drawing a group box, so a
 * frame holding the focus looks unfocused. All other drawing passes through unchanged.
 */
#include "frame_style.h"

#include <QStyleFactory>
#include <QStyleOptionGroupBox>

ClassicFrameStyle::ClassicFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            // The flag is cleared on a copy, so the caller's option stays as it was.
            QStyleOptionGroupBox unfocused(*frame);
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
