#include "tamsuproxyserver/tamsuproxyserverprocessor.h"

#include <pemologger/pemospdlog.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

namespace Tamsu { namespace Proxy { namespace Server {

Processor::Processor(std::shared_ptr<Tamsu::Proxy::Comm::Interface::ProxyForServerIf> handler)
    : ProxyForServerProcessor(std::move(handler))
{
}

bool Processor::process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext)
{
    try {
        return ProxyForServerProcessor::process(in, out, connectionContext);
    } catch (const apache::thrift::transport::TTransportException& e) {
        PEMO_LOG(3, "TTransportException %d:%s", static_cast<int>(e.getType()), e.what());
    } catch (const apache::thrift::protocol::TProtocolException& e) {
        PEMO_LOG(3, "TProtocolException %d:%s", static_cast<int>(e.getType()), e.what());
    } catch (const apache::thrift::TApplicationException& e) {
        PEMO_LOG(3, "TApplicationException %d:%s", static_cast<int>(e.getType()), e.what());
    } catch (const apache::thrift::TException& e) {
        PEMO_LOG(3, "TException %s", e.what());
    } catch (const std::exception& e) {
        PEMO_LOG(3, "std::Exception %s", e.what());
    } catch (...) {
        PEMO_LOG(3, "ServerProcessor unkown exception");
    }
    return false;
}

} } } // namespace Tamsu::Proxy::Server
