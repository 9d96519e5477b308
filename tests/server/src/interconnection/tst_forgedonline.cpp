// An online packet that claims the key of a server registered at another address is
// refused and gets no answer: no survive packet, no device list.

#include "interconnectiontestkit.h"

#include "logcapture.h"

#include <gtest/gtest.h>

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
