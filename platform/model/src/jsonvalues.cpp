#include "jsonvalues.h"

#include <cmath>

namespace Model {
namespace Json {

// The five keys are the ones toColorProperty reads; a renamed key would silently read as its
// default, since missing members are no error.
QJsonObject fromColorProperty(const ColorProperty& c)
{
    QJsonObject o;
    o.insert(QStringLiteral("tone"), c.getTone());
    o.insert(QStringLiteral("gamma"), c.getGamma());
    o.insert(QStringLiteral("saturation"), c.getSaturation());
    o.insert(QStringLiteral("brightness"), fromRgb(c.getRgbBrightness()));
    o.insert(QStringLiteral("contrast"), fromRgb(c.getRgbContrast()));
    return o;
}

// The 18 fields in record order.
QJsonArray fromTiming(const Zelk::VESA::s_DMTSchemaData& t)
{
    // The position in this list is the only link to the fields, so toTiming must read the same
    // indexes. The casts pick the double constructor of QJsonValue; a 32-bit unsigned count fits
    // in a double exactly.
    return {double(t.pixelClock), double(t.hTotal), double(t.hBackPorch), t.hPolarity, double(t.hActive),
            t.hRightBorder, t.hFrontPorch, t.hSync, t.hLeftBorder, double(t.vTotal), double(t.vBackPorch),
            t.vPolarity, double(t.vActive), t.vBottomBorder, t.vFrontPorch, t.vSync, t.vTopBorder,
            double(t.refreshRate)};
}

namespace {

QString jsonTypeName(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return QStringLiteral("a truth value");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    // Null and undefined values both end up here.
    default: return QStringLiteral("nothing");
    }
}

} // namespace

In In::operator[](const char* key) const
{
    // The path grows with each step: key "pos" below "slots[0]" becomes "slots[0].pos", while a
    // key at the root stands without a leading dot.
    const QString where = m_where.isEmpty() ? QString::fromLatin1(key) : m_where + QLatin1Char('.') + QLatin1String(key);
    // A missing parent gives a missing child instead of an error, so chained lookups need no
    // checks in between and end in the default of the final read.
    if (!present())
        return In(QJsonValue(QJsonValue::Undefined), where);
    if (!m_value.isObject())
        fail(QStringLiteral("expected an object, found %1").arg(jsonTypeName(m_value)));
    return In(m_value.toObject().value(QLatin1String(key)), where);
}

In In::operator[](int index) const
{
    const QString where = m_where + QStringLiteral("[%1]").arg(index);
    if (!present())
        return In(QJsonValue(QJsonValue::Undefined), where);
    if (!m_value.isArray())
        fail(QStringLiteral("expected a list, found %1").arg(jsonTypeName(m_value)));
    const QJsonArray a = m_value.toArray();
    // An index outside the array, negative ones included, reads as a missing element and does not
    // throw; callers that need an exact length use hasEntries or requireEntries.
    return In(index >= 0 && index < a.size() ? a.at(index) : QJsonValue(QJsonValue::Undefined), where);
}

int In::count(int max) const
{
    if (!present())
        return 0;
    if (!m_value.isArray())
        fail(QStringLiteral("expected a list, found %1").arg(jsonTypeName(m_value)));
    const int n = m_value.toArray().size();
    if (n > max)
        fail(QStringLiteral("%1 entries, at most %2 allowed").arg(n).arg(max));
    return n;
}

bool In::hasEntries(int size) const
{
    // For size 4, a missing or empty list returns false, 3 entries throw here, and 5 already throw
    // inside count. A true result therefore means that each index below size exists, though an
    // element may still be null.
    const int n = count(size);
    if (n != 0 && n != size)
        fail(QStringLiteral("%1 entries, %2 expected").arg(n).arg(size));
    return n == size;
}

void In::requireEntries(int size) const
{
    // count returns 0 for a missing value, so absence is tested first to get its own message.
    // Unlike in hasEntries, an empty list is refused when size is above zero.
    if (!present())
        fail(QStringLiteral("missing, a list of %1 expected").arg(size));
    if (count(size) != size)
        fail(QStringLiteral("%1 entries, %2 expected").arg(m_value.toArray().size()).arg(size));
}

qint64 In::integer(qint64 min, qint64 max, qint64 fallback) const
{
    // The fallback is returned as it is, without a check against min and max.
    if (!present())
        return fallback;
    if (!m_value.isDouble())
        fail(QStringLiteral("expected a whole number, found %1").arg(jsonTypeName(m_value)));
    const double d = m_value.toDouble();
    // JSON numbers arrive as doubles, so a fraction such as 3.5 has to be refused explicitly; the
    // later cast would cut it to 3.
    if (!std::isfinite(d) || d != std::floor(d))
        fail(QStringLiteral("%1 is not a whole number").arg(d));
    // The range is tested before the cast, because converting a double that does not fit qint64 is
    // undefined. Seventeen digits print 4294967296 in full where the default precision would show
    // 4.29497e+09.
    if (d < double(min) || d > double(max))
        fail(QStringLiteral("%1 is out of range (%2..%3)").arg(d, 0, 'g', 17).arg(min).arg(max));
    return qint64(d);
}

double In::toDouble(double fallback, double min, double max) const
{
    if (!present())
        return fallback;
    if (!m_value.isDouble())
        fail(QStringLiteral("expected a number, found %1").arg(jsonTypeName(m_value)));
    const double d = m_value.toDouble();
    // NaN compares false with both bounds and would slip through them, hence the separate isfinite
    // test. The default bounds stay inside the float range, which the float casts in toTiming rely
    // on.
    if (!std::isfinite(d) || d < min || d > max)
        fail(QStringLiteral("%1 is out of range (%2..%3)").arg(d).arg(min).arg(max));
    return d;
}

bool In::toBool(bool fallback) const
{
    if (!present())
        return fallback;
    if (!m_value.isBool())
        fail(QStringLiteral("expected true or false, found %1").arg(jsonTypeName(m_value)));
    return m_value.toBool();
}

QString In::toText() const
{
    if (!present())
        return QString();
    if (!m_value.isString())
        fail(QStringLiteral("expected a text, found %1").arg(jsonTypeName(m_value)));
    const QString text = m_value.toString();
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > kMaxText)
        fail(QStringLiteral("text of %1 characters, at most %2 allowed").arg(text.size()).arg(kMaxText));
    return text;
}

QRect In::toRect() const
{
    if (!hasEntries(4))
        return QRect();
    // The reference allows self[0]; writing this[0] would index the pointer and not call the
    // operator. A null element reads as 0, so [10, 20, null, 40] gives width 0.
    const In& self = *this;
    return QRect(self[0].toInt(-kMaxCoordinate, kMaxCoordinate, 0), self[1].toInt(-kMaxCoordinate, kMaxCoordinate, 0),
                 self[2].toInt(-kMaxCoordinate, kMaxCoordinate, 0), self[3].toInt(-kMaxCoordinate, kMaxCoordinate, 0));
}

QSize In::toSize() const
{
    if (!hasEntries(2))
        return QSize();
    // An invalid size is written as -1 x -1.
    return QSize((*this)[0].toInt(-1, kMaxCoordinate, 0), (*this)[1].toInt(-1, kMaxCoordinate, 0));
}

QPoint In::toPoint() const
{
    if (!hasEntries(2))
        return QPoint();
    return QPoint((*this)[0].toInt(-kMaxCoordinate, kMaxCoordinate, 0), (*this)[1].toInt(-kMaxCoordinate, kMaxCoordinate, 0));
}

QPointF In::toPointF() const
{
    if (!hasEntries(2))
        return QPointF();
    return QPointF((*this)[0].toDouble(0.0, -double(kMaxCoordinate), double(kMaxCoordinate)),
                   (*this)[1].toDouble(0.0, -double(kMaxCoordinate), double(kMaxCoordinate)));
}

QColor In::toColor() const
{
    const QString text = toText();
    if (text.isEmpty())
        return QColor();
    // Colour names pass this test as well as the #AARRGGBB form that fromColor writes. The quoted
    // text is cut to 64 characters to keep the message short. An empty text was handled above, as
    // it stands for an invalid colour.
    if (!QColor::isValidColor(text))
        fail(QStringLiteral("\"%1\" is not a colour").arg(text.left(64)));
    return QColor(text);
}

s_RGBAll In::toRgb() const
{
    if (!hasEntries(4))
        return s_RGBAll();
    const In& self = *this;
    return s_RGBAll(self[0].toInt(), self[1].toInt(), self[2].toInt(), self[3].toInt());
}

QPair<int, int> In::toPair(const QPair<int, int>& fallback) const
{
    if (!hasEntries(2))
        return fallback;
    return qMakePair((*this)[0].toInt(), (*this)[1].toInt());
}

void In::toColorProperty(ColorProperty& c) const
{
    // Each field is assigned even when its key is missing, so earlier contents of c are replaced
    // by tone 0, gamma 1.0, saturation 50 and default brightness and contrast. A bad value throws
    // midway, with the fields before it already set.
    const In& o = *this;
    c.setTone(o["tone"].toInt(0));
    c.setGamma(o["gamma"].toDouble(1.0));
    c.setSaturation(o["saturation"].toInt(50));
    c.setRgbBrightness(o["brightness"].toRgb());
    c.setRgbContrast(o["contrast"].toRgb());
}

Zelk::VESA::s_DMTSchemaData In::toTiming() const
{
    Zelk::VESA::s_DMTSchemaData t;
    // A missing or empty list leaves the timing as its constructor made it; any other length than
    // 18 throws.
    if (!hasEntries(18))
        return t;
    const In& a = *this;
    // The indexes mirror the order in fromTiming, for example 4 for hActive and 12 for vActive.
    // toWord limits borders, front porches and syncs to 65535, while totals and back porches may
    // use 32 bits.
    t.pixelClock = float(a[0].toDouble());
    t.hTotal = a[1].toUInt();
    t.hBackPorch = a[2].toUInt();
    t.hPolarity = a[3].toInt();
    t.hActive = a[4].toUInt();
    t.hRightBorder = a[5].toWord();
    t.hFrontPorch = a[6].toWord();
    t.hSync = a[7].toWord();
    t.hLeftBorder = a[8].toWord();
    t.vTotal = a[9].toUInt();
    t.vBackPorch = a[10].toUInt();
    t.vPolarity = a[11].toInt();
    t.vActive = a[12].toUInt();
    t.vBottomBorder = a[13].toWord();
    t.vFrontPorch = a[14].toWord();
    t.vSync = a[15].toWord();
    t.vTopBorder = a[16].toWord();
    t.refreshRate = float(a[17].toDouble());
    return t;
}

} // namespace Json
} // namespace Model
