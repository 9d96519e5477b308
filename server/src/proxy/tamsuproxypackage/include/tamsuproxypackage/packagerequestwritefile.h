#pragma once

#include <tamsuproxypackage/packagerequestwrite.h>

// Writes a local file to the device from an offset. Its package data length is the
// size of that file (0 when it does not exist).
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWriteFile : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteFile();
    PackageRequestWriteFile(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag,
                            BexEnum::CommResults commResult, bool broadcast,
                            QString fileNameWithPath, int offset);
    PackageRequestWriteFile(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag, bool broadcast,
                            QString fileNameWithPath, int offset);
    PackageRequestWriteFile(const PackageRequestWriteFile &other);
    PackageRequestWriteFile &operator=(const PackageRequestWriteFile &other);

    QString fileNameWithPath() const;
    void setFileNameWithPaht(const QString &fileNameWithPath);
    int Offset() const;
    bool isBroadcastRspToAllApp() const;
    void set_isBroadcastRspToAllApp(bool broadcast);
    QByteArray data() const override;
    void setData(const QByteArray &bytes) override;

    int getPackageDataLength() const override;
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestWrite::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    QString m_strFileNameWithPath;
    qint32 m_nOffset = 0;
    bool m_bIsBroadcastRspToAllApp = true;
    QByteArray m_data;
    qint32 m_nRequestFieldCount = 2;
    qint32 m_nReplyFieldCount = 2;
};
