#pragma once

#include "tamsuproxyserver_global.h"

#include "ProxyForServer.h"

namespace Tamsu { namespace Proxy { namespace Server {

// The ProxyForServer processor of the device server. Any exception that escapes the
// processing of one call (a request handler's own exceptions are answered before that
// by the generated code) is logged and ends the connection.
class TAMSUPROXYSERVER_EXPORT Processor : public Tamsu::Proxy::Comm::Interface::ProxyForServerProcessor
{
public:
    explicit Processor(std::shared_ptr<Tamsu::Proxy::Comm::Interface::ProxyForServerIf> handler);

    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext) override;
};

} } } // namespace Tamsu::Proxy::Server
