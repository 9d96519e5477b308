/*
 * Emulates one networked device with TCP links, UDP reports and discovery answers, served by a
 * single thread in run(). start() opens the sockets and launches that thread; stop() wakes and
 * joins it before closing them. Setters store switches and queue work under a mutex that run()
 * gives up while it polls, and run() picks them up in its next turn. Bytes from a link pass
 * through its frame reader to DeviceState::answerRequest(), whose reply is put on the link's queue
 * as timed pieces and sent once due.
 */
#include "deviceemu/emulateddevice.h"
#include "deviceemu/replyfaults.h"

#include <pthread.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace DeviceEmu {

namespace {

using Clock = std::chrono::steady_clock;

// run() uses these sockets with the mutex held, so a blocking call would also stall the callers
// waiting for that mutex. Accepted links get the same flag from accept4().
void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

sockaddr_in makeAddress(const std::string& ip, std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    return address;
}

// Asks the kernel which port a socket got, which matters when port 0 was configured. Gives 0 for a
// descriptor that is not open or a failed query.
std::uint16_t boundPort(int fd)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// One piece of output and the earliest time it may be sent. bytes shrinks with partial sends, and
// closeAfter ends the link only once the whole piece has been handed to the kernel.
struct Outgoing
{
    Clock::time_point due;
    std::string bytes;
    bool closeAfter = false;
};

// State of one accepted TCP connection. Destroying it does not close fd, so closeLink() and stop()
// do that before they erase the entry.
struct Link
{
    int fd = -1;
    std::uint32_t peerIp = 0; // host order
    RequestFrameReader reader;
    std::deque<Outgoing> queue;
    std::string held;          // a reply kept back to be joined with the next one
    Clock::time_point lastDue; // keeps the pieces of one link in order
};

} // namespace

// State shared by the device thread and its callers. run() holds the mutex except while it polls
// or runs jobs, so those are the moments when switches can change and records can be read.
struct EmulatedDevice::Private
{
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::string error;
    std::thread thread;
    bool running = false;
    // Event counter that interrupts poll(). Here and in the sockets below, -1 means not open.
    int wakeFd = -1;
    int listenFd = -1;
    int discoveryFd = -1;
    int udpFd = -1; // discovery answers and auto-reports leave (and their acks arrive) here
    std::vector<std::unique_ptr<Link>> links;

    // Switches.
    int dropCount = 0;
    int delayMs = 0;
    // As with dropCount, a positive count is used up by one for each affected reply, while a
    // negative one applies until it is changed.
    int corruptCount = 0;
    // Zero sends each reply or report in one piece.
    std::size_t pieceSize = 0;
    int pieceGapMs = 2;
    bool join = false;
    bool appendReport = false;
    std::uint8_t appendCode = 0x18;
    // Counts down to the reply that ends its link; zero or less switches this off.
    int closeAfter = -1;
    bool refuse = false;
    bool discover = true;
    bool hostOverride = false;
    std::uint32_t connectedHost = 0;
    bool closeAllNow = false;
    // The default value lies in the past, so a new device is not silent.
    Clock::time_point silentUntil; // end of the silent time of a restart
    std::size_t restarts = 0;
    std::vector<std::string> pushQueue;
    std::vector<std::function<void()>> jobs;

    // Records.
    std::vector<RequestRecord> requests;
    std::size_t discoveryRequests = 0;
    std::size_t accepted = 0;
    std::vector<std::string> linkAcks;
    std::vector<std::string> reportAcks;

    // Writes made before the thread reads add up in the counter and are cleared by one read.
    // Without an open descriptor this does nothing, so switches can be set before start() and
    // apply once the loop runs.
    void wake() const
    {
        const std::uint64_t one = 1;
        if (wakeFd >= 0)
            (void)!::write(wakeFd, &one, sizeof one);
    }
};

// The parameter has been moved from by the time the state is built, so the later initialisers read
// m_config.
EmulatedDevice::EmulatedDevice(DeviceConfig config)
    : m_config(std::move(config))
    , m_state(std::make_unique<DeviceState>(m_config.cascade, m_config.commands))
    , d(std::make_unique<Private>())
{
    // This switch only decides whether requests are answered. The discovery socket is opened in
    // start() according to the configuration, so turning the switch on cannot replace a socket
    // that was not configured.
    d->discover = m_config.discovery;
}

EmulatedDevice::~EmulatedDevice()
{
    stop();
}

// Returns true at once if already running. Records, switches and device memory belong to the
// object, so they carry over from an earlier run.
bool EmulatedDevice::start()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->running)
        return true;
    const int one = 1;
    // Closes what has been opened so far, because stop() returns early while running is false. The
    // error text is built first, since close() may overwrite errno.
    auto fail = [&](const std::string& what) {
        d->error = what + ": " + std::strerror(errno);
        for (int* fd : {&d->wakeFd, &d->listenFd, &d->discoveryFd, &d->udpFd})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        return false;
    };
    d->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // If socket() fails, the descriptor is -1 and bind() fails as well, so the check below covers
    // both.
    d->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in tcp = makeAddress(m_config.address, m_config.tcpPort);
    if (::bind(d->listenFd, reinterpret_cast<sockaddr*>(&tcp), sizeof tcp) != 0 || ::listen(d->listenFd, 16) != 0)
        return fail("tcp " + m_config.address + ":" + std::to_string(m_config.tcpPort));
    setNonBlocking(d->listenFd);

    d->udpFd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Port 0 takes any free port. Binding to the device's own address makes reports and discovery
    // answers carry it as their sender.
    sockaddr_in own = makeAddress(m_config.address, 0);
    if (::bind(d->udpFd, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0)
        return fail("udp " + m_config.address);
    setNonBlocking(d->udpFd);

    if (m_config.discovery) {
        // Every emulated device of the host listens on the same port of all addresses,
        // where broadcasts arrive; each answers from its own address.
        d->discoveryFd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ::setsockopt(d->discoveryFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // A configured port of 0 lets the kernel pick one, which discoveryPort() then reports.
        sockaddr_in any = makeAddress("0.0.0.0", m_config.discoveryPort);
        if (::bind(d->discoveryFd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0)
            return fail("discovery port " + std::to_string(m_config.discoveryPort));
        setNonBlocking(d->discoveryFd);
    }
    // Set before the thread exists, as run() leaves its loop as soon as it finds this false.
    d->running = true;
    d->thread = std::thread([this] {
        // Named so that a process that runs emulated devices beside a server can tell
        // their threads from the server's.
        pthread_setname_np(pthread_self(), "emu-device");
        run();
    });
    return true;
}

// Does nothing unless running, so repeated calls and the destructor's call are harmless. A job
// must not call it, because the device thread would then join itself.
void EmulatedDevice::stop()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->running)
            return;
        d->running = false;
        d->wake();
    }
    // The mutex is released by now, since run() needs it again after poll() to see that running is
    // false. Links and descriptors are closed only after the join because the loop uses them until
    // it returns.
    if (d->thread.joinable())
        d->thread.join();
    for (auto& link : d->links)
        ::close(link->fd);
    d->links.clear();
    for (int* fd : {&d->wakeFd, &d->listenFd, &d->discoveryFd, &d->udpFd})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

std::string EmulatedDevice::error() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->error;
}

std::uint16_t EmulatedDevice::tcpPort() const
{
    // A configured port is returned even while stopped; a port chosen by the kernel is known only
    // while the socket is open.
    return m_config.tcpPort != 0 ? m_config.tcpPort : boundPort(d->listenFd);
}

std::uint16_t EmulatedDevice::discoveryPort() const
{
    return m_config.discoveryPort != 0 ? m_config.discoveryPort : boundPort(d->discoveryFd);
}

std::string EmulatedDevice::portText() const
{
    return m_config.address + ":" + std::to_string(tcpPort());
}

// Sets one switch under the mutex and wakes the loop, which could otherwise sleep for up to a
// second before acting on it. The do/while form makes the macro a single statement.
#define EMU_SET(field, value)                       \
    do {                                            \
        std::lock_guard<std::mutex> lock(d->mutex); \
        d->field = (value);                         \
        d->wake();                                  \
    } while (0)

void EmulatedDevice::dropReplies(int count) { EMU_SET(dropCount, count); }
void EmulatedDevice::delayReplies(int milliseconds) { EMU_SET(delayMs, milliseconds); }
void EmulatedDevice::corruptReplies(int count) { EMU_SET(corruptCount, count); }
void EmulatedDevice::joinReplies(bool on) { EMU_SET(join, on); }
// With 2, the next reply goes out normally and the one after it closes its link. The count is
// shared by all links.
void EmulatedDevice::closeAfterReplies(int count) { EMU_SET(closeAfter, count); }
void EmulatedDevice::refuseLinks(bool on) { EMU_SET(refuse, on); }
void EmulatedDevice::answerDiscovery(bool on) { EMU_SET(discover, on); }
void EmulatedDevice::closeLinks() { EMU_SET(closeAllNow, true); }

// Needs no wake-up, as the values are read only when something new is queued. Pieces already
// queued keep their size and times.
void EmulatedDevice::splitReplies(std::size_t pieceSize, int pauseMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->pieceSize = pieceSize;
    d->pieceGapMs = pauseMs;
}

void EmulatedDevice::appendPushedReport(bool on, std::uint8_t code)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->appendReport = on;
    d->appendCode = code;
}

// From this call on, the given host replaces the one derived from the open links. Text that is not
// an IPv4 address makes the reported host 0.
void EmulatedDevice::setConnectedHost(const std::string& ip)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    in_addr address{};
    d->hostOverride = true;
    d->connectedHost = ::inet_pton(AF_INET, ip.c_str(), &address) == 1 ? ntohl(address.s_addr) : 0;
}

#undef EMU_SET

// Jobs run in the order they were queued. One added while the device is stopped waits for the next
// start().
void EmulatedDevice::runOnDeviceThread(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->jobs.push_back(std::move(job));
    d->wake();
}

// True means that a link was open and the report was queued, not that it has been sent. The loop
// later puts it on each link open at that time.
bool EmulatedDevice::pushReportOnLink(std::uint8_t code, const std::string& payload)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->links.empty())
        return false;
    d->pushQueue.push_back(pushedReport(code, payload));
    d->wake();
    return true;
}

// Sends at once from the calling thread, without passing through the switches or a link's queue.
// Acknowledgements come back to the same socket and end up in reportAcks(). Returns false if the
// device is not started or the datagram was not sent whole.
bool EmulatedDevice::sendAutoReport(std::uint8_t code, const std::string& payload)
{
    const std::string report = pushedReport(code, payload);
    const sockaddr_in target = makeAddress(m_config.reportHost, m_config.reportPort);
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->udpFd >= 0
        && ::sendto(d->udpFd, report.data(), report.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target)
               == static_cast<ssize_t>(report.size());
}

std::vector<RequestRecord> EmulatedDevice::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

std::size_t EmulatedDevice::requestCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests.size();
}

std::size_t EmulatedDevice::discoveryRequestCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->discoveryRequests;
}

std::size_t EmulatedDevice::openLinkCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->links.size();
}

std::size_t EmulatedDevice::acceptedLinkCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->accepted;
}

std::size_t EmulatedDevice::restartCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->restarts;
}

bool EmulatedDevice::isRestarting() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return Clock::now() < d->silentUntil;
}

std::vector<std::string> EmulatedDevice::linkAcks() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->linkAcks;
}

std::vector<std::string> EmulatedDevice::reportAcks() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->reportAcks;
}

// Leaves the counts of accepted links and restarts alone, so those run on for the life of the
// object.
void EmulatedDevice::clearRecords()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
    d->discoveryRequests = 0;
    d->linkAcks.clear();
    d->reportAcks.clear();
}

bool EmulatedDevice::waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    std::unique_lock<std::mutex> lock(d->mutex);
    for (;;) {
        lock.unlock();
        const bool done = predicate();
        lock.lock();
        if (done)
            return true;
        // Each wait lasts at most 50 ms, so a condition that changes without a notification, such
        // as the end of a restart's silent time, is still noticed soon.
        if (d->changed.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(50)))
                == std::cv_status::timeout
            && Clock::now() >= deadline)
            return predicate();
    }
}

// Each turn applies what other threads asked for, polls, and then handles new links, report
// acknowledgements, discovery and link traffic, in that order.
void EmulatedDevice::run()
{
    // start() still holds the mutex when it creates this thread, so the loop begins only after
    // start() has finished.
    std::unique_lock<std::mutex> lock(d->mutex);
    std::vector<char> block(65536);

    // Puts a reply (or report) on a link's queue according to the switches.
    auto schedule = [&](Link& link, std::string bytes, bool isReply) {
        const auto now = Clock::now();
        // A dropped reply returns here, before it can use up the corrupt or close counts.
        if (isReply && d->dropCount != 0) {
            if (d->dropCount > 0)
                --d->dropCount;
            return;
        }
        if (isReply && d->corruptCount != 0) {
            if (d->corruptCount > 0)
                --d->corruptCount;
            // The last byte belongs to the checksum, so changing it makes the check fail and
            // leaves the data intact. This has to come before a report is appended, or the report
            // would be damaged instead.
            bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x5A);
        }
        if (isReply && d->appendReport)
            bytes += pushedReport(d->appendCode, "joined");
        // The first reply is held and goes out in front of the second, so nothing is sent until a
        // second reply arrives. The joined pair counts as one reply for closeAfter.
        if (isReply && d->join) {
            if (link.held.empty()) {
                link.held = std::move(bytes);
                return;
            }
            bytes = link.held + bytes;
            link.held.clear();
        }
        bool closeAfter = false;
        if (isReply && d->closeAfter > 0)
            closeAfter = --d->closeAfter == 0;
        // Never earlier than lastDue, so a shorter delay set later cannot let a new reply overtake
        // older pieces. Reports skip the delay but still keep their place.
        Clock::time_point due = std::max(now + std::chrono::milliseconds(isReply ? d->delayMs : 0), link.lastDue);
        const std::size_t piece = d->pieceSize == 0 ? bytes.size() : d->pieceSize;
        // With pieces of 8 bytes and a 2 ms gap, a 20-byte reply leaves as 8, 8 and 4 bytes at 0,
        // 2 and 4 ms. lastDue then becomes 6 ms, which keeps the gap before the next reply too.
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            Outgoing out;
            out.due = due;
            out.bytes = bytes.substr(at, piece);
            // Only the last piece carries the mark, or the link would close in the middle of the
            // reply.
            out.closeAfter = closeAfter && at + piece >= bytes.size();
            link.queue.push_back(std::move(out));
            due += std::chrono::milliseconds(d->pieceSize == 0 ? 0 : d->pieceGapMs);
        }
        link.lastDue = due;
    };

    // A reply of a record's fault (see replyfaults.h) goes out as its pieces, behind
    // what the link already has queued.
    auto scheduleFaulted = [&](Link& link, const std::string& bytes, ReplyFault fault) {
        const auto now = Clock::now();
        // Delays count from now and not from the piece before. The drop, corrupt, join, split and
        // delay switches are not applied on this path.
        for (FaultedPiece& piece : faultedReply(fault, bytes)) {
            Outgoing out;
            out.due = std::max(now + std::chrono::milliseconds(piece.delayMs), link.lastDue);
            out.bytes = std::move(piece.bytes);
            out.closeAfter = piece.closeAfter;
            link.lastDue = out.due;
            link.queue.push_back(std::move(out));
        }
    };

    // Erasing shifts the links behind the index down by one, which callers that walk the list must
    // allow for.
    auto closeLink = [&](std::size_t index) {
        ::close(d->links[index]->fd);
        d->links.erase(d->links.begin() + static_cast<std::ptrdiff_t>(index));
    };

    while (d->running) {
        // Commands of other threads.
        if (d->closeAllNow) {
            d->closeAllNow = false;
            while (!d->links.empty())
                closeLink(0);
        }
        for (const std::string& report : d->pushQueue)
            for (auto& link : d->links)
                schedule(*link, report, false);
        d->pushQueue.clear();
        if (!d->jobs.empty()) {
            // Jobs run without the mutex because they may call methods of this device that lock
            // it. Swapping the list out first lets a job queue another one, and the continue then
            // looks at running and the queues afresh.
            std::vector<std::function<void()>> jobs;
            jobs.swap(d->jobs);
            lock.unlock();
            for (auto& job : jobs)
                job();
            lock.lock();
            continue;
        }

        std::vector<pollfd> fds;
        fds.push_back({d->wakeFd, POLLIN, 0});
        fds.push_back({d->listenFd, POLLIN, 0});
        fds.push_back({d->udpFd, POLLIN, 0});
        // poll() ignores a negative descriptor, so this entry keeps its place without discovery
        // and links always start at index 4.
        fds.push_back({d->discoveryFd, static_cast<short>(d->discoveryFd >= 0 ? POLLIN : 0), 0});
        auto wait = std::chrono::milliseconds(1000);
        const auto now = Clock::now();
        for (auto& link : d->links) {
            short events = POLLIN;
            if (!link->queue.empty()) {
                // Write readiness is requested only for due output, as an idle socket is nearly
                // always writable and would make poll() return at once.
                if (link->queue.front().due <= now)
                    events |= POLLOUT;
                else
                    wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(
                                              link->queue.front().due - now + std::chrono::milliseconds(1)));
            }
            fds.push_back({link->fd, events, 0});
        }
        // Links accepted below go to the end of the list and have no entry in fds, so the link
        // loop must stop at this count.
        const std::size_t polledLinks = d->links.size();
        // Everything from the last turn is recorded by now, so threads in waitFor() can test their
        // conditions while the loop sleeps.
        d->changed.notify_all();
        lock.unlock();
        ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
        lock.lock();
        if (!d->running)
            break;

        if (fds[0].revents & POLLIN) {
            std::uint64_t value = 0;
            (void)!::read(d->wakeFd, &value, sizeof value);
        }
        if (fds[1].revents & POLLIN) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            const int fd = ::accept4(d->listenFd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0) {
                // Counted even when the link is refused or the device is silent, in which case the
                // peer sees its connection open and close at once.
                ++d->accepted;
                if (d->refuse || Clock::now() < d->silentUntil) {
                    ::close(fd);
                } else {
                    const int one = 1;
                    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                    auto link = std::make_unique<Link>();
                    link->fd = fd;
                    link->peerIp = ntohl(peer.sin_addr.s_addr);
                    link->reader = RequestFrameReader(m_config.protocol);
                    d->links.push_back(std::move(link));
                }
            }
        }
        if (fds[2].revents & POLLIN) {
            const ssize_t count = ::recv(d->udpFd, block.data(), block.size(), 0);
            // Any datagram that arrives here is recorded as it is, without checking its content.
            if (count > 0)
                d->reportAcks.emplace_back(block.data(), static_cast<std::size_t>(count));
        }
        if (d->discoveryFd >= 0 && (fds[3].revents & POLLIN)) {
            sockaddr_in sender{};
            socklen_t size = sizeof sender;
            const ssize_t count = ::recvfrom(d->discoveryFd, block.data(), block.size(), 0,
                                             reinterpret_cast<sockaddr*>(&sender), &size);
            if (count > 0 && isDiscoveryRequest(block.data(), static_cast<std::size_t>(count))) {
                // Counted whether or not an answer follows, so a caller can tell that a request
                // arrived while answers are off.
                ++d->discoveryRequests;
                if (d->discover && Clock::now() >= d->silentUntil) {
                    // A host set by setConnectedHost() wins, even if it is 0. Otherwise the peer
                    // of the oldest open link is reported if the configuration asks for it, and 0
                    // if not.
                    std::uint32_t host = d->hostOverride ? d->connectedHost : 0;
                    if (!d->hostOverride && m_config.reportConnectedHost && !d->links.empty())
                        host = d->links.front()->peerIp;
                    // Answers leave through udpFd because the discovery socket is bound to all
                    // addresses and would not fix the sender address.
                    const std::string reply = discoveryReply(host);
                    ::sendto(d->udpFd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&sender), size);
                }
            }
        }
        // Link input, then output that is due (links accepted above wait for the next turn).
        for (std::size_t i = polledLinks; i-- > 0;) {
            Link& link = *d->links[i];
            const pollfd& entry = fds[4 + i];
            bool closed = false;
            if (entry.revents & (POLLIN | POLLHUP | POLLERR)) {
                for (;;) {
                    const ssize_t count = ::recv(link.fd, block.data(), block.size(), 0);
                    if (count > 0) {
                        link.reader.feed(block.data(), static_cast<std::size_t>(count));
                        continue;
                    }
                    // Zero means that the peer has ended its side. Requests received before that
                    // are still handled below, but their replies are not sent, as closed skips the
                    // output loop.
                    closed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                    break;
                }
                std::string frame;
                bool isAck = false;
                bool restarting = false;
                // One read may hold several frames or only part of one. A restart request ends the
                // loop, so frames behind it are not answered in this turn.
                while (!restarting && link.reader.next(frame, isAck)) {
                    if (isAck) {
                        d->linkAcks.push_back(frame);
                        continue;
                    }
                    RequestRecord record;
                    // The device mutex is held while DeviceState takes its own, so code that holds
                    // the state's mutex must not call back into a method that locks the device.
                    const auto reply = m_state->answerRequest(frame, m_config.protocol, record);
                    // Recorded even without a reply, so a request with a bad checksum or an
                    // unknown destination shows up in requests().
                    d->requests.push_back(record);
                    if (reply && record.fault != ReplyFault::None)
                        scheduleFaulted(link, *reply, record.fault);
                    else if (reply)
                        schedule(link, *reply, true);
                    // Only an answered write to exactly the configured register restarts the
                    // device.
                    restarting = record.answered && record.code == 1 && m_config.restartRegister
                        && record.registerAddress == *m_config.restartRegister;
                }
                if (restarting) {
                    // The reply goes out, then this link closes; the others close now.
                    ++d->restarts;
                    d->silentUntil = Clock::now() + std::chrono::milliseconds(m_config.restartMs);
                    // The queue is empty when the reply was dropped or is held for joining, and
                    // then there is nothing to wait for.
                    if (link.queue.empty())
                        closed = true;
                    else
                        link.queue.back().closeAfter = true;
                    // Shut down, the other links read their end on the next turn and close.
                    for (std::size_t other = 0; other < d->links.size(); ++other) {
                        if (other == i)
                            continue;
                        // Shut down and not erased here, because removing entries would upset the
                        // index this loop is using.
                        d->links[other]->queue.clear();
                        ::shutdown(d->links[other]->fd, SHUT_RDWR);
                    }
                }
            }
            const auto due = Clock::now();
            // Does not wait for POLLOUT, so a reply queued above without a delay leaves in the
            // same turn.
            while (!closed && !link.queue.empty() && link.queue.front().due <= due) {
                Outgoing& out = link.queue.front();
                // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
                // SIGPIPE that could end the process.
                const ssize_t sent = ::send(link.fd, out.bytes.data(), out.bytes.size(), MSG_NOSIGNAL);
                if (sent < 0) {
                    closed = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
                    break;
                }
                out.bytes.erase(0, static_cast<std::size_t>(sent));
                // The socket buffer is full, so the rest stays at the front until poll() reports
                // the link writable.
                if (!out.bytes.empty())
                    break;
                // Copied because out refers to the element that pop_front() destroys.
                const bool closeNow = out.closeAfter;
                link.queue.pop_front();
                if (closeNow) {
                    closed = true;
                    break;
                }
            }
            if (closed)
                closeLink(i);
        }
    }
    // Lets waiting threads test their conditions once more, as no further turn will notify them.
    d->changed.notify_all();
}

} // namespace DeviceEmu
