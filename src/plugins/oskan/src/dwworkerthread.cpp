/*
 * Runs a worker thread with a stop flag and, on top of it, a bounded datagram queue. Producers
 * append under the mutex and wake the worker, which takes the whole queue in one swap.
 */
#include <oskan/dwworkerthread.h>

#include <QDebug>
#include <QMutexLocker>

namespace Oskan {

bool DwWorkerThread::start()
{
    if (isRunning())
        return true;
    {
        QMutexLocker lock(&m_mutex);
        // A flag left from an earlier stop() would make takeAll() return false at once after a
        // restart.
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
    // The mutex is free by now, since the worker needs it to see the flag and return.
    if (isRunning())
        wait();
    QMutexLocker lock(&m_mutex);
    onStopped();
    return true;
}

int DwDatagramWorkerThread::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

bool DwDatagramWorkerThread::enqueue(const QNetworkDatagram& datagram, int limit)
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.size() >= limit) {
        // One warning per overflow: the flag is cleared again when takeAll() empties the queue.
        if (!m_overflowLogged)
            qWarning() << objectName() << "queue is full, datagrams dropped";
        m_overflowLogged = true;
        return false;
    }
    m_queue.append(datagram);
    m_wait.wakeAll();
    return true;
}

bool DwDatagramWorkerThread::takeAll(QList<QNetworkDatagram>& out, int waitMs)
{
    QMutexLocker lock(&m_mutex);
    if (waitMs < 0) {
        while (m_queue.isEmpty() && !m_stop)
            m_wait.wait(&m_mutex);
    } else if (m_queue.isEmpty() && !m_stop) {
        m_wait.wait(&m_mutex, waitMs);
    }
    if (m_stop)
        return false;
    // Pass in an empty list, as the swap puts its old content into the queue. After a timeout the
    // result can be empty although true is returned.
    out.swap(m_queue);
    m_overflowLogged = false;
    return true;
}

} // namespace Oskan
