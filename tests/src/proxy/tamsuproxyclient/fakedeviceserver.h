#pragma once

// A Thrift server that plays the device server for client tests (FakeServer: records
// what arrives, fails a call when told to, answers through the client's callback
// service), and StandInServer, which runs it together with a stand-in process at a
// server path of the test: that process answers "--version" like KorvoServer, so the
// client's process and version checks pass.

#include "callbackconnection.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/server/TServer.h>
#include <thrift/transport/TTransport.h>


#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testhelpers {

using namespace Tamsu::Proxy::Comm::Interface;
using apache::thrift::TApplicationException;

inline ST_Package_Response_Header header(int label, int ack)
{
    ST_Package_Response_Header h;
    h.m_label = label;
    h.m_commResult = 1;
    h.m_packageResult = 0;
    h.m_ackResult = ack;
    return h;
}


// The device server's side: records what arrives, fails a call when told to, and
// answers through the client's callback service.
class FakeServer : public ProxyForServerIf
{
public:
    // What a handler throws reaches the client as an application exception.
    enum class Failure { None, Application };

    std::mutex mutex;
    // The addresses the device's server is listed under.
    std::set<std::string> netCards{"127.0.0.1"};
    std::map<std::string, Failure> failures;
    std::map<std::string, int> calls;
    int loginAck = 0;
    std::uint16_t callbackPort = 0;
    std::vector<int> handshakeLabels;
    std::string handshakeText;
    std::string logoutClientKey;
    ST_ModifyComBaudRate_Request baudRate;
    ST_MakeDeviceExclusive_Request exclusive;
    ST_EnabledLocalServerHLHT sharing;
    std::vector<ST_ProtolDataStartOrEnd_Request> specials;

    int count(const std::string &name)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls[name];
    }
    void failNext(const std::string &name, Failure failure)
    {
        std::lock_guard<std::mutex> lock(mutex);
        failures[name] = failure;
    }
    // The next call of the name waits to answer until release() (at most 30 s).
    void holdNext(const std::string &name)
    {
        std::lock_guard<std::mutex> lock(m_holdMutex);
        m_held = name;
        m_released = false;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_holdMutex);
            m_released = true;
        }
        m_holdChanged.notify_all();
    }

    // Answers a data request (unset: none is answered). Runs on the server's thread.
    std::function<void(const ST_ProtolData_Request &)> onData;

    // The reply to a data request with the result pair of the server's refusals.
    void answerData(const ST_ProtolData_Request &pack, int packageResult, int commResult)
    {
        ST_ProtolData_Response reply;
        reply.m_rspHeader = header(pack.m_requstHeader.m_label, 255);
        reply.m_rspHeader.m_strClientKey = pack.m_requstHeader.m_strClientKey;
        reply.m_rspHeader.m_packageResult = static_cast<std::int16_t>(packageResult);
        reply.m_rspHeader.m_commResult = static_cast<std::int16_t>(commResult);
        reply.m_onePort_RspInfo.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
        reply.m_onePort_RspInfo.m_strProtocalTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
        reply.m_onePort_RspInfo.m_nPackageRWType = pack.m_onePort_RequstInfo.m_nPackageRWType;
        callBack([&](ProxyForClientClient &c) { c.send_ProtoData_Response(reply); });
    }
    // Answers a file request (unset: none is answered). Runs on the server's thread.
    std::function<void(const ST_ProtolDataFile_Request &)> onFile;

    // The successful last reply of a file read, bringing bytes.
    // The answer to a file request with the given bytes and the result pair of its header
    // (0 and 1 by default: the device took it).
    void answerFileRead(const ST_ProtolDataFile_Request &pack, const std::string &bytes, int packageResult = 0,
                        int commResult = 1)
    {
        ST_ProtolDataFile_Response reply;
        reply.m_rspHeader = header(pack.m_requstHeader.m_label, 0);
        reply.m_rspHeader.m_strClientKey = pack.m_requstHeader.m_strClientKey;
        reply.m_rspHeader.m_packageResult = static_cast<std::int16_t>(packageResult);
        reply.m_rspHeader.m_commResult = static_cast<std::int16_t>(commResult);
        reply.m_onePort_RspInfo.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
        reply.m_onePort_RspInfo.m_strProtocalTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
        reply.m_onePort_RspInfo.m_nPackageRWType = pack.m_onePort_RequstInfo.m_nPackageRWType;
        reply.m_filePath = pack.m_strFilePath;
        reply.m_tgcrd = pack.m_tgcrd;
        reply.m_tgcrd.m_data = bytes;
        reply.m_tgcrd.m_validDataLength = static_cast<std::int32_t>(bytes.size());
        callBack([&](ProxyForClientClient &c) { c.send_ProtoDataFile_Response(reply); });
    }
    // The server's own report of its device list, with no device in it.
    void reportNoDevices()
    {
        ST_AutoReportAllDevicesComplete_Response report;
        report.m_rspHeader = header(0, 0);
        callBack([&](ProxyForClientClient &c) { c.send_AutoReportAllDevices_Response(report); });
    }

    // Makes the socket of a callback connection, held by the process the client takes
    // for the server (unset: a socket of the test's own).
    std::function<int()> makeSocket;

    // One callback connection for the whole test, reused.
    template <class Call>
    void callBack(Call call)
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        if (!m_callback)
            m_callback = std::make_unique<ProxyForClientClient>(connectTo(callbackPort, makeSocket ? makeSocket() : -1));
        call(*m_callback);
    }
    void closeCallback()
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_callback.reset();
    }

    void ping() override { enter("ping"); }
    bool send_Login_Request(const ST_Register_Request &pack) override
    {
        enter("login");
        int ack = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            callbackPort = static_cast<std::uint16_t>(pack.m_client_port);
            ack = loginAck;
        }
        ST_Register_Response reply;
        reply.m_rspHeader = header(pack.m_requstHeader.m_label, ack);
        reply.m_strConnectionKey = pack.m_strConnectionKey;
        reply.m_strServerVersion = "V4.2.0.21";
        callBack([&](ProxyForClientClient &c) { c.send_Login_Response(reply); });
        return true;
    }
    bool send_Logout_Request(const ST_UnRegister_Request &pack) override
    {
        enter("logout");
        std::lock_guard<std::mutex> lock(mutex);
        logoutClientKey = pack.m_requstHeader.m_strClientKey;
        return true;
    }
    bool send_HandShake_Request(const ST_HandShake_Request &pack) override
    {
        enter("handshake");
        std::lock_guard<std::mutex> lock(mutex);
        handshakeLabels.push_back(pack.m_requstHeader.m_label);
        handshakeText = pack.m_handshake;
        return true;
    }
    bool send_Reconnect_SingleDevice_Request(const ST_ReConnectSingle_Request &) override { return enter("single"); }
    // Answers with one device, "dev1", reached through this machine.
    bool send_Reconnect_AllDevices_Request(const ST_ReConnectAll_Request &pack) override
    {
        enter("all");
        ST_ReconnectAllDevicesComplete_Response reply;
        reply.m_rspHeader = header(pack.m_requstHeader.m_label, 0);
        ST_OneDeviceInfoPort_Data port;
        port.m_strDeviceKey = "dev1";
        port.m_strLinkPortDesc = "COM3";
        {
            std::lock_guard<std::mutex> lock(mutex);
            port.m_netCardList = netCards;
        }
        ST_Cascade_Data cascade;
        cascade.m_strCascadeDevKey = "dev1";
        cascade.m_strLinkPortDesc = "COM3";
        cascade.m_linkType = static_cast<EN_LinkType::type>(2);
        port.m_cascadelist.push_back(cascade);
        reply.m_deviceDataList.m_list_deviceData.push_back(port);
        callBack([&](ProxyForClientClient &c) { c.send_Reconnect_AllDevicesComplete_Response(reply); });
        return true;
    }
    bool send_ProtoData_Request(const ST_ProtolData_Request &pack) override
    {
        enter("data");
        if (onData)
            onData(pack);
        return true;
    }
    bool send_ProtoDataFile_Request(const ST_ProtolDataFile_Request &pack) override
    {
        enter("file");
        if (onFile)
            onFile(pack);
        return true;
    }
    bool send_SpecialProtoDataStarOrEnd_Request(const ST_ProtolDataStartOrEnd_Request &pack) override
    {
        enter("special");
        std::lock_guard<std::mutex> lock(mutex);
        specials.push_back(pack);
        return true;
    }
    bool send_ModifyDeviceIp_Request(const ST_ModifyDeviceIP_Request &) override { return enter("ip"); }
    bool send_CancelOnePortMsgRequst_Request(const ST_CancelOnePortMsg_Request &) override { return enter("cancel"); }
    bool send_CancelAllPortMsg_Request(const ST_CancelAllPortMsg_Request &) override { return enter("cancelAll"); }
    bool send_CombinationPackage_Request(const ST_CombinationPackage_Request &) override { return enter("combination"); }
    bool send_ModifyComBaudRate_Request(const ST_ModifyComBaudRate_Request &pack) override
    {
        enter("baud");
        std::lock_guard<std::mutex> lock(mutex);
        baudRate = pack;
        return true;
    }
    bool send_MakeDeviceExclusive_Request(const ST_MakeDeviceExclusive_Request &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            exclusive = pack;
        }
        return enter("exclusive");
    }
    bool send_EnabledLocalServerHLHT_Request(const ST_EnabledLocalServerHLHT &pack) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            sharing = pack;
        }
        return enter("sharing");
    }
    bool send_ExitPemoServer_Request(const ST_ExitPemoServer &) override { return enter("exit"); }
    bool send_protoDataImage_Request(const ST_ProtolDataImage_Request &) override { return enter("image"); }

private:
    // Counts the call, then fails it once when a failure is set for it.
    bool enter(const std::string &name)
    {
        Failure failure = Failure::None;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++calls[name];
            std::swap(failure, failures[name]);
        }
        if (failure == Failure::Application)
            throw TApplicationException(TApplicationException::INTERNAL_ERROR, "broken");
        std::unique_lock<std::mutex> hold(m_holdMutex);
        if (m_held == name) {
            m_held.clear();
            m_holdChanged.wait_for(hold, std::chrono::seconds(30), [this] { return m_released; });
        }
        return true;
    }

    std::mutex m_holdMutex;
    std::condition_variable m_holdChanged;
    std::string m_held;
    bool m_released = false;

    std::mutex m_callbackMutex;
    std::unique_ptr<ProxyForClientClient> m_callback;
};

struct NoEvents : apache::thrift::server::TServerEventHandler
{
};



// A client of its own for the local server on port.
inline std::shared_ptr<PemoServerMessageProxy> makeClient(std::uint16_t port)
{
    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = port;
    auto client = std::make_shared<PemoServerMessageProxy>(info);
    client->initHandle();
    return client;
}

class StandInServer
{
public:
    // Empty when both run; otherwise what failed.
    std::string start()
    {
        fake = std::make_shared<FakeServer>();
        auto state = std::make_shared<Tamsu::Service::MonitorServerState>(std::make_shared<ProxyForServerProcessor>(fake),
                                                                          std::make_shared<NoEvents>());
        m_server = std::make_unique<Tamsu::ServerThread>(state, false);
        std::uint16_t free = 0;
        if (!TamsuProxyTools::getAvailableListenPort(free))
            return "no free port";
        m_server->setPort(free);
        m_server->start();
        port = m_server->getPort();
        const std::string failed = startProcess();
        if (failed.empty())
            fake->makeSocket = [this] { return heldSocket(); };
        return failed;
    }
    // The stand-in process alone, at path: it holds the sockets handed to it.
    std::string startProcess()
    {
        path = m_dir.filePath(QStringLiteral("KorvoServer"));
        if (!QFile::copy(QStringLiteral(FAKEKORVOSERVER_EXECUTABLE), path))
            return "could not copy the stand-in process";
        QFile::setPermissions(path, QFile::permissions(QStringLiteral(FAKEKORVOSERVER_EXECUTABLE)));
        // The stand-in holds the fake server's callback sockets, as the real server holds
        // its own: the client takes callbacks on loopback only from the server process.
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, m_channel) != 0)
            return "no channel to the stand-in process";
        ::fcntl(m_channel[1], F_SETFD, 0);
        m_process.start(path, {QStringLiteral("--hold"), QString::number(m_channel[1])});
        const bool started = m_process.waitForStarted(5000);
        ::close(m_channel[1]);
        m_channel[1] = -1;
        if (!started)
            return "the stand-in process did not start";
        // One socket handed over and answered: the stand-in runs its main, so the first
        // callback does not wait for its start (a sanitizer build's start outlasts the
        // client's 2 s receive time-out).
        const int probe = heldSocket();
        if (probe < 0)
            return "the stand-in process does not take sockets";
        ::close(probe);
        return std::string();
    }
    // A new socket that the stand-in process holds too (-1 when it could not be handed).
    int heldSocket()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!handOver(fd)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // Gives the stand-in process a copy of fd; true once it holds it.
    bool handOver(int fd)
    {
        char byte = 0;
        iovec data{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
        // The answer comes once the stand-in holds it.
        return ::sendmsg(m_channel[0], &message, MSG_NOSIGNAL) == 1 && ::recv(m_channel[0], &byte, 1, 0) == 1;
    }
    ~StandInServer()
    {
        if (fake) {
            fake->closeCallback();
            fake->makeSocket = nullptr;
        }
        if (m_server)
            m_server->stop();
        endProcess();
    }
    // Ends the stand-in process (the client takes it for the local server).
    void endProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        if (m_channel[0] >= 0)
            ::close(m_channel[0]);
        m_channel[0] = -1;
    }

    std::shared_ptr<FakeServer> fake;
    std::uint16_t port = 0;
    QString path;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_channel[2] = {-1, -1};
    std::unique_ptr<Tamsu::ServerThread> m_server;
};

} // namespace testhelpers
