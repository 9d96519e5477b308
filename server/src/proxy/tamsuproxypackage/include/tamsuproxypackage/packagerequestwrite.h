#pragma once

#include <tamsuproxypackage/packagebase.h>

// Base of the write requests: adds the length of the data to write and a broadcast
// flag. Its binary operations compose like the reads' (PackageRequestRead), but every
// write level appends its fields only when the flag is set.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWrite : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestWrite();
    // Read/write code write, self-increasing register address; reserved byte 2 equal
    // to 0x30 selects the protocol tag "3rdKorvo-proto".
    PackageRequestWrite(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                        uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                        uchar reserved2, int timeout, QString tag, BexEnum::CommResults commResult,
                        bool broadcast, BexEnum::ClientPackageType clientPackageType);
    PackageRequestWrite(const PackageRequestWrite &other);
    PackageRequestWrite &operator=(const PackageRequestWrite &other);

    bool bBroadcast() const;

    int getDataLength() const override;
    int getPackageDataLength() const override;
    void setPackageDataLength(int length) override;
    QByteArray MackPackageRequest() override;
    bool UnPackageRequest(QByteArray bytes, int start, int *consumed) override;
    QByteArray MackPackageReply(bool longForm) override;
    bool UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm) override;
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageBase::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    qint32 m_nWriteRequestFieldCount = 2;
    qint32 m_nWriteReplyFieldCount = 2;
    bool m_bBroadcastWrite = false;
    qint32 m_nPackageDataLength = 0;
};
