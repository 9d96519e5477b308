#pragma once

// Bounded waits on a condition for the tests, keeping the thread's events flowing; the
// bound scales with the build's factor (testtimeout.h).

#include "../../../support/testtimeout.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace testhelpers {

constexpr int kWaitMs = 20000;

inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kWaitMs)
{
    QDeadlineTimer deadline(tiventest::scaledMs(timeoutMs));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

} // namespace testhelpers
