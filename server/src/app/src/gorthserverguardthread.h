#pragma once

// GorthServerGuardThread: keeps the companion program beside the server running. A pass
// (at once, then every 10 s) starts the companion from the server's folder when no copy
// from there runs. Copies of the same name that run from elsewhere are left alone: only
// the copy at the companion's own path is ever terminated, at the start of the thread
// (a stale copy) and when the thread stops, together with the copy the thread started
// itself (remembered by pid and start time, which also covers a companion that is a
// wrapper script or a link).

#include <korvoprocessutils/processutils.h>

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// File name of the companion program.
extern const QString g_strGorthServerProviderName;

class GorthServerGuardThread : public QThread
{
public:
    // The companion is expected at the application folder + "/" + its file name.
    explicit GorthServerGuardThread(QObject *parent = nullptr);
    // A companion at another path, and the time between passes (tests).
    GorthServerGuardThread(const QString &strProgramPath, int nPassIntervalMs, QObject *parent = nullptr);
    ~GorthServerGuardThread() override;

    // One pass: starts the companion when no copy from its path runs.
    void startGorthServerProvider();
    // Terminates every running copy from the companion's path.
    void killAllGorthServerProvider();
    // Wakes the thread, waits for it to end and clears the stop request. False when the
    // thread was not running.
    bool stopGuard();

    QString programPath() const { return m_strProgramPath; }

protected:
    void run() override;

private:
    // Running processes of the companion's name that run from its path.
    QList<qint64> companionsAtProgramPath() const;
    // True while the copy this thread started last still runs (same pid and the same
    // start time, so a reused pid does not count). A companion that is a wrapper or a
    // link does not run under its own name and path, so this is how it is recognised.
    bool startedCopyRuns() const;

    // The copy this thread started: pid (0 for none) and its start time in /proc.
    qint64 m_startedPid = 0;
    quint64 m_startedAt = 0;
    const QString m_strProgramPath;
    const int m_nPassIntervalMs;
    std::atomic<bool> m_bStop{false};
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    ProcessUtils m_processUtils;
};
