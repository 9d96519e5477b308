// Readers of the connector catalogue and the device model descriptions (XML files of
// the installation's configuration folder). Every value is checked before it is taken;
// a file with a bad value is refused whole, the others still load.
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <functional>
#include <limits>

namespace Model {

namespace {

// "0x7506" or "29958".
bool parseUnsigned(const QStringRef& text, quint64 max, quint64& out)
{
    bool ok = false;
    const QString t = text.trimmed().toString();
    out = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16) : t.toULongLong(&ok, 10);
    return ok && out <= max;
}

bool parseBool(const QStringRef& text, bool& out)
{
    const QString t = text.trimmed().toString().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true"))
        out = true;
    else if (t == QLatin1String("0") || t == QLatin1String("false"))
        out = false;
    else
        return false;
    return true;
}

// "1920x1080".
bool parseSize(const QStringRef& text, QSize& out)
{
    const QVector<QStringRef> parts = text.trimmed().split(QLatin1Char('x'));
    quint64 w = 0, h = 0;
    if (parts.size() != 2 || !parseUnsigned(parts[0], 100000, w) || !parseUnsigned(parts[1], 100000, h))
        return false;
    out = QSize(int(w), int(h));
    return true;
}

bool parseFloat(const QStringRef& text, float& out)
{
    bool ok = false;
    out = text.trimmed().toFloat(&ok);
    return ok && out >= 0.0f && out < 100000.0f;
}

// "1:4 2:4": (connector number, slot position) pairs.
bool parsePairs(const QStringRef& text, QList<QPair<quint8, quint8>>& out)
{
    out.clear();
    for (const QStringRef& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QVector<QStringRef> parts = item.split(QLatin1Char(':'));
        quint64 a = 0, b = 0;
        if (parts.size() != 2 || !parseUnsigned(parts[0], 255, a) || !parseUnsigned(parts[1], 255, b))
            return false;
        out.append(qMakePair(quint8(a), quint8(b)));
    }
    return true;
}

// Applies the attributes of one element through a table of named fields; unknown
// attributes are ignored. False names the attribute that holds a bad value.
using FieldSetter = std::function<bool(const QStringRef&)>;
bool applyAttributes(const QXmlStreamAttributes& attributes, const QHash<QString, FieldSetter>& fields, QString& error)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const auto it = fields.constFind(attribute.name().toString());
        if (it != fields.constEnd() && !(*it)(attribute.value())) {
            error = QStringLiteral("bad value \"%1\" of %2").arg(attribute.value().toString(), attribute.name().toString());
            return false;
        }
    }
    return true;
}

template<typename T>
FieldSetter unsignedField(T& field)
{
    return [&field](const QStringRef& text) {
        quint64 v = 0;
        if (!parseUnsigned(text, std::numeric_limits<T>::max(), v))
            return false;
        field = T(v);
        return true;
    };
}

FieldSetter intField(qint32& field)
{
    return [&field](const QStringRef& text) {
        bool ok = false;
        field = text.trimmed().toInt(&ok);
        return ok;
    };
}

FieldSetter boolField(bool& field) { return [&field](const QStringRef& text) { return parseBool(text, field); }; }
FieldSetter sizeField(QSize& field) { return [&field](const QStringRef& text) { return parseSize(text, field); }; }
FieldSetter floatField(float& field) { return [&field](const QStringRef& text) { return parseFloat(text, field); }; }
FieldSetter textField(QString& field)
{
    return [&field](const QStringRef& text) {
        field = text.toString();
        return true;
    };
}
FieldSetter pairsField(QList<QPair<quint8, quint8>>& field)
{
    return [&field](const QStringRef& text) { return parsePairs(text, field); };
}

QHash<QString, FieldSetter> deviceConfigFields(s_DeviceConfig& c)
{
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("slotCount"), unsignedField(c.slotCount));
    f.insert(QStringLiteral("inputSlotStart"), unsignedField(c.inputSlotStart));
    f.insert(QStringLiteral("inputSlotCount"), unsignedField(c.inputSlotCount));
    f.insert(QStringLiteral("outputSlotStart"), unsignedField(c.outputSlotStart));
    f.insert(QStringLiteral("outputSlotCount"), unsignedField(c.outputSlotCount));
    f.insert(QStringLiteral("expansionSlotStart"), unsignedField(c.expansionSlotStart));
    f.insert(QStringLiteral("expansionSlotCount"), unsignedField(c.expansionSlotCount));
    f.insert(QStringLiteral("auxSlotStart"), unsignedField(c.auxSlotStart));
    f.insert(QStringLiteral("auxSlotCount"), unsignedField(c.auxSlotCount));
    f.insert(QStringLiteral("mvrSlotStart"), unsignedField(c.mvrSlotStart));
    f.insert(QStringLiteral("mvrSlotCount"), unsignedField(c.mvrSlotCount));
    f.insert(QStringLiteral("outputSlotNumber"), unsignedField(c.outputSlotNumber));
    f.insert(QStringLiteral("maxLayerCount"), unsignedField(c.maxLayerCount));
    f.insert(QStringLiteral("mvrSlotPos"), unsignedField(c.mvrSlotPos));
    f.insert(QStringLiteral("mvrSupported"), unsignedField(c.mvrSupported));
    f.insert(QStringLiteral("mvrOpenStatus"), intField(c.mvrOpenStatus));
    f.insert(QStringLiteral("mvrManualSwitch"), unsignedField(c.mvrManualSwitch));
    f.insert(QStringLiteral("mvrExclusive"), unsignedField(c.mvrExclusive));
    f.insert(QStringLiteral("mvrConnectors"), pairsField(c.mvrConnectors));
    f.insert(QStringLiteral("mvrDisabledConnector"), [&c](const QStringRef& text) {
        QList<QPair<quint8, quint8>> one;
        if (!parsePairs(text, one) || one.size() != 1)
            return false;
        c.mvrDisabledConnector = one.first();
        return true;
    });
    f.insert(QStringLiteral("auxMvrSlotPos"), unsignedField(c.auxMvrSlotPos));
    f.insert(QStringLiteral("auxMvrEnabled"), unsignedField(c.auxMvrEnabled));
    f.insert(QStringLiteral("auxOutputConnectors"), pairsField(c.auxOutputConnectors));
    f.insert(QStringLiteral("auxSlotNo"), unsignedField(c.auxSlotNo));
    f.insert(QStringLiteral("auxCardPos"), unsignedField(c.auxCardPos));
    f.insert(QStringLiteral("auxScreenSupported"), boolField(c.auxScreenSupported));
    f.insert(QStringLiteral("freeOutputPlacement"), boolField(c.freeOutputPlacement));
    f.insert(QStringLiteral("physicalSizeSupported"), boolField(c.physicalSizeSupported));
    f.insert(QStringLiteral("outputZOrderSupported"), boolField(c.outputZOrderSupported));
    f.insert(QStringLiteral("borderFuseSupported"), boolField(c.borderFuseSupported));
    f.insert(QStringLiteral("outputAreaSupported"), boolField(c.outputAreaSupported));
    f.insert(QStringLiteral("rowLayoutPanel"), boolField(c.rowLayoutPanel));
    f.insert(QStringLiteral("layerFlip"), boolField(c.layerFlip));
    f.insert(QStringLiteral("layerMask"), boolField(c.layerMask));
    f.insert(QStringLiteral("layerCrop"), boolField(c.layerCrop));
    f.insert(QStringLiteral("monoSupported"), boolField(c.monoSupported));
    f.insert(QStringLiteral("reverseSupported"), boolField(c.reverseSupported));
    f.insert(QStringLiteral("pgmFreezeSupported"), boolField(c.pgmFreezeSupported));
    f.insert(QStringLiteral("vpuSupported"), boolField(c.vpuSupported));
    f.insert(QStringLiteral("progressTextsAllowed"), boolField(c.progressTextsAllowed));
    f.insert(QStringLiteral("fixedSlotConnectors"), pairsField(c.fixedSlotConnectors));
    f.insert(QStringLiteral("echoFirstKeyBase"), unsignedField(c.echoFirstKeyBase));
    f.insert(QStringLiteral("echoRows"), unsignedField(c.echoRows));
    f.insert(QStringLiteral("echoCols"), unsignedField(c.echoCols));
    f.insert(QStringLiteral("echoPort"), unsignedField(c.echo.port));
    f.insert(QStringLiteral("echoSourceType"), intField(c.echo.sourceType));
    f.insert(QStringLiteral("echoSource"), textField(c.echo.sourceText));
    f.insert(QStringLiteral("selfTestSupported"), boolField(c.selfTestSupported));
    return f;
}

QHash<QString, FieldSetter> connectorInfoFields(s_ConnectorInfo& c)
{
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("card"), intField(c.cardType));
    f.insert(QStringLiteral("type"), intField(c.connectorType));
    f.insert(QStringLiteral("name"), textField(c.name));
    f.insert(QStringLiteral("icon"), textField(c.iconName));
    f.insert(QStringLiteral("frame"), sizeField(c.frameSize));
    f.insert(QStringLiteral("rate"), floatField(c.refreshRate));
    f.insert(QStringLiteral("source"), sizeField(c.sourceSize));
    f.insert(QStringLiteral("inputMin"), sizeField(c.inputMinSize));
    f.insert(QStringLiteral("inputMax"), sizeField(c.inputMaxSize));
    f.insert(QStringLiteral("outputMin"), sizeField(c.outputMinSize));
    f.insert(QStringLiteral("outputMax"), sizeField(c.outputMaxSize));
    f.insert(QStringLiteral("maxResolution"), sizeField(c.maxResolution));
    f.insert(QStringLiteral("maxRate"), floatField(c.maxRate));
    f.insert(QStringLiteral("minResolution"), sizeField(c.minResolution));
    f.insert(QStringLiteral("minRate"), floatField(c.minRate));
    f.insert(QStringLiteral("maxBand"), unsignedField(c.maxBand));
    f.insert(QStringLiteral("hdcp"), boolField(c.hdcpSupported));
    f.insert(QStringLiteral("widthStep"), intField(c.widthStep));
    // "1920x1080@60 1280x720@50".
    f.insert(QStringLiteral("standards"), [&c](const QStringRef& text) {
        c.standards.clear();
        for (const QStringRef& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QVector<QStringRef> parts = item.split(QLatin1Char('@'));
            QSize size;
            float rate = 0.0f;
            if (parts.size() != 2 || !parseSize(parts[0], size) || !parseFloat(parts[1], rate))
                return false;
            c.standards.append({size.width(), size.height(), rate});
        }
        return true;
    });
    return f;
}

QString xmlError(const QXmlStreamReader& xml)
{
    return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
}

bool readFile(const QString& path, QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    bytes = file.readAll();
    return true;
}

// One description: the root "DeviceConfig" with "modelId" and "name", its child
// elements carrying the fields as attributes.
bool parseDeviceConfig(const QByteArray& bytes, s_DeviceConfig& config, QString& error)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DeviceConfig")) {
        error = xml.hasError() ? xmlError(xml) : QStringLiteral("the root element is not DeviceConfig");
        return false;
    }
    quint64 id = 0;
    if (!parseUnsigned(xml.attributes().value(QLatin1String("modelId")), 0xFFFF, id) || id == 0) {
        error = QStringLiteral("missing or bad modelId");
        return false;
    }
    config.modelId = quint16(id);
    config.modelName = xml.attributes().value(QLatin1String("name")).toString();
    const QHash<QString, FieldSetter> fields = deviceConfigFields(config);
    while (xml.readNextStartElement()) {
        if (!applyAttributes(xml.attributes(), fields, error))
            return false;
        xml.skipCurrentElement();
    }
    if (xml.hasError()) {
        error = xmlError(xml);
        return false;
    }
    return true;
}

} // namespace

bool DeviceConfigManager::readConfig(const QString& dir, QString& err)
{
    err.clear();
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err = QStringLiteral("No device description in %1").arg(QDir::toNativeSeparators(dir));
        return false;
    }
    QStringList errors;
    for (const QFileInfo& info : files) {
        QByteArray bytes;
        QString why;
        s_DeviceConfig config;
        if (readFile(info.filePath(), bytes, why) && parseDeviceConfig(bytes, config, why))
            registerDeviceConfig(config);
        else
            errors << QStringLiteral("%1: %2").arg(info.fileName(), why);
    }
    err = errors.join(QLatin1Char('\n'));
    return errors.isEmpty();
}

bool ConnectorConfig::readConfig(const QString& file, QString& err)
{
    err.clear();
    QByteArray bytes;
    if (!readFile(file, bytes, err))
        return false;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ConnectorConfig")) {
        err = QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(),
                                           xml.hasError() ? xmlError(xml) : QStringLiteral("the root element is not ConnectorConfig"));
        return false;
    }
    // Everything is checked first and taken only when the whole file is sound.
    QList<s_ConnectorInfo> infos;
    QList<QPair<SubCardKind, s_SubCardEntry>> cards;
    QString why;
    while (why.isEmpty() && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Connector")) {
            s_ConnectorInfo info;
            if (applyAttributes(xml.attributes(), connectorInfoFields(info), why))
                infos.append(info);
        } else if (xml.name() == QLatin1String("SubCard")) {
            static const QStringList kinds{QStringLiteral("input"), QStringLiteral("output"), QStringLiteral("expansion"),
                                           QStringLiteral("aux")};
            const int kind = kinds.indexOf(xml.attributes().value(QLatin1String("kind")).toString());
            s_SubCardEntry card;
            QHash<QString, FieldSetter> fields;
            fields.insert(QStringLiteral("modelId"), unsignedField(card.modelId));
            fields.insert(QStringLiteral("enabled"), boolField(card.enabled));
            if (kind < 0)
                why = QStringLiteral("a sub-card without a known kind");
            else if (applyAttributes(xml.attributes(), fields, why))
                cards.append(qMakePair(SubCardKind(kind), card));
        }
        xml.skipCurrentElement();
    }
    if (why.isEmpty() && xml.hasError())
        why = xmlError(xml);
    if (!why.isEmpty()) {
        err = QStringLiteral("%1: line %2: %3").arg(QFileInfo(file).fileName()).arg(xml.lineNumber()).arg(why);
        return false;
    }
    for (const s_ConnectorInfo& info : qAsConst(infos))
        registerConnectorInfo(info);
    for (const auto& card : qAsConst(cards))
        registerSubCard(card.first, card.second);
    return true;
}

} // namespace Model
