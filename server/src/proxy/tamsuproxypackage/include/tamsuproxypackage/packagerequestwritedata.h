#pragma once

#include <tamsuproxypackage/packagerequestwrite.h>

// Writes a block of register data.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWriteData : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteData();
    // data() becomes the first `length` bytes of `data` (as many as it holds); the
    // package data length becomes `length`.
    PackageRequestWriteData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag,
                            BexEnum::CommResults commResult, bool broadcast, QByteArray data,
                            int length);
    PackageRequestWriteData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag, bool broadcast,
                            QByteArray data, int length);
    PackageRequestWriteData(const PackageRequestWriteData &other);
    PackageRequestWriteData &operator=(const PackageRequestWriteData &other);

    QByteArray data() const override;
    // Replaces the bytes; the package data length stays as it was.
    void setData(const QByteArray &bytes) override;

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestWrite::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

    // Device frame form: the request frame built from the package (empty when the
    // package cannot be expressed as a frame), and the parse of a reply frame.
    QByteArray ParseSendRequest_Linux();
    bool unPackageReply_Linux(QByteArray frame);

private:
    QByteArray m_data;
    qint32 m_nRequestFieldCount = 2;
    qint32 m_nReplyFieldCount = 2;
};
