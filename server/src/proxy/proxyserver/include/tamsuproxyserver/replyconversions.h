#pragma once

// Conversions from the core's INTER_ST replies to the ST_ response structures. Each
// fills a freshly built structure; optional fields are set through their setters where
// they must travel.

#include "tamsuproxyserver_global.h"

#include "tamsuproxyresponses_types.h"

namespace INTER_ST {
class CascadeData;
class DevicePortData;
class InterProtocolBase;
class Pemo_Response;
class ThirdGenerationCommResponse_Data;
class ProtolData_Response;
}

namespace Tamsu { namespace Proxy { namespace Server {

namespace Rpc = Tamsu::Proxy::Comm::Interface;

// Label (low 32 bits), the three results (low 16 bits; the acknowledge code 0..255) and
// the message text, always marked present; the client key only when withClientKey.
TAMSUPROXYSERVER_EXPORT void fillResponseHeader(const INTER_ST::Pemo_Response& reply, Rpc::ST_Package_Response_Header& header,
                                                bool withClientKey);
TAMSUPROXYSERVER_EXPORT void fillOnePortResponseInfo(const std::string& deviceKey, const std::string& protocolTag,
                                                     std::uint8_t readWriteCode, Rpc::ST_OnePort_Response_Info& info);
TAMSUPROXYSERVER_EXPORT void fillThirdGenerationComm(const INTER_ST::ThirdGenerationCommResponse_Data& frame,
                                                     Rpc::ST_ProtoData_ThirdGenerationComm& tgcrd);
TAMSUPROXYSERVER_EXPORT void fillDeviceInfoPortData(const INTER_ST::DevicePortData& port, Rpc::ST_OneDeviceInfoPort_Data& data);
TAMSUPROXYSERVER_EXPORT void fillCascadeData(const INTER_ST::CascadeData& cascade, Rpc::ST_Cascade_Data& data);
// The link details by link type: LAN fills the LAN record (both card fields present),
// USB and COM their own records, -1 nothing; any other type is logged as unknown.
TAMSUPROXYSERVER_EXPORT void setCascadeAdditionalInfo(Rpc::ST_Cascade_Data& data, const INTER_ST::CascadeData& cascade);
// A final data reply; inCombination marks an element of a combination reply, whose
// message text is stored without being marked present.
TAMSUPROXYSERVER_EXPORT void fillProtolDataResponse(const INTER_ST::ProtolData_Response& reply,
                                                    Rpc::ST_ProtolData_Response& response, bool inCombination);

// The conversion of every reply type that has a response structure. Each reads the
// message as the class that belongs to its type code.
TAMSUPROXYSERVER_EXPORT Rpc::ST_Register_Response toRegisterResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_UnRegister_Response toUnRegisterResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_HandShake_Response toHandShakeResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ServerConnectStatus_Response toServerConnectStatusResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ReconnectAllDevicesBegin_Response toReconnectAllDevicesBeginResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ReconnectAllDevicesComplete_Response toReconnectAllDevicesCompleteResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ReconnectSingleDeviceBegin_Response toReconnectSingleDeviceBeginResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ReconnectSingleDeviceComplete_Response toReconnectSingleDeviceCompleteResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_AutoReportAllDevicesComplete_Response toAutoReportAllDevicesResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataDoing_Response toProtolDataDoingResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolData_Response toProtolDataResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataFileDoing_Response toProtolDataFileDoingResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataFile_Response toProtolDataFileResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataImageDoing_Response toProtolDataImageDoingResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataImage_Response toProtolDataImageResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ModifyDeviceIp_Response toModifyDeviceIpResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_ProtolDataStartOrEnd_Response toProtolDataStartOrEndResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_DeviceAutoReport_Response toDeviceAutoReportResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_CombinationPackage_Response toCombinationPackageResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_MakeDeviceExclusive_Response toMakeDeviceExclusiveResponse(const INTER_ST::InterProtocolBase& message);
TAMSUPROXYSERVER_EXPORT Rpc::ST_EnableLocalServerHLHT_Response toEnableLocalServerHLHTResponse(const INTER_ST::InterProtocolBase& message);

} } } // namespace Tamsu::Proxy::Server
