// The USB enumerator against a bus that this program plays: it defines the libusb calls
// of the listing (start, end, device list, descriptor, bus and port number), so the test
// chooses the attached devices and whether libusb starts. Its own executable, so no
// other test sees these functions.

#include "enumeratortestutil.h"

#include <pemodeviceaccess/usbcommandblock.h>
#include <pemoserverenumerators/usbportenumerator.h>
#include <pemologger/pemospdlog.h>

#include <libusb.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct AttachedDevice
{
    int bus;
    int port;
    std::uint16_t vendor = UsbLink::kVendorId;
    std::uint16_t product = UsbLink::kProductId;
};

// What is attached, and what the enumerator asked of libusb.
struct ListedBus
{
    std::mutex mutex;
    std::vector<AttachedDevice> devices;
    int initResult = 0;
    int inits = 0;
    int exits = 0;
    int listsHeld = 0;     // device lists given out and not freed
    int readsPastList = 0; // calls with the list's closing null entry
};

ListedBus& listed()
{
    static ListedBus bus;
    return bus;
}

} // namespace

struct libusb_device
{
    std::size_t index;
};

extern "C" {

int libusb_init(libusb_context**)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    ++listed().inits;
    return listed().initResult;
}

void libusb_exit(libusb_context*)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    ++listed().exits;
}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    const std::size_t count = listed().devices.size();
    auto** entries = new libusb_device*[count + 1];
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = new libusb_device{i};
    entries[count] = nullptr;
    *list = entries;
    ++listed().listsHeld;
    return static_cast<ssize_t>(count);
}

void libusb_free_device_list(libusb_device** list, int)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    --listed().listsHeld;
    for (std::size_t i = 0; list[i]; ++i)
        delete list[i];
    delete[] list;
}

// The attached device behind an entry; null (and counted) for the closing entry.
static const AttachedDevice* attached(libusb_device* device)
{
    if (!device || device->index >= listed().devices.size()) {
        ++listed().readsPastList;
        return nullptr;
    }
    return &listed().devices[device->index];
}

int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    const AttachedDevice* found = attached(device);
    if (!found)
        return LIBUSB_ERROR_INVALID_PARAM;
    *descriptor = libusb_device_descriptor{};
    descriptor->idVendor = found->vendor;
    descriptor->idProduct = found->product;
    return 0;
}

uint8_t libusb_get_bus_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    const AttachedDevice* found = attached(device);
    return found ? static_cast<uint8_t>(found->bus) : 0;
}

uint8_t libusb_get_port_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(listed().mutex);
    const AttachedDevice* found = attached(device);
    return found ? static_cast<uint8_t>(found->port) : 0;
}

} // extern "C"

namespace {

// The enumerator with its libusb start and end in the test's hands.
struct StartableUsbEnumerator : USBPortEnumerator
{
    using USBPortEnumerator::shutDown;
    using USBPortEnumerator::startUp;
};

// Every test starts on an empty bus whose libusb starts, and keeps the log lines.
class UsbListing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> lock(listed().mutex);
            listed().devices.clear();
            listed().initResult = 0;
            listed().inits = listed().exits = listed().listsHeld = listed().readsPastList = 0;
        }
        PemoSpdLog::getLoger().setLineObserver([this](int, const std::string&, int, const std::string& text) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(text);
        });
    }
    void TearDown() override { PemoSpdLog::getLoger().setLineObserver(nullptr); }

    void attach(std::vector<AttachedDevice> devices)
    {
        std::lock_guard<std::mutex> lock(listed().mutex);
        listed().devices = std::move(devices);
    }
    std::size_t logged(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        std::size_t n = 0;
        for (const std::string& line : m_log)
            n += line.find(part) != std::string::npos;
        return n;
    }

    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST_F(UsbListing, listsTheFamilysDevicesBySocketAndGivesTheListBack)
{
    struct Case
    {
        const char* what;
        std::vector<AttachedDevice> devices;
        std::set<std::string> ports;
    };
    const Case cases[] = {
        {"two of the family among others",
         {{1, 2}, {1, 3, 0x1234}, {2, 12}, {1, 4, UsbLink::kVendorId, 0x5721}, {3, 5, 0x1234, 0x1234}},
         {"USB.Port.2.Hub.1", "USB.Port.12.Hub.2"}},
        {"only other devices", {{1, 3, 0x0484}, {1, 4, UsbLink::kVendorId, 0x5740}}, {}},
        {"nothing attached", {}, {}},
    };
    StartableUsbEnumerator enumerator;
    ASSERT_TRUE(enumerator.startUp());
    for (const Case& c : cases) {
        attach(c.devices);
        std::set<std::string> ports;
        enumerator.findAllUsbDevice(ports);
        EXPECT_EQ(ports, c.ports) << c.what;
        std::lock_guard<std::mutex> lock(listed().mutex);
        EXPECT_EQ(listed().listsHeld, 0) << c.what;
        EXPECT_EQ(listed().readsPastList, 0) << c.what;
    }
    EXPECT_EQ(logged("libusb_get_device_list error"), 0u);
    enumerator.shutDown();
}

TEST_F(UsbListing, aStartedEnumeratorReportsItsDevicesAndEndsLibusbOnce)
{
    EnumTest::SinkScope scope;
    attach({{1, 2}, {1, 7, 0x1234}});
    USBPortEnumerator enumerator;
    EnumeratorSettings settings;
    settings.serverDesc = "Win_test_1";
    settings.usbPollIntervalMs = 20;
    ASSERT_TRUE(enumerator.init(settings));
    EXPECT_TRUE(scope.sink->waitForCount("USB.Port.2.Hub.1@Win_test_1", DEV_PORT_CHANGE_ADD, 1));
    enumerator.unInit();
    enumerator.unInit(); // a link mode listed twice stops it twice
    EXPECT_EQ(enumerator.knownPorts(), (std::set<std::string>{"USB.Port.2.Hub.1"}));
    std::lock_guard<std::mutex> lock(listed().mutex);
    EXPECT_EQ(listed().inits, 1);
    EXPECT_EQ(listed().exits, 1);
}

TEST_F(UsbListing, aLibusbThatDoesNotStartFailsTheStartAndListsNothing)
{
    attach({{1, 2}});
    {
        std::lock_guard<std::mutex> lock(listed().mutex);
        listed().initResult = LIBUSB_ERROR_OTHER;
    }
    USBPortEnumerator enumerator;
    EnumeratorSettings settings;
    settings.usbPollIntervalMs = 20;
    EXPECT_FALSE(enumerator.init(settings));
    EXPECT_FALSE(enumerator.isRunning());
    EXPECT_EQ(logged("libusb_init error!,USBPortEnumerator init faild!"), 1u);
    EXPECT_EQ(logged("USBPortEnumerator init ok!"), 0u);
    std::set<std::string> ports;
    enumerator.findAllUsbDevice(ports);
    EXPECT_TRUE(ports.empty());
    enumerator.unInit();
    std::lock_guard<std::mutex> lock(listed().mutex);
    EXPECT_EQ(listed().exits, 0) << "libusb never started: not ended";
}

} // namespace
