#include "pemoserverclientconn/clientpeertable.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace {

// The address as 4 (IPv4, also from the IPv4-mapped form) or 16 (IPv6) bytes; empty
// when it does not parse.
std::string addressBytes(std::string text)
{
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    const std::string::size_type zone = text.find('%');
    if (zone != std::string::npos)
        text.erase(zone);
    if (text.empty())
        return std::string();
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return std::string(reinterpret_cast<const char*>(&v4), sizeof v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1)
        return std::string();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v6);
    static const unsigned char mappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::memcmp(bytes, mappedPrefix, sizeof mappedPrefix) == 0)
        return std::string(reinterpret_cast<const char*>(bytes + 12), 4);
    return std::string(reinterpret_cast<const char*>(bytes), 16);
}

bool isLoopback(const std::string& bytes)
{
    if (bytes.size() == 4)
        return static_cast<unsigned char>(bytes[0]) == 127;
    if (bytes.size() == 16) {
        for (std::size_t i = 0; i < 15; ++i) {
            if (bytes[i] != 0)
                return false;
        }
        return bytes[15] == 1;
    }
    return false;
}

} // namespace

std::vector<std::string> hostNetworkAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                addresses.emplace_back(text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text))
                addresses.emplace_back(text);
        }
    }
    freeifaddrs(list);
    return addresses;
}

bool isLocalPeerAddress(const std::string& address, const std::vector<std::string>& hostAddresses)
{
    const std::string bytes = addressBytes(address);
    if (bytes.empty())
        return false;
    if (isLoopback(bytes))
        return true;
    for (const std::string& host : hostAddresses) {
        if (addressBytes(host) == bytes)
            return true;
    }
    return false;
}

ClientPeerTable::ClientPeerTable(HostAddresses hostAddresses)
    : m_hostAddresses(hostAddresses ? std::move(hostAddresses) : HostAddresses(&hostNetworkAddresses))
{
}

void ClientPeerTable::bind(const std::string& clientKey, const std::string& peerAddress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peers[clientKey] = peerAddress;
}

void ClientPeerTable::unbind(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peers.erase(clientKey);
}

void ClientPeerTable::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peers.clear();
}

std::string ClientPeerTable::peerOf(const std::string& clientKey) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_peers.find(clientKey);
    return found == m_peers.end() ? std::string() : found->second;
}

bool ClientPeerTable::isPeerLocal(const std::string& clientKey) const
{
    const std::string peer = peerOf(clientKey);
    if (peer.empty())
        return false;
    if (isLocalPeerAddress(peer, {}))
        return true;
    return isLocalPeerAddress(peer, m_hostAddresses());
}
