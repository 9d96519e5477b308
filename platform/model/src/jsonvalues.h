#pragma once
// JSON forms of the value types of the device description.

#include <model/colorproperty.h>

#include <zelkvesa/dmtschemadata.h>

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <climits>

namespace Model {
namespace Json {

inline QJsonArray fromRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QJsonArray fromSize(const QSize& s) { return {s.width(), s.height()}; }
inline QJsonArray fromPoint(const QPoint& p) { return {p.x(), p.y()}; }
inline QJsonArray fromPointF(const QPointF& p) { return {p.x(), p.y()}; }
// An invalid colour is written as an empty text.
inline QString fromColor(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); }
inline QJsonArray fromRgb(const s_RGBAll& c) { return {c.m1, c.m2, c.m3, c.m4}; }
inline QJsonArray fromPair(const QPair<int, int>& p) { return {p.first, p.second}; }

QJsonObject fromColorProperty(const ColorProperty& c);
QJsonArray fromTiming(const Zelk::VESA::s_DMTSchemaData& t);

// A value of a description that does not fit where it is read: its place in the file
// ("slots[0].pos") and what is wrong with it.
struct BadValue
{
    QString where;
    QString what;
    QString text() const { return where.isEmpty() ? what : where + QStringLiteral(": ") + what; }
};

// Limits of what a description may hold. Positions and key numbers have their type's
// range; these bound the rest so that a damaged file cannot make the model absurd.
constexpr int kMaxText = 4096;        // characters of any text
constexpr int kMaxList = 256;         // entries of a list of slots, screens, layers, ...
constexpr int kMaxPresets = 65536;    // presets carry a 16-bit number
constexpr int kMaxCoordinate = 1 << 24;
constexpr double kMaxReal = 3.0e38;   // fits a float

// A value read from a description, with its place in the file. Every read checks the
// JSON type and the range of the field; a missing (or null) value reads as the default;
// anything else that does not fit throws BadValue, so that the reader can refuse the
// whole description before the model takes any of it.
class In
{
public:
    In(const QJsonValue& value, const QString& where) : m_value(value), m_where(where) {}
    explicit In(const QJsonObject& object) : m_value(object) {}

    bool present() const { return !m_value.isUndefined() && !m_value.isNull(); }
    const QString& where() const { return m_where; }
    [[noreturn]] void fail(const QString& what) const { throw BadValue{m_where, what}; }

    // A member of an object (the value must be an object or missing).
    In operator[](const char* key) const;
    // An element of an array (the value must be an array or missing).
    In operator[](int index) const;
    // Entries of an array, 0 when missing; more than `max` is refused.
    int count(int max = kMaxList) const;
    // An array that, when present, has exactly `size` entries.
    bool hasEntries(int size) const;
    // An array of exactly `size` entries: an entry of a list, which has no default.
    void requireEntries(int size) const;

    qint64 integer(qint64 min, qint64 max, qint64 fallback = 0) const;
    int toInt(int fallback = 0) const { return int(integer(INT_MIN, INT_MAX, fallback)); }
    int toInt(int min, int max, int fallback) const { return int(integer(min, max, fallback)); }
    uchar toByte(int fallback = 0) const { return uchar(integer(0, 255, fallback)); }
    quint16 toWord(int fallback = 0) const { return quint16(integer(0, 65535, fallback)); }
    quint32 toUInt(quint32 fallback = 0) const { return quint32(integer(0, 0xFFFFFFFFLL, fallback)); }
    double toDouble(double fallback = 0.0, double min = -kMaxReal, double max = kMaxReal) const;
    bool toBool(bool fallback = false) const;
    QString toText() const;
    // An enumeration whose values run from min to max.
    template<class E>
    E toEnum(int min, int max, E fallback) const
    {
        return E(integer(min, max, int(fallback)));
    }

    QRect toRect() const;
    QSize toSize() const;
    QPoint toPoint() const;
    QPointF toPointF() const;
    QColor toColor() const;
    s_RGBAll toRgb() const;
    QPair<int, int> toPair(const QPair<int, int>& fallback = {0, 0}) const;
    void toColorProperty(ColorProperty& c) const;
    Zelk::VESA::s_DMTSchemaData toTiming() const;

private:
    QJsonValue m_value;
    QString m_where;
};

} // namespace Json
} // namespace Model
