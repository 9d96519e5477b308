#pragma once

// Tamsu::ServerThread runs one server of a ServerState on a thread of its own. start()
// blocks until the server listens on the given port or on one of the nine above it,
// or throws TTransportException "failed to bind on server socket" when none of them
// can be bound; a failed start leaves the object ready for a new attempt.

#include "tamsuproxycomminterface_global.h"

#include <thrift/concurrency/Thread.h>
#include <thrift/server/TServer.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Tamsu {

class ServerState;

class TAMSUPROXYCOMMINTERFACE_EXPORT ServerThread
{
public:
    // Bridges the library's thread and server callbacks back to the owning ServerThread.
    class Helper : public apache::thrift::concurrency::Runnable, public apache::thrift::server::TServerEventHandler
    {
    public:
        explicit Helper(ServerThread* owner) : m_owner(owner) {}
        void run() override;
        void preServe() override;

    private:
        ServerThread* m_owner;
    };

    ServerThread(std::shared_ptr<ServerState> state, bool autoStart);
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    void start();
    void stop();
    void setPort(std::uint16_t port);
    // The port to try first; after a successful start the port in use.
    std::uint16_t getPort() const;

private:
    friend class Helper;
    void run();
    void preServe();

    static constexpr int kBindAttempts = 10;

    std::shared_ptr<Helper> m_helper;
    std::uint16_t m_port = 0;
    bool m_running = false;
    bool m_serving = false;
    bool m_error = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::shared_ptr<ServerState> m_serverState;
    std::shared_ptr<apache::thrift::server::TServer> m_server;
    std::shared_ptr<apache::thrift::concurrency::Thread> m_thread;
};

} // namespace Tamsu
