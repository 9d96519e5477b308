#pragma once

// Reply messages. Every reply but the server-status push carries a result triple
// (Pemo_Response); each constructor sets its type code.

#include "deviceportdata.h"
#include "pemo_response.h"
#include "thirdgenerationcommresponse_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace INTER_ST {

class PEMOSERVERMESSAGE_EXPORT Register_Response : public Pemo_Response
{
public:
    Register_Response() { msgtype_ = MSG_REGISTER_RESPONSE; }
    std::string m_strReserved;      // left empty by the server
    std::string m_strConnectionKey;
    std::string m_strServerName;    // program name "_" server key
    std::string m_strServerVersion; // external server version
};

class PEMOSERVERMESSAGE_EXPORT UNRegister_Response : public Pemo_Response
{
public:
    UNRegister_Response() { msgtype_ = MSG_UNREGISTER_RESPONSE; }
    std::string m_strConnectionKey;
};

class PEMOSERVERMESSAGE_EXPORT Handshake_Response : public Pemo_Response
{
public:
    Handshake_Response() { msgtype_ = MSG_HANDSHAKE_RESPONSE; }
    std::string m_strServerHandshake;
};

class PEMOSERVERMESSAGE_EXPORT ReconnectAllDeviceBegin_Response : public Pemo_Response
{
public:
    ReconnectAllDeviceBegin_Response() { msgtype_ = MSG_RECONNECT_ALL_DEVICE_BEGIN_RESPONSE; }
};

class PEMOSERVERMESSAGE_EXPORT ReconnectAllEquipmentComplete_Response : public Pemo_Response
{
public:
    ReconnectAllEquipmentComplete_Response() { msgtype_ = MSG_RECONNECT_ALL_EQUIPMENT_COMPLETE_RESPONSE; }
    std::vector<DevicePortData> m_deviceDataList;
};

class PEMOSERVERMESSAGE_EXPORT Single_ReconnectDeviceBegin_Response : public Pemo_Response
{
public:
    Single_ReconnectDeviceBegin_Response() { msgtype_ = MSG_SINGLE_RECONNECT_DEVICE_BEGIN_RESPONSE; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT Single_ReconnectDeviceComplete_Response : public Pemo_Response
{
public:
    Single_ReconnectDeviceComplete_Response() { msgtype_ = MSG_SINGLE_RECONNECT_DEVICE_COMPLETE_RESPONSE; }
    std::string m_strDeviceKey;
    DevicePortData m_deviceData;
};

class PEMOSERVERMESSAGE_EXPORT AutoPushChangeDeviceList_Response : public Pemo_Response
{
public:
    AutoPushChangeDeviceList_Response() { msgtype_ = MSG_AUTO_PUSH_CHANGE_DEVICE_LIST_RESPONSE; }
    std::vector<DevicePortData> m_deviceDataList;
};

class PEMOSERVERMESSAGE_EXPORT ProtolData_Response : public Pemo_Response
{
public:
    ProtolData_Response() { msgtype_ = MSG_PROTOL_DATA_RESPONSE; }
    std::string m_strDeviceKey;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    ThirdGenerationCommResponse_Data m_response;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataDoing_Response : public Pemo_Response
{
public:
    ProtolDataDoing_Response() { msgtype_ = MSG_PROTOL_DATA_DOING_RESPONSE; }
    std::string m_strDeviceKey;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    std::uint8_t m_process = 0; // progress of a multi-frame transfer
    ThirdGenerationCommResponse_Data m_response;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataFile_Response : public Pemo_Response
{
public:
    ProtolDataFile_Response() { msgtype_ = MSG_PROTOL_DATA_FILE_RESPONSE; }
    std::string m_strDeviceKey;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    std::string m_filePath;
    ThirdGenerationCommResponse_Data m_response;
    bool m_bIsRequestLocalDevice = true;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataFileDoing_Response : public Pemo_Response
{
public:
    ProtolDataFileDoing_Response() { msgtype_ = MSG_PROTOL_DATA_FILE_DOING_RESPONSE; }
    std::string m_strDeviceKey;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    std::string m_filePath;
    std::uint8_t m_process = 0;
    ThirdGenerationCommResponse_Data m_response;
    bool m_bIsRequestLocalDevice = true;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataImageResponse : public ProtolDataFile_Response
{
public:
    ProtolDataImageResponse() { msgtype_ = MSG_PROTOL_DATA_IMAGE_RESPONSE; }
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataImageDoingResponse : public ProtolDataFileDoing_Response
{
public:
    ProtolDataImageDoingResponse() { msgtype_ = MSG_PROTOL_DATA_IMAGE_DOING_RESPONSE; }
};

class PEMOSERVERMESSAGE_EXPORT SpecialProtolDataStartOrEnd_Response : public Pemo_Response
{
public:
    SpecialProtolDataStartOrEnd_Response() { msgtype_ = MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT ModifyDeviceIp_Response : public Pemo_Response
{
public:
    ModifyDeviceIp_Response() { msgtype_ = MSG_MODIFY_DEVICE_IP_RESPONSE; }
    std::string m_strDeviceKey;
    std::uint64_t m_timeout = 0;
    std::string m_strNewIpAddr;
    std::uint8_t m_nPackageRWType = 255;
    std::string m_strProtocolTag;
    ThirdGenerationCommResponse_Data m_response;
};

class PEMOSERVERMESSAGE_EXPORT DeviceAutoReport_Response : public Pemo_Response
{
public:
    DeviceAutoReport_Response() { msgtype_ = MSG_DEVICE_AUTO_REPORT_RESPONSE; }
    std::string m_strDeviceKey;
    std::string m_strLinkPortDesc; // port that reported
    ThirdGenerationCommResponse_Data m_response;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
};

class PEMOSERVERMESSAGE_EXPORT CancelClientAllRequest_Response : public Pemo_Response
{
public:
    CancelClientAllRequest_Response() { msgtype_ = MSG_CANCEL_CLIENT_ALL_REQUEST_RESPONSE; }
};

class PEMOSERVERMESSAGE_EXPORT CancelClientRequestByPort_Response : public Pemo_Response
{
public:
    CancelClientRequestByPort_Response() { msgtype_ = MSG_CANCEL_CLIENT_REQUEST_BY_PORT_RESPONSE; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT CombinationPackage_Response : public Pemo_Response
{
public:
    CombinationPackage_Response() { msgtype_ = MSG_COMBINATION_PACKAGE_RESPONSE; }
    std::vector<ProtolData_Response> m_listDataResponse;
    std::vector<ProtolDataFile_Response> m_listFileResponse;
};

class PEMOSERVERMESSAGE_EXPORT ExclusiveDevice_Response : public Pemo_Response
{
public:
    ExclusiveDevice_Response() { msgtype_ = MSG_EXCLUSIVE_DEVICE_RESPONSE; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT EnabledLocalServerHLHTResponse : public Pemo_Response
{
public:
    EnabledLocalServerHLHTResponse() { msgtype_ = MSG_ENABLED_LOCAL_SERVER_HLHT_RESPONSE; }
};

// Server status pushed to every registered client (no result triple).
class PEMOSERVERMESSAGE_EXPORT ServerConnectStatus_Response : public InterProtocolBase
{
public:
    ServerConnectStatus_Response() { msgtype_ = MSG_SERVER_CONNECT_STATUS_RESPONSE; }
    std::string m_connectionKey;
    std::string m_serverName;
    std::string m_serverVersion;
    std::string m_clientKey;
    bool m_serverStatus = false; // true while the server runs
};

} // namespace INTER_ST
