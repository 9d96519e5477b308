// The peer rule: allowed sources and the shared-secret trailer.

#include <pemointerconnectionwork/localserverinfosender.h>
#include <pemointerconnectionwork/peerpolicy.h>

#include <gtest/gtest.h>

TEST(PeerPolicy, AllowedSourcesByAddressAndNetwork)
{
    const PeerPolicy policy("10.0.0.7|192.168.4.0/24|bogus|1.2.3.4/33", "");
    EXPECT_TRUE(policy.isConfigured());
    EXPECT_FALSE(policy.hasSecret());
    const struct
    {
        const char* address;
        bool allowed;
    } cases[] = {{"10.0.0.7", true},      {"10.0.0.8", false}, {"192.168.4.1", true}, {"192.168.4.255", true},
                 {"192.168.5.1", false},  {"1.2.3.4", false},  {"", false},           {"10.0.0.7; rm -rf /", false}};
    for (const auto& c : cases)
        EXPECT_EQ(policy.isAllowedAddress(c.address), c.allowed) << c.address;

    std::string datagram = "payload";
    EXPECT_TRUE(policy.open("10.0.0.7", datagram));
    EXPECT_EQ(datagram, "payload");
    EXPECT_FALSE(policy.open("10.0.0.9", datagram));

    EXPECT_FALSE(PeerPolicy().isConfigured());
    EXPECT_TRUE(PeerPolicy().isAllowedAddress("8.8.8.8"));
    // A list with nothing usable admits nobody.
    EXPECT_FALSE(PeerPolicy("nonsense", "").isAllowedAddress("8.8.8.8"));
}

TEST(PeerPolicy, SecretTrailerIsRequiredAndChecked)
{
    const PeerPolicy policy("", "s3cret");
    EXPECT_TRUE(policy.isConfigured());
    const std::string sealed = policy.seal("hello");
    ASSERT_EQ(sealed.size(), 5 + PeerPolicy::kMacLength);
    std::string datagram = sealed;
    ASSERT_TRUE(policy.open("1.1.1.1", datagram));
    EXPECT_EQ(datagram, "hello");

    std::string tampered = sealed;
    tampered[1] ^= 1;
    EXPECT_FALSE(policy.open("1.1.1.1", tampered));
    std::string badTrailer = sealed;
    badTrailer.back() ^= 1;
    EXPECT_FALSE(policy.open("1.1.1.1", badTrailer));
    std::string bare = "hello";
    EXPECT_FALSE(policy.open("1.1.1.1", bare));
    std::string otherSecret = PeerPolicy("", "other").seal("hello");
    EXPECT_FALSE(policy.open("1.1.1.1", otherSecret));
    std::string empty;
    EXPECT_FALSE(policy.open("1.1.1.1", empty));
}

TEST(CardSender, SubnetBroadcastAddress)
{
    const struct
    {
        const char* address;
        const char* mask;
        const char* broadcast;
    } cases[] = {{"10.0.0.7", "255.0.0.0", "10.255.255.255"},
                 {"10.0.0.7", "255.255.255.255", "10.0.0.7"},
                 {"192.168.10.25", "255.255.255.0", "192.168.10.255"},
                 {"192.168.10.25", "255.255.0.0", "192.168.255.255"}};
    for (const auto& c : cases) {
        std::string broadcast;
        ASSERT_TRUE(LocalServerInfoSender::broadcastAddress(c.address, c.mask, broadcast));
        EXPECT_EQ(broadcast, c.broadcast);
    }
    std::string broadcast;
    EXPECT_FALSE(LocalServerInfoSender::broadcastAddress("10.0.0", "255.0.0.0", broadcast));
}
