#pragma once

// GorthServerGuardThread: keeps the companion program beside the server running. A pass
// (at once, then every 10 s) starts the companion from the server's folder when no copy
// from there runs. Copies of the same name that run from elsewhere are left alone: only
// the copy at the companion's own path is ever terminated, at the start of the thread
// (a stale copy) and when the thread stops.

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

    const QString m_strProgramPath;
    const int m_nPassIntervalMs;
    std::atomic<bool> m_bStop{false};
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    ProcessUtils m_processUtils;
};
