#pragma once

// Test kit for the server interconnection: servers on loopback addresses (127.0.0.N,
// one registry each, one UDP port per test), an adapter that records its calls, and a
// raw socket that plays a foreign peer.

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemointerconnectionwork/hlhtnotifiertool.h>
#include <pemointerconnectionwork/interconnectionwork_stub.h>
#include <pemointerconnectionwork/remoteserverinfomanager.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ictest {

using DeviceDataMap = std::map<std::string, INTER_ST::DevicePortData>;
constexpr auto kWait = std::chrono::seconds(10);

// Polls the condition until it holds or the time is up.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kWait)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A UDP port that is free on the wildcard address right now.
inline std::uint16_t freePort()
{
    boost::asio::io_context io;
    boost::asio::ip::udp::socket socket(io, boost::asio::ip::udp::endpoint(boost::asio::ip::udp::v4(), 0));
    return socket.local_endpoint().port();
}

inline INTER_ST::PemoServerInfo serverRecord(const std::string& key, const std::vector<std::string>& cards,
                                             const std::string& cardIp)
{
    INTER_ST::PemoServerInfo info;
    info.interVersion = 221;
    info.externalServerVersion = "V4.2.0.21";
    info.hostName = "host-" + key;
    info.serverKey = key;
    info.isConnectDeviceOfRemotePemoServer = true;
    for (const std::string& card : cards) {
        if (!cardIp.empty() && card != cardIp)
            continue;
        info.ipAddresses.push_back(card);
        info.netCards.push_back({card, "255.0.0.0", "127.0.0.254"});
    }
    return info;
}

inline INTER_ST::DevicePortData deviceRecord(const std::string& serverKey, const std::string& deviceKey,
                                             const std::string& cardIp)
{
    INTER_ST::DevicePortData device;
    device.serverInfo = serverRecord(serverKey, {cardIp}, cardIp);
    device.devChangeType = 2;
    device.serverKey = serverKey;
    device.deviceKey = deviceKey;
    device.linkPortDesc = "10.9.8.7:5200@" + serverKey;
    device.linkType = 0;
    INTER_ST::CascadeData cascade;
    cascade.linkPortDesc = device.linkPortDesc;
    cascade.cascadeDeviceKey = deviceKey;
    cascade.moduleId = 0x1234;
    cascade.deviceProductName = "emulated";
    cascade.linkType = 0;
    cascade.lanAdditional.communicationIp = "10.9.8.7";
    cascade.lanAdditional.communicationPort = 5200;
    cascade.lanAdditional.localNetCardIp = cardIp;
    device.cascadeDatas.push_back(cascade);
    device.deviceLinkStatus = 2;
    return device;
}

// Records every adapter call; slot 0 answers with the devices set for a card.
class RecordingAdapter : public IInterConnectionWork_Stub_Adapter
{
public:
    struct Call
    {
        Call(int s, std::string k, std::string t) : slot(s), key(std::move(k)), text(std::move(t)) {}
        int slot;
        std::string key;  // device or server key, or the card address (slot 7)
        std::string text; // second text argument
        DeviceDataMap devices;
        INTER_ST::DevicePortData device;
        int result = 0;
    };

    void setLocalDevices(const std::string& cardIp, DeviceDataMap devices)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_local[cardIp] = std::move(devices);
    }
    std::vector<Call> calls(int slot) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Call> out;
        for (const Call& call : m_calls)
            if (call.slot == slot)
                out.push_back(call);
        return out;
    }
    bool waitFor(const std::function<bool(const Call&)>& match, std::chrono::milliseconds timeout = kWait)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] {
            for (const Call& call : m_calls)
                if (match(call))
                    return true;
            return false;
        });
    }

    void getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_local.find(localIp);
        devMap = it == m_local.end() ? DeviceDataMap() : it->second;
    }
    void updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                             const std::string& remoteIp) override
    {
        Call call{1, localIp, remoteIp};
        call.devices = devMap;
        record(call);
    }
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData& device, const std::string& recvIp) override
    {
        Call call{2, device.deviceKey, recvIp};
        call.device = device;
        record(call);
    }
    void updateRemoteDevice_HLHTCallBack(std::vector<std::string>, const std::string& serverKey) override
    {
        record(Call(3, serverKey, ""));
    }
    void removeRemoteDevice_HLHTCallBack(const std::string& deviceKey, const std::string& serverKey) override
    {
        record(Call(4, deviceKey, serverKey));
    }
    void updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& result) override
    {
        Call call{5, deviceKey, ""};
        call.result = static_cast<signed char>(result);
        record(call);
    }
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey) override { record(Call(6, serverKey, "")); }
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp) override { record(Call(7, localIp, "")); }

private:
    void record(Call call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::move(call));
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Call> m_calls;
    std::map<std::string, DeviceDataMap> m_local;
};

// One server of a test: its facade, adapter, registry and cards.
struct TestServer
{
    TestServer(const std::string& key, std::vector<std::string> cards, std::uint16_t port,
               const std::function<void(InterConnectionEnvironment&)>& adjust = nullptr)
        : serverKey(key), cardIps(std::move(cards))
    {
        InterConnectionEnvironment env;
        env.port = port;
        env.serverKey = key;
        env.registry = &registry;
        const auto myCards = cardIps;
        env.localServerInfo = [key, myCards](INTER_ST::PemoServerInfo& info, const std::string& cardIp) {
            info = serverRecord(key, myCards, cardIp);
        };
        env.localAddresses = [myCards] { return myCards; };
        env.ping = [](const std::string&) { return true; };
        env.clock = [] { return PEMO_TOOLS::getCurMillisecond(); };
        if (adjust)
            adjust(env);
        facade = std::make_shared<InterConnectionWork_Stub>(&adapter, env);
    }
    ~TestServer()
    {
        if (facade && facade->isEnabled())
            facade->unInit();
    }
    bool start()
    {
        if (!facade->init())
            return false;
        for (const std::string& card : cardIps)
            if (!facade->dealLocalNetCardOnline({card, "255.0.0.0", "127.0.0.254"}))
                return false;
        return true;
    }
    bool knows(const std::string& key)
    {
        INTER_ST::PemoServerInfo info;
        return registry.findRemoteServerinfo(key, info);
    }

    std::string serverKey;
    std::vector<std::string> cardIps;
    RecordingAdapter adapter;
    RemoteServerInfoManager registry;
    std::shared_ptr<InterConnectionWork_Stub> facade;
};

// A foreign peer: a plain UDP socket on a loopback address.
class RawPeer
{
public:
    RawPeer(const std::string& address, std::uint16_t port) : m_socket(m_io), m_port(port)
    {
        m_socket.open(boost::asio::ip::udp::v4());
        m_socket.set_option(boost::asio::socket_base::reuse_address(true));
        m_socket.set_option(boost::asio::socket_base::broadcast(true));
        m_socket.bind(boost::asio::ip::udp::endpoint(boost::asio::ip::make_address_v4(address), port));
    }
    void send(const std::string& data, const std::string& to = "127.255.255.255")
    {
        m_socket.send_to(boost::asio::buffer(data),
                         boost::asio::ip::udp::endpoint(boost::asio::ip::make_address_v4(to), m_port));
    }
    // Waits for datagrams until the condition holds for what arrived (or the time is up).
    std::vector<std::pair<std::string, std::string>>
    receiveUntil(const std::function<bool(const std::vector<std::pair<std::string, std::string>>&)>& done,
                 std::chrono::milliseconds timeout = kWait)
    {
        std::vector<std::pair<std::string, std::string>> got;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        m_socket.non_blocking(true);
        std::string buffer(65536, '\0');
        while (!done(got) && std::chrono::steady_clock::now() < deadline) {
            boost::asio::ip::udp::endpoint from;
            boost::system::error_code ec;
            const std::size_t n = m_socket.receive_from(boost::asio::buffer(&buffer[0], buffer.size()), from, 0, ec);
            if (ec) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            got.emplace_back(from.address().to_string(), buffer.substr(0, n));
        }
        return got;
    }

private:
    boost::asio::io_context m_io;
    boost::asio::ip::udp::socket m_socket;
    std::uint16_t m_port;
};

// A framed packet as a peer would send it.
inline std::string frame(unsigned short type, const std::string& body)
{
    HLHTNotifierTool::Packet packet;
    HLHTNotifierTool::encodePackageHead(packet, type);
    packet.insert(packet.end(), body.begin(), body.end());
    HLHTNotifierTool::encodePackageCheckSum(packet);
    return std::string(packet.begin(), packet.end());
}

} // namespace ictest
