#pragma once

// A USB bus played by the test program: playedusbbus.cpp defines the libusb functions
// the USB link calls, so the link finds, claims, reads and writes devices that the test
// scripts (no USB hardware is needed). A program that links playedusbbus.cpp is built
// with ENABLE_EXPORTS, so that the link's library finds these functions instead of
// libusb's, and no other test of the link runs in it. The bus also records what the link asked of it: handles,
// claims, releases, resets, halts cleared and device lists held.

#include "linktestutil.h"

#include <pemodeviceaccess/usbcommandblock.h>
#include <pemodeviceaccess/usbcontroller.h>

#include <libusb.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace LinkTest {

// The bulk IN and OUT endpoints of the device's own interface.
constexpr std::uint8_t kInEndpoint = 0x81;
constexpr std::uint8_t kOutEndpoint = 0x02;

// The IN endpoint that the stray elements past the declared counts carry.
constexpr std::uint8_t kStrayEndpoint = 0x8F;

// The port of the played device's default place, bus 1, port 2.
constexpr const char* kPort = "USB.Port.2.Hub.1@server";

inline std::vector<std::uint8_t> bulkEndpoints()
{
    return {kInEndpoint, kOutEndpoint};
}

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
    int configResult = 0; // what reading its configuration gives
    int setConfigurationResult = 0;
    int claimResult = 0;
};

// One scripted answer of the IN endpoint: a result code and the bytes that came.
struct InAnswer
{
    int result;
    std::string bytes;
};

// One OUT transfer that went through.
struct Transfer
{
    std::uint8_t endpoint;
    std::string bytes;
};

struct PlayedConfig;

// The played bus: its devices, what the IN endpoint answers and what the link did.
// Its data are guarded by mutex.
struct PlayedBus
{
    PlayedBus();
    ~PlayedBus();

    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable called;
    std::vector<PlayedDevice> devices;
    std::map<libusb_config_descriptor*, std::unique_ptr<PlayedConfig>> configs; // given out, not freed
    std::deque<InAnswer> inAnswers;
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
    // When set, every array of a configuration holds one more element than it declares:
    // a stray interface, setting and IN endpoint of the device's kind, which a link that
    // keeps to the declared counts never uses. reset() leaves it as it is.
    bool strayElements = false;

    void reset();
    void answerIn(int result, std::string bytes = {});
    int inCallCount();
    // Waits (bounded) until the IN endpoint was asked count times in all.
    bool waitForInCalls(int count);
    // Answers the IN endpoint once and waits until the read thread has dealt with the
    // answer, which it has once it asks the endpoint again after taking it.
    bool answerInAndWait(int result, std::string bytes);
    // The interface claimed last, -1 when none was.
    int claimedInterface();
};

PlayedBus& bus();

// Starts and ends every test on an empty bus.
class OnPlayedUsbBus : public ::testing::Test
{
protected:
    void SetUp() override { bus().reset(); }
    void TearDown() override { bus().reset(); }

    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
};

} // namespace LinkTest
