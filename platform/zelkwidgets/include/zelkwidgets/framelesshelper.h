#pragma once
// Makes top-level widgets movable by their top strip and resizable by their edges through
// mouse events. Where the platform can move or resize a window itself
// (QWindow::startSystemMove / startSystemResize) the helper hands the drag over to it;
// otherwise, and always with rubber bands, it moves and resizes the widget on its own.
// Edge zones and the title strip include both end pixels.

#include <zelkwidgets/zelkwidgets_global.h>

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class QWidget;

namespace Zelk {
namespace Widgets {

struct ZELKWIDGETS_EXPORT EdgeHitState
{
    bool onEdges = false;
    bool onLeftEdge = false;
    bool onRightEdge = false;
    bool onTopEdge = false;
    bool onBottomEdge = false;
    bool onTopLeftEdge = false;
    bool onBottomLeftEdge = false;
    bool onTopRightEdge = false;
    bool onBottomRightEdge = false;
    bool onTitle = false;

    // Where the global point lies on a widget with that frame rectangle.
    static EdgeHitState compute(const QPoint& global, const QRect& frame, int borderWidth, int titleHeight);
};

// The frame rectangle after dragging the pressed edges to the point; a result narrower or
// lower than the minimum keeps the old position of the edge that moved.
ZELKWIDGETS_EXPORT QRect resizedFrame(const QRect& frame, const EdgeHitState& pressed, const QPoint& global,
                                      const QSize& minimum);

class FramelessHelperPrivate;

class ZELKWIDGETS_EXPORT FramelessHelper : public QObject
{
    Q_OBJECT
public:
    explicit FramelessHelper(QObject* parent = nullptr);
    ~FramelessHelper() override;

    void activateOn(QWidget* widget);
    void removeFrom(QWidget* widget);
    void deactivateOn(QWidget* widget) { removeFrom(widget); }
    bool isActiveOn(QWidget* widget) const;

    void setWidgetMovable(bool movable);
    void setWidgetResizable(bool resizable);
    void setRubberBandOnMove(bool on);
    void setRubberBandOnResize(bool on);
    // 0 leaves the value unchanged.
    void setBorderWidth(unsigned width);
    void setTitleHeight(unsigned height);

    bool widgetMovable() const;
    bool widgetResizable() const;
    bool rubberBandOnMove() const;
    bool rubberBandOnResize() const;
    unsigned borderWidth() const;
    unsigned titleHeight() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::unique_ptr<FramelessHelperPrivate> d;
};

} // namespace Widgets
} // namespace Zelk
