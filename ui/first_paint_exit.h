#pragma once
// The start-up benchmark's stop watch (scripts/bench-startup): with FIDERON_EXIT_AFTER_FIRST_PAINT=1
// the program writes "first-paint <ns>" (CLOCK_MONOTONIC) once its window's first frame is painted,
// then quits. fideron2 and the bare window it is measured against share it, so that both are
// stopped at the same point.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

class FirstPaintExit : public QObject {
public:
    static bool Wanted() { return qEnvironmentVariableIntValue("FIDERON_EXIT_AFTER_FIRST_PAINT") == 1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued, so that it runs once the frame has been painted and flushed to the screen.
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
