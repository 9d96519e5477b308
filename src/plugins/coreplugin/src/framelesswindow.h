#pragma once
// Base of the main window: no native frame, an own title bar, resize zones along the
// edges and the title bar as caption. Presses are classified by hitTest and handed to
// the window system (startSystemResize / startSystemMove); where it cannot, the window
// resizes itself while the button is held.

#include "hittest.h"

#include <coreplugin/core_global.h>

#include <zelkutils/appmainwindow.h>

#include <QList>
#include <QMargins>
#include <QPointer>

class QFrame;

namespace Zelk {
namespace Widgets {
class TitleBar;
}
} // namespace Zelk

namespace Core {
namespace Internal {

class CORE_EXPORT FramelessWindow : public Zelk::Utils::AppMainWindow
{
    Q_OBJECT
public:
    explicit FramelessWindow(QWidget* parent = nullptr);
    ~FramelessWindow() override;

    void setCentralWidget(QWidget* widget, bool withTitleBar);
    void setCentralWidget(QWidget* widget) { setCentralWidget(widget, true); }
    Zelk::Widgets::TitleBar* titleBar() const;
    void setTitleBar(QWidget* titleBar);
    void addCaptionWidget(QWidget* widget);
    void setResizeable(bool resizeable);
    bool isResizeable() const { return m_resizeable; }
    void setResizeableAreaWidth(int width) { m_borderWidth = width < 1 ? 1 : width; }
    int resizeableAreaWidth() const { return m_borderWidth; }
    void setContentsMargins(const QMargins& margins);
    void setContentsMargins(int left, int top, int right, int bottom);

    // What lies under the global point.
    HitArea hitTestAt(const QPoint& global) const;

public slots:
    void showFullScreen();
    void swithMaxNormal();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QList<QWidget*> m_captionWidgets;
    int m_borderWidth = 5;
    QMargins m_margins;
    bool m_resizeable = true;
    // Cleared by Qt when the bar goes, also while the window itself is being destroyed
    // (a slot of this class must not run then).
    QPointer<QWidget> m_titleBar;
    QFrame* m_centralFrame = nullptr;
    QWidget* m_centralWidget = nullptr;
    // Own resizing where the window system does not take the drag.
    HitArea m_resizing = HitArea::Client;
    QRect m_resizeStart;
    QPoint m_pressPoint;
};

} // namespace Internal
} // namespace Core
