// Discovery answers as they come from the network: short, damaged, repeated or from a
// host that is connected already. Each peer is a plain UDP socket on its own loopback
// address that answers the broadcaster's socket directly; the receive thread handles
// datagrams in order, so a last peer's report means every earlier datagram was handled.

#include "enumeratortestutil.h"

#include "../../../../platform/pemologger/logcapture.h"

#include <pemoserverenumerators/lanportenumeratorbroadcaster.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace EnumTest;

namespace {

const std::string kDesc = ":5210@Win_test_1";

// A UDP socket on 127.0.0.<host>, any port.
class Peer
{
public:
    explicit Peer(int host) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(0x7F000000u | static_cast<std::uint32_t>(host));
        m_bound = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool bound() const { return m_bound; }
    bool send(const std::string& bytes, std::uint16_t port) const
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        return ::sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to)
               == static_cast<ssize_t>(bytes.size());
    }

private:
    int m_fd;
    bool m_bound = false;
};

// A reply of the given length with the marker first and the connected host's octets at
// offsets 24 to 27 (27 holds the first octet of the dotted form).
std::string reply(std::size_t length, unsigned char first = 0, unsigned char second = 0, unsigned char third = 0,
                  unsigned char fourth = 0)
{
    std::string bytes(length, '\0');
    bytes.replace(0, 8, "rpTolvu:");
    if (length >= 28) {
        bytes[27] = static_cast<char>(first);
        bytes[26] = static_cast<char>(second);
        bytes[25] = static_cast<char>(third);
        bytes[24] = static_cast<char>(fourth);
    }
    return bytes;
}

std::string desc(int host)
{
    return "127.0.0." + std::to_string(host) + kDesc;
}

std::string portText(int host)
{
    return "127.0.0." + std::to_string(host) + ":5210";
}

class LanAnswersTest : public ::testing::Test
{
protected:
    LanAnswersTest()
    {
        // A socket without address reuse holds the discovery port, so the broadcaster
        // binds above it and no other program's device answers the confirming requests.
        m_blocker = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_blocker, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(m_blocker, reinterpret_cast<sockaddr*>(&address), &size);
        settings.broadcastPort = ntohs(address.sin_port);
        settings.connectToDevicePort = 5210;
        settings.serverDesc = "Win_test_1";
        settings.lanPollIntervalMs = 3000;
        settings.reaskStepMs = 5;
    }
    ~LanAnswersTest() override
    {
        if (lan)
            lan->unInit();
        ::close(m_blocker);
    }
    void start(const LocalNetCardInfo& card = LocalNetCardInfo{"127.0.0.1", "255.0.0.0", ""})
    {
        lan = std::make_unique<LanPortEnumeratorBroadcaster>(card, settings);
        ASSERT_TRUE(lan->init());
        port = lan->boundPort();
        ASSERT_NE(port, 0);
    }
    // Two short answers of a last peer; once it is reported, all sent before it was handled.
    void settle(int host = 99)
    {
        Peer last(host);
        ASSERT_TRUE(last.bound());
        ASSERT_TRUE(last.send(reply(8), port));
        ASSERT_TRUE(last.send(reply(8), port));
        ASSERT_TRUE(scope.sink->waitForCount(desc(host), DEV_PORT_CHANGE_ADD, 1));
    }

    SinkScope scope;
    EnumeratorSettings settings;
    std::unique_ptr<LanPortEnumeratorBroadcaster> lan;
    std::uint16_t port = 0;

private:
    int m_blocker = -1;
};

TEST_F(LanAnswersTest, onlyByte27OfAReplyTellsAConnectedHostAndEveryReplyIsReadFromZero)
{
    struct Case
    {
        int host;
        const char* what;
        std::string bytes;
        bool reported;
    };
    const std::vector<Case> cases = {
        {41, "only the marker", reply(8), true},
        {42, "offsets 24 to 26 set, 27 zero", reply(28, 0, 7, 8, 9), true},
        {43, "a connected host", reply(32, 10, 1, 2, 3), false},
        // Follows the connected host's reply: nothing of that one may be left in the buffer.
        {44, "only the marker, after a connected host's reply", reply(8), true},
        {45, "the marker behind other text, a zero, then anything", std::string("xyrpTolvu:\0abc", 14), true},
        {46, "a reply longer than the buffer", reply(300), true},
        {47, "the marker only after a zero", std::string("ab\0rpTolvu:", 11), false},
    };
    start();
    std::vector<std::unique_ptr<Peer>> peers;
    for (const Case& c : cases) {
        peers.push_back(std::make_unique<Peer>(c.host));
        ASSERT_TRUE(peers.back()->bound()) << c.what;
    }
    // Each peer answers twice, the rounds interleaved.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            ASSERT_TRUE(peers[i]->send(cases[i].bytes, port)) << cases[i].what;
        }
    settle();

    for (const Case& c : cases) {
        EXPECT_EQ(scope.sink->count(desc(c.host), DEV_PORT_CHANGE_ADD), c.reported ? 1u : 0u) << c.what;
        EXPECT_EQ(lan->isContainPort(portText(c.host)), c.reported) << c.what;
    }
    const auto change = std::dynamic_pointer_cast<LanDeviceChangeMsgData>(scope.sink->changes().front());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->m_strLinkPortDesc, desc(41));
    EXPECT_EQ(change->m_strLocalNetCardIp, "127.0.0.1");
}

// A device is its address and the configured port: answers from several of its sockets,
// and any number of them, make one device, reported once.
TEST_F(LanAnswersTest, repeatedAnswersFromSeveralSocketsOfOneAddressAreOneDevice)
{
    start();
    Peer first(51);
    Peer second(51);
    Peer once(52);
    ASSERT_TRUE(first.bound() && second.bound() && once.bound());
    ASSERT_TRUE(once.send(reply(8), port));
    ASSERT_TRUE(first.send(reply(8), port));
    ASSERT_TRUE(second.send(reply(8), port));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(second.send(reply(28), port));
        ASSERT_TRUE(first.send(reply(28), port));
    }
    settle();
    EXPECT_EQ(scope.sink->count(desc(51), DEV_PORT_CHANGE_ADD), 1u);
    EXPECT_EQ(scope.sink->count(desc(52), DEV_PORT_CHANGE_ADD), 0u) << "answered once";
    EXPECT_EQ(scope.sink->changes().size(), 2u);
    EXPECT_EQ(lan->getDevPortListText(), portText(51) + "|" + portText(52) + "|" + portText(99) + "|");
}

// With a mask that is not dotted IPv4 no request can go out. The confirming request of a
// first answer fails, so the device starts over: its next answer is a first one again.
TEST_F(LanAnswersTest, aConfirmingRequestThatCannotGoOutForgetsTheDevice)
{
    LogCapture log;
    start(LocalNetCardInfo{"127.0.0.1", "255.0.0", ""});
    EXPECT_FALSE(lan->sendRequest());
    Peer device(61);
    ASSERT_TRUE(device.bound());
    const std::string failed = " FIRST udp single detection send ! bRet : 0";
    const auto waitForFailures = [&](int n) {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (log.count(failed) < n && scope.sink->changes().empty()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return log.count(failed) >= n;
    };
    ASSERT_TRUE(device.send(reply(8), port));
    ASSERT_TRUE(waitForFailures(1));
    EXPECT_FALSE(lan->isContainPort(portText(61)));
    ASSERT_TRUE(device.send(reply(8), port));
    EXPECT_TRUE(waitForFailures(2)) << "the second answer was taken as the confirming one";
    EXPECT_FALSE(lan->isContainPort(portText(61)));
    EXPECT_TRUE(scope.sink->changes().empty());
}


// The receive thread reads only after the readiness wait, but a datagram that was
// announced and then dropped (a bad checksum) must not leave it stuck in the read, where
// no stop reaches it: the socket does not block.
TEST_F(LanAnswersTest, theDiscoverySocketDoesNotBlock)
{
    start();
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET
            || ntohs(address.sin_port) != port || address.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
            continue;
        ++found;
        EXPECT_NE(::fcntl(fd, F_GETFL, 0) & O_NONBLOCK, 0);
    }
    EXPECT_EQ(found, 1);
}

// A taken discovery port moves the socket up by at most 500 ports: the last one is tried
// too, and with all of them taken the start fails.
TEST(LanPortEnumeratorBroadcaster, theSocketTakesUpTo500PortsAboveATakenOne)
{
    const auto bindTo = [](std::uint16_t port) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    };
    // 501 ports in a row, the first 500 held without address reuse.
    std::vector<int> held;
    std::uint16_t base = 0;
    for (std::uint16_t candidate = 20000; candidate < 60000 && !base; candidate += 1000) {
        for (std::uint16_t port = candidate; port <= candidate + 500; ++port) {
            const int fd = bindTo(port);
            if (fd < 0)
                break;
            held.push_back(fd);
        }
        if (held.size() == 501) {
            base = candidate;
            ::close(held.back()); // the last one stays free
            held.pop_back();
        } else {
            for (int fd : held)
                ::close(fd);
            held.clear();
        }
    }
    ASSERT_NE(base, 0) << "no 501 free ports in a row";

    SinkScope scope;
    EnumeratorSettings settings;
    settings.broadcastPort = base;
    const LocalNetCardInfo card{"127.0.0.1", "255.0.0.0", ""};
    {
        LanPortEnumeratorBroadcaster lan(card, settings);
        const bool started = lan.init();
        EXPECT_TRUE(started);
        if (started) {
            EXPECT_EQ(lan.boundPort(), base + 500);
        }
        lan.unInit();
    }
    const int last = bindTo(static_cast<std::uint16_t>(base + 500));
    if (last >= 0) {
        LanPortEnumeratorBroadcaster lan(card, settings);
        EXPECT_FALSE(lan.init());
        lan.unInit();
        ::close(last);
    }
    for (int fd : held)
        ::close(fd);
}

} // namespace
