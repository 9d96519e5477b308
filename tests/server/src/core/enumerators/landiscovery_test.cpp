#include "enumeratortestutil.h"

#include "../../../../platform/pemologger/logcapture.h"

#include <deviceemu/deviceemulator.h>
#include <pemoserverenumerators/lanportenumerator.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

using namespace EnumTest;

namespace {

const LocalNetCardInfo kLoopbackCard{"127.0.0.1", "255.0.0.0", ""};
const std::string kDesc = ":5200@Win_test_1";

EnumeratorSettings loopbackSettings(std::uint16_t broadcastPort)
{
    EnumeratorSettings settings;
    settings.broadcastPort = broadcastPort;
    settings.connectToDevicePort = 5200;
    settings.serverDesc = "Win_test_1";
    settings.lanPollIntervalMs = 3000;
    settings.reaskStepMs = 5; // confirming requests within 150 ms
    return settings;
}

class LanDiscoveryTest : public ::testing::Test
{
protected:
    // Devices 127.0.0.2 ... on one free discovery port.
    void startDevices(std::size_t count, int firstHost = 2)
    {
        DeviceEmu::DeviceConfig config;
        config.tcpPort = 0;
        config.discoveryPort = discoveryPort;
        ASSERT_TRUE(emulators.emplace_back(std::make_unique<DeviceEmu::DeviceEmulator>())
                        ->start(count, config, DeviceEmu::DeviceEmulator::Layout::DistinctAddresses, firstHost))
            << emulators.back()->error();
        discoveryPort = emulators.back()->discoveryPort();
    }
    DeviceEmu::EmulatedDevice& device(std::size_t emulator, std::size_t index = 0)
    {
        return emulators.at(emulator)->device(index);
    }
    std::unique_ptr<LanPortEnumeratorBroadcaster> broadcaster()
    {
        auto b = std::make_unique<LanPortEnumeratorBroadcaster>(kLoopbackCard, loopbackSettings(discoveryPort));
        EXPECT_TRUE(b->init());
        return b;
    }

    SinkScope scope;
    std::uint16_t discoveryPort = 0;
    std::vector<std::unique_ptr<DeviceEmu::DeviceEmulator>> emulators;
};

TEST_F(LanDiscoveryTest, aDeviceIsReportedOnItsSecondAnswerAndOnlyOnce)
{
    startDevices(1);
    auto lan = broadcaster();
    ASSERT_TRUE(lan->sendRequest());
    ASSERT_TRUE(scope.sink->waitForCount("127.0.0.2" + kDesc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_GE(device(0).discoveryRequestCount(), 2u) << "reported only after the confirming request";
    const auto change = std::dynamic_pointer_cast<LanDeviceChangeMsgData>(scope.sink->changes().front());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->m_emLinkType, INTER_ST::LINK_TYPE_LAN);
    EXPECT_EQ(change->m_strLocalNetCardIp, "127.0.0.1");

    // Later answers change nothing. A device that starts now is found behind them:
    // the answers of the first one were handled before its second answer.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(lan->sendRequest());
    startDevices(1, 3);
    ASSERT_TRUE(lan->sendRequest());
    ASSERT_TRUE(scope.sink->waitForCount("127.0.0.3" + kDesc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_EQ(scope.sink->count("127.0.0.2" + kDesc, DEV_PORT_CHANGE_ADD), 1u);
}

TEST_F(LanDiscoveryTest, aDeviceWithAConnectedHostIsNeverReported)
{
    startDevices(2);
    device(0, 0).setConnectedHost("10.1.2.3");
    auto lan = broadcaster();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(lan->sendRequest());
    ASSERT_TRUE(scope.sink->waitForCount("127.0.0.3" + kDesc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_EQ(scope.sink->count("127.0.0.2" + kDesc, DEV_PORT_CHANGE_ADD), 0u);
    EXPECT_FALSE(lan->isContainPort("127.0.0.2:5200"));
}

// Datagrams on the discovery socket without a device's reply marker (here a request, from
// another address) are no device, however often they come.
TEST_F(LanDiscoveryTest, aDatagramWithoutTheReplyMarkerIsNoDevice)
{
    startDevices(1);
    auto lan = broadcaster();
    const int stranger = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(stranger, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(0x7F000009);
    ASSERT_EQ(::bind(stranger, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(lan->boundPort());
    std::string bytes(64, '\0');
    bytes.replace(0, 8, "rqTolvu:");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(::sendto(stranger, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
                  ssize_t(bytes.size()));
    ASSERT_TRUE(lan->sendRequest());
    ASSERT_TRUE(scope.sink->waitForCount("127.0.0.2" + kDesc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_EQ(scope.sink->count("127.0.0.9" + kDesc, DEV_PORT_CHANGE_ADD), 0u);
    EXPECT_FALSE(lan->isContainPort("127.0.0.9:5200"));
    ::close(stranger);
}

TEST_F(LanDiscoveryTest, manyDevicesAreEachReportedOnce)
{
    startDevices(4);
    auto lan = broadcaster();
    ASSERT_TRUE(lan->sendRequest());
    for (int host = 2; host <= 5; ++host)
        ASSERT_TRUE(scope.sink->waitForCount("127.0.0." + std::to_string(host) + kDesc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_EQ(scope.sink->changes().size(), 4u);
    EXPECT_EQ(lan->getDevPortCount(), 4u);
    EXPECT_EQ(lan->getDevPortListText(), "127.0.0.2:5200|127.0.0.3:5200|127.0.0.4:5200|127.0.0.5:5200|");
}

TEST_F(LanDiscoveryTest, aVanishedCardReportsItsDevicesAndAForgottenPortIsFoundAgain)
{
    startDevices(1);
    LanPortEnumerator enumerator;
    bool cardPresent = true;
    std::mutex cardMutex;
    enumerator.setNetCardSource([&](std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards) {
        std::lock_guard<std::mutex> lock(cardMutex);
        if (cardPresent) {
            addresses.push_back(kLoopbackCard.localIP);
            cards.push_back(kLoopbackCard);
        }
    });
    enumerator.setSettings(loopbackSettings(discoveryPort));
    const std::string desc = "127.0.0.2" + kDesc;
    EXPECT_TRUE(enumerator.findChangeLanPortList());
    ASSERT_TRUE(scope.sink->waitForCount(desc, DEV_PORT_CHANGE_ADD, 1));
    EXPECT_EQ(scope.sink->cardsOnline(), std::vector<std::string>{"127.0.0.1"});

    // Forgetting the port drops the broadcaster, and the next cycle finds the device
    // from scratch.
    enumerator.removeDevPortFromEnumerator("127.0.0.2:5200");
    EXPECT_TRUE(enumerator.broadcasters().empty());
    EXPECT_TRUE(enumerator.findChangeLanPortList());
    ASSERT_TRUE(scope.sink->waitForCount(desc, DEV_PORT_CHANGE_ADD, 2));

    {
        std::lock_guard<std::mutex> lock(cardMutex);
        cardPresent = false;
    }
    EXPECT_FALSE(enumerator.findChangeLanPortList());
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_REMOVE), 1u);
    EXPECT_TRUE(enumerator.broadcasters().empty());
    enumerator.unInit();
}

TEST_F(LanDiscoveryTest, aFailedBroadcastKeepsTheCardsDevices)
{
    startDevices(1);
    LanPortEnumerator enumerator;
    enumerator.setNetCardSource([&](std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards) {
        addresses.push_back(kLoopbackCard.localIP);
        cards.push_back(kLoopbackCard);
    });
    enumerator.setSettings(loopbackSettings(discoveryPort));
    const std::string desc = "127.0.0.2" + kDesc;
    EXPECT_TRUE(enumerator.findChangeLanPortList());
    ASSERT_TRUE(scope.sink->waitForCount(desc, DEV_PORT_CHANGE_ADD, 1));

    // The card's socket is lost: that cycle's request cannot go out.
    ASSERT_EQ(enumerator.broadcasters().size(), 1u);
    enumerator.broadcasters().front()->closeLocalSocket();
    EXPECT_FALSE(enumerator.findChangeLanPortList());
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_REMOVE), 0u);
    ASSERT_EQ(enumerator.broadcasters().size(), 1u);
    EXPECT_TRUE(enumerator.broadcasters().front()->isContainPort("127.0.0.2:5200"));

    // The next cycle asks again and the device is neither removed nor reported anew.
    EXPECT_FALSE(enumerator.findChangeLanPortList());
    EXPECT_TRUE(enumerator.broadcasters().front()->isContainPort("127.0.0.2:5200"));
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_REMOVE), 0u);
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_ADD), 1u);

    // That request went out on a new socket: a device that starts now is found.
    startDevices(1, 3);
    EXPECT_FALSE(enumerator.findChangeLanPortList());
    EXPECT_TRUE(scope.sink->waitForCount("127.0.0.3" + kDesc, DEV_PORT_CHANGE_ADD, 1));
    enumerator.unInit();
}

// Forgetting one of a card's two devices keeps the card's broadcaster and its other
// device; the forgotten one is found again from scratch, the other is not reported anew.
TEST_F(LanDiscoveryTest, forgettingOneOfTwoDevicesKeepsTheCardAndTheOther)
{
    startDevices(2);
    LanPortEnumerator enumerator;
    enumerator.setNetCardSource([](std::vector<std::string>& addresses, std::vector<LocalNetCardInfo>& cards) {
        addresses.push_back(kLoopbackCard.localIP);
        cards.push_back(kLoopbackCard);
    });
    enumerator.setSettings(loopbackSettings(discoveryPort));
    const std::string forgotten = "127.0.0.2" + kDesc;
    const std::string kept = "127.0.0.3" + kDesc;
    EXPECT_TRUE(enumerator.findChangeLanPortList());
    ASSERT_TRUE(scope.sink->waitForCount(forgotten, DEV_PORT_CHANGE_ADD, 1));
    ASSERT_TRUE(scope.sink->waitForCount(kept, DEV_PORT_CHANGE_ADD, 1));

    enumerator.removeDevPortFromEnumerator("127.0.0.2:5200");
    ASSERT_EQ(enumerator.broadcasters().size(), 1u);
    EXPECT_FALSE(enumerator.broadcasters().front()->isContainPort("127.0.0.2:5200"));
    EXPECT_TRUE(enumerator.broadcasters().front()->isContainPort("127.0.0.3:5200"));

    EXPECT_FALSE(enumerator.findChangeLanPortList()) << "the card's broadcaster was kept";
    ASSERT_TRUE(scope.sink->waitForCount(forgotten, DEV_PORT_CHANGE_ADD, 2));
    EXPECT_EQ(scope.sink->count(kept, DEV_PORT_CHANGE_ADD), 1u);
    EXPECT_EQ(scope.sink->count(forgotten, DEV_PORT_CHANGE_REMOVE) + scope.sink->count(kept, DEV_PORT_CHANGE_REMOVE), 0u);
    enumerator.unInit();
}

// A card goes to the interconnection each cycle until it is taken, and is not offered
// again while it is held; a vanished card is given back each cycle until that is taken.
// Clearing the held cards offers every card again.
TEST_F(LanDiscoveryTest, cardsAreHandedOverUntilTakenAndGivenBackUntilReleased)
{
    LanPortEnumerator enumerator;
    EnumeratorSettings settings = loopbackSettings(0);
    settings.waitPerNewCardMs = 0;
    enumerator.setSettings(settings);
    const std::vector<LocalNetCardInfo> present{kLoopbackCard};
    const std::vector<LocalNetCardInfo> absent;
    struct Cycle
    {
        bool cardPresent;
        bool accept;
        std::size_t online;  // hand-overs so far
        std::size_t offline; // give-backs so far
    };
    const Cycle cycles[] = {
        {true, false, 1, 0}, {true, false, 2, 0}, {true, true, 3, 0},    {true, true, 3, 0},
        {false, false, 3, 1}, {false, false, 3, 2}, {false, true, 3, 3}, {false, true, 3, 3},
        {true, true, 4, 3},  {true, true, 4, 3},
    };
    int index = 0;
    for (const Cycle& cycle : cycles) {
        scope.sink->acceptCards(cycle.accept);
        enumerator.findChangeNetCard_HLHT(cycle.cardPresent ? present : absent);
        EXPECT_EQ(scope.sink->cardsOnline().size(), cycle.online) << "cycle " << index;
        EXPECT_EQ(scope.sink->cardsOffline().size(), cycle.offline) << "cycle " << index;
        ++index;
    }
    enumerator.clearNetCard_HLHT();
    enumerator.findChangeNetCard_HLHT(present);
    EXPECT_EQ(scope.sink->cardsOnline().size(), 5u);
    EXPECT_EQ(scope.sink->cardsOffline().size(), 3u);
    for (const std::string& card : scope.sink->cardsOnline()) {
        EXPECT_EQ(card, "127.0.0.1");
    }
}

// After cards the interconnection took, the search waits for other servers'
// announcements, the configured time per new card. Known or refused cards add no wait,
// and a stop ends a wait at once.
TEST_F(LanDiscoveryTest, newCardsWaitTheirTimeForOtherServersUntilTheStop)
{
    LanPortEnumerator enumerator;
    EnumeratorSettings settings = loopbackSettings(0);
    settings.waitPerNewCardMs = 100;
    enumerator.setSettings(settings);
    const std::vector<LocalNetCardInfo> two{kLoopbackCard, LocalNetCardInfo{"127.0.0.20", "255.0.0.0", ""}};
    scope.sink->acceptCards(true);
    const auto begin = std::chrono::steady_clock::now();
    enumerator.findChangeNetCard_HLHT(two);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));

    // From here a wait would outlast the test's bound.
    settings.waitPerNewCardMs = 3600 * 1000;
    enumerator.setSettings(settings);
    const auto returns = [&](const std::vector<LocalNetCardInfo>& cards) {
        auto cycle = std::async(std::launch::async, [&] { enumerator.findChangeNetCard_HLHT(cards); });
        const bool ready = cycle.wait_for(kWait) == std::future_status::ready;
        if (!ready)
            enumerator.unInit(); // ends the wait that the future's end waits for
        return ready;
    };
    ASSERT_TRUE(returns(two)) << "known cards";
    scope.sink->acceptCards(false);
    const std::vector<LocalNetCardInfo> third{kLoopbackCard, LocalNetCardInfo{"127.0.0.21", "255.0.0.0", ""}};
    ASSERT_TRUE(returns(third)) << "a refused card";

    scope.sink->acceptCards(true);
    auto waiting = std::async(std::launch::async, [&] { enumerator.findChangeNetCard_HLHT(third); });
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (scope.sink->cardsOnline().size() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(scope.sink->cardsOnline().size(), 4u);
    enumerator.unInit();
    EXPECT_EQ(waiting.wait_for(kWait), std::future_status::ready) << "the stop left the wait running";
}

TEST(LanPortEnumeratorBroadcaster, aTakenPortMovesTheSocketUpButRequestsKeepThePort)
{
    // A socket without address reuse holds the card's port.
    const int blocker = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ::getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &size);
    const std::uint16_t port = ntohs(address.sin_port);
    // Broadcasts to the card's subnet arrive here.
    const int listener = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in broadcast = address;
    broadcast.sin_addr.s_addr = htonl(0x7FFFFFFF);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&broadcast), sizeof broadcast), 0);

    SinkScope scope;
    LanPortEnumeratorBroadcaster lan(kLoopbackCard, loopbackSettings(port));
    ASSERT_TRUE(lan.init());
    EXPECT_GT(lan.boundPort(), port);
    EXPECT_LE(lan.boundPort(), port + 500);
    ASSERT_TRUE(lan.sendRequest());
    pollfd entry{listener, POLLIN, 0};
    ASSERT_EQ(::poll(&entry, 1, 10000), 1);
    char request[16] = {};
    EXPECT_EQ(::recv(listener, request, sizeof request, 0), 8);
    EXPECT_EQ(std::string(request), "rqTolvu:");
    lan.unInit();
    ::close(listener);
    ::close(blocker);
}

// A request that failed on a socket that is still open (a card whose link went down)
// keeps that socket and its receive thread, and returns at once.
TEST(LanPortEnumeratorBroadcaster, reopeningAnOpenSocketKeepsIt)
{
    SinkScope scope;
    LanPortEnumeratorBroadcaster lan(kLoopbackCard, loopbackSettings(0));
    ASSERT_TRUE(lan.init());
    const std::uint16_t port = lan.boundPort();
    auto reopened = std::async(std::launch::async, [&lan] { return lan.reopenSocket(); });
    const bool returned = reopened.wait_for(kWait) == std::future_status::ready;
    if (!returned)
        lan.unInit(); // ends the receive thread that the reopen waits for
    ASSERT_TRUE(returned) << "the reopen waited for the receive thread of the open socket";
    EXPECT_TRUE(reopened.get());
    EXPECT_EQ(lan.boundPort(), port);
    lan.unInit();
}

// A failed request's reopen that comes after the stop (the enumerator's thread and the
// server's stop run apart) opens no socket and starts no receive thread.
TEST(LanPortEnumeratorBroadcaster, aStoppedBroadcasterOpensNoSocketAgain)
{
    SinkScope scope;
    LanPortEnumeratorBroadcaster lan(kLoopbackCard, loopbackSettings(0));
    ASSERT_TRUE(lan.init());
    ASSERT_NE(lan.boundPort(), 0);
    lan.unInit();
    EXPECT_FALSE(lan.reopenSocket());
    EXPECT_EQ(lan.boundPort(), 0);
    lan.unInit();
}

// A server started without standard input may get descriptor 0 for its discovery
// socket: that is a socket like any other, and the stop closes it.
TEST(LanPortEnumeratorBroadcaster, aSocketOnDescriptorZeroIsUsedAndClosed)
{
    const int input = ::dup(0);
    ASSERT_GE(input, 0);
    ::close(0);
    bool started = false;
    std::uint16_t portOnZero = 0;
    bool closed = false;
    {
        SinkScope scope;
        LanPortEnumeratorBroadcaster lan(kLoopbackCard, loopbackSettings(0));
        started = lan.init();
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (::getsockname(0, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            portOnZero = ntohs(address.sin_port);
        EXPECT_EQ(portOnZero, lan.boundPort());
        lan.unInit();
        closed = ::fcntl(0, F_GETFD) == -1;
    }
    ::dup2(input, 0);
    ::close(input);
    EXPECT_TRUE(started);
    EXPECT_NE(portOnZero, 0) << "the socket is not descriptor 0";
    EXPECT_TRUE(closed);
}

// A card whose address this machine does not hold (it went away between the listing and
// the start) gets no socket: the start fails at once, without trying the ports above
// (only a taken port moves on), so the card is tried again later.
TEST(LanPortEnumeratorBroadcaster, aCardAddressThisMachineDoesNotHoldFailsTheStart)
{
    SinkScope scope;
    LogCapture log;
    LanPortEnumeratorBroadcaster lan(LocalNetCardInfo{"192.0.2.7", "255.255.255.0", ""}, loopbackSettings(0));
    EXPECT_FALSE(lan.init());
    EXPECT_EQ(log.count("bind failed,", 3), 1);
    EXPECT_EQ(log.count("nBindIndex:0,"), 1) << "the ports above were tried";
    lan.unInit();
}

TEST(LanPortEnumeratorBroadcaster, replyMarkerAndAddressRules)
{
    const auto marker = [](const std::string& bytes) {
        return LanPortEnumeratorBroadcaster::hasReplyMarker(bytes.data(), bytes.size());
    };
    EXPECT_TRUE(marker("rpTolvu:"));
    EXPECT_TRUE(marker("xxrpTolvu:yy"));
    EXPECT_FALSE(marker(std::string("ab\0rpTolvu:", 11)));
    EXPECT_FALSE(marker("rqTolvu:"));
    EXPECT_TRUE(marker(std::string(120, 'a') + "rpTolvu:"));

    std::uint32_t broadcast = 0;
    ASSERT_TRUE(LanPortEnumeratorBroadcaster::broadcastAddressOf("192.168.1.20", "255.255.255.0", broadcast));
    EXPECT_EQ(ntohl(broadcast), 0xC0A801FFu);
    EXPECT_FALSE(LanPortEnumeratorBroadcaster::broadcastAddressOf("192.168.1", "255.255.255.0", broadcast));
    EXPECT_FALSE(LanPortEnumeratorBroadcaster::broadcastAddressOf("192.168.1.20", "mask", broadcast));

    for (const auto& [poll, longest] : {std::pair<std::uint64_t, std::uint64_t>{6000, 4000}, {3000, 3000}}) {
        EnumeratorSettings settings;
        settings.lanPollIntervalMs = poll;
        LanPortEnumeratorBroadcaster lan(kLoopbackCard, settings);
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t wait = lan.getRandomSleepInterval();
            EXPECT_EQ(wait % 100, 0u);
            EXPECT_GE(wait, 100u);
            EXPECT_LE(wait, longest);
        }
    }
}

} // namespace
