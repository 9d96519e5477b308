/*
 * Holds one media server's identity, online state and program list, and signals when its status or
 * programs change. m_fieldMutex guards the plain fields and the active program, m_mutex the
 * program lists; the methods take them one after the other, not nested. State changes under a lock
 * and signals go out after its release, because directly connected slots call back into this
 * object. Programs are told apart by progId, while progIndex values shift on insertion and removal
 * so that two programs do not share one.
 */
#include <oskan/mediaserver.h>
#include <oskan/mediaserverlist.h>

#include <oskan/dwprotocol.h>
#include <oskan/dwtransportsettings.h>

#include <QJsonArray>
#include <QMutexLocker>
#include <QtDebug>

namespace Oskan {

// The static initialiser runs the lambda once, even when several threads get here together, so
// both constructors can call this. The types are registered with and without the namespace because
// Qt looks up an argument type of a queued call by its spelled name.
void MediaServer::registerMetaTypes()
{
    static const bool once = [] {
        qRegisterMetaType<std::shared_ptr<MediaProgram>>("std::shared_ptr<MediaProgram>");
        qRegisterMetaType<std::weak_ptr<MediaProgram>>("std::weak_ptr<MediaProgram>");
        qRegisterMetaType<std::shared_ptr<MediaServer>>("std::shared_ptr<MediaServer>");
        qRegisterMetaType<std::weak_ptr<MediaServer>>("std::weak_ptr<MediaServer>");
        qRegisterMetaType<std::shared_ptr<MediaProgram>>("std::shared_ptr<Oskan::MediaProgram>");
        qRegisterMetaType<std::weak_ptr<MediaProgram>>("std::weak_ptr<Oskan::MediaProgram>");
        qRegisterMetaType<std::shared_ptr<MediaServer>>("std::shared_ptr<Oskan::MediaServer>");
        qRegisterMetaType<std::weak_ptr<MediaServer>>("std::weak_ptr<Oskan::MediaServer>");
        return true;
    }();
    Q_UNUSED(once)
}

MediaServer::MediaServer()
{
    registerMetaTypes();
}

MediaServer::MediaServer(const QString& hostName, const QString& ipAddress, const QString& softName,
                         const QString& softVersion, const unsigned short& softPort)
    : m_ipAddress(ipAddress), m_softName(softName), m_hostName(hostName), m_softVersion(softVersion),
      m_softPort(softPort)
{
    registerMetaTypes();
}

MediaServer::~MediaServer() = default;

// Each getter returns a copy made under the lock, so the caller can keep the value after another
// thread has changed the field.
#define OSKAN_FIELD_GETTER(type, name, field) \
    type MediaServer::name() const            \
    {                                         \
        QMutexLocker lock(&m_fieldMutex);     \
        return field;                         \
    }
OSKAN_FIELD_GETTER(QString, ipAddress, m_ipAddress)
OSKAN_FIELD_GETTER(QString, hostName, m_hostName)
OSKAN_FIELD_GETTER(QString, softName, m_softName)
OSKAN_FIELD_GETTER(QString, softVersion, m_softVersion)
OSKAN_FIELD_GETTER(quint16, softPort, m_softPort)
OSKAN_FIELD_GETTER(bool, onlineStatus, m_onlineStatus)
OSKAN_FIELD_GETTER(QDateTime, lastSeenTime, m_lastSeen)
OSKAN_FIELD_GETTER(int, programCount, m_programCount)
OSKAN_FIELD_GETTER(int, programListCounter, m_listCounter)
#undef OSKAN_FIELD_GETTER

#define OSKAN_FIELD_SETTER(type, name, field) \
    void MediaServer::name(type value)        \
    {                                         \
        QMutexLocker lock(&m_fieldMutex);     \
        if (field != value)                   \
            field = value;                    \
    }
OSKAN_FIELD_SETTER(const QString&, setIpAddress, m_ipAddress)
OSKAN_FIELD_SETTER(const QString&, setHostName, m_hostName)
OSKAN_FIELD_SETTER(const QString&, setSoftName, m_softName)
OSKAN_FIELD_SETTER(const QString&, setSoftVersion, m_softVersion)
OSKAN_FIELD_SETTER(quint16, setSoftPort, m_softPort)
OSKAN_FIELD_SETTER(int, setProgramCount, m_programCount)
#undef OSKAN_FIELD_SETTER

void MediaServer::setOnlineStatus(bool online)
{
    {
        QMutexLocker lock(&m_fieldMutex);
        if (m_onlineStatus == online)
            return;
        m_onlineStatus = online;
    }
    // Emitted after the block has released the mutex: the directly connected registry slot calls
    // onlineStatus(), which takes m_fieldMutex again.
    emit signalOnlineStatusChanged();
}

void MediaServer::updateLastSeenTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    QMutexLocker lock(&m_fieldMutex);
    m_lastSeen = now;
}

void MediaServer::resetProgramListCounter()
{
    QMutexLocker lock(&m_fieldMutex);
    m_listCounter = 0;
}

// Returns the count with the new entry included: the first call after a reset gives 1, the next 2.
// Increment and read share one lock, so two threads cannot get the same number.
int MediaServer::countProgramListEntry()
{
    QMutexLocker lock(&m_fieldMutex);
    return ++m_listCounter;
}

// Returns false for a null program, a progId already held or a full list, and then changes nothing
// in the list and emits no signal.
bool MediaServer::addMediaProgram(std::shared_ptr<MediaProgram> program)
{
    if (!program)
        return false;
    const QString ip = ipAddress();
    const int limit = DwTransportSettings::programLimit();
    {
        // The duplicate test and the insertion under one lock: the decoder and a load may
        // add at the same time.
        QMutexLocker lock(&m_mutex);
        const unsigned id = program->progId();
        for (const auto& p : m_programs)
            if (p->progId() == id)
                return false;
        // Any host may announce programs: a server holds no more than the limit.
        if (m_programs.size() >= limit) {
            if (!m_limitLogged)
                qWarning().noquote() << "MediaServer" << ip << "announces more than" << limit
                                     << "programs; the others are not added";
            m_limitLogged = true;
            return false;
        }
        program->setStrServerIp(ip);
        // Programs at or behind the new index move up by one: with 0, 1, 2 held, adding index 1
        // turns the old 1, 2 into 2, 3. The list is not sorted by index; the new program goes to
        // its end.
        const unsigned index = program->progIndex();
        for (const auto& p : m_programs)
            if (p->progIndex() >= index)
                p->setProgIndex(p->progIndex() + 1);
        m_programs.append(program);
    }
    // The lambda is stored with the program's own connection, so a shared pointer in it would make
    // the program keep itself alive. The registry is the context object, which lets the removal
    // methods cut the connection by naming it as receiver.
    const std::weak_ptr<MediaProgram> weak = program;
    auto* list = MediaServerList::instance();
    connect(program.get(), &MediaProgram::signalProgNameUpdated, list, [list, weak] { list->slotProgNameUpdated(weak); },
            Qt::DirectConnection);
    emit signalMediaProgramAdded(program);
    return true;
}

// Matches by progId, so the object taken out may differ from the one given; the signal carries the
// one that was in the list. An expired pointer or unknown id changes nothing.
void MediaServer::removeMediaProgram(std::weak_ptr<MediaProgram> program)
{
    const auto given = program.lock();
    if (!given)
        return;
    std::shared_ptr<MediaProgram> found;
    {
        // Finding, renumbering and removing under one lock.
        QMutexLocker lock(&m_mutex);
        const unsigned id = given->progId();
        int at = -1;
        for (int i = 0; i < m_programs.size(); ++i)
            if (m_programs.at(i)->progId() == id) {
                at = i;
                break;
            }
        if (at < 0)
            return;
        found = m_programs.takeAt(at);
        // Closes the gap, the reverse of the shift on insertion: taking index 1 out of 0, 1, 2, 3
        // turns 2, 3 into 1, 2.
        const unsigned index = found->progIndex();
        for (const auto& p : m_programs)
            if (p->progIndex() > index)
                p->setProgIndex(p->progIndex() - 1);
    }
    disconnect(found.get(), nullptr, MediaServerList::instance(), nullptr);
    emit signalMediaProgramRemoved(found);
}

// The swap keeps the locked section short, and removed holds the programs until the connections
// are cut and the signal is emitted. Clearing an already empty list raises no signal.
void MediaServer::clearMediaProgram()
{
    QList<std::shared_ptr<MediaProgram>> removed;
    {
        QMutexLocker lock(&m_mutex);
        removed.swap(m_programs);
        m_emptyPrograms.clear();
    }
    if (removed.isEmpty())
        return;
    for (const auto& p : removed)
        disconnect(p.get(), nullptr, MediaServerList::instance(), nullptr);
    emit signalMediaProgramCleared();
}

// First half of a refresh: a program whose flag is still unset when removeStaleMediaPrograms runs
// is dropped. With ids 1, 2, 3 and the flag set again on 1 and 3, id 2 goes.
void MediaServer::markMediaProgramsStale()
{
    QMutexLocker lock(&m_mutex);
    for (const auto& p : m_programs)
        p->setRefreshed(false);
}

void MediaServer::removeStaleMediaPrograms()
{
    QList<std::shared_ptr<MediaProgram>> stale;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& p : m_programs)
            if (!p->isRefreshed())
                stale.append(p);
    }
    // Done after the lock is released, since removeMediaProgram takes m_mutex itself and emits a
    // signal.
    for (const auto& p : stale)
        removeMediaProgram(p);
}

std::weak_ptr<MediaProgram> MediaServer::findMediaProgram(const int& id) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& p : m_programs)
        if (p->progId() == unsigned(id))
            return p;
    return {};
}

bool MediaServer::containsMediaProgram(const int& id) const
{
    return !findMediaProgram(id).expired();
}

std::weak_ptr<MediaProgram> MediaServer::findMediaProgramByKey(const unsigned& first, const unsigned& second) const
{
    QMutexLocker lock(&m_mutex);
    const QPair<unsigned, unsigned> pair(first, second);
    for (const auto& p : m_programs)
        if (p->isBindKeyPad(pair))
            return p;
    return {};
}

QList<std::shared_ptr<MediaProgram>> MediaServer::mediaProgramList() const
{
    QMutexLocker lock(&m_mutex);
    return m_programs;
}

QList<std::shared_ptr<MediaProgram>> MediaServer::emptyMediaProgramList()
{
    QMutexLocker lock(&m_mutex);
    m_emptyPrograms.clear();
    for (const auto& p : m_programs)
        if (p->isEmpty())
            m_emptyPrograms.append(p);
    return m_emptyPrograms;
}

std::weak_ptr<MediaProgram> MediaServer::activeMediaProgram() const
{
    QMutexLocker lock(&m_fieldMutex);
    return m_activeProgram;
}

// An expired stored program counts as none, so setting nothing over it raises no signal. A switch
// to another object, or between one and none, does.
void MediaServer::setActiveMediaProgram(std::weak_ptr<MediaProgram> program)
{
    {
        QMutexLocker lock(&m_fieldMutex);
        const auto stored = m_activeProgram.lock();
        const auto given = program.lock();
        if (!stored && !given)
            return;
        const bool changed = !stored || !given || stored != given;
        m_activeProgram = program;
        if (!changed)
            return;
    }
    emit signalMediaProgramActived();
}

// m_mutex is held while work runs, so the list cannot change under it. work must not call methods
// such as findMediaProgram or addMediaProgram, which lock m_mutex again.
void MediaServer::withProgramsLocked(const std::function<void(const QList<std::shared_ptr<MediaProgram>>&)>& work) const
{
    QMutexLocker lock(&m_mutex);
    work(m_programs);
}

QJsonObject MediaServer::toJson() const
{
    QJsonObject o;
    {
        QMutexLocker lock(&m_fieldMutex);
        o.insert(QStringLiteral("ipAddress"), m_ipAddress);
        o.insert(QStringLiteral("hostName"), m_hostName);
        o.insert(QStringLiteral("softName"), m_softName);
        o.insert(QStringLiteral("softVersion"), m_softVersion);
        // Stored as false whatever the current state, so a restored server starts offline and its
        // first setOnlineStatus(true) is a real change that raises the signal.
        o.insert(QStringLiteral("onlineStatus"), false);
        o.insert(QStringLiteral("softPort"), int(m_softPort));
    }
    QJsonArray programs;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& p : m_programs)
            programs.append(p->serailize());
    }
    o.insert(QStringLiteral("programList"), programs);
    return o;
}

// The address is set before the programs are loaded, because addMediaProgram copies it into each
// of them. A program is filled before it is added, since the duplicate test and the index shift
// read its fields.
void MediaServer::fromJson(const QJsonObject& o)
{
    setIpAddress(o.value(QStringLiteral("ipAddress")).toString());
    // The stored names came from the network.
    setHostName(DwWire::plainText(o.value(QStringLiteral("hostName")).toString()));
    setSoftName(DwWire::plainText(o.value(QStringLiteral("softName")).toString()));
    setSoftVersion(DwWire::plainText(o.value(QStringLiteral("softVersion")).toString()));
    setOnlineStatus(o.value(QStringLiteral("onlineStatus")).toBool(false));
    setSoftPort(quint16(o.value(QStringLiteral("softPort")).toInt(0)));
    clearMediaProgram();
    for (const QJsonValue& v : o.value(QStringLiteral("programList")).toArray()) {
        auto program = std::make_shared<MediaProgram>();
        program->unserailize(v.toObject());
        addMediaProgram(program);
    }
}

} // namespace Oskan
