#include <tamsuproxypackage/packagebase.h>

#include "packagebasepri.h"
#include "packagecodec.h"

#include <QDebug>

#include <algorithm>

using namespace PackageCodec;

namespace {

constexpr quint64 serialNumMax = 10000000;
constexpr int maxStringBytes = 0xFFFF;

struct ResultText
{
    qint32 value;
    const char *text;
};

const ResultText commResultTexts[] = {
    {0, "pending"}, {1, "ok"},      {2, "crcErr"},  {3, "lengthErr"},
    {4, "portErr"}, {5, "timeout"}, {6, "codeErr"}, {7, "forcedCancel"},
};

// The package library's text form knows these package results only; the others
// (11 to 14 and the server's 50 to 54) are written empty and read back as ok.
const ResultText packageResultTexts[] = {
    {0, "ok"},
    {1, "fileErr"},
    {2, "memErr"},
    {3, "fileDeleteErr"},
    {4, "directoryCreateErr"},
    {5, "invalidPort"},
    {6, "parseFailure"},
    {7, "messageDisconnect"},
    {8, "forceCancel"},
    {9, "sendError"},
    {10, "parsePackAddrFailure"},
    {245, "failure"},
    {246, "disConnect"},
    {247, "fileNoExist"},
    {248, "fileReadFailure"},
    {249, "fileCreatFailure"},
    {250, "fileWriteFailure"},
    {251, "deviceSpaceNoEnough"},
    {252, "cancelWait"},
    {253, "cancel"},
    {254, "abort"},
    {255, "timeOut"},
};

template <size_t N>
QString textOf(const ResultText (&table)[N], qint32 value)
{
    for (const ResultText &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

// Returns `fallback` for an unknown text and for the table's entry `fallback` itself.
template <size_t N>
qint32 valueOf(const ResultText (&table)[N], const QString &text, qint32 fallback)
{
    for (const ResultText &entry : table) {
        if (entry.value != fallback && text == QLatin1String(entry.text))
            return entry.value;
    }
    return fallback;
}

QString escapeKey(QString key)
{
    return key.replace(QLatin1String("/"), QLatin1String("#*#"))
        .replace(QLatin1String(","), QLatin1String("*#*"));
}

QString unescapeKey(QString key)
{
    return key.replace(QLatin1String("*#*"), QLatin1String(","))
        .replace(QLatin1String("#*#"), QLatin1String("/"));
}

uint toUIntOrZero(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? value : 0;
}

int toIntOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

std::atomic<quint64> PackageBase::SERIALNUM{1};

PackageBase::PackageBase()
    : QObject(nullptr), m_pPackageBasePri(new PackageBasePri)
{
}

PackageBase::PackageBase(QString deviceKey, uchar ackCode, uchar scrAddr, uchar desAddr,
                         uchar deviceType, uchar portAddr, ushort scanBoardAddr, ushort highAddr,
                         ushort lowAddr, BexEnum::ReadWriteCode readWriteCode, uchar reserved2,
                         int timeout, QString tag, BexEnum::CommResults commResult,
                         bool isRegisterAddrSelfIncreasing)
    : PackageBase()
{
    PackageBasePri &d = *m_pPackageBasePri;
    d.m_nSerialNum = makeSerialNum();
    d.m_strDeviceKey = deviceKey;
    d.m_nAckCode = ackCode;
    d.m_nScrAddr = scrAddr;
    d.m_nDesAddr = desAddr;
    d.m_nDeviceType = deviceType;
    d.m_nPortAddr = portAddr;
    d.m_nScanBoardAddr = scanBoardAddr;
    d.m_nHighAddr = highAddr;
    d.m_nLowAddr = lowAddr;
    d.m_readWriteCode = readWriteCode;
    d.m_nReserved2 = reserved2;
    d.m_nTimeout = timeout;
    d.m_strTag = tag;
    d.m_commResult = commResult;
    d.m_bIsRegisterAddrSelfIncreasing = isRegisterAddrSelfIncreasing;
}

PackageBase::PackageBase(QString deviceKey, uchar scrAddr, uchar desAddr, uchar deviceType,
                         uchar portAddr, ushort scanBoardAddr, ushort highAddr, ushort lowAddr,
                         uchar reserved2, int timeout, QString tag,
                         BexEnum::CommResults commResult,
                         BexEnum::ClientPackageType clientPackageType,
                         BexEnum::ReadWriteCode readWriteCode, bool isRegisterAddrSelfIncreasing)
    : PackageBase(deviceKey, 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                  lowAddr, readWriteCode, reserved2, timeout, tag, commResult,
                  isRegisterAddrSelfIncreasing)
{
    m_pPackageBasePri->m_clientPackageType = clientPackageType;
}

PackageBase::PackageBase(const PackageBase &other)
    : QObject(nullptr), m_pPackageBasePri(new PackageBasePri(*other.m_pPackageBasePri))
{
}

PackageBase &PackageBase::operator=(const PackageBase &other)
{
    if (this != &other)
        *m_pPackageBasePri = *other.m_pPackageBasePri;
    return *this;
}

PackageBase::~PackageBase()
{
    delete m_pPackageBasePri;
    m_pPackageBasePri = nullptr;
}

bool PackageBase::operator<(const PackageBase &other) const
{
    return getSerialNum() < other.getSerialNum();
}

quint64 PackageBase::makeSerialNum()
{
    quint64 current = SERIALNUM.load(std::memory_order_relaxed);
    quint64 next = 0;
    do {
        next = current + 1;
        if (next > serialNumMax)
            next = 1;
    } while (!SERIALNUM.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

bool PackageBase::isPackageSuccess() const
{
    return getCommResult() == BexEnum::CommResults::ok
        && getPackResult() == BexEnum::PackageResults::ok && getAckCode() == 0;
}

bool PackageBase::partSendComplete(int index) const
{
    return index >= getPartCount();
}

QString PackageBase::getSeverConnectionKey() const { return m_strServerConnectionKey; }
void PackageBase::setServerConnectionKey(const QString &key) { m_strServerConnectionKey = key; }
QString PackageBase::getMsg() const { return m_strMsg; }
void PackageBase::setMsg(QString msg) { m_strMsg = msg; }

uint PackageBase::getAckCode() const { return m_pPackageBasePri->m_nAckCode; }
void PackageBase::setAckCode(uint ackCode) { m_pPackageBasePri->m_nAckCode = ackCode; }
uchar PackageBase::getScrAddr() const { return m_pPackageBasePri->m_nScrAddr; }
void PackageBase::setScrAddr(char scrAddr) { m_pPackageBasePri->m_nScrAddr = quint8(scrAddr); }
ushort PackageBase::getDesAddr() const { return m_pPackageBasePri->m_nDesAddr; }
void PackageBase::setDesAddr(char desAddr) { m_pPackageBasePri->m_nDesAddr = quint8(desAddr); }
int PackageBase::getDeviceType() const { return m_pPackageBasePri->m_nDeviceType; }
void PackageBase::setDeviceType(int deviceType) { m_pPackageBasePri->m_nDeviceType = deviceType; }
uchar PackageBase::getPortAddr() const { return m_pPackageBasePri->m_nPortAddr; }
void PackageBase::setPortAddr(char portAddr) { m_pPackageBasePri->m_nPortAddr = quint8(portAddr); }
ushort PackageBase::getHighAddr() const { return m_pPackageBasePri->m_nHighAddr; }
void PackageBase::setHighAddr(ushort highAddr) { m_pPackageBasePri->m_nHighAddr = highAddr; }
ushort PackageBase::getLowAddr() const { return m_pPackageBasePri->m_nLowAddr; }
void PackageBase::setLowAddr(ushort lowAddr) { m_pPackageBasePri->m_nLowAddr = lowAddr; }

BexEnum::ReadWriteCode PackageBase::getReadWriteCode() const
{
    return m_pPackageBasePri->m_readWriteCode;
}

void PackageBase::setReadWriteCode(BexEnum::ReadWriteCode readWriteCode)
{
    m_pPackageBasePri->m_readWriteCode = readWriteCode;
}

int PackageBase::getScanBoardAddr() const { return m_pPackageBasePri->m_nScanBoardAddr; }

void PackageBase::setScanBoardAddr(int scanBoardAddr)
{
    m_pPackageBasePri->m_nScanBoardAddr = quint16(scanBoardAddr);
}

int PackageBase::getReserved2() const { return m_pPackageBasePri->m_nReserved2; }
void PackageBase::setReserved2(int reserved2) { m_pPackageBasePri->m_nReserved2 = reserved2; }
QString PackageBase::getDeviceKey() const { return m_pPackageBasePri->m_strDeviceKey; }
void PackageBase::setDeviceKey(QString deviceKey) { m_pPackageBasePri->m_strDeviceKey = deviceKey; }
int PackageBase::getMaxPartSize() const { return m_pPackageBasePri->m_nMaxPartSize; }
void PackageBase::setMaxPartSize(int maxPartSize) { m_pPackageBasePri->m_nMaxPartSize = maxPartSize; }
int PackageBase::getPartCount() const { return m_pPackageBasePri->m_nPartCount; }
void PackageBase::setPartCount(int partCount) { m_pPackageBasePri->m_nPartCount = partCount; }
int PackageBase::getCurPartIndex() const { return m_pPackageBasePri->m_nCurPartIndex; }

void PackageBase::setCurPartIndex(int curPartIndex)
{
    m_pPackageBasePri->m_nCurPartIndex = curPartIndex;
}

quint64 PackageBase::getSerialNum() const
{
    if (!m_pPackageBasePri) {
        qCritical() << "ERROR!!!  m_pPackageBasePri is nullptr!!! ";
        return 0;
    }
    return m_pPackageBasePri->m_nSerialNum;
}

void PackageBase::setSerialNum(quint64 serialNum) { m_pPackageBasePri->m_nSerialNum = serialNum; }
QString PackageBase::getTag() const { return m_pPackageBasePri->m_strTag; }
void PackageBase::setTag(QString tag) { m_pPackageBasePri->m_strTag = tag; }
QString PackageBase::getTagProto() const { return m_pPackageBasePri->m_strTagProto; }
void PackageBase::setTagProto(QString tagProto) { m_pPackageBasePri->m_strTagProto = tagProto; }
void *PackageBase::getUserToken() const { return m_pPackageBasePri->m_pUserToken; }
void PackageBase::setUserToken(void *userToken) { m_pPackageBasePri->m_pUserToken = userToken; }
int PackageBase::getTimeout() const { return m_pPackageBasePri->m_nTimeout; }
void PackageBase::setTimeout(int timeout) { m_pPackageBasePri->m_nTimeout = timeout; }

BexEnum::ClientPackageType PackageBase::getClientPackageType() const
{
    return m_pPackageBasePri->m_clientPackageType;
}

void PackageBase::setClientPackageType(BexEnum::ClientPackageType clientPackageType)
{
    m_pPackageBasePri->m_clientPackageType = clientPackageType;
}

bool PackageBase::getSubcribeHardware() { return m_pPackageBasePri->m_bSubcribeHardware; }

void PackageBase::setSubcribeHardware(bool subcribeHardware)
{
    m_pPackageBasePri->m_bSubcribeHardware = subcribeHardware;
}

bool PackageBase::getIsRegisterAddrSelfIncreasing() const
{
    return m_pPackageBasePri->m_bIsRegisterAddrSelfIncreasing;
}

void PackageBase::setIsRegisterAddrSelfIncreasing(bool selfIncreasing)
{
    m_pPackageBasePri->m_bIsRegisterAddrSelfIncreasing = selfIncreasing;
}

BexEnum::CommResults PackageBase::getCommResult() const { return m_pPackageBasePri->m_commResult; }

void PackageBase::setCommResult(BexEnum::CommResults commResult)
{
    m_pPackageBasePri->m_commResult = commResult;
}

BexEnum::PackageResults PackageBase::getPackResult() const
{
    return m_pPackageBasePri->m_packResult;
}

void PackageBase::setPackResult(BexEnum::PackageResults packResult)
{
    m_pPackageBasePri->m_packResult = packResult;
}

TAMSUPROXY_LINUX_CLIENT::PackageTimerOut *PackageBase::getTimeOutTimer() const
{
    return m_pPackageBasePri->m_pTimeOutTimer;
}

void PackageBase::setTimeOutTimer(TAMSUPROXY_LINUX_CLIENT::PackageTimerOut *timer)
{
    m_pPackageBasePri->m_pTimeOutTimer = timer;
}

bool PackageBase::ArrayCopy(QByteArray sourceArray, int sourceIndex, QByteArray *targetArray,
                            int targetIndex, int length)
{
    if (sourceIndex < 0 || length < 0 || sourceArray.size() - sourceIndex < length) {
        qDebug().noquote() << QString::fromUtf8("sourceArray 长度小于 sourceIndex与length之和");
        return false;
    }
    if (!targetArray || targetIndex < 0)
        return false;
    if (targetArray->size() < targetIndex + length)
        targetArray->resize(targetIndex + length);
    std::copy_n(sourceArray.constData() + sourceIndex, length, targetArray->data() + targetIndex);
    return true;
}

int PackageBase::GetVauleFromBytes(QByteArray bytes, int index, int count, int *nextIndex)
{
    int pos = index;
    const quint32 value = readLE(bytes, &pos, count);
    const bool fits = index >= 0 && count >= 0 && count <= bytes.size() - index;
    if (fits && nextIndex)
        *nextIndex = pos;
    return int(value);
}

bool PackageBase::SetBytesFromInt(QByteArray *bytes, int index, int count, int value,
                                  int *nextIndex)
{
    if (nextIndex)
        *nextIndex = index + count;
    if (!bytes || count <= 0 || index < 0 || index + count - 1 > bytes->size())
        return false;
    if (bytes->size() < index + count)
        bytes->resize(index + count);
    for (int i = 0; i < count; ++i)
        (*bytes)[index + i] = static_cast<char>(i < 4 ? (quint32(value) >> (8 * i)) & 0xFF : 0);
    return true;
}

void PackageBase::calcRevise(QByteArray bytes, int start, int count, int *sum)
{
    quint32 total = 0x5555;
    for (int i = 0; i < count; ++i) {
        const int at = start + i;
        if (at >= 0 && at < bytes.size())
            total += quint8(bytes.at(at));
    }
    if (sum)
        *sum = int(total);
}

bool PackageBase::ReviseOk(QByteArray bytes, int start, int length)
{
    // The whole frame, checksum included, has to lie inside the bytes.
    if (length < 4 || start < 0 || length > bytes.size() - start)
        return false;
    int sum = 0;
    calcRevise(bytes, start + 2, length - 4, &sum);
    int pos = start + length - 2;
    return (quint32(sum) & 0xFFFF) == readLE(bytes, &pos, 2);
}

void PackageBase::clear(PackageBase *package)
{
    if (!package)
        return;
    QObject::disconnect(package, &PackageBase::CompleteRequestEvent, nullptr, nullptr);
    QObject::disconnect(package, &PackageBase::BeginRequestEvent, nullptr, nullptr);
    delete package;
}

int PackageBase::getDataLength() const { return 0; }
QByteArray PackageBase::data() const { return QByteArray(); }
void PackageBase::setData(const QByteArray &) {}
void PackageBase::setPackageDataLength(int) {}
int PackageBase::getPackageDataLength() const { return 0; }

QByteArray PackageBase::MackPackageRequest()
{
    const PackageBasePri &d = *m_pPackageBasePri;
    const QByteArray key = utf8Capped(d.m_strDeviceKey, maxStringBytes);
    const QByteArray tag = utf8Capped(d.m_strTag, maxStringBytes);
    QByteArray out;
    out.reserve(23 + key.size() + tag.size());
    appendLE(out, 0, 1);
    appendLE(out, quint32(key.size()), 2);
    out.append(key);
    appendLE(out, quint32(tag.size()), 2);
    out.append(tag);
    appendLE(out, quint32(d.m_nTimeout), 4);
    appendLE(out, d.m_nSerialNum, 2);
    appendLE(out, d.m_nScrAddr, 1);
    appendLE(out, d.m_nDesAddr, 1);
    appendLE(out, quint32(d.m_nDeviceType), 1);
    appendLE(out, d.m_nPortAddr, 1);
    appendLE(out, d.m_nScanBoardAddr, 2);
    appendLE(out, d.m_readWriteCode != BexEnum::ReadWriteCode::read ? 1 : 0, 1);
    appendLE(out, quint32(d.m_nReserved2), 1);
    appendLE(out, d.m_nLowAddr, 2);
    appendLE(out, d.m_nHighAddr, 2);
    return out;
}

bool PackageBase::UnPackageRequest(QByteArray bytes, int start, int *consumed)
{
    if (consumed)
        *consumed = 0;
    if (start < 0)
        return false;
    int pos = start + 1;
    // A key or tag whose declared length runs past the input fails the decode and
    // leaves the package as it was.
    auto readString = [&](QString *text) {
        const int length = int(readLE(bytes, &pos, 2));
        if (length > 0 && length > bytes.size() - pos)
            return false;
        *text = length > 0 ? QString::fromUtf8(bytes.constData() + pos, length) : QString();
        pos += length;
        return true;
    };
    QString key;
    QString tag;
    if (!readString(&key) || !readString(&tag))
        return false;

    PackageBasePri &d = *m_pPackageBasePri;
    d.m_strDeviceKey = key;
    d.m_strTag = tag;
    d.m_nTimeout = qint32(readLE(bytes, &pos, 4));
    d.m_nSerialNum = readLE(bytes, &pos, 2);
    d.m_nScrAddr = quint8(readLE(bytes, &pos, 1));
    d.m_nDesAddr = quint8(readLE(bytes, &pos, 1));
    d.m_nDeviceType = qint32(readLE(bytes, &pos, 1));
    d.m_nPortAddr = quint8(readLE(bytes, &pos, 1));
    d.m_nScanBoardAddr = quint16(readLE(bytes, &pos, 2));
    d.m_readWriteCode = readLE(bytes, &pos, 1) ? BexEnum::ReadWriteCode::write
                                               : BexEnum::ReadWriteCode::read;
    d.m_nReserved2 = qint32(readLE(bytes, &pos, 1));
    d.m_nLowAddr = quint16(readLE(bytes, &pos, 2));
    d.m_nHighAddr = quint16(readLE(bytes, &pos, 2));
    if (consumed)
        *consumed = pos - start;
    return true;
}

QByteArray PackageBase::MackPackageReply(bool longForm)
{
    const PackageBasePri &d = *m_pPackageBasePri;
    QByteArray out;
    if (longForm) {
        out = MackPackageRequest();
        out[0] = 1;
    } else {
        appendLE(out, 0, 1);
        appendLE(out, d.m_nSerialNum, 2);
    }
    appendLE(out, d.m_nAckCode, 1);
    appendLE(out, quint32(d.m_commResult), 1);
    appendLE(out, quint32(d.m_packResult), 1);
    return out;
}

bool PackageBase::UnPackageReply(QByteArray bytes, int start, int *consumed, bool *longForm)
{
    if (longForm)
        *longForm = true;
    if (consumed)
        *consumed = 0;
    if (start < 0)
        return false;
    auto byteAt = [&bytes](int at) {
        int pos = at;
        return readLE(bytes, &pos, 1);
    };
    int used = 0;
    if (byteAt(start) == 0) {
        if (longForm)
            *longForm = false;
        int pos = start + 1;
        m_pPackageBasePri->m_nSerialNum = readLE(bytes, &pos, 2);
        used = 3;
    } else if (!UnPackageRequest(bytes, start, &used)) {
        return false;
    }
    PackageBasePri &d = *m_pPackageBasePri;
    d.m_nAckCode = byteAt(start + used);
    d.m_commResult = BexEnum::CommResults(byteAt(start + used + 1));
    d.m_packResult = BexEnum::PackageResults(byteAt(start + used + 2));
    if (consumed)
        *consumed = used + 3;
    return true;
}

void PackageBase::AppendDataToPackage(bool, QByteArray *) {}

bool PackageBase::ParseDataFromPackage(bool, QByteArray, int, int *consumed)
{
    if (consumed)
        *consumed = 0;
    return true;
}

QString PackageBase::makePackageReply()
{
    return makePackage() + QLatin1Char(',') + QString::number(getAckCode());
}

QString PackageBase::makePackageRequest()
{
    return makePackage();
}

bool PackageBase::unPackageReply(void *, int)
{
    return true;
}

bool PackageBase::unPackageReply(QString text)
{
    const QStringList fields = splitFields(text);
    if (fields.size() < 16 || !unPackage(text))
        return false;
    setAckCode(toUIntOrZero(fields.at(15)));
    return true;
}

bool PackageBase::unPackageRequest(QString text)
{
    return unPackage(text);
}

bool PackageBase::unPackage(QString text)
{
    const QStringList f = splitFields(text);
    if (f.size() < 15)
        return false;
    PackageBasePri &d = *m_pPackageBasePri;
    d.m_nSerialNum = quint64(qint64(toIntOrZero(f.at(0))));
    d.m_strDeviceKey = unescapeKey(f.at(1));
    d.m_nDeviceType = toIntOrZero(f.at(2));
    d.m_nScrAddr = quint8(toUIntOrZero(f.at(3)));
    d.m_nDesAddr = quint8(toUIntOrZero(f.at(4)));
    d.m_nPortAddr = quint8(toUIntOrZero(f.at(5)));
    d.m_nScanBoardAddr = quint16(toUIntOrZero(f.at(6)));
    d.m_nHighAddr = quint16(toUIntOrZero(f.at(7)));
    d.m_nLowAddr = quint16(toUIntOrZero(f.at(8)));
    d.m_nReserved2 = qint32(toUIntOrZero(f.at(9)));
    d.m_readWriteCode = f.at(10) == QLatin1String("read") ? BexEnum::ReadWriteCode::read
                                                          : BexEnum::ReadWriteCode::write;
    d.m_nTimeout = toIntOrZero(f.at(11));
    d.m_strTag = f.at(12);
    d.m_commResult = GetCommResults(f.at(13));
    d.m_packResult = GetPackageResultsStr(f.at(14));
    return true;
}

bool PackageBase::unBasePackageReply_Linux(QByteArray frame)
{
    // A frame shorter than its fixed header and checksum is refused before any field
    // is read.
    if (frame.size() < minimumFrameSize || !ReviseOk(frame, 0, frame.size()))
        return false;
    auto u8 = [&frame](int at) { return quint8(frame.at(at)); };
    auto s8 = [&frame](int at) { return qint32(qint8(frame.at(at))); };
    PackageBasePri &d = *m_pPackageBasePri;
    const qint32 ack = s8(2);
    d.m_nAckCode = quint32(ack);
    d.m_packResult = BexEnum::PackageResults(ack);
    d.m_commResult = BexEnum::CommResults(ack + 1);
    d.m_nSerialNum = u8(3);
    d.m_nScrAddr = u8(4);
    d.m_nDesAddr = u8(5);
    d.m_nDeviceType = s8(6);
    d.m_nPortAddr = u8(7);
    d.m_nScanBoardAddr = quint16(u8(8) | (u8(9) << 8));
    d.m_readWriteCode = BexEnum::ReadWriteCode(s8(10));
    d.m_nReserved2 = s8(11);
    d.m_nLowAddr = quint16(u8(12) | (u8(13) << 8));
    d.m_nHighAddr = quint16(u8(14) | (u8(15) << 8));
    return true;
}

QString PackageBase::makePackage()
{
    const PackageBasePri &d = *m_pPackageBasePri;
    QStringList f;
    f.reserve(15);
    f << QString::number(d.m_nSerialNum) << escapeKey(d.m_strDeviceKey)
      << QString::number(d.m_nDeviceType) << QString::number(d.m_nScrAddr)
      << QString::number(d.m_nDesAddr) << QString::number(d.m_nPortAddr)
      << QString::number(d.m_nScanBoardAddr) << QString::number(d.m_nHighAddr)
      << QString::number(d.m_nLowAddr) << QString::number(d.m_nReserved2)
      << (d.m_readWriteCode == BexEnum::ReadWriteCode::write ? QStringLiteral("write")
                                                             : QStringLiteral("read"))
      << QString::number(d.m_nTimeout) << d.m_strTag << GetCommResultsToStr(d.m_commResult)
      << GetPackageResultsToStr(d.m_packResult);
    return f.join(QLatin1Char(','));
}

bool PackageBase::unPackage(void *, int)
{
    return true;
}

QString PackageBase::GetCommResultsToStr(BexEnum::CommResults result)
{
    return textOf(commResultTexts, qint32(result));
}

BexEnum::CommResults PackageBase::GetCommResults(QString text)
{
    return BexEnum::CommResults(valueOf(commResultTexts, text, qint32(BexEnum::CommResults::ok)));
}

QString PackageBase::GetPackageResultsToStr(BexEnum::PackageResults result)
{
    return textOf(packageResultTexts, qint32(result));
}

BexEnum::PackageResults PackageBase::GetPackageResultsStr(QString text)
{
    return BexEnum::PackageResults(
        valueOf(packageResultTexts, text, qint32(BexEnum::PackageResults::ok)));
}
