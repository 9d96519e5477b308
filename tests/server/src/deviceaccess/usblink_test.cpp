#include <pemodeviceaccess/usbcommandblock.h>
#include <pemodeviceaccess/usbcontroller.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

TEST(UsbLink, commandBlockCarriesTagAndLength)
{
    const auto block = UsbLink::buildCommandBlock(0x01020304, 0x00000140);
    const std::array<std::uint8_t, 31> expected = {0x55, 0x53, 0x42, 0x43, 0x04, 0x03, 0x02, 0x01, 0x40, 0x01, 0x00,
                                                   0x00, 0x00, 0x00, 0x10, 0xA2, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(block, expected);
}

TEST(UsbLink, writesOfWholeBulkPacketsEndWithAZeroLengthTransfer)
{
    const std::pair<std::uint64_t, bool> cases[] = {{64, true}, {128, true}, {63, false}, {65, false}, {1, false}};
    for (const auto& [length, zlp] : cases)
        EXPECT_EQ(UsbLink::needsZeroLengthPacket(length), zlp) << length;
}

TEST(UsbLink, tagsRunToTenThousandThenStartAtZero)
{
    std::uint32_t previous = UsbLink::nextCommandTag();
    bool wrapped = false;
    for (int i = 0; i < 10002; ++i) {
        const std::uint32_t tag = UsbLink::nextCommandTag();
        if (previous == 10000) {
            EXPECT_EQ(tag, 0u);
            wrapped = true;
        } else {
            EXPECT_EQ(tag, previous + 1);
        }
        previous = tag;
    }
    EXPECT_TRUE(wrapped);
}

TEST(UsbLink, portTextsNameBusAndPort)
{
    EXPECT_EQ(UsbLink::makePortText(3, 1), "USB.Port.3.Hub.1");
    EXPECT_EQ(UsbLink::makePortText(12, 2), "USB.Port.12.Hub.2");
    int port = 0;
    int bus = 0;
    ASSERT_TRUE(UsbLink::parsePortText("USB.Port.3.Hub.1@Win_host_2.1.1", port, bus));
    EXPECT_EQ(port, 3);
    EXPECT_EQ(bus, 1);
    // Every digit may start a number: the link finds its device by what it reads back.
    const std::pair<int, int> portsAndBuses[] = {{9, 1}, {1, 9}, {0, 0}, {98, 91}, {255, 127}};
    for (const auto& [wantedPort, wantedBus] : portsAndBuses) {
        const std::string desc = UsbLink::makePortText(wantedPort, wantedBus) + "@x";
        SCOPED_TRACE(desc);
        ASSERT_TRUE(UsbLink::parsePortText(desc, port, bus));
        EXPECT_EQ(port, wantedPort);
        EXPECT_EQ(bus, wantedBus);
    }
    EXPECT_FALSE(UsbLink::parsePortText("USB.Port.x.Hub.1", port, bus));
    EXPECT_FALSE(UsbLink::parsePortText("192.168.0.1:5200@x", port, bus));
}

TEST(UsbLink, withoutTheDeviceTheLinkStaysClosed)
{
    USBController link("USB.Port.99.Hub.99@Win_test");
    link.open();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.write("abc", 0, 3), 202);
    link.close();
}

} // namespace
