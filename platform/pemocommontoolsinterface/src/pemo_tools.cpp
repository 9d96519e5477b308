#include "pemocommontoolsinterface/pemo_tools.h"

#include "pemocommontoolsinterface/pemowaitflag.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

std::string ipv4Text(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address, text, sizeof text))
        return {};
    return text;
}

bool parseIpv4(const std::string& text, std::uint32_t& hostOrder)
{
    if (!PEMO_TOOLS::isVaildIpAddr(text.c_str()))
        return false;
    in_addr address {};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        return false;
    hostOrder = ntohl(address.s_addr);
    return true;
}

// Default gateways per interface name, from the kernel's routing table.
std::map<std::string, std::string> defaultGateways()
{
    std::map<std::string, std::string> gateways;
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line); // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        if (!(fields >> iface >> destination >> gateway))
            continue;
        if (destination != "00000000" || gateway == "00000000" || gateways.count(iface))
            continue;
        in_addr address {};
        // The table holds the address in network byte order as a native hex number.
        address.s_addr = static_cast<in_addr_t>(std::strtoul(gateway.c_str(), nullptr, 16));
        gateways[iface] = ipv4Text(address);
    }
    return gateways;
}

std::uint16_t icmpChecksum(const unsigned char* data, std::size_t length)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2)
        sum += static_cast<std::uint32_t>((data[i] << 8) | data[i + 1]);
    if (length & 1)
        sum += static_cast<std::uint32_t>(data[length - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

} // namespace

std::uint64_t PEMO_TOOLS::getCurMillisecond()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool PEMO_TOOLS::waitTimeOut(std::uint64_t ms, const PemoWaitFlag& flag)
{
    return flag.waitFor(ms);
}

bool PEMO_TOOLS::waitTimeOut(std::uint64_t ms, const std::atomic<bool>& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (flag.load(std::memory_order_acquire))
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(1)));
    }
}

std::string PEMO_TOOLS::getTime(const unsigned short& format)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (format == 1) {
        // Every queued request takes this time; the local time of the second is worked
        // out once per second and thread (localtime_r takes a lock of the whole process).
        thread_local std::time_t lastSecond = -1;
        thread_local char secondText[64] = {};
        if (seconds != lastSecond) {
            std::tm local {};
            localtime_r(&seconds, &local);
            std::strftime(secondText, sizeof secondText, "%Y-%m-%d %H:%M:%S", &local);
            lastSecond = seconds;
        }
        char withMillis[80] = {};
        std::snprintf(withMillis, sizeof withMillis, "%s.%03d", secondText, static_cast<int>(millis));
        return withMillis;
    }
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

int PEMO_TOOLS::getLocalPCInfo(std::string& hostName, std::vector<std::string>& ipAddresses)
{
    std::vector<LocalNetCardInfo> cards;
    return getLocalPCInfo(hostName, ipAddresses, cards);
}

int PEMO_TOOLS::getLocalPCInfo(std::string& hostName, std::vector<std::string>& ipAddresses,
                               std::vector<LocalNetCardInfo>& netCards)
{
    ipAddresses.clear();
    netCards.clear();
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0)
        hostName = host;
    else
        hostName.clear();

    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return -1;
    const auto gateways = defaultGateways();
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        LocalNetCardInfo card;
        card.localIP = ipv4Text(address->sin_addr);
        if (entry->ifa_netmask)
            card.localIPMask = ipv4Text(reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr);
        const auto gateway = gateways.find(entry->ifa_name ? entry->ifa_name : "");
        if (gateway != gateways.end())
            card.localIPGateway = gateway->second;
        if (card.localIP.empty())
            continue;
        ipAddresses.push_back(card.localIP);
        netCards.push_back(card);
    }
    freeifaddrs(list);
    return 0;
}

std::vector<std::string> PEMO_TOOLS::split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    if (separator.empty()) {
        fields.push_back(text);
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!field.empty())
            fields.push_back(field);
        if (end == std::string::npos)
            break;
        start = end + separator.size();
    }
    return fields;
}

std::vector<std::uint64_t> PEMO_TOOLS::split_to_number(const std::string& text, const std::string& separator)
{
    std::vector<std::uint64_t> numbers;
    for (const std::string& raw : split(text, separator)) {
        const auto first = raw.find_first_not_of(" \t");
        const auto last = raw.find_last_not_of(" \t");
        if (first == std::string::npos)
            continue;
        const std::string field = raw.substr(first, last - first + 1);
        if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        errno = 0;
        const unsigned long long value = std::strtoull(field.c_str(), nullptr, 10);
        if (errno == ERANGE)
            continue;
        numbers.push_back(static_cast<std::uint64_t>(value));
    }
    return numbers;
}

std::string PEMO_TOOLS::getFirstValueOfSplitString(const std::string& text, const std::string& separator)
{
    if (separator.empty())
        return text;
    return text.substr(0, text.find(separator));
}

bool PEMO_TOOLS::isVaildIpAddr(const char* address)
{
    if (!address)
        return false;
    int parts = 0;
    const char* p = address;
    while (true) {
        int digits = 0;
        int value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p - '0');
            ++digits;
            ++p;
            if (digits > 3)
                return false;
        }
        if (digits == 0 || value > 255)
            return false;
        ++parts;
        if (*p == '\0')
            break;
        if (*p != '.' || parts == 4)
            return false;
        ++p;
    }
    return parts == 4;
}

bool PEMO_TOOLS::isValidSocket(const int& socket)
{
    return socket != -1;
}

bool PEMO_TOOLS::isSelectError(const int& result)
{
    return result < 0;
}

bool PEMO_TOOLS::isSelectTimeOut(const int& result)
{
    return result == 0;
}

bool PEMO_TOOLS::isNetUnBlockNormalErrCode(const int& result)
{
    if (result >= 0)
        return false;
    const int error = errno;
    return error == EWOULDBLOCK || error == EAGAIN || error == EINPROGRESS || error == EALREADY || error == EINTR;
}

bool PEMO_TOOLS::isAlreadyConnected()
{
    return errno == EISCONN;
}

bool PEMO_TOOLS::isConnectionRest()
{
    return errno == ECONNRESET;
}

bool PEMO_TOOLS::pingIpAddr(const std::string& address, std::uint64_t count)
{
    std::uint32_t target = 0;
    if (!parseIpv4(address, target) || count == 0)
        return false;

    // An unprivileged ICMP datagram socket where the system allows it, a raw one otherwise.
    bool raw = false;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw = true;
    }
    if (fd < 0)
        return false;

    sockaddr_in destination {};
    destination.sin_family = AF_INET;
    destination.sin_addr.s_addr = htonl(target);
    const std::uint16_t identifier = static_cast<std::uint16_t>(::getpid() & 0xFFFF);
    bool answered = false;
    for (std::uint64_t attempt = 0; attempt < count && !answered; ++attempt) {
        unsigned char packet[16] = {};
        packet[0] = ICMP_ECHO;
        packet[4] = static_cast<unsigned char>(identifier >> 8);
        packet[5] = static_cast<unsigned char>(identifier & 0xFF);
        packet[6] = static_cast<unsigned char>((attempt + 1) >> 8);
        packet[7] = static_cast<unsigned char>((attempt + 1) & 0xFF);
        const std::uint16_t sum = icmpChecksum(packet, sizeof packet);
        packet[2] = static_cast<unsigned char>(sum >> 8);
        packet[3] = static_cast<unsigned char>(sum & 0xFF);
        if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&destination), sizeof destination) < 0)
            continue;

        const std::uint64_t deadline = getCurMillisecond() + 1000;
        while (!answered) {
            const std::uint64_t now = getCurMillisecond();
            if (now >= deadline)
                break;
            pollfd waiter {fd, POLLIN, 0};
            const int ready = ::poll(&waiter, 1, static_cast<int>(deadline - now));
            if (ready <= 0)
                break;
            unsigned char reply[1500];
            sockaddr_in from {};
            socklen_t fromLength = sizeof from;
            const ssize_t length = ::recvfrom(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (length <= 0 || from.sin_addr.s_addr != destination.sin_addr.s_addr)
                continue;
            std::size_t offset = 0;
            if (raw) {
                offset = static_cast<std::size_t>(reply[0] & 0x0F) * 4; // skip the IP header
                if (static_cast<std::size_t>(length) < offset + 8)
                    continue;
                const bool ours = reply[offset + 4] == packet[4] && reply[offset + 5] == packet[5];
                if (!ours)
                    continue;
            }
            if (static_cast<std::size_t>(length) >= offset + 8 && reply[offset] == ICMP_ECHOREPLY)
                answered = true;
        }
    }
    ::close(fd);
    return answered;
}

std::string PEMO_TOOLS::getGatewayIP(const std::string& address, const std::string& mask)
{
    std::uint32_t host = 0;
    std::uint32_t netmask = 0;
    if (!parseIpv4(address, host) || !parseIpv4(mask, netmask))
        return {};
    const std::uint32_t network = host & netmask;
    const std::uint32_t broadcast = network | ~netmask;
    const std::uint32_t gateway = network + 1;
    if (gateway >= broadcast && netmask != 0xFFFFFFFEu)
        return {};
    in_addr result {};
    result.s_addr = htonl(gateway);
    return ipv4Text(result);
}
