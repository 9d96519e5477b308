#pragma once

// The settings the port enumerators work with. fromServerCfg() takes them from the
// server configuration; a tool or test may start an enumerator with its own.

#include <cstdint>
#include <string>

struct EnumeratorSettings
{
    std::uint64_t lanPollIntervalMs = 6000;
    std::uint64_t usbPollIntervalMs = 5000;
    std::uint64_t comPollIntervalMs = 7000;
    std::uint64_t waitPerNewCardMs = 7000;   // wait for other servers after new cards
    std::uint16_t broadcastPort = 3800;      // LAN discovery
    std::uint16_t connectToDevicePort = 5200;
    std::string serverDesc;                  // the part after "@" of every descriptor
    // Step of the random wait before the confirming discovery request:
    // step x (1 + r mod 10N) milliseconds.
    std::uint64_t reaskStepMs = 100;

    static EnumeratorSettings fromServerCfg();
};
