// Arguments of the server-to-client callback service ProxyForClient.
include "tamsuproxycommon.thrift"

namespace cpp Tamsu.Proxy.Comm.Interface

struct ST_Package_Response_Header {
  1: i32 m_label,
  2: string m_strClientKey,
  3: i16 m_packageResult,
  4: i16 m_commResult,
  5: i16 m_ackResult,                // 0..255
  6: optional string m_msg
}

struct ST_OnePort_Response_Info {
  1: string m_strDeviceKey,
  2: string m_strProtocalTag,
  3: i8 m_nPackageRWType
}

struct ST_Device_List {
  1: list<tamsuproxycommon.ST_OneDeviceInfoPort_Data> m_list_deviceData
}

struct ST_Register_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strConnectionKey,
  3: string m_strServerName,
  4: string m_strServerVersion
}

struct ST_UnRegister_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strConnectionKey
}

struct ST_HandShake_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_server_HandShake
}

// No header: addressed by m_clientKey.
struct ST_ServerConnectStatus_Response {
  1: string m_clientKey,
  2: string m_connectionKey,
  3: string m_serverName,
  4: string m_serverVersion,
  5: bool m_serverStatus
}

struct ST_ReconnectSingleDeviceBegin_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey
}

struct ST_ReconnectSingleDeviceComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey,
  3: tamsuproxycommon.ST_OneDeviceInfoPort_Data m_deviceData
}

struct ST_ReconnectAllDevicesBegin_Response {
  1: ST_Package_Response_Header m_rspHeader
}

struct ST_ReconnectAllDevicesComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_Device_List m_deviceDataList
}

struct ST_AutoReportAllDevicesComplete_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_Device_List m_deviceDataList
}

struct ST_DeviceAutoReport_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd
}

struct ST_ProtolData_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  4: optional i8 m_bIsSubPackageOfCombination
}

struct ST_ProtolDataDoing_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: i8 m_process,
  4: optional i8 m_bIsSubPackageOfCombination,
  5: optional tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd
}

struct ST_ProtolDataFile_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  5: optional i8 m_bIsSubPackageOfCombination,
  6: optional bool m_bIsRequestLocalDevice
}

struct ST_ProtolDataFileDoing_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: i8 m_process,
  5: optional i8 m_bIsSubPackageOfCombination,
  6: optional tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  7: optional bool m_bIsRequestLocalDevice
}

struct ST_ProtolDataImage_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  5: i8 m_bIsSubPackageOfCombination,
  6: optional bool m_bIsRequestLocalDevice
}

struct ST_ProtolDataImageDoing_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_filePath,
  4: i8 m_process,
  5: i8 m_bIsSubPackageOfCombination,
  6: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  7: optional bool m_bIsRequestLocalDevice
}

struct ST_CombinationPackage_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: list<ST_ProtolData_Response> m_protoDataRsp_List
}

struct ST_ProtolDataStartOrEnd_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: string m_strDeviceKey,
  3: i32 m_nSpecailMsgId,
  4: i8 m_nStartOrEndFlag
}

struct ST_ModifyDeviceIp_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo,
  3: string m_strNewIpAddr,
  4: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd
}

// Carried by no method: the baud-rate reply travels as ST_ModifyDeviceIp_Response.
struct ST_ModifyComBaudRate_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: ST_OnePort_Response_Info m_onePort_RspInfo
}

struct ST_MakeDeviceExclusive_Response {
  1: ST_Package_Response_Header m_rspHeader
}

struct ST_EnableLocalServerHLHT_Response {
  1: ST_Package_Response_Header m_rspHeader,
  2: bool m_bIsEnabled
}
