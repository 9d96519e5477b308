#pragma once

#include <tamsuproxypackage/packagerequestwrite.h>

// Writes a piece of device memory at an offset.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWriteMemData : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteMemData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                               uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                               ushort lowAddr, uchar reserved2, int timeout, QString tag,
                               BexEnum::CommResults commResult, bool broadcast, long offset,
                               int length);
    PackageRequestWriteMemData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                               uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                               ushort lowAddr, uchar reserved2, int timeout, QString tag,
                               bool broadcast, long offset, int length);
    PackageRequestWriteMemData(const PackageRequestWriteMemData &other);
    PackageRequestWriteMemData &operator=(const PackageRequestWriteMemData &other);

    long offset() const;
    void setOffset(long offset);

    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestWrite::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    long m_nOffset = 0;
    qint32 m_nRequestFieldCount = 2;
    qint32 m_nReplyFieldCount = 2;
};
