// The USB link against a device played in this program (playedusbbus.h): the link
// finds, claims, reads and writes a device that the test scripts (no USB hardware is
// needed).

#include "playedusbbus.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace LinkTest;

namespace {

class UsbLinkOnPlayedBus : public OnPlayedUsbBus
{
protected:
    // A link to the device at bus 1, port 2, opened and watched.
    std::unique_ptr<USBController> openLink()
    {
        auto link = std::make_unique<USBController>(kPort);
        accesser->setLink(link.get());
        link->setDeviceAccesser(accesser);
        link->setDeviceController(controller);
        link->open();
        return link;
    }

    std::shared_ptr<ReadingAccesser> accesser = std::make_shared<ReadingAccesser>();
};

} // namespace

// Only the device at the link's bus and port, with the vendor's ids and an interface
// of its kind that can be claimed, makes the link open.
TEST_F(UsbLinkOnPlayedBus, opensOnlyAClaimableInterfaceOfItsKindAtItsPort)
{
    struct Case
    {
        const char* name;
        std::function<void(PlayedDevice&)> change;
        bool opens;
    } cases[] = {
        {"the device", [](PlayedDevice&) {}, true},
        {"mass-storage class", [](PlayedDevice& d) { d.interfaces[0][0].interfaceClass = 0x08; }, true},
        {"another subclass", [](PlayedDevice& d) { d.interfaces[0][0].interfaceSubClass = 0x05; }, false},
        {"another protocol", [](PlayedDevice& d) { d.interfaces[0][0].interfaceProtocol = 0x51; }, false},
        {"another product", [](PlayedDevice& d) { d.product = 0x5721; }, false},
        {"at another port", [](PlayedDevice& d) { d.port = 3; }, false},
        {"on another bus", [](PlayedDevice& d) { d.bus = 2; }, false},
        {"interface busy", [](PlayedDevice& d) { d.claimResult = LIBUSB_ERROR_BUSY; }, false},
    };
    for (const Case& c : cases) {
        bus().reset();
        PlayedDevice device;
        c.change(device);
        bus().devices = {device};
        const auto link = openLink();
        EXPECT_EQ(link->isOpen(), c.opens) << c.name;
        EXPECT_EQ(bus().claimedInterface(), c.opens ? 0 : -1) << c.name;
    }

    // Beside a device of the kind at another port, the link takes the one at its own.
    bus().reset();
    PlayedDevice other;
    other.port = 3;
    other.claimResult = LIBUSB_ERROR_BUSY;
    bus().devices = {other, PlayedDevice()};
    EXPECT_TRUE(openLink()->isOpen());

    // A device at the port whose configuration cannot be read is passed over.
    bus().reset();
    PlayedDevice unreadable;
    unreadable.configResult = LIBUSB_ERROR_IO;
    bus().devices = {unreadable, PlayedDevice()};
    EXPECT_TRUE(openLink()->isOpen());
}

// What the device had queued before the open is read away, up to the first time-out or
// ten blocks; what comes after that is the reader's and reaches the accesser.
TEST_F(UsbLinkOnPlayedBus, theOpenDrainsStaleBlocksUpToATimeOutOrTenBlocks)
{
    struct Case
    {
        const char* name;
        std::vector<InAnswer> stale;
    } cases[] = {
        {"a time-out ends the drain", {{0, "old"}, {LIBUSB_ERROR_TIMEOUT, ""}}},
        {"ten blocks end the drain", std::vector<InAnswer>(10, InAnswer{0, "old"})},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {PlayedDevice()};
        accesser = std::make_shared<ReadingAccesser>();
        for (const InAnswer& answer : c.stale)
            bus().answerIn(answer.result, answer.bytes);
        bus().answerIn(0, "new");
        const auto link = openLink();
        ASSERT_TRUE(link->isOpen()) << c.name;
        EXPECT_TRUE(accesser->waitForBytes(3)) << c.name;
        EXPECT_EQ(accesser->received(), "new") << c.name;
    }
}

TEST_F(UsbLinkOnPlayedBus, aClosedLinkIsNotOpenAndRefusesWrites)
{
    bus().devices = {PlayedDevice()};
    const auto link = openLink();
    ASSERT_TRUE(link->isOpen());
    link->close();
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->write("abc", 0, 3), 202);
    std::lock_guard<std::mutex> lock(bus().mutex);
    EXPECT_TRUE(bus().outTransfers.empty());
}

// Time-outs and I/O errors of the IN endpoint keep the link; what arrives is passed on;
// any other error is a lost device, told to the controller.
TEST_F(UsbLinkOnPlayedBus, arrivalsArePassedOnUntilTheDeviceIsLost)
{
    bus().devices = {PlayedDevice()};
    const auto link = openLink();
    ASSERT_TRUE(link->isOpen());
    const int before = bus().inCallCount();
    ASSERT_TRUE(bus().waitForInCalls(before + 3)) << "the read thread waits on";
    bus().answerIn(LIBUSB_ERROR_IO);
    bus().answerIn(0, "abc");
    ASSERT_TRUE(accesser->waitForBytes(3));
    EXPECT_EQ(accesser->received(), "abc");
    EXPECT_TRUE(link->isOpen());
    EXPECT_TRUE(controller->losses().empty());

    bus().answerIn(LIBUSB_ERROR_NO_DEVICE);
    ASSERT_TRUE(controller->waitForLoss());
    EXPECT_EQ(controller->losses().front().first, kPort);
    EXPECT_FALSE(link->isOpen());
}

// A write is a command block, the data and, for whole bulk packets, a zero-length
// transfer; a failed command block ends the link, and a stalled one is cleared first.
TEST_F(UsbLinkOnPlayedBus, writesSendCommandBlockAndDataAndAFailedCommandEndsTheLink)
{
    struct Case
    {
        const char* name;
        std::size_t length;
        int commandResult;
        int written;
        std::vector<std::size_t> transfers;
        std::vector<unsigned char> cleared;
    } cases[] = {
        {"three bytes", 3, 0, 0, {31, 3}, {}},
        {"one bulk packet", 64, 0, 0, {31, 64, 0}, {}},
        {"stalled command", 3, LIBUSB_ERROR_PIPE, 206, {}, {kOutEndpoint}},
        {"timed-out command", 3, LIBUSB_ERROR_TIMEOUT, 206, {}, {}},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {PlayedDevice()};
        const auto link = openLink();
        ASSERT_TRUE(link->isOpen()) << c.name;
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            bus().outResults = {c.commandResult};
        }
        const std::string data(c.length, 'x');
        EXPECT_EQ(link->write(data, 0, data.size()), c.written) << c.name;
        std::vector<std::size_t> transfers;
        std::vector<unsigned char> cleared;
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            for (const Transfer& sent : bus().outTransfers)
                transfers.push_back(sent.bytes.size());
            cleared = bus().clearedHalts;
        }
        EXPECT_EQ(transfers, c.transfers) << c.name;
        EXPECT_EQ(cleared, c.cleared) << c.name;
        EXPECT_EQ(link->isOpen(), c.written == 0) << c.name;
    }
}
