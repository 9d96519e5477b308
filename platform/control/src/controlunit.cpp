#include <control/controlunit.h>

QString ControlUnit::errorCodeToString(const ControlEnum::enum_ErrorCode& code)
{
    using namespace ControlEnum;
    switch (code) {
    case EC_Success: return QStringLiteral("Success");
    case EC_SuccessWithWarning: return QStringLiteral("Completed with warnings");
    case EC_Timeout: return QStringLiteral("Device response timed out");
    case EC_SpecialModeRefused: return QStringLiteral("Device is in a special mode");
    case EC_ServerNotConnected: return QStringLiteral("Server not connected");
    case EC_Refused: return QStringLiteral("Refused");
    case EC_DeviceNotFound: return QStringLiteral("Device not found on the server");
    case EC_InvalidArgument: return QStringLiteral("Invalid argument");
    case EC_ServerPathMissing: return QStringLiteral("Server executable not found");
    case EC_ServerVersionInvalid: return QStringLiteral("Server version is too old");
    case EC_Cancelled: return QStringLiteral("Operation cancelled");
    case EC_DeviceReadFailed: return QStringLiteral("Device data could not be read");
    }
    return QStringLiteral("Unknown error");
}

QString ControlUnit::errorCodeToPairString(const ControlEnum::enum_ErrorCode& code)
{
    return QStringLiteral("[%1] %2").arg(int(code)).arg(errorCodeToString(code));
}

QString ControlUnit::optTypeToString(int type)
{
    using namespace ControlEnum;
    switch (type) {
    case OT_None: return QStringLiteral("None");
    case OT_ConnectServer: return QStringLiteral("Connect server");
    case OT_SyncBegin: return QStringLiteral("Sync begin");
    case OT_SyncEnd: return QStringLiteral("Sync end");
    case OT_ReconnectServer: return QStringLiteral("Reconnect server");
    case OT_DeviceListRefresh: return QStringLiteral("Device list refresh");
    case OT_DeviceAutoReport: return QStringLiteral("Device change auto-report");
    case OT_DeviceSync: return QStringLiteral("Device sync");
    case OT_PictureTransfer: return QStringLiteral("Picture transfer");
    case OT_InputCapture: return QStringLiteral("Input capture");
    case OT_PGMCapture: return QStringLiteral("PGM capture");
    case OT_TakeFinished: return QStringLiteral("Take finished");
    case OT_BKGTransfer: return QStringLiteral("BKG transfer");
    case OT_LogoTransfer: return QStringLiteral("Logo transfer");
    case OT_DeviceCreate: return QStringLiteral("Create on the device");
    case OT_DeviceUpdate: return QStringLiteral("Change on the device");
    case OT_DeviceQuery: return QStringLiteral("Query of the device");
    case OT_DeviceRemove: return QStringLiteral("Removal on the device");
    case OT_DeviceBatch: return QStringLiteral("Changes on the device");
    case OT_DeviceTransaction: return QStringLiteral("Transaction on the device");
    case OT_DeviceSpecialMode: return QStringLiteral("Device special mode");
    case OT_DeviceCancel: return QStringLiteral("Cancel on the device");
    case OT_DeviceStore: return QStringLiteral("Storing the device data");
    default: return QStringLiteral("Operation %1").arg(type);
    }
}

QString ControlUnit::optResTypeToString(int type)
{
    switch (type) {
    case ControlEnum::ORT_None: return QStringLiteral("None");
    case ControlEnum::ORT_Begin: return QStringLiteral("Begin");
    case ControlEnum::ORT_Success: return QStringLiteral("Success");
    case ControlEnum::ORT_ServerUnconnected: return QStringLiteral("Server unconnected");
    case ControlEnum::ORT_Failed: return QStringLiteral("Failed");
    default: return QStringLiteral("Result %1").arg(type);
    }
}

QString ControlUnit::optSpecialOperTypeToString(int type)
{
    switch (type) {
    case ControlEnum::SOT_None: return QStringLiteral("None");
    case ControlEnum::SOT_Upgrade: return QStringLiteral("Upgrade");
    case ControlEnum::SOT_ProjectFile: return QStringLiteral("Project file");
    default: return QStringLiteral("Special %1").arg(type);
    }
}
