/*
 * Receives UDP datagrams on the local port in its own thread and hands them to the decoder's
 * queue, so that decoding does not hold up reading. start() and stop() work through the m_stop
 * flag, which run() looks at between waits.
 */
#include <oskan/dwmediaserverreceiver.h>

#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwtransportsettings.h>

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace Oskan {

DwMediaServerReceiver::DwMediaServerReceiver()
{
    setObjectName(QStringLiteral("MediaServerReceiver"));
}

DwMediaServerReceiver::~DwMediaServerReceiver()
{
    stop();
}

bool DwMediaServerReceiver::start()
{
    if (isRunning())
        return true;
    // stop() leaves the flag set, so it must be cleared before the thread starts or run() would
    // leave its loop at once.
    m_stop = false;
    m_ready = false;
    QThread::start(QThread::InheritPriority);
    return true;
}

bool DwMediaServerReceiver::stop()
{
    m_stop = true;
    // run() may be inside a wait of up to 1000 ms, so this can block for about a second.
    if (isRunning())
        wait();
    return true;
}

void DwMediaServerReceiver::run()
{
    qInfo() << "MediaServerReceiver start receive";
    const DwTransportSettings settings = DwTransportSettings::current();
    // Created here and not in the constructor, because a Qt socket belongs to the thread that
    // creates it.
    auto* socket = new QUdpSocket;
    // Sharing is needed because the sender binds the same local port.
    if (!socket->bind(QHostAddress::AnyIPv4, settings.localPort,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        qWarning() << "MediaServerReceiver bind has filed : " << socket->errorString();
    if (!socket->open(QIODevice::ReadOnly))
        qWarning() << "MediaServerReceiver open has filed : " << socket->errorString();
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, settings.receiveBufferSize);
    // Linux caps the buffer at net.core.rmem_max (and reports twice the size it keeps).
    const int granted = socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    m_granted = granted;
    static std::atomic<bool> grantLogged{false};
    if (!grantLogged.exchange(true))
        qInfo() << "MediaServerReceiver receive buffer asked" << settings.receiveBufferSize << "granted" << granted;
    // Set after a failed bind too: it says that set-up is over, not that data can arrive.
    m_ready = true;

    const auto decoder = DwMediaServerDecoder::instance();
    while (!m_stop) {
        if (socket->state() != QAbstractSocket::BoundState) {
            // Nothing can arrive on a socket that failed to bind; look at the flag now and then.
            msleep(100);
            continue;
        }
        if (!socket->waitForReadyRead(1000))
            continue;
        // One wake-up can stand for several datagrams, so the socket is emptied before the next
        // wait.
        while (socket->hasPendingDatagrams()) {
            decoder->addDatagram(socket->receiveDatagram());
            socket->flush();
        }
    }
    socket->close();
    delete socket;
    qInfo() << "MediaServerReceiver stop receive";
}

} // namespace Oskan
