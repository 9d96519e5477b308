#pragma once
// The devices the device server reaches, by link-port description, and the device the
// last successful read was of. Empty while no device server is connected.

#include <control/controlstruct.h>

#include <QList>
#include <QMap>
#include <QString>

class CONTROL_EXPORT ControlDataManage
{
public:
    // A record with that IP address (and serial number, when both are given).
    static bool findDeviceBaseInfo(const QString& ip, const QString& sn, ControlStruct::ST_DeviceBaseInfo& out);
    static bool getCurrentDeviceBaseInfo(ControlStruct::ST_DeviceBaseInfo& out);
    static int getDevicesCount();
    static QMap<QString, QList<ControlStruct::ST_DeviceBaseInfo>> getDeviceInfoMap();
};
