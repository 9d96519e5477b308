// What both protocol stacks put on the wire: peers that read strictly refuse a message
// without the version word, so every call and every reply starts with it.

#include "rpctestports.h"

#include "ProxyForServer.h"

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/protocol/TMultiplexedProtocol.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

// Reads exactly count bytes, giving up after a few seconds without progress.
std::string readExactly(int fd, std::size_t count)
{
    std::string bytes;
    while (bytes.size() < count) {
        pollfd ready{fd, POLLIN, 0};
        // A timeout (0) or an error (-1) ends the loop with the bytes read so far, so the caller's
        // comparison fails instead of the test hanging. The five seconds start again after each
        // piece that arrives.
        if (::poll(&ready, 1, 5000) != 1) {
            break;
        }
        char buffer[64];
        // The cap leaves bytes after count unread in the socket.
        const ssize_t got = ::recv(fd, buffer, std::min(sizeof(buffer), count - bytes.size()), 0);
        if (got <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Builds the version word with the message type in its last byte, then the name behind its
// four-byte, big-endian length. Only the lowest length byte is filled in, so names must stay under
// 256 characters. With type 2, "ping" gives 80 01 00 02, 00 00 00 04 and the four letters.
std::string framed(const char* type, const std::string& name)
{
    // The explicit lengths keep the zero bytes, at which a plain C string would end.
    return std::string("\x80\x01\x00", 3) + type + std::string("\x00\x00\x00", 3) + static_cast<char>(name.size()) +
           name;
}

} // namespace

TEST(RpcClientStack, aCallStartsWithTheVersionWordAndTheServiceName)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one, which getsockname() then
    // reports.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    auto protocol = Tamsu::Service::MonitorServerState::createClient("127.0.0.1", ntohs(address.sin_port));
    protocol->getTransport()->open();
    // Only the sending half of the call runs: nobody answers on this socket, so waiting for a
    // reply would block.
    Tamsu::Proxy::Comm::Interface::ProxyForServerClient(protocol).send_ping();
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);

    const std::string expected = framed("\x01", "MonitorServer:ping");
    EXPECT_EQ(readExactly(peer, expected.size()), expected);
    protocol->getTransport()->close();
    ::close(peer);
    ::close(listener);
}

TEST(RpcServerStack, aReplyStartsWithTheVersionWord)
{
    RpcTest::PortRun run(1);
    ASSERT_TRUE(run.valid());
    run.release();
    auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
        std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForServerProcessor>(
            std::make_shared<Tamsu::Proxy::Comm::Interface::ProxyForServerNull>()),
        nullptr);
    Tamsu::ServerThread server(state, false);
    server.setPort(run.base());
    // The connect below is tried only once, so the server has to be listening by the time start()
    // returns.
    server.start();

    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(run.base());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // A ping with sequence number 7 and no arguments.
    const std::string call = framed("\x01", "MonitorServer:ping") + std::string("\x00\x00\x00\x07\x00", 5);
    ASSERT_EQ(::send(client, call.data(), call.size(), 0), static_cast<ssize_t>(call.size()));

    // The reply repeats sequence number 7 but drops the service prefix from the name. The final
    // zero byte ends the empty result, making 17 bytes in all.
    const std::string expected = framed("\x02", "ping") + std::string("\x00\x00\x00\x07\x00", 5);
    EXPECT_EQ(readExactly(client, expected.size()), expected);
    ::close(client);
    server.stop();
}
