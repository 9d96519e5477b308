#include <tamsuproxypackage/packagerequestwritememdata.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestWriteMemData::PackageRequestWriteMemData(
    QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType, uchar portAddr,
    ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved2, int timeout,
    QString tag, BexEnum::CommResults commResult, bool broadcast, long offset, int length)
    : PackageRequestWrite(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved2, timeout, tag, commResult, broadcast,
                          BexEnum::ClientPackageType::memData),
      m_nOffset(offset)
{
    setPackageDataLength(length);
}

PackageRequestWriteMemData::PackageRequestWriteMemData(
    QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType, uchar portAddr,
    ushort scanBoardAddr, ushort highAddr, ushort lowAddr, uchar reserved2, int timeout,
    QString tag, bool broadcast, long offset, int length)
    : PackageRequestWriteMemData(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                 highAddr, lowAddr, reserved2, timeout, tag,
                                 BexEnum::CommResults::ok, broadcast, offset, length)
{
}

PackageRequestWriteMemData::PackageRequestWriteMemData(const PackageRequestWriteMemData &) = default;

PackageRequestWriteMemData &PackageRequestWriteMemData::operator=(const PackageRequestWriteMemData &) = default;

long PackageRequestWriteMemData::offset() const { return m_nOffset; }
void PackageRequestWriteMemData::setOffset(long offset) { m_nOffset = offset; }

QString PackageRequestWriteMemData::makePackageRequest()
{
    return PackageRequestWrite::makePackageRequest() + QLatin1Char(',')
        + QString::number(m_nOffset) + QLatin1Char(',') + QString::number(getPackageDataLength());
}

QString PackageRequestWriteMemData::makePackageReply()
{
    return PackageRequestWrite::makePackageReply() + QLatin1Char(',') + QString::number(m_nOffset)
        + QLatin1Char(',') + QString::number(getPackageDataLength());
}

bool PackageRequestWriteMemData::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_nOffset = fields.at(18).toLong();
    setPackageDataLength(fields.at(19).toInt());
    return true;
}

bool PackageRequestWriteMemData::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_nOffset = fields.at(17).toLong();
    setPackageDataLength(fields.at(18).toInt());
    setPartCount(partCount(qint64(getPackageDataLength()) - m_nOffset, getMaxPartSize()));
    return true;
}
