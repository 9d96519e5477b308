#pragma once
// The peripheral plug-in's pages and console command against the real console layer
// (shipped key map, demo device) in a fresh process, with media servers made in the
// registry whose ports are capture sockets, so that what the pages send can be read.

#include "oskantestsupport.h"

#include <commandrig.h>

#include <oskan/mediaprogram.h>
#include <oskan/mediaserver.h>

#include <QtEndian>

#include <tuple>

namespace oskantest {

struct ProgramSpec
{
    QString name;
    unsigned id;
    unsigned index;
    bool isEmpty = false;
};

inline std::shared_ptr<Oskan::MediaServer> addServer(quint16 port, const QList<ProgramSpec>& programs,
                                                     bool online = true,
                                                     const QString& name = QStringLiteral("Player"))
{
    auto server = std::make_shared<Oskan::MediaServer>(QStringLiteral("host"), QStringLiteral("127.0.0.1"), name,
                                                       QStringLiteral("2.4"), port);
    Oskan::MediaServerList::instance()->addMediaServer(server);
    for (const ProgramSpec& p : programs)
        server->addMediaProgram(std::make_shared<Oskan::MediaProgram>(p.name, int(p.id), 0, p.isEmpty));
    // Insertion renumbers indexes; the fixture wants the given ones.
    for (const ProgramSpec& p : programs)
        server->findMediaProgram(int(p.id)).lock()->setProgIndex(p.index);
    if (online) {
        server->setOnlineStatus(true);
        server->updateLastSeenTime();
    }
    return server;
}

inline std::shared_ptr<Oskan::MediaProgram> program(const std::shared_ptr<Oskan::MediaServer>& server, unsigned id)
{
    return server->findMediaProgram(int(id)).lock();
}

// A select, take or cut command read back: (tag, program id); (0, 0) for other datagrams.
inline std::pair<quint16, quint32> commandOf(const QNetworkDatagram& d)
{
    const QByteArray b = d.data();
    if (b.size() != 88)
        return {0, 0};
    return {qFromLittleEndian<quint16>(b.constData() + 80), qFromLittleEndian<quint32>(b.constData() + 84)};
}

inline QList<std::pair<quint16, quint32>> commandsIn(const QList<QNetworkDatagram>& datagrams)
{
    QList<std::pair<quint16, quint32>> out;
    for (const auto& d : datagrams)
        if (commandOf(d).first != 0)
            out.append(commandOf(d));
    return out;
}

} // namespace oskantest
