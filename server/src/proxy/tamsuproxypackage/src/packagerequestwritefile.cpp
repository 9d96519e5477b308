#include <tamsuproxypackage/packagerequestwritefile.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestWriteFile::PackageRequestWriteFile() = default;

PackageRequestWriteFile::PackageRequestWriteFile(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, BexEnum::CommResults commResult,
                                                 bool broadcast, QString fileNameWithPath,
                                                 int offset)
    : PackageRequestWrite(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved2, timeout, tag, commResult, broadcast,
                          BexEnum::ClientPackageType::file),
      m_strFileNameWithPath(fileNameWithPath),
      m_nOffset(offset)
{
}

PackageRequestWriteFile::PackageRequestWriteFile(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, bool broadcast,
                                                 QString fileNameWithPath, int offset)
    : PackageRequestWriteFile(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved2, timeout, tag, BexEnum::CommResults::ok,
                              broadcast, fileNameWithPath, offset)
{
}

PackageRequestWriteFile::PackageRequestWriteFile(const PackageRequestWriteFile &) = default;

PackageRequestWriteFile &PackageRequestWriteFile::operator=(const PackageRequestWriteFile &) = default;

QString PackageRequestWriteFile::fileNameWithPath() const { return m_strFileNameWithPath; }

void PackageRequestWriteFile::setFileNameWithPaht(const QString &fileNameWithPath)
{
    m_strFileNameWithPath = fileNameWithPath;
}

int PackageRequestWriteFile::Offset() const { return m_nOffset; }
bool PackageRequestWriteFile::isBroadcastRspToAllApp() const { return m_bIsBroadcastRspToAllApp; }

void PackageRequestWriteFile::set_isBroadcastRspToAllApp(bool broadcast)
{
    m_bIsBroadcastRspToAllApp = broadcast;
}

QByteArray PackageRequestWriteFile::data() const { return m_data; }
void PackageRequestWriteFile::setData(const QByteArray &bytes) { m_data = bytes; }

int PackageRequestWriteFile::getPackageDataLength() const
{
    return fileDataLength(m_strFileNameWithPath);
}

void PackageRequestWriteFile::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    appendFileWriteFields(*this, flag, bytes, m_strFileNameWithPath, m_nOffset);
}

bool PackageRequestWriteFile::ParseDataFromPackage(bool flag, QByteArray bytes, int start, int *consumed)
{
    parseFileWriteFields(*this, flag, bytes, start, consumed, &m_strFileNameWithPath, &m_nOffset);
    return true;
}

QString PackageRequestWriteFile::makePackageRequest()
{
    return PackageRequestWrite::makePackageRequest() + QLatin1Char(',') + m_strFileNameWithPath
        + QLatin1Char(',') + QString::number(m_nOffset);
}

QString PackageRequestWriteFile::makePackageReply()
{
    return PackageRequestWrite::makePackageReply() + QLatin1Char(',') + m_strFileNameWithPath
        + QLatin1Char(',') + QString::number(m_nOffset);
}

bool PackageRequestWriteFile::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_strFileNameWithPath = fields.at(18);
    m_nOffset = fields.at(19).toInt();
    return true;
}

bool PackageRequestWriteFile::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_strFileNameWithPath = fields.at(17);
    m_nOffset = fields.at(18).toInt();
    setPartCount(partCount(qint64(getPackageDataLength()) - m_nOffset, getMaxPartSize()));
    return true;
}
