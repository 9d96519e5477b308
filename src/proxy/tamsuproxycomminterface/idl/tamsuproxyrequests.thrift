// Arguments of the client-to-server service ProxyForServer.
include "tamsuproxycommon.thrift"

namespace cpp Tamsu.Proxy.Comm.Interface

struct ST_Package_Request_Header {
  1: i32 m_label,
  2: string m_strClientKey,
  3: i32 m_timeout
}

struct ST_OnePort_Request_Info {
  1: string m_strDeviceKey,
  2: string m_strProtocalTag,
  3: i8 m_nPackageRWType
}

struct ST_Register_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_userName,
  3: string m_password,
  4: string m_strConnectionKey,
  5: set<string> m_client_ipSet,
  6: i16 m_client_port,              // carries the port unsigned
  7: string m_client_name,
  8: string m_client_version,
  9: string m_client_MACAddr,
  10: string m_client_OSName
}

struct ST_UnRegister_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_userName,
  3: string m_password,
  4: string m_strConnectionKey
}

struct ST_HandShake_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_handshake
}

struct ST_ReConnectSingle_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey
}

struct ST_ReConnectAll_Request {
  1: ST_Package_Request_Header m_requstHeader
}

struct ST_ProtolData_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  4: bool m_bIsRegisterAddrSelfIncreasing
}

struct ST_ProtolDataFile_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  4: string m_strFilePath,
  5: bool m_bBroadcast,
  6: bool m_bIsRegisterAddrSelfIncreasing,
  7: optional bool m_bIsRequestLocalDevice
}

// Field 5 does not exist.
struct ST_ProtolDataImage_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  4: string m_strFilePath,
  6: bool m_bIsRegisterAddrSelfIncreasing,
  7: i8 m_nImageFormat,
  8: optional bool m_bIsRequestLocalDevice
}

struct ST_ProtolDataStartOrEnd_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: i32 m_nSpecailMsgId,
  4: i8 m_nStartOrEndFlag,           // EN_StartOrEnd values
  5: i32 m_specialEndFlagTimeOut,
  6: bool m_bIsEnabledSpecialPackForAllPort,
  7: optional bool m_isEnabledDeviceHeartBeat
}

struct ST_ModifyDeviceIP_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: ST_OnePort_Request_Info m_onePort_RequstInfo,
  3: tamsuproxycommon.ST_ProtoData_ThirdGenerationComm m_tgcrd,
  4: string m_strNewIpAddr
}

struct ST_CancelOnePortMsg_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey
}

struct ST_CancelAllPortMsg_Request {
  1: ST_Package_Request_Header m_requstHeader
}

struct ST_CombinationPackage_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: list<ST_ProtolData_Request> m_list_requestData
}

struct ST_ModifyComBaudRate_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: i32 m_nNewBaudRate
}

struct ST_MakeDeviceExclusive_Request {
  1: ST_Package_Request_Header m_requstHeader,
  2: string m_strDeviceKey,
  3: bool m_bMakeDeviceExclusive
}

struct ST_EnabledLocalServerHLHT {
  1: ST_Package_Request_Header m_requstHeader,
  2: bool m_bIsEnabledHLHT
}

// No header: the client key stands alone.
struct ST_ExitPemoServer {
  1: string m_clientKey
}
