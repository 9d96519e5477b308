/*
 * Decodes datagrams from media servers on its own thread and applies them to the MediaServerList.
 * addDatagram() queues what the receiver hands over, run() takes it in batches, and decode()
 * checks the head and passes the first item to the handler registered for its tag. Discovery and
 * online messages create or refresh a server; program messages take effect only for a server
 * already registered under the same address and port. Program lists arrive one entry per datagram,
 * and the server object keeps the count that tells when a list is complete.
 */
#include <oskan/dwmediaserverdecoder.h>

#include <oskan/dwtransportsettings.h>
#include <oskan/mediaserverlist.h>

#include <QDebug>
#include <QMutexLocker>

#include <mutex>

namespace Oskan {

using namespace Constants;

std::shared_ptr<DwMediaServerDecoder> DwMediaServerDecoder::instance()
{
    static std::once_flag once;
    static std::shared_ptr<DwMediaServerDecoder> decoder;
    std::call_once(once, [] { decoder.reset(new DwMediaServerDecoder); });
    return decoder;
}

DwMediaServerDecoder::DwMediaServerDecoder()
{
    setObjectName(QStringLiteral("MediaServerDecoder"));
    initHandlers();
}

DwMediaServerDecoder::~DwMediaServerDecoder()
{
    // Stop is asked for here, while m_handlers still exists, because run() reads that table
    // through decode().
    stop();
}

// Each entry binds this object, so the table is valid only as long as the decoder. A tag missing
// here makes decode() warn and return false.
void DwMediaServerDecoder::initHandlers()
{
    using namespace std::placeholders;
    m_handlers.insert(eDwDiscovery, std::bind(&DwMediaServerDecoder::handleDiscoveryReply, this, _1, _2, _3, _4));
    m_handlers.insert(eDwServerOnline, std::bind(&DwMediaServerDecoder::handleServerOnline, this, _1, _2, _3, _4));
    m_handlers.insert(eDwServerOffline, std::bind(&DwMediaServerDecoder::handleServerOffline, this, _1, _2, _3, _4));
    m_handlers.insert(eDwProgramList, std::bind(&DwMediaServerDecoder::handleProgramListItem, this, _1, _2, _3, _4));
    m_handlers.insert(eDwProgramUpdated,
                      std::bind(&DwMediaServerDecoder::handleProgramUpdated, this, _1, _2, _3, _4));
    m_handlers.insert(eDwProgramAdded, std::bind(&DwMediaServerDecoder::handleProgramAdded, this, _1, _2, _3, _4));
    m_handlers.insert(eDwProgramRemoved,
                      std::bind(&DwMediaServerDecoder::handleProgramRemoved, this, _1, _2, _3, _4));
    m_handlers.insert(eDwProgramCleared,
                      std::bind(&DwMediaServerDecoder::handleProgramCleared, this, _1, _2, _3, _4));
}

bool DwMediaServerDecoder::addDatagram(const QNetworkDatagram& datagram)
{
    return enqueue(datagram, DwTransportSettings::current().decoderQueueLimit);
}

void DwMediaServerDecoder::run()
{
    qInfo() << "MediaServerDecoder start decode";
    QList<QNetworkDatagram> local;
    // The timed wait looks at the stop flag at least once a second.
    while (takeAll(local, 1000)) {
        for (const QNetworkDatagram& d : local)
            decode(d.data(), d.senderAddress(), quint16(d.senderPort()));
        local.clear();
    }
    qInfo() << "MediaServerDecoder stop decode";
}

bool DwMediaServerDecoder::decode(const QByteArray& datagram, const QHostAddress& address, quint16 port)
{
    // 16 bytes are the 12-byte head plus the tag and length of one item, so the fixed reads below
    // stay inside the datagram.
    if (datagram.size() < 16)
        return false;
    DwProtocolHead head;
    DwWire::readHead(datagram, head);
    if (head.startCode != DwStartCode) {
        qWarning() << "MediaServerDecoder receive invalid package. The head is " << head.startCode;
        return false;
    }
    // An item without a value is dropped before its tag is looked up. This also covers
    // eDwProgramCleared, whose handler ignores the value: it needs a datagram of at least 17
    // bytes.
    if (datagram.size() == 16)
        return false;
    DwProtocolTL item;
    item.tag = DwWire::readU16(datagram.constData() + DwHeadSize);
    item.length = DwWire::readU16(datagram.constData() + DwHeadSize + 2);
    // The value is all that follows the item head, whatever item.length says; the handlers that
    // read it test its real size first.
    const QByteArray value = datagram.mid(DwHeadSize + DwItemHeadSize);
    const auto handler = m_handlers.constFind(item.tag);
    if (handler == m_handlers.constEnd()) {
        qWarning() << "MediaServerDecoder has invalid message tag" << item.tag;
        return false;
    }
    if (!handler.value()(item, value, address, port)) {
        qWarning() << "MediaServerDecoder decode has faild.The tag is " << item.tag;
        return false;
    }
    return true;
}

bool DwMediaServerDecoder::acceptedPort(quint16 port) const
{
    return DwTransportSettings::acceptedServerPorts().contains(port);
}

namespace {

// Turns an IPv4-mapped IPv6 address into plain IPv4 text. Servers are looked up by this text and
// the port, so both forms must give the same string or one machine could be listed twice.
QString ipText(const QHostAddress& address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : address.toString();
}

// The registered server that sent a program message; none when its port is not one of
// the servers' ports or it is not registered (only discovery replies add servers).
std::shared_ptr<MediaServer> knownServer(const QHostAddress& address, quint16 port)
{
    if (!DwTransportSettings::acceptedServerPorts().contains(port))
        return {};
    return MediaServerList::instance()->findMediaServer(ipText(address), port);
}

// A known program takes the record's values under its server's program lock; the
// signals follow once the lock is released.
void updateProgram(const std::shared_ptr<MediaServer>& server, const std::shared_ptr<MediaProgram>& program,
                   const DwWire::ProgramRecord& record, bool refreshed)
{
    bool nameChanged = false;
    server->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>&) {
        nameChanged = program->applyUpdate(record.name, record.id, record.index, record.isEmpty);
        // False leaves the flag as it is instead of clearing it, so a plain update neither saves a
        // stale program nor makes a fresh one stale.
        if (refreshed)
            program->setRefreshed(true);
    });
    if (nameChanged)
        emit program->signalProgNameUpdated();
    emit server->signalMediaProgramUpdated(program);
}

} // namespace

bool DwMediaServerDecoder::handleDiscoveryReply(const DwProtocolTL&, const QByteArray& value,
                                                const QHostAddress& address, const quint16& port)
{
    if (!acceptedPort(port))
        return false;
    DwWire::ServerInfo info;
    if (!DwWire::readServerInfo(value, info))
        return false;
    const QString ip = ipText(address);
    auto* list = MediaServerList::instance();
    auto server = list->findMediaServer(ip, port);
    if (!server) {
        server = std::make_shared<MediaServer>(info.hostName, ip, info.softName, info.softVersion, port);
        // A refused add is taken to mean that the same address and port got in since the lookup;
        // that entry is then used, without the values of this reply.
        if (!list->addMediaServer(server))
            server = list->findMediaServer(ip, port);
        if (!server)
            return false;
    } else {
        server->setHostName(info.hostName);
        server->setIpAddress(ip);
        server->setSoftName(info.softName);
        server->setSoftVersion(info.softVersion);
        server->setSoftPort(port);
    }
    server->setOnlineStatus(true);
    // Each accepted reply renews the time that the prober compares with its limit, which is what
    // keeps a server online.
    server->updateLastSeenTime();
    return true;
}

bool DwMediaServerDecoder::handleServerOnline(const DwProtocolTL& item, const QByteArray& value,
                                              const QHostAddress& address, const quint16& port)
{
    return handleDiscoveryReply(item, value, address, port);
}

bool DwMediaServerDecoder::handleServerOffline(const DwProtocolTL&, const QByteArray& value,
                                               const QHostAddress& address, const quint16& port)
{
    if (!acceptedPort(port))
        return false;
    const auto server = knownServer(address, port);
    // The list count restarts even if the value turns out too short, so entries of a half-received
    // list do not count towards the next one. Going offline itself needs a full server record.
    if (server)
        server->resetProgramListCounter();
    if (value.size() < DwServerInfoSize)
        return false;
    if (server) {
        // Stale programs stay until a complete new list arrives, so a server that comes back with
        // the same ids keeps its program objects and the key bindings they hold.
        server->markMediaProgramsStale();
        server->setOnlineStatus(false);
    }
    return true;
}

bool DwMediaServerDecoder::applyProgramRecord(const QByteArray& value, const QHostAddress& address, quint16 port,
                                              bool listEntry)
{
    const auto server = knownServer(address, port);
    DwWire::ProgramRecord record;
    if (!server || !DwWire::readProgramRecord(value, record))
        return false;
    // Ids become int in the same way for lookup, creation and removal, so values above the int
    // range still match each other.
    auto program = server->findMediaProgram(int(record.id)).lock();
    server->setProgramCount(record.total);
    // With a total of 3, the entries count 1, 2, 3 and the third meets the total stored above. An
    // added program is not a list entry: it gets 0 and does not end a list.
    const int counted = listEntry ? server->countProgramListEntry() : 0;
    if (program) {
        updateProgram(server, program, record, true);
    } else {
        program = std::make_shared<MediaProgram>(record.name, int(record.id), int(record.index), record.isEmpty);
        // Marked before it joins the server, so the clean-up below does not remove the program
        // that has just arrived.
        program->setRefreshed(true);
        server->addMediaProgram(program);
    }
    // The list is complete when this server has sent as many entries as they announce:
    // what was not refreshed since it went offline is gone.
    if (listEntry && counted == server->programCount()) {
        server->removeStaleMediaPrograms();
        server->resetProgramListCounter();
    }
    server->updateLastSeenTime();
    return true;
}

bool DwMediaServerDecoder::handleProgramListItem(const DwProtocolTL&, const QByteArray& value,
                                                 const QHostAddress& address, const quint16& port)
{
    return applyProgramRecord(value, address, port, true);
}

bool DwMediaServerDecoder::handleProgramAdded(const DwProtocolTL&, const QByteArray& value,
                                              const QHostAddress& address, const quint16& port)
{
    return applyProgramRecord(value, address, port, false);
}

bool DwMediaServerDecoder::handleProgramUpdated(const DwProtocolTL&, const QByteArray& value,
                                                const QHostAddress& address, const quint16& port)
{
    const auto server = knownServer(address, port);
    DwWire::ProgramRecord record;
    if (!server || !DwWire::readProgramRecord(value, record))
        return false;
    const auto program = server->findMediaProgram(int(record.id)).lock();
    // An update for an unknown id is refused; programs are created only from list entries and
    // added messages.
    if (!program)
        return false;
    updateProgram(server, program, record, false);
    server->updateLastSeenTime();
    return true;
}

bool DwMediaServerDecoder::handleProgramRemoved(const DwProtocolTL&, const QByteArray& value,
                                                const QHostAddress& address, const quint16& port)
{
    const auto server = knownServer(address, port);
    if (!server || value.size() < DwProgramIdSize)
        return false;
    const quint32 id = DwWire::readU32(value.constData());
    const auto program = server->findMediaProgram(int(id)).lock();
    if (!program)
        return false;
    server->removeMediaProgram(program);
    server->updateLastSeenTime();
    return true;
}

bool DwMediaServerDecoder::handleProgramCleared(const DwProtocolTL&, const QByteArray&, const QHostAddress& address,
                                                const quint16& port)
{
    const auto server = knownServer(address, port);
    if (!server)
        return false;
    server->clearMediaProgram();
    server->updateLastSeenTime();
    // Programs with bound keys may have gone with the list, so the key pad has to follow the new
    // state.
    MediaServerList::instance()->requestKeyPadUpdate(true);
    return true;
}

} // namespace Oskan
