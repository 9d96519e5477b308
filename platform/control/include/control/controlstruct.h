#pragma once
// Records the device-operation library hands to its callers.

#include <control/control_global.h>

#include <QMetaType>
#include <QString>

#include <vector>

namespace ControlStruct {

// The target devices and operation-code bytes of an operation.
struct ST_AdapterSetting
{
    std::vector<unsigned char> m_vecDeviceIds;
    std::vector<unsigned char> m_vecOperCodes;

    bool operator==(const ST_AdapterSetting& o) const
    {
        return m_vecDeviceIds == o.m_vecDeviceIds && m_vecOperCodes == o.m_vecOperCodes;
    }
};

// One device the device server reaches. Field order matters to callers: the model id
// first, the device string second.
struct ST_DeviceBaseInfo
{
    qint32 m_nModelId = 0;
    QString m_strDeviceString;
    QString m_strSN;
    QString m_strDeviceName;
    QString m_strIPAddress;
    QString m_strLinkPortDesc;
    QString m_strMAC;
    qint32 m_nLinkType = 0; // 0 LAN, 1 USB, 2 COM

    qint32 modelId() const { return m_nModelId; }
    QString deviceString() const { return m_strDeviceString; }
    QString serialNumber() const { return m_strSN; }
    QString deviceName() const { return m_strDeviceName; }
    QString deviceIPAddress() const { return m_strIPAddress; }

    bool operator==(const ST_DeviceBaseInfo& o) const
    {
        return m_nModelId == o.m_nModelId && m_strDeviceString == o.m_strDeviceString && m_strSN == o.m_strSN
               && m_strDeviceName == o.m_strDeviceName && m_strIPAddress == o.m_strIPAddress
               && m_strLinkPortDesc == o.m_strLinkPortDesc && m_strMAC == o.m_strMAC && m_nLinkType == o.m_nLinkType;
    }
};

// A completed (or progressing) operation as the library reports it.
struct ST_OperationRes
{
    int m_nOperType = 0;
    int m_nSubOperType = 0;
    int m_nResType = 0;
    int m_nErrorCode = 0;
    qint64 m_nCurClock = 0; // ms, monotonic
    int m_nSpecialOperType = 0;
    int m_nPercent = 0;
};

// The callback callers pass when they need none; it writes one debug line.
CONTROL_EXPORT void defaultCallBack();

} // namespace ControlStruct

Q_DECLARE_METATYPE(ControlStruct::ST_OperationRes)
