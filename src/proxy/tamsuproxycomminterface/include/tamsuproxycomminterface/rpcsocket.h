#pragma once

// The socket of a connection that an RPC server accepted. Its reads wait for data (and for
// the server's stop) in a poll of their own, which the socket's receive time-out bounds,
// so the time-out of the next read can be changed without a system call: a connection
// sets one time-out for the wait between messages and another while it reads one.

#include "tamsuproxycomminterface_global.h"

#include <thrift/transport/TSocket.h>

#include <memory>

namespace Tamsu {

class TAMSUPROXYCOMMINTERFACE_EXPORT RpcServerSocket : public apache::thrift::transport::TSocket
{
public:
    RpcServerSocket(THRIFT_SOCKET socket, std::shared_ptr<THRIFT_SOCKET> interruptListener,
                    std::shared_ptr<apache::thrift::TConfiguration> config);

    // The receive time-out of the reads from now on (0: none). A socket without a stop
    // listener waits in the receive itself, so it sets the socket option as well.
    void setReadTimeout(int milliseconds);
};

// Sets the receive time-out of an accepted connection's socket the cheap way when it is
// one of ours, through the socket option otherwise; nothing without a socket.
TAMSUPROXYCOMMINTERFACE_EXPORT void setReadTimeout(apache::thrift::transport::TSocket* socket, int milliseconds);

} // namespace Tamsu
