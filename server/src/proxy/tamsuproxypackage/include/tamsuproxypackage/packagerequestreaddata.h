#pragma once

#include <tamsuproxypackage/packagerequestread.h>

#include <QMetaType>

// Reads a block of register data; the reply's bytes land in data().
class TAMSUPROXYPACKAGE_EXPORT PackageRequestReadData : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadData();
    PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved2, int timeout, QString tag, int replyDataLength);
    PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved2, int timeout, QString tag, QByteArray data,
                           int replyDataLength);
    PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved2, int timeout, QString tag,
                           BexEnum::CommResults commResult, int replyDataLength);
    PackageRequestReadData(const PackageRequestReadData &other);
    PackageRequestReadData &operator=(const PackageRequestReadData &other);

    QByteArray data() const override;
    void setData(const QByteArray &bytes) override;
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageReply() override;
    using PackageRequestRead::unPackageReply;
    bool unPackageReply(QString text) override;

    // Device frame form: the request frame built from the package (empty when the
    // package cannot be expressed as a frame), and the parse of a reply frame.
    QByteArray ParseSendRequest_Linux();
    bool unPackageReply_Linux(QByteArray frame);

private:
    QByteArray m_data;
    qint32 m_nRequestFieldCount = 0;
    qint32 m_nReplyFieldCount = 2;
};

Q_DECLARE_METATYPE(PackageRequestReadData)
