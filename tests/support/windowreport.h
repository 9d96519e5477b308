#pragma once
// The report a driver inside a running window writes (<out>/report.txt, one line per
// step), read while the window still runs, for tests that act on the device between two
// of its steps.
#include "testtimeout.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace tiventest {

inline QStringList readReport(const QString& out)
{
    QFile file(out + QStringLiteral("/report.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits while the window runs until its report holds `line`; false when the window ended
// or the time ran out first.
inline bool waitForLine(QProcess& window, const QString& out, const QString& line, int ms)
{
    const QDeadlineTimer deadline(scaledMs(ms));
    while (!readReport(out).contains(line)) {
        if (window.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        window.waitForFinished(50);
    }
    return true;
}

} // namespace tiventest
