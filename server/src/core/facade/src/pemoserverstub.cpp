#include "pemoservercore/pemoserverstub.h"

#include <zelkbreakpad/threadcrashstack.h>

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemointerconnectionwork/interconnectionwork_stub.h>
#include <pemologger/pemospdlog.h>
#include <pemoserverclientconn/checkthriftconnection.h>
#include <pemoserverclientconn/iservercontrol.h>
#include <pemoserverclientconn/tcpconnectionclient.h>
#include <pemoservercfg/servercfg.h>
#include <pemoservercore/deviceportdata.h>
#include <pemoserverdiscovery/autoreportaccepter.h>
#include <pemoserverdiscovery/checkdeviceconnection.h>
#include <pemoserverdiscovery/devicefindcore.h>
#include <pemoserverdiscovery/devicelistadapter.h>
#include <pemoserverdiscovery/devmapmgr.h>
#include <pemoserverdiscovery/transferaccess.h>
#include <pemoserverdiscovery/updateserverui.h>

#include <functional>
#include <thread>
#include <vector>

// What a client's exit request reaches: the facade, held weakly so that the request
// entry never keeps it alive.
class PemoServerStub::ServerControl : public IServerControl
{
public:
    explicit ServerControl(std::weak_ptr<PemoServerStub> stub) : m_stub(std::move(stub)) {}
    void stopServer() override
    {
        if (const std::shared_ptr<PemoServerStub> stub = m_stub.lock())
            stub->stopServer();
    }

private:
    std::weak_ptr<PemoServerStub> m_stub;
};

PemoServerStub::PemoServerStub() = default;

PemoServerStub::PemoServerStub(const PemoServerStub& other)
    : std::enable_shared_from_this<PemoServerStub>(other),
      m_pUIAccesser(other.m_pUIAccesser),
      m_pInterConnectionWorkStub(other.m_pInterConnectionWorkStub),
      m_pServerControl(other.m_pServerControl)
{
}

PemoServerStub& PemoServerStub::operator=(const PemoServerStub& other)
{
    if (this != &other) {
        std::scoped_lock lock(m_uiMutex, const_cast<PemoServerStub&>(other).m_uiMutex);
        m_pUIAccesser = other.m_pUIAccesser;
        m_pInterConnectionWorkStub = other.m_pInterConnectionWorkStub;
        m_pServerControl = other.m_pServerControl;
    }
    return *this;
}

PemoServerStub::~PemoServerStub() = default;

bool PemoServerStub::startServer()
{
    PEMO_LOG(1, "startServer begin...curTimePoint:%lu", static_cast<unsigned long>(PEMO_TOOLS::getCurMillisecond()));
    const std::shared_ptr<PemoServerStub> self = weak_from_this().lock();
    if (!self) {
        PEMO_LOG(3, "PemoServerStub must be owned by a std::shared_ptr before startServer!");
        return false;
    }
    const ServerCfg& cfg = ServerCfg::instance();
    const std::shared_ptr<TCPConnectionClient> connection = TCPConnectionClient::instance();
    m_pServerControl = std::make_shared<ServerControl>(self);
    connection->setPemoServerStub(m_pServerControl);
    // Registration credentials of the settings; the password is never logged.
    connection->setClientCredentials(cfg.getClientUserName(), cfg.getClientPassword());
    PEMO_LOG(1, "client registration %s a user name and password.",
             cfg.getClientUserName().empty() && cfg.getClientPassword().empty() ? "needs no" : "needs");
    connection->setDeviceFinderSink([](const std::string& port, TCPConnectionClient::Message reply) {
        DeviceFindCore::instance()->insertDeviceInfoRspList(std::make_shared<ST_MSGToClient>(port, std::move(reply)));
    });
    if (!CheckThriftConnection::instance()->init()) {
        stopComponents();
        return false;
    }

    // The request adapter works on this server's device map; the device-list side
    // stands in front of it as the request entry's distributor.
    // Local file and picture paths only for clients whose registering connection
    // really comes from this computer.
    TransferAccess::start([](const std::string& clientKey) {
        return TCPConnectionClient::instance()->isClientPeerLocal(clientKey);
    });
    DeviceListAdapter::instance()->reset();
    DeviceListAdapter::instance()->attach();

    if (cfg.isSharedDeviceInfo() && !cfg.hasPeerServerRule()) {
        PEMO_LOG(3, "device sharing needs AllowedPeerServers or PeerSharedSecret in InterConnect_InterWorkCFG: "
                    "sharing stays off!");
    } else if (cfg.isSharedDeviceInfo()) {
        m_pInterConnectionWorkStub = std::make_shared<InterConnectionWork_Stub>(DeviceListAdapter::instance());
        if (!m_pInterConnectionWorkStub->init()) {
            stopComponents();
            return false;
        }
        DeviceListAdapter::instance()->setInterConnectionWorkStub(m_pInterConnectionWorkStub);
    }

    DeviceFindCore::instance()->setPemoServerStub(self);
    if (!DeviceFindCore::instance()->init()) {
        stopComponents();
        return false;
    }
    if (cfg.isCheckDeviceConnection() && !CheckDeviceConnection::instance()->init()) {
        stopComponents();
        return false;
    }
    if (cfg.isSupportDeviceAutoReport() && !AutoReportAccepter::instance()->init()) {
        stopComponents();
        return false;
    }
    PEMO_LOG(1, "startServer ok! curTimePoint:%lu", static_cast<unsigned long>(PEMO_TOOLS::getCurMillisecond()));
    return true;
}

void PemoServerStub::stopServer()
{
    PEMO_LOG(1, "stopServer begin... ");
    TCPConnectionClient::instance()->sendServerStatusResponse(false);
    stopComponents();
    PEMO_LOG(1, "stopServer ok!");
}

void PemoServerStub::stopComponents()
{
    const ServerCfg& cfg = ServerCfg::instance();
    const bool checkDevices = cfg.isCheckDeviceConnection();
    const bool autoReport = cfg.isSupportDeviceAutoReport();
    // The components stop in parallel; every one of them may be stopped at any time.
    const std::shared_ptr<InterConnectionWork_Stub> sharing = m_pInterConnectionWorkStub;
    const std::vector<std::function<void()>> steps{
        [sharing] {
            if (sharing)
                sharing->unInit();
        },
        [checkDevices] {
            if (checkDevices)
                CheckDeviceConnection::instance()->unInit();
        },
        // Always joined: a retry thread left joinable would end the process at exit.
        [] { CheckThriftConnection::instance()->unInit(); },
        [autoReport] {
            if (autoReport)
                AutoReportAccepter::instance()->unInit();
        },
        [] { DeviceFindCore::instance()->unInitPortEnumerator(); },
        [] { DeviceFindCore::instance()->unInitDeviceList(); },
        [] { TransferAccess::stop(); },
    };
    std::vector<std::thread> threads;
    threads.reserve(steps.size());
    for (const auto& step : steps)
        threads.emplace_back([&step] {
            ZelkBreakpad::installThreadCrashStack();
            step();
        });
    for (std::thread& thread : threads)
        thread.join();
    // The client connections go last: the replies that the stopping components sent
    // (the answers of queued requests) still reach the clients, and nothing uses the
    // reply dispatcher while it is released.
    TCPConnectionClient::instance()->unInit();
}

void PemoServerStub::setUIAccesser(IUIAccesser* pUIAccesser)
{
    std::lock_guard<std::mutex> lock(m_uiMutex);
    m_pUIAccesser = pUIAccesser;
}

void PemoServerStub::updateDeviceInfoOfServerUI(const Map_UIDeviceInfo& map, bool bIsSame)
{
    // Held during the call, so that clearing the accesser waits for a hand-over in
    // progress; the accesser only queues the table.
    std::lock_guard<std::mutex> lock(m_uiMutex);
    if (m_pUIAccesser)
        m_pUIAccesser->signal_UIDeviceChange(map, bIsSame);
}

void PemoServerStub::reConnectAllPort()
{
    DeviceListAdapter::instance()->reConnectAllPort();
}

void PemoServerStub::reConnectOnePort(const std::string& strLinkPortDesc)
{
    DeviceListAdapter::instance()->reConnectOnePortByKey(strLinkPortDesc);
}

void PemoServerStub::setHLHTEnabled(bool bEnabled)
{
    DeviceListAdapter::instance()->setHLHTEnabled(bEnabled);
}

bool PemoServerStub::setSpecialFlagStartOrEnd(const std::string& strPort, bool bStart)
{
    return TransferAccess::isSpecialFlagSet(strPort, bStart);
}

void PemoServerStub::testAutoReport(const std::string& strHexFrame)
{
    PEMO_LOG(1, "testAutoReport begin... ");
    TransferAccess::testAutoReport(strHexFrame);
    PEMO_LOG(1, "testAutoReport ok!");
}

void PemoServerStub::getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& strLocalIp)
{
    DeviceListAdapter::instance()->getLocalDevMap_HLHTCallBack(devMap, strLocalIp);
}

void PemoServerStub::updatePemoServerCoreDeviceMap(const DeviceDataMap& devMap, const std::string& strLocalIp,
                                                   const std::string& strText)
{
    std::string localIp = strLocalIp;
    DeviceListAdapter::instance()->updatePemoServerCoreDevMap_CallBack(devMap, localIp, strText);
}

void PemoServerStub::removeRemoteServerDevMapByServerKey_CallBack(const std::string& strServerKey)
{
    DeviceListAdapter::instance()->removeRemoteServerDevMapByServerKey_CallBack(strServerKey);
}

void PemoServerStub::updateSingleReconnectServerUI_CallBack(const std::string& strDeviceKey, bool bRemoveRemote)
{
    DeviceFindCore::instance()->updateSingleReconnectServerUI(strDeviceKey, bRemoveRemote);
}
