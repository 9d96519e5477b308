/*
 * Keeps a TCP link to the console: commands go out through a queue and key codes come in through a
 * handler. send() may be called from other threads, because it only posts to m_io; queue, map,
 * timers and socket are then worked on by the thread that run() starts. One write is in progress
 * at a time, and each finished write starts the next. An error on either side ends in
 * dropConnection, which empties the queue and starts the retry cycle. The expected order of calls
 * is connect(), run(), startReading().
 */
#include "gulvar_impl_simulator.h"

#include "consolewire.h"

#include <QDebug>

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <fcntl.h>

namespace Gulvar {

using boost::asio::ip::tcp;

namespace {

tcp::endpoint consoleEndpoint(unsigned short port)
{
    return tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), port);
}

} // namespace

// The work guard keeps m_io.run() from returning while nothing is pending, for example before
// startReading() is called.
Gulvar_impl_Simulator::Gulvar_impl_Simulator(CodeHandler onCode, ConnectedHandler onReconnected)
    : m_onCode(std::move(onCode))
    , m_onReconnected(std::move(onReconnected))
    , m_work(boost::asio::make_work_guard(m_io))
    , m_socket(m_io)
    , m_gapTimer(m_io)
    , m_retryTimer(m_io)
{
}

// The join makes sure that no handler still uses this object's members when they are destroyed. It
// must not run on the link thread, so neither handler may delete this object.
Gulvar_impl_Simulator::~Gulvar_impl_Simulator()
{
    m_work.reset();
    m_io.stop();
    if (m_thread.joinable())
        m_thread.join();
}

// A failure is not final: the socket is closed so that it can be opened again, and run() then
// schedules the retry. A success here does not call m_onReconnected, which is left to connections
// made by scheduleReconnect.
bool Gulvar_impl_Simulator::connect(const char*)
{
    boost::system::error_code ec;
    m_socket.connect(consoleEndpoint(m_port), ec);
    if (ec) {
        boost::system::error_code ignored;
        m_socket.close(ignored);
        return false;
    }
    return acceptPeer();
}

// The wire format has no handshake: any local process that listens on the console
// port is taken for the console. Only loopback peers are accepted, and each is logged.
bool Gulvar_impl_Simulator::acceptPeer()
{
    boost::system::error_code ec;
    // Fails if the peer has already gone again, which is treated like a refused peer.
    const tcp::endpoint peer = m_socket.remote_endpoint(ec);
    if (ec || !peer.address().is_loopback()) {
        qWarning() << "console peer refused:" << QString::fromStdString(ec ? ec.message() : peer.address().to_string());
        boost::system::error_code ignored;
        m_socket.close(ignored);
        return false;
    }
    // Programs the desktop starts (the device server) must not keep the console link.
    ::fcntl(m_socket.native_handle(), F_SETFD, ::fcntl(m_socket.native_handle(), F_GETFD) | FD_CLOEXEC);
    qInfo() << "console connected, peer" << QString::fromStdString(peer.address().to_string()) << peer.port();
    // From here on send() queues commands instead of dropping them, so this comes after the peer
    // check.
    m_connected.store(true);
    return true;
}

void Gulvar_impl_Simulator::run()
{
    if (m_thread.joinable())
        return;
    // Done before the thread exists, so the retry timer is not touched by two threads at once.
    if (!m_connected.load())
        scheduleReconnect();
    m_thread = std::thread([this] {
        // An exception thrown by a handler leaves run(), and the loop enters it again so that the
        // link goes on. A normal return means that the context was stopped, which ends the thread.
        for (;;) {
            try {
                m_io.run();
                return;
            } catch (const boost::system::system_error& e) {
                qWarning() << "console link:" << e.what();
            }
        }
    });
}

// Posted so that m_reading is only touched on the link thread. The flag survives a lost
// connection, so reading resumes by itself after a reconnect.
void Gulvar_impl_Simulator::startReading()
{
    boost::asio::post(m_io, [this] {
        m_reading = true;
        readNext();
    });
}

// Keeps at most one read pending, since all reads share m_keyBuffer. async_read completes only
// with all 4 bytes or an error, so a code split over two TCP segments still arrives whole.
void Gulvar_impl_Simulator::readNext()
{
    if (!m_reading || m_readOutstanding || !m_socket.is_open())
        return;
    m_readOutstanding = true;
    boost::asio::async_read(m_socket, boost::asio::buffer(m_keyBuffer),
                            [this](const boost::system::error_code& error, std::size_t bytes) {
                                read_handle(error, bytes);
                            });
}

void Gulvar_impl_Simulator::read_handle(const boost::system::error_code& error, std::size_t)
{
    m_readOutstanding = false;
    if (error) {
        if (error != boost::asio::error::operation_aborted)
            qWarning() << "console read:" << QString::fromStdString(error.message());
        dropConnection();
        return;
    }
    // The next read starts only after the handler returns, so the buffer cannot change while it is
    // decoded; a slow handler also holds up the writes.
    if (m_onCode)
        m_onCode(Internal::decodeKeyCode(m_keyBuffer.data()));
    readNext();
}

std::uint32_t Gulvar_impl_Simulator::ledTarget(unsigned key, Model::QzLedColor channel)
{
    // Two low bits hold the channel and the key sits above them: key 24 with channel value 2 gives
    // 24 * 4 + 2 = 98. The cleared top bit keeps lamps apart from OLEDs, where OLED 5 gives
    // 0x80000005.
    return (std::uint32_t(key) << 2 | (std::uint32_t(channel) & 3u)) & 0x7FFFFFFFu;
}

std::uint32_t Gulvar_impl_Simulator::oledTarget(unsigned oled)
{
    return 0x80000000u | std::uint32_t(oled);
}

// True means accepted, not written: the bytes leave later on the link thread, and a connection
// lost until then discards them.
bool Gulvar_impl_Simulator::send(QByteArray bytes, bool led, std::uint32_t target)
{
    // Without a console the command is accepted and has no effect; the caches keep
    // the state, which is restated when a console connects.
    if (!m_connected.load())
        return true;
    auto buffer = std::make_shared<QByteArray>(std::move(bytes));
    boost::asio::post(m_io, [this, buffer, led, target] {
        if (!m_socket.is_open())
            return;
        const auto queued = m_queuedByTarget.find(target);
        if (queued != m_queuedByTarget.end()) {
            // Not written yet: the later command takes its place in the queue.
            *queued->second = *buffer;
            return;
        }
        // Queue entry and map share one buffer, which is why a replacement made through the map
        // reaches the queued command and keeps its place.
        m_queue.push_back({buffer, led, target});
        m_queuedByTarget.emplace(target, buffer);
        if (!m_writing)
            writeNext();
    });
    return true;
}

void Gulvar_impl_Simulator::writeNext()
{
    if (m_queue.empty() || !m_socket.is_open()) {
        m_writing = false;
        return;
    }
    m_writing = true;
    Pending next = m_queue.front();
    m_queue.pop_front();
    // Removed before the write starts, so that a later command for the same target gets an entry
    // of its own instead of changing bytes that are being sent.
    m_queuedByTarget.erase(next.target);
    // The lambda's copy of next keeps the buffer alive until the write has completed.
    boost::asio::async_write(m_socket, boost::asio::buffer(next.bytes->constData(), std::size_t(next.bytes->size())),
                             [this, next](const boost::system::error_code& error, std::size_t bytes) {
                                 write_handle(error, bytes, next.led);
                             });
}

void Gulvar_impl_Simulator::write_handle(const boost::system::error_code& error, std::size_t bytes, bool led)
{
    if (error) {
        qWarning() << "console write:" << error.value() << QString::fromStdString(error.message());
        dropConnection();
        return;
    }
    qDebug() << bytes << "bytes writed.";
    // m_writing stays true during the pause, so send() only queues and does not start a write of
    // its own.
    if (led) {
        // The console needs a short pause after each LED command, also before a command
        // sent while the pause runs (it waits in the queue until then).
        m_gapTimer.expires_after(std::chrono::milliseconds(1));
        m_gapTimer.async_wait([this](const boost::system::error_code& ec) {
            if (!ec)
                writeNext();
            else
                m_writing = false;
        });
        return;
    }
    writeNext();
}

void Gulvar_impl_Simulator::dropConnection()
{
    // Closing the socket aborts the other pending operation, whose handler comes here as well. It
    // finds the link already down and returns, so one loss leads to one retry.
    if (!m_connected.exchange(false) && !m_socket.is_open())
        return;
    boost::system::error_code ignored;
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
    m_gapTimer.cancel();
    m_queue.clear();
    m_queuedByTarget.clear();
    m_writing = false;
    scheduleReconnect();
}

// Waits m_retry, tries once and calls itself again on failure, without a limit on attempts. The
// socket is closed after a failed attempt so that the next one starts with a fresh one.
void Gulvar_impl_Simulator::scheduleReconnect()
{
    m_retryTimer.expires_after(m_retry);
    m_retryTimer.async_wait([this](const boost::system::error_code& ec) {
        if (ec)
            return;
        m_socket.async_connect(consoleEndpoint(m_port), [this](const boost::system::error_code& error) {
            if (error || !acceptPeer()) {
                boost::system::error_code ignored;
                m_socket.close(ignored);
                scheduleReconnect();
                return;
            }
            // Does nothing until startReading() has been called, so a reconnect does not deliver
            // key codes early.
            readNext();
            if (m_onReconnected)
                m_onReconnected();
        });
    });
}

bool Gulvar_impl_Simulator::ctrlLED(unsigned key, Model::QzLedColor channel, bool blink, bool)
{
    if (key == 24)
        qDebug() << "-------------------" << "color = " << int(channel) << "key = " << key;
    return send(Internal::ledOnCommand(key, int(channel), blink), true, ledTarget(key, channel));
}

// Uses the same target as ctrlLED, so an off command replaces an on command still waiting for that
// lamp channel, and the other way round.
bool Gulvar_impl_Simulator::turnoffLED(unsigned key, Model::QzLedColor channel, bool, bool)
{
    if (key == 24)
        qDebug() << "-------------------" << "color = " << int(channel) << "key = " << key;
    return send(Internal::ledOffCommand(key, int(channel)), true, ledTarget(key, channel));
}

bool Gulvar_impl_Simulator::turnonOLED(unsigned oled, const QString& text)
{
    return send(Internal::oledTextCommand(oled, text), false, oledTarget(oled));
}

bool Gulvar_impl_Simulator::turnoffOLED(unsigned oled)
{
    return send(Internal::oledClearCommand(oled), false, oledTarget(oled));
}

} // namespace Gulvar
