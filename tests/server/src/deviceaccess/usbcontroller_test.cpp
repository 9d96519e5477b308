// The USB link against a device played in this program: the libusb functions the link
// calls are defined here, so the link finds, claims, reads and writes a device that the
// test scripts (no USB hardware is needed).

#include "linktestutil.h"

#include <pemodeviceaccess/usbcommandblock.h>
#include <pemodeviceaccess/usbcontroller.h>

#include <libusb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace LinkTest;

struct libusb_device
{
    std::size_t index;
};

struct libusb_device_handle
{
    std::size_t index;
};

namespace {

constexpr std::uint8_t kInEndpoint = 0x81;
constexpr std::uint8_t kOutEndpoint = 0x02;

struct PlayedDevice
{
    int bus = 1;
    int port = 2;
    std::uint16_t vendor = UsbLink::kVendorId;
    std::uint16_t product = UsbLink::kProductId;
    std::uint8_t interfaceClass = 0xFF;
    std::uint8_t interfaceSubClass = 0x06;
    std::uint8_t interfaceProtocol = 0x50;
    int claimResult = 0;
    int configResult = 0; // what reading its configuration gives
};

// One scripted answer of the IN endpoint: a result code and the bytes that came.
struct InAnswer
{
    int result;
    std::string bytes;
};

// The played bus: its devices, what the IN endpoint answers and what went out.
struct PlayedBus
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable called;
    std::vector<PlayedDevice> devices;
    std::deque<InAnswer> inAnswers;
    std::deque<int> outResults; // results of the next OUT transfers; success when empty
    std::vector<std::string> outTransfers;
    std::vector<unsigned char> clearedHalts;
    int inCalls = 0;
    int claimedInterface = -1;

    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        devices.clear();
        inAnswers.clear();
        outResults.clear();
        outTransfers.clear();
        clearedHalts.clear();
        inCalls = 0;
        claimedInterface = -1;
    }
    void answerIn(int result, std::string bytes = {})
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            inAnswers.push_back({result, std::move(bytes)});
        }
        arrived.notify_all();
    }
    // Waits (bounded) until the IN endpoint was asked count times in all.
    bool waitForInCalls(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return called.wait_for(lock, kWait, [&] { return inCalls >= count; });
    }
    int inCallCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return inCalls;
    }
};

PlayedBus& bus()
{
    static PlayedBus played;
    return played;
}

// A configuration with one interface of the device's kind and its two bulk endpoints.
struct PlayedConfig
{
    libusb_config_descriptor config{};
    libusb_interface interface{};
    libusb_interface_descriptor setting{};
    libusb_endpoint_descriptor endpoints[2]{};
};

} // namespace

// Built with hidden symbols by default: these must be seen from the link's library.
#pragma GCC visibility push(default)
extern "C" {

int libusb_init(libusb_context**)
{
    return 0;
}

void libusb_exit(libusb_context*) {}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    const std::size_t count = bus().devices.size();
    auto** out = new libusb_device*[count + 1];
    for (std::size_t i = 0; i < count; ++i)
        out[i] = new libusb_device{i};
    out[count] = nullptr;
    *list = out;
    return static_cast<ssize_t>(count);
}

void libusb_free_device_list(libusb_device** list, int)
{
    if (!list)
        return;
    for (std::size_t i = 0; list[i]; ++i)
        delete list[i];
    delete[] list;
}

uint8_t libusb_get_bus_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    return static_cast<uint8_t>(bus().devices[device->index].bus);
}

uint8_t libusb_get_port_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    return static_cast<uint8_t>(bus().devices[device->index].port);
}

int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    *descriptor = libusb_device_descriptor{};
    descriptor->idVendor = bus().devices[device->index].vendor;
    descriptor->idProduct = bus().devices[device->index].product;
    return 0;
}

int libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    *handle = new libusb_device_handle{device->index};
    return 0;
}

void libusb_close(libusb_device_handle* handle)
{
    delete handle;
}

int libusb_get_config_descriptor(libusb_device* device, uint8_t, libusb_config_descriptor** config)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    const PlayedDevice& played = bus().devices[device->index];
    if (played.configResult != 0)
        return played.configResult;
    auto* made = new PlayedConfig;
    made->endpoints[0].bEndpointAddress = kInEndpoint;
    made->endpoints[1].bEndpointAddress = kOutEndpoint;
    made->setting.bNumEndpoints = 2;
    made->setting.bInterfaceClass = played.interfaceClass;
    made->setting.bInterfaceSubClass = played.interfaceSubClass;
    made->setting.bInterfaceProtocol = played.interfaceProtocol;
    made->setting.endpoint = made->endpoints;
    made->interface.altsetting = &made->setting;
    made->interface.num_altsetting = 1;
    made->config.bNumInterfaces = 1;
    made->config.bConfigurationValue = 1;
    made->config.interface = &made->interface;
    *config = &made->config;
    return 0;
}

void libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    delete reinterpret_cast<PlayedConfig*>(config);
}

int libusb_set_configuration(libusb_device_handle*, int)
{
    return 0;
}

int libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int)
{
    return 0;
}

int libusb_claim_interface(libusb_device_handle* handle, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    const int result = bus().devices[handle->index].claimResult;
    if (result == 0)
        bus().claimedInterface = interfaceNumber;
    return result;
}

int libusb_release_interface(libusb_device_handle*, int)
{
    return 0;
}

int libusb_clear_halt(libusb_device_handle*, unsigned char endpoint)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    bus().clearedHalts.push_back(endpoint);
    return 0;
}

int libusb_reset_device(libusb_device_handle*)
{
    return 0;
}

// The IN endpoint gives the next scripted answer, or times out after a short wait (a
// played time-out, so that a stop never waits long); the OUT endpoint records.
int libusb_bulk_transfer(libusb_device_handle*, unsigned char endpoint, unsigned char* data, int length,
                         int* transferred, unsigned int)
{
    std::unique_lock<std::mutex> lock(bus().mutex);
    *transferred = 0;
    if (endpoint & 0x80) {
        ++bus().inCalls;
        bus().called.notify_all();
        if (!bus().arrived.wait_for(lock, std::chrono::milliseconds(20), [] { return !bus().inAnswers.empty(); }))
            return LIBUSB_ERROR_TIMEOUT;
        InAnswer answer = std::move(bus().inAnswers.front());
        bus().inAnswers.pop_front();
        const int count = std::min(length, static_cast<int>(answer.bytes.size()));
        std::copy_n(answer.bytes.begin(), count, data);
        *transferred = count;
        return answer.result;
    }
    int result = 0;
    if (!bus().outResults.empty()) {
        result = bus().outResults.front();
        bus().outResults.pop_front();
    }
    if (result == 0) {
        bus().outTransfers.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
        *transferred = length;
    }
    return result;
}

} // extern "C"
#pragma GCC visibility pop

namespace {

constexpr const char* kPort = "USB.Port.2.Hub.1@server";

class UsbLinkOnPlayedBus : public ::testing::Test
{
protected:
    void SetUp() override { bus().reset(); }
    void TearDown() override { bus().reset(); }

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
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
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
        {"mass-storage class", [](PlayedDevice& d) { d.interfaceClass = 0x08; }, true},
        {"another subclass", [](PlayedDevice& d) { d.interfaceSubClass = 0x05; }, false},
        {"another protocol", [](PlayedDevice& d) { d.interfaceProtocol = 0x51; }, false},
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
        EXPECT_EQ(bus().claimedInterface, c.opens ? 0 : -1) << c.name;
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
            for (const std::string& sent : bus().outTransfers)
                transfers.push_back(sent.size());
            cleared = bus().clearedHalts;
        }
        EXPECT_EQ(transfers, c.transfers) << c.name;
        EXPECT_EQ(cleared, c.cleared) << c.name;
        EXPECT_EQ(link->isOpen(), c.written == 0) << c.name;
    }
}
