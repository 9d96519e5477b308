#include "jsonvalues.h"

namespace Model {
namespace Json {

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

void toColorProperty(const QJsonValue& v, ColorProperty& c)
{
    const QJsonObject o = v.toObject();
    c.setTone(o.value(QStringLiteral("tone")).toInt(0));
    c.setGamma(o.value(QStringLiteral("gamma")).toDouble(1.0));
    c.setSaturation(o.value(QStringLiteral("saturation")).toInt(50));
    c.setRgbBrightness(toRgb(o.value(QStringLiteral("brightness"))));
    c.setRgbContrast(toRgb(o.value(QStringLiteral("contrast"))));
}

// The 18 fields in record order.
QJsonArray fromTiming(const Zelk::VESA::s_DMTSchemaData& t)
{
    return {double(t.pixelClock), double(t.hTotal), double(t.hBackPorch), t.hPolarity, double(t.hActive),
            t.hRightBorder, t.hFrontPorch, t.hSync, t.hLeftBorder, double(t.vTotal), double(t.vBackPorch),
            t.vPolarity, double(t.vActive), t.vBottomBorder, t.vFrontPorch, t.vSync, t.vTopBorder,
            double(t.refreshRate)};
}

Zelk::VESA::s_DMTSchemaData toTiming(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    Zelk::VESA::s_DMTSchemaData t;
    if (a.size() != 18)
        return t;
    t.pixelClock = float(a[0].toDouble());
    t.hTotal = quint32(a[1].toDouble());
    t.hBackPorch = quint32(a[2].toDouble());
    t.hPolarity = a[3].toInt();
    t.hActive = quint32(a[4].toDouble());
    t.hRightBorder = quint16(a[5].toInt());
    t.hFrontPorch = quint16(a[6].toInt());
    t.hSync = quint16(a[7].toInt());
    t.hLeftBorder = quint16(a[8].toInt());
    t.vTotal = quint32(a[9].toDouble());
    t.vBackPorch = quint32(a[10].toDouble());
    t.vPolarity = a[11].toInt();
    t.vActive = quint32(a[12].toDouble());
    t.vBottomBorder = quint16(a[13].toInt());
    t.vFrontPorch = quint16(a[14].toInt());
    t.vSync = quint16(a[15].toInt());
    t.vTopBorder = quint16(a[16].toInt());
    t.refreshRate = float(a[17].toDouble());
    return t;
}

} // namespace Json
} // namespace Model
