#pragma once

#include <tamsuproxypackage/packagerequestread.h>

#include <QImage>

// Reads an image from the device into a local image file.
class TAMSUPROXYPACKAGE_EXPORT PackageRequestReadImage : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadImage();
    PackageRequestReadImage(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag, int replyDataLength,
                            QString fileNameWithPath, QByteArray data, QImage::Format imageFormat);
    PackageRequestReadImage(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                            uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                            uchar reserved2, int timeout, QString tag,
                            BexEnum::CommResults commResult, int replyDataLength,
                            QString fileNameWithPath, QByteArray data, QImage::Format imageFormat);
    PackageRequestReadImage(const PackageRequestReadImage &other);
    PackageRequestReadImage &operator=(const PackageRequestReadImage &other);

    QString getFileNameWithPath() const;
    void setFileNameWithPath(const QString &fileNameWithPath);
    QImage::Format getImageFormat() const;
    void setImageFormat(QImage::Format imageFormat);

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed) override;
    QString makePackageRequest() override;
    QString makePackageReply() override;
    using PackageRequestRead::unPackageReply;
    bool unPackageReply(QString text) override;
    bool unPackageRequest(QString text) override;

private:
    QByteArray m_data;
    QString m_strFileNameWithPath;
    QImage::Format m_imageFormat = QImage::Format_ARGB32;
    qint32 m_nRequestFieldCount = 3;
    qint32 m_nReplyFieldCount = 3;
};
