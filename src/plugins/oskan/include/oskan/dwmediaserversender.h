#pragma once
// The sender thread: writes every queued request from the local port. Requests queued
// while the thread does not run are dropped and logged (a take played minutes later
// would be wrong), and the queue is bounded.

#include <oskan/dwworkerthread.h>

#include <QList>
#include <QNetworkDatagram>

#include <memory>

class QUdpSocket;

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerSender : public DwDatagramWorkerThread,
                                             public std::enable_shared_from_this<DwMediaServerSender>
{
    Q_OBJECT
public:
    static std::shared_ptr<DwMediaServerSender> instance();
    ~DwMediaServerSender() override;

    // Queues a copy and wakes the thread; false when the datagram was dropped.
    bool addDatagram(const QNetworkDatagram& datagram);

protected:
    void run() override;
    void onStarted() override { m_queue.clear(); }
    void onStopped() override { m_queue.clear(); }

private:
    DwMediaServerSender();

};

} // namespace Oskan
