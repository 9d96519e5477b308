#include <tamsuproxypackage/packagerequestreaddata.h>

#include "packagecodec.h"

using namespace PackageCodec;

PackageRequestReadData::PackageRequestReadData() = default;

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved2, int timeout,
                                               QString tag, int replyDataLength)
    : PackageRequestReadData(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved2, timeout, tag, BexEnum::CommResults::ok,
                             replyDataLength)
{
}

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved2, int timeout,
                                               QString tag, QByteArray data, int replyDataLength)
    : PackageRequestReadData(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                             highAddr, lowAddr, reserved2, timeout, tag, replyDataLength)
{
    m_data = data;
}

PackageRequestReadData::PackageRequestReadData(QString deviceKey, uchar scrAddr, uchar desAddr,
                                               uchar deviceType, uchar portAddr,
                                               ushort scanBoardAddr, ushort highAddr,
                                               ushort lowAddr, uchar reserved2, int timeout,
                                               QString tag, BexEnum::CommResults commResult,
                                               int replyDataLength)
    : PackageRequestRead(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                         highAddr, lowAddr, reserved2, timeout, tag, commResult, replyDataLength,
                         BexEnum::ClientPackageType::data)
{
}

PackageRequestReadData::PackageRequestReadData(const PackageRequestReadData &) = default;

PackageRequestReadData &PackageRequestReadData::operator=(const PackageRequestReadData &) = default;

QByteArray PackageRequestReadData::data() const { return m_data; }
void PackageRequestReadData::setData(const QByteArray &bytes) { m_data = bytes; }

void PackageRequestReadData::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!bytes)
        return;
    PackageRequestRead::AppendDataToPackage(flag, bytes);
    appendLE(*bytes, quint32(getReplyDataLength()), 4);
    bytes->append(m_data);
}

bool PackageRequestReadData::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                                  int *consumed)
{
    int upper = 0;
    PackageRequestRead::ParseDataFromPackage(flag, bytes, start, &upper);
    int pos = start + upper;
    const qint32 length = qint32(readLE(bytes, &pos, 4));
    setReplyDataLength(length);
    // Never more than the input holds, whatever the length field says.
    m_data = length >= 1 ? takeBytes(bytes, &pos, length) : QByteArray();
    if (consumed)
        *consumed = pos - start;
    return true;
}

QString PackageRequestReadData::makePackageReply()
{
    const int length = getReplyDataLength();
    QString text = PackageRequestRead::makePackageReply();
    text += QLatin1Char(',') + QString::number(length) + QLatin1Char(',');
    appendByteList(&text, m_data, length);
    return text;
}

bool PackageRequestReadData::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestRead::unPackageReply(text))
        return false;
    const int length = fields.at(18).toInt();
    setReplyDataLength(length);
    return parseByteList(fields.at(19), length, true, &m_data);
}

QByteArray PackageRequestReadData::ParseSendRequest_Linux()
{
    const int length = getReplyDataLength();
    const bool isWrite = getReadWriteCode() == BexEnum::ReadWriteCode::write;
    return buildDeviceFrame(*this, length, m_data, isWrite ? length : 0);
}

bool PackageRequestReadData::unPackageReply_Linux(QByteArray frame)
{
    if (!unBasePackageReply_Linux(frame))
        return false;
    const int length = replyFrameLength(frame);
    setReplyDataLength(length);
    m_data.append(replyFrameData(frame, length));
    return true;
}
