#include "tamsuproxyserver/replyconversions.h"

#include <pemologger/pemospdlog.h>
#include <pemoservercore/inter_st_responses.h>

#include <cmath>

namespace Tamsu { namespace Proxy { namespace Server {

namespace {

std::string textOf(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The reply read as the class of its type code; std::bad_cast when it is another.
template <class Reply>
const Reply& as(const INTER_ST::InterProtocolBase& message)
{
    return dynamic_cast<const Reply&>(message);
}

template <class Response, class Reply>
Response withHeader(const INTER_ST::InterProtocolBase& message, bool withClientKey = false)
{
    Response response;
    fillResponseHeader(as<Reply>(message), response.m_rspHeader, withClientKey);
    return response;
}

void fillDeviceList(const std::vector<INTER_ST::DevicePortData>& ports, Rpc::ST_Device_List& list)
{
    list.m_list_deviceData.clear();
    list.m_list_deviceData.reserve(ports.size());
    for (const INTER_ST::DevicePortData& port : ports) {
        Rpc::ST_OneDeviceInfoPort_Data data;
        fillDeviceInfoPortData(port, data);
        list.m_list_deviceData.push_back(std::move(data));
    }
}

// Header and port information of a reply about one device port.
template <class Response, class Reply>
Response withPort(const Reply& reply)
{
    Response response;
    fillResponseHeader(reply, response.m_rspHeader, false);
    fillOnePortResponseInfo(reply.m_strDeviceKey, reply.m_strProtocolTag, reply.m_nPackageRWType,
                            response.m_onePort_RspInfo);
    return response;
}

template <class Response, class Reply>
Response fileLikeResponse(const INTER_ST::InterProtocolBase& message)
{
    const Reply& reply = as<Reply>(message);
    auto response = withPort<Response>(reply);
    response.m_filePath = reply.m_filePath;
    response.__set_m_bIsRequestLocalDevice(reply.m_bIsRequestLocalDevice);
    return response;
}

} // namespace

void fillResponseHeader(const INTER_ST::Pemo_Response& reply, Rpc::ST_Package_Response_Header& header, bool withClientKey)
{
    header.m_label = static_cast<std::int32_t>(reply.proxyLabelNo & 0xFFFFFFFFu);
    header.m_packageResult = static_cast<std::int16_t>(reply.m_errorCode.m_PackageResults & 0xFFFF);
    header.m_commResult = static_cast<std::int16_t>(reply.m_errorCode.m_commResult & 0xFFFF);
    header.m_ackResult = static_cast<std::int16_t>(reply.m_errorCode.m_nAckResult);
    header.__set_m_msg(reply.m_errorCode.m_strMsg);
    if (withClientKey) {
        header.m_strClientKey = reply.packagekey_;
    }
}

void fillOnePortResponseInfo(const std::string& deviceKey, const std::string& protocolTag, std::uint8_t readWriteCode,
                             Rpc::ST_OnePort_Response_Info& info)
{
    info.m_strDeviceKey = deviceKey;
    info.m_strProtocalTag = protocolTag;
    info.m_nPackageRWType = static_cast<std::int8_t>(readWriteCode);
}

void fillThirdGenerationComm(const INTER_ST::ThirdGenerationCommResponse_Data& frame, Rpc::ST_ProtoData_ThirdGenerationComm& tgcrd)
{
    tgcrd.m_sourceAddress = static_cast<std::int8_t>(frame.sourceAddress);
    tgcrd.m_destinationAddress = static_cast<std::int8_t>(frame.destinationAddress);
    tgcrd.m_deviceType = static_cast<std::int8_t>(frame.deviceType);
    tgcrd.m_portAddress = static_cast<std::int8_t>(frame.portAddress);
    tgcrd.m_boardAddress = textOf(frame.boardAddress);
    tgcrd.m_code = static_cast<std::int8_t>(frame.code);
    tgcrd.m_reserved = static_cast<std::int8_t>(frame.reserved);
    tgcrd.m_registerUnitAddress = textOf(frame.registerUnitAddress);
    tgcrd.m_validDataLength = static_cast<std::int32_t>(frame.validDataLength);
    tgcrd.m_data = textOf(frame.data);
}

void fillDeviceInfoPortData(const INTER_ST::DevicePortData& port, Rpc::ST_OneDeviceInfoPort_Data& data)
{
    data.m_strDeviceKey = port.deviceKey;
    data.m_strLinkPortDesc = port.linkPortDesc;
    data.__set_m_deviceLinkStatus(port.deviceLinkStatus);
    data.m_deviceTypeCount = static_cast<std::int32_t>(port.cascadeDatas.size());
    // The serving server's addresses, as text.
    data.m_netCardList.clear();
    data.m_netCardList.insert(port.serverInfo.ipAddresses.begin(), port.serverInfo.ipAddresses.end());
    data.m_cascadelist.clear();
    data.m_cascadelist.reserve(port.cascadeDatas.size());
    for (const INTER_ST::CascadeData& cascade : port.cascadeDatas) {
        Rpc::ST_Cascade_Data record;
        fillCascadeData(cascade, record);
        data.m_cascadelist.push_back(std::move(record));
    }
}

void fillCascadeData(const INTER_ST::CascadeData& cascade, Rpc::ST_Cascade_Data& data)
{
    data.m_strCascadeDevKey = cascade.cascadeDeviceKey;
    data.m_moduleID = static_cast<std::int16_t>(cascade.moduleId);
    data.m_firstSenderSN = cascade.firstSenderSN;
    data.m_nMaxHugePacketLen = cascade.maxHugePacketLen;
    data.m_linkType = static_cast<Rpc::EN_LinkType::type>(cascade.linkType);
    data.m_deviceMAC = cascade.deviceMacAddr;
    data.m_strLinkPortDesc = cascade.linkPortDesc;
    data.__set_m_communicationProtocol(static_cast<std::int32_t>(std::trunc(cascade.communicationProtocol)));
    setCascadeAdditionalInfo(data, cascade);
}

void setCascadeAdditionalInfo(Rpc::ST_Cascade_Data& data, const INTER_ST::CascadeData& cascade)
{
    switch (cascade.linkType) {
    case INTER_ST::LINK_TYPE_NONE:
        break;
    case INTER_ST::LINK_TYPE_LAN:
        data.m_lanAdditionalInfo.m_strCommunicationIp = cascade.lanAdditional.communicationIp;
        data.m_lanAdditionalInfo.m_nCommunicationPort = static_cast<std::int16_t>(cascade.lanAdditional.communicationPort);
        data.m_lanAdditionalInfo.m_strSubnetMask = cascade.lanAdditional.subnetMask;
        data.m_lanAdditionalInfo.m_strNetGateway = cascade.lanAdditional.netGateway;
        data.m_lanAdditionalInfo.__set_m_strDeviceNetCardIp(cascade.lanAdditional.localNetCardIp);
        data.m_lanAdditionalInfo.__set_m_strDeviceNetCardInterfaceName(cascade.lanAdditional.deviceNetCardInterfaceName);
        break;
    case INTER_ST::LINK_TYPE_USB:
        // The client reads the USB name for USB links.
        data.m_usbAdditionalInfo.m_strUsbCommunicationName = cascade.usbAdditional.usbCommunicationName;
        break;
    case INTER_ST::LINK_TYPE_COM:
        data.m_comAdditionalInfo.m_strComName = cascade.comAdditional.comName;
        data.m_comAdditionalInfo.m_nBaudRate = cascade.comAdditional.baudRate;
        break;
    default:
        PEMO_LOG(3, "setCascadeAdditionalInfo ,unknown linkType:%d", static_cast<int>(cascade.linkType));
        break;
    }
}

void fillProtolDataResponse(const INTER_ST::ProtolData_Response& reply, Rpc::ST_ProtolData_Response& response, bool inCombination)
{
    fillResponseHeader(reply, response.m_rspHeader, false);
    fillOnePortResponseInfo(reply.m_strDeviceKey, reply.m_strProtocolTag, reply.m_nPackageRWType, response.m_onePort_RspInfo);
    fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    if (inCombination) {
        // Inside a combination reply the element's message does not travel.
        response.m_rspHeader.m_msg = reply.m_errorCode.m_strMsg;
        response.m_rspHeader.__isset.m_msg = false;
    } else {
        response.__set_m_bIsSubPackageOfCombination(reply.bIsSubPackageOfCombination ? 1 : 0);
    }
}

Rpc::ST_Register_Response toRegisterResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_Register_Response, INTER_ST::Register_Response>(message);
    const auto& reply = as<INTER_ST::Register_Response>(message);
    response.m_strConnectionKey = reply.m_strConnectionKey;
    response.m_strServerVersion = reply.m_strServerVersion;
    return response;
}

Rpc::ST_UnRegister_Response toUnRegisterResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_UnRegister_Response, INTER_ST::UNRegister_Response>(message);
    response.m_strConnectionKey = as<INTER_ST::UNRegister_Response>(message).m_strConnectionKey;
    return response;
}

Rpc::ST_HandShake_Response toHandShakeResponse(const INTER_ST::InterProtocolBase& message)
{
    const auto& reply = as<INTER_ST::Handshake_Response>(message);
    Rpc::ST_HandShake_Response response;
    response.m_rspHeader.m_label = static_cast<std::int32_t>(reply.proxyLabelNo & 0xFFFFFFFFu);
    response.m_server_HandShake = reply.m_strServerHandshake;
    return response;
}

Rpc::ST_ServerConnectStatus_Response toServerConnectStatusResponse(const INTER_ST::InterProtocolBase& message)
{
    const auto& reply = as<INTER_ST::ServerConnectStatus_Response>(message);
    Rpc::ST_ServerConnectStatus_Response response;
    response.m_clientKey = reply.m_clientKey;
    response.m_connectionKey = reply.m_connectionKey;
    response.m_serverName = reply.m_serverName;
    response.m_serverVersion = reply.m_serverVersion;
    response.m_serverStatus = reply.m_serverStatus;
    return response;
}

Rpc::ST_ReconnectAllDevicesBegin_Response toReconnectAllDevicesBeginResponse(const INTER_ST::InterProtocolBase& message)
{
    return withHeader<Rpc::ST_ReconnectAllDevicesBegin_Response, INTER_ST::ReconnectAllDeviceBegin_Response>(message);
}

Rpc::ST_ReconnectAllDevicesComplete_Response toReconnectAllDevicesCompleteResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_ReconnectAllDevicesComplete_Response, INTER_ST::ReconnectAllEquipmentComplete_Response>(message);
    fillDeviceList(as<INTER_ST::ReconnectAllEquipmentComplete_Response>(message).m_deviceDataList, response.m_deviceDataList);
    return response;
}

Rpc::ST_ReconnectSingleDeviceBegin_Response toReconnectSingleDeviceBeginResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_ReconnectSingleDeviceBegin_Response, INTER_ST::Single_ReconnectDeviceBegin_Response>(message);
    response.m_strDeviceKey = as<INTER_ST::Single_ReconnectDeviceBegin_Response>(message).m_strDeviceKey;
    return response;
}

Rpc::ST_ReconnectSingleDeviceComplete_Response toReconnectSingleDeviceCompleteResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response =
        withHeader<Rpc::ST_ReconnectSingleDeviceComplete_Response, INTER_ST::Single_ReconnectDeviceComplete_Response>(message);
    const auto& reply = as<INTER_ST::Single_ReconnectDeviceComplete_Response>(message);
    response.m_strDeviceKey = reply.m_strDeviceKey;
    fillDeviceInfoPortData(reply.m_deviceData, response.m_deviceData);
    return response;
}

Rpc::ST_AutoReportAllDevicesComplete_Response toAutoReportAllDevicesResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_AutoReportAllDevicesComplete_Response, INTER_ST::AutoPushChangeDeviceList_Response>(message);
    fillDeviceList(as<INTER_ST::AutoPushChangeDeviceList_Response>(message).m_deviceDataList, response.m_deviceDataList);
    return response;
}

Rpc::ST_ProtolDataDoing_Response toProtolDataDoingResponse(const INTER_ST::InterProtocolBase& message)
{
    const auto& reply = as<INTER_ST::ProtolDataDoing_Response>(message);
    auto response = withPort<Rpc::ST_ProtolDataDoing_Response>(reply);
    response.m_process = static_cast<std::int8_t>(reply.m_process);
    response.__set_m_bIsSubPackageOfCombination(reply.bIsSubPackageOfCombination ? 1 : 0);
    return response;
}

Rpc::ST_ProtolData_Response toProtolDataResponse(const INTER_ST::InterProtocolBase& message)
{
    Rpc::ST_ProtolData_Response response;
    fillProtolDataResponse(as<INTER_ST::ProtolData_Response>(message), response, false);
    return response;
}

Rpc::ST_ProtolDataFileDoing_Response toProtolDataFileDoingResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = fileLikeResponse<Rpc::ST_ProtolDataFileDoing_Response, INTER_ST::ProtolDataFileDoing_Response>(message);
    const auto& reply = as<INTER_ST::ProtolDataFileDoing_Response>(message);
    response.m_process = static_cast<std::int8_t>(reply.m_process);
    response.__set_m_bIsSubPackageOfCombination(reply.bIsSubPackageOfCombination ? 1 : 0);
    // A read for a client elsewhere gets its bytes in the replies.
    if (!reply.m_bIsRequestLocalDevice && reply.m_nPackageRWType == 0) {
        fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
        response.__isset.m_tgcrd = true;
    }
    return response;
}

Rpc::ST_ProtolDataFile_Response toProtolDataFileResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = fileLikeResponse<Rpc::ST_ProtolDataFile_Response, INTER_ST::ProtolDataFile_Response>(message);
    response.__set_m_bIsSubPackageOfCombination(message.bIsSubPackageOfCombination ? 1 : 0);
    const auto& reply = as<INTER_ST::ProtolDataFile_Response>(message);
    if (!reply.m_bIsRequestLocalDevice && reply.m_nPackageRWType == 0)
        fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    return response;
}

Rpc::ST_ProtolDataImageDoing_Response toProtolDataImageDoingResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = fileLikeResponse<Rpc::ST_ProtolDataImageDoing_Response, INTER_ST::ProtolDataImageDoingResponse>(message);
    const auto& reply = as<INTER_ST::ProtolDataImageDoingResponse>(message);
    response.m_process = static_cast<std::int8_t>(reply.m_process);
    response.m_bIsSubPackageOfCombination = reply.bIsSubPackageOfCombination ? 1 : 0;
    fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    return response;
}

Rpc::ST_ProtolDataImage_Response toProtolDataImageResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = fileLikeResponse<Rpc::ST_ProtolDataImage_Response, INTER_ST::ProtolDataImageResponse>(message);
    const auto& reply = as<INTER_ST::ProtolDataImageResponse>(message);
    response.m_bIsSubPackageOfCombination = reply.bIsSubPackageOfCombination ? 1 : 0;
    fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    return response;
}

Rpc::ST_ModifyDeviceIp_Response toModifyDeviceIpResponse(const INTER_ST::InterProtocolBase& message)
{
    const auto& reply = as<INTER_ST::ModifyDeviceIp_Response>(message);
    auto response = withPort<Rpc::ST_ModifyDeviceIp_Response>(reply);
    response.m_strNewIpAddr = reply.m_strNewIpAddr;
    fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    return response;
}

Rpc::ST_ProtolDataStartOrEnd_Response toProtolDataStartOrEndResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_ProtolDataStartOrEnd_Response, INTER_ST::SpecialProtolDataStartOrEnd_Response>(message);
    response.m_strDeviceKey = as<INTER_ST::SpecialProtolDataStartOrEnd_Response>(message).m_strDeviceKey;
    return response;
}

Rpc::ST_DeviceAutoReport_Response toDeviceAutoReportResponse(const INTER_ST::InterProtocolBase& message)
{
    const auto& reply = as<INTER_ST::DeviceAutoReport_Response>(message);
    auto response = withPort<Rpc::ST_DeviceAutoReport_Response>(reply);
    // A report answers no request: its label is the report frame's own.
    response.m_rspHeader.m_label = reply.m_response.label;
    fillThirdGenerationComm(reply.m_response, response.m_tgcrd);
    return response;
}

Rpc::ST_CombinationPackage_Response toCombinationPackageResponse(const INTER_ST::InterProtocolBase& message)
{
    auto response = withHeader<Rpc::ST_CombinationPackage_Response, INTER_ST::CombinationPackage_Response>(message);
    const auto& reply = as<INTER_ST::CombinationPackage_Response>(message);
    response.m_protoDataRsp_List.clear();
    for (const INTER_ST::ProtolData_Response& element : reply.m_listDataResponse) {
        Rpc::ST_ProtolData_Response data;
        fillProtolDataResponse(element, data, true);
        data.__set_m_bIsSubPackageOfCombination(reply.bIsSubPackageOfCombination ? 1 : 0);
        response.m_protoDataRsp_List.push_back(std::move(data));
    }
    return response;
}

Rpc::ST_MakeDeviceExclusive_Response toMakeDeviceExclusiveResponse(const INTER_ST::InterProtocolBase& message)
{
    return withHeader<Rpc::ST_MakeDeviceExclusive_Response, INTER_ST::Pemo_Response>(message, true);
}

Rpc::ST_EnableLocalServerHLHT_Response toEnableLocalServerHLHTResponse(const INTER_ST::InterProtocolBase& message)
{
    return withHeader<Rpc::ST_EnableLocalServerHLHT_Response, INTER_ST::Pemo_Response>(message, true);
}

} } } // namespace Tamsu::Proxy::Server
