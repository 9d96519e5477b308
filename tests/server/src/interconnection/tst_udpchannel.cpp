// One UDP channel by itself on loopback: closing it, and a wait that a signal cuts short.

#include <pemointerconnectionwork/udpchannel.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>

using boost::asio::ip::udp;

namespace {

udp::endpoint anyLoopbackPort()
{
    return udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), 0);
}

void ignoreSignal(int) {}

// The shutdown of an unconnected UDP socket fails with "not connected", which is no
// error of the close; a channel that is not open closes without one too.
TEST(UdpChannel, closingIsNoErrorWhetherOpenOrNot)
{
    std::string error;
    UdpChannel never;
    EXPECT_TRUE(never.close(error));
    UdpChannel channel;
    ASSERT_TRUE(channel.open(anyLoopbackPort(), false, error)) << error;
    EXPECT_TRUE(channel.close(error)) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(channel.isOpen());
    EXPECT_TRUE(channel.close(error)) << "closed twice";
    EXPECT_TRUE(error.empty()) << error;
}

// A signal handled while the channel waits ends the wait as a time-out: the reading
// thread waits again instead of taking it for a broken socket.
TEST(UdpChannel, aSignalDuringTheWaitIsATimeOutNotAFailure)
{
    struct sigaction handler {};
    handler.sa_handler = ignoreSignal;
    sigemptyset(&handler.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &handler, &previous), 0);
    UdpChannel channel;
    std::string error;
    ASSERT_TRUE(channel.open(anyLoopbackPort(), false, error)) << error;

    std::atomic<bool> returned{false};
    UdpChannel::Received got = UdpChannel::Received::Datagram;
    std::thread receiver([&] {
        std::string data;
        udp::endpoint from;
        std::string why;
        got = channel.receive(data, from, 30000, why);
        returned = true;
    });
    // The signal is sent until it has cut the wait short (bounded).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!returned && std::chrono::steady_clock::now() < deadline) {
        ::pthread_kill(receiver.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    receiver.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(returned);
    EXPECT_TRUE(got == UdpChannel::Received::TimedOut) << static_cast<int>(got);
}

// Only a channel opened for broadcasting reaches a broadcast address: the wildcard
// socket, which answers the source of a datagram, never floods a subnet with an answer.
TEST(UdpChannel, onlyABroadcastChannelSendsToABroadcastAddress)
{
    const udp::endpoint everyone(boost::asio::ip::make_address_v4("127.255.255.255"), 9);
    for (const bool broadcast : {false, true}) {
        SCOPED_TRACE(broadcast);
        UdpChannel channel;
        std::string error;
        ASSERT_TRUE(channel.open(anyLoopbackPort(), broadcast, error)) << error;
        boost::system::error_code ec;
        const std::size_t sent = channel.send("x", everyone, ec);
        EXPECT_EQ(!ec, broadcast) << ec.message();
        EXPECT_EQ(sent, broadcast ? 1u : 0u);
    }
}

} // namespace
