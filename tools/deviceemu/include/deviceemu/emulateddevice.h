#pragma once

// EmulatedDevice: one video processor as the server sees it on the network. It
// answers LAN discovery ("rqTolvu:" -> "rpTolvu:") on a UDP port shared by every
// emulated device of the host, accepts device links on its own TCP address and port,
// answers the frames on them (see emuprotocol.h), pushes reports on its links and
// sends auto-reports over UDP. It runs on one thread of its own.
//
// Misbehaviour switches make it drop, delay, corrupt, split or join its replies and
// close its links; every switch may be changed while the device runs.

#include "emuprotocol.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DeviceEmu {

struct DeviceConfig
{
    std::string address = "127.0.0.1"; // the device's IPv4 address (127.0.0.x for many devices)
    std::uint16_t tcpPort = 5200;      // 0: a free port, see EmulatedDevice::tcpPort()
    bool discovery = true;
    std::uint16_t discoveryPort = 3800; // 0: a free port, see EmulatedDevice::discoveryPort()
    std::string reportHost = "127.0.0.1";
    std::uint16_t reportPort = 5300;
    std::vector<CascadeIdentity> cascade = std::vector<CascadeIdentity>(1);
    ProtocolMode protocol = ProtocolMode::Auto;
    // The discovery answer names the peer of the first open link as the connected host.
    bool reportConnectedHost = true;
    // A write to this register restarts the device: it answers the write, drops every
    // link and then answers nothing (links are closed at once, discovery is ignored)
    // for restartMs milliseconds.
    std::optional<std::uint32_t> restartRegister;
    int restartMs = 0;
    // What the device does with the desktop's command records.
    CommandOptions commands;
};

class EmulatedDevice
{
public:
    explicit EmulatedDevice(DeviceConfig config);
    ~EmulatedDevice();
    EmulatedDevice(const EmulatedDevice&) = delete;
    EmulatedDevice& operator=(const EmulatedDevice&) = delete;

    // Binds the sockets and starts the device thread; false (with error()) when a
    // socket cannot be bound.
    bool start();
    void stop();
    std::string error() const;

    const DeviceConfig& config() const { return m_config; }
    std::string address() const { return m_config.address; }
    std::uint16_t tcpPort() const;
    std::uint16_t discoveryPort() const;
    // "<address>:<tcp port>", the server's port text of this device.
    std::string portText() const;
    DeviceState& state() { return *m_state; }

    // Misbehaviour.
    void dropReplies(int count);                 // the next count replies are not sent; -1: all
    void delayReplies(int milliseconds);         // every reply waits this long
    void corruptReplies(int count);              // the next count replies carry a wrong checksum
    void splitReplies(std::size_t pieceSize, int pauseMs = 2); // replies go out in pieces; 0: whole
    void joinReplies(bool on);                   // two replies go out in one write
    void appendPushedReport(bool on, std::uint8_t code = 0x18); // each reply is followed by a report in the same write
    void closeAfterReplies(int count);           // the link closes after count more replies; -1: never
    void refuseLinks(bool on);                   // accepted links are closed at once
    void answerDiscovery(bool on);
    // The host the discovery answer names as connected ("" for none, which is also
    // the default when no link is open and reportConnectedHost is off).
    void setConnectedHost(const std::string& ip);
    void closeLinks();

    // Actions.
    // Writes a pushed report to every open link; false when none is open.
    bool pushReportOnLink(std::uint8_t code, const std::string& payload);
    // Sends a report to the configured report host and port over UDP.
    bool sendAutoReport(std::uint8_t code, const std::string& payload);

    // Inspection.
    std::vector<RequestRecord> requests() const;
    std::size_t requestCount() const;
    std::size_t discoveryRequestCount() const;
    std::size_t openLinkCount() const;
    std::size_t acceptedLinkCount() const;
    std::size_t restartCount() const;            // restarts begun by the restart register
    bool isRestarting() const;                   // within the silent time of a restart
    std::vector<std::string> linkAcks() const;   // acknowledgements received on links
    std::vector<std::string> reportAcks() const; // acknowledgements of UDP reports
    void clearRecords();

    // Runs the job on the device's thread at its next turn (the state file is written
    // there, so that a signal only sets a flag).
    void runOnDeviceThread(std::function<void()> job);

    // Waits until the predicate holds (checked after every event of the device).
    bool waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const;

private:
    struct Private;
    void run();
    DeviceConfig m_config;
    std::unique_ptr<DeviceState> m_state;
    std::unique_ptr<Private> d;
};

} // namespace DeviceEmu
