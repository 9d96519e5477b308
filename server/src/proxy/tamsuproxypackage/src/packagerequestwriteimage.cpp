#include <tamsuproxypackage/packagerequestwriteimage.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestWriteImage::PackageRequestWriteImage() = default;

PackageRequestWriteImage::PackageRequestWriteImage(
    QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType, uchar portAddr,
    ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved2, int timeout,
    QString tag, BexEnum::CommResults commResult, bool broadcast, QString fileNameWithPath,
    int offset, QByteArray data, QImage::Format imageFormat)
    : PackageRequestWrite(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved2, timeout, tag, commResult, broadcast,
                          BexEnum::ClientPackageType::file),
      m_data(data),
      m_nOffset(offset),
      m_strFileNameWithPath(fileNameWithPath),
      m_imageFormat(imageFormat)
{
}

PackageRequestWriteImage::PackageRequestWriteImage(
    QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType, uchar portAddr,
    ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved2, int timeout,
    QString tag, bool broadcast, QString fileNameWithPath, int offset, QByteArray data,
    QImage::Format imageFormat)
    : PackageRequestWriteImage(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                               highAddr, lowAddr, reserved2, timeout, tag,
                               BexEnum::CommResults::ok, broadcast, fileNameWithPath, offset, data,
                               imageFormat)
{
}

PackageRequestWriteImage::PackageRequestWriteImage(const PackageRequestWriteImage &) = default;

PackageRequestWriteImage &PackageRequestWriteImage::operator=(const PackageRequestWriteImage &) = default;

QString PackageRequestWriteImage::getFileNameWithPath() const { return m_strFileNameWithPath; }

void PackageRequestWriteImage::setFileNameWithPath(const QString &fileNameWithPath)
{
    m_strFileNameWithPath = fileNameWithPath;
}

int PackageRequestWriteImage::Offset() const { return m_nOffset; }
QImage::Format PackageRequestWriteImage::getImageFormat() const { return m_imageFormat; }

void PackageRequestWriteImage::setImageFormat(QImage::Format imageFormat)
{
    m_imageFormat = imageFormat;
}

QByteArray PackageRequestWriteImage::data() const { return m_data; }
void PackageRequestWriteImage::setData(const QByteArray &bytes) { m_data = bytes; }

int PackageRequestWriteImage::getPackageDataLength() const
{
    return fileDataLength(m_strFileNameWithPath);
}

void PackageRequestWriteImage::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    appendFileWriteFields(*this, flag, bytes, m_strFileNameWithPath, m_nOffset);
}

bool PackageRequestWriteImage::ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed)
{
    parseFileWriteFields(*this, flag, bytes, start, consumed, &m_strFileNameWithPath, &m_nOffset);
    return true;
}

// Image text, offset, path and format, in this order, behind the write fields.
static QString imageFields(const QByteArray &data, qint32 offset, const QString &path,
                           QImage::Format format)
{
    return QLatin1Char(',') + utf8UpToZero(data) + QLatin1Char(',') + QString::number(offset)
        + QLatin1Char(',') + path + QLatin1Char(',') + QString::number(int(format));
}

QString PackageRequestWriteImage::makePackageRequest()
{
    return PackageRequestWrite::makePackageRequest()
        + imageFields(m_data, m_nOffset, m_strFileNameWithPath, m_imageFormat);
}

QString PackageRequestWriteImage::makePackageReply()
{
    return PackageRequestWrite::makePackageReply()
        + imageFields(m_data, m_nOffset, m_strFileNameWithPath, m_imageFormat);
}

bool PackageRequestWriteImage::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_data = fields.at(18).toLocal8Bit();
    m_nOffset = fields.at(19).toInt();
    m_strFileNameWithPath = fields.at(20);
    m_imageFormat = imageFormatFromText(fields.at(21));
    return true;
}

bool PackageRequestWriteImage::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_data = fields.at(17).toLocal8Bit();
    m_nOffset = fields.at(18).toInt();
    m_strFileNameWithPath = fields.at(19);
    m_imageFormat = imageFormatFromText(fields.at(20));
    setPartCount(partCount(qint64(getPackageDataLength()) - m_nOffset, getMaxPartSize()));
    return true;
}
