#pragma once
// Shared pieces of the oskan tests: free loopback ports, a capturing "server" socket,
// bounded waits that keep the event loop turning, and a fixture that gives every test
// a clean registry and transport settings.

#include <testtimeout.h>

#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverprober.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwprotocol.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace oskantest {

inline quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// Waits until predicate holds or ms (times the build's factor) pass, delivering queued
// events meanwhile.
inline bool waitUntil(const std::function<bool()>& predicate, int ms = 5000)
{
    const qint64 bound = tiventest::scaledMs(ms);
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > bound)
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// A socket on 127.0.0.1 that stands for a media server: it records what the client sends.
class CaptureSocket
{
public:
    CaptureSocket() { m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }
    quint16 port() const { return m_socket.localPort(); }
    QUdpSocket& socket() { return m_socket; }
    // Takes what arrived within ms (at least count datagrams, or whatever came in time).
    QList<QNetworkDatagram> take(int count, int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_received.size() < count && timer.elapsed() < ms) {
            m_socket.waitForReadyRead(50);
            while (m_socket.hasPendingDatagrams())
                m_received.append(m_socket.receiveDatagram());
        }
        QList<QNetworkDatagram> out;
        out.swap(m_received);
        return out;
    }
    // Whatever is there now, after a short grace for in-flight datagrams.
    QList<QNetworkDatagram> drain(int graceMs = 200) { return take(1 << 30, graceMs); }

private:
    QUdpSocket m_socket;
    QList<QNetworkDatagram> m_received;
};

inline QByteArray discoveryReply(const QString& host, const QString& soft = QStringLiteral("Player"),
                                 const QString& version = QStringLiteral("1.0"), quint16 tag = 128)
{
    Oskan::DwWire::ServerInfo info{host, soft, version};
    return Oskan::DwWire::buildReply(1, tag, Oskan::DwWire::serverInfoValue(info));
}

inline QByteArray programReply(quint16 tag, qint32 total, quint32 id, quint32 index, const QString& name,
                               bool isEmpty = false)
{
    Oskan::DwWire::ProgramRecord r;
    r.total = total;
    r.id = id;
    r.index = index;
    r.name = name;
    r.isEmpty = isEmpty;
    return Oskan::DwWire::buildReply(1, tag, Oskan::DwWire::programRecordValue(r));
}

class OskanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Oskan::MediaServerList::instance()->clearMediaServer();
        settings = Oskan::DwTransportSettings();
        settings.localPort = freeUdpPort();
        settings.serverPorts = {18959, 18960};
        Oskan::DwTransportSettings::setCurrent(settings);
    }
    void TearDown() override
    {
        Oskan::DwMediaServerProber::instance()->stop();
        Oskan::DwMediaServerDecoder::instance()->stop();
        Oskan::DwMediaServerSender::instance()->stop();
        Oskan::MediadataStorage::instance()->stop();
        Oskan::MediaServerList::instance()->clearMediaServer();
        Oskan::DwTransportSettings::reset();
    }
    void apply() { Oskan::DwTransportSettings::setCurrent(settings); }
    // The sender runs, so that requests leave (to capture sockets).
    void startSender()
    {
        apply();
        Oskan::DwMediaServerSender::instance()->start();
    }
    bool decode(const QByteArray& bytes, quint16 port, const QString& ip = QStringLiteral("127.0.0.1"))
    {
        return Oskan::DwMediaServerDecoder::instance()->decode(bytes, QHostAddress(ip), port);
    }
    std::shared_ptr<Oskan::MediaServer> server(quint16 port, const QString& ip = QStringLiteral("127.0.0.1"))
    {
        return Oskan::MediaServerList::instance()->findMediaServer(ip, port);
    }

    Oskan::DwTransportSettings settings;
};

inline QList<unsigned> programIds(const std::shared_ptr<Oskan::MediaServer>& s)
{
    QList<unsigned> ids;
    for (const auto& p : s->mediaProgramList())
        ids.append(p->progId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace oskantest
