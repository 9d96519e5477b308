#pragma once

// PeerPolicy: which peers the interconnection listens to. "AllowedPeerServers" lists
// addresses or a.b.c.d/n networks separated by "|": datagrams from any other source are
// dropped before they are read. "PeerSharedSecret" seals every datagram sent with a
// trailer, and received datagrams without a valid, fresh trailer are dropped. The
// secret is never logged. With neither set the interconnection must not run
// (isConfigured false). Without a secret the datagrams go as they are.
//
// The trailer (integers big-endian) follows the datagram:
//   sender's server key | key length (16 bits) | sender's start time (64 bits, ms since
//   the epoch) | counter (64 bits, from 1, one per sender over all its cards) | time of
//   sealing (64 bits, ms since the epoch) | HMAC-SHA256 (32 bytes) of all before it.
// The receiver keeps, per server key, the start time and the highest counter seen: a
// datagram of an older start, or whose counter was seen or lies 64 or more below the
// highest, is a replay. Every datagram must have been sealed within 30 s of the
// receiver's clock, so that one held back on the way is refused however the counters
// stand. Sealed datagrams of builds without this trailer are refused.

#include "pemointerconnectionwork_global.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class PEMOINTERCONNECTIONWORK_EXPORT PeerPolicy
{
public:
    static constexpr std::size_t kMacLength = 32;
    static constexpr std::uint64_t kFreshnessMs = 30000;
    static constexpr std::uint64_t kReplayWindow = 64;
    // Milliseconds since the epoch (the wall clock by default).
    using Clock = std::function<std::uint64_t()>;

    PeerPolicy() = default;
    PeerPolicy(const std::string& allowedPeers, const std::string& sharedSecret, const std::string& serverKey = {},
               Clock clock = {});

    bool isConfigured() const { return m_hasList || !m_secret.empty(); }
    bool hasSecret() const { return !m_secret.empty(); }
    // True for every address when no list is set.
    bool isAllowedAddress(const std::string& address) const;
    // The datagram as it goes on the wire (with the trailer when a secret is set); empty
    // when it cannot be sealed.
    std::string seal(const std::string& datagram) const;
    // Checks source, trailer and freshness and strips the trailer; false: drop it.
    bool open(const std::string& source, std::string& datagram) const;
    std::uint64_t startTime() const { return m_startTime; }

private:
    struct Seen
    {
        std::uint64_t start = 0;
        std::uint64_t highest = 0;
        std::uint64_t window = 0; // bit n: highest - n was seen
    };
    bool isFresh(const std::string& key, std::uint64_t start, std::uint64_t counter, std::uint64_t sealed) const;
    std::uint64_t now() const;

    bool m_hasList = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_networks; // address, mask (host order)
    std::string m_secret;
    std::string m_serverKey;
    Clock m_clock;
    std::uint64_t m_startTime = 0;
    mutable std::mutex m_mutex;
    mutable std::uint64_t m_counter = 0;
    mutable std::map<std::string, Seen> m_seen;
    mutable std::set<std::string> m_skewReported;
};

// Strict dotted IPv4 to a host-order number.
PEMOINTERCONNECTIONWORK_EXPORT bool parseIpv4(const std::string& text, std::uint32_t& value);
