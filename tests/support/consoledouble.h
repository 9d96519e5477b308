#pragma once

// A stand-in for the control console: a TCP listener on a free loopback port that
// accepts the application's console link, records every byte it receives, sends key
// codes (4 bytes, least significant first) and can drop the connection. One client at
// a time; a new connection replaces the old one. Its own thread does the I/O, so it
// works while the test's thread pumps Qt events.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace TivenTest {

// Waits until the condition holds, pumping Qt events; false after `ms`.
inline bool waitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ConsoleDouble
{
public:
    // Port 0 takes a free port.
    explicit ConsoleDouble(unsigned short port = 0)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { loop(); });
    }

    ~ConsoleDouble()
    {
        m_quit.store(true);
        m_thread.join();
        closeClient();
        ::close(m_listener);
    }

    ConsoleDouble(const ConsoleDouble&) = delete;
    ConsoleDouble& operator=(const ConsoleDouble&) = delete;

    unsigned short port() const { return m_port; }
    int connections() const { return m_connections.load(); }
    bool connected() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_client >= 0;
    }

    void sendCode(std::uint32_t code)
    {
        const unsigned char bytes[4] = {uchar(code), uchar(code >> 8), uchar(code >> 16), uchar(code >> 24)};
        sendRaw(QByteArray(reinterpret_cast<const char*>(bytes), 4));
    }

    void sendRaw(const QByteArray& bytes)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_client >= 0)
            (void)!::send(m_client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }

    // Closes the application's connection, as a console that goes away.
    void dropClient() { closeClient(); }
    // While refused, new connections are accepted and closed at once.
    void setRefusing(bool refuse) { m_refuse.store(refuse); }

    QByteArray received() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    void clearReceived()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_received.clear();
    }

    // The received bytes cut into commands: LED-on commands end at their "#"; every
    // other command is a 128-byte block whose text ends at its "#".
    static std::vector<QByteArray> split(const QByteArray& bytes, bool* framingOk = nullptr)
    {
        std::vector<QByteArray> out;
        bool ok = true;
        int pos = 0;
        while (pos < bytes.size()) {
            const int hash = bytes.indexOf('#', pos);
            if (hash < 0) {
                ok = false;
                break;
            }
            const QByteArray text = bytes.mid(pos, hash - pos + 1);
            out.push_back(text);
            const bool ledOn = text.startsWith("led|") && text.split('|').value(3) == "1";
            if (ledOn) {
                pos = hash + 1;
                continue;
            }
            const QByteArray block = bytes.mid(pos, 128);
            if (block.size() != 128 || block.mid(text.size()) != QByteArray(128 - text.size(), '\0'))
                ok = false;
            pos += 128;
        }
        if (framingOk)
            *framingOk = ok;
        return out;
    }

    std::vector<QByteArray> commands(bool* framingOk = nullptr) const { return split(received(), framingOk); }

    // Waits (pumping Qt events) until the received bytes end with the command.
    bool waitForCommand(const QByteArray& command, int ms) const
    {
        return waitUntil(
            [&] {
                const auto all = commands();
                for (const auto& c : all) {
                    if (c == command)
                        return true;
                }
                return false;
            },
            ms);
    }

private:
    void closeClient()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_client >= 0) {
            ::shutdown(m_client, SHUT_RDWR);
            ::close(m_client);
            m_client = -1;
        }
    }

    void loop()
    {
        while (!m_quit.load()) {
            pollfd fds[2] = {{m_listener, POLLIN, 0}, {-1, POLLIN, 0}};
            {
                std::lock_guard<std::mutex> guard(m_lock);
                fds[1].fd = m_client;
            }
            if (::poll(fds, 2, 20) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int client = ::accept(m_listener, nullptr, nullptr);
                if (client >= 0 && m_refuse.load()) {
                    ::close(client);
                } else if (client >= 0) {
                    closeClient();
                    std::lock_guard<std::mutex> guard(m_lock);
                    m_client = client;
                    m_connections.fetch_add(1);
                    continue;
                }
            }
            if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[65536];
                const ssize_t n = ::recv(fds[1].fd, buffer, sizeof buffer, 0);
                std::lock_guard<std::mutex> guard(m_lock);
                if (n > 0 && m_client == fds[1].fd) {
                    m_received.append(buffer, int(n));
                } else if (n <= 0 && m_client == fds[1].fd) {
                    ::close(m_client);
                    m_client = -1;
                }
            }
        }
    }

    int m_listener = -1;
    unsigned short m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_refuse{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_lock;
    int m_client = -1;
    QByteArray m_received;
};

} // namespace TivenTest
