#include "tamsuproxycomminterface/multiplexedprocessor.h"

#include "frameworklog.h"
#include "tamsuproxycomminterface/rpclimits.h"
#include "tamsuproxycomminterface/rpcsocket.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <exception>

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransportException;

namespace Tamsu { namespace Proxy { namespace Comm { namespace Interface {

namespace {

std::shared_ptr<TSocket> socketOf(const std::shared_ptr<apache::thrift::protocol::TProtocol>& protocol)
{
    auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(protocol->getTransport());
    if (!buffered) {
        return {};
    }
    return std::dynamic_pointer_cast<TSocket>(buffered->getUnderlyingTransport());
}

// Gives the socket the receive time-out for as long as one message is handled, and
// takes it away again for the wait for the next message.
class MessageReceiveTimeout
{
public:
    explicit MessageReceiveTimeout(std::shared_ptr<TSocket> socket) : m_socket(std::move(socket))
    {
        setReadTimeout(m_socket.get(), RpcLimits::kReceiveTimeoutMs);
    }
    ~MessageReceiveTimeout()
    {
        if (m_socket && m_socket->isOpen()) {
            setReadTimeout(m_socket.get(), 0);
        }
    }
    MessageReceiveTimeout(const MessageReceiveTimeout&) = delete;
    MessageReceiveTimeout& operator=(const MessageReceiveTimeout&) = delete;

private:
    std::shared_ptr<TSocket> m_socket;
};

} // namespace

bool MultiplexedProcessor::process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                                   std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext)
{
    try {
        // The wait for the next message has no time-out (an idle client is no fault);
        // end of input shows as the library's own end-of-file report below.
        in->getTransport()->peek();
        MessageReceiveTimeout timeout(socketOf(in));
        return TMultiplexedProcessor::process(in, out, connectionContext);
    } catch (const TTransportException& e) {
        Internal::processorReport("TTransportException" + std::to_string(e.getType()) + e.what());
    } catch (const TProtocolException& e) {
        Internal::processorReport("TProtocolException" + std::to_string(e.getType()) + e.what());
    } catch (const TApplicationException& e) {
        Internal::processorReport("TApplicationException" + std::to_string(e.getType()) + e.what());
    } catch (const TException& e) {
        Internal::processorReport(std::string("TException") + e.what());
    } catch (const std::exception& e) {
        Internal::processorReport(std::string("std::Exception") + e.what());
    } catch (...) {
        Internal::processorReport("MultiplexedProcessor unkown exception");
    }
    return false;
}

} } } } // namespace Tamsu::Proxy::Comm::Interface
