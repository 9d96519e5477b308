#include "pemoservercore/interprotocolbase.h"

namespace INTER_ST {

bool isValidMsgType(std::int32_t code)
{
    switch (code) {
    case MSG_REGISTER_REQUEST:
    case MSG_REGISTER_RESPONSE:
    case MSG_UNREGISTER_REQUEST:
    case MSG_UNREGISTER_RESPONSE:
    case MSG_HANDSHAKE_REQUEST:
    case MSG_HANDSHAKE_RESPONSE:
    case MSG_SERVER_CONNECT_STATUS_RESPONSE:
    case MSG_RECONNECT_ALL_DEVICE_REQUEST:
    case MSG_RECONNECT_ALL_DEVICE_BEGIN_RESPONSE:
    case MSG_RECONNECT_ALL_EQUIPMENT_COMPLETE_RESPONSE:
    case MSG_SINGLE_RECONNECT_DEVICE_REQUEST:
    case MSG_SINGLE_RECONNECT_DEVICE_BEGIN_RESPONSE:
    case MSG_SINGLE_RECONNECT_DEVICE_COMPLETE_RESPONSE:
    case MSG_AUTO_PUSH_CHANGE_DEVICE_LIST_RESPONSE:
    case MSG_RESERVED_2012:
    case MSG_PROTOL_DATA_REQUEST:
    case MSG_PROTOL_DATA_DOING_RESPONSE:
    case MSG_PROTOL_DATA_RESPONSE:
    case MSG_PROTOL_DATA_FILE_REQUEST:
    case MSG_PROTOL_DATA_FILE_DOING_RESPONSE:
    case MSG_PROTOL_DATA_FILE_RESPONSE:
    case MSG_PROTOL_DATA_IMAGE_REQUEST:
    case MSG_PROTOL_DATA_IMAGE_DOING_RESPONSE:
    case MSG_PROTOL_DATA_IMAGE_RESPONSE:
    case MSG_MODIFY_BAUD_RATE_REQUEST:
    case MSG_MODIFY_BAUD_RATE_RESPONSE:
    case MSG_SPECIAL_PROTOL_DATA_START_OR_END_REQUEST:
    case MSG_SPECIAL_PROTOL_DATA_START_OR_END_RESPONSE:
    case MSG_MODIFY_DEVICE_IP_REQUEST:
    case MSG_MODIFY_DEVICE_IP_RESPONSE:
    case MSG_DEVICE_AUTO_REPORT_RESPONSE:
    case MSG_CANCEL_CLIENT_ALL_SEND_REQUEST:
    case MSG_CANCEL_CLIENT_ALL_REQUEST_RESPONSE:
    case MSG_CANCEL_CLIENT_REQUEST_BY_PORT_REQUEST:
    case MSG_CANCEL_CLIENT_REQUEST_BY_PORT_RESPONSE:
    case MSG_COMBINATION_PACKAGE_REQUEST:
    case MSG_COMBINATION_PACKAGE_RESPONSE:
    case MSG_EXCLUSIVE_DEVICE_REQUEST:
    case MSG_EXCLUSIVE_DEVICE_RESPONSE:
    case MSG_ENABLED_LOCAL_SERVER_HLHT_REQUEST:
    case MSG_ENABLED_LOCAL_SERVER_HLHT_RESPONSE:
    case MSG_EXIT_PEMO_SERVER_REQUEST:
        return true;
    default:
        return false;
    }
}

InterProtocolBase::~InterProtocolBase() = default;

bool InterProtocolBase::isValid() const
{
    return isValidMsgType(msgtype_) && !packagekey_.empty() && msgSourceType_ <= MSG_SOURCE_MAX;
}

std::string InterProtocolBase::toText() const
{
    std::string text;
    text.reserve(packagekey_.size() + 160);
    text.append(", msgtype_: ").append(std::to_string(static_cast<std::int32_t>(msgtype_)));
    text.append(", packagekey_: ").append(packagekey_);
    text.append(", proxyLabelNo: ").append(std::to_string(proxyLabelNo));
    text.append(", msgSourceType_: ").append(std::to_string(msgSourceType_));
    text.append(", bIsSubPackageOfCombination(bool): ").append(bIsSubPackageOfCombination ? "1" : "0");
    return text;
}

} // namespace INTER_ST
