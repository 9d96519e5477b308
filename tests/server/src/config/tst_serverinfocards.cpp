// The server's own record is filled afresh from the machine's cards at every call: a record
// used before keeps none of its old addresses, and each card comes over whole and in order.

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemoservercfg/realtimepemoserverinfo.h>
#include <pemoservercore/pemoserverinfo.h>

#include <gtest/gtest.h>

namespace {

TEST(RealTimePemoServerInfo, aReusedRecordHoldsOnlyTheCardsOfItsLatestCall)
{
    std::string host;
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    PEMO_TOOLS::getLocalPCInfo(host, addresses, cards);

    INTER_ST::PemoServerInfo record;
    record.ipAddresses = {"198.51.100.9"};
    record.netCards.resize(3);
    RealTimePemoServerInfo::getServerInfo(record, "");
    EXPECT_EQ(record.ipAddresses, addresses);
    ASSERT_EQ(record.netCards.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(record.netCards[i].localIP, cards[i].localIP);
        EXPECT_EQ(record.netCards[i].localIPMask, cards[i].localIPMask);
        EXPECT_EQ(record.netCards[i].localIPGateway, cards[i].localIPGateway);
    }

    if (!cards.empty()) {
        RealTimePemoServerInfo::getServerInfo(record, cards.front().localIP);
        EXPECT_EQ(record.ipAddresses, std::vector<std::string>{cards.front().localIP});
        ASSERT_EQ(record.netCards.size(), 1u);
        EXPECT_EQ(record.netCards[0].localIP, cards.front().localIP);
        EXPECT_EQ(record.netCards[0].localIPGateway, cards.front().localIPGateway);
    }

    record.ipAddresses = {"198.51.100.9"};
    record.netCards.resize(2);
    RealTimePemoServerInfo::getServerInfo(record, "203.0.113.77");
    EXPECT_TRUE(record.ipAddresses.empty());
    EXPECT_TRUE(record.netCards.empty());
}

} // namespace
