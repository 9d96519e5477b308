// Readers of the connector catalogue and the device model descriptions (XML files of
// the installation's configuration folder). Every value is checked before it is taken;
// a file with a bad value is refused whole, the others still load.
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

#include <functional>
#include <limits>

namespace Model {

namespace {

// "0x7506" or "29958".
bool parseUnsigned(const QStringRef& text, quint64 max, quint64& out)
{
    // Both forms end in toULongLong, which refuses an empty text, a minus sign or trailing letters
    // by leaving ok false. "0x7506" loses its prefix and is read in base 16 as 29958. out is
    // written even when the result is false, so it counts only after a true return.
    bool ok = false;
    const QString t = text.trimmed().toString();
    out = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16) : t.toULongLong(&ok, 10);
    return ok && out <= max;
}

// Takes 1, 0, true and false in upper or lower case, with blanks around them. Other text returns
// false and leaves out as it was.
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
    // The lower-case x is the separator, so the two numbers have to be decimal: "0x10x5" falls
    // into three parts and is refused. The limit of 100000 keeps the casts to int exact, and out
    // changes only once both parts are good.
    const QVector<QStringRef> parts = text.trimmed().split(QLatin1Char('x'));
    quint64 w = 0, h = 0;
    if (parts.size() != 2 || !parseUnsigned(parts[0], 100000, w) || !parseUnsigned(parts[1], 100000, h))
        return false;
    out = QSize(int(w), int(h));
    return true;
}

// The range test also stops numbers toFloat can deliver without complaint: negative ones,
// infinity, and NaN, for which both comparisons are false. out is already overwritten when the
// test fails.
bool parseFloat(const QStringRef& text, float& out)
{
    bool ok = false;
    out = text.trimmed().toFloat(&ok);
    return ok && out >= 0.0f && out < 100000.0f;
}

// "1:4 2:4": (connector number, slot position) pairs.
bool parsePairs(const QStringRef& text, QList<QPair<quint8, quint8>>& out)
{
    // Clearing first makes the text replace a list instead of adding to it. "1:4 2:4" gives (1,4)
    // and (2,4); an empty text is valid and gives an empty list. After a bad pair the earlier ones
    // remain in out, so a caller has to ignore the list on false.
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
    // Setters run in the order the attributes stand in the file, and the first bad one ends the
    // loop. Fields set before it keep their new values, so the target object is half filled on
    // false and has to be dropped.
    for (const QXmlStreamAttribute& attribute : attributes) {
        const auto it = fields.constFind(attribute.name().toString());
        if (it != fields.constEnd() && !(*it)(attribute.value())) {
            error = QStringLiteral("bad value \"%1\" of %2").arg(attribute.value().toString(), attribute.name().toString());
            return false;
        }
    }
    return true;
}

// The setter holds a reference to the field, so the field has to outlive every table that contains
// the setter. The limit comes from the field's own type: for a quint8, "300" is refused instead of
// being cut down to 44.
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

// Reads base 10 with an optional sign, so "-1" is taken and "0x10" is refused, unlike in
// unsignedField. A failed conversion leaves 0 in the field.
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
// Cannot fail. The text is stored untrimmed, and toString() copies it, so it stays valid after the
// reader is gone.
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

// The table is bound to this one c through references and must not be used after c is gone or
// moved elsewhere. Attribute names are matched exactly, including case, and a field whose
// attribute is absent keeps its initial value.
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
    // The field is a single pair, so the text is parsed into a local list that has to hold exactly
    // one: "2:4" is taken, while an empty text or "2:4 3:4" is refused with c unchanged.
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
    f.insert(QStringLiteral("selfTestSupported"), boolField(c.selfTestSupported));
    f.insert(QStringLiteral("projectFileSupported"), boolField(c.projectFileSupported));
    f.insert(QStringLiteral("fixedSlotConnectors"), pairsField(c.fixedSlotConnectors));
    f.insert(QStringLiteral("echoFirstKeyBase"), unsignedField(c.echoFirstKeyBase));
    f.insert(QStringLiteral("echoRows"), unsignedField(c.echoRows));
    f.insert(QStringLiteral("echoCols"), unsignedField(c.echoCols));
    f.insert(QStringLiteral("echoPort"), unsignedField(c.echo.port));
    f.insert(QStringLiteral("echoSourceType"), intField(c.echo.sourceType));
    f.insert(QStringLiteral("echoSource"), textField(c.echo.sourceText));
    return f;
}

// Built anew for each "Connector" element, because the setters refer to that element's own record.
// No attribute is required here; what is absent keeps the record's initial value.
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
        // The example yields {1920, 1080, 60} and {1280, 720, 50}. Each half passes the same range
        // checks as a lone size or rate, and one bad entry makes the whole attribute bad.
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

// Meaningful only while xml.hasError() is true.
QString xmlError(const QXmlStreamReader& xml)
{
    return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
}

// The whole content is read into memory, so the file is closed again before parsing starts.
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
    // The reader also returns false for broken XML, so hasError() decides which of the two
    // messages fits.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DeviceConfig")) {
        error = xml.hasError() ? xmlError(xml) : QStringLiteral("the root element is not DeviceConfig");
        return false;
    }
    quint64 id = 0;
    // An absent attribute arrives as an empty text, which parseUnsigned refuses, so missing and
    // unreadable ids share one message. The limit 0xFFFF makes the cast to quint16 lossless, and 0
    // is not accepted as an id.
    if (!parseUnsigned(xml.attributes().value(QLatin1String("modelId")), 0xFFFF, id) || id == 0) {
        error = QStringLiteral("missing or bad modelId");
        return false;
    }
    config.modelId = quint16(id);
    config.modelName = xml.attributes().value(QLatin1String("name")).toString();
    // One table serves all child elements and their names are not looked at, so the fields may be
    // spread over elements freely. A field given in two elements ends with the later value.
    const QHash<QString, FieldSetter> fields = deviceConfigFields(config);
    while (xml.readNextStartElement()) {
        if (!applyAttributes(xml.attributes(), fields, error))
            return false;
        // Moves to the child's end. Without it the next readNextStartElement() would meet that
        // end, return false and finish the loop after the first child.
        xml.skipCurrentElement();
    }
    // The loop ends in the same way at the root's end and at broken XML; only hasError() tells
    // them apart.
    if (xml.hasError()) {
        error = xmlError(xml);
        return false;
    }
    return true;
}

// ---- Sub-card descriptions of the connector catalogue ----------------------------
//
// <SubCard kind="input" modelId="0x1002" name="..." devices="0x7502 0x7506" slots="input"
//          switchable="1" showCapacity="1" capacityNames="0:1080p 2:4K">
//   <CardConnector index="0" type="3" position="0" margin="8"/>      the card as fitted
//   <CapacityGroup id="0" position="378">                              switchable cards
//     <Capacity id="0" name="4x 1080p">
//       <ConnectorGroup id="0" name="HDMI" default="1">
//         <CardConnector index="0" type="3" position="0"/> ...
//
// A sub-card with a bad value is left out with a warning; the rest of the file is taken.

struct SubCardRecord
{
    // Position in the kinds list of readSubCard, later cast to SubCardKind; -1 until a known kind
    // has been read.
    int kind = -1;
    s_SubCardEntry entry;
    s_SubCard card;
    QList<quint16> devices;
    QList<int> slotLists;
    // Set by a "CardConnector" directly under the sub-card. Without it ConnectorConfig::readConfig
    // registers the entry alone.
    bool described = false;
    std::vector<s_CapacityGroup> groups;
    // Nested elements are kept as flat lists, each item led by the ids of the elements around it:
    // capacity group, capacity mode, connector group. A table starting (0, 2, 1) belongs to
    // connector group 1 of mode 2 in capacity group 0.
    QList<QPair<quint8, s_Capacity>> capacities;
    QList<std::tuple<quint8, quint8, s_ConnectorGroup>> connectorGroups;
    QList<std::tuple<quint8, quint8, quint8, QMap<uchar, s_CardConnector>>> tables;
};

// The position of a name is its slot list number. It is cast to SlotList on registration and used
// as an index into the lists of fillDeviceSubCards, so all three orders have to agree.
const QStringList& slotListNames()
{
    static const QStringList names{QStringLiteral("input"), QStringLiteral("output"), QStringLiteral("mvr"),
                                   QStringLiteral("expansion"), QStringLiteral("aux")};
    return names;
}

// Tests presence only. applyAttributes sees just the attributes that are there, so without this an
// absent one would pass unnoticed with the field's initial value.
bool requireAttributes(const QXmlStreamAttributes& attributes, const QStringList& names, QString& error)
{
    for (const QString& name : names)
        if (!attributes.hasAttribute(name)) {
            error = QStringLiteral("missing %1").arg(name);
            return false;
        }
    return true;
}

// Every element reader below returns with the reader at the end of its element, whether
// it took the element or not, so that a bad sub-card can be stepped over whole.
bool skipAndFail(QXmlStreamReader& xml)
{
    // Works from the element's start and from the end of one of its children, since both lie
    // inside the element. Once the element's own end has been read it must not be called: it would
    // then swallow the rest of the parent.
    xml.skipCurrentElement();
    return false;
}

// Reads the children of the current element through `child`, stopping at the first one
// it refuses (the reader is then at that child's end).
bool readChildren(QXmlStreamReader& xml, const std::function<bool(QString&)>& child, QString& error)
{
    // child has to leave the reader at the end of its element, or the next step would go on inside
    // it. A true result means that the parent's end has been read; callers rely on this and return
    // without skipping.
    while (xml.readNextStartElement())
        if (!child(error))
            return false;
    if (xml.hasError()) {
        error = xmlError(xml);
        return false;
    }
    return true;
}

// One "CardConnector" into the table, keyed by its index; a repeated index is refused.
bool readCardConnector(QXmlStreamReader& xml, QMap<uchar, s_CardConnector>& table, QString& error)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!requireAttributes(attributes, {QStringLiteral("index"), QStringLiteral("type")}, error))
        return skipAndFail(xml);
    s_CardConnector c;
    // index becomes the map key and the source of the defaults below, so it is read into a local
    // first. type passes through a quint8 and is thereby limited to 255.
    quint8 index = 0;
    quint8 type = 0;
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("index"), unsignedField(index));
    f.insert(QStringLiteral("type"), unsignedField(type));
    f.insert(QStringLiteral("number"), unsignedField(c.number));
    f.insert(QStringLiteral("position"), unsignedField(c.position));
    f.insert(QStringLiteral("capacity"), unsignedField(c.capacityMode));
    f.insert(QStringLiteral("capacityDisabled"), unsignedField(c.capacityDisabled));
    f.insert(QStringLiteral("workMode"), unsignedField(c.workMode));
    f.insert(QStringLiteral("enabled"), boolField(c.enabled));
    f.insert(QStringLiteral("margin"), unsignedField(c.margin));
    f.insert(QStringLiteral("printKey"), intField(c.printKeyNo));
    f.insert(QStringLiteral("visible"), boolField(c.visible));
    if (!applyAttributes(attributes, f, error))
        return skipAndFail(xml);
    // Done before the remaining checks, so the refusal of a repeated index can return directly
    // with the reader already at the element's end.
    xml.skipCurrentElement();
    c.connectorType = type;
    // Presence is tested, not the value, so an explicit position="0" is kept. With index="3" and
    // none of the three attributes given, number and position become 3 and printKeyNo becomes 4.
    if (!attributes.hasAttribute(QLatin1String("number")))
        c.number = index;
    if (!attributes.hasAttribute(QLatin1String("position")))
        c.position = index;
    // The key printed beside a connector counts from 1, as the output names do.
    if (!attributes.hasAttribute(QLatin1String("printKey")))
        c.printKeyNo = index + 1;
    if (table.contains(index)) {
        error = QStringLiteral("connector index %1 given twice").arg(index);
        return false;
    }
    table.insert(index, c);
    return true;
}

// Unknown child elements are stepped over.
bool skipUnknown(QXmlStreamReader& xml)
{
    xml.skipCurrentElement();
    return true;
}

// id is required; without a name the caller's text stays as it was. Other attributes are ignored
// here, so a caller with more of them runs applyAttributes a second time over the same attributes
// with its own table.
bool readIdAndName(const QXmlStreamAttributes& attributes, quint8& id, QString& name, QString& error)
{
    if (!requireAttributes(attributes, {QStringLiteral("id")}, error))
        return false;
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("id"), unsignedField(id));
    f.insert(QStringLiteral("name"), textField(name));
    return applyAttributes(attributes, f, error);
}

// One "ConnectorGroup" of capacity mode `mode` in capacity group `groupId`.
bool readConnectorGroup(QXmlStreamReader& xml, SubCardRecord& r, quint8 groupId, quint8 mode, bool& isDefault,
                        QString& error)
{
    s_ConnectorGroup group;
    // Reset because the attribute is optional and the caller counts the defaults from this result.
    isDefault = false;
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("default"), boolField(isDefault));
    if (!readIdAndName(xml.attributes(), group.id, group.name, error) || !applyAttributes(xml.attributes(), f, error))
        return skipAndFail(xml);
    group.isDefault = isDefault ? 1 : 0;
    QMap<uchar, s_CardConnector> table;
    const bool read = readChildren(
        xml,
        [&](QString& why) {
            return xml.name() == QLatin1String("CardConnector") ? readCardConnector(xml, table, why) : skipUnknown(xml);
        },
        error);
    if (!read)
        return skipAndFail(xml);
    // The children were read to the end, so a plain return is right here; skipAndFail would step
    // over the groups that follow.
    if (table.isEmpty()) {
        error = QStringLiteral("connector group %1 has no connector").arg(group.id);
        return false;
    }
    // Group and table are stored under the same group and mode ids, which lets readConfig register
    // them in separate passes and still match them.
    r.connectorGroups.append(std::make_tuple(groupId, mode, group));
    r.tables.append(std::make_tuple(groupId, mode, group.id, table));
    return true;
}

// One "Capacity" (a capacity mode) of capacity group `groupId`: at least one connector
// group, at most one of them the default.
bool readCapacity(QXmlStreamReader& xml, SubCardRecord& r, quint8 groupId, QString& error)
{
    s_Capacity mode;
    if (!readIdAndName(xml.attributes(), mode.id, mode.name, error))
        return skipAndFail(xml);
    // Only groups that were read successfully are counted; unknown elements are not. mode.id is
    // already known here, which the connector groups need as part of their key.
    int groups = 0;
    int defaults = 0;
    const bool read = readChildren(
        xml,
        [&](QString& why) {
            if (xml.name() != QLatin1String("ConnectorGroup"))
                return skipUnknown(xml);
            bool isDefault = false;
            if (!readConnectorGroup(xml, r, groupId, mode.id, isDefault, why))
                return false;
            ++groups;
            defaults += isDefault ? 1 : 0;
            return true;
        },
        error);
    if (!read)
        return skipAndFail(xml);
    // A mode without a default group is accepted; two defaults are not. The reader is at the
    // mode's end, so no skipping is needed.
    if (groups == 0 || defaults > 1) {
        error = groups == 0 ? QStringLiteral("capacity mode %1 has no connector group").arg(mode.id)
                            : QStringLiteral("capacity mode %1 has more than one default group").arg(mode.id);
        return false;
    }
    r.capacities.append(qMakePair(groupId, mode));
    return true;
}

bool readCapacityGroup(QXmlStreamReader& xml, SubCardRecord& r, QString& error)
{
    s_CapacityGroup group;
    // Receives the optional name only because readIdAndName needs a target; the group record
    // itself keeps the id and the position.
    QString unused;
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("position"), unsignedField(group.position));
    if (!readIdAndName(xml.attributes(), group.id, unused, error) || !applyAttributes(xml.attributes(), f, error))
        return skipAndFail(xml);
    // The id ties modes, connector groups and tables to their capacity group, so two groups with
    // one id could not be told apart. The children are still unread at this point, hence
    // skipAndFail.
    for (const s_CapacityGroup& known : r.groups)
        if (known.id == group.id) {
            error = QStringLiteral("capacity group %1 given twice").arg(group.id);
            return skipAndFail(xml);
        }
    r.groups.push_back(group);
    // The card model carries the positions of its groups as well, in the order of the file.
    r.card.capacityGroups.append(s_CapacityGroupPos{group.position});
    const bool read = readChildren(
        xml,
        [&](QString& why) {
            return xml.name() == QLatin1String("Capacity") ? readCapacity(xml, r, group.id, why) : skipUnknown(xml);
        },
        error);
    // After a refusal the reader stands at the end of the refused child, so the rest of this group
    // still has to be passed.
    return read || skipAndFail(xml);
}

// Checks what the parts of a sub-card say of each other: every switch table names
// connectors the card has, and a switchable card has modes to switch between.
bool checkSubCard(const SubCardRecord& r, QString& error)
{
    // Connectors are matched by position, not by index. With fitted connectors at positions 0 and
    // 1, a table naming position 2 is refused. Stored tables are not empty, so a sub-card that has
    // one also needs at least one "CardConnector" of its own.
    QSet<quint8> positions;
    for (const s_CardConnector& c : r.card.cardConnectors)
        positions.insert(c.position);
    for (const auto& table : r.tables)
        for (const s_CardConnector& c : std::get<3>(table))
            if (!positions.contains(c.position)) {
                error = QStringLiteral("capacity group %1 names connector position %2, which the card lacks")
                            .arg(std::get<0>(table))
                            .arg(c.position);
                return false;
            }
    if (r.card.switchable && r.capacities.isEmpty()) {
        error = QStringLiteral("a switchable sub-card without capacity modes");
        return false;
    }
    return true;
}

// The connector kind record a card connector refers to: the card kind's own record, or
// the slot connector's record of that type, or a bare one.
s_ConnectorInfo connectorInfoFor(const QList<s_ConnectorInfo>& infos, int cardType, int connectorType)
{
    // An exact match on card kind and type returns at once, wherever it stands in the list. The
    // slot connector's record is only remembered, since an exact one may still follow; of several
    // such records the last is used.
    const s_ConnectorInfo* fallback = nullptr;
    for (const s_ConnectorInfo& info : infos) {
        if (info.connectorType != connectorType)
            continue;
        if (info.cardType == cardType)
            return info;
        if (info.cardType == CardSlotConnector)
            fallback = &info;
    }
    if (fallback)
        return *fallback;
    // No record knows the type, so the result carries just the two numbers asked for and the
    // initial values of the other fields.
    s_ConnectorInfo bare;
    bare.cardType = cardType;
    bare.connectorType = connectorType;
    return bare;
}

bool readSubCard(QXmlStreamReader& xml, SubCardRecord& r, QString& error)
{
    // The order matters: the position is cast to SubCardKind on registration and picks the default
    // slot list below.
    static const QStringList kinds{QStringLiteral("input"), QStringLiteral("output"), QStringLiteral("expansion"),
                                   QStringLiteral("aux")};
    const QXmlStreamAttributes attributes = xml.attributes();
    r.kind = kinds.indexOf(attributes.value(QLatin1String("kind")).toString());
    if (r.kind < 0) {
        error = QStringLiteral("a sub-card without a known kind");
        return skipAndFail(xml);
    }
    QHash<QString, FieldSetter> f;
    f.insert(QStringLiteral("modelId"), unsignedField(r.entry.modelId));
    f.insert(QStringLiteral("enabled"), boolField(r.entry.enabled));
    f.insert(QStringLiteral("name"), textField(r.card.name));
    f.insert(QStringLiteral("switchable"), boolField(r.card.switchable));
    f.insert(QStringLiteral("showCapacity"), boolField(r.card.showCapacity));
    // "0x7502 0x7506" adds 29954 and 29958. A single bad or zero id makes the attribute bad, and
    // with it the sub-card.
    f.insert(QStringLiteral("devices"), [&r](const QStringRef& text) {
        for (const QStringRef& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            quint64 id = 0;
            if (!parseUnsigned(item, 0xFFFF, id) || id == 0)
                return false;
            r.devices.append(quint16(id));
        }
        return true;
    });
    // Turns names into slot list numbers: "input mvr" gives 0 and 2. An unknown name refuses the
    // sub-card.
    f.insert(QStringLiteral("slots"), [&r](const QStringRef& text) {
        for (const QStringRef& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int list = slotListNames().indexOf(item.toString());
            if (list < 0)
                return false;
            r.slotLists.append(list);
        }
        return true;
    });
    // "0:1080p 2:4K": capacity enum and its label.
    f.insert(QStringLiteral("capacityNames"), [&r](const QStringRef& text) {
        for (const QStringRef& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int colon = item.indexOf(QLatin1Char(':'));
            quint64 id = 0;
            if (colon <= 0 || !parseUnsigned(item.left(colon), 255, id) || colon + 1 == item.size())
                return false;
            r.card.capacityNames.insert(quint8(id), item.mid(colon + 1).toString());
        }
        return true;
    });
    if (!applyAttributes(attributes, f, error))
        return skipAndFail(xml);
    if (r.entry.modelId == 0) {
        error = QStringLiteral("missing or bad modelId");
        return skipAndFail(xml);
    }
    // Entry and card model are registered separately, so both have to carry the same id.
    r.card.modelId = r.entry.modelId;
    // Without "slots" the kind decides, for example output cards go to the output slots. No kind
    // leads to the mvr slots; a card for those has to name them.
    if (r.slotLists.isEmpty())
        r.slotLists.append(r.kind == 0 ? ConnectorConfig::InputSlots
                                       : r.kind == 1 ? ConnectorConfig::OutputSlots
                                                     : r.kind == 2 ? ConnectorConfig::ExpansionSlots
                                                                   : ConnectorConfig::AuxSlots);
    const bool read = readChildren(
        xml,
        [&](QString& why) {
            if (xml.name() == QLatin1String("CardConnector")) {
                r.described = true;
                return readCardConnector(xml, r.card.cardConnectors, why);
            }
            if (xml.name() == QLatin1String("CapacityGroup"))
                return readCapacityGroup(xml, r, why);
            return skipUnknown(xml);
        },
        error);
    if (!read)
        return skipAndFail(xml);
    // Checked only after all children are read, because a "CapacityGroup" may stand before the
    // connectors it refers to. The reader is already at the sub-card's end.
    return checkSubCard(r, error);
}

} // namespace

// Gives a device description the sub-cards the catalogue fits to its model; cards the
// description already lists are kept as they are.
static void fillDeviceSubCards(s_DeviceConfig& config)
{
    // Indexed by the fit's slot list, so the order has to be that of SlotList: input, output, mvr,
    // expansion, aux.
    QList<s_SubCardConfig>* lists[] = {&config.inputSubCards, &config.outputSubCards, &config.mvrSlotSubCards,
                                       &config.expansionSubCards, &config.auxSubCards};
    for (const ConnectorConfig::s_SubCardFit& fit : ConnectorConfig::instance()->subCardFits(config.modelId)) {
        QList<s_SubCardConfig>& list = *lists[int(fit.slotList)];
        // Compares model ids within this one list, so the same card may still stand in another. It
        // also makes a repeated call harmless: both readConfig methods run this, and the second
        // pass adds no duplicates.
        const bool listed = std::any_of(list.cbegin(), list.cend(),
                                        [&fit](const s_SubCardConfig& c) { return c.modelId == fit.cardModelId; });
        if (!listed)
            list.append({fit.cardModelId, fit.enabled, fit.cardName});
    }
}

// Good files are registered even when others fail, so false does not mean that nothing was loaded.
// err then holds one line for each refused file.
bool DeviceConfigManager::readConfig(const QString& dir, QString& err)
{
    err.clear();
    // Sorting by name makes the order of registration the same on each run. A folder that does not
    // exist gives an empty list too and ends in the same error.
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err = QStringLiteral("No device description in %1").arg(QDir::toNativeSeparators(dir));
        return false;
    }
    QStringList errors;
    for (const QFileInfo& info : files) {
        QByteArray bytes;
        QString why;
        // A fresh record for each file, so values from a refused description cannot leak into the
        // next.
        s_DeviceConfig config;
        if (readFile(info.filePath(), bytes, why) && parseDeviceConfig(bytes, config, why)) {
            fillDeviceSubCards(config);
            registerDeviceConfig(config);
        }
        else
            errors << QStringLiteral("%1: %2").arg(info.fileName(), why);
    }
    err = errors.join(QLatin1Char('\n'));
    return errors.isEmpty();
}

// Works in two phases: everything is parsed into local lists first, then registered. Every return
// of false lies before the first registration, so a refused file changes nothing. Sub-cards that
// were left out do not make the result false.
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
    // Connector records are checked first and taken only when the whole file is sound; a
    // sub-card with a bad value is left out on its own, with a warning.
    QList<s_ConnectorInfo> infos;
    QList<SubCardRecord> cards;
    // Holds only ids of accepted sub-cards, so one that was left out does not block a later, sound
    // one with the same id.
    QSet<quint16> seen;
    QString why;
    // A bad "Connector" value fills why and ends the loop, which refuses the whole file; a bad
    // "SubCard" value goes into its own text and the loop goes on.
    while (why.isEmpty() && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Connector")) {
            s_ConnectorInfo info;
            if (applyAttributes(xml.attributes(), connectorInfoFields(info), why))
                infos.append(info);
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("SubCard")) {
            // Taken before the element is read, because afterwards the reader stands at its end
            // and the warning would point there.
            const qint64 line = xml.lineNumber();
            SubCardRecord card;
            QString bad;
            if (readSubCard(xml, card, bad) && seen.contains(card.entry.modelId))
                bad = QStringLiteral("sub-card %1 given twice").arg(card.entry.modelId);
            // Broken XML is asked for first: the reader cannot continue after it, so it refuses
            // the file, whereas a mere bad value costs only this sub-card.
            if (xml.hasError())
                why = xmlError(xml);
            else if (!bad.isEmpty())
                qWarning().noquote() << QStringLiteral("%1: line %2: sub-card left out: %3")
                                            .arg(QFileInfo(file).fileName())
                                            .arg(line)
                                            .arg(bad);
            else {
                seen.insert(card.entry.modelId);
                cards.append(card);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // Catches broken XML met between elements, where the loop ends without having set why.
    if (why.isEmpty() && xml.hasError())
        why = xmlError(xml);
    if (!why.isEmpty()) {
        err = QStringLiteral("%1: line %2: %3").arg(QFileInfo(file).fileName()).arg(xml.lineNumber()).arg(why);
        return false;
    }
    for (const s_ConnectorInfo& info : qAsConst(infos))
        registerConnectorInfo(info);
    // Fetched after the registration above, so sub-cards can refer to connector records from
    // anywhere in this file, including those that stand after them.
    const QList<s_ConnectorInfo> known = connectorInfos();
    for (SubCardRecord& card : cards) {
        registerSubCard(SubCardKind(card.kind), card.entry);
        // A sub-card without connectors of its own ends here with just its entry: no model, no
        // capacity data and no fits to devices.
        if (!card.described)
            continue;
        // Expansion cards look up their connectors as input cards do; output and aux cards share
        // the output records.
        const int cardType = card.kind == InputSubCards || card.kind == ExpansionSubCards ? CardInput : CardOutput;
        // Infos use the same index as the connectors they describe, and have to be filled in
        // before the model is handed over for registration.
        for (auto it = card.card.cardConnectors.cbegin(); it != card.card.cardConnectors.cend(); ++it)
            card.card.connectorInfos.insert(it.key(), connectorInfoFor(known, cardType, it.value().connectorType));
        registerSubCardModel(card.card);
        const quint16 id = card.entry.modelId;
        // Goes from the outside in: capacity groups, their modes, the connector groups of the
        // modes, then the connector tables, each with the ids of what encloses it.
        for (const s_CapacityGroup& group : card.groups)
            registerCapacityGroup(id, group);
        for (const auto& mode : qAsConst(card.capacities))
            registerSubCardCapacity(id, mode.first, mode.second);
        for (const auto& group : qAsConst(card.connectorGroups))
            registerSubCardConnectorGroup(id, std::get<0>(group), std::get<1>(group), std::get<2>(group));
        for (const auto& table : qAsConst(card.tables))
            registerCardConnectors(id, std::get<0>(table), std::get<1>(table), std::get<2>(table), std::get<3>(table));
        // One fit for each pair of device and slot list: two devices with "input mvr" give four. A
        // card without devices gets none.
        for (const quint16 device : qAsConst(card.devices))
            for (const int list : qAsConst(card.slotLists))
                registerSubCardFit({device, SlotList(list), id, card.entry.enabled, card.card.name});
    }
    // Descriptions read before the catalogue get their sub-cards now.
    for (s_DeviceConfig config : DeviceConfigManager::instance()->deviceModels()) {
        // config is a copy, so the added sub-cards take effect only through registering it again.
        fillDeviceSubCards(config);
        DeviceConfigManager::instance()->registerDeviceConfig(config);
    }
    return true;
}

} // namespace Model
