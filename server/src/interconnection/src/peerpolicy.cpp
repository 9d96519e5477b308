/*
 * Decides which datagrams of other servers are accepted, and marks outgoing ones so that the far
 * side can decide the same. seal appends the server key, a stamp and an HMAC-SHA256; open checks
 * the source address, the HMAC and the freshness in that order and then strips what seal added.
 * With an empty secret both leave the data unchanged and only the address list counts. The counter
 * and the per-sender replay records change inside const methods, so m_mutex guards them against
 * concurrent callers.
 */
#include "pemointerconnectionwork/peerpolicy.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemologger/pemospdlog.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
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
        // After the last part dot is npos and this wraps to 0, but the loop ends before start is
        // read again.
        start = dot + 1;
    }
    value = result;
    return true;
}

// allowedPeers is a list split at '|', each entry an address or address/prefix. An unusable entry
// is logged and skipped, and the others still count.
PeerPolicy::PeerPolicy(const std::string& allowedPeers, const std::string& sharedSecret, const std::string& serverKey,
                       Clock clock)
    : m_secret(sharedSecret), m_serverKey(serverKey), m_clock(std::move(clock))
{
    // Marks this run of the server. Receivers take a higher start as a restart and accept its new
    // counter sequence.
    m_startTime = now();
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
            // An empty prefix, trailing characters as in "24x", and values outside 0 to 32 are
            // rejected, which also keeps the shift below in range.
            ok = !prefix.empty() && end && *end == '\0' && n >= 0 && n <= 32;
            bits = static_cast<int>(n);
        }
        if (!ok) {
            PEMO_LOG(3, "AllowedPeerServers entry [%s] is not an address or a.b.c.d/n, ignored!", entry.c_str());
            continue;
        }
        // /24 gives 0xFFFFFF00. Prefix 0 is handled apart because shifting a 32-bit value by 32 is
        // undefined; its zero mask matches any IPv4 address.
        const std::uint32_t mask = bits == 0 ? 0u : (0xFFFFFFFFu << (32 - bits));
        m_networks.emplace_back(value & mask, mask);
    }
    // A list that was given but holds nothing usable admits nobody.
    m_hasList = !PEMO_TOOLS::split(allowedPeers, "|").empty();
}

// Without a list everything passes, even text that is no IPv4 address; with one, such text is
// refused.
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

// Milliseconds of wall-clock time, not of a steady clock, because the value is compared with the
// clocks of other machines.
std::uint64_t PeerPolicy::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

namespace {

// 26 bytes. The server key stands before them and is not counted, as its length varies.
constexpr std::size_t kStampLength = 2 + 3 * 8; // key length, start, counter, time of sealing

bool mac(const std::string& secret, const char* data, std::size_t length, unsigned char out[PeerPolicy::kMacLength])
{
    unsigned int outLength = 0;
    return HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const unsigned char*>(data),
                length, out, &outLength)
        && outLength == PeerPolicy::kMacLength;
}

// The highest byte goes first whatever the machine's own byte order: 258 in two bytes is 1, 2.
void putBigEndian(std::string& out, std::uint64_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint64_t getBigEndian(const char* in, int bytes)
{
    std::uint64_t value = 0;
    // Without the cast a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

} // namespace

// The result is datagram, key, 26-byte stamp, HMAC. When a secret is set, an empty result means
// failure and must not be sent.
std::string PeerPolicy::seal(const std::string& datagram) const
{
    if (m_secret.empty())
        return datagram;
    // The stamp has two bytes for the key length.
    if (m_serverKey.size() > 0xFFFF)
        return std::string();
    std::uint64_t counter = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        counter = ++m_counter;
    }
    std::string sealed = datagram;
    sealed += m_serverKey;
    // The length follows the key, so open can find its way from the end without knowing the key.
    putBigEndian(sealed, m_serverKey.size(), 2);
    putBigEndian(sealed, m_startTime, 8);
    putBigEndian(sealed, counter, 8);
    putBigEndian(sealed, now(), 8);
    unsigned char trailer[kMacLength];
    if (!mac(m_secret, sealed.data(), sealed.size(), trailer))
        return std::string();
    sealed.append(reinterpret_cast<const char*>(trailer), kMacLength);
    return sealed;
}

// datagram is shortened only on success; on false it still holds the received bytes.
bool PeerPolicy::open(const std::string& source, std::string& datagram) const
{
    if (!isAllowedAddress(source))
        return false;
    if (m_secret.empty())
        return true;
    // Also keeps the unsigned subtractions below from wrapping round.
    if (datagram.size() < kStampLength + kMacLength)
        return false;
    const std::size_t signedLength = datagram.size() - kMacLength;
    unsigned char expected[kMacLength];
    if (!mac(m_secret, datagram.data(), signedLength, expected))
        return false;
    // Takes the same time wherever the first difference lies, unlike memcmp.
    if (CRYPTO_memcmp(expected, datagram.data() + signedLength, kMacLength) != 0)
        return false;
    // Read only after the HMAC has matched. With 168 bytes received and a 10-byte key,
    // signedLength is 136, the stamp begins at 110 and the body is the first 100 bytes.
    const char* stamp = datagram.data() + signedLength - kStampLength;
    const std::size_t keyLength = static_cast<std::size_t>(getBigEndian(stamp, 2));
    const std::uint64_t start = getBigEndian(stamp + 2, 8);
    const std::uint64_t counter = getBigEndian(stamp + 10, 8);
    const std::uint64_t sealedAt = getBigEndian(stamp + 18, 8);
    if (keyLength > signedLength - kStampLength)
        return false;
    const std::size_t bodyLength = signedLength - kStampLength - keyLength;
    if (!isFresh(datagram.substr(bodyLength, keyLength), start, counter, sealedAt))
        return false;
    datagram.resize(bodyLength);
    return true;
}

// Accepting a datagram records it, so a second call with the same values returns false.
bool PeerPolicy::isFresh(const std::string& key, std::uint64_t start, std::uint64_t counter, std::uint64_t sealedAt) const
{
    const std::uint64_t clock = now();
    // Ordered before subtracting, since an unsigned difference would wrap when the sender's clock
    // is ahead.
    const std::uint64_t skew = sealedAt > clock ? sealedAt - clock : clock - sealedAt;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every datagram, not only the first of a sender: one held back and delivered late
    // would otherwise pass the counter window however old it is.
    if (skew > kFreshnessMs) {
        // Logged once a sender: its every datagram is refused while the clocks differ.
        if (m_skewReported.size() > 1024)
            m_skewReported.clear();
        if (m_skewReported.insert(key).second)
            PEMO_LOG(3, "datagrams of server [%s] are sealed %llu ms from this clock (more than 30 s), refused!",
                     key.c_str(), static_cast<unsigned long long>(skew));
        return false;
    }
    // Once the clocks agree again the key is forgotten, so a later drift is logged anew.
    m_skewReported.erase(key);
    auto it = m_seen.find(key);
    if (it == m_seen.end() || start > it->second.start) {
        // First contact with this sender, or with a restart of it.
        m_seen[key] = Seen{start, counter, 1};
        return true;
    }
    Seen& seen = it->second;
    if (start < seen.start)
        return false;
    if (counter > seen.highest) {
        // Bit n of window stands for counter highest - n. With highest 10, window 1 and counter
        // 13, the shift is 3 and window becomes binary 1001: 13 and 10 seen.
        const std::uint64_t shift = counter - seen.highest;
        seen.window = shift >= kReplayWindow ? 1 : (seen.window << shift) | 1;
        seen.highest = counter;
        return true;
    }
    // Late arrivals are accepted once. After the example above, 11 is 2 behind, its bit is clear
    // and window becomes 1101; 10 is 3 behind and refused as a repeat.
    const std::uint64_t behind = seen.highest - counter;
    if (behind >= kReplayWindow || (seen.window >> behind) & 1)
        return false;
    seen.window |= std::uint64_t(1) << behind;
    return true;
}
