#include <tamsuproxypackage/packagerequestread.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestRead::PackageRequestRead() = default;

PackageRequestRead::PackageRequestRead(QString deviceKey, uchar scrAddr, uchar desAddr,
                                       uchar deviceType, uchar portAddr, ushort scanBoardAddr,
                                       ushort highAddr, ushort lowAddr, uchar reserved2,
                                       int timeout, QString tag, BexEnum::CommResults commResult,
                                       int replyDataLength,
                                       BexEnum::ClientPackageType clientPackageType)
    : PackageBase(deviceKey, 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, BexEnum::ReadWriteCode::read, reserved2, timeout, tag, commResult, true),
      m_nReplyDataLength(replyDataLength)
{
    if (reserved2 == 0x30)
        setTagProto(QStringLiteral("3rdKorvo-proto"));
    setClientPackageType(clientPackageType);
}

PackageRequestRead::PackageRequestRead(const PackageRequestRead &) = default;

PackageRequestRead &PackageRequestRead::operator=(const PackageRequestRead &) = default;

void PackageRequestRead::setReplyDataLength(int length) { m_nReplyDataLength = length; }
int PackageRequestRead::getReplyDataLength() const { return m_nReplyDataLength; }
int PackageRequestRead::getDataLength() const { return m_nReplyDataLength; }

QByteArray PackageRequestRead::MackPackageRequest()
{
    return composedRequest(*this);
}

bool PackageRequestRead::UnPackageRequest(QByteArray bytes, int start, int *consumed)
{
    return composedUnRequest(*this, bytes, start, consumed);
}

QByteArray PackageRequestRead::MackPackageReply(bool longForm)
{
    return composedReply(*this, longForm);
}

bool PackageRequestRead::UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm)
{
    return composedUnReply(*this, bytes, start, consumed, longForm);
}

void PackageRequestRead::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!flag || !bytes)
        return;
    appendLE(*bytes, quint32(m_nReplyDataLength), 4);
    appendLE(*bytes, quint32(getClientPackageType()), 1);
}

bool PackageRequestRead::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                              int *consumed)
{
    int pos = start;
    if (flag) {
        m_nReplyDataLength = qint32(readLE(bytes, &pos, 4));
        setClientPackageType(BexEnum::ClientPackageType(readLE(bytes, &pos, 1)));
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

QString PackageRequestRead::makePackageRequest()
{
    return PackageBase::makePackageRequest() + QLatin1Char(',')
        + QString::number(m_nReplyDataLength) + QLatin1Char(',') + kindText(getClientPackageType());
}

QString PackageRequestRead::makePackageReply()
{
    return PackageBase::makePackageReply() + QLatin1Char(',') + QString::number(m_nReplyDataLength)
        + QLatin1Char(',') + kindText(getClientPackageType());
}

bool PackageRequestRead::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 || !PackageBase::unPackageReply(text))
        return false;
    m_nReplyDataLength = fields.at(16).toInt();
    setClientPackageType(readKindFromText(fields.at(17)));
    return true;
}

bool PackageRequestRead::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 || !PackageBase::unPackageRequest(text))
        return false;
    m_nReplyDataLength = fields.at(15).toInt();
    setClientPackageType(readKindFromText(fields.at(16)));
    setPartCount(partCount(m_nReplyDataLength, getMaxPartSize()));
    return true;
}
