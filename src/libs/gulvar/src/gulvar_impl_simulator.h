#pragma once
// The link to the control console: a TCP client to the console on 127.0.0.1. Its own
// thread runs the I/O: it reads 4-byte key codes and hands each to the code handler,
// and writes the queued commands one after the other, 1 ms apart after an LED command.
// A command not yet written is replaced by a later one for the same lamp channel (key
// and colour channel) or the same OLED: each channel and label shows only its last
// state, so the console ends up showing the same, and the queue never holds more than
// one command per channel and label however fast the keys come.
// A lost or refused connection is retried; every connection after the first is
// announced so that the lamps can be restated.

#include <model/modelenums.h>

#include <QByteArray>
#include <QString>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

namespace Gulvar {

class Gulvar_impl_Simulator
{
public:
    // Both handlers run on the link thread.
    using CodeHandler = std::function<void(unsigned code)>;
    using ConnectedHandler = std::function<void()>;

    Gulvar_impl_Simulator(CodeHandler onCode, ConnectedHandler onReconnected);
    ~Gulvar_impl_Simulator();
    Gulvar_impl_Simulator(const Gulvar_impl_Simulator&) = delete;
    Gulvar_impl_Simulator& operator=(const Gulvar_impl_Simulator&) = delete;

    void setPort(unsigned short port) { m_port = port; }
    void setReconnectInterval(std::chrono::milliseconds interval) { m_retry = interval; }

    // Connects synchronously (before run()); the name is not used.
    bool connect(const char* name);
    // Starts the link thread. Key codes are read only after startReading().
    void run();
    void startReading();
    bool isConnected() const { return m_connected.load(); }

    bool ctrlLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag);
    bool turnoffLED(unsigned key, Model::QzLedColor channel, bool blink, bool flag);
    bool turnonOLED(unsigned oled, const QString& text);
    bool turnoffOLED(unsigned oled);
    bool turnOffAllOLED() { return true; }
    void beginCache() {}
    void commitLedCache() {}
    bool dvi0Signaled() { return false; }
    bool dvi1Signaled() { return false; }
    bool setLockTbar(bool) { return true; }

private:
    struct Pending
    {
        std::shared_ptr<QByteArray> bytes;
        bool led = false;
        std::uint32_t target = 0; // the lamp channel or OLED the command sets
    };

    static std::uint32_t ledTarget(unsigned key, Model::QzLedColor channel);
    static std::uint32_t oledTarget(unsigned oled);
    bool send(QByteArray bytes, bool led, std::uint32_t target);
    bool acceptPeer();
    void readNext();
    void read_handle(const boost::system::error_code& error, std::size_t bytes);
    void writeNext();
    void write_handle(const boost::system::error_code& error, std::size_t bytes, bool led);
    void dropConnection();
    void scheduleReconnect();

    CodeHandler m_onCode;
    ConnectedHandler m_onReconnected;
    unsigned short m_port = 35555;
    std::chrono::milliseconds m_retry{5000};

    boost::asio::io_context m_io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_work;
    boost::asio::ip::tcp::socket m_socket;
    boost::asio::steady_timer m_gapTimer;
    boost::asio::steady_timer m_retryTimer;
    std::thread m_thread;

    std::atomic<bool> m_connected{false};
    // Link-thread state.
    bool m_reading = false;
    bool m_readOutstanding = false;
    bool m_writing = false;
    std::deque<Pending> m_queue;
    // The queued, not yet written command of each target.
    std::unordered_map<std::uint32_t, std::shared_ptr<QByteArray>> m_queuedByTarget;
    std::array<unsigned char, 4> m_keyBuffer{};
};

} // namespace Gulvar
