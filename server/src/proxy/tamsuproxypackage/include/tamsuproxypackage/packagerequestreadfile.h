#pragma once

#include <tamsuproxypackage/packagerequestread.h>

// Reads device data into a local file.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestReadFile : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadFile();
    PackageRequestReadFile(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved2, int timeout, QString tag, int replyDataLength,
                           QString fileNameWithPath);
    PackageRequestReadFile(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                           uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                           uchar reserved2, int timeout, QString tag,
                           BexEnum::CommResults commResult, int replyDataLength,
                           QString fileNameWithPath);
    PackageRequestReadFile(const PackageRequestReadFile &other);
    PackageRequestReadFile &operator=(const PackageRequestReadFile &other);

    QString fileNameWithPath() const;
    void setFileNameWithPath(const QString &fileNameWithPath);
    bool isBroadcastRspToAllApp() const;
    void set_isBroadcastRspToAllApp(bool broadcast);

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestRead::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    QString m_strFileNameWithPath;
    bool m_bIsBroadcastRspToAllApp = true;
    qint32 m_nRequestFieldCount = 1;
    qint32 m_nReplyFieldCount = 1;
};
