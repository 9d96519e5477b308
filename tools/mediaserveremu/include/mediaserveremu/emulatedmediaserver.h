#pragma once

// EmulatedMediaServer: one media server on a UDP port. It answers discovery (tag 128, or
// tag 1 when switched) with its server information and a program-list request (tag 129)
// with one datagram per program, records every request (select, take and cut included),
// sends notices when asked, and can misbehave: drop, repeat, reorder or truncate replies.
// Replies and notices go to the address and port the last request came from.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace MediaServerEmu {

struct Program
{
    std::uint32_t id = 0;
    std::uint32_t index = 0;
    QString name;
    bool isEmpty = false;
};

struct ServerConfig
{
    std::string address = "0.0.0.0"; // bind address; 0.0.0.0 also receives broadcasts
    std::uint16_t port = 18960;       // 0 picks a free port
    QString hostName = QStringLiteral("media-server");
    QString softName = QStringLiteral("MediaPlayer");
    QString softVersion = QStringLiteral("1.0.0");
    std::vector<Program> programs;
};

struct Request
{
    std::uint16_t tag = 0;
    bool hasValue = false;
    std::uint32_t value = 0;
    std::size_t size = 0;
    std::string fromAddress;
    std::uint16_t fromPort = 0;
};

class EmulatedMediaServer
{
public:
    EmulatedMediaServer() = default;
    ~EmulatedMediaServer();
    EmulatedMediaServer(const EmulatedMediaServer&) = delete;
    EmulatedMediaServer& operator=(const EmulatedMediaServer&) = delete;

    bool start(const ServerConfig& config);
    void stop();
    // The server goes away (its socket closes, nothing reaches it) and comes back on the
    // same address and port with its programs and its record of requests kept.
    void leave();
    bool comeBack();
    bool isAway() const { return m_fd < 0; }
    std::uint16_t port() const { return m_port; }
    std::string error() const { return m_error; }
    ServerConfig config() const;

    void setPrograms(const std::vector<Program>& programs);
    // Called on the server's thread for every request, after it is recorded.
    void setRequestObserver(std::function<void(const Request&)> observer);

    // Every request understood, oldest first; the select, take and cut commands only.
    std::vector<Request> requests() const;
    std::vector<Request> commands() const;
    std::size_t requestCount(std::uint16_t tag) const;
    // Waits until predicate holds (checked after every request) or the time is up.
    bool waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) const;

    // Notices to the last requester (false when nobody has asked anything yet).
    bool announceOnline();
    bool announceOffline();
    bool programUpdated(const Program& program);
    bool programAdded(const Program& program);
    bool programRemoved(std::uint32_t id);
    bool programsCleared();
    // Raw bytes to the last requester (tests of malformed replies).
    bool sendRaw(const QByteArray& bytes);

    // Misbehaviour, switchable while running.
    void dropReplies(int count) { m_drop = count; }            // the next count replies vanish
    void repeatReplies(bool on) { m_repeat = on; }             // every reply goes twice
    void reorderReplies(bool on) { m_reorder = on; }           // list entries in reverse order
    void truncateReplies(int bytes) { m_truncate = bytes; }    // replies cut to bytes (0: off)
    void answerDiscoveryWithOnline(bool on) { m_online = on; } // tag 1 instead of 128

private:
    bool openSocket();
    void loop();
    void handle(const QByteArray& bytes, const std::string& address, std::uint16_t port);
    bool sendTo(const QByteArray& bytes, const std::string& address, std::uint16_t port);
    bool notify(std::uint16_t tag, const QByteArray& value);
    QByteArray serverInfo() const;

    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::string m_error;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_drop{0};
    std::atomic<bool> m_repeat{false};
    std::atomic<bool> m_reorder{false};
    std::atomic<int> m_truncate{0};
    std::atomic<bool> m_online{false};
    std::atomic<std::uint16_t> m_sequence{0};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    ServerConfig m_config;
    std::vector<Request> m_requests;
    std::function<void(const Request&)> m_observer;
    std::string m_lastAddress;
    std::uint16_t m_lastPort = 0;
};

} // namespace MediaServerEmu
