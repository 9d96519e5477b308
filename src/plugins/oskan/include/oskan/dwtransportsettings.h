#pragma once
// Ports, periods and the interface list of the media-server transport. The defaults are
// the protocol's own; tests replace them (free loopback ports, a faked interface list,
// short periods) before they start the threads.

#include <oskan/oskanmedia_global.h>

#include <QList>
#include <QNetworkAddressEntry>

#include <functional>

namespace Oskan {

struct OSKANMEDIA_EXPORT DwTransportSettings
{
    // Local port of the sender and the receiver: requests leave from it, replies come to it.
    quint16 localPort = 18961;
    // Ports that discovery requests go to, in this order.
    QList<quint16> discoveryPorts{18960, 18959};
    // Source ports from which replies are accepted.
    QList<quint16> serverPorts{18959, 18960};
    int probeIntervalMs = 10000;
    // A server silent for longer than this goes offline.
    qint64 offlineAfterMs = 15000;
    int receiveBufferSize = 8388608;
    // Bounds of the queues; a datagram beyond them is dropped and logged.
    int senderQueueLimit = 4096;
    int decoderQueueLimit = 65536;
    // Most programs one server may hold; a program beyond them is not added. The
    // plug-in takes it from the system setting "Peripheral/MaxProgramsPerServer".
    int maxProgramsPerServer = 4096;
    // Most servers the registry holds; a server beyond them is not added (none is
    // dropped for it). The plug-in takes it from the system setting "Peripheral/MaxServers".
    int maxServers = 256;
    // The address entries that discovery walks; empty means those of every interface.
    std::function<QList<QNetworkAddressEntry>()> addressEntries;

    static DwTransportSettings current();
    static void setCurrent(const DwTransportSettings& settings);
    static void reset();
    // Only the accepted source ports (read for every datagram).
    static QList<quint16> acceptedServerPorts();
    static int programLimit();
    static int serverLimit();
};

} // namespace Oskan
