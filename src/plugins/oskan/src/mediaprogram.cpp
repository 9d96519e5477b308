#include <oskan/mediaprogram.h>

#include <QJsonObject>

namespace Oskan {

namespace {

// Decimal text of a 32-bit value. Unsigned first, so that ids of 2^31 and above come
// back as written; negative text wraps as a signed 32-bit value would; anything else is 0.
unsigned int readDecimal(const QJsonValue& value)
{
    const QString text = value.toString();
    bool ok = false;
    const uint u = text.toUInt(&ok, 10);
    if (ok)
        return u;
    const int i = text.toInt(&ok, 10);
    return ok ? unsigned(i) : 0u;
}

} // namespace

MediaProgram::MediaProgram()
{
    setLedColor(Model::Led_Blue);
}

MediaProgram::MediaProgram(const QString& name, const int& id, const int& index, bool isEmpty)
    : m_progName(name), m_progId(unsigned(id)), m_progIndex(unsigned(index)), m_isEmpty(isEmpty)
{
    setOledText(name);
    setLedColor(Model::Led_Blue);
}

MediaProgram::~MediaProgram() = default;

bool MediaProgram::applyUpdate(const QString& name, unsigned id, unsigned index, bool isEmpty)
{
    const bool nameChanged = name != m_progName;
    m_progName = name;
    setOledText(name);
    m_progId = id;
    m_progIndex = index;
    m_isEmpty = isEmpty;
    return nameChanged;
}

void MediaProgram::update(const QString& name, const unsigned& id, const int& index, bool isEmpty)
{
    if (name != m_progName)
        emit signalProgNameUpdated();
    applyUpdate(name, id, unsigned(index), isEmpty);
}

void MediaProgram::setProgName(const QString& name)
{
    if (name == m_progName)
        return;
    m_progName = name;
    setOledText(name);
}

void MediaProgram::setStrServerIp(const QString& ip)
{
    if (ip != m_strServerIp)
        m_strServerIp = ip;
}

QJsonObject MediaProgram::serailize() const
{
    QJsonObject o;
    o.insert(QStringLiteral("progName"), m_progName);
    o.insert(QStringLiteral("progId"), QString::number(m_progId));
    o.insert(QStringLiteral("progIndex"), QString::number(m_progIndex));
    o.insert(QStringLiteral("isEmpty"), m_isEmpty);
    o.insert(QStringLiteral("strServerIp"), m_strServerIp);
    o.insert(QStringLiteral("ServerPort"), int(m_serverPort));
    o.insert(QStringLiteral("ECCommandItem"), Model::ECCommandItem::serailize());
    return o;
}

void MediaProgram::unserailize(const QJsonObject& o)
{
    setProgName(o.value(QStringLiteral("progName")).toString());
    m_progId = readDecimal(o.value(QStringLiteral("progId")));
    m_progIndex = readDecimal(o.value(QStringLiteral("progIndex")));
    m_isEmpty = o.value(QStringLiteral("isEmpty")).toBool(false);
    setStrServerIp(o.value(QStringLiteral("strServerIp")).toString());
    m_serverPort = quint16(o.value(QStringLiteral("ServerPort")).toInt(0));
    Model::ECCommandItem::unserailize(o.value(QStringLiteral("ECCommandItem")).toObject());
    // The OLED text is the name, whatever the stored item says.
    setOledText(m_progName);
}

} // namespace Oskan
