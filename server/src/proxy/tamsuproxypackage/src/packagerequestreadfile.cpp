#include <tamsuproxypackage/packagerequestreadfile.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestReadFile::PackageRequestReadFile() = default;

PackageRequestReadFile::PackageRequestReadFile(QString deviceKey, uchar scrAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved2, int timeout,
                                               QString tag, int replyDataLength,
                                               QString fileNameWithPath)
    : PackageRequestReadFile(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved2, timeout, tag, BexEnum::CommResults::ok,
                             replyDataLength, fileNameWithPath)
{
}

PackageRequestReadFile::PackageRequestReadFile(QString deviceKey, uchar scrAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved2, int timeout,
                                               QString tag, BexEnum::CommResults commResult,
                                               int replyDataLength, QString fileNameWithPath)
    : PackageRequestRead(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved2, timeout, tag, commResult, replyDataLength,
                         BexEnum::ClientPackageType::file),
      m_strFileNameWithPath(fileNameWithPath)
{
}

PackageRequestReadFile::PackageRequestReadFile(const PackageRequestReadFile &) = default;

PackageRequestReadFile &PackageRequestReadFile::operator=(const PackageRequestReadFile &) = default;

QString PackageRequestReadFile::fileNameWithPath() const { return m_strFileNameWithPath; }

void PackageRequestReadFile::setFileNameWithPath(const QString &fileNameWithPath)
{
    m_strFileNameWithPath = fileNameWithPath;
}

bool PackageRequestReadFile::isBroadcastRspToAllApp() const { return m_bIsBroadcastRspToAllApp; }
void PackageRequestReadFile::set_isBroadcastRspToAllApp(bool broadcast)
{
    m_bIsBroadcastRspToAllApp = broadcast;
}

void PackageRequestReadFile::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!bytes)
        return;
    PackageRequestRead::AppendDataToPackage(flag, bytes);
    const QByteArray path = utf8Capped(m_strFileNameWithPath, 0xFFFF);
    appendLE(*bytes, quint32(path.size()), 2);
    bytes->append(path);
}

bool PackageRequestReadFile::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                                  int *consumed)
{
    int upper = 0;
    PackageRequestRead::ParseDataFromPackage(flag, bytes, start, &upper);
    int pos = start + upper;
    const int length = int(readLE(bytes, &pos, 2));
    if (length > 0)
        m_strFileNameWithPath = utf8UpToZero(takeBytes(bytes, &pos, length));
    if (consumed)
        *consumed = pos - start;
    return true;
}

QString PackageRequestReadFile::makePackageRequest()
{
    return PackageRequestRead::makePackageRequest() + QLatin1Char(',') + m_strFileNameWithPath;
}

QString PackageRequestReadFile::makePackageReply()
{
    return PackageRequestRead::makePackageReply() + QLatin1Char(',') + m_strFileNameWithPath;
}

bool PackageRequestReadFile::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestRead::unPackageReply(text))
        return false;
    m_strFileNameWithPath = fields.at(18);
    return true;
}

bool PackageRequestReadFile::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestRead::unPackageRequest(text))
        return false;
    m_strFileNameWithPath = fields.at(17);
    return true;
}
