#pragma once
// Waits until a timer of the given interval has fired. Qt fires timers in the order they
// fall due, so timers the code under test started earlier with a shorter interval have had
// their turn by then: a test can check that deferred work did nothing (ran on a deleted
// object, rebuilt once more) without a fixed sleep. Bounded like every other wait.

#include "testtimeout.h"

#include <QTest>
#include <QTimer>

namespace tiventest {

inline bool timerPassed(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    return QTest::qWaitFor([&timer] { return !timer.isActive(); }, scaledMs(5000) + ms);
}

} // namespace tiventest
