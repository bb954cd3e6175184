// Start-up and end of the program.

#include "first_paint_exit.h"
#include "platform/application.h"
#include "unit1.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // One look on every desktop, whatever style the desktop would lend.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TApplication application(app);

    FirstPaintExit firstPaintExit;
    const auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    if (FirstPaintExit::Wanted())
        form->installEventFilter(&firstPaintExit);
    form->show();
    app.exec();
    return 0;
}
