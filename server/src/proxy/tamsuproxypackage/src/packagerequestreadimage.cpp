#include <tamsuproxypackage/packagerequestreadimage.h>

#include "packagecodec.h"

#include <algorithm>

using namespace PackageCodec;

PackageRequestReadImage::PackageRequestReadImage() = default;

PackageRequestReadImage::PackageRequestReadImage(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, int replyDataLength,
                                                 QString fileNameWithPath, QByteArray data,
                                                 QImage::Format imageFormat)
    : PackageRequestReadImage(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved2, timeout, tag,
                              BexEnum::CommResults::ok, replyDataLength, fileNameWithPath, data,
                              imageFormat)
{
}

PackageRequestReadImage::PackageRequestReadImage(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, BexEnum::CommResults commResult,
                                                 int replyDataLength, QString fileNameWithPath,
                                                 QByteArray data, QImage::Format imageFormat)
    : PackageRequestRead(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved2, timeout, tag, commResult, replyDataLength,
                         BexEnum::ClientPackageType::file),
      m_data(data),
      m_strFileNameWithPath(fileNameWithPath),
      m_imageFormat(imageFormat)
{
}

PackageRequestReadImage::PackageRequestReadImage(const PackageRequestReadImage &) = default;

PackageRequestReadImage &PackageRequestReadImage::operator=(const PackageRequestReadImage &) = default;

QString PackageRequestReadImage::getFileNameWithPath() const { return m_strFileNameWithPath; }

void PackageRequestReadImage::setFileNameWithPath(const QString &fileNameWithPath)
{
    m_strFileNameWithPath = fileNameWithPath;
}

QImage::Format PackageRequestReadImage::getImageFormat() const { return m_imageFormat; }
void PackageRequestReadImage::setImageFormat(QImage::Format imageFormat)
{
    m_imageFormat = imageFormat;
}

void PackageRequestReadImage::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!bytes)
        return;
    PackageRequestRead::AppendDataToPackage(flag, bytes);
    const int length = std::min(m_data.size(), 0xFFFF);
    appendLE(*bytes, quint32(length), 2);
    bytes->append(m_data.constData(), length);
}

bool PackageRequestReadImage::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                                   int *consumed)
{
    int upper = 0;
    PackageRequestRead::ParseDataFromPackage(flag, bytes, start, &upper);
    int pos = start + upper;
    const int length = int(readLE(bytes, &pos, 2));
    if (length > 0)
        m_data = takeBytes(bytes, &pos, length);
    if (consumed)
        *consumed = pos - start;
    return true;
}

// Image text, path and format, in this order, behind the read fields.
static QString imageFields(const QByteArray &data, const QString &path, QImage::Format format)
{
    return QLatin1Char(',') + utf8UpToZero(data) + QLatin1Char(',') + path + QLatin1Char(',')
        + QString::number(int(format));
}

QString PackageRequestReadImage::makePackageRequest()
{
    return PackageRequestRead::makePackageRequest()
        + imageFields(m_data, m_strFileNameWithPath, m_imageFormat);
}

QString PackageRequestReadImage::makePackageReply()
{
    return PackageRequestRead::makePackageReply()
        + imageFields(m_data, m_strFileNameWithPath, m_imageFormat);
}

bool PackageRequestReadImage::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestRead::unPackageReply(text))
        return false;
    m_data = fields.at(18).toLocal8Bit();
    m_strFileNameWithPath = fields.at(19);
    m_imageFormat = imageFormatFromText(fields.at(20));
    return true;
}

bool PackageRequestReadImage::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestRead::unPackageRequest(text))
        return false;
    m_data = fields.at(17).toLocal8Bit();
    m_strFileNameWithPath = fields.at(18);
    m_imageFormat = imageFormatFromText(fields.at(19));
    return true;
}
