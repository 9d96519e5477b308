#pragma once

// UdpChannel: one UDP socket of the interconnection (Boost.Asio, synchronous use only).
// Receives wait at most a given time, so the reading thread tests its stop flag
// between waits and is joined before the socket is closed or replaced.

#include "pemointerconnectionwork_global.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <memory>
#include <mutex>
#include <string>

class PEMOINTERCONNECTIONWORK_EXPORT UdpChannel
{
public:
    static constexpr std::size_t kMaxDatagram = 65536;
    static constexpr int kReceiveBuffer = 4 * 1024 * 1024;
    enum class Received { Datagram, TimedOut, Failed };

    UdpChannel() = default;
    ~UdpChannel();

    // Opens for IPv4, sets SO_REUSEADDR (and SO_BROADCAST when asked), binds; false with
    // the error text.
    bool open(const boost::asio::ip::udp::endpoint& bindTo, bool broadcast, std::string& error);
    bool isOpen() const;
    Received receive(std::string& data, boost::asio::ip::udp::endpoint& from, int timeoutMs, std::string& error);
    // As receive: true with a datagram, false on time-out; a failed receive throws.
    bool receiveOne(std::string& data, boost::asio::ip::udp::endpoint& from, int timeoutMs);
    // Bytes sent; an error in ec.
    std::size_t send(const std::string& data, const boost::asio::ip::udp::endpoint& to, boost::system::error_code& ec);
    // Shuts down (ENOTCONN of an unconnected socket is no error) and closes; false with
    // the error text for any other failure (the socket is closed in any case).
    bool close(std::string& error);

    UdpChannel(const UdpChannel&) = delete;
    UdpChannel& operator=(const UdpChannel&) = delete;

private:
    boost::asio::io_context m_io;
    std::unique_ptr<boost::asio::ip::udp::socket> m_socket;
    mutable std::mutex m_mutex; // guards m_socket's replacement, never held while waiting
};
