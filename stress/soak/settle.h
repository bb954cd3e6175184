#pragma once
// Lets the event loop run until a condition holds, as the program would between two user actions.

#include <QCoreApplication>
#include <QtTest>

namespace soak {

// Most conditions hold after a few turns of the loop; only then does it fall back to waiting
// in small sleeps, up to `timeoutMs`.
template <class Condition>
bool Settle(Condition condition, int timeoutMs = 2000)
{
    for (int turn = 0; turn < 50 && !condition(); ++turn)
        QCoreApplication::processEvents();
    return condition() || QTest::qWaitFor(condition, timeoutMs);
}

}  // namespace soak
