/*
 * Turns names into small numbers through one registry shared by the process, so that an id can be
 * copied and stored as a plain number. Each way of making an id ends in intern, and text is read
 * back through nameOf. Settings hold the name and not the number, because numbers depend on the
 * order in which names were first seen.
 */
#include <zelkutils/id.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

namespace Zelk {
namespace Utils {

namespace {

// Names are interned once and never released, so an id is a stable index (0 = null).
struct Registry
{
    QMutex mutex;
    QHash<QByteArray, quintptr> ids;
    QVector<QByteArray> names{QByteArray()};

    quintptr intern(const QByteArray& name)
    {
        if (name.isEmpty())
            return 0;
        QMutexLocker lock(&mutex);
        const auto it = ids.constFind(name);
        if (it != ids.constEnd())
            return it.value();
        // Taken before the append, so it equals the index the name is about to get; slot 0 is
        // occupied from the start, so the first name gets 1.
        const quintptr id = quintptr(names.size());
        names.append(name);
        ids.insert(name, id);
        return id;
    }

    QByteArray nameOf(quintptr id)
    {
        QMutexLocker lock(&mutex);
        return id < quintptr(names.size()) ? names.at(int(id)) : QByteArray();
    }
};

Registry& registry()
{
    // Built on first use, so ids created by static initialisers elsewhere find it ready.
    static Registry instance;
    return instance;
}

const int s_metaTypeId = qRegisterMetaType<Id>("Zelk::Utils::Id");

} // namespace

Id::Id(const char* name) : m_id(registry().intern(QByteArray(name))) {}

Id Id::fromString(const QString& name)
{
    return Id(registry().intern(name.toUtf8()));
}

Id Id::fromName(const QByteArray& name)
{
    return Id(registry().intern(name));
}

Id Id::fromSetting(const QVariant& setting)
{
    return fromString(setting.toString());
}

QVariant Id::toSetting() const
{
    return QVariant(toString());
}

QString Id::toString() const
{
    return QString::fromUtf8(name());
}

QByteArray Id::name() const
{
    return registry().nameOf(m_id);
}

Id Id::withSuffix(const char* suffix) const
{
    return fromName(name() + suffix);
}

Id Id::withSuffix(const QString& suffix) const
{
    return fromName(name() + suffix.toUtf8());
}

bool Id::operator==(const char* other) const
{
    return name() == QByteArray(other);
}

bool Id::operator<(Id other) const
{
    // Sorts by text, so the order does not change with the order of interning.
    return name() < other.name();
}

} // namespace Utils
} // namespace Zelk
