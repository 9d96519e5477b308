#include <tamsuproxypackage/packagerequestreadmemdata.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestReadMemData::PackageRequestReadMemData() = default;

PackageRequestReadMemData::PackageRequestReadMemData(QString deviceKey, uchar scrAddr,
                                                     uchar desAddr, uchar deviceType,
                                                     uchar portAddr, ushort scanBoardAddr,
                                                     ushort highAddr, ushort lowAddr,
                                                     uchar reserved2, int timeout, QString tag,
                                                     int replyDataLength, long offset)
    : PackageRequestReadMemData(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                                highAddr, lowAddr, reserved2, timeout, tag,
                                BexEnum::CommResults::ok, replyDataLength, offset)
{
}

PackageRequestReadMemData::PackageRequestReadMemData(QString deviceKey, uchar scrAddr,
                                                     uchar desAddr, uchar deviceType,
                                                     uchar portAddr, ushort scanBoardAddr,
                                                     ushort highAddr, ushort lowAddr,
                                                     uchar reserved2, int timeout, QString tag,
                                                     BexEnum::CommResults commResult,
                                                     int replyDataLength, long offset)
    : PackageRequestRead(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved2, timeout, tag, commResult, replyDataLength,
                         BexEnum::ClientPackageType::memData),
      m_nOffset(offset)
{
}

PackageRequestReadMemData::PackageRequestReadMemData(const PackageRequestReadMemData &) = default;

// Moves copy: the state is small and the base holds it behind its own pointer.
PackageRequestReadMemData::PackageRequestReadMemData(PackageRequestReadMemData &&other)
    : PackageRequestReadMemData(static_cast<const PackageRequestReadMemData &>(other))
{
}

PackageRequestReadMemData &PackageRequestReadMemData::operator=(const PackageRequestReadMemData &) = default;

PackageRequestReadMemData &PackageRequestReadMemData::operator=(PackageRequestReadMemData &&other)
{
    return *this = static_cast<const PackageRequestReadMemData &>(other);
}

long PackageRequestReadMemData::offset() const { return m_nOffset; }
void PackageRequestReadMemData::setOffset(long offset) { m_nOffset = offset; }

QString PackageRequestReadMemData::makePackageRequest()
{
    return PackageRequestRead::makePackageRequest() + QLatin1Char(',') + QString::number(m_nOffset);
}

QString PackageRequestReadMemData::makePackageReply()
{
    return PackageRequestRead::makePackageReply() + QLatin1Char(',') + QString::number(m_nOffset);
}

bool PackageRequestReadMemData::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestRead::unPackageReply(text))
        return false;
    m_nOffset = fields.at(18).toLong();
    return true;
}

bool PackageRequestReadMemData::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestRead::unPackageRequest(text))
        return false;
    m_nOffset = fields.at(17).toLong();
    return true;
}
