// The restart register: the write is answered, every link drops, and the device stays
// silent (links closed at once, discovery unanswered) for the set time.

#include <deviceemu/emulateddevice.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr auto kWait = std::chrono::seconds(10);
constexpr std::uint32_t kRestartRegister = 0x00A00010;

sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A raw device link of the test.
struct RawLink
{
    explicit RawLink(std::uint16_t port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(port);
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawLink() { ::close(fd); }

    // A third-generation register write.
    void write(std::uint32_t reg, const std::string& data)
    {
        std::string frame(20 + data.size(), '\0');
        frame[0] = static_cast<char>(0x55);
        frame[1] = static_cast<char>(0xAA);
        frame[10] = 1;
        for (int i = 0; i < 4; ++i)
            frame[12 + i] = static_cast<char>(reg >> (8 * i));
        frame[16] = static_cast<char>(data.size() & 0xFF);
        frame[17] = static_cast<char>(data.size() >> 8);
        frame.replace(18, data.size(), data);
        DeviceEmu::sealFrame(frame);
        ASSERT_EQ(::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }
    // Bytes until timeout, or until the device closed the link (closed set).
    std::string read(std::size_t atLeast, int timeoutMs = 10000)
    {
        std::string bytes;
        char block[4096];
        while (bytes.size() < atLeast || atLeast == 0) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, timeoutMs) != 1)
                break;
            const ssize_t count = ::recv(fd, block, sizeof block, 0);
            if (count <= 0) {
                closed = true;
                break;
            }
            bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    int fd = -1;
    bool connected = false;
    bool closed = false;
};

bool discoveryAnswered(std::uint16_t port, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address = loopback(port);
    ::sendto(fd, "rqTolvu:", 8, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    pollfd entry{fd, POLLIN, 0};
    const bool answered = ::poll(&entry, 1, timeoutMs) == 1;
    ::close(fd);
    return answered;
}

TEST(EmulatedDeviceRestart, aWriteToTheRestartRegisterDropsTheLinksAndSilencesTheDevice)
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discoveryPort = 0;
    config.restartRegister = kRestartRegister;
    config.restartMs = 800;
    DeviceEmu::EmulatedDevice device(config);
    ASSERT_TRUE(device.start()) << device.error();

    RawLink writer(device.tcpPort());
    RawLink other(device.tcpPort());
    ASSERT_TRUE(writer.connected && other.connected);
    ASSERT_TRUE(device.waitFor([&] { return device.openLinkCount() == 2; }, kWait));

    // Another register: answered, nothing drops.
    writer.write(0x100, "abcd");
    EXPECT_EQ(writer.read(20).substr(0, 2), "\xAA\x55");
    EXPECT_EQ(device.restartCount(), 0u);

    writer.write(kRestartRegister, std::string("\x01\x00", 2));
    const std::string reply = writer.read(0);
    EXPECT_EQ(reply.substr(0, 2), "\xAA\x55") << "the write is answered before the links drop";
    EXPECT_TRUE(writer.closed);
    other.read(0);
    EXPECT_TRUE(other.closed);
    EXPECT_EQ(device.restartCount(), 1u);
    EXPECT_EQ(device.state().readMemory(0, kRestartRegister, 2), std::string("\x01\x00", 2));

    // Silent: a new link is closed unanswered, discovery gets nothing.
    ASSERT_TRUE(device.isRestarting());
    RawLink during(device.tcpPort());
    EXPECT_EQ(during.read(0), "");
    EXPECT_TRUE(during.closed);
    EXPECT_FALSE(discoveryAnswered(device.discoveryPort(), 200));

    // Back after the set time.
    ASSERT_TRUE(device.waitFor([&] { return !device.isRestarting(); }, kWait));
    EXPECT_TRUE(discoveryAnswered(device.discoveryPort(), 5000));
    RawLink after(device.tcpPort());
    after.write(0x100, "efgh");
    EXPECT_EQ(after.read(20).substr(0, 2), "\xAA\x55");
    EXPECT_FALSE(after.closed);
    EXPECT_EQ(device.state().readMemory(0, 0x100, 4), "efgh");
}

} // namespace
