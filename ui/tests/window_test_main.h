#pragma once
// The start-up of a window test: the program's style and application object, as main() makes them.

#include "platform/application.h"

#include <QApplication>
#include <QtTest>

#define FIDERON_WINDOW_TEST_MAIN(TestClass)                  \
    int main(int argc, char* argv[])                         \
    {                                                        \
        QApplication::setStyle(QStringLiteral("Fusion"));    \
        QApplication app(argc, argv);                        \
        TApplication application(app);                       \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }
