// Packets from a sender that is not the registered server they name: an online packet
// under the key of a server registered at another address gets no survive and no device
// list; device and reconnect packets of an unknown or forged sender reach nothing.

#include "interconnectiontestkit.h"

#include "logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ictest;

namespace {

std::string onlineOf(const std::string& key, const std::string& address)
{
    std::string body;
    encodeJsonBody(serverRecord(key, {address}, ""), body);
    return frame(HLHTNotifierTool::kServerOnline, body);
}

// Framed datagrams of one source, as the listener got them.
struct Answers
{
    int survives = 0;
    int listsOf(const std::string& deviceKey) const
    {
        int n = 0;
        for (const std::string& list : lists)
            n += list.find("\"" + deviceKey + "\"") != std::string::npos;
        return n;
    }
    std::vector<std::string> lists;
};

Answers answersFrom(const std::vector<std::pair<std::string, std::string>>& got, const std::string& source)
{
    Answers answers;
    for (const auto& datagram : got) {
        const std::string& data = datagram.second;
        if (datagram.first != source || data.size() <= HLHTNotifierTool::kFrameOverhead)
            continue;
        const unsigned type = static_cast<unsigned char>(data[3]);
        if (type == HLHTNotifierTool::kServerSurvive)
            ++answers.survives;
        else if (type == HLHTNotifierTool::kDeviceOnline || type == HLHTNotifierTool::kDeviceChanged)
            answers.lists.push_back(data);
    }
    return answers;
}

template <class Record>
std::string framed(unsigned short type, const Record& record)
{
    std::string body;
    encodeJsonBody(record, body);
    return frame(type, body);
}

} // namespace

TEST(InterconnectionForgedOnline, AnOnlinePacketUnderARegisteredKeyFromAnotherAddressIsNotAnswered)
{
    LogCapture log;
    const std::uint16_t port = freePort();
    RawPeer listener("0.0.0.0", port);
    TestServer b("srvB", {"127.0.0.3"}, port);
    b.adapter.setLocalDevices("127.0.0.3", {{"d1", deviceRecord("srvB", "d1", "127.0.0.3")}});
    ASSERT_TRUE(b.start());
    RawPeer peer9("127.0.0.9", port);
    RawPeer stranger("127.0.0.10", port);

    // The real server's online packet is answered with a survive and the device list.
    peer9.send(onlineOf("peer9", "127.0.0.9"));
    auto got = listener.receiveUntil([](const auto& got) {
        const Answers a = answersFrom(got, "127.0.0.3");
        return a.survives >= 1 && a.listsOf("d1") >= 1;
    });
    ASSERT_EQ(answersFrom(got, "127.0.0.3").survives, 1);
    ASSERT_TRUE(b.knows("peer9"));

    // The forged one is handled to its end (its result logged) before the marker list is
    // queued behind whatever it sent.
    stranger.send(onlineOf("peer9", "127.0.0.10"));
    ASSERT_TRUE(log.waitFor("Receive remote server [127.0.0.10]'s broadcast Command is [1] , command result is"));
    EXPECT_TRUE(log.contains("claims the key [peer9] of the server at [127.0.0.9], refused!"));
    b.facade->sendCurrentLocalChangedDeviceList({{"marker", deviceRecord("srvB", "marker", "127.0.0.3")}});
    const auto more = listener.receiveUntil(
        [](const auto& got) { return answersFrom(got, "127.0.0.3").listsOf("marker") >= 1; });
    got.insert(got.end(), more.begin(), more.end());

    const Answers answers = answersFrom(got, "127.0.0.3");
    ASSERT_EQ(answers.listsOf("marker"), 1);
    EXPECT_EQ(answers.survives, 1);
    EXPECT_EQ(answers.listsOf("d1"), 1);
    // The registry keeps the server at its own address.
    std::vector<INTER_ST::PemoServerInfo> all;
    b.registry.getAllRemoteServerInfo(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].strLocalIp, "127.0.0.9");
}

TEST(InterconnectionForgedOnline, DeviceAndReconnectPacketsOfUnknownOrForgedSendersReachNothing)
{
    const std::uint16_t port = freePort();
    TestServer b("srvB", {"127.0.0.3"}, port);
    b.adapter.setLocalDevices("127.0.0.3", {{"d1", deviceRecord("srvB", "d1", "127.0.0.3")}});
    ASSERT_TRUE(b.start());
    RawPeer peer9("127.0.0.9", port);
    RawPeer other("127.0.0.10", port);
    // peer9 names both addresses as its cards but is registered at the first.
    std::string survive;
    encodeJsonBody(serverRecord("peer9", {"127.0.0.9", "127.0.0.10"}, ""), survive);
    peer9.send(frame(HLHTNotifierTool::kServerSurvive, survive));
    ASSERT_TRUE(eventually([&] { return b.knows("peer9"); }));

    using Tool = HLHTNotifierTool;
    for (const std::string& key : {std::string("nobody"), std::string("peer9")}) {
        INTER_ST::DevicePortData device = deviceRecord(key, "forged-" + key, "127.0.0.10");
        other.send(framed(Tool::kDeviceOnline, device));
        other.send(framed(Tool::kReconnectRequest, DeviceKeyBody{key, "d1"}));
        other.send(framed(Tool::kReconnectResponse, DeviceOnlineStatusBody{key, "forged-" + key, 0}));
    }
    // The same from the registered address; the wildcard socket handles datagrams in order.
    peer9.send(framed(Tool::kDeviceOnline, deviceRecord("peer9", "real", "127.0.0.9")));
    peer9.send(framed(Tool::kReconnectRequest, DeviceKeyBody{"peer9", "d1"}));
    peer9.send(framed(Tool::kReconnectResponse, DeviceOnlineStatusBody{"peer9", "real", 0}));
    ASSERT_TRUE(b.adapter.waitFor([](const RecordingAdapter::Call& c) { return c.slot == 5 && c.key == "real"; }));
    const auto isAnswer = [](const std::pair<std::string, std::string>& d) {
        return d.first == "127.0.0.3" && d.second.size() > 4 && d.second[3] == HLHTNotifierTool::kReconnectResponse;
    };
    const auto answered = peer9.receiveUntil(
        [&](const auto& got) { return std::any_of(got.begin(), got.end(), isAnswer); });
    EXPECT_TRUE(std::any_of(answered.begin(), answered.end(), isAnswer));

    // Answers go out in order: one to the other address would have arrived by now.
    const auto toOther = other.receiveUntil(
        [&](const auto& got) { return std::any_of(got.begin(), got.end(), isAnswer); }, std::chrono::milliseconds(200));
    EXPECT_FALSE(std::any_of(toOther.begin(), toOther.end(), isAnswer));
    const auto devices = b.adapter.calls(2);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.front().key, "real");
    EXPECT_EQ(devices.front().text, "127.0.0.9");
    const auto shown = b.adapter.calls(5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().key, "real");
}
