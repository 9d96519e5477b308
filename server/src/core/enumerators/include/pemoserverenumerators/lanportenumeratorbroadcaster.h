#pragma once

// LanPortEnumeratorBroadcaster: LAN discovery on one network card. Its UDP socket is
// bound to the card's address and the broadcast port (or up to 500 above it when
// that is taken); it sends "rqTolvu:" to the card's subnet broadcast address and its
// receive thread evaluates the answers. A device is reported only on its second
// answer: after the first the broadcaster asks again after a random wait. An answer
// naming a connected host (byte 27 not 0) never reports its device.

#include "devicechangemsgdata.h"
#include "enumeratorsettings.h"

#include <pemocommontoolsinterface/localnetcardinfo.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

class LanPortEnumeratorBroadcaster
{
public:
    static constexpr const char* kRequest = "rqTolvu:";
    static constexpr std::size_t kRequestSize = 8;
    static constexpr std::size_t kReplyBufferSize = 128;

    LanPortEnumeratorBroadcaster(const LocalNetCardInfo& card, const EnumeratorSettings& settings);
    ~LanPortEnumeratorBroadcaster();
    LanPortEnumeratorBroadcaster(const LanPortEnumeratorBroadcaster&) = delete;
    LanPortEnumeratorBroadcaster& operator=(const LanPortEnumeratorBroadcaster&) = delete;

    // Sets up the socket and starts the receive thread; false when the socket failed.
    bool init();
    // 0 when the socket is ready, 60 on any failure.
    int initLocalSocket();
    bool sendUdpData(const char* data, std::uint64_t length);
    bool sendRequest() { return sendUdpData(kRequest, kRequestSize); }
    void erasePort(const std::string& portText);
    void closeLocalSocket();
    // After the socket was lost: a new socket and receive thread, the device list kept.
    // True when the socket is (again) ready.
    bool reopenSocket();
    bool unInit();

    std::string getNetCardIp() const { return m_card.localIP; }
    bool isContainPort(const std::string& portText);
    std::size_t getDevPortCount();
    std::string getDevPortListText();
    void clearDevPortList();
    void notifyDevPortAdd(const std::string& portText);
    void notifyAllDevPortRemove();
    // The card's subnet broadcast address (network order); 0 when the card's address
    // or mask is not dotted IPv4.
    std::uint32_t getBroadcastAddress() const;
    // The wait before the confirming request, in milliseconds.
    std::uint64_t getRandomSleepInterval();
    // The port the socket is bound to (0 before init).
    std::uint16_t boundPort() const;

    // True when "rpTolvu:" occurs before the first zero byte of data.
    static bool hasReplyMarker(const char* data, std::size_t size);
    // address OR NOT mask; false when either is not dotted IPv4.
    static bool broadcastAddressOf(const std::string& address, const std::string& mask, std::uint32_t& broadcast);

private:
    using Clock = std::chrono::steady_clock;

    void recvUdpData();
    void handleAnswer(const std::string& portText);
    void sendDueRequests();
    std::shared_ptr<LanDeviceChangeMsgData> makeChange(const std::string& portText, em_DevPortChange change) const;

    std::atomic<int> m_socket{-1};
    LocalNetCardInfo m_card;
    EnumeratorSettings m_settings;
    std::map<std::string, bool> m_devIpList; // port text -> confirming answer awaited
    std::map<std::string, Clock::time_point> m_reaskAt;
    std::mutex m_listMutex;
    std::atomic<bool> m_bStop{false};
    std::shared_ptr<std::thread> m_thread;
    std::mt19937 m_random;
};
