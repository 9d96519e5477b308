// The USB link's failure paths, interface choice and release, against a bus played in
// this program: like usbcontroller_test.cpp it defines the libusb functions the link
// calls, and it also records the handles, resets and releases the link asks for.

#include "linktestutil.h"

#include <pemodeviceaccess/usbcommandblock.h>
#include <pemodeviceaccess/usbcontroller.h>

#include <libusb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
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

// The bulk IN and OUT endpoints of the device's own interface.
std::vector<std::uint8_t> bulkEndpoints()
{
    return {0x81, 0x02};
}

constexpr std::uint8_t kStrayEndpoint = 0x8F;

struct PlayedSetting
{
    std::uint8_t interfaceClass = 0xFF;
    std::uint8_t interfaceSubClass = 0x06;
    std::uint8_t interfaceProtocol = 0x50;
    std::vector<std::uint8_t> endpoints = bulkEndpoints();
};

struct PlayedDevice
{
    int bus = 1;
    int port = 2;
    std::uint16_t vendor = UsbLink::kVendorId;
    std::uint16_t product = UsbLink::kProductId;
    // Interfaces in configuration order, each with its alternate settings.
    std::vector<std::vector<PlayedSetting>> interfaces{{PlayedSetting()}};
    int openResult = 0;
    int setConfigurationResult = 0;
    int claimResult = 0;
};

// The descriptors of one configuration, kept alive until the link frees them.
struct PlayedConfig
{
    libusb_config_descriptor config{};
    std::vector<libusb_interface> interfaces;
    std::vector<std::vector<libusb_interface_descriptor>> settings;
    std::vector<std::vector<std::vector<libusb_endpoint_descriptor>>> endpoints;
};

struct Transfer
{
    std::uint8_t endpoint;
    std::string bytes;
};

struct PlayedBus
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable called;
    std::vector<PlayedDevice> devices;
    std::map<libusb_config_descriptor*, std::unique_ptr<PlayedConfig>> configs;
    std::deque<std::pair<int, std::string>> inAnswers;
    std::deque<int> outResults; // results of the next OUT transfers; success when empty
    std::vector<Transfer> outTransfers;
    std::vector<std::uint8_t> inEndpoints; // the endpoint of every IN transfer
    std::vector<std::uint8_t> clearedHalts;
    std::vector<int> claimed;
    std::vector<int> released;
    int listResult = 0; // a negative value fails the device list
    int listsHeld = 0;  // device lists given out and not freed
    int inCalls = 0;
    int resets = 0;
    int opened = 0;
    int closed = 0;
    int inits = 0;
    int exits = 0;

    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        devices.clear();
        configs.clear();
        inAnswers.clear();
        outResults.clear();
        outTransfers.clear();
        inEndpoints.clear();
        clearedHalts.clear();
        claimed.clear();
        released.clear();
        listResult = listsHeld = inCalls = resets = opened = closed = inits = exits = 0;
    }
    void answerIn(int result, std::string bytes = {})
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            inAnswers.emplace_back(result, std::move(bytes));
        }
        arrived.notify_all();
    }
    int inCallCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return inCalls;
    }
    // Waits (bounded) until the IN endpoint was asked count times in all.
    bool waitForInCalls(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return called.wait_for(lock, kWait, [&] { return inCalls >= count; });
    }
    // Answers the IN endpoint once and waits until the read thread has dealt with the
    // answer, which it has once it asks the endpoint again after taking it.
    bool answerInAndWait(int result, std::string bytes)
    {
        const int before = inCallCount();
        answerIn(result, std::move(bytes));
        return waitForInCalls(before + 2);
    }
};

PlayedBus& bus()
{
    static PlayedBus played;
    return played;
}

} // namespace

// Built with hidden symbols by default: these must be seen from the link's library.
#pragma GCC visibility push(default)
extern "C" {

int libusb_init(libusb_context**)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    ++bus().inits;
    return 0;
}

void libusb_exit(libusb_context*)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    ++bus().exits;
}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    if (bus().listResult < 0)
        return bus().listResult;
    ++bus().listsHeld;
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
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        --bus().listsHeld;
    }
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
    std::lock_guard<std::mutex> lock(bus().mutex);
    const int result = bus().devices[device->index].openResult;
    if (result != 0)
        return result;
    ++bus().opened;
    *handle = new libusb_device_handle{device->index};
    return 0;
}

void libusb_close(libusb_device_handle* handle)
{
    {
        std::lock_guard<std::mutex> lock(bus().mutex);
        ++bus().closed;
    }
    delete handle;
}

// Every array of the configuration holds one more element than it declares: a stray
// interface, setting and IN endpoint of the device's kind, which a link that keeps to
// the declared counts never uses.
int libusb_get_config_descriptor(libusb_device* device, uint8_t, libusb_config_descriptor** config)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    PlayedSetting stray;
    stray.endpoints = {kStrayEndpoint};
    std::vector<std::vector<PlayedSetting>> interfaces = bus().devices[device->index].interfaces;
    const std::size_t count = interfaces.size();
    interfaces.push_back({stray});
    auto made = std::make_unique<PlayedConfig>();
    made->interfaces.resize(interfaces.size());
    made->settings.resize(interfaces.size());
    made->endpoints.resize(interfaces.size());
    for (std::size_t n = 0; n < interfaces.size(); ++n) {
        const std::size_t settings = interfaces[n].size();
        interfaces[n].push_back(stray);
        for (const PlayedSetting& setting : interfaces[n]) {
            libusb_interface_descriptor descriptor{};
            descriptor.bInterfaceNumber = static_cast<uint8_t>(n);
            descriptor.bInterfaceClass = setting.interfaceClass;
            descriptor.bInterfaceSubClass = setting.interfaceSubClass;
            descriptor.bInterfaceProtocol = setting.interfaceProtocol;
            descriptor.bNumEndpoints = static_cast<uint8_t>(setting.endpoints.size());
            made->settings[n].push_back(descriptor);
            made->endpoints[n].emplace_back();
            for (std::uint8_t address : setting.endpoints) {
                libusb_endpoint_descriptor endpoint{};
                endpoint.bEndpointAddress = address;
                made->endpoints[n].back().push_back(endpoint);
            }
            libusb_endpoint_descriptor strayEndpoint{};
            strayEndpoint.bEndpointAddress = kStrayEndpoint;
            made->endpoints[n].back().push_back(strayEndpoint);
        }
        for (std::size_t a = 0; a < made->settings[n].size(); ++a)
            made->settings[n][a].endpoint = made->endpoints[n][a].data();
        made->interfaces[n].altsetting = made->settings[n].data();
        made->interfaces[n].num_altsetting = static_cast<int>(settings);
    }
    made->config.bNumInterfaces = static_cast<uint8_t>(count);
    made->config.bConfigurationValue = 1;
    made->config.interface = made->interfaces.data();
    *config = &made->config;
    bus().configs.emplace(&made->config, std::move(made));
    return 0;
}

void libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    bus().configs.erase(config);
}

int libusb_set_configuration(libusb_device_handle* handle, int)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    return bus().devices[handle->index].setConfigurationResult;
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
        bus().claimed.push_back(interfaceNumber);
    return result;
}

int libusb_release_interface(libusb_device_handle*, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    bus().released.push_back(interfaceNumber);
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
    std::lock_guard<std::mutex> lock(bus().mutex);
    ++bus().resets;
    return 0;
}

// The IN endpoint gives the next scripted answer, or times out after a short wait; the
// OUT endpoint records what it was given.
int libusb_bulk_transfer(libusb_device_handle*, unsigned char endpoint, unsigned char* data, int length,
                         int* transferred, unsigned int)
{
    std::unique_lock<std::mutex> lock(bus().mutex);
    *transferred = 0;
    if (endpoint & 0x80) {
        ++bus().inCalls;
        bus().inEndpoints.push_back(endpoint);
        bus().called.notify_all();
        if (!bus().arrived.wait_for(lock, std::chrono::milliseconds(20), [] { return !bus().inAnswers.empty(); }))
            return LIBUSB_ERROR_TIMEOUT;
        auto answer = std::move(bus().inAnswers.front());
        bus().inAnswers.pop_front();
        const int count = std::min(length, static_cast<int>(answer.second.size()));
        std::copy_n(answer.second.begin(), count, data);
        *transferred = count;
        return answer.first;
    }
    int result = 0;
    if (!bus().outResults.empty()) {
        result = bus().outResults.front();
        bus().outResults.pop_front();
    }
    if (result == 0) {
        bus().outTransfers.push_back({endpoint, std::string(reinterpret_cast<const char*>(data),
                                                            static_cast<std::size_t>(length))});
        *transferred = length;
    }
    return result;
}

} // extern "C"
#pragma GCC visibility pop

namespace {

constexpr const char* kPort = "USB.Port.2.Hub.1@server";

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

class UsbLinkGaps : public ::testing::Test
{
protected:
    void SetUp() override { bus().reset(); }
    void TearDown() override { bus().reset(); }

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

    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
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
// and the next write drops them as stale; bytes of an accesser that answered 0 stay.
TEST_F(UsbLinkGaps, bytesLeftAfterAFailedArrivalAreDroppedByTheNextWrite)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<ReadDeviceData_CallBacker> accesser;
        std::string kept;
    } cases[] = {
        {"no accesser", nullptr, ""},
        {"an accesser that leaves the bytes", std::make_shared<CountingAccesser>(), "old"},
    };
    for (const Case& c : cases) {
        bus().reset();
        bus().devices = {PlayedDevice()};
        const auto link = openLink(c.accesser);
        ASSERT_TRUE(link->isOpen()) << c.name;
        ASSERT_TRUE(bus().answerInAndWait(0, "old")) << c.name;
        ASSERT_EQ(link->getReadBufferSize(), 3u) << c.name;
        EXPECT_EQ(link->write("x", 0, 1), 0) << c.name;
        std::string out;
        link->read(out, 0, 16);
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
