#pragma once

#include <tamsuproxypackage/packagebase.h>

// Base of the read requests: adds the number of bytes the read expects back.
// Its binary operations compose the base part with the subclass's own fields
// (AppendDataToPackage / ParseDataFromPackage).
class TAMSUPROXYPACKAGE_EXPORT PackageRequestRead : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestRead();
    // Read/write code read, self-increasing register address; reserved byte 2 equal to
    // 0x30 selects the protocol tag "3rdKorvo-proto".
    PackageRequestRead(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                       uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                       uchar reserved2, int timeout, QString tag, BexEnum::CommResults commResult,
                       int replyDataLength, BexEnum::ClientPackageType clientPackageType);
    PackageRequestRead(const PackageRequestRead &other);
    PackageRequestRead &operator=(const PackageRequestRead &other);

    void setReplyDataLength(int length);

    int getDataLength() const override;
    QByteArray MackPackageRequest() override;
    bool UnPackageRequest(QByteArray bytes, int start, int *consumed) override;
    QByteArray MackPackageReply(bool longForm) override;
    bool UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm) override;
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageReply() override;
    QString makePackageRequest() override;
    using PackageBase::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

    virtual int getReplyDataLength() const;

private:
    qint32 m_nReplyDataLength = 0;
};
