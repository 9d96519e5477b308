/*
 * Runs both directions of the RPC link inside a test and lets the test wait for what other threads
 * produce. A call to CallbackServer goes through the Thrift processor to its RecordingCallbacks,
 * which stores a Callback record, while ServerConnection makes calls the other way. LogCapture
 * gathers log lines through an observer set on the logger. Recorder and capture share one scheme:
 * append under a mutex, notify after releasing it, and wait on a condition variable for a bounded
 * time. A wait that runs out does not throw, so the caller has to check the result or the size.
 */
#pragma once

// Test support shared by the RPC server tests: a recording callback server (what a
// desktop client's callback service receives), a capture of the server log, and a
// client connection to the endpoint.

#include "rpctestports.h"

#include "ProxyForClient.h"
#include "ProxyForServer.h"

#include <pemologger/pemospdlog.h>
#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/protocol/TMultiplexedProtocol.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace RpcTest {

using namespace Tamsu::Proxy::Comm::Interface;
// An upper limit, not a delay: a wait ends as soon as its condition holds, so the full time is
// spent only when something expected fails to arrive.
constexpr auto kWait = std::chrono::seconds(20);

// One callback the server made: the method's wire name, the printed structure and, for
// structures with a header, the header.
struct Callback
{
    std::string name;
    std::string text;
    // Default-constructed when the callback had no header, so its values mean something only for
    // methods recorded with one.
    ST_Package_Response_Header header;
};

// The methods stay virtual, so a test can derive from this class, hold or refuse some calls and
// pass the rest on to the version here.
class RecordingCallbacks : public ProxyForClientIf
{
public:
    void ping() override { record("ping", "", nullptr); }
// #method turns the method's name into the recorded string, so name and method cannot drift apart.
// The type must have an m_rspHeader member, or the line does not compile.
#define RPCTEST_WITH_HEADER(method, type)                                                                              \
    bool method(const type& pack) override { return record(#method, text(pack), &pack.m_rspHeader); }
#define RPCTEST_NO_HEADER(method, type)                                                                                \
    bool method(const type& pack) override { return record(#method, text(pack), nullptr); }
    // Each line expands to one override, so a wrong method name or structure type is a compile
    // error.
    RPCTEST_WITH_HEADER(send_Login_Response, ST_Register_Response)
    RPCTEST_WITH_HEADER(send_Logout_Response, ST_UnRegister_Response)
    RPCTEST_WITH_HEADER(send_HandShake_Response, ST_HandShake_Response)
    RPCTEST_WITH_HEADER(send_Reconnect_SingleDeviceBegin_Response, ST_ReconnectSingleDeviceBegin_Response)
    RPCTEST_WITH_HEADER(send_Reconnect_SingleDeviceComplete_Response, ST_ReconnectSingleDeviceComplete_Response)
    RPCTEST_WITH_HEADER(send_Reconnect_AllDevicesBegin_Response, ST_ReconnectAllDevicesBegin_Response)
    RPCTEST_WITH_HEADER(send_Reconnect_AllDevicesComplete_Response, ST_ReconnectAllDevicesComplete_Response)
    RPCTEST_WITH_HEADER(send_AutoReportAllDevices_Response, ST_AutoReportAllDevicesComplete_Response)
    RPCTEST_WITH_HEADER(send_ProtoData_Response, ST_ProtolData_Response)
    RPCTEST_WITH_HEADER(send_ProtoDataDoing_Response, ST_ProtolDataDoing_Response)
    RPCTEST_WITH_HEADER(send_ProtoDataFile_Response, ST_ProtolDataFile_Response)
    RPCTEST_WITH_HEADER(send_ProtoDataFileDoing_Response, ST_ProtolDataFileDoing_Response)
    RPCTEST_WITH_HEADER(send_SpecialProtoDataStarOrEnd_Response, ST_ProtolDataStartOrEnd_Response)
    RPCTEST_WITH_HEADER(send_ModifyDeviceIp_Response, ST_ModifyDeviceIp_Response)
    RPCTEST_WITH_HEADER(send_DeviceAutoReport_Response, ST_DeviceAutoReport_Response)
    RPCTEST_WITH_HEADER(send_CombinationPackage_Response, ST_CombinationPackage_Response)
    RPCTEST_WITH_HEADER(send_MakeDeviceExclusive_Response, ST_MakeDeviceExclusive_Response)
    RPCTEST_WITH_HEADER(send_EnableLocalServerHLHT_Response, ST_EnableLocalServerHLHT_Response)
    RPCTEST_NO_HEADER(send_ServerConnectStatus_Response, ST_ServerConnectStatus_Response)
    RPCTEST_WITH_HEADER(send_ProtoDataImage_Response, ST_ProtolDataImage_Response)
    RPCTEST_WITH_HEADER(send_ProtoDataImageDoing_Response, ST_ProtolDataImageDoing_Response)
#undef RPCTEST_WITH_HEADER
#undef RPCTEST_NO_HEADER

    // Waits (bounded) until at least count callbacks arrived; returns what arrived.
    std::vector<Callback> waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, kWait, [&] { return m_calls.size() >= count; });
        // The copy is made under the lock. It can hold more than count entries, or fewer when the
        // time ran out.
        return m_calls;
    }
    // As waitFor, without copying what arrived.
    bool waitUntil(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // False means the time ran out with fewer callbacks than asked for.
        return m_cond.wait_for(lock, kWait, [&] { return m_calls.size() >= count; });
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls.size();
    }
    std::vector<Callback> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    template <class T>
    static std::string text(const T& pack)
    {
        std::ostringstream out;
        out << pack;
        return out.str();
    }
    // Every callback ends up here, on the thread that serves the call. The returned true is the
    // answer sent back to the caller.
    bool record(const char* name, std::string printed, const ST_Package_Response_Header* header)
    {
        // The header is copied because the pointer leads into the caller's structure, which need
        // not outlive the call.
        Callback call{name, std::move(printed), header ? *header : ST_Package_Response_Header()};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
        }
        // Notified after the lock is released, so a woken waiter does not block on the mutex
        // straight away.
        m_cond.notify_all();
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Callback> m_calls;
};

// A desktop client's callback server on a free loopback port.
class CallbackServer
{
public:
    // handler answers the calls (a recording one unless the test brings its own).
    explicit CallbackServer(std::shared_ptr<RecordingCallbacks> handler = std::make_shared<RecordingCallbacks>())
        : callbacks(std::move(handler))
    {
        // The processor shares the recorder with the public member, so the test reads exactly what
        // the server thread writes.
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(
            std::make_shared<ProxyForClientProcessor>(callbacks), nullptr);
        m_thread = std::make_unique<Tamsu::ServerThread>(state, false);
        PortRun run(1);
        // The run gives up its port before the server is started on it.
        run.release();
        m_thread->setPort(run.base());
        m_thread->start();
    }
    // Destroying the object is how a test takes the client away: its server stops, as the reply
    // failure test does with gone.reset().
    ~CallbackServer() { m_thread->stop(); }
    std::uint16_t port() const { return m_thread->getPort(); }

    std::shared_ptr<RecordingCallbacks> callbacks;

private:
    std::unique_ptr<Tamsu::ServerThread> m_thread;
};

// A connection to a ProxyForServer endpoint.
struct ServerConnection
{
    explicit ServerConnection(std::uint16_t port)
        : protocol(Tamsu::Service::MonitorServerState::createClient("127.0.0.1", port)), client(protocol)
    {
        // If opening throws, the constructor fails with it and the destructor does not run.
        protocol->getTransport()->open();
    }
    ~ServerConnection() { close(); }
    // May be called early by a test; the isOpen check turns the destructor's second call into
    // nothing.
    void close()
    {
        if (protocol->getTransport()->isOpen()) {
            protocol->getTransport()->close();
        }
    }
    // Must stay declared before client, which is built from it: members are initialised in
    // declaration order.
    std::shared_ptr<apache::thrift::protocol::TMultiplexedProtocol> protocol;
    ProxyForServerClient client;
};

// Every line the server logs while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The observer captures this object's address and may run on any thread that logs, hence
        // the lock.
        PemoSpdLog::getLoger().setLineObserver([this](int level, const std::string&, int, const std::string& text) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines.push_back({level, text});
            }
            m_cond.notify_all();
        });
    }
    // Takes the observer away before the members it uses are destroyed. Declared first in a test,
    // the capture is destroyed last and still sees what the other objects log while closing.
    ~LogCapture() { PemoSpdLog::getLoger().setLineObserver({}); }

    std::size_t count(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return countLocked(part);
    }
    // Waits (bounded) until count lines contain part.
    bool waitFor(const std::string& part, std::size_t count = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Lines logged before the call count too. To wait for a second occurrence of a text, ask
        // for count 2, as the reply failure tests do.
        return m_cond.wait_for(lock, kWait, [&] { return countLocked(part) >= count; });
    }
    // The level of the first line that contains part, or -1 when there is none.
    int levelOf(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& line : m_lines) {
            if (line.second.find(part) != std::string::npos) {
                return line.first;
            }
        }
        return -1;
    }

private:
    // The caller must hold m_mutex. The wait predicate needs this version, since count() would
    // lock the same non-recursive mutex again.
    std::size_t countLocked(const std::string& part) const
    {
        std::size_t n = 0;
        for (const auto& line : m_lines) {
            // A line counts once however often it contains part, and the match is case-sensitive.
            n += line.second.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::pair<int, std::string>> m_lines;
};

} // namespace RpcTest
