/*
 * Draws the connectors of a subcard and the dashed lines between its capacity groups, for three
 * layout directions. drawSubcard() finds the description of each connector and hands it to
 * drawConnector(), which takes its place from connectorBoundingRect(). That in turn asks
 * findConnectorIconPath() for the icon, and this call also loads the pixmap into the cache shared
 * by the whole helper. The path lookup therefore has to come before any read of the cache.
 */
#include <quisp/subcarddrawhelper.h>

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtDebug>

#include <mutex>

namespace Quisp {
namespace Internal {

class SubcardDrawHelperPrivate
{
public:
    QMap<Constants::ConnectorIconType, QString> colorNames;
    // Keyed by resource path. A failed load stays here as a null pixmap, so a bad path is tried
    // and reported once, not at every paint.
    mutable QMap<QString, QPixmap> pixmapCache;
};

} // namespace Internal

namespace {
// Guards the creation and deletion of the instance, not the use of the pointer handed out.
std::mutex g_guard;
SubcardDrawHelper* g_instance = nullptr;
} // namespace

SubcardDrawHelper* SubcardDrawHelper::getInstance()
{
    std::lock_guard<std::mutex> lock(g_guard);
    if (!g_instance)
        g_instance = new SubcardDrawHelper;
    return g_instance;
}

// Pointers obtained from getInstance() earlier must not be used after this. The next getInstance()
// builds a new helper with an empty cache.
void SubcardDrawHelper::deleteInstance()
{
    std::lock_guard<std::mutex> lock(g_guard);
    delete g_instance;
    g_instance = nullptr;
}

// The names are parts of the icon file names, so they have to match the resources letter for
// letter.
SubcardDrawHelper::SubcardDrawHelper() : d(new Internal::SubcardDrawHelperPrivate)
{
    d->colorNames.insert(Constants::eIconWhite, QStringLiteral("white"));
    d->colorNames.insert(Constants::eIconGreen, QStringLiteral("green"));
    d->colorNames.insert(Constants::eIconRed, QStringLiteral("red"));
    d->colorNames.insert(Constants::eIconGray, QStringLiteral("gray"));
    d->colorNames.insert(Constants::eIconYellow, QStringLiteral("yellow"));
    d->colorNames.insert(Constants::eIconOrange, QStringLiteral("orange"));
    d->colorNames.insert(Constants::eIconGreenSignalOrange, QStringLiteral("green_signalorange"));
}

SubcardDrawHelper::~SubcardDrawHelper()
{
    delete d;
}

// Builds the resource path and makes sure the cache has an entry for it. Icon name "abc",
// horizontal, red and small gives ":/icons/hori/icon_abc_red_small.png"; at normal size the
// "_small" is left out.
QString SubcardDrawHelper::findConnectorIconPath(const QString& iconName, Qt::Orientation orientation,
                                                 const Constants::ConnectorIconType& iconType,
                                                 const Constants::ConnectorIconSizeType& sizeType) const
{
    // An icon type missing from the map is drawn white.
    const QString colour = d->colorNames.value(iconType, QStringLiteral("white"));
    const QString size = sizeType == Constants::eIconSmall ? QStringLiteral("_small") : QString();
    const QString folder = orientation == Qt::Horizontal ? QStringLiteral("hori") : QStringLiteral("vert");
    const QString path = QStringLiteral("%1/icons/%2/icon%3%4%5.png")
                             .arg(QStringLiteral(":"), folder, QLatin1Char('_') + iconName, QLatin1Char('_') + colour,
                                  size);
    if (!d->pixmapCache.contains(path)) {
        // operator[] inserts the entry before the load, so it remains even if the load fails.
        QPixmap& entry = d->pixmapCache[path];
        entry.load(path);
        if (entry.isNull())
            qWarning() << Q_FUNC_INFO << "The connector icon path is invalid.[" << path << "]";
    }
    return path;
}

// Does not load anything: a path that findConnectorIconPath() has not seen yields a null pixmap.
QPixmap SubcardDrawHelper::cachedPixmap(const QString& path) const
{
    return d->pixmapCache.value(path);
}

int SubcardDrawHelper::cachedPixmapCount() const
{
    return d->pixmapCache.size();
}

// The order of the tests sets the priority: capacityDisabled equal to 1 wins even over an enabled
// connector. A connector that is enabled but has capacityMode 255 falls through to gray, with or
// without a signal.
Constants::ConnectorIconType SubcardDrawHelper::iconTypeOf(const Model::s_CardConnector& c)
{
    if (c.capacityDisabled == 1)
        return c.signal ? Constants::eIconGreenSignalOrange : Constants::eIconOrange;
    if (c.enabled && c.capacityMode != 255)
        return c.signal ? Constants::eIconGreen : Constants::eIconWhite;
    return Constants::eIconGray;
}

// The pixmap gives the extent along the direction and the rect gives the extent across it; the
// margin counts from the edge where the direction starts. With left 100, width 400, margin 30 and
// a pixmap 50 wide, left to right starts at 130 and right to left at 100 + 400 - 30 - 50 = 420,
// thus ending 30 before the right edge. iconPath is an output, left untouched when info or
// connector is null.
template<Constants::DrawDirection Direction>
QRectF SubcardDrawHelper::connectorBoundingRect(const QRectF& rect, const Model::s_ConnectorInfo* info,
                                                const Model::s_CardConnector* connector, QString& iconPath)
{
    if (!info || !connector)
        return QRectF(0, 0, 0, 0);
    const Constants::ConnectorIconType type = iconTypeOf(*connector);
    const Constants::ConnectorIconSizeType size = Constants::eIconNormal;
    iconPath = findConnectorIconPath(info->iconName,
                                     Direction == Constants::eTopToBottom ? Qt::Vertical : Qt::Horizontal, type,
                                     size);
    // A pixmap that failed to load has size 0, so the result is then empty along the direction.
    const QPixmap pixmap = d->pixmapCache.value(iconPath);
    const qreal o = connector->margin;
    if (Direction == Constants::eTopToBottom)
        return QRectF(rect.left(), rect.top() + o, rect.width(), pixmap.height());
    if (Direction == Constants::eRightToLeft)
        return QRectF(rect.left() + rect.width() - o - pixmap.width(), rect.top(), pixmap.width(), rect.height());
    return QRectF(rect.left() + o, rect.top(), pixmap.width(), rect.height());
}

template<Constants::DrawDirection Direction>
void SubcardDrawHelper::drawConnector(const QRectF& rect, const Model::s_ConnectorInfo* info,
                                      const Model::s_CardConnector* connector, const quint32& workMode,
                                      QPainter* painter, const QStyleOptionGraphicsItem*)
{
    if (!connector || !connector->present)
        return;
    QString path;
    const QRectF r = connectorBoundingRect<Direction>(rect, info, connector, path);
    const QPixmap pixmap = d->pixmapCache.value(path);
    const int w = pixmap.width();
    const int h = pixmap.height();
    // Centres the icon across the direction. The half size is an integer division: a width of 25
    // in a rect 100 wide starts at 50 - 12 = 38 from the left.
    QPointF corner;
    if (Direction == Constants::eTopToBottom)
        corner = QPointF(r.left() + r.width() * 0.5 - w / 2, r.top());
    else
        corner = QPointF(r.left(), r.top() + r.height() * 0.5 - h / 2);
    painter->save();
    painter->drawPixmap(corner, pixmap);
    // The tint covers the icon alone, not the bounding rect, which spans the full width or height
    // of the card.
    const QRectF drawn(corner, QSizeF(w, h));
    if (workMode & Constants::eSelectConnectorMode) {
        // Bit 2 wins over bit 8: status 10 gets the blue tint and not the dark one.
        if (connector->status & 2)
            painter->fillRect(drawn, QColor(0, 90, 255, 180));
        else if (connector->status & 8)
            painter->fillRect(drawn, QColor(42, 44, 49, 128));
    }
    painter->restore();
}

template<Constants::DrawDirection Direction>
void SubcardDrawHelper::drawSubcard(const QRectF& rect, QMap<quint8, Model::s_CardConnector> connectors,
                                    const Model::s_SubCard* subCard, const quint32& workMode, QPainter* painter,
                                    const QStyleOptionGraphicsItem* option)
{
    // The local list must live as long as the loop, because info points into it.
    const QList<Model::s_ConnectorInfo> infos = Model::ConnectorConfig::instance()->connectorInfos();
    for (auto it = connectors.cbegin(); it != connectors.cend(); ++it) {
        const Model::s_ConnectorInfo* info = nullptr;
        for (const auto& candidate : infos)
            if (candidate.connectorType == it.value().connectorType) {
                info = &candidate;
                break;
            }
        if (!info) {
            qWarning() << Q_FUNC_INFO << "DrawSubcard has invalid connector index [" << it.key();
            // An unknown connector type costs that one connector; the others are still drawn.
            continue;
        }
        drawConnector<Direction>(rect, info, &it.value(), workMode, painter, option);
    }
    // Drawn after the connectors, so the lines lie on top of the icons.
    for (const QLineF& line : capacitySeparators(Direction, rect, subCard)) {
        painter->save();
        painter->setPen(QPen(QBrush(QColor(34, 36, 48, 255)), 2, Qt::DashLine));
        painter->drawLine(line);
        painter->restore();
    }
}

// Yields one line fewer than there are groups, since the position of the last group is not used:
// positions 100, 200 and 300 give lines at 100 and 200. No groups, one group or a null subCard
// give none.
QList<QLineF> SubcardDrawHelper::capacitySeparators(Constants::DrawDirection direction, const QRectF& rect,
                                                    const Model::s_SubCard* subCard)
{
    QList<QLineF> lines;
    if (!subCard)
        return lines;
    const int n = subCard->capacityGroups.size();
    for (int i = 0; i + 1 < n; ++i) {
        const qreal p = subCard->capacityGroups.at(i).position;
        if (direction == Constants::eTopToBottom)
            lines << QLineF(rect.left(), rect.top() + p, rect.right(), rect.top() + p);
        else if (direction == Constants::eRightToLeft) // measured from the right edge, like the groups
            lines << QLineF(rect.right() - p, rect.top(), rect.right() - p, rect.bottom());
        else
            lines << QLineF(rect.left() + p, rect.top(), rect.left() + p, rect.bottom());
    }
    return lines;
}

// The template bodies are in this source file, so other files can link just the directions
// instantiated here; a new direction needs its own line below. drawConnector() is instantiated
// through drawSubcard().
#define QUISP_INSTANTIATE(Direction)                                                                                  \
    template QUISP_EXPORT void SubcardDrawHelper::drawSubcard<Direction>(                                             \
        const QRectF&, QMap<quint8, Model::s_CardConnector>, const Model::s_SubCard*, const quint32&, QPainter*,      \
        const QStyleOptionGraphicsItem*);                                                                             \
    template QUISP_EXPORT QRectF SubcardDrawHelper::connectorBoundingRect<Direction>(                                 \
        const QRectF&, const Model::s_ConnectorInfo*, const Model::s_CardConnector*, QString&);
QUISP_INSTANTIATE(Constants::eTopToBottom)
QUISP_INSTANTIATE(Constants::eRightToLeft)
QUISP_INSTANTIATE(Constants::eLeftToRight)
#undef QUISP_INSTANTIATE

} // namespace Quisp
