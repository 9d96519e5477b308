#pragma once

// The multiplexed processor of every RPC server of the system: routes each call to the
// processor registered under its service name. Any exception that escapes (the peer
// closed the connection, an unknown service name, malformed data) is reported and ends
// the connection. While one message is read, the connection's socket gets the receive
// time-out of RpcLimits; between messages it waits without one.

#include "tamsuproxycomminterface_global.h"

#include <thrift/processor/TMultiplexedProcessor.h>

namespace Tamsu { namespace Proxy { namespace Comm { namespace Interface {

class TAMSUPROXYCOMMINTERFACE_EXPORT MultiplexedProcessor : public apache::thrift::TMultiplexedProcessor
{
public:
    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext) override;
};

} } } } // namespace Tamsu::Proxy::Comm::Interface
