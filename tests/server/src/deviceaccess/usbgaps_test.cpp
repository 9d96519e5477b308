// The USB link's failure paths, interface choice and release, against a bus played in
// this program (playedusbbus.h), whose configurations carry stray elements past their
// declared counts.

#include "playedusbbus.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace LinkTest;

namespace {

// Closes the link from inside its loss callback, as a controller that drops the
// link at once would.
class ClosingController : public DeviceController_CallBacker
{
public:
    void setLink(DeviceBase* link) { m_link = link; }
    void deviceDisconnectCallBack(const std::string&, int) override
    {
        m_link->close();
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            const std::vector<int> released = bus().released;
            std::lock_guard<std::mutex> own(m_signal.mutex());
            m_releasedInCallback = released;
        }
        {
            std::lock_guard<std::mutex> lock(m_signal.mutex());
            m_called = true;
        }
        m_signal.notify();
    }
    bool waitForLoss()
    {
        return m_signal.waitFor([&] { return m_called; });
    }
    std::vector<int> releasedInCallback()
    {
        std::lock_guard<std::mutex> lock(m_signal.mutex());
        return m_releasedInCallback;
    }

private:
    DeviceBase* m_link = nullptr;
    Signal m_signal;
    bool m_called = false;
    std::vector<int> m_releasedInCallback;
};

// Tells when a read thread has logged its end.
class ReadThreadEndWatch
{
public:
    ReadThreadEndWatch()
    {
        PemoSpdLog::getLoger().setLineObserver([this](int, const std::string&, int, const std::string& text) {
            if (text.find("readDataThreadFunc exit") == std::string::npos)
                return;
            {
                std::lock_guard<std::mutex> lock(m_signal.mutex());
                m_ended = true;
            }
            m_signal.notify();
        });
    }
    ~ReadThreadEndWatch() { PemoSpdLog::getLoger().setLineObserver(nullptr); }
    bool wait()
    {
        return m_signal.waitFor([&] { return m_ended; });
    }

private:
    Signal m_signal;
    bool m_ended = false;
};

class UsbLinkGaps : public OnPlayedUsbBus
{
protected:
    void SetUp() override
    {
        OnPlayedUsbBus::SetUp();
        std::lock_guard<std::mutex> lock(bus().mutex);
        bus().strayElements = true;
    }

    std::unique_ptr<USBController> openLink(const std::shared_ptr<ReadDeviceData_CallBacker>& accesser)
    {
        auto link = std::make_unique<USBController>(kPort);
        if (accesser)
            link->setDeviceAccesser(accesser);
        link->setDeviceController(controller);
        link->open();
        return link;
    }

    std::shared_ptr<ReadingAccesser> openReadLink(std::unique_ptr<USBController>& link)
    {
        auto accesser = std::make_shared<ReadingAccesser>();
        link = openLink(accesser);
        accesser->setLink(link.get());
        return accesser;
    }

    static std::vector<Transfer> outTransfers()
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        return bus().outTransfers;
    }
};

} // namespace

// A write sends a command block that carries the length of the slice asked for, then
// that slice of the data, both on the OUT endpoint.
TEST_F(UsbLinkGaps, aWriteSendsTheAskedSliceAfterACommandBlockOfItsLength)
{
    struct Case
    {
        std::uint64_t offset;
        std::uint64_t length;
        const char* sent;
    } cases[] = {{0, 3, "abc"}, {2, 3, "cde"}, {4, 100, "ef"}};
    bus().devices = {PlayedDevice()};
    std::unique_ptr<USBController> link;
    openReadLink(link);
    ASSERT_TRUE(link->isOpen());
    for (const Case& c : cases) {
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            bus().outTransfers.clear();
        }
        EXPECT_EQ(link->write("abcdef", c.offset, c.length), 0) << c.sent;
        const std::vector<Transfer> sent = outTransfers();
        ASSERT_EQ(sent.size(), 2u) << c.sent;
        const std::string& block = sent[0].bytes;
        ASSERT_EQ(block.size(), UsbLink::kCommandBlockSize) << c.sent;
        EXPECT_EQ(block.substr(0, 4), "USBC") << c.sent;
        EXPECT_EQ(block.substr(8, 4), std::string({static_cast<char>(std::string(c.sent).size()), 0, 0, 0})) << c.sent;
        EXPECT_EQ(sent[1].bytes, c.sent);
        EXPECT_EQ(sent[0].endpoint, 0x02) << c.sent;
        EXPECT_EQ(sent[1].endpoint, 0x02) << c.sent;
    }
}

// A failed data or zero-length transfer fails the write and marks the link closed, so
// that further writes are refused without touching the bus; a stall is cleared and a
// failed data transfer resets the device. The read thread keeps passing arrivals on.
TEST_F(UsbLinkGaps, aFailedDataTransferFailsTheWriteAndClosesTheLink)
{
    struct Case
    {
        const char* name;
        std::size_t length;
        std::deque<int> results; // command block, data, zero-length transfer
        std::size_t sent;        // transfers that got through
        std::vector<std::uint8_t> cleared;
        int resets;
    } cases[] = {
        {"stalled data", 3, {0, LIBUSB_ERROR_PIPE}, 1, {0x02}, 1},
        {"timed-out data", 3, {0, LIBUSB_ERROR_TIMEOUT}, 1, {}, 1},
        {"stalled zero-length end", 64, {0, 0, LIBUSB_ERROR_PIPE}, 2, {0x02}, 0},
        {"timed-out zero-length end", 128, {0, 0, LIBUSB_ERROR_TIMEOUT}, 2, {}, 0},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {PlayedDevice()};
        std::unique_ptr<USBController> link;
        const auto accesser = openReadLink(link);
        ASSERT_TRUE(link->isOpen()) << c.name;
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            bus().outResults = c.results;
        }
        EXPECT_EQ(link->write(std::string(c.length, 'x'), 0, c.length), 206) << c.name;
        EXPECT_FALSE(link->isOpen()) << c.name;
        EXPECT_EQ(link->write("abc", 0, 3), 202) << c.name;
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            EXPECT_EQ(bus().outTransfers.size(), c.sent) << c.name;
            EXPECT_EQ(bus().clearedHalts, c.cleared) << c.name;
            EXPECT_EQ(bus().resets, c.resets) << c.name;
        }
        bus().answerIn(0, "abc");
        EXPECT_TRUE(accesser->waitForBytes(3)) << c.name;
    }
}

// Bytes that the accesser did not take (here: there is none) leave an error behind,
// logged once, and the next write drops them as stale, so the read after it warns
// that it found nothing; bytes of an accesser that answered 0 stay and log neither.
TEST_F(UsbLinkGaps, bytesLeftAfterAFailedArrivalAreDroppedByTheNextWrite)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<ReadDeviceData_CallBacker> accesser;
        std::string kept;
        std::size_t failureLines; // error lines about the arrival's analysis
        std::size_t emptyReadLines; // warnings of a read that found nothing
    } cases[] = {
        {"no accesser", nullptr, "", 1, 1},
        {"an accesser that leaves the bytes", std::make_shared<CountingAccesser>(), "old", 0, 0},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {PlayedDevice()};
        const auto link = openLink(c.accesser);
        ASSERT_TRUE(link->isOpen()) << c.name;
        {
            LogWatcher failures("nAnalyzeRet");
            ASSERT_TRUE(bus().answerInAndWait(0, "old")) << c.name;
            EXPECT_EQ(failures.lines().size(), c.failureLines) << c.name;
        }
        ASSERT_EQ(link->getReadBufferSize(), 3u) << c.name;
        EXPECT_EQ(link->write("x", 0, 1), 0) << c.name;
        std::string out;
        {
            LogWatcher emptyReads("no data from usb control");
            link->read(out, 0, 16);
            EXPECT_EQ(emptyReads.lines().size(), c.emptyReadLines) << c.name;
        }
        EXPECT_EQ(out, c.kept) << c.name;
        EXPECT_EQ(link->getReadBufferSize(), 0u) << c.name;
    }
}

// A stalled IN endpoint met while draining the device at the open is cleared.
TEST_F(UsbLinkGaps, theOpenClearsAStalledInEndpointWhileDraining)
{
    bus().devices = {PlayedDevice()};
    bus().answerIn(LIBUSB_ERROR_PIPE);
    bus().answerIn(LIBUSB_ERROR_TIMEOUT);
    std::unique_ptr<USBController> link;
    openReadLink(link);
    ASSERT_TRUE(link->isOpen());
    std::lock_guard<std::mutex> lock(bus().mutex);
    EXPECT_EQ(bus().clearedHalts, std::vector<std::uint8_t>{0x81});
}

// The first alternate setting of the device's kind decides: its interface is claimed
// and its endpoints carry the reads and writes (a later endpoint of one direction
// replaces an earlier one).
TEST_F(UsbLinkGaps, theFirstSettingOfItsKindGivesTheInterfaceAndTheEndpoints)
{
    PlayedSetting hid;
    hid.interfaceClass = 0x03;
    hid.endpoints = {0x87, 0x08};
    const auto ours = [](std::vector<std::uint8_t> endpoints) {
        PlayedSetting setting;
        setting.endpoints = std::move(endpoints);
        return setting;
    };
    struct Case
    {
        const char* name;
        std::vector<std::vector<PlayedSetting>> interfaces;
        int claimed; // -1: the link stays closed
        std::uint8_t in;
        std::uint8_t out;
    } cases[] = {
        {"another class only", {{hid}}, -1, 0, 0},
        {"the second interface", {{hid}, {ours({0x83, 0x04})}, {ours({0x85, 0x06})}}, 1, 0x83, 0x04},
        {"the second setting", {{hid, ours({0x83, 0x04}), ours({0x85, 0x06})}}, 0, 0x83, 0x04},
        {"the first of two interfaces", {{ours({0x83, 0x04})}, {ours({0x85, 0x06})}}, 0, 0x83, 0x04},
        {"the last endpoint of a direction", {{ours({0x81, 0x02, 0x83, 0x04})}}, 0, 0x83, 0x04},
    };
    for (const Case& c : cases) {
        bus().reset();
        PlayedDevice device;
        device.interfaces = c.interfaces;
        bus().devices = {device};
        std::unique_ptr<USBController> link;
        openReadLink(link);
        EXPECT_EQ(link->isOpen(), c.claimed >= 0) << c.name;
        if (c.claimed < 0)
            continue;
        EXPECT_EQ(link->write("abc", 0, 3), 0) << c.name;
        std::lock_guard<std::mutex> lock(bus().mutex);
        EXPECT_EQ(bus().claimed, std::vector<int>{c.claimed}) << c.name;
        EXPECT_EQ(bus().inEndpoints.back(), c.in) << c.name;
        ASSERT_FALSE(bus().outTransfers.empty()) << c.name;
        EXPECT_EQ(bus().outTransfers.back().endpoint, c.out) << c.name;
    }
}

// The first usable device at the port is taken and the search ends there; a device
// that cannot be opened ends the search too, one that cannot be configured or has no
// interface of its kind is passed over. No handle but the link's own stays open.
TEST_F(UsbLinkGaps, theSearchEndsAtTheFirstUsableDeviceOrOneThatCannotBeOpened)
{
    struct Case
    {
        const char* name;
        PlayedDevice first;
        bool opens;
    } cases[] = {
        {"cannot be opened", [] { PlayedDevice d; d.openResult = LIBUSB_ERROR_ACCESS; return d; }(), false},
        {"cannot be configured", [] { PlayedDevice d; d.setConfigurationResult = LIBUSB_ERROR_BUSY; return d; }(), true},
        {"no interface of its kind", [] { PlayedDevice d; d.interfaces[0][0].interfaceProtocol = 0x51; return d; }(),
         true},
        {"a usable one", PlayedDevice(), true},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {c.first, PlayedDevice()};
        std::unique_ptr<USBController> link;
        openReadLink(link);
        EXPECT_EQ(link->isOpen(), c.opens) << c.name;
        std::lock_guard<std::mutex> lock(bus().mutex);
        EXPECT_EQ(bus().claimed.size(), c.opens ? 1u : 0u) << c.name;
        EXPECT_EQ(bus().closed, bus().opened - (c.opens ? 1 : 0)) << c.name;
        EXPECT_EQ(bus().listsHeld, 0) << c.name;
    }

    // An empty bus or a device list that cannot be had leaves the link closed, and no
    // list behind.
    for (const int listResult : {0, static_cast<int>(LIBUSB_ERROR_NO_MEM)}) {
        bus().reset();
        bus().listResult = listResult;
        std::unique_ptr<USBController> link;
        openReadLink(link);
        EXPECT_FALSE(link->isOpen()) << listResult;
        std::lock_guard<std::mutex> lock(bus().mutex);
        EXPECT_EQ(bus().listsHeld, 0) << listResult;
    }

    // A claim that fails leaves no handle open.
    bus().reset();
    PlayedDevice busy;
    busy.claimResult = LIBUSB_ERROR_BUSY;
    bus().devices = {busy};
    std::unique_ptr<USBController> link;
    openReadLink(link);
    EXPECT_FALSE(link->isOpen());
    std::lock_guard<std::mutex> lock(bus().mutex);
    EXPECT_EQ(bus().opened, 1);
    EXPECT_EQ(bus().closed, 1);
}

// Close releases the claimed interface and the handle and ends the library's use;
// the link opens again afterwards and reads on. A second open of an open link does
// nothing.
TEST_F(UsbLinkGaps, closeReleasesEverythingAndTheLinkOpensAgain)
{
    PlayedDevice device;
    PlayedSetting hid;
    hid.interfaceClass = 0x03;
    device.interfaces = {{hid}, {PlayedSetting()}};
    bus().devices = {device};
    std::unique_ptr<USBController> link;
    const auto accesser = openReadLink(link);
    ASSERT_TRUE(link->isOpen());
    link->open();
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        EXPECT_EQ(bus().opened, 1);
        EXPECT_EQ(bus().claimed, std::vector<int>{1});
    }
    for (int round = 1; round <= 2; ++round) {
        link->close();
        EXPECT_FALSE(link->isOpen());
        {
            std::lock_guard<std::mutex> lock(bus().mutex);
            EXPECT_EQ(bus().released, std::vector<int>(round, 1)) << round;
            EXPECT_EQ(bus().closed, round) << round;
            EXPECT_EQ(bus().inits, round) << round;
            EXPECT_EQ(bus().exits, round) << round;
        }
        if (round == 2)
            break;
        link->open();
        ASSERT_TRUE(link->isOpen());
        bus().answerIn(0, "abc");
        EXPECT_TRUE(accesser->waitForBytes(3));
    }
}

// A controller may close the link from its loss callback, on the link's read thread:
// the close releases the device there and then.
TEST_F(UsbLinkGaps, aLossCallbackMayCloseTheLink)
{
    bus().devices = {PlayedDevice()};
    auto closing = std::make_shared<ClosingController>();
    auto link = std::make_unique<USBController>(kPort);
    closing->setLink(link.get());
    link->setDeviceController(closing);
    // The read thread, let go by a close on itself, ends on its own: the link must
    // outlive it.
    ReadThreadEndWatch threadEnd;
    link->open();
    ASSERT_TRUE(link->isOpen());
    bus().answerIn(LIBUSB_ERROR_NO_DEVICE);
    EXPECT_TRUE(closing->waitForLoss());
    EXPECT_EQ(closing->releasedInCallback(), std::vector<int>{0});
    EXPECT_FALSE(link->isOpen());
    EXPECT_TRUE(threadEnd.wait());
}

// A lost device ends the read thread: the link is not read again and the loss is told
// once.
TEST_F(UsbLinkGaps, aLostDeviceEndsTheReadThread)
{
    bus().devices = {PlayedDevice()};
    ReadThreadEndWatch threadEnd;
    std::unique_ptr<USBController> link;
    openReadLink(link);
    ASSERT_TRUE(link->isOpen());
    bus().answerIn(LIBUSB_ERROR_NO_DEVICE);
    ASSERT_TRUE(controller->waitForLoss());
    EXPECT_TRUE(threadEnd.wait());
    EXPECT_EQ(controller->losses().size(), 1u);
    EXPECT_EQ(link->write("abc", 0, 3), 202);
}

// A transfer that brings no bytes is not passed on to the accesser.
TEST_F(UsbLinkGaps, anEmptyArrivalIsNotPassedOn)
{
    bus().devices = {PlayedDevice()};
    std::unique_ptr<USBController> link;
    const auto accesser = openReadLink(link);
    ASSERT_TRUE(link->isOpen());
    bus().answerIn(0, "");
    bus().answerIn(0, "abc");
    ASSERT_TRUE(accesser->waitForBytes(3));
    EXPECT_EQ(accesser->calls(), 1);
}
