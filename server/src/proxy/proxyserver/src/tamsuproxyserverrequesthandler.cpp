#include "tamsuproxyserver/tamsuproxyserverrequesthandler.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_requests.h>
#include <tamsumsgdispatcher/requestdispatcher.h>

#include <iostream>

using namespace Tamsu::Proxy::Comm::Interface;

namespace {

std::uint64_t signWidened(std::int32_t value)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The header fields every message carries.
void fillBase(INTER_ST::InterProtocolBase& message, const ST_Package_Request_Header& header)
{
    message.packagekey_ = header.m_strClientKey;
    message.proxyLabelNo = signWidened(header.m_label);
    message.msgSourceType_ = 0;
    message.bIsSubPackageOfCombination = false;
}

void fillFrame(INTER_ST::ThirdGenerationCommRequest_Data& frame, const ST_ProtoData_ThirdGenerationComm& tgcrd)
{
    frame.sourceAddress = static_cast<std::uint8_t>(tgcrd.m_sourceAddress);
    frame.destinationAddress = static_cast<std::uint8_t>(tgcrd.m_destinationAddress);
    frame.deviceType = static_cast<std::uint8_t>(tgcrd.m_deviceType);
    frame.portAddress = static_cast<std::uint8_t>(tgcrd.m_portAddress);
    frame.code = static_cast<std::uint8_t>(tgcrd.m_code);
    frame.reserved = static_cast<std::uint8_t>(tgcrd.m_reserved);
    frame.boardAddress = bytesOf(tgcrd.m_boardAddress);
    frame.registerUnitAddress = bytesOf(tgcrd.m_registerUnitAddress);
    frame.data = bytesOf(tgcrd.m_data);
    frame.validDataLength = signWidened(tgcrd.m_validDataLength);
}

void fillDataRequest(INTER_ST::ProtolData_Request& message, const ST_ProtolData_Request& pack)
{
    fillBase(message, pack.m_requstHeader);
    message.m_timeout = signWidened(pack.m_requstHeader.m_timeout);
    message.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
    message.m_strProtocolTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
    message.m_nPackageRWType = static_cast<std::uint8_t>(pack.m_onePort_RequstInfo.m_nPackageRWType);
    message.m_bIsRegisterAddrSelfIncreasing = pack.m_bIsRegisterAddrSelfIncreasing;
    fillFrame(message.m_request, pack.m_tgcrd);
}

template <class Pack>
void fillFileRequest(INTER_ST::ProtolDataFile_Request& message, const Pack& pack)
{
    fillBase(message, pack.m_requstHeader);
    message.m_timeout = signWidened(pack.m_requstHeader.m_timeout);
    message.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
    message.m_strProtocolTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
    message.m_nPackageRWType = static_cast<std::uint8_t>(pack.m_onePort_RequstInfo.m_nPackageRWType);
    message.m_strFilePath = pack.m_strFilePath;
    message.m_bIsRegisterAddrSelfIncreasing = pack.m_bIsRegisterAddrSelfIncreasing;
    message.m_bIsRequestLocalDevice = pack.m_bIsRequestLocalDevice;
    fillFrame(message.m_request, pack.m_tgcrd);
}

} // namespace

TamsuProxyServerRequestHandler::TamsuProxyServerRequestHandler(const TamsuProxyServerRequestHandler& other)
    : Tamsu::Proxy::Comm::Interface::ProxyForServerIf(other)
{
    std::lock_guard<std::mutex> lock(other.m_mutex);
    m_strPackageKey = other.m_strPackageKey;
    m_dispatcher = other.m_dispatcher;
}

TamsuProxyServerRequestHandler& TamsuProxyServerRequestHandler::operator=(const TamsuProxyServerRequestHandler& other)
{
    if (this != &other) {
        std::scoped_lock lock(m_mutex, other.m_mutex);
        m_strPackageKey = other.m_strPackageKey;
        m_dispatcher = other.m_dispatcher;
    }
    return *this;
}

TamsuProxyServerRequestHandler::~TamsuProxyServerRequestHandler() = default;

void TamsuProxyServerRequestHandler::storePackageKey(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPackageKey = clientKey;
}

void TamsuProxyServerRequestHandler::ping()
{
    std::cout << "ping" << std::endl;
}

bool TamsuProxyServerRequestHandler::send_Login_Request(const ST_Register_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::Register_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strConnectionKey = pack.m_strConnectionKey;
    message->m_clientIpSet = pack.m_client_ipSet;
    message->m_clientPort = static_cast<std::uint16_t>(pack.m_client_port);
    message->m_userName = pack.m_userName;
    message->m_password = pack.m_password;
    message->m_clientName = pack.m_client_name;
    message->m_clientVersion = pack.m_client_version;
    message->m_clientMACAddr = pack.m_client_MACAddr;
    message->m_clientOSName = pack.m_client_OSName;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_Logout_Request(const ST_UnRegister_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::UNRegister_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_userName = pack.m_userName;
    message->m_password = pack.m_password;
    message->m_strConnectionKey = pack.m_strConnectionKey;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_HandShake_Request(const ST_HandShake_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::Handshake_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_handshake = pack.m_handshake;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_Reconnect_SingleDevice_Request(const ST_ReConnectSingle_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::Single_ReconnectDevice_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strDeviceKey = pack.m_strDeviceKey;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_Reconnect_AllDevices_Request(const ST_ReConnectAll_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ReconnectAllDevice_Request>();
    fillBase(*message, pack.m_requstHeader);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_ProtoData_Request(const ST_ProtolData_Request& pack)
{
    PEMO_LOG(0, "\n send_ProtoData_Request proxyLabelNo : %d . >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> request timeout is [%d]",
             pack.m_requstHeader.m_label, pack.m_requstHeader.m_timeout);
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ProtolData_Request>();
    fillDataRequest(*message, pack);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_ProtoDataFile_Request(const ST_ProtolDataFile_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ProtolDataFile_Request>();
    fillFileRequest(*message, pack);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_SpecialProtoDataStarOrEnd_Request(const ST_ProtolDataStartOrEnd_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::SpecialProtolDataStartOrEnd_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strDeviceKey = pack.m_strDeviceKey;
    message->m_nSpecialMsgId = pack.m_nSpecailMsgId;
    message->m_nStartOrEndFlag = pack.m_nStartOrEndFlag;
    message->m_specialEndFlagTimeOut = pack.m_specialEndFlagTimeOut;
    // Carried so that the all-port special mode reaches the core.
    message->m_bIsEnabledSpecialPackForAllPort = pack.m_bIsEnabledSpecialPackForAllPort;
    message->m_isEnabledDeviceHeartBeat = pack.m_isEnabledDeviceHeartBeat;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_ModifyDeviceIp_Request(const ST_ModifyDeviceIP_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ModifyDeviceIp_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_timeout = signWidened(pack.m_requstHeader.m_timeout);
    message->m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
    message->m_strProtocolTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
    message->m_nPackageRWType = static_cast<std::uint8_t>(pack.m_onePort_RequstInfo.m_nPackageRWType);
    message->m_strNewIpAddr = pack.m_strNewIpAddr;
    fillFrame(message->m_request, pack.m_tgcrd);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_CancelOnePortMsgRequst_Request(const ST_CancelOnePortMsg_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::CancelClientRequestByPort_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strDeviceKey = pack.m_strDeviceKey;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_CancelAllPortMsg_Request(const ST_CancelAllPortMsg_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::CancelClientAllsend_Request>();
    fillBase(*message, pack.m_requstHeader);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_CombinationPackage_Request(const ST_CombinationPackage_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::CombinationPackage_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_listDataRequest.reserve(pack.m_list_requestData.size());
    for (const ST_ProtolData_Request& element : pack.m_list_requestData) {
        INTER_ST::ProtolData_Request request;
        fillDataRequest(request, element);
        message->m_listDataRequest.push_back(std::move(request));
    }
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_ModifyComBaudRate_Request(const ST_ModifyComBaudRate_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ModifyBaudRate_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strDeviceKey = pack.m_strDeviceKey;
    message->m_nNewBaudRate = pack.m_nNewBaudRate;
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_MakeDeviceExclusive_Request(const ST_MakeDeviceExclusive_Request& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::ExclusiveDevice_Request>();
    fillBase(*message, pack.m_requstHeader);
    message->m_strDeviceKey = pack.m_strDeviceKey;
    message->m_bMakeDeviceExclusive = pack.m_bMakeDeviceExclusive;
    message->m_timeout = signWidened(pack.m_requstHeader.m_timeout);
    pushRequestPackageToSendList(message);
    return true;
}

bool TamsuProxyServerRequestHandler::send_EnabledLocalServerHLHT_Request(const ST_EnabledLocalServerHLHT& pack)
{
    storePackageKey(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::EnabledLocalServerHLHTRequest>();
    fillBase(*message, pack.m_requstHeader);
    message->m_bIsEnabledHLHT = pack.m_bIsEnabledHLHT;
    pushRequestPackageToSendList(message);
    return false;
}

bool TamsuProxyServerRequestHandler::send_ExitPemoServer_Request(const ST_ExitPemoServer& pack)
{
    auto message = std::make_shared<INTER_ST::ExitPemoServerRequest>();
    message->packagekey_ = pack.m_clientKey;
    message->proxyLabelNo = 0;
    message->msgSourceType_ = 0;
    pushRequestPackageToSendList(message);
    return false;
}

bool TamsuProxyServerRequestHandler::send_protoDataImage_Request(const ST_ProtolDataImage_Request& pack)
{
    auto message = std::make_shared<INTER_ST::ProtolDataImageRequest>();
    fillFileRequest(*message, pack);
    message->m_nImageFormat = static_cast<std::uint8_t>(pack.m_nImageFormat);
    pushRequestPackageToSendList(message);
    return false;
}

void TamsuProxyServerRequestHandler::pushRequestPackageToSendList(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    std::shared_ptr<Tamsu::IDispatcher> dispatcher;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dispatcher = m_dispatcher;
    }
    if (!dispatcher) {
        return;
    }
    // The dispatcher handed over is the core's RequestDispatcher; IDispatcher itself
    // delivers nothing.
    if (auto requestDispatcher = std::dynamic_pointer_cast<Tamsu::RequestDispatcher>(dispatcher)) {
        requestDispatcher->pushPackage(std::move(message));
    }
}

std::string TamsuProxyServerRequestHandler::getPackageKey() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPackageKey;
}

void TamsuProxyServerRequestHandler::setDispatcher(std::shared_ptr<Tamsu::IDispatcher> dispatcher)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dispatcher = std::move(dispatcher);
}
