#include "workthread.h"

#include <QtDebug>

namespace Core {
namespace Internal {

WorkThread::WorkThread(QObject* parent)
    : QThread(parent)
{
}

WorkThread::~WorkThread()
{
    stopRun();
}

void WorkThread::run()
{
    qDebug() << "-----> [DeviceSave] Thread running.";
    while (m_running) {
        if (!m_paused && m_callback)
            m_callback();
        QMutexLocker lock(&m_mutex);
        // Checked under the mutex so that a stop between the test and the wait is not lost.
        if (m_running)
            m_wait.wait(&m_mutex, kIntervalMs);
    }
    qDebug() << "-----> [DeviceSave] Thread stop.";
}

void WorkThread::stopRun()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_wait.wakeAll();
    }
    if (isRunning() && !wait())
        qWarning() << "-----> [DeviceSave] Thread no normal exit.";
    qDebug() << "-----> [DeviceSave] Thread normal exit.";
}

} // namespace Internal
} // namespace Core
