/*
 * Keeps the process-wide registry of media servers, told apart by address and port, and remembers
 * which one is active. It connects to the signals of an added server and passes them on as its own
 * with the server attached, so listeners need to connect to one object. Lists change under m_mutex
 * and signals follow after its release. Server getters are called with m_mutex held, so the lock
 * order is registry first, then server. Requests to a server are built by the encoder and handed
 * to the sender as datagrams.
 */
#include <oskan/mediaserverlist.h>

#include <oskan/dwmediaserverencoder.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QMutexLocker>
#include <QNetworkDatagram>

#include <mutex>

namespace Oskan {

// call_once makes the first call create the object even if threads race for it. Nothing here
// deletes it, so the pointer stays usable while other static objects are destroyed.
MediaServerList* MediaServerList::instance()
{
    static std::once_flag once;
    static MediaServerList* list = nullptr;
    std::call_once(once, [] { list = new MediaServerList; });
    return list;
}

MediaServerList::MediaServerList()
{
    MediaServer::registerMetaTypes();
}

int MediaServerList::mediaServerCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_servers.size();
}

// An index out of range gives a null pointer. Callers that loop up to an earlier
// mediaServerCount() rely on this, as the list may shrink between the two calls.
std::shared_ptr<MediaServer> MediaServerList::mediaServerAt(const int& index) const
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= m_servers.size())
        return {};
    return m_servers.at(index);
}

std::shared_ptr<MediaServer> MediaServerList::findMediaServer(const QString& ipAddress, const unsigned short& port) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& s : m_servers)
        if (s->softPort() == port && s->ipAddress() == ipAddress)
            return s;
    return {};
}

bool MediaServerList::containsMediaServer(const QString& ipAddress, const unsigned short& port) const
{
    return bool(findMediaServer(ipAddress, port));
}

// Returns 0 for an expired or unknown server as well as for the first entry, so the result is
// usable as an index but does not tell whether the server is listed.
int MediaServerList::indexOfMediaServer(std::weak_ptr<MediaServer> server) const
{
    const auto s = server.lock();
    QMutexLocker lock(&m_mutex);
    const int at = s ? m_servers.indexOf(s) : -1;
    return at < 0 ? 0 : at;
}

QList<std::shared_ptr<MediaServer>> MediaServerList::mediaServers() const
{
    QMutexLocker lock(&m_mutex);
    return m_servers;
}

// Returns false for null, for an address and port pair already listed, and for a full registry.
// The same address with another port is a separate server.
bool MediaServerList::addMediaServer(std::shared_ptr<MediaServer> server)
{
    if (!server)
        return false;
    const QString ip = server->ipAddress();
    const quint16 port = server->softPort();
    const int limit = DwTransportSettings::serverLimit();
    int count = 0;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& s : m_servers)
            if (s->softPort() == port && s->ipAddress() == ip)
                return false;
        // Any host may answer as a media server, and none is ever dropped by itself: the
        // registry holds no more than the limit.
        if (m_servers.size() >= limit) {
            if (!m_limitLogged)
                qWarning().noquote() << "MediaServerList: more than" << limit << "media servers answer; the others,"
                                     << ip << "first, are not added";
            m_limitLogged = true;
            return false;
        }
        m_servers.append(server);
        count = m_servers.size();
    }
    MediaServer* s = server.get();
    // The lambdas are stored with the server's connections, so they hold it weakly; a shared
    // pointer would keep the server alive after its removal. Direct connections run the slots in
    // whichever thread changed the server.
    const std::weak_ptr<MediaServer> weak = server;
    connect(s, &MediaServer::signalOnlineStatusChanged, this, [this, weak] { slotMediaServerOnlineStatusChanged(weak); },
            Qt::DirectConnection);
    connect(s, &MediaServer::signalMediaProgramAdded, this,
            [this, weak](std::shared_ptr<MediaProgram> p) { slotMediaProgramAdded(weak, p); }, Qt::DirectConnection);
    connect(s, &MediaServer::signalMediaProgramRemoved, this,
            [this, weak](std::shared_ptr<MediaProgram> p) { slotMediaProgramRemoved(weak, p); }, Qt::DirectConnection);
    connect(s, &MediaServer::signalMediaProgramCleared, this, [this, weak] { slotMediaProgramCleared(weak); },
            Qt::DirectConnection);
    connect(s, &MediaServer::signalMediaProgramUpdated, this,
            [this, weak](std::shared_ptr<MediaProgram> p) { slotMediaProgramUpdated(weak, p); }, Qt::DirectConnection);
    connect(s, &MediaServer::signalMediaProgramActived, this, [this, weak] { slotMediaProgramActived(weak); },
            Qt::DirectConnection);
    emit signalMediaServerAdded(server);
    // The first server becomes active by itself. This comes after signalMediaServerAdded, so
    // direct listeners know the server before it is announced as active.
    if (count == 1)
        setActiveMediaServer(server);
    return true;
}

void MediaServerList::removeMediaServer(const QString& ipAddress, const unsigned short& port)
{
    qDebug() << "removeMediaServer strIPAddress";
    std::shared_ptr<MediaServer> removed;
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_servers.size(); ++i)
            if (m_servers.at(i)->softPort() == port && m_servers.at(i)->ipAddress() == ipAddress) {
                removed = m_servers.takeAt(i);
                break;
            }
    }
    if (!removed)
        return;
    disconnect(removed.get(), nullptr, this, nullptr);
    emit signalMediaServerRemoved(removed);
}

void MediaServerList::removeMediaServer(std::weak_ptr<MediaServer> server)
{
    qDebug() << "removeMediaServer server";
    const auto s = server.lock();
    if (!s)
        return;
    bool empty = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_servers.removeOne(s))
            return;
        empty = m_servers.isEmpty();
    }
    disconnect(s.get(), nullptr, this, nullptr);
    emit signalMediaServerRemoved(s);
    // With the last server gone the active one is reset. s still keeps the object alive here, so
    // if it was the active server, setActiveMediaServer sees a change from one to none and emits.
    if (empty)
        setActiveMediaServer(std::weak_ptr<MediaServer>());
}

void MediaServerList::clearMediaServer()
{
    qDebug() << "clearMediaServer";
    QList<std::shared_ptr<MediaServer>> removed;
    {
        QMutexLocker lock(&m_mutex);
        removed.swap(m_servers);
        m_limitLogged = false;
    }
    // Reported from last to first: A, B, C go out as C, B, A. removed keeps the servers alive
    // meanwhile, though the registry is already empty for listeners that ask it.
    for (int i = removed.size() - 1; i >= 0; --i) {
        disconnect(removed.at(i).get(), nullptr, this, nullptr);
        emit signalMediaServerRemoved(removed.at(i));
    }
}

std::weak_ptr<MediaServer> MediaServerList::activeMediaServer() const
{
    QMutexLocker lock(&m_mutex);
    return m_activeServer;
}

// Does not test whether the server is listed. Setting the current one again, or none over none,
// raises no signal.
void MediaServerList::setActiveMediaServer(std::weak_ptr<MediaServer> server)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto stored = m_activeServer.lock();
        const auto given = server.lock();
        if (!stored && !given)
            return;
        const bool changed = !stored || !given || stored != given;
        m_activeServer = server;
        if (!changed)
            return;
    }
    emit signalMediaServerActived();
}

QJsonObject MediaServerList::toJson() const
{
    QJsonArray servers;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& s : m_servers)
            servers.append(s->toJson());
    }
    QJsonObject o;
    o.insert(QStringLiteral("serverList"), servers);
    return o;
}

// A server is loaded before it is added: the duplicate test needs its address and port, and its
// signals are not connected yet, so loading it triggers no relayed program signals. Listeners
// learn of its programs by reading the server they get with signalMediaServerAdded.
void MediaServerList::fromJson(const QJsonObject& object)
{
    clearMediaServer();
    for (const QJsonValue& v : object.value(QStringLiteral("serverList")).toArray()) {
        auto server = std::make_shared<MediaServer>();
        server->fromJson(v.toObject());
        addMediaServer(server);
    }
}

// Sends a take command to each listed server that has an active program, not just to the active
// server. Servers without one are skipped, and the result is true even if nothing was sent.
bool MediaServerList::getTBarChangedRequest()
{
    qDebug() << "getTBarChangedRequest start";
    const int count = mediaServerCount();
    for (int i = 0; i < count; ++i) {
        const auto server = mediaServerAt(i);
        if (!server)
            continue;
        const auto program = server->activeMediaProgram().lock();
        if (!program)
            continue;
        QByteArray bytes;
        DwMediaServerEncoder::instance()->getMediaProgramCmdRequest(bytes, Constants::eDwProgramTake,
                                                                   program->progId());
        DwMediaServerSender::instance()->addDatagram(
            QNetworkDatagram(bytes, QHostAddress(server->ipAddress()), server->softPort()));
    }
    qDebug() << "getTBarChangedRequest end";
    return true;
}

void MediaServerList::requestProgramList(const std::shared_ptr<MediaServer>& server)
{
    if (!server)
        return;
    // Reset before the request is handed over, so that no entry of the reply is counted and then
    // wiped.
    server->resetProgramListCounter();
    QByteArray bytes;
    DwMediaServerEncoder::instance()->getMediaServerProgramListRequest(bytes);
    DwMediaServerSender::instance()->addDatagram(
        QNetworkDatagram(bytes, QHostAddress(server->ipAddress()), server->softPort()));
}

void MediaServerList::requestKeyPadUpdate(bool notify)
{
    emit signalKeyPadUpdateRequested(notify);
}

void MediaServerList::slotProgNameUpdated(std::weak_ptr<MediaProgram> program)
{
    if (program.expired())
        return;
    requestKeyPadUpdate(false);
    emit signalUpdatePanelText(program);
}

// A server that comes online is asked for its program list before listeners hear of the change;
// one that goes offline is just reported.
void MediaServerList::slotMediaServerOnlineStatusChanged(std::weak_ptr<MediaServer> server)
{
    const auto s = server.lock();
    if (!s)
        return;
    if (s->onlineStatus())
        requestProgramList(s);
    emit signalMediaServerOnlineStatusChanged(s);
}

// This and the following slots add the server to the signal and drop it once the server is gone.
// The server is passed on weakly, so receivers must lock it.
void MediaServerList::slotMediaProgramAdded(std::weak_ptr<MediaServer> server, std::shared_ptr<MediaProgram> program)
{
    if (!server.expired())
        emit signalMediaProgramAdded(server, program);
}

void MediaServerList::slotMediaProgramRemoved(std::weak_ptr<MediaServer> server, std::shared_ptr<MediaProgram> program)
{
    if (!server.expired())
        emit signalMediaProgramRemoved(server, program);
}

void MediaServerList::slotMediaProgramCleared(std::weak_ptr<MediaServer> server)
{
    if (!server.expired())
        emit signalMediaProgramCleared(server);
}

void MediaServerList::slotMediaProgramUpdated(std::weak_ptr<MediaServer> server, std::shared_ptr<MediaProgram> program)
{
    if (!server.expired())
        emit signalMediaProgramUpdated(server, program);
}

void MediaServerList::slotMediaProgramActived(std::weak_ptr<MediaServer> server)
{
    if (!server.expired())
        emit signalMediaProgramActived(server);
}

} // namespace Oskan
