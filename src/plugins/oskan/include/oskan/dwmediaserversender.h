#pragma once
// The sender thread: writes every queued request from the local port. Requests queued
// while the thread does not run are dropped and logged (a take played minutes later
// would be wrong), and the queue is bounded.

#include <oskan/oskanmedia_global.h>

#include <QList>
#include <QMutex>
#include <QNetworkDatagram>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class QUdpSocket;

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerSender : public QThread,
                                             public std::enable_shared_from_this<DwMediaServerSender>
{
    Q_OBJECT
public:
    static std::shared_ptr<DwMediaServerSender> instance();
    ~DwMediaServerSender() override;

    // Queues a copy and wakes the thread; false when the datagram was dropped.
    bool addDatagram(const QNetworkDatagram& datagram);
    bool start();
    bool stop();

    // Datagrams queued and not yet taken by the thread.
    int pendingCount() const;

protected:
    void run() override;

private:
    DwMediaServerSender();

    mutable QMutex m_mutex;
    QWaitCondition m_wait;
    QList<QNetworkDatagram> m_queue;
    bool m_stop = true;
    bool m_running = false;
    bool m_overflowLogged = false;
};

} // namespace Oskan
