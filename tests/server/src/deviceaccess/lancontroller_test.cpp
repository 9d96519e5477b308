#include "linktestutil.h"
#include "threadstate.h"

#include <deviceemu/emulateddevice.h>
#include <pemodeviceaccess/lancontroller.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace LinkTest;

namespace {

const std::string kServer = "@Win_test_1.0";

void ignoreSignal(int) {}

// A TCP socket bound to a free loopback port.
int boundLoopbackSocket(std::uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

class LanControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discovery = false;
        device = std::make_unique<DeviceEmu::EmulatedDevice>(config);
        ASSERT_TRUE(device->start()) << device->error();
        link = std::make_shared<LanController>(device->portText() + kServer);
        accesser = std::make_shared<ReadingAccesser>(link.get());
        controller = std::make_shared<RecordingController>();
        link->setDeviceAccesser(accesser);
        link->setDeviceController(controller);
    }

    std::unique_ptr<DeviceEmu::EmulatedDevice> device;
    std::shared_ptr<LanController> link;
    std::shared_ptr<ReadingAccesser> accesser;
    std::shared_ptr<RecordingController> controller;
};

TEST(LanControllerDescriptor, addressAndPortComeFromThePortText)
{
    struct Case
    {
        const char* desc;
        bool ok;
        const char* ip;
        std::uint16_t port;
    } cases[] = {
        {"192.168.0.10:5200@Win_host_1.0", true, "192.168.0.10", 5200},
        {"192.168.0.10:15200@Win_host_1.0", true, "192.168.0.10", 15200},
        {"192.168.0.10:5200", true, "192.168.0.10", 5200},
        {"192.168.0.10@Win_host:1.0", false, "", 0},
        {":5200@x", false, "", 0},
        {"10.0.0.1:@x", false, "", 0},
        {"10.0.0.1:70000@x", false, "", 0},
        {"10.0.0.1:65535@x", true, "10.0.0.1", 65535},
        {"10.0.0.1:65536@x", false, "", 0},
    };
    for (const auto& c : cases) {
        std::string ip;
        std::uint16_t port = 0;
        EXPECT_EQ(LanController::parseLinkPortDesc(c.desc, ip, port), c.ok) << c.desc;
        if (c.ok) {
            EXPECT_EQ(ip, c.ip) << c.desc;
            EXPECT_EQ(port, c.port) << c.desc;
        }
    }
}

TEST_F(LanControllerTest, aFrameWrittenIsAnsweredThroughTheAccesser)
{
    device->state().writeMemory(0, 0x100, "ABCD");
    link->open();
    ASSERT_TRUE(link->isOpen());
    EXPECT_EQ(link->getIp(), "127.0.0.1");
    EXPECT_EQ(link->getPort(), device->tcpPort());
    EXPECT_EQ(link->write(readFrame(7, 0x100, 4), 0, 20), 0);
    ASSERT_TRUE(accesser->waitForBytes(24));
    const std::string reply = accesser->received();
    EXPECT_EQ(static_cast<unsigned char>(reply[0]), 0xAA);
    EXPECT_EQ(static_cast<int>(reply[3]), 7);
    EXPECT_EQ(reply.substr(18, 4), "ABCD");
    EXPECT_EQ(link->write("abc", 3, 10), 4) << "an empty range has nothing to send";
}

TEST_F(LanControllerTest, aPeerThatClosesIsReportedOnceAndTheLinkStaysClosed)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    ASSERT_TRUE(device->waitFor([&] { return device->openLinkCount() == 1; }, kWait));
    device->closeLinks();
    ASSERT_TRUE(controller->waitForLoss());
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->write(readFrame(1, 0, 4), 0, 20), 202);
    LogWatcher watcher("m_pTcpClient->connect error");
    link->open();
    EXPECT_FALSE(link->isOpen());
    ASSERT_EQ(watcher.lines().size(), 1u);
    EXPECT_NE(watcher.lines()[0].find("result :56"), std::string::npos);
    link->close();
    const auto losses = controller->losses();
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].first, device->portText() + kServer);
    EXPECT_EQ(losses[0].second, 0);
}

TEST_F(LanControllerTest, anOwnerCloseIsNoLoss)
{
    link->open();
    ASSERT_TRUE(link->isOpen());
    link->close();
    EXPECT_FALSE(link->isOpen());
    ASSERT_TRUE(device->waitFor([&] { return device->openLinkCount() == 0; }, kWait));
    EXPECT_TRUE(controller->losses().empty());
}

// A signal handled by the receive thread while it waits for bytes cuts the wait short:
// the link waits again instead of taking it for a broken socket.
TEST_F(LanControllerTest, aSignalWhileWaitingForBytesKeepsTheLink)
{
    struct sigaction handler {};
    handler.sa_handler = ignoreSignal;
    sigemptyset(&handler.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &handler, &previous), 0);
    device->state().writeMemory(0, 0x100, "ABCD");
    link->open();
    ASSERT_TRUE(link->isOpen());
    int receiver = 0;
    ASSERT_TRUE(device->waitFor([&] { return (receiver = threadNamed("link-recv")) != 0; }, kWait));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(device->waitFor([&] { return tiventest::threadSleeps(receiver); }, kWait));
        ::syscall(SYS_tgkill, ::getpid(), receiver, SIGUSR1);
    }
    EXPECT_EQ(link->write(readFrame(7, 0x100, 4), 0, 20), 0);
    EXPECT_TRUE(accesser->waitForBytes(24));
    EXPECT_TRUE(link->isOpen());
    EXPECT_TRUE(controller->losses().empty());
    link->close();
    ::sigaction(SIGUSR1, &previous, nullptr);
}

TEST(LanController, aRefusedConnectIsReportedAsRefused)
{
    // A bound socket that does not listen answers every connect with a reset.
    std::uint16_t port = 0;
    const int fd = boundLoopbackSocket(port);
    ASSERT_GE(fd, 0);
    auto link = std::make_shared<LanController>("127.0.0.1:" + std::to_string(port) + kServer);
    LogWatcher watcher("m_pTcpClient->connect error");
    link->open();
    ::close(fd);
    EXPECT_FALSE(link->isOpen());
    ASSERT_EQ(watcher.lines().size(), 1u);
    EXPECT_NE(watcher.lines()[0].find("result :51"), std::string::npos) << watcher.lines()[0];

    auto noColon = std::make_shared<LanController>("127.0.0.1@Win_test");
    noColon->open();
    EXPECT_FALSE(noColon->isOpen());
    EXPECT_EQ(noColon->getIp(), "");
}

TEST(LanController, aLargeFrameIsSentWhole)
{
    // A slow reader: the sender meets a full socket buffer many times.
    std::uint16_t port = 0;
    const int server = boundLoopbackSocket(port);
    ASSERT_GE(server, 0);
    ASSERT_EQ(::listen(server, 1), 0);
    std::size_t received = 0;
    std::thread sink([&] {
        const int peer = ::accept(server, nullptr, nullptr);
        char block[4096];
        for (ssize_t n; (n = ::recv(peer, block, sizeof block, 0)) > 0;)
            received += static_cast<std::size_t>(n);
        ::close(peer);
    });
    auto link = std::make_shared<LanController>("127.0.0.1:" + std::to_string(port) + kServer);
    link->open();
    ASSERT_TRUE(link->isOpen());
    const std::string frame(4 * 1024 * 1024, 'x');
    EXPECT_EQ(link->write(frame, 0, frame.size()), 0);
    link->close();
    sink.join();
    ::close(server);
    EXPECT_EQ(received, frame.size());
}

// Lets go of the last owner of the link from inside the receive callback.
class LastOwner : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        std::shared_ptr<LanController> last;
        {
            std::lock_guard<std::mutex> lock(signal.mutex());
            last.swap(link);
            released = true;
        }
        signal.notify();
        return 0; // the link goes when `last` does, on this thread
    }
    std::shared_ptr<LanController> link;
    bool released = false;
    Signal signal;
};

TEST_F(LanControllerTest, theLastOwnerMayLetGoOnTheReceiveThread)
{
    auto owner = std::make_shared<LastOwner>();
    std::weak_ptr<LanController> watch = link;
    owner->link = link;
    link->setDeviceAccesser(owner);
    link->open();
    ASSERT_TRUE(link->isOpen());
    ASSERT_EQ(link->write(readFrame(1, 0x10, 4), 0, 20), 0);
    link.reset();
    ASSERT_TRUE(owner->signal.waitFor([&] { return owner->released; }));
    ASSERT_TRUE(device->waitFor([&] { return watch.expired() && device->openLinkCount() == 0; }, kWait));
}

// Holds the first arrival until the owner's close has begun, then counts any more.
class HoldingAccesser : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_calls;
        m_changed.notify_all();
        m_changed.wait_for(lock, kWait, [&] { return m_closing; });
        return 0;
    }
    void closing()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
        m_changed.notify_all();
    }
    bool waitForCall()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kWait, [&] { return m_calls > 0; });
    }
    int calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_calls = 0;
    bool m_closing = false;
};

TEST(LanController, anOwnerCloseStopsPassingBytesOnAtOnce)
{
    // The peer keeps the socket full, so bytes wait unread when the close begins.
    std::uint16_t port = 0;
    const int server = boundLoopbackSocket(port);
    ASSERT_GE(server, 0);
    ASSERT_EQ(::listen(server, 1), 0);
    std::thread source([&] {
        const int peer = ::accept(server, nullptr, nullptr);
        const std::string block(64 * 1024, 'x');
        for (int i = 0; i < 64 && ::send(peer, block.data(), block.size(), MSG_NOSIGNAL) > 0; ++i) {
        }
        ::close(peer);
    });
    auto link = std::make_shared<LanController>("127.0.0.1:" + std::to_string(port) + kServer);
    auto accesser = std::make_shared<HoldingAccesser>();
    link->setDeviceAccesser(accesser);
    // The close logs this line once it has stopped the receive thread and before it waits for it.
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        if (text.find("LanTcpClient thread, -runningStatus") != std::string::npos)
            accesser->closing();
    });
    link->open();
    ASSERT_TRUE(link->isOpen());
    EXPECT_TRUE(accesser->waitForCall());
    link->close();
    PemoSpdLog::getLoger().setLineObserver(nullptr);
    EXPECT_EQ(accesser->calls(), 1);
    source.join();
    ::close(server);
}

} // namespace
