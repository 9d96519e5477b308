// The libusb functions of the played bus (playedusbbus.h), answering from bus().

#include "playedusbbus.h"

#include <algorithm>
#include <chrono>

struct libusb_device
{
    std::size_t index;
};

struct libusb_device_handle
{
    std::size_t index;
};

namespace LinkTest {

// The descriptors of one configuration, kept alive until the link frees them.
struct PlayedConfig
{
    libusb_config_descriptor config{};
    std::vector<libusb_interface> interfaces;
    std::vector<std::vector<libusb_interface_descriptor>> settings;
    std::vector<std::vector<std::vector<libusb_endpoint_descriptor>>> endpoints;
};

PlayedBus::PlayedBus() = default;
PlayedBus::~PlayedBus() = default;

void PlayedBus::reset()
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

void PlayedBus::answerIn(int result, std::string bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        inAnswers.push_back({result, std::move(bytes)});
    }
    arrived.notify_all();
}

int PlayedBus::inCallCount()
{
    std::lock_guard<std::mutex> lock(mutex);
    return inCalls;
}

bool PlayedBus::waitForInCalls(int count)
{
    std::unique_lock<std::mutex> lock(mutex);
    return called.wait_for(lock, kWait, [&] { return inCalls >= count; });
}

bool PlayedBus::answerInAndWait(int result, std::string bytes)
{
    const int before = inCallCount();
    answerIn(result, std::move(bytes));
    return waitForInCalls(before + 2);
}

int PlayedBus::claimedInterface()
{
    std::lock_guard<std::mutex> lock(mutex);
    return claimed.empty() ? -1 : claimed.back();
}

PlayedBus& bus()
{
    static PlayedBus played;
    return played;
}

} // namespace LinkTest

using namespace LinkTest;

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

int libusb_get_config_descriptor(libusb_device* device, uint8_t, libusb_config_descriptor** config)
{
    std::lock_guard<std::mutex> lock(bus().mutex);
    const PlayedDevice& played = bus().devices[device->index];
    if (played.configResult != 0)
        return played.configResult;
    const bool strays = bus().strayElements;
    PlayedSetting stray;
    stray.endpoints = {kStrayEndpoint};
    std::vector<std::vector<PlayedSetting>> interfaces = played.interfaces;
    const std::size_t count = interfaces.size();
    if (strays)
        interfaces.push_back({stray});
    auto made = std::make_unique<PlayedConfig>();
    made->interfaces.resize(interfaces.size());
    made->settings.resize(interfaces.size());
    made->endpoints.resize(interfaces.size());
    for (std::size_t n = 0; n < interfaces.size(); ++n) {
        const std::size_t settings = interfaces[n].size();
        if (strays)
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
            if (strays) {
                libusb_endpoint_descriptor strayEndpoint{};
                strayEndpoint.bEndpointAddress = kStrayEndpoint;
                made->endpoints[n].back().push_back(strayEndpoint);
            }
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

// The IN endpoint gives the next scripted answer, or times out after a short wait (a
// played time-out, so that a stop never waits long); the OUT endpoint records what it
// was given.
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
        bus().outTransfers.push_back({endpoint, std::string(reinterpret_cast<const char*>(data),
                                                            static_cast<std::size_t>(length))});
        *transferred = length;
    }
    return result;
}

} // extern "C"
#pragma GCC visibility pop
