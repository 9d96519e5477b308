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

namespace Model {
namespace Json {

inline QJsonArray fromRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QRect toRect(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 4 ? QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : QRect();
}
inline QJsonArray fromSize(const QSize& s) { return {s.width(), s.height()}; }
inline QSize toSize(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? QSize(a[0].toInt(), a[1].toInt()) : QSize();
}
inline QJsonArray fromPoint(const QPoint& p) { return {p.x(), p.y()}; }
inline QPoint toPoint(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? QPoint(a[0].toInt(), a[1].toInt()) : QPoint();
}
inline QJsonArray fromPointF(const QPointF& p) { return {p.x(), p.y()}; }
inline QPointF toPointF(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? QPointF(a[0].toDouble(), a[1].toDouble()) : QPointF();
}
// An invalid colour is written as an empty text.
inline QString fromColor(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); }
inline QColor toColor(const QJsonValue& v)
{
    const QString text = v.toString();
    return text.isEmpty() ? QColor() : QColor(text);
}
inline QJsonArray fromRgb(const s_RGBAll& c) { return {c.m1, c.m2, c.m3, c.m4}; }
inline s_RGBAll toRgb(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 4 ? s_RGBAll(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : s_RGBAll();
}
inline QJsonArray fromPair(const QPair<int, int>& p) { return {p.first, p.second}; }
inline QPair<int, int> toPair(const QJsonValue& v, const QPair<int, int>& fallback = {0, 0})
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? qMakePair(a[0].toInt(), a[1].toInt()) : fallback;
}

QJsonObject fromColorProperty(const ColorProperty& c);
void toColorProperty(const QJsonValue& v, ColorProperty& c);
QJsonArray fromTiming(const Zelk::VESA::s_DMTSchemaData& t);
Zelk::VESA::s_DMTSchemaData toTiming(const QJsonValue& v);

} // namespace Json
} // namespace Model
