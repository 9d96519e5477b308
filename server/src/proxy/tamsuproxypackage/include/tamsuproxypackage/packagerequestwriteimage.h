#pragma once

#include <tamsuproxypackage/packagerequestwrite.h>

#include <QImage>

// Writes a local image file to the device. Its package data length is the size of
// that file (0 when it does not exist).
class TAMSUPROXYPACKAGE_EXPORT PackageRequestWriteImage : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteImage();
    PackageRequestWriteImage(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                             uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                             ushort lowAddr, uchar reserved2, int timeout, QString tag,
                             BexEnum::CommResults commResult, bool broadcast,
                             QString fileNameWithPath, int offset, QByteArray data,
                             QImage::Format imageFormat);
    PackageRequestWriteImage(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                             uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                             ushort lowAddr, uchar reserved2, int timeout, QString tag,
                             bool broadcast, QString fileNameWithPath, int offset,
                             QByteArray data, QImage::Format imageFormat);
    PackageRequestWriteImage(const PackageRequestWriteImage &other);
    PackageRequestWriteImage &operator=(const PackageRequestWriteImage &other);

    QString getFileNameWithPath() const;
    void setFileNameWithPath(const QString &fileNameWithPath);
    int Offset() const;
    QImage::Format getImageFormat() const;
    void setImageFormat(QImage::Format imageFormat);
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
    QByteArray m_data;
    qint32 m_nOffset = 0;
    QString m_strFileNameWithPath;
    QImage::Format m_imageFormat = QImage::Format_ARGB32;
    qint32 m_nRequestFieldCount = 4;
    qint32 m_nReplyFieldCount = 4;
};
