#include <tamsuproxypackage/packagerequestwrite.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestWrite::PackageRequestWrite() = default;

PackageRequestWrite::PackageRequestWrite(QString deviceKey, uchar scrAddr, uchar desAddr,
                                         uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                         ushort highAddr, ushort lowAddr, uchar reserved2,
                                         int timeout, QString tag,
                                         BexEnum::CommResults commResult, bool broadcast,
                                         BexEnum::ClientPackageType clientPackageType)
    : PackageBase(deviceKey, 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, BexEnum::ReadWriteCode::write, reserved2, timeout, tag, commResult,
                  true),
      m_bBroadcastWrite(broadcast)
{
    setClientPackageType(clientPackageType);
    if (reserved2 == 0x30)
        setTagProto(QStringLiteral("3rdKorvo-proto"));
}

PackageRequestWrite::PackageRequestWrite(const PackageRequestWrite &) = default;

PackageRequestWrite &PackageRequestWrite::operator=(const PackageRequestWrite &) = default;

bool PackageRequestWrite::bBroadcast() const { return m_bBroadcastWrite; }
int PackageRequestWrite::getDataLength() const { return getPackageDataLength(); }
int PackageRequestWrite::getPackageDataLength() const { return m_nPackageDataLength; }
void PackageRequestWrite::setPackageDataLength(int length) { m_nPackageDataLength = length; }

QByteArray PackageRequestWrite::MackPackageRequest()
{
    return composedRequest(*this);
}

bool PackageRequestWrite::UnPackageRequest(QByteArray bytes, int start, int *consumed)
{
    return composedUnRequest(*this, bytes, start, consumed);
}

QByteArray PackageRequestWrite::MackPackageReply(bool longForm)
{
    return composedReply(*this, longForm);
}

bool PackageRequestWrite::UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm)
{
    return composedUnReply(*this, bytes, start, consumed, longForm);
}

void PackageRequestWrite::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!flag || !bytes)
        return;
    appendLE(*bytes, m_bBroadcastWrite ? 1 : 0, 1);
    appendLE(*bytes, quint32(getClientPackageType()), 1);
}

bool PackageRequestWrite::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                               int *consumed)
{
    int pos = start;
    if (flag) {
        m_bBroadcastWrite = readLE(bytes, &pos, 1) == 1;
        setClientPackageType(BexEnum::ClientPackageType(readLE(bytes, &pos, 1)));
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

static QString writeFields(bool broadcast, BexEnum::ClientPackageType type)
{
    return (broadcast ? QStringLiteral(",true,") : QStringLiteral(",false,")) + kindText(type);
}

QString PackageRequestWrite::makePackageRequest()
{
    return PackageBase::makePackageRequest()
        + writeFields(m_bBroadcastWrite, getClientPackageType());
}

QString PackageRequestWrite::makePackageReply()
{
    return PackageBase::makePackageReply() + writeFields(m_bBroadcastWrite, getClientPackageType());
}

bool PackageRequestWrite::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 16 + m_nWriteReplyFieldCount || !PackageBase::unPackageReply(text))
        return false;
    m_bBroadcastWrite = fields.at(16) == QLatin1String("true");
    setClientPackageType(writeKindFromText(fields.at(17)));
    return true;
}

bool PackageRequestWrite::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 15 + m_nWriteRequestFieldCount || !PackageBase::unPackageRequest(text))
        return false;
    m_bBroadcastWrite = fields.at(15) == QLatin1String("true");
    setClientPackageType(writeKindFromText(fields.at(16)));
    return true;
}
