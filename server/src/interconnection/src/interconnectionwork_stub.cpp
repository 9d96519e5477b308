#include "pemointerconnectionwork/interconnectionwork_stub.h"

#include "pemointerconnectionwork/broadcastserversurviveinfotimer.h"
#include "pemointerconnectionwork/checkremoteserverconnection.h"
#include "pemointerconnectionwork/hlhtnotifiertool.h"

#include <pemologger/pemospdlog.h>

InterConnectionWork_Stub::InterConnectionWork_Stub(IInterConnectionWork_Stub_Adapter* pAdapter)
    : InterConnectionWork_Stub(pAdapter, InterConnectionEnvironment::fromSettings())
{
}

InterConnectionWork_Stub::InterConnectionWork_Stub(IInterConnectionWork_Stub_Adapter* pAdapter,
                                                   InterConnectionEnvironment environment)
    : m_pAdapter(pAdapter), m_env(std::move(environment))
{
}

InterConnectionWork_Stub::~InterConnectionWork_Stub() = default;

bool InterConnectionWork_Stub::init()
{
    PEMO_LOG(1, "InterConnectionWork_Stub init ...");
    if (m_bEnabled) {
        PEMO_LOG(2, "InterConnectionWork_Stub is  already enabled !,ignored...");
        return true;
    }
    if (!m_pHLHTNotifierTool)
        m_pHLHTNotifierTool = std::make_shared<HLHTNotifierTool>(weak_from_this(), m_env);
    // The receiver is started again after every unInit.
    if (!m_pHLHTNotifierTool->init())
        return false;
    if (m_env.broadcastSurvive) {
        if (!m_pBroadcastServerSurviveInfoTimer)
            m_pBroadcastServerSurviveInfoTimer = std::make_shared<BroadcastServerSurviveInfoTimer>(m_pHLHTNotifierTool);
        if (!m_pBroadcastServerSurviveInfoTimer->init())
            return false;
    }
    if (m_env.checkRemoteServers) {
        if (!m_pCheckRemoteServerConnection)
            m_pCheckRemoteServerConnection = std::make_shared<CheckRemoteServerConnection>(shared_from_this());
        if (!m_pCheckRemoteServerConnection->init())
            return false;
    } else {
        PEMO_LOG(2, "CheckRemoteServerConnection is not start!");
    }
    m_bEnabled = true;
    PEMO_LOG(1, "InterConnectionWork_Stub::init ok!");
    return true;
}

void InterConnectionWork_Stub::unInit()
{
    PEMO_LOG(1, "InterConnectionWork_Stub unInit ...");
    if (m_env.broadcastSurvive && m_pBroadcastServerSurviveInfoTimer)
        m_pBroadcastServerSurviveInfoTimer->unInit();
    if (m_env.checkRemoteServers && m_pCheckRemoteServerConnection)
        m_pCheckRemoteServerConnection->unInit();
    if (m_pHLHTNotifierTool)
        m_pHLHTNotifierTool->unInit();
    m_bEnabled = false;
    PEMO_LOG(1, "InterConnectionWork_Stub unInit ok!");
}

bool InterConnectionWork_Stub::guard(const char* message, const std::string& argument, const char* function, int line)
{
    if (!m_pHLHTNotifierTool)
        return false;
    if (!m_bEnabled) {
        PemoSpdLog::getLoger().addLogtoPemoSpdLog(2, function, line, message, argument.c_str());
        return false;
    }
    return true;
}

bool InterConnectionWork_Stub::dealLocalNetCardOnline(const LocalNetCardInfo& card)
{
    if (!guard("hlht is closed already ,localIp:%s ,NetCard added!", card.localIP, __PRETTY_FUNCTION__, __LINE__))
        return false;
    return m_pHLHTNotifierTool->dealLocalNetCardOnline(card);
}

bool InterConnectionWork_Stub::dealLocalNetCardOffline(const std::string& localIp)
{
    if (!guard("hlht is closed already ,localIp:%s,NetCard removed!", localIp, __PRETTY_FUNCTION__, __LINE__))
        return false;
    return m_pHLHTNotifierTool->dealLocalNetCardOffline(localIp);
}

void InterConnectionWork_Stub::sendCurrentLocalChangedDeviceList(const DeviceDataMap& devices)
{
    if (!guard("hlht is closed already %s", std::string(), __PRETTY_FUNCTION__, __LINE__))
        return;
    m_pHLHTNotifierTool->sendLocalChangedDeviceList(devices);
}

void InterConnectionWork_Stub::reconnectSingleDevice(const std::string& deviceKey, const std::string& targetIp,
                                                     const int& version)
{
    if (!guard("hlht is closed already %s", std::string(), __PRETTY_FUNCTION__, __LINE__))
        return;
    m_pHLHTNotifierTool->send_reconnectSingleDevice(deviceKey, targetIp, version);
}

void InterConnectionWork_Stub::getLocalDevMap_HLHTCallBack(DeviceDataMap& devMap, const std::string& localIp)
{
    if (m_pAdapter)
        m_pAdapter->getLocalDevMap_HLHTCallBack(devMap, localIp);
}

void InterConnectionWork_Stub::updatePemoServerCoreDevMap_CallBack(const DeviceDataMap& devMap, std::string& localIp,
                                                                   const std::string& remoteIp)
{
    if (m_pAdapter)
        m_pAdapter->updatePemoServerCoreDevMap_CallBack(devMap, localIp, remoteIp);
}

void InterConnectionWork_Stub::appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData& device,
                                                               const std::string& recvIp)
{
    if (m_pAdapter)
        m_pAdapter->appendRemoteDevice_HLHTCallBack(device, recvIp);
}

void InterConnectionWork_Stub::updateRemoteDevice_HLHTCallBack(std::vector<std::string> deviceKeys,
                                                               const std::string& serverKey)
{
    if (m_pAdapter)
        m_pAdapter->updateRemoteDevice_HLHTCallBack(std::move(deviceKeys), serverKey);
}

void InterConnectionWork_Stub::removeRemoteDevice_HLHTCallBack(const std::string& deviceKey,
                                                               const std::string& serverKey)
{
    if (m_pAdapter)
        m_pAdapter->removeRemoteDevice_HLHTCallBack(deviceKey, serverKey);
}

void InterConnectionWork_Stub::updateSingleReconnectServerUI_CallBack(const std::string& deviceKey, const char& result)
{
    if (m_pAdapter)
        m_pAdapter->updateSingleReconnectServerUI_CallBack(deviceKey, result);
}

void InterConnectionWork_Stub::removeRemoteServerDevMapByServerKey_CallBack(const std::string& serverKey)
{
    if (m_pAdapter)
        m_pAdapter->removeRemoteServerDevMapByServerKey_CallBack(serverKey);
}

void InterConnectionWork_Stub::removeRemoteServerDevMapByLocalIp_CallBack(const std::string& localIp)
{
    if (m_pAdapter)
        m_pAdapter->removeRemoteServerDevMapByLocalIp_CallBack(localIp);
}
