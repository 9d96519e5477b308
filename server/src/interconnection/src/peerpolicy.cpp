#include "pemointerconnectionwork/peerpolicy.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

bool parseIpv4(const std::string& text, std::uint32_t& value)
{
    if (!PEMO_TOOLS::isVaildIpAddr(text.c_str()))
        return false;
    std::uint32_t result = 0;
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = text.find('.', start);
        const std::string field = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        result = (result << 8) | static_cast<std::uint32_t>(std::strtoul(field.c_str(), nullptr, 10));
        start = dot + 1;
    }
    value = result;
    return true;
}

PeerPolicy::PeerPolicy(const std::string& allowedPeers, const std::string& sharedSecret) : m_secret(sharedSecret)
{
    for (const std::string& entry : PEMO_TOOLS::split(allowedPeers, "|")) {
        const std::size_t slash = entry.find('/');
        const std::string address = entry.substr(0, slash);
        std::uint32_t value = 0;
        int bits = 32;
        bool ok = parseIpv4(address, value);
        if (ok && slash != std::string::npos) {
            const std::string prefix = entry.substr(slash + 1);
            char* end = nullptr;
            const long n = std::strtol(prefix.c_str(), &end, 10);
            ok = !prefix.empty() && end && *end == '\0' && n >= 0 && n <= 32;
            bits = static_cast<int>(n);
        }
        if (!ok) {
            PEMO_LOG(3, "AllowedPeerServers entry [%s] is not an address or a.b.c.d/n, ignored!", entry.c_str());
            continue;
        }
        const std::uint32_t mask = bits == 0 ? 0u : (0xFFFFFFFFu << (32 - bits));
        m_networks.emplace_back(value & mask, mask);
    }
    // A list that was given but holds nothing usable admits nobody.
    m_hasList = !PEMO_TOOLS::split(allowedPeers, "|").empty();
}

bool PeerPolicy::isAllowedAddress(const std::string& address) const
{
    if (!m_hasList)
        return true;
    std::uint32_t value = 0;
    if (!parseIpv4(address, value))
        return false;
    for (const auto& network : m_networks)
        if ((value & network.second) == network.first)
            return true;
    return false;
}

namespace {

bool mac(const std::string& secret, const char* data, std::size_t length, unsigned char out[PeerPolicy::kMacLength])
{
    unsigned int outLength = 0;
    return HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const unsigned char*>(data),
                length, out, &outLength)
        && outLength == PeerPolicy::kMacLength;
}

} // namespace

std::string PeerPolicy::seal(const std::string& datagram) const
{
    if (m_secret.empty())
        return datagram;
    unsigned char trailer[kMacLength];
    if (!mac(m_secret, datagram.data(), datagram.size(), trailer))
        return std::string();
    return datagram + std::string(reinterpret_cast<const char*>(trailer), kMacLength);
}

bool PeerPolicy::open(const std::string& source, std::string& datagram) const
{
    if (!isAllowedAddress(source))
        return false;
    if (m_secret.empty())
        return true;
    if (datagram.size() < kMacLength)
        return false;
    const std::size_t bodyLength = datagram.size() - kMacLength;
    unsigned char expected[kMacLength];
    if (!mac(m_secret, datagram.data(), bodyLength, expected))
        return false;
    if (CRYPTO_memcmp(expected, datagram.data() + bodyLength, kMacLength) != 0)
        return false;
    datagram.resize(bodyLength);
    return true;
}
