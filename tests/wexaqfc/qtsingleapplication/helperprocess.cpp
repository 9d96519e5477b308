/*
 * Starts the helper program and talks to it by lines over its standard input and output. The
 * constructor waits for the start, the other methods work on the same QProcess, and the destructor
 * shuts down a helper that still runs.
 */
#include "helperprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <signal.h>

HelperProcess::HelperProcess(const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(SINGLEAPP_HELPER), arguments);
    m_process.waitForStarted(TimeoutMs);
}

HelperProcess::~HelperProcess()
{
    // End of input ends a serving helper cleanly, so that it unregisters; a stopped one is
    // woken first. Killing is the fallback.
    if (m_process.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_process.processId()), SIGCONT);
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(TimeoutMs))
            kill();
    }
}

qint64 HelperProcess::pid() const
{
    return m_process.processId();
}

QByteArray HelperProcess::readLine(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired())
            return QByteArray();
        // A failed wait alone does not end the loop: output may already be buffered, and only an
        // ended process without a full line gives up early.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())) && !m_process.canReadLine()
            && m_process.state() == QProcess::NotRunning)
            return QByteArray();
    }
    return m_process.readLine().trimmed();
}

void HelperProcess::writeLine(const QByteArray &line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(TimeoutMs);
}

bool HelperProcess::finish(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

int HelperProcess::exitCode() const
{
    // A helper that crashed or was killed has no exit code of its own and gives -1.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void HelperProcess::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(TimeoutMs);
    }
}

QString uniqueAppId()
{
    // The process id separates test processes, the counter calls within one: tst-4711-1, then
    // tst-4711-2.
    static int counter = 0;
    return QStringLiteral("tst-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}
