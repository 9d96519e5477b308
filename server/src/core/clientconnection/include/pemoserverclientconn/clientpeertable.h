#pragma once

// ClientPeerTable: the peer address of the RPC connection that registered each client
// key, and the test of whether that peer is this computer. The decision rests on the
// address the connection really came from, never on anything the client sends.
//
// A peer is local when its address is a loopback address (127.0.0.0/8, ::1, also in the
// IPv4-mapped IPv6 form) or an address of one of this host's network cards.

#include "pemoserverclientconn_global.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The addresses of this host's network cards (IPv4 and IPv6), as text.
PEMOSERVERCLIENTCONN_EXPORT std::vector<std::string> hostNetworkAddresses();

// True when address (an IPv4 or IPv6 text; brackets, a zone suffix and the IPv4-mapped
// form are accepted) is a loopback address or equals one of hostAddresses. False for
// an empty or unparsable address.
PEMOSERVERCLIENTCONN_EXPORT bool isLocalPeerAddress(const std::string& address,
                                                    const std::vector<std::string>& hostAddresses);

class PEMOSERVERCLIENTCONN_EXPORT ClientPeerTable
{
public:
    using HostAddresses = std::function<std::vector<std::string>()>;

    // hostAddresses defaults to hostNetworkAddresses.
    explicit ClientPeerTable(HostAddresses hostAddresses = HostAddresses());

    void bind(const std::string& clientKey, const std::string& peerAddress);
    void unbind(const std::string& clientKey);
    void clear();
    // Empty for a key without a binding.
    std::string peerOf(const std::string& clientKey) const;
    // False for a key without a binding.
    bool isPeerLocal(const std::string& clientKey) const;

private:
    HostAddresses m_hostAddresses;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_peers;
};
