#include <oskan/dwmediaserversender.h>

#include <oskan/dwtransportsettings.h>

#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>
#include <QUdpSocket>

#include <mutex>

namespace Oskan {

std::shared_ptr<DwMediaServerSender> DwMediaServerSender::instance()
{
    static std::once_flag once;
    static std::shared_ptr<DwMediaServerSender> sender;
    std::call_once(once, [] { sender.reset(new DwMediaServerSender); });
    return sender;
}

DwMediaServerSender::DwMediaServerSender()
{
    setObjectName(QStringLiteral("MediaServerSender"));
}

DwMediaServerSender::~DwMediaServerSender()
{
    stop();
}

bool DwMediaServerSender::addDatagram(const QNetworkDatagram& datagram)
{
    const int limit = DwTransportSettings::current().senderQueueLimit;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stop || !isRunning()) {
            qWarning() << "MediaServerSender is not running, request dropped:" << datagram.data().toHex(' ');
            return false;
        }
        if (m_queue.size() >= limit) {
            if (!m_overflowLogged)
                qWarning() << "MediaServerSender queue is full, requests dropped";
            m_overflowLogged = true;
            return false;
        }
        m_queue.append(datagram);
        m_wait.wakeAll();
    }
    return true;
}

int DwMediaServerSender::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

void DwMediaServerSender::run()
{
    qInfo() << "MediaServerSender start send";
    const DwTransportSettings settings = DwTransportSettings::current();
    auto* socket = new QUdpSocket;
    if (!socket->bind(QHostAddress::Any, settings.localPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        qWarning() << "MediaServerSender bind has filed : " << socket->errorString();
    if (!socket->open(QIODevice::WriteOnly))
        qWarning() << "MediaServerSender open has filed : " << socket->errorString();

    QList<QNetworkDatagram> local;
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wait.wait(&m_mutex);
            if (m_stop)
                break;
            local.swap(m_queue);
            m_overflowLogged = false;
        }
        for (const QNetworkDatagram& d : local) {
            if (socket->writeDatagram(d) <= 0)
                qDebug() << "send data failed:" << d.data().toHex();
        }
        local.clear();
    }
    socket->close();
    delete socket;
    qInfo() << "MediaServerSender stop send";
}

} // namespace Oskan
