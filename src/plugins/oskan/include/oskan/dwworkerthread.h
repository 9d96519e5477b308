#pragma once
// The stop and wake-up machinery that the media-server worker threads share: a mutex,
// a wait condition and a stop flag. start clears the flag and starts the thread; stop
// sets it, wakes the thread and waits for it to end.

#include <oskan/oskanmedia_global.h>

#include <QList>
#include <QMutex>
#include <QNetworkDatagram>
#include <QThread>
#include <QWaitCondition>

namespace Oskan {

class OSKANMEDIA_EXPORT DwWorkerThread : public QThread
{
    Q_OBJECT
public:
    bool start();
    bool stop();

protected:
    // Called under the mutex when the thread is started, respectively has ended.
    virtual void onStarted() {}
    virtual void onStopped() {}

    mutable QMutex m_mutex;
    QWaitCondition m_wait;
    bool m_stop = true;
};

// A worker fed through a bounded queue of datagrams: producers append under the short
// lock, the thread swaps the whole queue out and works on its own copy.
class OSKANMEDIA_EXPORT DwDatagramWorkerThread : public DwWorkerThread
{
    Q_OBJECT
public:
    // Datagrams queued and not yet taken by the thread.
    int pendingCount() const;

protected:
    // Appends a copy and wakes the thread; beyond limit the datagram is dropped (logged
    // once until the thread takes the queue again).
    bool enqueue(const QNetworkDatagram& datagram, int limit);
    // Waits (waitMs < 0: without limit) until datagrams are queued and takes them all;
    // false when the thread is to stop. out may come back empty after a timed-out wait.
    bool takeAll(QList<QNetworkDatagram>& out, int waitMs);

    QList<QNetworkDatagram> m_queue;
    bool m_overflowLogged = false;
};

} // namespace Oskan
