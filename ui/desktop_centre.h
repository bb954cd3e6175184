#pragma once
// Placing the main window in the middle of the whole desktop, the area that spans all monitors.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The outer top-left corner for a window of the given outer size (frame and title bar included):
// half the spare width and height, the remainder dropped, never left of or above the desktop.
QPoint DesktopCentredPosition(const QRect& desktop, const QSize& outerSize);

// Moves a top-level window there, by its outer size as far as it is known yet.
void CentreOnDesktop(QWidget& window);
