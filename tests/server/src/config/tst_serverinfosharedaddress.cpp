// Two cards that carry one address: the server's record for that address holds the first
// of them once, while the record for all cards keeps both. The test runs in a network of
// its own (both ends of a veth pair given 198.51.100.1, with different masks to tell them
// apart), so it has a program of its own and skips where such a network cannot be made.

#include <privatenetwork.h>

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercore/pemoserverinfo.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>

namespace {

const std::string kSharedAddress = "198.51.100.1";

TEST(RealTimePemoServerInfo, takesACardAddressCarriedTwiceOnlyOnce)
{
    const QString why = testhelpers::enterPrivateNetwork();
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // kvcard0 carries the address as /24; its peer gets it as /25.
    if (QProcess::execute(QStringLiteral("ip"), {"addr", "add", "198.51.100.1/25", "dev", "kvcard1"}) != 0)
        GTEST_SKIP() << "\"ip addr add\" failed in the private network namespace";

    std::string host;
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    PEMO_TOOLS::getLocalPCInfo(host, addresses, cards);
    const auto first = std::find_if(cards.begin(), cards.end(),
                                    [](const LocalNetCardInfo& card) { return card.localIP == kSharedAddress; });
    ASSERT_NE(first, cards.end());
    ASSERT_EQ(std::count(addresses.begin(), addresses.end(), kSharedAddress), 2);

    INTER_ST::PemoServerInfo record;
    RealTimePemoServerInfo::getServerInfo(record, kSharedAddress);
    EXPECT_EQ(record.ipAddresses, std::vector<std::string>{kSharedAddress});
    ASSERT_EQ(record.netCards.size(), 1u);
    EXPECT_EQ(record.netCards[0].localIP, kSharedAddress);
    EXPECT_EQ(record.netCards[0].localIPMask, first->localIPMask);

    RealTimePemoServerInfo::getServerInfo(record, "");
    EXPECT_EQ(std::count(record.ipAddresses.begin(), record.ipAddresses.end(), kSharedAddress), 2);
    EXPECT_EQ(record.netCards.size(), cards.size());
}

} // namespace
