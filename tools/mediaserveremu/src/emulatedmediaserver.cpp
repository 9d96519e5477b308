/*
 * Runs a UDP server on a thread of its own that decodes a request, records it, tells the observer
 * and then replies. Other threads may change the programs, read the record and send notices
 * meanwhile, so the mutex guards the configuration, the record, the observer and the last
 * requester, while the misbehaviour switches are atomics. Replies and notices alike pass through
 * sendTo, where dropping, cutting and repeating happen. The mutex is not recursive, so the methods
 * that lock it are called, and callbacks run, without it held.
 */
#include "mediaserveremu/emulatedmediaserver.h"

#include <oskan/dwprotocol.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace MediaServerEmu {

using namespace Oskan;

EmulatedMediaServer::~EmulatedMediaServer()
{
    stop();
}

// Stopping first matters on a restart: assigning to a thread that is still joinable would end the
// program. The record and the last requester start afresh, but the observer, the misbehaviour
// switches and the sequence number carry over.
bool EmulatedMediaServer::start(const ServerConfig& config)
{
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_config = config;
        m_requests.clear();
        m_lastAddress.clear();
        m_lastPort = 0;
    }
    m_port = 0;
    return openSocket();
}

bool EmulatedMediaServer::openSocket()
{
    const ServerConfig config = this->config();
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int on = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // start() has zeroed m_port, so the configured port applies; after leave() it still holds the
    // bound port. With port 0 configured and 40001 picked by the system, comeBack() binds 40001
    // again.
    address.sin_port = htons(m_port ? m_port : config.port);
    if (::inet_pton(AF_INET, config.address.c_str(), &address.sin_addr) != 1) {
        m_error = "bad address " + config.address;
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        m_error = "bind " + config.address + ":" + std::to_string(ntohs(address.sin_port)) + ": " +
                  std::strerror(errno);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // stop() leaves the flag set, so it must be cleared before the thread starts or loop() would
    // return at once.
    m_stop = false;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void EmulatedMediaServer::leave()
{
    const std::uint16_t port = m_port;
    stop();
    m_port = port;
}

bool EmulatedMediaServer::comeBack()
{
    if (m_fd >= 0)
        return true;
    return openSocket();
}

// The thread is joined before the socket closes because loop() polls and reads m_fd. It notices
// the flag within about 50 ms, the poll timeout, once a request in hand is done. The observer must
// not call this: the thread would be joining itself.
void EmulatedMediaServer::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

ServerConfig EmulatedMediaServer::config() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_config;
}

void EmulatedMediaServer::setPrograms(const std::vector<Program>& programs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config.programs = programs;
}

void EmulatedMediaServer::setRequestObserver(std::function<void(const Request&)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

std::vector<Request> EmulatedMediaServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<Request> EmulatedMediaServer::commands() const
{
    // requests() locks and returns a copy; taking the lock here as well would deadlock.
    std::vector<Request> out;
    for (const Request& r : requests())
        if (r.tag >= Constants::eDwProgramSelect && r.tag <= Constants::eDwProgramCut)
            out.push_back(r);
    return out;
}

std::size_t EmulatedMediaServer::requestCount(std::uint16_t tag) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::size_t(std::count_if(m_requests.begin(), m_requests.end(),
                                     [tag](const Request& r) { return r.tag == tag; }));
}

// Checks the predicate at the start, again when the record has grown, and a last time when the
// deadline passes. The lock is released around each check so that the predicate can call
// requests() or requestCount(), which take it.
bool EmulatedMediaServer::waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Requests only grow: one recorded while the predicate runs unlocked ends the wait.
        const std::size_t seen = m_requests.size();
        lock.unlock();
        if (predicate())
            return true;
        lock.lock();
        if (!m_changed.wait_until(lock, deadline, [&] { return m_requests.size() != seen; })) {
            lock.unlock();
            return predicate();
        }
    }
}

void EmulatedMediaServer::loop()
{
    std::vector<char> buffer(65536);
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = ::recvfrom(m_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n <= 0)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        handle(QByteArray(buffer.data(), int(n)), text, ntohs(from.sin_port));
    }
}

void EmulatedMediaServer::handle(const QByteArray& bytes, const std::string& address, std::uint16_t port)
{
    // A request is the head, the client-model item and the message item.
    if (bytes.size() < Constants::DwRequestSize)
        return;
    if (DwWire::readU32(bytes.constData()) != Constants::DwStartCode)
        return;
    Request request;
    request.tag = DwWire::readU16(bytes.constData() + 80);
    const std::uint16_t valueLength = DwWire::readU16(bytes.constData() + 82);
    // The value counts only when the length field says 4 and the datagram is long enough to hold
    // it. Otherwise value stays 0, and hasValue tells that apart from a real 0.
    request.hasValue = valueLength == 4 && bytes.size() >= Constants::DwCommandRequestSize;
    if (request.hasValue)
        request.value = DwWire::readU32(bytes.constData() + 84);
    request.size = std::size_t(bytes.size());
    request.fromAddress = address;
    request.fromPort = port;

    // Copies taken under the lock let the observer and the replies run without it. The observer
    // can then call requests() or config(), and a change of programs midway does not alter a list
    // being sent.
    std::vector<Program> programs;
    std::function<void(const Request&)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        m_lastAddress = address;
        m_lastPort = port;
        programs = m_config.programs;
        observer = m_observer;
    }
    m_changed.notify_all();
    if (observer)
        observer(request);

    if (request.tag == Constants::eDwDiscovery) {
        const quint16 tag = m_online ? Constants::eDwServerOnline : Constants::eDwDiscovery;
        sendTo(DwWire::buildReply(++m_sequence, tag, serverInfo()), address, port);
    } else if (request.tag == Constants::eDwProgramList) {
        if (m_reorder)
            std::reverse(programs.begin(), programs.end());
        // Each datagram repeats the total: four programs give four datagrams, each with total 4.
        // An empty list sends nothing.
        for (const Program& p : programs) {
            DwWire::ProgramRecord record;
            record.total = qint32(programs.size());
            record.id = p.id;
            record.index = p.index;
            record.name = p.name;
            record.isEmpty = p.isEmpty;
            sendTo(DwWire::buildReply(++m_sequence, Constants::eDwProgramList, DwWire::programRecordValue(record)),
                   address, port);
        }
    }
}

bool EmulatedMediaServer::sendTo(const QByteArray& bytes, const std::string& address, std::uint16_t port)
{
    // The server's thread and a notifying thread may get here together, so each drop is claimed by
    // compare-exchange. With a count of 2 the next two calls send nothing yet return true; a
    // notice uses up the count just as a reply does.
    int drop = m_drop.load();
    while (drop > 0) {
        if (m_drop.compare_exchange_weak(drop, drop - 1))
            return true;
    }
    QByteArray out = bytes;
    const int cut = m_truncate.load();
    if (cut > 0 && cut < out.size())
        out.truncate(cut);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1)
        return false;
    const int times = m_repeat ? 2 : 1;
    bool ok = true;
    // sendto stands left of &&, so the second copy goes out even if the first failed. Both copies
    // have the same bytes, sequence number included. While the server is away m_fd is -1 and the
    // send fails.
    for (int i = 0; i < times; ++i)
        ok = ::sendto(m_fd, out.constData(), size_t(out.size()), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
                 ssize_t(out.size()) &&
             ok;
    return ok;
}

bool EmulatedMediaServer::notify(std::uint16_t tag, const QByteArray& value)
{
    std::string address;
    std::uint16_t port = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        address = m_lastAddress;
        port = m_lastPort;
    }
    if (address.empty())
        return false;
    return sendTo(DwWire::buildReply(++m_sequence, tag, value), address, port);
}

QByteArray EmulatedMediaServer::serverInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DwWire::ServerInfo info;
    info.hostName = m_config.hostName;
    info.softName = m_config.softName;
    info.softVersion = m_config.softVersion;
    return DwWire::serverInfoValue(info);
}

static QByteArray recordValue(const Program& p, std::size_t total)
{
    DwWire::ProgramRecord record;
    record.total = qint32(total);
    record.id = p.id;
    record.index = p.index;
    record.name = p.name;
    record.isEmpty = p.isEmpty;
    return DwWire::programRecordValue(record);
}

bool EmulatedMediaServer::announceOnline()
{
    return notify(Constants::eDwServerOnline, serverInfo());
}

bool EmulatedMediaServer::announceOffline()
{
    return notify(Constants::eDwServerOffline, serverInfo());
}

// An unknown id changes nothing in the list, yet the notice still goes out. The list is changed
// before the send, so it keeps the change even when this returns false.
bool EmulatedMediaServer::programUpdated(const Program& program)
{
    std::size_t total = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Program& p : m_config.programs)
            if (p.id == program.id)
                p = program;
        total = m_config.programs.size();
    }
    return notify(Constants::eDwProgramUpdated, recordValue(program, total));
}

bool EmulatedMediaServer::programAdded(const Program& program)
{
    std::size_t total = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_config.programs.push_back(program);
        total = m_config.programs.size();
    }
    return notify(Constants::eDwProgramAdded, recordValue(program, total));
}

// Every program with this id goes, and the notice is sent even when none matched. Its value is the
// bare 4-byte id, not a program record.
bool EmulatedMediaServer::programRemoved(std::uint32_t id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& v = m_config.programs;
        v.erase(std::remove_if(v.begin(), v.end(), [id](const Program& p) { return p.id == id; }), v.end());
    }
    QByteArray value(4, '\0');
    DwWire::writeU32(value.data(), id);
    return notify(Constants::eDwProgramRemoved, value);
}

bool EmulatedMediaServer::programsCleared()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_config.programs.clear();
    }
    // The client drops datagrams that end with the item head, so the notice carries a
    // value it does not read.
    return notify(Constants::eDwProgramCleared, QByteArray(4, '\0'));
}

// The bytes bypass buildReply and use up no sequence number, but they still pass through sendTo,
// so dropping, cutting and repeating apply to them.
bool EmulatedMediaServer::sendRaw(const QByteArray& bytes)
{
    std::string address;
    std::uint16_t port = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        address = m_lastAddress;
        port = m_lastPort;
    }
    return !address.empty() && sendTo(bytes, address, port);
}

} // namespace MediaServerEmu
