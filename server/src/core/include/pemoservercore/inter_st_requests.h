#pragma once

// Request messages: each constructor sets its type code and the defaults below.
// Every member is initialised, also those that each producer sets anyway.

#include "interprotocolbase.h"
#include "thirdgenerationcommrequest_data.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace INTER_ST {

class PEMOSERVERMESSAGE_EXPORT Register_Request : public InterProtocolBase
{
public:
    Register_Request() { msgtype_ = MSG_REGISTER_REQUEST; }
    std::string m_strConnectionKey;      // the client's name for this server: address "_" port
    std::set<std::string> m_clientIpSet; // the client's IPv4 addresses
    std::uint16_t m_clientPort = 0;      // the client's callback listen port
    std::string m_userName;
    std::string m_password;
    std::string m_clientName;
    std::string m_clientVersion;
    std::string m_clientMACAddr;
    std::string m_clientOSName;
};

class PEMOSERVERMESSAGE_EXPORT UNRegister_Request : public InterProtocolBase
{
public:
    UNRegister_Request() { msgtype_ = MSG_UNREGISTER_REQUEST; }
    std::string m_userName;
    std::string m_password;
    std::string m_strConnectionKey;
};

class PEMOSERVERMESSAGE_EXPORT Handshake_Request : public InterProtocolBase
{
public:
    Handshake_Request() { msgtype_ = MSG_HANDSHAKE_REQUEST; }
    std::string m_handshake;
    std::string m_serverHandshake;
};

class PEMOSERVERMESSAGE_EXPORT ReconnectAllDevice_Request : public InterProtocolBase
{
public:
    ReconnectAllDevice_Request() { msgtype_ = MSG_RECONNECT_ALL_DEVICE_REQUEST; }
};

class PEMOSERVERMESSAGE_EXPORT Single_ReconnectDevice_Request : public InterProtocolBase
{
public:
    Single_ReconnectDevice_Request() { msgtype_ = MSG_SINGLE_RECONNECT_DEVICE_REQUEST; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT ProtolData_Request : public InterProtocolBase
{
public:
    ProtolData_Request() { msgtype_ = MSG_PROTOL_DATA_REQUEST; }
    std::string m_strLinkPortDesc; // empty in client requests
    std::string m_strDeviceKey;
    std::uint64_t m_timeout = 0;   // ms
    std::string m_strProtocolTag;  // "3rd-proto", "3rdKorvo-proto"
    std::uint8_t m_nPackageRWType = 255;
    ThirdGenerationCommRequest_Data m_request;
    bool m_bIsRegisterAddrSelfIncreasing = false;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataFile_Request : public InterProtocolBase
{
public:
    ProtolDataFile_Request() { msgtype_ = MSG_PROTOL_DATA_FILE_REQUEST; }
    // Writes the request's fields as one level-0 log line.
    void printDataInfo() const;

    std::string m_strLinkPortDesc;
    std::string m_strDeviceKey;
    std::string m_strFilePath;
    std::uint64_t m_timeout = 0;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    bool m_bIsRegisterAddrSelfIncreasing = false;
    bool m_bIsRequestLocalDevice = true;
    ThirdGenerationCommRequest_Data m_request;
};

class PEMOSERVERMESSAGE_EXPORT ProtolDataImageRequest : public ProtolDataFile_Request
{
public:
    ProtolDataImageRequest() { msgtype_ = MSG_PROTOL_DATA_IMAGE_REQUEST; }
    void printDataInfo() const;

    std::uint8_t m_nImageFormat = 0;
};

class PEMOSERVERMESSAGE_EXPORT ModifyBaudRate_Request : public InterProtocolBase
{
public:
    ModifyBaudRate_Request() { msgtype_ = MSG_MODIFY_BAUD_RATE_REQUEST; }
    std::string m_strLinkPortDesc;
    std::string m_strDeviceKey;
    std::uint64_t m_timeout = 0;
    std::int32_t m_nNewBaudRate = 0;
    std::uint8_t m_nPackageRWType = 255;
};

class PEMOSERVERMESSAGE_EXPORT SpecialProtolDataStartOrEnd_Request : public InterProtocolBase
{
public:
    SpecialProtolDataStartOrEnd_Request() { msgtype_ = MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST; }
    std::string m_strDeviceKey;
    std::int64_t m_nSpecialMsgId = -1;
    std::int32_t m_nStartOrEndFlag = 255;
    std::int64_t m_specialEndFlagTimeOut = 0;
    bool m_bIsEnabledSpecialPackForAllPort = false;
    bool m_isEnabledDeviceHeartBeat = false;
};

class PEMOSERVERMESSAGE_EXPORT ModifyDeviceIp_Request : public InterProtocolBase
{
public:
    ModifyDeviceIp_Request() { msgtype_ = MSG_MODIFY_DEVICE_IP_REQUEST; }
    std::string m_strDeviceKey;
    std::uint64_t m_timeout = 0;
    std::string m_strNewIpAddr;
    std::string m_strProtocolTag;
    std::uint8_t m_nPackageRWType = 255;
    ThirdGenerationCommRequest_Data m_request;
};

class PEMOSERVERMESSAGE_EXPORT CancelClientAllsend_Request : public InterProtocolBase
{
public:
    CancelClientAllsend_Request() { msgtype_ = MSG_CANCEL_CLIENT_ALL_SEND_REQUEST; }
};

class PEMOSERVERMESSAGE_EXPORT CancelClientRequestByPort_Request : public InterProtocolBase
{
public:
    CancelClientRequestByPort_Request() { msgtype_ = MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST; }
    std::string m_strDeviceKey;
};

class PEMOSERVERMESSAGE_EXPORT CombinationPackage_Request : public InterProtocolBase
{
public:
    CombinationPackage_Request() { msgtype_ = MSG_COMBINATION_PACKAGE_REQUEST; }
    // The base rule, and at least one element request.
    bool isValid() const override;

    std::vector<ProtolData_Request> m_listDataRequest;
    std::vector<ProtolDataFile_Request> m_listFileRequest;
};

class PEMOSERVERMESSAGE_EXPORT ExclusiveDevice_Request : public InterProtocolBase
{
public:
    ExclusiveDevice_Request() { msgtype_ = MSG_EXCLUSIVE_DEVICE_REQUEST; }
    void printDataInfo() const;

    std::string m_strDeviceKey;
    bool m_bMakeDeviceExclusive = false; // make exclusive (true) or release
    std::uint64_t m_timeout = 0;
};

class PEMOSERVERMESSAGE_EXPORT EnabledLocalServerHLHTRequest : public InterProtocolBase
{
public:
    EnabledLocalServerHLHTRequest() { msgtype_ = MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST; }
    bool m_bIsEnabledHLHT = false;
};

class PEMOSERVERMESSAGE_EXPORT ExitPemoServerRequest : public InterProtocolBase
{
public:
    ExitPemoServerRequest() { msgtype_ = MSG_EXIT_PEMO_SERVER_REQUEST; }
    std::string m_clientKey; // the RPC server carries the client key in packagekey_
};

} // namespace INTER_ST
