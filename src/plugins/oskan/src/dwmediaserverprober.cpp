/*
 * Looks for media servers by sending a discovery request to the broadcast addresses at a set
 * interval, from its own thread. Requests go out through DwMediaServerSender, which must be
 * running or they are dropped; replies come back through the decoder, which renews the server's
 * last-seen time. After a full interval without a wake-up, run() sets those servers offline whose
 * time is too far off.
 */
#include <oskan/dwmediaserverprober.h>

#include <oskan/dwmediaserverencoder.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/mediaserverlist.h>

#include <QDebug>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QNetworkInterface>

#include <mutex>

namespace Oskan {

std::shared_ptr<DwMediaServerProber> DwMediaServerProber::instance()
{
    static std::once_flag once;
    static std::shared_ptr<DwMediaServerProber> prober;
    std::call_once(once, [] { prober.reset(new DwMediaServerProber); });
    return prober;
}

DwMediaServerProber::DwMediaServerProber()
{
    setObjectName(QStringLiteral("MediaServerProber"));
}

DwMediaServerProber::~DwMediaServerProber()
{
    stop();
}

QList<QHostAddress> DwMediaServerProber::getBroadcastAddresses() const
{
    const DwTransportSettings settings = DwTransportSettings::current();
    QList<QNetworkAddressEntry> entries;
    if (settings.addressEntries) {
        entries = settings.addressEntries();
    } else {
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
            entries += i.addressEntries();
    }
    QList<QHostAddress> out;
    for (const QNetworkAddressEntry& e : entries) {
        if (e.broadcast().isNull())
            continue;
        if (e.ip() == QHostAddress(QHostAddress::LocalHost))
            continue;
        bool ok = false;
        e.ip().toIPv4Address(&ok);
        if (!ok)
            continue;
        out.append(e.broadcast());
    }
    return out;
}

void DwMediaServerProber::sendMediaServerDiscoveryPackage()
{
    // Built once, so all copies carry the same sequence number: 2 ports and 3 broadcast addresses
    // give 6 datagrams with one number.
    QByteArray bytes;
    DwMediaServerEncoder::instance()->getMediaServerDiscoveryRequest(bytes);
    const auto sender = DwMediaServerSender::instance();
    for (const quint16 port : DwTransportSettings::current().discoveryPorts)
        for (const QHostAddress& address : getBroadcastAddresses())
            sender->addDatagram(QNetworkDatagram(bytes, address, port));
}

void DwMediaServerProber::checkOfflineServers(const QDateTime& now)
{
    const qint64 limit = DwTransportSettings::current().offlineAfterMs;
    auto* list = MediaServerList::instance();
    const int count = list->mediaServerCount();
    for (int i = 0; i < count; ++i) {
        const auto server = list->mediaServerAt(i);
        if (!server)
            continue;
        const QDateTime seen = server->lastSeenTime();
        if (!seen.isValid())
            continue;
        // The absolute difference also catches a clock that was set back: with a limit of 5000, a
        // last-seen time 6000 ms in the future counts as offline. A server with no valid time was
        // skipped above.
        if (qAbs(seen.msecsTo(now)) > limit)
            server->setOnlineStatus(false);
    }
}

void DwMediaServerProber::run()
{
    qInfo() << "MediaServerProber start probe";
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_stop)
                break;
        }
        sendMediaServerDiscoveryPackage();
        const int period = DwTransportSettings::current().probeIntervalMs;
        QMutexLocker lock(&m_mutex);
        // Tested again under the lock that the wait uses: a stop during sending could otherwise
        // have its wake-up missed, and the thread would sleep for a whole period.
        if (m_stop)
            break;
        const bool woken = m_wait.wait(&m_mutex, period);
        if (m_stop)
            break;
        // The mutex is still held here, so nothing that checkOfflineServers() reaches may lock it.
        if (!woken)
            checkOfflineServers(QDateTime::currentDateTime());
    }
    qInfo() << "MediaServerProber stop probe";
}

} // namespace Oskan
