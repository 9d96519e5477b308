#pragma once

#include <tamsuproxyinterface/comadditionalinfo.h>
#include <tamsuproxyinterface/lanadditionalinfo.h>
#include <tamsuproxyinterface/tamsuproxyinterface_global.h>
#include <tamsuproxyinterface/usbadditionalinfo.h>

#include <QString>

#include <vector>

// One device link the device server reports (or, inside m_cascadeList, one device on
// that link). The client fills it from the server's device lists; copies are deep.
class TAMSUPROXYINTERFACE_EXPORT EquipmentInfo
{
public:
    // True when the device key is non-empty.
    bool equipmentInfoValid() const;

    qint16 m_moduleID = -1;
    // Devices on the link; 0 means the link has no device (and removes it from the table).
    quint64 m_nDeviceCount = 0;
    bool m_bFlag = false;
    QString m_strFirstSenderSN;
    // Key of the equipment table.
    QString m_strDeviceKey;
    QString m_strLinkPortDesc;
    // File bytes one write package may carry for this device.
    qint32 m_nMaxHugePacketLen = 256;
    QString m_strDeviceMAC;
    // 0 LAN, 1 USB, 2 COM, 3 IPC.
    qint32 m_nLinkType = 0;
    qint32 m_nCommunicationProtocol = 0;
    LanAdditionalInfo m_lanAdditionalInfo;
    UsbAdditionalInfo m_usbAdditionalInfo;
    ComAdditionalInfo m_comAdditionalInfo;
    std::vector<EquipmentInfo> m_cascadeList;
    qint32 m_nDeviceLinkStatus = 2;
};
