// Feeds the media-server decoder a run of datagrams, each with its source, as they would
// come off the socket; the registry starts empty for every input. Input: records of
// [source byte][port selector byte][length u16 LE][datagram bytes].
#include <oskan/dwmediaserverdecoder.h>
#include <oskan/mediaserverlist.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    Oskan::MediaServerList::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto* list = Oskan::MediaServerList::instance();
    list->clearMediaServer();
    const auto decoder = Oskan::DwMediaServerDecoder::instance();
    static const quint16 ports[] = {18959, 18960, 18961, 1024};
    std::size_t at = 0;
    while (at + 4 <= size) {
        const QHostAddress address(quint32(0x7F000001u + (data[at] & 3)));
        const quint16 port = ports[data[at + 1] & 3];
        const std::size_t length = std::size_t(data[at + 2] | (data[at + 3] << 8));
        at += 4;
        const std::size_t take = length < size - at ? length : size - at;
        decoder->decode(QByteArray(reinterpret_cast<const char*>(data + at), int(take)), address, port);
        at += take;
    }
    // What the registry promises whatever came in.
    QSet<QPair<QString, quint16>> keys;
    for (const auto& server : list->mediaServers()) {
        if (keys.contains(qMakePair(server->ipAddress(), server->softPort())))
            std::abort();
        keys.insert(qMakePair(server->ipAddress(), server->softPort()));
        QSet<unsigned> ids;
        for (const auto& program : server->mediaProgramList()) {
            if (ids.contains(program->progId()))
                std::abort();
            ids.insert(program->progId());
        }
    }
    return 0;
}
