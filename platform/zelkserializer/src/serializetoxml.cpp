#include <zelkserializer/serializetoxml.h>

#include <QDebug>
#include <QFile>
#include <QMetaProperty>
#include <QObject>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Zelk {
namespace {

bool convertText(const QString &text, int type, QVariant *value)
{
    const QString t = text.trimmed();
    switch (type) {
    case QMetaType::Bool: {
        const QString l = t.toLower();
        if (l == QLatin1String("true") || l == QLatin1String("1") || l == QLatin1String("yes"))
            *value = true;
        else if (l == QLatin1String("false") || l == QLatin1String("0") || l == QLatin1String("no"))
            *value = false;
        else
            return false;
        return true;
    }
    case QMetaType::Int: {
        bool ok = false;
        const int v = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toInt(&ok, 16)
                                                                               : t.toInt(&ok, 10);
        *value = v;
        return ok;
    }
    case QMetaType::QString:
        *value = text;
        return true;
    default: {
        QVariant v(text);
        if (!v.convert(type))
            return false;
        *value = v;
        return true;
    }
    }
}

void setProperty(QObject *object, const QString &name, const QString &text, qint64 line)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0 || name == QLatin1String("objectName")) {
        qWarning().noquote() << QStringLiteral("SerializeToXML: line %1: unknown property \"%2\" of %3 skipped")
                                    .arg(line).arg(name, QLatin1String(meta->className()));
        return;
    }
    const QMetaProperty property = meta->property(index);
    QVariant value;
    if (!convertText(text, property.userType(), &value) || !property.write(object, value))
        qWarning().noquote() << QStringLiteral("SerializeToXML: line %1: value of \"%2\" does not convert; the default is kept")
                                    .arg(line).arg(name);
}

void setAttributes(QObject *object, const QXmlStreamReader &reader)
{
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        setProperty(object, attribute.name().toString(), attribute.value().toString(), reader.lineNumber());
}

// Reads the content of the current element (its start tag already read) into object.
// Objects nest by recursion: a file nested deeper than kMaxDepth is refused as malformed
// instead of running the stack out.
void readChildren(QXmlStreamReader &reader, QObject *object, const Serializer::ObjectFactory &factory, int depth)
{
    if (depth > SerializeToXML::kMaxDepth) {
        reader.raiseError(QStringLiteral("objects nested deeper than %1").arg(SerializeToXML::kMaxDepth));
        return;
    }
    while (reader.readNextStartElement()) {
        const QString tag = reader.name().toString();
        const auto creator = factory.constFind(tag);
        if (creator != factory.constEnd()) {
            QObject *child = (*creator)();
            if (!child) {
                reader.skipCurrentElement();
                continue;
            }
            child->setParent(object);
            setAttributes(child, reader);
            readChildren(reader, child, factory, depth + 1);
            if (reader.hasError())
                return;
            continue;
        }
        const qint64 line = reader.lineNumber();
        QString text;
        bool hasElements = false;
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
                text += reader.text();
            } else if (token == QXmlStreamReader::StartElement) {
                hasElements = true;
                reader.skipCurrentElement();
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        if (hasElements)
            qWarning().noquote() << QStringLiteral("SerializeToXML: line %1: unknown element <%2> skipped").arg(line).arg(tag);
        else
            setProperty(object, tag, text, line);
    }
}

QString shortClassName(const QObject *object)
{
    const QString name = QLatin1String(object->metaObject()->className());
    const int at = name.lastIndexOf(QLatin1String("::"));
    return at < 0 ? name : name.mid(at + 2);
}

QString propertyText(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

void writeObject(QXmlStreamWriter &writer, const QObject *object)
{
    writer.writeStartElement(shortClassName(object));
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        writer.writeAttribute(QLatin1String(property.name()), propertyText(property.read(object)));
    }
    for (const QObject *child : object->children())
        writeObject(writer, child);
    writer.writeEndElement();
}

} // namespace

bool SerializeToXML::loadXml(QObject *root, const QString &path, const Serializer::ObjectFactory &factory,
                             QString *error)
{
    if (!root)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader reader(&file);
    if (reader.readNextStartElement()) {
        setAttributes(root, reader);
        readChildren(reader, root, factory, 1);
        // Read on to the end, so that a second top element or text after the first makes
        // the file malformed instead of being ignored.
        while (!reader.hasError() && !reader.atEnd())
            reader.readNext();
    }
    if (reader.hasError() || reader.tokenType() == QXmlStreamReader::Invalid) {
        if (error)
            *error = QStringLiteral("%1:%2:%3: %4")
                         .arg(path).arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

bool SerializeToXML::saveXml(const QObject *root, const QString &path, QString *error)
{
    if (!root)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writeObject(writer, root);
    writer.writeEndDocument();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Zelk
