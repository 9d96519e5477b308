#include <tamsuproxypackage/packagerequestwritedata.h>

#include "packagecodec.h"

#include <algorithm>
#include <cstring>

using namespace PackageCodec;

PackageRequestWriteData::PackageRequestWriteData() = default;

PackageRequestWriteData::PackageRequestWriteData(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, BexEnum::CommResults commResult,
                                                 bool broadcast, QByteArray data, int length)
    : PackageRequestWrite(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                          highAddr, lowAddr, reserved2, timeout, tag, commResult, broadcast,
                          BexEnum::ClientPackageType::data)
{
    // A length beyond the given bytes copies only what is there.
    m_data = data.left(std::max(0, length));
    setPackageDataLength(length);
}

PackageRequestWriteData::PackageRequestWriteData(QString deviceKey, uchar scrAddr, uchar desAddr,
                                                 uchar deviceType, uchar portAddr,
                                                 ushort scanBoardAddr, ushort highAddr,
                                                 ushort lowAddr, uchar reserved2, int timeout,
                                                 QString tag, bool broadcast, QByteArray data,
                                                 int length)
    : PackageRequestWriteData(deviceKey, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                              highAddr, lowAddr, reserved2, timeout, tag, BexEnum::CommResults::ok,
                              broadcast, data, length)
{
}

PackageRequestWriteData::PackageRequestWriteData(const PackageRequestWriteData &) = default;

PackageRequestWriteData &PackageRequestWriteData::operator=(const PackageRequestWriteData &) = default;

QByteArray PackageRequestWriteData::data() const { return m_data; }
void PackageRequestWriteData::setData(const QByteArray &bytes) { m_data = bytes; }

void PackageRequestWriteData::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!flag || !bytes)
        return;
    PackageRequestWrite::AppendDataToPackage(flag, bytes);
    appendLE(*bytes, quint32(getPackageDataLength()), 4);
    bytes->append(m_data);
}

bool PackageRequestWriteData::ParseDataFromPackage(bool flag, QByteArray bytes, int start,
                                                   int *consumed)
{
    int pos = start;
    if (flag) {
        int upper = 0;
        PackageRequestWrite::ParseDataFromPackage(flag, bytes, start, &upper);
        pos += upper;
        const qint32 length = qint32(readLE(bytes, &pos, 4));
        if (length >= 1) {
            setPackageDataLength(length);
            // Never more than the input holds, whatever the length field says.
            m_data = takeBytes(bytes, &pos, length);
        } else {
            setPackageDataLength(0);
            m_data.clear();
        }
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

QString PackageRequestWriteData::makePackageRequest()
{
    const int length = getPackageDataLength();
    QString text = PackageRequestWrite::makePackageRequest();
    text += QLatin1Char(',') + QString::number(length) + QLatin1Char(',');
    appendByteList(&text, m_data, length);
    return text;
}

QString PackageRequestWriteData::makePackageReply()
{
    const int length = getPackageDataLength();
    QString text = PackageRequestWrite::makePackageReply();
    text += QLatin1Char(',') + QString::number(length) + QLatin1Char(',');
    appendByteList(&text, m_data, length);
    return text;
}

bool PackageRequestWriteData::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 18 + m_nReplyFieldCount || !PackageRequestWrite::unPackageReply(text))
        return false;
    const int length = fields.at(18).toInt();
    setPackageDataLength(length);
    // Extra items are ignored, missing ones refuse the text.
    return parseByteList(fields.at(19), length, false, &m_data);
}

bool PackageRequestWriteData::unPackageRequest(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 17 + m_nRequestFieldCount || !PackageRequestWrite::unPackageRequest(text))
        return false;
    const int length = fields.at(17).toInt();
    setPackageDataLength(length);
    if (!parseByteList(fields.at(18), length, true, &m_data))
        return false;
    setPartCount(partCount(length, getMaxPartSize()));
    return true;
}

QByteArray PackageRequestWriteData::ParseSendRequest_Linux()
{
    const int length = getPackageDataLength();
    const bool isWrite = getReadWriteCode() == BexEnum::ReadWriteCode::write;
    return buildDeviceFrame(*this, length, m_data, isWrite ? length : 0);
}

bool PackageRequestWriteData::unPackageReply_Linux(QByteArray frame)
{
    if (!unBasePackageReply_Linux(frame))
        return false;
    const int length = replyFrameLength(frame);
    setPackageDataLength(length);
    const int kept = m_data.size();
    m_data.resize(length);
    if (length > kept)
        std::memset(m_data.data() + kept, 0, size_t(length - kept));
    const QByteArray received = replyFrameData(frame, length);
    std::memcpy(m_data.data(), received.constData(), size_t(received.size()));
    return true;
}
