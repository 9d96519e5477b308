#include "commandrecord.h"

#include <control/calldescription.h>

#include <model/auxscreen.h>
#include <model/borderfuse.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mattingparamer.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/preset.h>
#include <model/presetelement.h>
#include <model/screen.h>
#include <model/screenswitcheffect.h>
#include <model/slot.h>

#include <zelkvesa/dmtschemadata.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLoggingCategory>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QSize>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcControl)

namespace control {
namespace detail {

namespace {

constexpr int kMaxText = 4096;
constexpr int kMaxDepth = 8;

enum Tag : quint8 {
    TEmpty = 0,
    TBool = 1,
    TInteger = 2,
    TReal = 3,
    TText = 4,
    TBytes = 5,
    TRect = 6,
    TSize = 7,
    TPoint = 8,
    TPointF = 9,
    TColor = 10,
    TObject = 11,
    TList = 12,
    TFile = 13,
    TRecord = 14,
    TNullObject = 15
};

template<class T>
bool is(const std::type_info& type)
{
    return type == typeid(T);
}

class Out
{
public:
    Out(std::vector<CommandFile>& files, quint32& pictureSlot) : m_files(files), m_pictureSlot(pictureSlot) {}

    QByteArray bytes;
    QString error;

    bool ok() const { return error.isEmpty(); }
    void fail(const QString& why)
    {
        if (error.isEmpty())
            error = why;
    }
    void u8(quint32 v) { bytes.append(char(v & 0xFF)); }
    void u16(quint32 v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(quint32 v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void i64(qint64 v)
    {
        u32(quint32(quint64(v)));
        u32(quint32(quint64(v) >> 32));
    }
    void f64(double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u32(quint32(bits));
        u32(quint32(bits >> 32));
    }
    void text(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        if (utf8.size() > kMaxText) {
            fail(QStringLiteral("a text of %1 bytes (at most %2)").arg(utf8.size()).arg(kMaxText));
            u16(0);
            return;
        }
        u16(quint32(utf8.size()));
        bytes.append(utf8);
    }
    void ref(const ObjectKey& k)
    {
        text(k.className);
        u32(k.key);
        u32(k.owner);
    }
    void integer(qint64 v)
    {
        u8(TInteger);
        i64(v);
    }
    void real(double v)
    {
        u8(TReal);
        f64(v);
    }
    void rect(const QRect& r)
    {
        u8(TRect);
        u32(quint32(r.x()));
        u32(quint32(r.y()));
        u32(quint32(r.width()));
        u32(quint32(r.height()));
    }
    void pair(quint8 tag, int a, int b)
    {
        u8(tag);
        u32(quint32(a));
        u32(quint32(b));
    }
    void record(const char* name, int fields)
    {
        u8(TRecord);
        text(QString::fromLatin1(name));
        u16(quint32(fields));
    }
    void list(int count)
    {
        u8(TList);
        u16(quint32(count));
    }
    template<class T>
    void object(const T* p)
    {
        if (!p) {
            u8(TNullObject);
            text(typeName(typeid(T)));
            return;
        }
        u8(TObject);
        ref(objectKey(typeid(T), p));
    }
    void file(quint32 address, const QByteArray& content, int width, int height)
    {
        u8(TFile);
        u32(address);
        u32(quint32(content.size()));
        u32(crc32(content));
        u16(quint32(qBound(0, width, 65535)));
        u16(quint32(qBound(0, height, 65535)));
    }
    void picture(const QImage& image)
    {
        if (image.isNull()) {
            u8(TEmpty);
            return;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG") || png.size() > int(kAreaSize)) {
            fail(QStringLiteral("a picture of %1x%2 that cannot be sent").arg(image.width()).arg(image.height()));
            u8(TEmpty);
            return;
        }
        if (m_files.size() >= size_t(kPictureAreas)) {
            fail(QStringLiteral("more than %1 pictures in one operation").arg(kPictureAreas));
            u8(TEmpty);
            return;
        }
        const quint32 address = kPictureArea + (m_pictureSlot++ % kPictureAreas) * kAreaSize;
        m_files.push_back({address, png});
        file(address, png, image.width(), image.height());
    }

    void value(const any& v, int depth);

private:
    std::vector<CommandFile>& m_files;
    quint32& m_pictureSlot;
};

void warnUnknown(const QString& type)
{
    static std::mutex mutex;
    static QSet<QString> seen;
    std::lock_guard<std::mutex> lock(mutex);
    if (!seen.contains(type)) {
        seen.insert(type);
        qCWarning(lcControl).noquote() << "[control] values of type" << type
                                       << "are sent by their type name only";
    }
}

void Out::value(const any& v, int depth)
{
    using namespace Model;
    if (depth > kMaxDepth) {
        fail(QStringLiteral("values nested too deep"));
        return;
    }
    const std::type_info& t = v.type();
    std::int64_t number = 0;
    if (v.empty()) {
        u8(TEmpty);
    } else if (is<bool>(t)) {
        u8(TBool);
        u8(v.cast<bool>() ? 1 : 0);
    } else if (v.integerValue(number)) {
        integer(number);
    } else if (is<float>(t)) {
        real(double(v.cast<float>()));
    } else if (is<double>(t)) {
        real(v.cast<double>());
    } else if (is<QString>(t)) {
        u8(TText);
        text(v.cast<QString>());
    } else if (is<QByteArray>(t)) {
        const QByteArray b = v.cast<QByteArray>();
        u8(TBytes);
        u32(quint32(b.size()));
        bytes.append(b);
    } else if (is<QRect>(t)) {
        rect(v.cast<QRect>());
    } else if (is<QSize>(t)) {
        pair(TSize, v.cast<QSize>().width(), v.cast<QSize>().height());
    } else if (is<QPoint>(t)) {
        pair(TPoint, v.cast<QPoint>().x(), v.cast<QPoint>().y());
    } else if (is<QPointF>(t)) {
        u8(TPointF);
        f64(v.cast<QPointF>().x());
        f64(v.cast<QPointF>().y());
    } else if (is<QColor>(t)) {
        const QColor c = v.cast<QColor>();
        if (c.isValid()) {
            u8(TColor);
            u32(c.rgba());
        } else {
            u8(TEmpty);
        }
    } else if (is<QImage>(t)) {
        picture(v.cast<QImage>());
    } else if (is<QPair<int, int>>(t)) {
        const auto p = v.cast<QPair<int, int>>();
        record("pair", 2);
        integer(p.first);
        integer(p.second);
    } else if (is<QPair<unsigned, unsigned>>(t)) {
        const auto p = v.cast<QPair<unsigned, unsigned>>();
        record("pair", 2);
        integer(p.first);
        integer(p.second);
    } else if (is<std::vector<std::pair<int, int>>>(t)) {
        const auto list = v.cast<std::vector<std::pair<int, int>>>();
        this->list(int(list.size()));
        for (const auto& p : list) {
            record("pair", 2);
            integer(p.first);
            integer(p.second);
        }
    } else if (is<s_RGBAll>(t)) {
        const auto c = v.cast<s_RGBAll>();
        record("s_RGBAll", 4);
        for (int part : {c.m1, c.m2, c.m3, c.m4})
            integer(part);
    } else if (is<Zelk::VESA::s_DMTSchemaData>(t)) {
        const auto d = v.cast<Zelk::VESA::s_DMTSchemaData>();
        record("s_DMTSchemaData", 18);
        real(double(d.pixelClock));
        for (qint64 field : {qint64(d.hTotal), qint64(d.hBackPorch), qint64(d.hPolarity), qint64(d.hActive),
                             qint64(d.hRightBorder), qint64(d.hFrontPorch), qint64(d.hSync), qint64(d.hLeftBorder),
                             qint64(d.vTotal), qint64(d.vBackPorch), qint64(d.vPolarity), qint64(d.vActive),
                             qint64(d.vBottomBorder), qint64(d.vFrontPorch), qint64(d.vSync), qint64(d.vTopBorder)})
            integer(field);
        real(double(d.refreshRate));
    } else if (is<ScreenswitchEffect>(t)) {
        const auto e = v.cast<ScreenswitchEffect>();
        record("ScreenswitchEffect", 3);
        integer(int(e.getType()));
        real(e.getSpeed());
        integer(int(e.getTimeLine()));
    } else if (is<MattingParamer>(t)) {
        const auto m = v.cast<MattingParamer>();
        record("MattingParamer", 12);
        integer(m.brightnessThreshold);
        integer(m.brightnessGain);
        integer(m.reserved1);
        real(m.backgroundThreshold);
        real(m.foregroundThreshold);
        for (int field : {m.pickX, m.pickY, m.keyRed, m.keyGreen, m.keyBlue, m.reserved2, int(m.type)})
            integer(field);
    } else if (is<std::vector<BorderFuse>>(t)) {
        const auto list = v.cast<std::vector<BorderFuse>>();
        this->list(int(list.size()));
        for (const auto& f : list) {
            record("BorderFuse", 4);
            integer(int(f.getBorderType()));
            u8(TBool);
            u8(f.getEnable() ? 1 : 0);
            integer(f.getWidth());
            real(f.getGamma());
        }
    } else if (is<std::vector<Slot::SwitchInfo>>(t)) {
        const auto list = v.cast<std::vector<Slot::SwitchInfo>>();
        this->list(int(list.size()));
        for (const auto& s : list) {
            record("SwitchInfo", 6);
            for (int field : {int(s.b0), int(s.slotPos), int(s.connPos), int(s.connType), int(s.capacityMode),
                              int(s.workMode)})
                integer(field);
        }
    } else if (is<Layer::LayerInputCrop>(t)) {
        const auto c = v.cast<Layer::LayerInputCrop>();
        record("LayerInputCrop", 4);
        integer(c.inputKeyNo);
        integer(c.enabled);
        rect(c.crop);
        rect(c.ratio);
    } else if (is<QList<PresetScreenElement>>(t)) {
        const auto list = v.cast<QList<PresetScreenElement>>();
        this->list(list.size());
        for (const auto& e : list) {
            record("PresetScreenElement", 9);
            integer(e.m_keyNo);
            pair(TSize, e.m_frame.width(), e.m_frame.height());
            integer(e.m_rows);
            integer(e.m_cols);
            this->list(int(e.m_layers.size()));
            for (const auto& l : e.m_layers)
                object(l.get());
            integer(e.m_bkgKey);
            integer(e.m_logoKey);
            pair(TPoint, e.m_pvwLogoPos.x(), e.m_pvwLogoPos.y());
            pair(TPoint, e.m_pgmLogoPos.x(), e.m_pgmLogoPos.y());
        }
    } else if (is<QList<PresetAuxScreenElement>>(t)) {
        const auto list = v.cast<QList<PresetAuxScreenElement>>();
        this->list(list.size());
        for (const auto& e : list) {
            record("PresetAuxScreenElement", 3);
            integer(e.m_keyNo);
            integer(e.m_outputCount);
            this->list(int(e.m_layers.size()));
            for (const auto& l : e.m_layers)
                object(l.get());
        }
    } else if (is<weak_RInput>(t)) {
        object(v.cast<weak_RInput>().data());
    } else if (is<weak_ROutput>(t)) {
        object(v.cast<weak_ROutput>().data());
    } else if (is<weak_materail>(t)) {
        object(v.cast<weak_materail>().data());
    } else if (is<Input*>(t)) {
        object(v.cast<Input*>());
    } else if (is<Output*>(t)) {
        object(v.cast<Output*>());
    } else if (is<std::shared_ptr<Device>>(t)) {
        object(v.cast<std::shared_ptr<Device>>().get());
    } else if (is<std::shared_ptr<Screen>>(t)) {
        object(v.cast<std::shared_ptr<Screen>>().get());
    } else if (is<std::shared_ptr<AuxScreen>>(t)) {
        object(v.cast<std::shared_ptr<AuxScreen>>().get());
    } else if (is<std::shared_ptr<Layer>>(t)) {
        object(v.cast<std::shared_ptr<Layer>>().get());
    } else if (is<std::shared_ptr<AuxLayer>>(t)) {
        object(v.cast<std::shared_ptr<AuxLayer>>().get());
    } else if (is<std::shared_ptr<Slot>>(t)) {
        object(v.cast<std::shared_ptr<Slot>>().get());
    } else if (is<std::shared_ptr<Connector>>(t)) {
        object(v.cast<std::shared_ptr<Connector>>().get());
    } else if (is<std::shared_ptr<MVRItem>>(t)) {
        object(v.cast<std::shared_ptr<MVRItem>>().get());
    } else if (is<std::shared_ptr<MVR>>(t)) {
        object(v.cast<std::shared_ptr<MVR>>().get());
    } else if (is<std::shared_ptr<Preset>>(t)) {
        object(v.cast<std::shared_ptr<Preset>>().get());
    } else if (is<std::weak_ptr<Slot>>(t)) {
        object(v.cast<std::weak_ptr<Slot>>().lock().get());
    } else if (is<std::weak_ptr<Screen>>(t)) {
        object(v.cast<std::weak_ptr<Screen>>().lock().get());
    } else if (is<std::weak_ptr<MVR>>(t)) {
        object(v.cast<std::weak_ptr<MVR>>().lock().get());
    } else if (is<std::vector<std::shared_ptr<Layer>>>(t)) {
        const auto list = v.cast<std::vector<std::shared_ptr<Layer>>>();
        this->list(int(list.size()));
        for (const auto& l : list)
            object(l.get());
    } else if (is<QList<weak_ROutput>>(t)) {
        const auto list = v.cast<QList<weak_ROutput>>();
        this->list(list.size());
        for (const auto& o : list)
            object(o.data());
    } else {
        const QString name = typeName(t);
        warnUnknown(name);
        u8(TRecord);
        text(name);
        u16(0);
    }
}

} // namespace

CommandKind commandKindOf(Api api)
{
    switch (api) {
    case Api::Create: return CommandKind::Create;
    case Api::Query: return CommandKind::Query;
    case Api::Remove: return CommandKind::Remove;
    case Api::SpecialMode: return CommandKind::SpecialMode;
    case Api::Cancel: return CommandKind::Cancel;
    case Api::Update:
    case Api::BatchUpdate:
    default: return CommandKind::Update;
    }
}

CommandOperation operationOf(const CallRecord& record)
{
    CommandOperation op;
    op.kind = commandKindOf(record.api);
    op.modelClass = record.modelClass;
    op.materialType = record.materialType;
    op.objects = record.object.keys;
    if (!record.parentClass.isEmpty() && !record.parent.isNull && !record.parent.keys.empty()) {
        op.hasParent = true;
        op.parent = record.parent.keys.front();
    }
    for (const auto& v : record.values)
        op.entries.emplace_back(v.key, v.value);
    return op;
}

bool CommandEncoder::encode(CommandKind kind, quint32 sequence, const std::vector<CommandOperation>& operations,
                            QByteArray& out, QString& error)
{
    m_files.clear();
    Out o(m_files, m_pictureSlot);
    o.u8('K');
    o.u8('R');
    o.u8(1);
    o.u8(quint8(kind));
    o.u32(0);
    o.u32(sequence);
    o.u16(quint32(operations.size()));
    o.u16(0);
    for (const CommandOperation& op : operations) {
        o.u8(quint8(op.kind));
        o.text(op.modelClass);
        o.u8(quint8(qint8(qBound(-1, op.materialType, 1))));
        o.u8(quint32(std::min<size_t>(op.objects.size(), 255)));
        for (size_t i = 0; i < op.objects.size() && i < 255; ++i)
            o.ref(op.objects[i]);
        o.u8(op.hasParent ? 1 : 0);
        if (op.hasParent)
            o.ref(op.parent);
        o.u16(quint32(op.entries.size() + (op.hasFileEntry ? 1 : 0)));
        if (op.hasFileEntry) {
            o.u16(0);
            o.file(op.fileAddress, op.fileBytes, 0, 0);
        }
        for (const auto& entry : op.entries) {
            o.u16(quint32(entry.first));
            o.value(entry.second, 0);
        }
        if (o.bytes.size() > kMaxCommandSize)
            break;
    }
    if (o.bytes.size() > kMaxCommandSize)
        o.fail(QStringLiteral("the command would be %1 bytes (at most %2)").arg(o.bytes.size()).arg(kMaxCommandSize));
    if (!o.ok()) {
        error = o.error;
        return false;
    }
    const quint32 size = quint32(o.bytes.size());
    for (int i = 0; i < 4; ++i)
        o.bytes[4 + i] = char((size >> (8 * i)) & 0xFF);
    out = o.bytes;
    return true;
}

quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool decodeVerdict(const QByteArray& bytes, DeviceVerdict& verdict, quint32& sequence, QString& reason,
                   quint32* answerLength, quint32* answerCrc)
{
    if (bytes.size() < 10 || bytes[0] != 'K' || bytes[1] != 'V' || (bytes[2] != 1 && bytes[2] != 2)
        || quint8(bytes[3]) > 3)
        return false;
    const auto byte = [&](int i) { return quint32(quint8(bytes[i])); };
    const auto u32 = [&](int i) { return byte(i) | (byte(i + 1) << 8) | (byte(i + 2) << 16) | (byte(i + 3) << 24); };
    sequence = u32(4);
    const int length = int(byte(8) | (byte(9) << 8));
    if (length > 200 || 10 + length > bytes.size())
        return false;
    const QByteArray text = bytes.mid(10, length);
    reason = QString::fromUtf8(text);
    // Text that does not survive the round trip was not UTF-8.
    if (reason.toUtf8() != text)
        return false;
    quint32 answer = 0;
    quint32 crc = 0;
    if (bytes[2] == 2) {
        if (10 + length + 8 > bytes.size())
            return false;
        answer = u32(10 + length);
        crc = u32(14 + length);
        if (answer == 0 || answer > quint32(kMaxAnswerSize))
            return false;
    }
    if (answerLength)
        *answerLength = answer;
    if (answerCrc)
        *answerCrc = crc;
    verdict = DeviceVerdict(quint8(bytes[3]));
    return true;
}

namespace {

// Reads from the device's bytes: every read checks what is left, the first failure sticks.
class In
{
public:
    explicit In(const QByteArray& bytes) : m_bytes(bytes) {}

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    int left() const { return m_bytes.size() - m_at; }
    void fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at byte %2").arg(why).arg(m_at);
    }
    bool take(int n, const char* what)
    {
        if (failed())
            return false;
        if (left() < n) {
            fail(QStringLiteral("the answer ends inside %1").arg(QLatin1String(what)));
            return false;
        }
        return true;
    }
    quint32 u8(const char* what)
    {
        return take(1, what) ? quint32(quint8(m_bytes[m_at++])) : 0;
    }
    quint32 u16(const char* what)
    {
        if (!take(2, what))
            return 0;
        const quint32 v = byte(0) | (byte(1) << 8);
        m_at += 2;
        return v;
    }
    quint32 u32(const char* what)
    {
        if (!take(4, what))
            return 0;
        const quint32 v = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
        m_at += 4;
        return v;
    }
    quint64 u64(const char* what)
    {
        const quint64 low = u32(what);
        return low | (quint64(u32(what)) << 32);
    }
    double f64(const char* what)
    {
        const quint64 bits = u64(what);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (!failed() && !std::isfinite(v))
            fail(QStringLiteral("%1 is not a finite number").arg(QLatin1String(what)));
        return v;
    }
    QByteArray raw(int n, const char* what)
    {
        if (!take(n, what))
            return QByteArray();
        const QByteArray b = m_bytes.mid(m_at, n);
        m_at += n;
        return b;
    }
    QString text(const char* what)
    {
        const int n = int(u16(what));
        if (!failed() && n > kMaxText) {
            fail(QStringLiteral("%1 longer than %2 bytes").arg(QLatin1String(what)).arg(kMaxText));
            return QString();
        }
        const QByteArray utf8 = raw(n, what);
        const QString s = QString::fromUtf8(utf8);
        if (!failed() && s.toUtf8() != utf8)
            fail(QStringLiteral("%1 is not UTF-8").arg(QLatin1String(what)));
        return s;
    }
    ObjectKey ref(const char* what)
    {
        ObjectKey k;
        k.className = text(what);
        k.key = u32(what);
        k.owner = u32(what);
        if (!failed() && k.className.isEmpty())
            fail(QStringLiteral("%1 names no class").arg(QLatin1String(what)));
        return k;
    }
    void value(AnswerValue& v, int depth)
    {
        if (depth > kMaxDepth) {
            fail(QStringLiteral("values nested deeper than %1").arg(kMaxDepth));
            return;
        }
        v.tag = quint8(u8("value tag"));
        if (failed())
            return;
        switch (v.tag) {
        case TEmpty: break;
        case TBool: {
            const quint32 b = u8("bool");
            if (!failed() && b > 1)
                fail(QStringLiteral("bool that is neither 0 nor 1"));
            v.boolean = b == 1;
            break;
        }
        case TInteger: v.integer = qint64(u64("integer")); break;
        case TReal: v.real = f64("real"); break;
        case TText: v.text = text("text"); break;
        case TBytes: {
            const quint32 n = u32("bytes");
            if (!failed() && n > quint32(left()))
                fail(QStringLiteral("%1 bytes in %2").arg(n).arg(left()));
            else
                v.bytes = raw(int(n), "bytes");
            break;
        }
        case TRect:
            for (int i = 0; i < 4; ++i)
                v.ints[i] = qint32(u32("rectangle"));
            break;
        case TSize:
        case TPoint:
            v.ints[0] = qint32(u32("pair"));
            v.ints[1] = qint32(u32("pair"));
            break;
        case TPointF:
            v.reals[0] = f64("point");
            v.reals[1] = f64("point");
            break;
        case TColor: v.ints[0] = qint32(u32("colour")); break;
        case TObject: v.object = ref("object"); break;
        case TList: items(v, depth); break;
        case TFile:
            v.fileAddress = u32("file");
            v.fileLength = u32("file");
            v.fileCrc = u32("file");
            v.fileWidth = quint16(u16("file"));
            v.fileHeight = quint16(u16("file"));
            break;
        case TRecord:
            v.text = text("record name");
            if (!failed() && v.text.isEmpty())
                fail(QStringLiteral("record without a type name"));
            items(v, depth);
            break;
        case TNullObject: v.text = text("null object"); break;
        default: fail(QStringLiteral("unknown value tag %1").arg(v.tag)); break;
        }
    }

private:
    void items(AnswerValue& v, int depth)
    {
        const int n = int(u16("list"));
        // Every value takes at least its tag byte: a count beyond what is left is a lie.
        if (!failed() && n > left()) {
            fail(QStringLiteral("list of %1 values in %2 bytes").arg(n).arg(left()));
            return;
        }
        v.items.resize(size_t(n));
        for (int i = 0; i < n && !failed(); ++i)
            value(v.items[size_t(i)], depth + 1);
    }
    quint32 byte(int i) const { return quint32(quint8(m_bytes[m_at + i])); }

    const QByteArray& m_bytes;
    int m_at = 0;
    QString m_error;
};

} // namespace

bool decodeAnswer(const QByteArray& bytes, DeviceAnswer& answer, QString& error)
{
    answer = DeviceAnswer();
    if (bytes.size() > kMaxAnswerSize) {
        error = QStringLiteral("an answer of %1 bytes (at most %2)").arg(bytes.size()).arg(kMaxAnswerSize);
        return false;
    }
    In in(bytes);
    const quint32 k = in.u8("header");
    const quint32 a = in.u8("header");
    if (!in.failed() && (k != 'K' || a != 'A'))
        in.fail(QStringLiteral("not an answer (magic)"));
    if (in.u8("header") != 1 && !in.failed())
        in.fail(QStringLiteral("answer version is not 1"));
    if (in.u8("header") != 0 && !in.failed())
        in.fail(QStringLiteral("reserved answer byte is not 0"));
    answer.sequence = in.u32("header");
    const int count = int(in.u16("header"));
    if (in.u16("header") != 0 && !in.failed())
        in.fail(QStringLiteral("reserved answer bytes are not 0"));
    if (!in.failed() && count > in.left())
        in.fail(QStringLiteral("%1 objects in %2 bytes").arg(count).arg(in.left()));
    for (int i = 0; i < count && !in.failed(); ++i) {
        AnswerObject object;
        object.object = in.ref("answered object");
        const int fields = int(in.u16("fields"));
        if (!in.failed() && fields > in.left())
            in.fail(QStringLiteral("%1 fields in %2 bytes").arg(fields).arg(in.left()));
        for (int j = 0; j < fields && !in.failed(); ++j) {
            std::pair<quint16, AnswerValue> field;
            field.first = quint16(in.u16("field"));
            for (const auto& seen : object.fields)
                if (!in.failed() && seen.first == field.first)
                    in.fail(QStringLiteral("field %1 twice").arg(field.first));
            in.value(field.second, 0);
            object.fields.push_back(std::move(field));
        }
        answer.objects.push_back(std::move(object));
    }
    if (!in.failed() && in.left() != 0)
        in.fail(QStringLiteral("%1 bytes behind the last object").arg(in.left()));
    if (in.failed()) {
        error = in.error();
        answer = DeviceAnswer();
        return false;
    }
    return true;
}

} // namespace detail
} // namespace control
