#pragma once

// Loopback ports for RPC tests: a run of consecutive free ports, each optionally held
// by a listening socket on 127.0.0.1 so that a server cannot bind it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <vector>

namespace RpcTest {

inline int listenOn(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// count consecutive ports, all held until release(). The run is drawn below the kernel's
// ephemeral range (32768 up): a port released for a server under test cannot be taken
// meanwhile as the local port of another test's outgoing connection.
class PortRun
{
public:
    explicit PortRun(int count)
    {
        static std::mt19937 draw(std::random_device{}());
        std::uniform_int_distribution<int> below(20000, 32000 - count);
        for (int attempt = 0; attempt < 200 && m_fds.empty(); ++attempt) {
            const std::uint16_t base = static_cast<std::uint16_t>(below(draw));
            const int first = listenOn(base);
            if (first < 0) {
                continue;
            }
            std::vector<int> fds{first};
            for (int i = 1; i < count; ++i) {
                const int fd = listenOn(static_cast<std::uint16_t>(base + i));
                if (fd < 0) {
                    break;
                }
                fds.push_back(fd);
            }
            if (static_cast<int>(fds.size()) == count) {
                m_fds = fds;
                m_base = base;
            } else {
                for (int fd : fds) {
                    ::close(fd);
                }
            }
        }
    }
    ~PortRun() { release(); }
    PortRun(const PortRun&) = delete;
    PortRun& operator=(const PortRun&) = delete;

    std::uint16_t base() const { return m_base; }
    bool valid() const { return !m_fds.empty(); }
    // Frees the ports from first on.
    void release(std::size_t first = 0)
    {
        for (std::size_t i = first; i < m_fds.size(); ++i) {
            if (m_fds[i] >= 0) {
                ::close(m_fds[i]);
                m_fds[i] = -1;
            }
        }
    }

private:
    std::vector<int> m_fds;
    std::uint16_t m_base = 0;
};

} // namespace RpcTest
