#pragma once
// Codes of the device-operation library: error codes, operation kinds and results.

namespace ControlEnum {

enum enum_ErrorCode {
    EC_Success = 0,
    EC_SpecialModeRefused = 3054,
    EC_Refused = 9000,
    EC_DeviceNotFound = 9001,
    EC_InvalidArgument = 9002,
    EC_Timeout = 9005,
    EC_ServerPathMissing = 9006,
    EC_ServerVersionInvalid = 9007,
    EC_Cancelled = 9008,
    EC_DeviceReadFailed = 9009,
    EC_ServerNotConnected = 9074,
    EC_SuccessWithWarning = 9081
};

enum enum_OperationType {
    OT_None = 0,
    OT_ConnectServer = 2,
    OT_SyncBegin = 3,
    OT_SyncEnd = 4,
    OT_ReconnectServer = 5,
    OT_DeviceListRefresh = 8,
    OT_DeviceAutoReport = 9,
    OT_DeviceSync = 14,
    OT_PictureTransfer = 17,
    OT_InputCapture = 75,
    OT_PGMCapture = 105,
    OT_TakeFinished = 223,
    OT_BKGTransfer = 301,
    OT_LogoTransfer = 310,
    // Device commands: 1000 + the command kind.
    OT_DeviceCreate = 1001,
    OT_DeviceUpdate = 1002,
    OT_DeviceQuery = 1003,
    OT_DeviceRemove = 1004,
    OT_DeviceBatch = 1005,
    OT_DeviceTransaction = 1006,
    OT_DeviceSpecialMode = 1007,
    OT_DeviceCancel = 1008,
    OT_DeviceStore = 1009
};

enum enum_OperationResType { ORT_None = 0, ORT_Begin = 1, ORT_Success = 2, ORT_ServerUnconnected = 3, ORT_Failed = 4 };

enum enum_SpecialOperType { SOT_None = 0, SOT_Upgrade = 1, SOT_ProjectFile = 2 };

} // namespace ControlEnum
