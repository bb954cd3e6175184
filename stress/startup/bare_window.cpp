// The least a Qt Widgets program does before its first frame, as the start-up benchmark's
// yardstick: the style and window font fideron2 uses, and one window of fideron2's inside size
// with one label. Whatever fideron2 costs beyond this is its own.

#include "first_paint_exit.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Фидерон 2"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setFixedSize(408, 333);
    QLabel label(QStringLiteral("Волновое сопротивление"), &window);
    label.move(8, 8);

    FirstPaintExit firstPaintExit;
    if (FirstPaintExit::Wanted())
        window.installEventFilter(&firstPaintExit);
    window.show();
    return app.exec();
}
