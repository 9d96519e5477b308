/*
 * Sends queued datagrams over UDP from its own thread. addDatagram() accepts work only while that
 * thread runs, and run() takes the queue in batches and writes each batch in order until takeAll()
 * returns false.
 */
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
    {
        QMutexLocker lock(&m_mutex);
        // Requests made before the start are dropped, not kept, so outdated ones do not go out
        // later. The lock ends with this block, before enqueue() is called.
        if (m_stop || !isRunning()) {
            qWarning() << "MediaServerSender is not running, request dropped:" << datagram.data().toHex(' ');
            return false;
        }
    }
    return enqueue(datagram, DwTransportSettings::current().senderQueueLimit);
}

void DwMediaServerSender::run()
{
    qInfo() << "MediaServerSender start send";
    const DwTransportSettings settings = DwTransportSettings::current();
    auto* socket = new QUdpSocket;
    // Binding to the local port makes requests leave from the port the receiver listens on, so
    // servers that answer to the source port reach it.
    if (!socket->bind(QHostAddress::Any, settings.localPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        qWarning() << "MediaServerSender bind has filed : " << socket->errorString();
    if (!socket->open(QIODevice::WriteOnly))
        qWarning() << "MediaServerSender open has filed : " << socket->errorString();

    QList<QNetworkDatagram> local;
    while (takeAll(local, -1)) {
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
