#pragma once

// A callback connection to the client's callback port as the server makes it (the same
// RPC stack, calls numbered), on a socket of the caller's choice.

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/rpclimits.h>
#include <tamsuproxycomminterface/sequencedprotocol.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace testhelpers {

// The RPC stack of a callback connection to 127.0.0.1:port, on the given unconnected
// socket (-1: a new one); throws when it cannot connect.
inline std::shared_ptr<apache::thrift::protocol::TProtocol> connectTo(std::uint16_t port, int fd = -1)
{
    if (fd < 0)
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        throw apache::thrift::transport::TTransportException("no callback connection");
    }
    const auto config = Tamsu::makeRpcConfiguration();
    auto socket = std::make_shared<apache::thrift::transport::TSocket>(fd, config);
    socket->setRecvTimeout(Tamsu::RpcLimits::kReceiveTimeoutMs);
    socket->setSendTimeout(Tamsu::RpcLimits::kSendTimeoutMs);
    auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket, config);
    auto binary = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport);
    return std::make_shared<Tamsu::SequencedProtocol>(
        std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(binary, Tamsu::kMonitorServiceName));
}

} // namespace testhelpers
