// Start-up and end of the program.

#include "platform/application.h"
#include "unit1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// For the start-up benchmark only (scripts/bench-startup): with FIDERON_EXIT_AFTER_FIRST_PAINT=1
// the program writes "first-paint <CLOCK_MONOTONIC ns>" once its first frame is painted and
// flushed, then quits. Twin of stress/startup/first_paint_exit.h.
class FirstPaintExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    // One look on every desktop, whatever style the desktop would lend.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TApplication application(app);

    FirstPaintExit firstPaintExit;
    const auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    if (qEnvironmentVariableIntValue("FIDERON_EXIT_AFTER_FIRST_PAINT") == 1)
        form->installEventFilter(&firstPaintExit);
    form->show();
    app.exec();
    return 0;
}
