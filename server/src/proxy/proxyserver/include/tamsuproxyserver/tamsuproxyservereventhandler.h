#pragma once

// TamsuProxyServerEventHandler: the RPC server's connection event handler. It keeps a
// table from connection thread (its thread id text) to the peer's IP address, which the
// core reads while it registers a client on that thread, and when a connection closes
// it drops the entry and injects an unregister request (source type 5, empty client
// key) into the core on the closing connection's thread.

#include "tamsuproxyserver_global.h"

#include <thrift/server/TServer.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

class TamsuProxyServerRequestHandler;

class TAMSUPROXYSERVER_EXPORT TamsuProxyServerEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    explicit TamsuProxyServerEventHandler(std::shared_ptr<TamsuProxyServerRequestHandler> requestHandler);
    ~TamsuProxyServerEventHandler() override;

    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void* serverContext, std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

    // The peer address of the connection served by that thread; empty (and a level-3
    // line) when the thread serves no connection.
    void getCleintIpOfThreadId(const std::string& threadId, std::string& clientIp);
    void sendUnRegisterRequestToServer(const std::string& clientKey);

private:
    std::shared_ptr<TamsuProxyServerRequestHandler> m_requestHandler;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_threadidClientIpMap;
};
