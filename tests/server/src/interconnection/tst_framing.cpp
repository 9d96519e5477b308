// Framed packets: head, checksum, the receive checks and the type table.

#include "interconnectiontestkit.h"

#include "logcapture.h"

#include <gtest/gtest.h>

using namespace ictest;

namespace {

std::string hex(const HLHTNotifierTool::Packet& packet)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : packet) {
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

struct FramingFixture : ::testing::Test
{
    FramingFixture() : server("local", {"127.0.0.2"}, 9)
    {
        notifier = std::make_shared<HLHTNotifierTool>(server.facade, server.facade->environment());
        local = serverRecord("local", {"127.0.0.2"}, "");
    }
    TestServer server;
    std::shared_ptr<HLHTNotifierTool> notifier;
    INTER_ST::PemoServerInfo local;
};

} // namespace

TEST_F(FramingFixture, HeadAndChecksumBytes)
{
    HLHTNotifierTool::Packet packet;
    ASSERT_EQ(HLHTNotifierTool::encodePackageHead(packet, 3), 0);
    EXPECT_EQ(hex(packet), "97 1C 00 03 00 DD");
    EXPECT_EQ(HLHTNotifierTool::encodePackageCheckSum(packet), 38477);
    EXPECT_EQ(packet.size(), 6u);
    HLHTNotifierTool::encodePackageHead(packet, 8);
    EXPECT_EQ(hex(packet), "97 1C 00 08 00 DD");

    const std::string abc = frame(0x0102, "abc");
    EXPECT_EQ(hex(HLHTNotifierTool::Packet(abc.begin(), abc.end())), "97 1C 01 02 00 DD 61 62 63 00 00 97 73");
}

TEST_F(FramingFixture, ReceiveChecks)
{
    LogCapture log;
    const std::string peer = "127.0.0.9";
    // Ten bytes are too few even with a valid head; eleven pass the length check.
    EXPECT_EQ(notifier->dispatchFramedPacket(frame(1, "").append(std::string()), local, peer), -1);
    EXPECT_EQ(notifier->dispatchFramedPacket(std::string("\x97\x1C\x00\x01\x00\xDD", 6) + std::string("\x00\x00\x96\x4D", 4),
                                             local, peer),
              -1);
    EXPECT_TRUE(log.contains("broadcast data is small [10]!", 3));
    EXPECT_EQ(notifier->dispatchFramedPacket(frame(9, "x"), local, peer), 1);
    EXPECT_TRUE(log.contains("Receive remote server [127.0.0.9]'s broadcast Command [9] is failed!", 3));

    std::string corrupt = frame(3, "{}");
    corrupt.back() = static_cast<char>(corrupt.back() + 1);
    EXPECT_EQ(notifier->dispatchFramedPacket(corrupt, local, peer), -1);
    EXPECT_TRUE(log.contains("checksum failed! Received [38726] but cal [38725]!", 3)) << log.lines().back().text;

    // Bytes 4 and 5 are not looked at: the packet reaches its decoder.
    std::string fixedBytes = frame(2, "{\"serverKey\":\"nobody\"}");
    fixedBytes[4] = 0x12;
    fixedBytes[5] = 0x34;
    EXPECT_EQ(notifier->dispatchFramedPacket(fixedBytes, local, peer), 219);
    EXPECT_TRUE(log.contains("PemoServerOffline names the server [nobody] it is not, ignored!", 3));

    for (unsigned short type : {0, 9, 256})
        EXPECT_EQ(notifier->dispatchFramedPacket(frame(type, "{}"), local, peer), 1) << type;
}

TEST_F(FramingFixture, WildcardPathSendsOtherBytesToTheTextArchiveReader)
{
    LogCapture log;
    const boost::asio::ip::udp::endpoint from(boost::asio::ip::make_address_v4("127.0.0.9"), 9);
    notifier->recv_remoteServerData_CallBack_Recv("22 serialization::archive 15 junk", from,
                                                  std::weak_ptr<RemoteServerInfoRecipient>());
    EXPECT_TRUE(log.contains("1.recvIp:127.0.0.9", 1));
    // Its own addresses' datagrams are dropped first.
    notifier->recv_remoteServerData_CallBack_Recv(frame(3, "{}"),
                                                  {boost::asio::ip::make_address_v4("127.0.0.2"), 9},
                                                  std::weak_ptr<RemoteServerInfoRecipient>());
    EXPECT_TRUE(log.contains("listen recv self 's udp data, revIP:127.0.0.2", 2));
}

TEST_F(FramingFixture, ServerOnlineBodyListsTheNonEmptyDeviceKeysOfTheCard)
{
    std::string body;
    ASSERT_EQ(notifier->encodePemoServerInfo(body, "127.0.0.2"), 0);
    EXPECT_NE(body.find("\"deviceKeys\":[]"), std::string::npos) << body;

    DeviceDataMap devices{{"d1", deviceRecord("local", "d1", "127.0.0.2")}, {"x", deviceRecord("local", "", "127.0.0.2")}};
    server.adapter.setLocalDevices("127.0.0.2", devices);
    ASSERT_EQ(notifier->encodePemoServerInfo(body, "127.0.0.2"), 0);
    EXPECT_NE(body.find("\"deviceKeys\":[\"d1\"]"), std::string::npos) << body;

    HLHTNotifierTool::Packet packet;
    EXPECT_EQ(notifier->encodePemoServerOnline(packet, "10.1.1.1"), 59); // no such card: no usable record
    EXPECT_EQ(notifier->encodePemoServerSurvive(packet, "10.1.1.1"), 59);
    EXPECT_FALSE(notifier->sendLocalServerOnline("10.1.1.1", std::string()));
}

// A server record is sent or taken only whole: every card needs its address and its
// mask, since a peer finds the card it shares with this server by them.
TEST(InterconnectionRecords, AServerRecordIsValidOnlyWithEveryFieldAndEveryCardWhole)
{
    using Record = INTER_ST::PemoServerInfo;
    EXPECT_TRUE(HLHTNotifierTool::isValidServerInfo(serverRecord("srv", {"127.0.0.2", "127.0.0.3"}, "")));
    const std::pair<const char*, std::function<void(Record&)>> cases[] = {
        {"version", [](Record& r) { r.externalServerVersion.clear(); }},
        {"addresses", [](Record& r) { r.ipAddresses.clear(); }},
        {"host", [](Record& r) { r.hostName.clear(); }},
        {"key", [](Record& r) { r.serverKey.clear(); }},
        {"cards", [](Record& r) { r.netCards.clear(); }},
        {"second card's address", [](Record& r) { r.netCards[1].localIP.clear(); }},
        {"second card's mask", [](Record& r) { r.netCards[1].localIPMask.clear(); }},
    };
    for (const auto& c : cases) {
        Record record = serverRecord("srv", {"127.0.0.2", "127.0.0.3"}, "");
        c.second(record);
        EXPECT_FALSE(HLHTNotifierTool::isValidServerInfo(record)) << "without its " << c.first;
    }
}

TEST(InterconnectionIntervals, NeverBelowOneSecond)
{
    InterConnectionEnvironment env;
    env.broadcastInterval = 0;
    env.remoteServerTimeout = 10;
    EXPECT_EQ(env.surviveIntervalMs(), 1000u);
    EXPECT_EQ(env.expiryIntervalMs(), 1000u);
    env.broadcastInterval = 3000;
    EXPECT_EQ(env.surviveIntervalMs(), 3000u);
}
