// The card sender on its own: what it queues leaves in order to its targets, the stop
// still sends what was queued before it, and a stopped sender takes nothing more.

#include "interconnectiontestkit.h"

#include <pemointerconnectionwork/localserverinfosender.h>
#include <pemointerconnectionwork/peerpolicy.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ictest;

namespace {

using Datagrams = std::vector<std::pair<std::string, std::string>>;

std::shared_ptr<LocalServerInfoSender> cardSender(std::uint16_t port)
{
    return std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(),
                                                   LocalNetCardInfo{"127.0.0.2", "255.0.0.0", "127.0.0.254"}, port,
                                                   nullptr, [] { return std::vector<std::string>{"127.0.0.2"}; });
}

std::vector<std::string> texts(const Datagrams& got)
{
    std::vector<std::string> out;
    for (const auto& datagram : got)
        out.push_back(datagram.second);
    return out;
}

} // namespace

TEST(CardSender, QueuedDatagramsLeaveInOrderAndTheStopStillSendsThem)
{
    const std::uint16_t port = freePort();
    RawPeer peer("127.0.0.9", port);
    RawPeer subnet("0.0.0.0", port);
    const auto sender = cardSender(port);
    ASSERT_TRUE(sender->init());
    EXPECT_EQ(sender->broadcastEndpoint(),
              LocalServerInfoSender::Endpoint(boost::asio::ip::make_address_v4("127.255.255.255"), port));

    sender->addSendListToIp("one", "127.0.0.9");
    sender->addSendListToIp("", "127.0.0.9"); // nothing to send
    sender->addSendListToIp("two", "127.0.0.9");
    sender->addSendListToIp("all", ""); // the card's subnet
    EXPECT_THROW(sender->addSendListToIp("bad", "127.0.0"), std::invalid_argument);
    sender->addSendListToIp("three", "127.0.0.9");
    sender->unInit();

    const auto got = peer.receiveUntil([](const Datagrams& got) { return got.size() >= 3; });
    EXPECT_EQ(texts(got), (std::vector<std::string>{"one", "two", "three"}));
    for (const auto& datagram : got) {
        EXPECT_EQ(datagram.first, "127.0.0.2");
    }
    const auto broadcast = subnet.receiveUntil([](const Datagrams& got) { return !got.empty(); });
    EXPECT_EQ(texts(broadcast), std::vector<std::string>{"all"});

    // Stopped for good: nothing is queued or sent, and it does not start again.
    sender->addSendListToIp("late", "127.0.0.9");
    EXPECT_EQ(sender->sendData("late", {boost::asio::ip::make_address_v4("127.0.0.9"), port}), 1);
    EXPECT_FALSE(sender->init());
}

TEST(CardSender, ACardWithoutAUsableAddressOrMaskGetsNoSocket)
{
    const std::uint16_t port = freePort();
    const LocalNetCardInfo cards[] = {{"127.0.0.2", "255.0.0", ""}, {"127.0.0", "255.0.0.0", ""}};
    for (const LocalNetCardInfo& card : cards) {
        const auto sender = std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(), card, port);
        EXPECT_FALSE(sender->init()) << card.localIP << " " << card.localIPMask;
        EXPECT_EQ(sender->sendData("x", {boost::asio::ip::make_address_v4("127.0.0.9"), port}), 1);
        sender->unInit();
    }
}

// What the card socket receives goes to the notifier, except datagrams of this computer's
// own addresses, of sources the peer rule refuses, and empty ones. The receive thread
// takes them in order, so once the last one is handled the others were too.
TEST(CardSender, ReceivedDatagramsReachTheNotifierUnlessTheyComeFromThisComputerOrARefusedSource)
{
    const std::uint16_t port = freePort();
    TestServer server("srvB", {"127.0.0.2"}, port);
    const auto notifier = std::make_shared<HLHTNotifierTool>(server.facade, server.facade->environment());
    const auto sender = std::make_shared<LocalServerInfoSender>(
        notifier, LocalNetCardInfo{"127.0.0.2", "255.0.0.0", "127.0.0.254"}, port,
        std::make_shared<PeerPolicy>("127.0.0.5|127.0.0.6|127.0.0.9", ""),
        [] { return std::vector<std::string>{"127.0.0.2", "127.0.0.5"}; });
    ASSERT_TRUE(sender->init());
    const auto survive = [](const std::string& key, const std::string& address) {
        std::string body;
        encodeJsonBody(serverRecord(key, {address}, ""), body);
        return frame(HLHTNotifierTool::kServerSurvive, body);
    };
    RawPeer own("127.0.0.5", port);
    RawPeer stranger("127.0.0.7", port);
    RawPeer quiet("127.0.0.6", port);
    RawPeer peer("127.0.0.9", port);
    own.send(survive("own", "127.0.0.5"), "127.0.0.2");
    stranger.send(survive("stranger", "127.0.0.7"), "127.0.0.2");
    quiet.send(std::string(), "127.0.0.2");
    quiet.send(survive("quiet", "127.0.0.6"), "127.0.0.2");
    peer.send(survive("peer9", "127.0.0.9"), "127.0.0.2");
    EXPECT_TRUE(eventually([&] { return server.knows("peer9"); }));
    EXPECT_TRUE(server.knows("quiet")) << "the empty datagram stopped nothing";
    EXPECT_FALSE(server.knows("own"));
    EXPECT_FALSE(server.knows("stranger"));
    sender->unInit();
}

// A datagram that cannot be sealed (here: a server key too long for the trailer) is a
// failed send, not an empty datagram reported as sent.
TEST(CardSender, ADatagramThatCannotBeSealedIsAFailedSend)
{
    const std::uint16_t port = freePort();
    const auto sender = std::make_shared<LocalServerInfoSender>(
        std::weak_ptr<HLHTNotifierTool>(), LocalNetCardInfo{"127.0.0.2", "255.0.0.0", "127.0.0.254"}, port,
        std::make_shared<PeerPolicy>("", "secret", std::string(0x10000, 'k')));
    ASSERT_TRUE(sender->init());
    EXPECT_EQ(sender->sendData("data", {boost::asio::ip::make_address_v4("127.0.0.9"), port}), 54);
    sender->unInit();
}
