#pragma once

#include <parser/parser_global.h>

#include <QByteArray>
#include <QString>

class PackageBase;
class PackageRequestWriteData;

// Builds device request packages from addressing arguments. Only the write package of
// the program upgrade is built here.
//
// WriteupdateStartspecialpack returns a new PackageRequestWriteData (owned by the
// caller until DeletcPackage) with: device key, source address 0, destination address
// firstAddr, device type, port address secondAddr, scan-board address thirdAddr,
// register high and low halves of regAddress, reserved byte 2 = 0, the time-out, the
// tag (getTag() returns it), the broadcast flag, the data and a package data length of
// data.size().
class PARSER_EXPORT TGProtocolParser
{
public:
    enum DeviceTypes { DeviceType_Default = 0, DeviceType_1 = 1, DeviceType_2 = 2, DeviceType_3 = 3 };

    static PackageRequestWriteData *WriteupdateStartspecialpack(const QString &deviceKey, quint8 firstAddr,
                                                                DeviceTypes type, quint8 secondAddr,
                                                                quint16 thirdAddr, int timeoutMs,
                                                                const QString &tag, bool broadcast,
                                                                quint32 regAddress, const QByteArray &data);
    // Deferred deletion when the package's thread runs an event loop, else at once
    // (so it may be called from the package's own completion slot). Null is ignored.
    static void DeletcPackage(PackageBase *package);
};
