#include <zelkwidgets/framelesshelper.h>

#include <QHash>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QWindow>

namespace Zelk {
namespace Widgets {

EdgeHitState EdgeHitState::compute(const QPoint& global, const QRect& frame, int b, int t)
{
    EdgeHitState s;
    const int x = global.x(), y = global.y();
    const int left = frame.x(), top = frame.y(), w = frame.width(), h = frame.height();
    s.onLeftEdge = x >= left && x <= left + b;
    s.onRightEdge = x >= left + w - b && x <= left + w;
    s.onTopEdge = y >= top && y <= top + b;
    s.onBottomEdge = y >= top + h - b && y <= top + h;
    s.onTopLeftEdge = s.onTopEdge && s.onLeftEdge;
    s.onBottomLeftEdge = s.onBottomEdge && s.onLeftEdge;
    s.onTopRightEdge = s.onTopEdge && s.onRightEdge;
    s.onBottomRightEdge = s.onBottomEdge && s.onRightEdge;
    s.onEdges = s.onLeftEdge || s.onRightEdge || s.onTopEdge || s.onBottomEdge;
    s.onTitle = y >= top && y <= top + t;
    return s;
}

QRect resizedFrame(const QRect& frame, const EdgeHitState& p, const QPoint& g, const QSize& minimum)
{
    int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    const int oldLeft = left, oldTop = top, oldRight = right, oldBottom = bottom;
    if (p.onTopLeftEdge) {
        left = g.x();
        top = g.y();
    } else if (p.onBottomLeftEdge) {
        left = g.x();
        bottom = g.y();
    } else if (p.onTopRightEdge) {
        top = g.y();
        right = g.x();
    } else if (p.onBottomRightEdge) {
        bottom = g.y();
        right = g.x();
    } else if (p.onLeftEdge) {
        left = g.x();
    } else if (p.onRightEdge) {
        right = g.x();
    } else if (p.onTopEdge) {
        top = g.y();
    } else if (p.onBottomEdge) {
        bottom = g.y();
    }
    QRect r(QPoint(left, top), QPoint(right, bottom));
    if (!r.isValid())
        return frame;
    if (r.width() < minimum.width()) {
        if (left == oldLeft)
            r.setRight(oldRight);
        else
            r.setLeft(oldLeft);
    }
    if (r.height() < minimum.height()) {
        if (top == oldTop)
            r.setBottom(oldBottom);
        else
            r.setTop(oldTop);
    }
    return r;
}

namespace {

struct WidgetData
{
    QWidget* widget = nullptr;
    QRubberBand* rubberBand = nullptr;
    QPoint dragOffset;
    EdgeHitState pressed;
    bool leftPressed = false;
    bool titlePressed = false;
    bool cursorChanged = false;
    Qt::WindowFlags flags;

    ~WidgetData() { delete rubberBand; }
};

} // namespace

class FramelessHelperPrivate
{
public:
    QHash<QWidget*, WidgetData*> widgets;
    bool movable = true;
    bool resizable = true;
    bool bandOnMove = false;
    bool bandOnResize = false;
    unsigned border = 5;
    unsigned title = 30;

    void updateRubberBand(WidgetData* data)
    {
        if ((bandOnMove || bandOnResize) && !data->rubberBand)
            data->rubberBand = new QRubberBand(QRubberBand::Rectangle);
        else if (!bandOnMove && !bandOnResize) {
            delete data->rubberBand;
            data->rubberBand = nullptr;
        }
    }

    void updateCursor(WidgetData* data, const QPoint& global)
    {
        QWidget* w = data->widget;
        if (w->isFullScreen() || w->isMaximized()) {
            if (data->cursorChanged) {
                w->unsetCursor();
                data->cursorChanged = false;
            }
            return;
        }
        const EdgeHitState hover = EdgeHitState::compute(global, w->frameGeometry(), int(border), int(title));
        Qt::CursorShape shape = Qt::ArrowCursor;
        bool set = false;
        if (resizable) {
            if (hover.onTopLeftEdge || hover.onBottomRightEdge)
                shape = Qt::SizeFDiagCursor, set = true;
            else if (hover.onTopRightEdge || hover.onBottomLeftEdge)
                shape = Qt::SizeBDiagCursor, set = true;
            else if (hover.onLeftEdge || hover.onRightEdge)
                shape = Qt::SizeHorCursor, set = true;
            else if (hover.onTopEdge || hover.onBottomEdge)
                shape = Qt::SizeVerCursor, set = true;
        }
        if (!set && movable && hover.onTitle)
            shape = Qt::SizeAllCursor, set = true;
        if (set) {
            w->setCursor(shape);
            data->cursorChanged = true;
        } else if (data->cursorChanged) {
            w->unsetCursor();
            data->cursorChanged = false;
        }
    }

    static Qt::Edges edgesOf(const EdgeHitState& s)
    {
        Qt::Edges e;
        if (s.onLeftEdge)
            e |= Qt::LeftEdge;
        if (s.onRightEdge)
            e |= Qt::RightEdge;
        if (s.onTopEdge)
            e |= Qt::TopEdge;
        if (s.onBottomEdge)
            e |= Qt::BottomEdge;
        return e;
    }

    void press(WidgetData* data, QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        QWidget* w = data->widget;
        data->leftPressed = true;
        data->titlePressed = e->pos().y() < int(title);
        const QRect frame = w->frameGeometry();
        data->pressed = EdgeHitState::compute(e->globalPos(), frame, int(border), int(title));
        data->dragOffset = e->globalPos() - frame.topLeft();
        const bool onEdge = data->pressed.onEdges && resizable;
        if (data->rubberBand && ((onEdge && bandOnResize) || (!onEdge && bandOnMove && data->titlePressed))) {
            data->rubberBand->setGeometry(frame);
            data->rubberBand->show();
            return;
        }
        // The window system moves or resizes better than we can where it offers to.
        QWindow* window = w->windowHandle();
        if (window && !w->isMaximized() && !w->isFullScreen()) {
            bool handed = false;
            if (onEdge)
                handed = window->startSystemResize(edgesOf(data->pressed));
            else if (movable && data->titlePressed)
                handed = window->startSystemMove();
            if (handed)
                data->leftPressed = false;
        }
    }

    void release(WidgetData* data, QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        data->leftPressed = false;
        data->titlePressed = false;
        data->pressed = EdgeHitState();
        if (data->rubberBand && data->rubberBand->isVisible()) {
            // The band shows the frame rectangle; the widget's own geometry excludes the frame.
            QWidget* w = data->widget;
            const QRect band = data->rubberBand->geometry();
            const QSize frameExtra = w->frameGeometry().size() - w->geometry().size();
            data->rubberBand->hide();
            w->move(band.topLeft());
            w->resize(band.size() - frameExtra);
        }
    }

    void move(WidgetData* data, QMouseEvent* e)
    {
        QWidget* w = data->widget;
        if (data->leftPressed) {
            if (resizable && data->pressed.onEdges) {
                const bool band = bandOnResize && data->rubberBand;
                const QRect frame = band ? data->rubberBand->geometry() : w->frameGeometry();
                const QRect r = resizedFrame(frame, data->pressed, e->globalPos(), w->minimumSize());
                if (band)
                    data->rubberBand->setGeometry(r);
                else
                    w->setGeometry(r);
            } else if (movable && data->titlePressed) {
                const QPoint target = e->globalPos() - data->dragOffset;
                if (bandOnMove && data->rubberBand)
                    data->rubberBand->move(target);
                else
                    w->move(target);
            }
        } else if (resizable || movable) {
            updateCursor(data, e->globalPos());
        }
    }
};

FramelessHelper::FramelessHelper(QObject* parent)
    : QObject(parent)
    , d(new FramelessHelperPrivate)
{
}

FramelessHelper::~FramelessHelper()
{
    for (QWidget* w : d->widgets.keys())
        removeFrom(w);
}

void FramelessHelper::activateOn(QWidget* widget)
{
    if (!widget || d->widgets.contains(widget))
        return;
    auto* data = new WidgetData;
    data->widget = widget;
    data->flags = widget->windowFlags();
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover, true);
    d->updateRubberBand(data);
    d->widgets.insert(widget, data);
    widget->installEventFilter(this);
}

void FramelessHelper::removeFrom(QWidget* widget)
{
    WidgetData* data = d->widgets.take(widget);
    if (!data)
        return;
    widget->removeEventFilter(this);
    widget->setMouseTracking(false);
    widget->setAttribute(Qt::WA_Hover, false);
    if (widget->windowFlags() != data->flags)
        widget->setWindowFlags(data->flags);
    delete data;
}

bool FramelessHelper::isActiveOn(QWidget* widget) const
{
    return d->widgets.contains(widget);
}

void FramelessHelper::setWidgetMovable(bool movable) { d->movable = movable; }
void FramelessHelper::setWidgetResizable(bool resizable) { d->resizable = resizable; }

void FramelessHelper::setRubberBandOnMove(bool on)
{
    d->bandOnMove = on;
    for (WidgetData* data : d->widgets)
        d->updateRubberBand(data);
}

void FramelessHelper::setRubberBandOnResize(bool on)
{
    d->bandOnResize = on;
    for (WidgetData* data : d->widgets)
        d->updateRubberBand(data);
}

void FramelessHelper::setBorderWidth(unsigned width)
{
    if (width > 0)
        d->border = width;
}

void FramelessHelper::setTitleHeight(unsigned height)
{
    if (height > 0)
        d->title = height;
}

bool FramelessHelper::widgetMovable() const { return d->movable; }
bool FramelessHelper::widgetResizable() const { return d->resizable; }
bool FramelessHelper::rubberBandOnMove() const { return d->bandOnMove; }
bool FramelessHelper::rubberBandOnResize() const { return d->bandOnResize; }
unsigned FramelessHelper::borderWidth() const { return d->border; }
unsigned FramelessHelper::titleHeight() const { return d->title; }

bool FramelessHelper::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove: {
        WidgetData* data = d->widgets.value(qobject_cast<QWidget*>(object));
        if (!data)
            break;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            d->press(data, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            d->release(data, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            d->move(data, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Leave:
            if (!data->leftPressed && data->cursorChanged) {
                data->widget->unsetCursor();
                data->cursorChanged = false;
            }
            break;
        default:
            if (d->resizable)
                d->updateCursor(data, data->widget->mapToGlobal(static_cast<QHoverEvent*>(event)->pos()));
            break;
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

} // namespace Widgets
} // namespace Zelk
