#include "gorthserverguardthread.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemologger/pemospdlog.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

const QString g_strGorthServerProviderName = QStringLiteral("GorthServerProvider.exe");

namespace {

constexpr int kPassIntervalMs = 10000;

QString defaultProgramPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                    g_strGorthServerProviderName);
}

// The path as /proc reports executables: symbolic links resolved.
QString resolvedPath(const QString &strPath)
{
    const QString canonical = QFileInfo(strPath).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(strPath) : canonical;
}

// Field 22 of /proc/<pid>/stat (start time in clock ticks since boot); 0 when the
// process is gone or a zombie.
quint64 processStartTime(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // The command name (field 2) may hold blanks and parentheses: fields count from
    // after its last ")".
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // fields[0] is field 3 (the state), so field 22 is fields[19].
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X")
        return 0;
    return fields[19].toULongLong();
}

} // namespace

GorthServerGuardThread::GorthServerGuardThread(QObject *parent)
    : GorthServerGuardThread(defaultProgramPath(), kPassIntervalMs, parent)
{
}

GorthServerGuardThread::GorthServerGuardThread(const QString &strProgramPath, int nPassIntervalMs, QObject *parent)
    : QThread(parent), m_strProgramPath(strProgramPath), m_nPassIntervalMs(nPassIntervalMs)
{
}

GorthServerGuardThread::~GorthServerGuardThread()
{
    stopGuard();
}

void GorthServerGuardThread::run()
{
    ZelkBreakpad::installThreadCrashStack();
    PEMO_LOG(1, " Start GorthServerProvider guard thread ");
    // A copy left over from an earlier run goes first; the first pass starts a fresh one.
    killAllGorthServerProvider();
    while (!m_bStop.load()) {
        startGorthServerProvider();
        QMutexLocker locker(&m_mutex);
        // Checked again under the mutex so that a stop during the pass is not missed.
        if (m_bStop.load())
            break;
        m_waitCondition.wait(&m_mutex, static_cast<unsigned long>(m_nPassIntervalMs));
    }
    killAllGorthServerProvider();
    PEMO_LOG(1, " Exit GorthServerProvider guard thread ");
}

QList<qint64> GorthServerGuardThread::companionsAtProgramPath() const
{
    const QString strName = QFileInfo(m_strProgramPath).fileName();
    const QString strExpected = resolvedPath(m_strProgramPath);
    QList<qint64> lstPid;
    m_processUtils.findProcessesByName(strName, lstPid);
    QList<qint64> lstAtPath;
    for (qint64 pid : qAsConst(lstPid)) {
        if (m_processUtils.getProcessPath(pid) == strExpected)
            lstAtPath.append(pid);
    }
    return lstAtPath;
}

bool GorthServerGuardThread::startedCopyRuns() const
{
    return m_startedPid > 0 && processStartTime(m_startedPid) == m_startedAt;
}

void GorthServerGuardThread::startGorthServerProvider()
{
    if (startedCopyRuns() || !companionsAtProgramPath().isEmpty())
        return;
    PEMO_LOG(1, " GorthServerProvider is not running . Start !!!  ");
    // A failed start is not reported: the next pass tries again.
    qint64 pid = 0;
    if (QProcess::startDetached(m_strProgramPath, QStringList(), QString(), &pid)) {
        m_startedPid = pid;
        m_startedAt = processStartTime(pid);
    } else {
        m_startedPid = 0;
        m_startedAt = 0;
    }
}

void GorthServerGuardThread::killAllGorthServerProvider()
{
    QList<qint64> lstPid = companionsAtProgramPath();
    if (startedCopyRuns() && !lstPid.contains(m_startedPid))
        lstPid.append(m_startedPid);
    for (qint64 pid : qAsConst(lstPid))
        m_processUtils.terminateProcess(pid);
    m_startedPid = 0;
    m_startedAt = 0;
}

bool GorthServerGuardThread::stopGuard()
{
    // Looked at before the wake: once woken the thread may end before this thread goes on.
    const bool bRunning = isRunning();
    {
        QMutexLocker locker(&m_mutex);
        m_bStop.store(true);
        m_waitCondition.wakeAll();
    }
    const bool bResult = bRunning && wait();
    m_bStop.store(false);
    return bResult;
}
