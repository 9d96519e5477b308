#include <oskan/dwworkerthread.h>

#include <QMutexLocker>

namespace Oskan {

bool DwWorkerThread::start()
{
    if (isRunning())
        return true;
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
        onStarted();
    }
    QThread::start(QThread::InheritPriority);
    return true;
}

bool DwWorkerThread::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wait.wakeAll();
    }
    if (isRunning())
        wait();
    QMutexLocker lock(&m_mutex);
    onStopped();
    return true;
}

} // namespace Oskan
