// The restart register: the write is answered, every link drops, and the device stays
// silent (links closed at once, discovery unanswered) for the set time.

#include "rawlink.h"

#include <deviceemu/emulateddevice.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using DeviceEmuTest::loopback;
using DeviceEmuTest::RawLink;

constexpr auto kWait = std::chrono::seconds(10);
constexpr std::uint32_t kRestartRegister = 0x00A00010;

bool discoveryAnswered(std::uint16_t port, int timeoutMs)
{
    return !DeviceEmuTest::discoveryAnswer(port, timeoutMs).empty();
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
