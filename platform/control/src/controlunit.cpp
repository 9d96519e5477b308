/*
 * Turns error codes, operation types, result types and special operations into text for the user.
 * Each text is looked up at the moment of the call in the translation context "ControlUnit", so it
 * follows the translators installed then. The functions keep no state, and a value without a text
 * of its own still gets a readable fallback.
 */
#include <control/controlunit.h>

#include <QCoreApplication>

QString ControlUnit::errorCodeToString(const ControlEnum::enum_ErrorCode& code)
{
    using namespace ControlEnum;
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a new code without a text. The English literals are also the keys of the translations:
    // changing one here loses its translation until the translation files follow.
    switch (code) {
    case EC_Success: return QCoreApplication::translate("ControlUnit", "Success");
    case EC_SuccessWithWarning: return QCoreApplication::translate("ControlUnit", "Completed with warnings");
    case EC_Timeout: return QCoreApplication::translate("ControlUnit", "Device response timed out");
    case EC_SpecialModeRefused: return QCoreApplication::translate("ControlUnit", "Device is in a special mode");
    case EC_ServerNotConnected: return QCoreApplication::translate("ControlUnit", "Server not connected");
    case EC_Refused: return QCoreApplication::translate("ControlUnit", "Refused");
    case EC_DeviceNotFound: return QCoreApplication::translate("ControlUnit", "Device not found on the server");
    case EC_InvalidArgument: return QCoreApplication::translate("ControlUnit", "Invalid argument");
    case EC_ServerPathMissing: return QCoreApplication::translate("ControlUnit", "Server executable not found");
    case EC_ServerVersionInvalid: return QCoreApplication::translate("ControlUnit", "Server version is too old");
    case EC_Cancelled: return QCoreApplication::translate("ControlUnit", "Operation cancelled");
    case EC_DeviceReadFailed: return QCoreApplication::translate("ControlUnit", "Device data could not be read");
    }
    // Reached by a value that is none of the codes above, for example a number cast to the
    // enumeration.
    return QCoreApplication::translate("ControlUnit", "Unknown error");
}

QString ControlUnit::errorCodeToPairString(const ControlEnum::enum_ErrorCode& code)
{
    // The number is filled in first and the text last, so a percent sign in a translated text is
    // not taken for a place marker. A code of value 7 gives "[7] " and then its text.
    return QStringLiteral("[%1] %2").arg(int(code)).arg(errorCodeToString(code));
}

// Takes a plain int, not the enumeration, so numbers without a name are expected here and end in
// the default branch.
QString ControlUnit::optTypeToString(int type)
{
    using namespace ControlEnum;
    switch (type) {
    case OT_None: return QCoreApplication::translate("ControlUnit", "None");
    case OT_ConnectServer: return QCoreApplication::translate("ControlUnit", "Connect server");
    case OT_SyncBegin: return QCoreApplication::translate("ControlUnit", "Sync begin");
    case OT_SyncEnd: return QCoreApplication::translate("ControlUnit", "Sync end");
    case OT_ReconnectServer: return QCoreApplication::translate("ControlUnit", "Reconnect server");
    case OT_DeviceListRefresh: return QCoreApplication::translate("ControlUnit", "Device list refresh");
    case OT_DeviceAutoReport: return QCoreApplication::translate("ControlUnit", "Device change auto-report");
    case OT_DeviceSync: return QCoreApplication::translate("ControlUnit", "Device sync");
    case OT_PictureTransfer: return QCoreApplication::translate("ControlUnit", "Picture transfer");
    case OT_InputCapture: return QCoreApplication::translate("ControlUnit", "Input capture");
    case OT_PGMCapture: return QCoreApplication::translate("ControlUnit", "PGM capture");
    case OT_TakeFinished: return QCoreApplication::translate("ControlUnit", "Take finished");
    case OT_BKGTransfer: return QCoreApplication::translate("ControlUnit", "BKG transfer");
    case OT_LogoTransfer: return QCoreApplication::translate("ControlUnit", "Logo transfer");
    case OT_DeviceCreate: return QCoreApplication::translate("ControlUnit", "Create on the device");
    case OT_DeviceUpdate: return QCoreApplication::translate("ControlUnit", "Change on the device");
    case OT_DeviceQuery: return QCoreApplication::translate("ControlUnit", "Query of the device");
    case OT_DeviceRemove: return QCoreApplication::translate("ControlUnit", "Removal on the device");
    case OT_DeviceBatch: return QCoreApplication::translate("ControlUnit", "Changes on the device");
    case OT_DeviceTransaction: return QCoreApplication::translate("ControlUnit", "Transaction on the device");
    case OT_DeviceSpecialMode: return QCoreApplication::translate("ControlUnit", "Device special mode");
    case OT_DeviceCancel: return QCoreApplication::translate("ControlUnit", "Cancel on the device");
    case OT_DeviceStore: return QCoreApplication::translate("ControlUnit", "Storing the device data");
    // The marker is part of the translated text and the number goes in after the lookup, so one
    // translation serves every number: an unnamed 4242 reads "Operation 4242".
    default: return QCoreApplication::translate("ControlUnit", "Operation %1").arg(type);
    }
}

QString ControlUnit::optResTypeToString(int type)
{
    switch (type) {
    // Shares its key with the "None" of the other functions, as "Success" does with that of the
    // error codes: same context and same English text mean one translation for all of them.
    case ControlEnum::ORT_None: return QCoreApplication::translate("ControlUnit", "None");
    case ControlEnum::ORT_Begin: return QCoreApplication::translate("ControlUnit", "Begin");
    case ControlEnum::ORT_Success: return QCoreApplication::translate("ControlUnit", "Success");
    case ControlEnum::ORT_ServerUnconnected: return QCoreApplication::translate("ControlUnit", "Server unconnected");
    case ControlEnum::ORT_Failed: return QCoreApplication::translate("ControlUnit", "Failed");
    // An unnamed result keeps its number, so that it can still be told apart in a message.
    default: return QCoreApplication::translate("ControlUnit", "Result %1").arg(type);
    }
}

// Works like the two functions above: named values by label, any other number shown behind
// "Special".
QString ControlUnit::optSpecialOperTypeToString(int type)
{
    switch (type) {
    case ControlEnum::SOT_None: return QCoreApplication::translate("ControlUnit", "None");
    case ControlEnum::SOT_Upgrade: return QCoreApplication::translate("ControlUnit", "Upgrade");
    case ControlEnum::SOT_ProjectFile: return QCoreApplication::translate("ControlUnit", "Project file");
    default: return QCoreApplication::translate("ControlUnit", "Special %1").arg(type);
    }
}
