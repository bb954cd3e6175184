#include "desktop_centre.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint DesktopCentredPosition(const QRect& desktop, const QSize& outerSize)
{
    const int left = std::max(0, (desktop.width() - outerSize.width()) / 2);
    const int top = std::max(0, (desktop.height() - outerSize.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

void CentreOnDesktop(QWidget& window)
{
    const QScreen* const screen = window.screen();
    if (!screen)
        return;
    // Before the window manager has framed the window its outer size is the inside size.
    window.move(DesktopCentredPosition(screen->virtualGeometry(), window.frameGeometry().size()));
}
