#pragma once
// A client connection of the RPC library whose calls may take longer than the shipped
// time-outs: a test that sends megabytes per call in a slow build on a busy machine.
// Header only.

#include "testtimeout.h"

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <memory>

namespace tiventest {

// Sets the send and receive time-outs of the protocol's socket to `ms` times the build's
// factor; false when the protocol does not stand on a buffered socket.
inline bool allowSlowCalls(const std::shared_ptr<apache::thrift::protocol::TProtocol>& protocol, int ms)
{
    using namespace apache::thrift::transport;
    const auto buffered = protocol ? std::dynamic_pointer_cast<TBufferedTransport>(protocol->getTransport()) : nullptr;
    const auto socket = buffered ? std::dynamic_pointer_cast<TSocket>(buffered->getUnderlyingTransport()) : nullptr;
    if (!socket)
        return false;
    socket->setRecvTimeout(scaledMs(ms));
    socket->setSendTimeout(scaledMs(ms));
    return true;
}

} // namespace tiventest
