/*
 * Draws the transitions in which a cover picture gives way as progress runs from 0, where it is
 * whole, to 1, where nothing of it is left. FadeEffect lowers the opacity. The other effects share
 * ProgressEffect::draw(), which asks the subclass for the part still visible and for a
 * displacement, then paints the source pixmap accordingly. createTransitionEffect() turns a
 * numeric id into an effect with its direction or orientation set.
 */
#include <fenwald/transitioneffects.h>

#include <fenwald/makeeffect.h>

#include <QPainter>
#include <QPainterPath>

namespace Fenwald {

namespace {

// The unit vector along which the new content travels.
QPointF travel(EffectDirection direction)
{
    // The name is the side the movement starts from. As y grows downwards in Qt, TopLeft is (1,
    // 1), right and down; a diagonal has both components at full size.
    switch (direction) {
    case EffectDirection::TopLeft: return QPointF(1, 1);
    case EffectDirection::Left: return QPointF(1, 0);
    case EffectDirection::BottomLeft: return QPointF(1, -1);
    case EffectDirection::Bottom: return QPointF(0, -1);
    case EffectDirection::BottomRight: return QPointF(-1, -1);
    case EffectDirection::Right: return QPointF(-1, 0);
    case EffectDirection::TopRight: return QPointF(-1, 1);
    case EffectDirection::Top: return QPointF(0, 1);
    }
    // Reached only for a value that is no listed enumerator; it then behaves like Left.
    return QPointF(1, 0);
}

QPainterPath pathOf(const QRectF& rect)
{
    QPainterPath path;
    // A rectangle without positive width and height gives an empty path. As a clip this hides
    // everything, which is how a cover vanishes at progress 1.
    if (rect.isValid())
        path.addRect(rect);
    return path;
}

} // namespace

FadeEffect::FadeEffect(Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                       CutstomPropertyAnimation* animation, QObject* parent)
    : EffectBase(timeLine, durationMs, parent)
{
    bindAnimation(animation);
}

void FadeEffect::setOpacity(double opacity)
{
    m_opacity = qBound(0.0, opacity, 1.0);
    update();
}

void FadeEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    // Multiplying respects an opacity already set on the painter: 0.5 with m_opacity 0.4 draws at
    // 0.2.
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

void ProgressEffect::setProgress(double progress)
{
    m_progress = qBound(0.0, progress, 1.0);
    update();
}

// The defaults show the whole cover without displacement, so a subclass overrides just the one
// function it needs.
QPainterPath ProgressEffect::visiblePart(const QRectF& cover, double) const
{
    return pathOf(cover);
}

QPointF ProgressEffect::offset(const QRectF&, double) const
{
    return QPointF();
}

void ProgressEffect::draw(QPainter* painter)
{
    QPoint pixmapOffset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &pixmapOffset);
    const QRectF cover = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    // The cover never paints outside its own rectangle, moved or not.
    painter->setClipRect(cover, Qt::IntersectClip);
    // The path is in the cover's own coordinates and is not displaced, so a slide moves the pixmap
    // behind a fixed window. Intersecting also keeps any clip the painter already had.
    painter->setClipPath(visiblePart(cover, m_progress), Qt::IntersectClip);
    painter->drawPixmap(QPointF(pixmapOffset) + offset(cover, m_progress), pixmap);
    painter->restore();
}

LinearEaseEffect::LinearEaseEffect(EffectDirection direction, Model::ScreenswitchEffect::TimeLine timeLine,
                                   int durationMs, QObject* parent)
    : ProgressEffect(timeLine, durationMs, parent), m_direction(direction)
{
}

QPainterPath LinearEaseEffect::visiblePart(const QRectF& cover, double p) const
{
    // The edge the movement starts from advances. For Left with p = 0.25 and a cover from 0 to
    // 400, the left edge moves to 100 and 100 to 400 stays visible. A diagonal trims two edges,
    // leaving a shrinking rectangle in the opposite corner.
    const QPointF v = travel(m_direction);
    QRectF r = cover;
    if (v.x() > 0)
        r.setLeft(cover.left() + p * cover.width());
    else if (v.x() < 0)
        r.setRight(cover.right() - p * cover.width());
    if (v.y() > 0)
        r.setTop(cover.top() + p * cover.height());
    else if (v.y() < 0)
        r.setBottom(cover.bottom() - p * cover.height());
    return pathOf(r);
}

SplitEaseEffect::SplitEaseEffect(bool outwards, Qt::Orientation orientation,
                                 Model::ScreenswitchEffect::TimeLine timeLine, int durationMs, QObject* parent)
    : ProgressEffect(timeLine, durationMs, parent), m_outwards(outwards), m_orientation(orientation)
{
}

QPainterPath SplitEaseEffect::visiblePart(const QRectF& cover, double p) const
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double length = horizontal ? cover.width() : cover.height();
    const double centre = horizontal ? cover.center().x() : cover.center().y();
    if (m_outwards) {
        // A gap of p * length opens in the middle.
        const double half = p * length / 2.0;
        // For a length of 400 and p = 0.25, half is 50, so the pieces 0 to 150 and 250 to 400
        // remain. At p = 0 they meet in the centre, and at p = 1 both are empty.
        QRectF first = cover;
        QRectF second = cover;
        if (horizontal) {
            first.setRight(centre - half);
            second.setLeft(centre + half);
        } else {
            first.setBottom(centre - half);
            second.setTop(centre + half);
        }
        QPainterPath path = pathOf(first);
        path.addPath(pathOf(second));
        return path;
    }
    // The cover shrinks to a band of (1 - p) * length around the middle.
    const double half = (1.0 - p) * length / 2.0;
    // With the same numbers half is 150, so the band runs from 50 to 350.
    QRectF band = cover;
    if (horizontal) {
        band.setLeft(centre - half);
        band.setRight(centre + half);
    } else {
        band.setTop(centre - half);
        band.setBottom(centre + half);
    }
    return pathOf(band);
}

RatioEaseEffect::RatioEaseEffect(bool outwards, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                                 QObject* parent)
    : ProgressEffect(timeLine, durationMs, parent), m_outwards(outwards)
{
}

QPainterPath RatioEaseEffect::visiblePart(const QRectF& cover, double p) const
{
    // For a cover of 400 by 200 and p = 0.25, outwards cuts a centred hole of 100 by 50, while
    // inwards keeps a centred rectangle of 300 by 150.
    const double f = m_outwards ? p : 1.0 - p;
    QRectF inner(0, 0, cover.width() * f, cover.height() * f);
    inner.moveCenter(cover.center());
    if (!m_outwards)
        return pathOf(inner);
    QPainterPath path = pathOf(cover);
    // At p = 0 the hole is an empty path, so the cover stays whole.
    return path.subtracted(pathOf(inner));
}

SlideEffect::SlideEffect(EffectDirection direction, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                         QObject* parent)
    : ProgressEffect(timeLine, durationMs, parent), m_direction(direction)
{
}

QPointF SlideEffect::offset(const QRectF& cover, double p) const
{
    // Right with p = 0.25 and a width of 400 gives (-100, 0). At p = 1 the pixmap has moved by a
    // full width or height and lies outside the clip.
    const QPointF v = travel(m_direction);
    return QPointF(v.x() * p * cover.width(), v.y() * p * cover.height());
}

namespace Internal {

EffectBase* createTransitionEffect(int id, Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                                   CutstomPropertyAnimation* animation)
{
    // The order is part of the id mapping and serves two ranges: ids 5 and 16 both reach index 3,
    // Bottom. Reordering the table changes the linear and the slide effects together.
    static const EffectDirection directions[] = {
        EffectDirection::TopLeft,     EffectDirection::Left,  EffectDirection::BottomLeft,
        EffectDirection::Bottom,      EffectDirection::BottomRight, EffectDirection::Right,
        EffectDirection::TopRight,    EffectDirection::Top};
    // The animation argument is used for this id only.
    if (id == 1)
        return new FadeEffect(timeLine, durationMs, animation);
    if (id >= 2 && id <= 9)
        return new LinearEaseEffect(directions[id - 2], timeLine, durationMs);
    if (id == 10)
        return new SplitEaseEffect(true, Qt::Horizontal, timeLine, durationMs);
    if (id == 11)
        return new SplitEaseEffect(true, Qt::Vertical, timeLine, durationMs);
    if (id == 12)
        return new RatioEaseEffect(true, timeLine, durationMs);
    if (id >= 13 && id <= 20)
        return new SlideEffect(directions[id - 13], timeLine, durationMs);
    if (id == 21)
        return new SplitEaseEffect(false, Qt::Vertical, timeLine, durationMs);
    if (id == 22)
        return new SplitEaseEffect(false, Qt::Horizontal, timeLine, durationMs);
    if (id == 30)
        return new RatioEaseEffect(false, timeLine, durationMs);
    // Ids outside the mapping, such as 0 or 23 to 29, give null, so the caller must check the
    // result.
    return nullptr;
}

} // namespace Internal

} // namespace Fenwald
