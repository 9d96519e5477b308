#pragma once

#include <QtGlobal>

// Numeric vocabulary of a device request. The values cross every process boundary
// unchanged (RPC structures, server messages, package encodings): they are a wire
// contract. The enumerations are scoped because "ok" names a value of two of them;
// a package stores each as a 32-bit field, so any 32-bit value can be held
// (static_cast<BexEnum::CommResults>(8) is a valid, if unnamed, value).
namespace BexEnum {

// Direction of a request.
enum class ReadWriteCode : qint32 {
    read = 0,
    write = 1,
};

// Kind of payload a package carries.
enum class ClientPackageType : qint32 {
    data = 0,
    file = 1,
    memData = 2,
};

// Result of the frame exchange with the device.
enum class CommResults : qint32 {
    pending = 0,
    ok = 1,
    crcErr = 2,
    lengthErr = 3,
    portErr = 4,
    timeout = 5,
    codeErr = 6,
    forcedCancel = 7,
};

// Result of the request as a whole; 0 is success. Every value fits in one byte.
enum class PackageResults : qint32 {
    ok = 0,
    fileErr = 1,
    memErr = 2,
    fileDeleteErr = 3,
    directoryCreateErr = 4,
    invalidPort = 5,
    parseFailure = 6,
    messageDisconnect = 7,
    forceCancel = 8,
    sendError = 9,
    parsePackAddrFailure = 10,
    busy = 11,
    crcProtoErr = 12,
    crcOtherErr = 13,
    invalidCmd = 14,
    // Set by the server.
    unAuthorized = 50,
    Ignored = 51,
    unKnownResultValue = 52,
    devicePortIsExclusived = 53,
    devicePortIsSepcailMode = 54,
    failure = 245,
    disConnect = 246,
    fileNoExist = 247,
    fileReadFailure = 248,
    fileCreatFailure = 249,
    fileWriteFailure = 250,
    deviceSpaceNoEnough = 251,
    cancelWait = 252,
    cancel = 253,
    abort = 254,
    timeOut = 255,
};

// The device's acknowledge code is kept as an unsigned 32-bit number, not as an
// enumeration: 0 ok, 1 timeout, 2 requestCrcErr, 3 replyCrcErr, 4 unknownCmd,
// 5 ErrInvalidLength, 6 ErrDVIEncrypt, 33 crcSumErr, 34 modelIdErr, 35 slotIdErr.

} // namespace BexEnum
