#pragma once
// Identifier of modes, centre widgets and actions. The name is interned, so copies and
// comparisons are cheap; a centre widget's id is its mode's id with ".Central" added.

#include <zelkutils/zelkutils_global.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace Zelk {
namespace Utils {

class ZELKUTILS_EXPORT Id
{
public:
    Id() = default;
    Id(const char* name);

    static Id fromString(const QString& name);
    static Id fromName(const QByteArray& name);
    static Id fromSetting(const QVariant& setting);

    QVariant toSetting() const;
    QString toString() const;
    QByteArray name() const;
    bool isValid() const { return m_id != 0; }
    quintptr uniqueIdentifier() const { return m_id; }

    Id withSuffix(const char* suffix) const;
    Id withSuffix(const QString& suffix) const;

    bool operator==(Id other) const { return m_id == other.m_id; }
    bool operator!=(Id other) const { return m_id != other.m_id; }
    bool operator==(const char* name) const;
    bool operator!=(const char* name) const { return !(*this == name); }
    // Ordered by name, so sorted containers of ids do not depend on interning order.
    bool operator<(Id other) const;

private:
    explicit Id(quintptr id) : m_id(id) {}
    quintptr m_id = 0;
};

inline uint qHash(Id id, uint seed = 0)
{
    return ::qHash(id.uniqueIdentifier(), seed);
}

} // namespace Utils
} // namespace Zelk

Q_DECLARE_METATYPE(Zelk::Utils::Id)
