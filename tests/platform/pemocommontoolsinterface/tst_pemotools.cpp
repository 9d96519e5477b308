#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemocommontoolsinterface/pemowaitflag.h>
#include <pemocommontoolsinterface/snowflake_id.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using Strings = std::vector<std::string>;
using Numbers = std::vector<std::uint64_t>;

TEST(PemoTools, splitKeepsOrderAndSkipsEmptyFields)
{
    struct Case
    {
        std::string text;
        std::string separator;
        Strings fields;
    };
    const Case cases[] = {
        {"", "|", {}},
        {"5A", "|", {"5A"}},
        {"5A|1B20", "|", {"5A", "1B20"}},
        {"a||b|", "|", {"a", "b"}},
        {"127.0.0.1:5200@Win_H_221", "@", {"127.0.0.1:5200", "Win_H_221"}},
        {"a::b", "::", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PEMO_TOOLS::split(c.text, c.separator), c.fields) << c.text;
}

TEST(PemoTools, splitToNumberTakesOnlyPlainUnsignedFields)
{
    struct Case
    {
        std::string text;
        Numbers numbers;
    };
    const Case cases[] = {
        {"", {}},
        {"0|1|2", {0, 1, 2}},
        {"3000|4000|5000|6000", {3000, 4000, 5000, 6000}},
        {" 7 | 8 ", {7, 8}},
        {"1|x|-2|3.5|4", {1, 4}},
        {"99999999999999999999999|5", {5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PEMO_TOOLS::split_to_number(c.text, "|"), c.numbers) << c.text;
}

TEST(PemoTools, firstValueOfSplitString)
{
    EXPECT_EQ(PEMO_TOOLS::getFirstValueOfSplitString("COM3@Win_H_221", "@"), "COM3");
    EXPECT_EQ(PEMO_TOOLS::getFirstValueOfSplitString("no separator", "@"), "no separator");
    EXPECT_EQ(PEMO_TOOLS::getFirstValueOfSplitString("@tail", "@"), "");
    EXPECT_EQ(PEMO_TOOLS::getFirstValueOfSplitString("COM3@Win_H_221", ""), "COM3@Win_H_221");
}

TEST(PemoTools, dottedIpv4Validation)
{
    const std::pair<const char*, bool> cases[] = {
        {"192.168.1.20", true}, {"0.0.0.0", true},     {"255.255.255.255", true}, {"256.1.1.1", false},
        {"1.2.3", false},       {"1.2.3.4.5", false},  {"1.2.3.", false},         {"a.b.c.d", false},
        {"", false},            {"1.2.3.4 ", false},   {"1234.1.1.1", false},     {"1.2.3.4; ls", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PEMO_TOOLS::isVaildIpAddr(c.first), c.second) << c.first;
    EXPECT_FALSE(PEMO_TOOLS::isVaildIpAddr(nullptr));
}

TEST(PemoTools, gatewayIsTheFirstHostOfTheSubnet)
{
    struct Case
    {
        const char* address;
        const char* mask;
        const char* gateway;
    };
    const Case cases[] = {
        {"192.168.1.20", "255.255.255.0", "192.168.1.1"},
        {"10.20.30.40", "255.255.0.0", "10.20.0.1"},
        {"172.16.5.9", "255.255.255.252", "172.16.5.9"},
        {"10.0.0.4", "255.255.255.254", "10.0.0.5"}, // a point-to-point pair has no broadcast
        {"10.1.2.3", "0.0.0.0", "0.0.0.1"},
        {"192.168.1.20", "255.255.255.255", ""},
        {"not an ip", "255.255.255.0", ""},
        {"192.168.1.20", "", ""},
        {"010.20.30.40", "255.255.0.0", ""}, // a part led by 0 reads as octal elsewhere
        {"10.20.30.40", "255.255.0.00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PEMO_TOOLS::getGatewayIP(c.address, c.mask), c.gateway) << c.address << "/" << c.mask;
}

TEST(PemoTools, socketResultChecksReadErrno)
{
    EXPECT_FALSE(PEMO_TOOLS::isValidSocket(-1));
    EXPECT_TRUE(PEMO_TOOLS::isValidSocket(0));
    EXPECT_TRUE(PEMO_TOOLS::isSelectError(-1));
    EXPECT_FALSE(PEMO_TOOLS::isSelectError(0));
    EXPECT_TRUE(PEMO_TOOLS::isSelectTimeOut(0));
    EXPECT_FALSE(PEMO_TOOLS::isSelectTimeOut(1));

    const std::pair<int, bool> unblock[] = {{EWOULDBLOCK, true}, {EAGAIN, true},      {EINPROGRESS, true},
                                            {EINTR, true},       {EALREADY, true},      {ECONNREFUSED, false},
                                            {ECONNRESET, false}};
    for (const auto& c : unblock) {
        errno = c.first;
        EXPECT_EQ(PEMO_TOOLS::isNetUnBlockNormalErrCode(-1), c.second) << c.first;
    }
    errno = EAGAIN;
    EXPECT_FALSE(PEMO_TOOLS::isNetUnBlockNormalErrCode(5)) << "a successful call is no failure";

    errno = EISCONN;
    EXPECT_TRUE(PEMO_TOOLS::isAlreadyConnected());
    EXPECT_FALSE(PEMO_TOOLS::isConnectionRest());
    errno = ECONNRESET;
    EXPECT_TRUE(PEMO_TOOLS::isConnectionRest());
    EXPECT_FALSE(PEMO_TOOLS::isAlreadyConnected());
}

TEST(PemoTools, waitTimeOutReturnsWhenTheFlagIsSetOrTheTimeRunsOut)
{
    PemoWaitFlag flag;
    EXPECT_FALSE(PEMO_TOOLS::waitTimeOut(30, flag));
    auto setter = std::async(std::launch::async, [&flag] { flag.set(); });
    EXPECT_TRUE(PEMO_TOOLS::waitTimeOut(10000, flag));
    setter.get();
    EXPECT_TRUE(PEMO_TOOLS::waitTimeOut(0, flag)) << "already set";
    flag.clear();
    EXPECT_FALSE(flag.isSet());

    std::atomic<bool> atomicFlag{false};
    const std::uint64_t start = PEMO_TOOLS::getCurMillisecond();
    EXPECT_FALSE(PEMO_TOOLS::waitTimeOut(30, atomicFlag));
    EXPECT_GE(PEMO_TOOLS::getCurMillisecond() - start, 30u);
    auto atomicSetter = std::async(std::launch::async, [&atomicFlag] { atomicFlag = true; });
    EXPECT_TRUE(PEMO_TOOLS::waitTimeOut(10000, atomicFlag));
    atomicSetter.get();
}

TEST(PemoTools, timeTextForms)
{
    const std::string withMillis = PEMO_TOOLS::getTime(1);
    ASSERT_EQ(withMillis.size(), 23u) << withMillis; // YYYY-MM-DD HH:MM:SS.mmm
    EXPECT_EQ(withMillis[4], '-');
    EXPECT_EQ(withMillis[10], ' ');
    EXPECT_EQ(withMillis[19], '.');
    EXPECT_EQ(PEMO_TOOLS::getTime(0).size(), 14u);
}

TEST(PemoTools, localCardsMatchTheAddressListAndLeaveOutLoopback)
{
    std::string host;
    Strings addresses;
    std::vector<LocalNetCardInfo> cards;
    ASSERT_EQ(PEMO_TOOLS::getLocalPCInfo(host, addresses, cards), 0);
    EXPECT_FALSE(host.empty());
    ASSERT_EQ(addresses.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].localIP, addresses[i]);
        EXPECT_TRUE(PEMO_TOOLS::isVaildIpAddr(cards[i].localIP.c_str()));
        EXPECT_TRUE(PEMO_TOOLS::isVaildIpAddr(cards[i].localIPMask.c_str()));
        EXPECT_NE(cards[i].localIP.rfind("127.", 0), 0u);
    }
    std::string sameHost;
    Strings sameAddresses;
    PEMO_TOOLS::getLocalPCInfo(sameHost, sameAddresses);
    EXPECT_EQ(sameHost, host);
    EXPECT_EQ(sameAddresses, addresses);
}

// The gateways of the system's default routes, as the routing table lists them.
std::set<std::string> defaultRouteGateways()
{
    std::set<std::string> gateways;
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        if (!(fields >> iface >> destination >> gateway) || destination != "00000000" || gateway == "00000000")
            continue;
        in_addr address {};
        address.s_addr = static_cast<in_addr_t>(std::stoul(gateway, nullptr, 16));
        char text[INET_ADDRSTRLEN] = {};
        gateways.insert(::inet_ntop(AF_INET, &address, text, sizeof text));
    }
    return gateways;
}

TEST(PemoTools, aCardNamesTheGatewayOfItsDefaultRouteOnly)
{
    const std::set<std::string> gateways = defaultRouteGateways();
    if (gateways.empty())
        GTEST_SKIP() << "no default route here";
    std::string host;
    Strings addresses;
    std::vector<LocalNetCardInfo> cards;
    ASSERT_EQ(PEMO_TOOLS::getLocalPCInfo(host, addresses, cards), 0);
    bool named = false;
    for (const LocalNetCardInfo& card : cards) {
        if (card.localIPGateway.empty())
            continue;
        named = true;
        EXPECT_EQ(gateways.count(card.localIPGateway), 1u) << card.localIP << " names " << card.localIPGateway;
    }
    EXPECT_TRUE(named) << "no card names the default gateway";
}

// Runs body in a child process with a network namespace of its own and answers its exit
// code: 77 or 78 when the namespace or its set-up is not allowed here, -1 when it did not end.
int inOwnNetwork(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Raises an interface; false when that is not allowed.
bool raiseCard(int control, const char* name)
{
    ifreq request {};
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    if (::ioctl(control, SIOCGIFFLAGS, &request) != 0)
        return false;
    request.ifr_flags |= IFF_UP;
    return ::ioctl(control, SIOCSIFFLAGS, &request) == 0;
}

sockaddr ipv4(const char* text)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, text, &address.sin_addr);
    sockaddr out {};
    std::memcpy(&out, &address, sizeof address);
    return out;
}

bool addRoute(int control, const char* destination, const char* mask, const char* gateway)
{
    rtentry route {};
    route.rt_dst = ipv4(destination);
    route.rt_genmask = ipv4(mask);
    route.rt_gateway = ipv4(gateway);
    route.rt_flags = RTF_UP | RTF_GATEWAY;
    return ::ioctl(control, SIOCADDRT, &route) == 0;
}

// On a card of a namespace of its own, a route to another network through a router is no
// default route: the card names no gateway until a default route through another router
// is added, and then that one.
TEST(PemoTools, aRouteToAnotherNetworkNamesNoGateway)
{
    const int code = inOwnNetwork([] {
        const int tun = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
        ifreq card {};
        card.ifr_flags = IFF_TUN | IFF_NO_PI;
        std::strncpy(card.ifr_name, "pemo0", IFNAMSIZ - 1);
        const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (tun < 0 || ::ioctl(tun, TUNSETIFF, &card) != 0 || control < 0)
            return 78;
        card.ifr_addr = ipv4("10.7.0.2");
        if (::ioctl(control, SIOCSIFADDR, &card) != 0)
            return 78;
        card.ifr_netmask = ipv4("255.255.255.0");
        if (::ioctl(control, SIOCSIFNETMASK, &card) != 0 || !raiseCard(control, "pemo0")
            || !addRoute(control, "10.8.0.0", "255.255.0.0", "10.7.0.1"))
            return 78;
        const auto gatewayOfCard = [] {
            std::string host;
            Strings addresses;
            std::vector<LocalNetCardInfo> cards;
            PEMO_TOOLS::getLocalPCInfo(host, addresses, cards);
            return cards.size() == 1 && cards[0].localIP == "10.7.0.2" ? cards[0].localIPGateway : "?";
        };
        int result = gatewayOfCard().empty() ? 0 : 1;
        if (!addRoute(control, "0.0.0.0", "0.0.0.0", "10.7.0.254"))
            return 78;
        if (gatewayOfCard() != "10.7.0.254")
            result |= 2;
        return result;
    });
    ASSERT_GE(code, 0);
    if (code == 77 || code == 78)
        GTEST_SKIP() << "no network namespace or tunnel card of our own here";
    EXPECT_FALSE(code & 1) << "the router of a route to another network was named the gateway";
    EXPECT_FALSE(code & 2) << "the default route's router was not named the gateway";
}

TEST(PemoTools, pingRefusesAnythingButDottedIpv4)
{
    for (const char* text : {"", "localhost", "127.0.0.1; touch /tmp/x", "-c 1 127.0.0.1", "1.2.3.256"})
        EXPECT_FALSE(PEMO_TOOLS::pingIpAddr(text, 1)) << text;
    EXPECT_FALSE(PEMO_TOOLS::pingIpAddr("127.0.0.1", 0));
}

TEST(PemoTools, pingAnswersOnLoopback)
{
    int probe = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (probe < 0)
        probe = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (probe < 0)
        GTEST_SKIP() << "no ICMP socket allowed here";
    ::close(probe);
    EXPECT_TRUE(PEMO_TOOLS::pingIpAddr("127.0.0.1", 2));
}

// In a network namespace of its own, loopback starts down: nothing answers; once it is up
// the echo comes back, on the raw socket where datagram ICMP is off.
TEST(PemoTools, pingTellsAnAnswerFromSilence)
{
    const int code = inOwnNetwork([] {
        int result = PEMO_TOOLS::pingIpAddr("127.0.0.1", 2) ? 1 : 0;
        const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (control < 0 || !raiseCard(control, "lo"))
            return 78;
        ::close(control);
        if (!PEMO_TOOLS::pingIpAddr("127.0.0.1", 2))
            result |= 2;
        return result;
    });
    ASSERT_GE(code, 0);
    if (code == 77 || code == 78)
        GTEST_SKIP() << "no network namespace of our own here";
    EXPECT_FALSE(code & 1) << "an answer while loopback was down";
    EXPECT_FALSE(code & 2) << "no answer once loopback was up";
}

TEST(PemoTools, clockIsMonotonic)
{
    std::uint64_t last = PEMO_TOOLS::getCurMillisecond();
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t now = PEMO_TOOLS::getCurMillisecond();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(SnowflakeId, numbersIncreaseAndTellMachinesApart)
{
    snowflake_id first;
    first.setEpoch(1367505795100ULL);
    first.setMachine(0x0100007F);
    std::int64_t previous = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t id = first.generate();
        ASSERT_GT(id, previous);
        previous = id;
    }

    std::set<std::int64_t> seen;
    for (std::uint32_t machine : {1u, 2u, 0x10000u, 0x20000u}) {
        snowflake_id generator;
        generator.setEpoch(1367505795100ULL);
        generator.setMachine(machine);
        seen.insert(generator.generate() & ~std::int64_t(0x3FF) & ((std::int64_t(1) << 22) - 1));
    }
    EXPECT_EQ(seen.size(), 4u) << "the machine number shows in every id";
}
