// What a server sends back to a text archive: a device list from another server is
// taken and answered with nothing, on the wildcard socket and on a card's own socket;
// only an online archive gets this server's devices, and answering it drops nothing.

#include "interconnectiontestkit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ictest;

namespace {

std::string archiveOf(const std::string& key, const std::string& address, int command, DeviceDataMap devices = {})
{
    PemoDeviceData data;
    data.m_serverInfo = serverRecord(key, {address}, "");
    data.m_devMap = std::move(devices);
    data.m_remoteServerCmdType = command;
    std::string text;
    UdpProtoAnalyze().serialize_DeviceListData(data, text);
    return text;
}

// The commands of the text archives among the datagrams.
std::vector<int> archiveCommands(const std::vector<std::pair<std::string, std::string>>& datagrams)
{
    std::vector<int> commands;
    for (const auto& datagram : datagrams) {
        PemoDeviceData data;
        if (datagram.second.rfind("22 serialization::archive", 0) == 0
            && UdpProtoAnalyze().unserialize_DeviceListData(datagram.second, data) == 0)
            commands.push_back(data.m_remoteServerCmdType);
    }
    return commands;
}

} // namespace

TEST(InterconnectionArchiveAnswers, ADeviceListIsTakenWithoutAnAnswerOnBothSockets)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
    ASSERT_TRUE(a.start());
    RawPeer peer("127.0.0.9", port);
    INTER_ST::DevicePortData remote = deviceRecord("", "r1", "127.0.0.9");
    remote.serverInfo = serverRecord("peer9", {"127.0.0.9"}, "");

    // The broadcast reaches the wildcard socket, the card's address its own socket.
    std::size_t lists = 0;
    for (const std::string to : {"127.255.255.255", "127.0.0.2"}) {
        SCOPED_TRACE(to);
        peer.send(archiveOf("peer9", "127.0.0.9", server_updateData, {{"r1", remote}}), to);
        ++lists;
        ASSERT_TRUE(eventually([&] { return a.adapter.calls(1).size() >= lists; }));
        // An online archive behind it is answered with the card's devices; whatever the
        // list drew from the same socket has come by then.
        peer.send(archiveOf("peer9", "127.0.0.9", server_onLine), to);
        const auto got = peer.receiveUntil([](const auto& datagrams) {
            const std::vector<int> commands = archiveCommands(datagrams);
            return std::find(commands.begin(), commands.end(), int(server_updateData)) != commands.end();
        });
        EXPECT_EQ(archiveCommands(got), std::vector<int>{server_updateData});
    }
    // Answering an online archive keeps the devices of its server: once one more list on
    // the wildcard socket is taken, the online archive before it is done.
    peer.send(archiveOf("peer9", "127.0.0.9", server_updateData, {{"r1", remote}}));
    ASSERT_TRUE(eventually([&] { return a.adapter.calls(1).size() >= 3; }));
    EXPECT_EQ(a.adapter.calls(1).size(), 3u);
    EXPECT_TRUE(a.adapter.calls(6).empty());
}

// An online archive under this server's own key, sent to a card's address, is not
// answered; another server's, right behind it, is.
TEST(InterconnectionArchiveAnswers, AnOnlineArchiveUnderTheOwnKeyGetsNoDevicesOnTheCardSocket)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    a.adapter.setLocalDevices("127.0.0.2", {{"d1", deviceRecord("srvA", "d1", "127.0.0.2")}});
    ASSERT_TRUE(a.start());
    RawPeer echo("127.0.0.10", port);
    RawPeer peer("127.0.0.9", port);

    echo.send(archiveOf("srvA", "127.0.0.10", server_onLine), "127.0.0.2");
    peer.send(archiveOf("peer9", "127.0.0.9", server_onLine), "127.0.0.2");
    const auto answered = peer.receiveUntil([](const auto& datagrams) { return !archiveCommands(datagrams).empty(); });
    EXPECT_EQ(archiveCommands(answered), std::vector<int>{server_updateData});
    // The card answers in the order the archives came: an answer to the first has left
    // before the second's.
    const auto echoed = echo.receiveUntil([](const auto& datagrams) { return !datagrams.empty(); },
                                          std::chrono::milliseconds(200));
    EXPECT_TRUE(archiveCommands(echoed).empty());
}

// Text archives on the wildcard socket under the key of a server registered at another
// address are refused: they neither take nor drop that server's devices.
TEST(InterconnectionArchiveAnswers, ArchivesUnderARegisteredKeyFromAnotherAddressChangeNothing)
{
    const std::uint16_t port = freePort();
    TestServer a("srvA", {"127.0.0.2"}, port);
    ASSERT_TRUE(a.start());
    RawPeer peer("127.0.0.9", port);
    RawPeer stranger("127.0.0.10", port);
    const auto deviceOf = [](const std::string& key) {
        INTER_ST::DevicePortData device = deviceRecord("", key, "127.0.0.9");
        device.serverInfo = serverRecord("peer9", {"127.0.0.9"}, "");
        return DeviceDataMap{{key, device}};
    };
    peer.send(archiveOf("peer9", "127.0.0.9", server_updateData, deviceOf("first")));
    ASSERT_TRUE(eventually([&] { return a.adapter.calls(1).size() == 1; }));

    stranger.send(archiveOf("peer9", "127.0.0.10", server_updateData, deviceOf("forged")));
    stranger.send(archiveOf("peer9", "127.0.0.10", server_offLine));
    // The wildcard socket handles datagrams in order: the real server's next list comes last.
    peer.send(archiveOf("peer9", "127.0.0.9", server_updateData, deviceOf("last")));
    ASSERT_TRUE(a.adapter.waitFor([](const RecordingAdapter::Call& c) { return c.slot == 1 && c.devices.count("last"); }));
    const auto lists = a.adapter.calls(1);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].text, "127.0.0.9");
    EXPECT_TRUE(a.adapter.calls(6).empty());
    INTER_ST::PemoServerInfo known;
    ASSERT_TRUE(a.registry.findRemoteServerinfo("peer9", known));
    EXPECT_EQ(known.strLocalIp, "127.0.0.9");
}
