#pragma once

// PeerPolicy: which peers the interconnection listens to. "AllowedPeerServers" lists
// addresses or a.b.c.d/n networks separated by "|": datagrams from any other source are
// dropped before they are read. "PeerSharedSecret" adds an HMAC-SHA256 trailer (32
// bytes) to every datagram sent; received datagrams without a valid trailer are
// dropped (compared in constant time). The secret is never logged. With neither set
// the interconnection must not run (isConfigured false).

#include "pemointerconnectionwork_global.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PEMOINTERCONNECTIONWORK_EXPORT PeerPolicy
{
public:
    static constexpr std::size_t kMacLength = 32;

    PeerPolicy() = default;
    PeerPolicy(const std::string& allowedPeers, const std::string& sharedSecret);

    bool isConfigured() const { return m_hasList || !m_secret.empty(); }
    bool hasSecret() const { return !m_secret.empty(); }
    // True for every address when no list is set.
    bool isAllowedAddress(const std::string& address) const;
    // The datagram as it goes on the wire (with the trailer when a secret is set).
    std::string seal(const std::string& datagram) const;
    // Checks source and trailer and strips the trailer; false: drop the datagram.
    bool open(const std::string& source, std::string& datagram) const;

private:
    bool m_hasList = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_networks; // address, mask (host order)
    std::string m_secret;
};

// Strict dotted IPv4 to a host-order number.
PEMOINTERCONNECTIONWORK_EXPORT bool parseIpv4(const std::string& text, std::uint32_t& value);
