#pragma once
// The decoder thread: decodes the received datagrams one by one and applies each accepted
// reply to the registry. decode() is the whole decoding of one datagram and may be called
// directly (tests, the fuzzer). Every datagram is untrusted: sizes are checked before any
// field is read, and only the source ports of the settings are accepted.

#include <oskan/dwprotocol.h>
#include <oskan/dwworkerthread.h>

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QNetworkDatagram>

#include <functional>
#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT DwMediaServerDecoder : public DwDatagramWorkerThread,
                                              public std::enable_shared_from_this<DwMediaServerDecoder>
{
    Q_OBJECT
public:
    static std::shared_ptr<DwMediaServerDecoder> instance();
    ~DwMediaServerDecoder() override;

    bool addDatagram(const QNetworkDatagram& datagram);

    // Decodes one datagram from address:port; false when it was dropped or refused.
    bool decode(const QByteArray& datagram, const QHostAddress& address, quint16 port);

protected:
    void run() override;

private:
    using Handler = std::function<bool(const Constants::DwProtocolTL&, const QByteArray&, const QHostAddress&,
                                       const quint16&)>;
    DwMediaServerDecoder();
    void initHandlers();
    bool acceptedPort(quint16 port) const;

    bool handleDiscoveryReply(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                              const quint16& port);
    bool handleServerOnline(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                            const quint16& port);
    bool handleServerOffline(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                             const quint16& port);
    bool handleProgramListItem(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                               const quint16& port);
    bool handleProgramAdded(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                            const quint16& port);
    bool handleProgramUpdated(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                              const quint16& port);
    bool handleProgramRemoved(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                              const quint16& port);
    bool handleProgramCleared(const Constants::DwProtocolTL&, const QByteArray& value, const QHostAddress& address,
                              const quint16& port);
    bool applyProgramRecord(const QByteArray& value, const QHostAddress& address, quint16 port, bool listEntry);

    QMap<int, Handler> m_handlers;
};

} // namespace Oskan
