/*
 * Keeps the state of one program behind a mutex and converts it to and from JSON. The accessors
 * and both JSON methods take the lock themselves, while the constructors set the fields without
 * it. The OLED text of the base item follows the program name: it is set together with the name in
 * the filling constructor, applyUpdate(), setProgName() and unserailize(). A new path that changes
 * the name has to do the same.
 */
#include <oskan/mediaprogram.h>

#include <oskan/dwprotocol.h>

#include <QJsonObject>
#include <QMutexLocker>

namespace Oskan {

namespace {

// Decimal text of a 32-bit value. Unsigned first, so that ids of 2^31 and above come
// back as written; negative text wraps as a signed 32-bit value would; anything else is 0.
unsigned int readDecimal(const QJsonValue& value)
{
    // toString() gives an empty string for a JSON number, so only ids stored as strings are read;
    // a bare number ends as 0.
    const QString text = value.toString();
    bool ok = false;
    const uint u = text.toUInt(&ok, 10);
    if (ok)
        return u;
    // Reached by negative text: "-1" fails as unsigned, parses as int -1 and returns 4294967295.
    const int i = text.toInt(&ok, 10);
    return ok ? unsigned(i) : 0u;
}

} // namespace

MediaProgram::MediaProgram()
{
    setLedColor(Model::Led_Blue);
}

// A negative id or index wraps: -1 is stored as 4294967295, and a cast back to int gives -1 again.
MediaProgram::MediaProgram(const QString& name, const int& id, const int& index, bool isEmpty)
    : m_progName(name), m_progId(unsigned(id)), m_progIndex(unsigned(index)), m_isEmpty(isEmpty)
{
    setOledText(name);
    setLedColor(Model::Led_Blue);
}

MediaProgram::~MediaProgram() = default;

// One lock spans all the fields, so serailize() cannot store the new name with the old id. Two
// separate getter calls can still fall on either side of an update.
bool MediaProgram::applyUpdate(const QString& name, unsigned id, unsigned index, bool isEmpty)
{
    QMutexLocker lock(&m_mutex);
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
    if (name != progName())
        emit signalProgNameUpdated();
    applyUpdate(name, id, unsigned(index), isEmpty);
}

// Each use defines a locking getter that returns a copy and a setter that writes without comparing
// or signalling.
#define OSKAN_PROGRAM_FIELD(type, getter, setter, field) \
    type MediaProgram::getter() const                    \
    {                                                    \
        QMutexLocker lock(&m_mutex);                     \
        return field;                                    \
    }                                                    \
    void MediaProgram::setter(type value)                \
    {                                                    \
        QMutexLocker lock(&m_mutex);                     \
        field = value;                                   \
    }
OSKAN_PROGRAM_FIELD(unsigned int, progId, setProgId, m_progId)
OSKAN_PROGRAM_FIELD(unsigned int, progIndex, setProgIndex, m_progIndex)
OSKAN_PROGRAM_FIELD(bool, isEmpty, setIsEmpty, m_isEmpty)
OSKAN_PROGRAM_FIELD(quint16, serverPort, setServerPort, m_serverPort)
OSKAN_PROGRAM_FIELD(bool, isRefreshed, setRefreshed, m_refreshed)
#undef OSKAN_PROGRAM_FIELD

QString MediaProgram::progName() const
{
    QMutexLocker lock(&m_mutex);
    return m_progName;
}

QString MediaProgram::strServerIp() const
{
    QMutexLocker lock(&m_mutex);
    return m_strServerIp;
}

QString MediaProgram::getOledText() const
{
    QMutexLocker lock(&m_mutex);
    return Model::ECCommandItem::getOledText();
}

void MediaProgram::setProgName(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    if (name == m_progName)
        return;
    m_progName = name;
    setOledText(name);
}

void MediaProgram::setStrServerIp(const QString& ip)
{
    QMutexLocker lock(&m_mutex);
    if (ip != m_strServerIp)
        m_strServerIp = ip;
}

// Both ids are written as decimal strings, the form readDecimal() expects. The refreshed flag is
// not stored.
QJsonObject MediaProgram::serailize() const
{
    QJsonObject o;
    QMutexLocker lock(&m_mutex);
    o.insert(QStringLiteral("progName"), m_progName);
    o.insert(QStringLiteral("progId"), QString::number(m_progId));
    o.insert(QStringLiteral("progIndex"), QString::number(m_progIndex));
    o.insert(QStringLiteral("isEmpty"), m_isEmpty);
    o.insert(QStringLiteral("strServerIp"), m_strServerIp);
    o.insert(QStringLiteral("ServerPort"), int(m_serverPort));
    o.insert(QStringLiteral("ECCommandItem"), Model::ECCommandItem::serailize());
    return o;
}

// Missing keys do not keep the old values: strings become empty, numbers 0 and isEmpty false. The
// refreshed flag stays as it was.
void MediaProgram::unserailize(const QJsonObject& o)
{
    QMutexLocker lock(&m_mutex);
    m_progName = DwWire::plainText(o.value(QStringLiteral("progName")).toString());
    m_progId = readDecimal(o.value(QStringLiteral("progId")));
    m_progIndex = readDecimal(o.value(QStringLiteral("progIndex")));
    m_isEmpty = o.value(QStringLiteral("isEmpty")).toBool(false);
    m_strServerIp = o.value(QStringLiteral("strServerIp")).toString();
    // The cast keeps the low 16 bits, so a stored 65616 becomes port 80.
    m_serverPort = quint16(o.value(QStringLiteral("ServerPort")).toInt(0));
    Model::ECCommandItem::unserailize(o.value(QStringLiteral("ECCommandItem")).toObject());
    // The OLED text is the name, whatever the stored item says.
    setOledText(m_progName);
}

} // namespace Oskan
