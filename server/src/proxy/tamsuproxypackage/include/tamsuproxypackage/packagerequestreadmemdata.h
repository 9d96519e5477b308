#pragma once

#include <tamsuproxypackage/packagerequestread.h>

// Reads a piece of device memory at an offset.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestReadMemData : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadMemData();
    PackageRequestReadMemData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                              uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                              ushort lowAddr, uchar reserved2, int timeout, QString tag,
                              int replyDataLength, long offset);
    PackageRequestReadMemData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                              uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                              ushort lowAddr, uchar reserved2, int timeout, QString tag,
                              BexEnum::CommResults commResult, int replyDataLength, long offset);
    PackageRequestReadMemData(const PackageRequestReadMemData &other);
    PackageRequestReadMemData(PackageRequestReadMemData &&other);
    PackageRequestReadMemData &operator=(const PackageRequestReadMemData &other);
    PackageRequestReadMemData &operator=(PackageRequestReadMemData &&other);

    long offset() const;
    void setOffset(long offset);

    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestRead::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    long m_nOffset = 0;
    qint32 m_nRequestFieldCount = 1;
    qint32 m_nReplyFieldCount = 1;
};
