#pragma once
// What the window tests share: the start-up as main() does it, and the user's hands.

#include "platform/application.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

#define FIDERON_WINDOW_TEST_MAIN(TestClass)                  \
    int main(int argc, char* argv[])                         \
    {                                                        \
        QApplication::setStyle(QStringLiteral("Fusion"));    \
        QApplication app(argc, argv);                        \
        TApplication application(app);                       \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }

// A key as the user types it: to whichever control has the focus now.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* const focus = QApplication::focusWidget();
    QVERIFY2(focus, "no control has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// Shows the window and waits until it is the active one, as it is in front of the user.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Through the window system, so that Qt itself makes a double click of two quick clicks.
inline void DoubleClick(QWidget& control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint centre = control.mapTo(control.window(), control.rect().center());
    QTest::mouseDClick(control.window()->windowHandle(), button, Qt::NoModifier, centre);
}

// Runs the event loop, as main() does, until the window's closing ends it; its exit code.
inline int ExitCodeAfter(const std::function<void()>& action)
{
    QTimer watchdog;  // ends the loop if the window's closing did not
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, action);
    return QApplication::exec();
}
