// The peer rule: allowed sources and the shared-secret trailer.

#include <pemointerconnectionwork/localserverinfosender.h>
#include <pemointerconnectionwork/peerpolicy.h>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>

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
    // The ends of a network's prefix: /0 is every address, /32 the one address.
    EXPECT_TRUE(PeerPolicy("0.0.0.0/0", "").isAllowedAddress("8.8.8.8"));
    // ... but a source that is no dotted address is not in it.
    for (const char* source : {"", "bogus", "::1"}) {
        EXPECT_FALSE(PeerPolicy("0.0.0.0/0", "").isAllowedAddress(source)) << source;
    }
    EXPECT_TRUE(PeerPolicy("10.0.0.7/32", "").isAllowedAddress("10.0.0.7"));
    EXPECT_FALSE(PeerPolicy("10.0.0.7/32", "").isAllowedAddress("10.0.0.6"));
}

TEST(PeerPolicy, SecretTrailerIsRequiredAndChecked)
{
    const PeerPolicy policy("", "s3cret", "srvA");
    EXPECT_TRUE(policy.isConfigured());
    const std::string sealed = policy.seal("hello");
    // The key, its length, start, counter, time of sealing and the MAC.
    ASSERT_EQ(sealed.size(), 5 + 4 + 2 + 24 + PeerPolicy::kMacLength);
    ASSERT_EQ(sealed.compare(0, 9, "hellosrvA"), 0);
    const PeerPolicy receiver("", "s3cret", "srvB");
    std::string datagram = sealed;
    ASSERT_TRUE(receiver.open("1.1.1.1", datagram));
    EXPECT_EQ(datagram, "hello");

    // Any changed byte, the body, the key, the counter or the trailer, fails the MAC.
    for (const std::size_t at : {std::size_t(1), std::size_t(6), sealed.size() - 40, sealed.size() - 1}) {
        std::string tampered = policy.seal("hello");
        tampered[at] ^= 1;
        EXPECT_FALSE(receiver.open("1.1.1.1", tampered)) << at;
    }
    // An empty datagram is sealed and opens to nothing, with a server key or without.
    for (const char* key : {"srvE", ""}) {
        std::string nothing = PeerPolicy("", "s3cret", key).seal("");
        ASSERT_TRUE(receiver.open("1.1.1.1", nothing)) << key;
        EXPECT_TRUE(nothing.empty()) << key;
    }
    std::string bare = "hello";
    EXPECT_FALSE(receiver.open("1.1.1.1", bare));
    // The form of earlier builds: the MAC alone.
    std::string macOnly = "hello" + std::string(PeerPolicy::kMacLength, 'x');
    EXPECT_FALSE(receiver.open("1.1.1.1", macOnly));
    std::string otherSecret = PeerPolicy("", "other", "srvA").seal("hello");
    EXPECT_FALSE(receiver.open("1.1.1.1", otherSecret));
    std::string empty;
    EXPECT_FALSE(receiver.open("1.1.1.1", empty));
    // A key longer than its two-byte length field is not sealed at all.
    EXPECT_TRUE(PeerPolicy("", "s3cret", std::string(0x10000, 'k')).seal("hello").empty());
    // Without a secret the datagram goes as it is.
    EXPECT_EQ(PeerPolicy("10.0.0.1", "", "srvA").seal("hello"), "hello");
}

// A datagram signed with the secret whose key length field claims more than the datagram
// holds (a peer of another build) is dropped, not read out of bounds.
TEST(PeerPolicy, SignedTrailerWithAnOverlongKeyLengthIsRefused)
{
    const std::uint64_t clock = 1000000;
    const PeerPolicy receiver("", "s3cret", "srvB", [clock] { return clock; });
    const auto put = [](std::string& out, std::uint64_t value, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    };
    for (const std::uint64_t keyLength : {std::uint64_t(2), std::uint64_t(3), std::uint64_t(0xFFFF)}) {
        std::string datagram = "hik";
        put(datagram, keyLength, 2);
        put(datagram, 1, 8);
        put(datagram, 1, 8);
        put(datagram, clock, 8);
        unsigned char mac[PeerPolicy::kMacLength];
        unsigned int macLength = 0;
        ASSERT_TRUE(HMAC(EVP_sha256(), "s3cret", 6, reinterpret_cast<const unsigned char*>(datagram.data()),
                         datagram.size(), mac, &macLength));
        datagram.append(reinterpret_cast<const char*>(mac), macLength);
        const bool fits = keyLength <= 3;
        EXPECT_EQ(receiver.open("1.1.1.1", datagram), fits) << keyLength;
        if (fits) {
            EXPECT_EQ(datagram, std::string("hik").substr(0, 3 - keyLength)) << keyLength;
        }
    }
}

TEST(PeerPolicy, ReplaysAndStaleDatagramsAreRefused)
{
    std::uint64_t senderClock = 1000000;
    std::uint64_t receiverClock = 1000000;
    const auto sender = [&senderClock] { return [&senderClock] { return senderClock; }; };
    const auto receiver = [&receiverClock] { return [&receiverClock] { return receiverClock; }; };
    PeerPolicy a("", "s", "srvA", sender());
    PeerPolicy b("", "s", "srvB", receiver());
    const auto accepted = [&b](std::string datagram) { return b.open("10.0.0.2", datagram); };

    const std::string first = a.seal("one");
    EXPECT_TRUE(accepted(first));
    EXPECT_FALSE(accepted(first)) << "immediate replay";
    const std::string second = a.seal("two");
    const std::string third = a.seal("three");
    EXPECT_TRUE(accepted(third));
    EXPECT_TRUE(accepted(second)) << "overtaken by a later one, not seen before";
    EXPECT_FALSE(accepted(second));
    receiverClock += 31000;
    senderClock += 31000;
    EXPECT_FALSE(accepted(first)) << "replay after 30 s";
    EXPECT_TRUE(accepted(a.seal("later")));

    // A receiver that starts now takes a live sender, but no datagram sealed 30 s ago.
    PeerPolicy fresh("", "s", "srvC", receiver());
    std::string old = first;
    EXPECT_FALSE(fresh.open("10.0.0.2", old)) << "replay after 30 s at first contact";
    std::string live = a.seal("live");
    EXPECT_TRUE(fresh.open("10.0.0.2", live));

    // A restarted sender counts from 1 again under its new start time.
    senderClock += 5000;
    receiverClock += 5000;
    PeerPolicy restarted("", "s", "srvA", sender());
    EXPECT_GT(restarted.startTime(), a.startTime());
    EXPECT_TRUE(accepted(restarted.seal("again")));
    EXPECT_FALSE(accepted(a.seal("old run"))) << "the earlier run after the restart";

    // Far behind the highest counter is refused even when unseen.
    std::string behind = restarted.seal("behind");
    for (std::uint64_t i = 0; i < PeerPolicy::kReplayWindow; ++i)
        EXPECT_TRUE(accepted(restarted.seal("burst")));
    EXPECT_FALSE(accepted(behind));

    // A known sender's datagram held back on the way: within the counter window, unseen,
    // yet refused once it was sealed more than 30 s ago (or ahead).
    const std::string heldBack = restarted.seal("device offline");
    const std::string heldLonger = restarted.seal("probe");
    EXPECT_TRUE(accepted(restarted.seal("device online again")));
    senderClock += 29000;
    receiverClock += 29000;
    EXPECT_TRUE(accepted(heldBack)) << "29 s on the way";
    senderClock += 40000;
    receiverClock += 40000;
    EXPECT_FALSE(accepted(heldLonger)) << "69 s on the way";
    const std::string hourOld = restarted.seal("probe");
    senderClock += 3600 * 1000;
    receiverClock += 3600 * 1000;
    EXPECT_FALSE(accepted(hourOld)) << "an hour on the way";
    senderClock += 31000;
    EXPECT_FALSE(accepted(restarted.seal("clock 31 s ahead"))) << "a known sender's clock gone ahead";
    senderClock -= 31000;
    EXPECT_TRUE(accepted(restarted.seal("live")));

    // A sender whose clock is 31 s ahead is refused at first contact.
    std::uint64_t aheadClock = receiverClock + 31000;
    PeerPolicy ahead("", "s", "srvD", [&aheadClock] { return aheadClock; });
    EXPECT_FALSE(accepted(ahead.seal("ahead")));
    aheadClock = receiverClock + 29000;
    EXPECT_TRUE(accepted(ahead.seal("ahead")));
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
