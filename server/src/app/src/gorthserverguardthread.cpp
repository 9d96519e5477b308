#include "gorthserverguardthread.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemologger/pemospdlog.h>

#include <QCoreApplication>
#include <QDir>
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

void GorthServerGuardThread::startGorthServerProvider()
{
    if (!companionsAtProgramPath().isEmpty())
        return;
    PEMO_LOG(1, " GorthServerProvider is not running . Start !!!  ");
    // Not checked: the next pass tries again.
    QProcess::startDetached(m_strProgramPath, QStringList());
}

void GorthServerGuardThread::killAllGorthServerProvider()
{
    const QList<qint64> lstPid = companionsAtProgramPath();
    for (qint64 pid : lstPid)
        m_processUtils.terminateProcess(pid);
}

bool GorthServerGuardThread::stopGuard()
{
    {
        QMutexLocker locker(&m_mutex);
        m_bStop.store(true);
        m_waitCondition.wakeAll();
    }
    const bool bRunning = isRunning();
    const bool bResult = bRunning && wait();
    m_bStop.store(false);
    return bResult;
}
