/*
 * Holds the plain state of one package as public fields with defaults. A freshly built object
 * describes a read of kind data, with both results ok, no parts and an empty device key.
 */
#pragma once

#include <tamsuproxypackage/bexenum.h>

#include <QString>

namespace TAMSUPROXY_LINUX_CLIENT {
// A forward declaration is enough because the state only stores a pointer to this type.
class PackageTimerOut;
}

// State of a PackageBase, copied whole by the package's copy operations.
class PackageBasePri
{
public:
    quint32 m_nAckCode = 0;
    quint8 m_nScrAddr = 0;
    quint8 m_nDesAddr = 0;
    qint32 m_nDeviceType = 0;
    quint8 m_nPortAddr = 0;
    quint16 m_nHighAddr = 0;
    quint16 m_nLowAddr = 0;
    BexEnum::ReadWriteCode m_readWriteCode = BexEnum::ReadWriteCode::read;
    quint16 m_nScanBoardAddr = 0;
    qint32 m_nReserved2 = 0;
    QString m_strDeviceKey;
    qint32 m_nMaxPartSize = 2048;
    qint32 m_nPartCount = 0;
    qint32 m_nCurPartIndex = 0;
    quint64 m_nSerialNum = 0;
    QString m_strTag;
    QString m_strTagProto = QStringLiteral("3rd-proto");
    void *m_pUserToken = nullptr;
    qint32 m_nTimeout = 3;
    BexEnum::ClientPackageType m_clientPackageType = BexEnum::ClientPackageType::data;
    bool m_bSubcribeHardware = false;
    bool m_bIsRegisterAddrSelfIncreasing = true;
    BexEnum::CommResults m_commResult = BexEnum::CommResults::ok;
    BexEnum::PackageResults m_packResult = BexEnum::PackageResults::ok;
    // Copying the state copies this address, not the timer, so both copies then point at one
    // object.
    TAMSUPROXY_LINUX_CLIENT::PackageTimerOut *m_pTimeOutTimer = nullptr;
};
