#pragma once

// Codes shared by every INTER_ST message: message types, link kinds, message
// sources and the server's internal client keys.

#include "pemoservermessage_global.h"

#include <cstdint>
#include <string>

namespace INTER_ST {

// Message type codes. Only the numbers are fixed; a message whose code is not one of
// these is invalid. 2012 and 5002 are valid although no request carries them
// (5002 is the type of the reply to a baud-rate change).
enum MSGType : std::int32_t {
    MSG_TYPE_NONE = 0,
    MSG_REGISTER_REQUEST = 1001,
    MSG_REGISTER_RESPONSE = 1002,
    MSG_UNREGISTER_REQUEST = 1003,
    MSG_UNREGISTER_RESPONSE = 1004,
    MSG_HANDSHAKE_REQUEST = 1005,
    MSG_HANDSHAKE_RESPONSE = 1006,
    MSG_SERVER_CONNECT_STATUS_RESPONSE = 1008,
    MSG_RECONNECT_ALL_DEVICE_REQUEST = 2001,
    MSG_RECONNECT_ALL_DEVICE_BEGIN_RESPONSE = 2002,
    MSG_RECONNECT_ALL_EQUIPMENT_COMPLETE_RESPONSE = 2004,
    MSG_SINGLE_RECONNECT_DEVICE_REQUEST = 2005,
    MSG_SINGLE_RECONNECT_DEVICE_BEGIN_RESPONSE = 2006,
    MSG_SINGLE_RECONNECT_DEVICE_COMPLETE_RESPONSE = 2008,
    MSG_AUTO_PUSH_CHANGE_DEVICE_LIST_RESPONSE = 2010,
    MSG_RESERVED_2012 = 2012,
    MSG_PROTOL_DATA_REQUEST = 3001,
    MSG_PROTOL_DATA_DOING_RESPONSE = 3002,
    MSG_PROTOL_DATA_RESPONSE = 3004,
    MSG_PROTOL_DATA_FILE_REQUEST = 4001,
    MSG_PROTOL_DATA_FILE_DOING_RESPONSE = 4002,
    MSG_PROTOL_DATA_FILE_RESPONSE = 4004,
    MSG_PROTOL_DATA_IMAGE_REQUEST = 4005,
    MSG_PROTOL_DATA_IMAGE_DOING_RESPONSE = 4006,
    MSG_PROTOL_DATA_IMAGE_RESPONSE = 4008,
    MSG_MODIFY_BAUD_RATE_REQUEST = 5001,
    MSG_MODIFY_BAUD_RATE_RESPONSE = 5002,
    MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST = 6001,
    MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE = 6002,
    MSG_MODIFY_DEVICE_IP_REQUEST = 7001,
    MSG_MODIFY_DEVICE_IP_RESPONSE = 7002,
    MSG_DEVICE_AUTO_REPORT_RESPONSE = 8002,
    MSG_CANCEL_CLIENT_ALL_SEND_REQUEST = 9001,
    MSG_CANCEL_CLIENT_ALL_REQUEST_RESPONSE = 9002,
    MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST = 9003,
    MSG_CANCEL_CLIENT_REQUEST_BY_PORT_RESPONSE = 9004,
    MSG_COMBINATION_PACKAGE_REQUEST = 10001,
    MSG_COMBINATION_PACKAGE_RESPONSE = 10002,
    MSG_EXCLUSIVE_DEVICE_REQUEST = 10011,
    MSG_EXCLUSIVE_DEVICE_RESPONSE = 10012,
    MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST = 10013,
    MSG_ENABLED_LOCAL_SERVER_HLHT_RESPONSE = 10014,
    MSG_EXIT_PEMO_SERVER_REQUEST = 10021
};

PEMOSERVERMESSAGE_EXPORT bool isValidMsgType(std::int32_t code);

// Link kind of a device port.
enum emLinkType : std::int32_t {
    LINK_TYPE_NONE = -1,
    LINK_TYPE_LAN = 0,
    LINK_TYPE_USB = 1,
    LINK_TYPE_COM = 2,
    LINK_TYPE_IPC = 3
};

// Origin of a message (InterProtocolBase::msgSourceType_).
enum emMsgSourceType : std::int32_t {
    MSG_SOURCE_CLIENT = 0,          // a client's RPC call; also UDP auto-reports
    MSG_SOURCE_SORT = 1,            // the device finder's sort-package request
    MSG_SOURCE_CASCADE = 2,         // the device finder's cascade query
    MSG_SOURCE_DEVICE_NAME = 3,     // the device finder's device-name query
    MSG_SOURCE_HEARTBEAT = 4,       // the device connection check
    MSG_SOURCE_CONNECTION_CLOSED = 5, // unregistration built when a client connection closes
    MSG_SOURCE_LINK_AUTO_REPORT = 6 // a device auto-report that arrived over a device link
};
constexpr std::int32_t MSG_SOURCE_MAX = MSG_SOURCE_LINK_AUTO_REPORT;

// Client keys of the server's own requests.
constexpr const char AUTO_CONNECT_DEVICE_CLIENT_KEY[] = "AUTO_CONNECT_DEVICE_CLIENT_KEY";
constexpr const char UI_CONNECT_DEVICE_CLIENT_KEY[] = "UI_CONNECT_DEVICE_CLIENT_KEY";
constexpr const char CHECK_DEVCONNECT_CLIENT_KEY[] = "CHECK_DEVCONNECT_CLIENT_KEY";
// True for the keys above: no client may register under them.
inline bool isServerInternalClientKey(const std::string& key)
{
    return key == AUTO_CONNECT_DEVICE_CLIENT_KEY || key == UI_CONNECT_DEVICE_CLIENT_KEY || key == CHECK_DEVCONNECT_CLIENT_KEY;
}
// Device key carried by the device finder's own data requests.
constexpr const char SERVER_INTER_DEVICE_FIND_UNKNOWN_DEVICE_KEY[] = "ServerInterDeviceFind-unknownDeviceKey";

} // namespace INTER_ST
