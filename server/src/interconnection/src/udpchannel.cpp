/*
 * Wraps one non-blocking UDP socket so that one thread can receive while others send. A mutex
 * guards each use of the socket, but the wait for incoming data runs outside it, so a quiet line
 * does not hold up senders. Failures come back as error text or codes, except in receiveOne, which
 * throws.
 */
#include "pemointerconnectionwork/udpchannel.h"

#include <boost/asio/socket_base.hpp>

#include <cerrno>
#include <stdexcept>
#include <poll.h>

using boost::asio::ip::udp;

UdpChannel::~UdpChannel()
{
    std::string ignored;
    close(ignored);
}

// Works on a local socket and stores it only after the last step has succeeded, so a failed open
// leaves the earlier socket as it was. Each required step is skipped once ec is set.
bool UdpChannel::open(const udp::endpoint& bindTo, bool broadcast, std::string& error)
{
    auto socket = std::make_unique<udp::socket>(m_io);
    boost::system::error_code ec;
    socket->open(udp::v4(), ec);
    // Has to precede bind, where the system checks whether the address may be shared.
    if (!ec)
        socket->set_option(boost::asio::socket_base::reuse_address(true), ec);
    if (!ec && broadcast)
        socket->set_option(boost::asio::socket_base::broadcast(true), ec);
    // A newcomer gets one datagram per device of every peer at once: room for bursts (the
    // system may grant less; that is no error).
    if (!ec) {
        boost::system::error_code ignored;
        socket->set_option(boost::asio::socket_base::receive_buffer_size(kReceiveBuffer), ignored);
    }
    if (!ec)
        socket->bind(bindTo, ec);
    // Waits are made with poll, so no call on the socket blocks without a bound.
    if (!ec)
        socket->non_blocking(true, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_socket = std::move(socket);
    return true;
}

bool UdpChannel::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket && m_socket->is_open();
}

UdpChannel::Received UdpChannel::receive(std::string& data, udp::endpoint& from, int timeoutMs, std::string& error)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_socket || !m_socket->is_open()) {
            error = "socket is not open";
            return Received::Failed;
        }
        // The descriptor is copied so that poll can run without the lock.
        fd = m_socket->native_handle();
    }
    pollfd waiter{fd, POLLIN, 0};
    const int ready = ::poll(&waiter, 1, timeoutMs);
    // An interrupting signal counts as a timeout, and the caller simply waits again.
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return Received::TimedOut;
    if (ready < 0) {
        error = "poll failed";
        return Received::Failed;
    }
    // Gives the system room for the largest datagram; the string is cut to the real length
    // afterwards.
    data.resize(kMaxDatagram);
    boost::system::error_code ec;
    std::size_t length = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tested again because the socket may have been closed during the unlocked wait.
        if (!m_socket || !m_socket->is_open()) {
            error = "socket is not open";
            return Received::Failed;
        }
        length = m_socket->receive_from(boost::asio::buffer(&data[0], data.size()), from, 0, ec);
    }
    // poll can announce data that is then gone, for example a datagram discarded for a bad
    // checksum.
    if (ec == boost::asio::error::would_block || ec == boost::asio::error::try_again) {
        data.clear();
        return Received::TimedOut;
    }
    if (ec) {
        data.clear();
        error = ec.message();
        return Received::Failed;
    }
    // A length of 0 is a valid datagram, so empty data does not mean a timeout.
    data.resize(length);
    return Received::Datagram;
}

// False means only that nothing came in time; real failures are thrown for the catch blocks of the
// receive loops.
bool UdpChannel::receiveOne(std::string& data, udp::endpoint& from, int timeoutMs)
{
    std::string error;
    const Received got = receive(data, from, timeoutMs, error);
    if (got == Received::Failed)
        throw std::runtime_error(error);
    return got == Received::Datagram;
}

// Retries while the send buffer is full, for at most 50 waits of 20 ms, about one second. The
// mutex is held throughout, so other calls on the channel wait too. When the tries run out, ec
// still holds the would-block error.
std::size_t UdpChannel::send(const std::string& data, const udp::endpoint& to, boost::system::error_code& ec)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_socket || !m_socket->is_open()) {
        ec = boost::asio::error::bad_descriptor;
        return 0;
    }
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::size_t sent = m_socket->send_to(boost::asio::buffer(data), to, 0, ec);
        if (ec != boost::asio::error::would_block && ec != boost::asio::error::try_again)
            return sent;
        pollfd waiter{m_socket->native_handle(), POLLOUT, 0};
        ::poll(&waiter, 1, 20);
    }
    return 0;
}

// The socket is released even when an error is reported, and the first error is the one kept.
// Closing again returns true.
bool UdpChannel::close(std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_socket)
        return true;
    bool ok = true;
    boost::system::error_code ec;
    m_socket->shutdown(udp::socket::shutdown_both, ec);
    // An unconnected UDP socket normally answers shutdown with not_connected, so that is no
    // failure.
    if (ec && ec != boost::asio::error::not_connected) {
        error = ec.message();
        ok = false;
    }
    m_socket->close(ec);
    if (ec && ok) {
        error = ec.message();
        ok = false;
    }
    m_socket.reset();
    return ok;
}
