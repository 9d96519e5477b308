#include "framelesswindow.h"

#include <zelkwidgets/titlebar.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace Core {
namespace Internal {

namespace {

Qt::Edges edgesOf(HitArea area)
{
    switch (area) {
    case HitArea::Left: return Qt::LeftEdge;
    case HitArea::Right: return Qt::RightEdge;
    case HitArea::Top: return Qt::TopEdge;
    case HitArea::Bottom: return Qt::BottomEdge;
    case HitArea::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitArea::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitArea::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitArea::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return Qt::Edges();
    }
}

} // namespace

FramelessWindow::FramelessWindow(QWidget* parent)
    : Zelk::Utils::AppMainWindow(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    auto* bar = new Zelk::Widgets::TitleBar(this);
    setResizeable(m_resizeable);
    setTitleBar(bar);
    connect(bar, &Zelk::Widgets::TitleBar::closed, this, &QWidget::close);
    connect(bar, &Zelk::Widgets::TitleBar::minimuned, this, &QWidget::showMinimized);
    connect(bar, &Zelk::Widgets::TitleBar::maximumed, this, &FramelessWindow::swithMaxNormal);
    connect(bar, &Zelk::Widgets::TitleBar::normaled, this, &FramelessWindow::swithMaxNormal);
    qApp->installEventFilter(this);
}

FramelessWindow::~FramelessWindow()
{
    qApp->removeEventFilter(this);
}

void FramelessWindow::setCentralWidget(QWidget* widget, bool withTitleBar)
{
    m_centralWidget = widget;
    m_centralFrame = new QFrame(this);
    m_centralFrame->setProperty("isFramelessCentralWidget", true);
    auto* layout = new QVBoxLayout(m_centralFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (withTitleBar && m_titleBar) {
        m_titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(m_titleBar);
    }
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(widget);
    QMainWindow::setCentralWidget(m_centralFrame);
}

Zelk::Widgets::TitleBar* FramelessWindow::titleBar() const
{
    return qobject_cast<Zelk::Widgets::TitleBar*>(m_titleBar.data());
}

void FramelessWindow::setTitleBar(QWidget* titleBar)
{
    m_titleBar = titleBar;
}

void FramelessWindow::addCaptionWidget(QWidget* widget)
{
    if (widget && !m_captionWidgets.contains(widget))
        m_captionWidgets.append(widget);
}

void FramelessWindow::setResizeable(bool resizeable)
{
    const bool visible = isVisible();
    m_resizeable = resizeable;
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setVisible(visible);
}

void FramelessWindow::setContentsMargins(const QMargins& margins)
{
    QMainWindow::setContentsMargins(margins);
    m_margins = margins;
}

void FramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

void FramelessWindow::swithMaxNormal()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void FramelessWindow::showFullScreen()
{
    if (isMaximized())
        QMainWindow::setContentsMargins(m_margins);
    QMainWindow::showFullScreen();
}

HitArea FramelessWindow::hitTestAt(const QPoint& global) const
{
    HitTestInput in;
    in.window = frameGeometry();
    in.point = global;
    in.borderWidth = m_borderWidth;
    in.resizeable = m_resizeable;
    in.maximized = isMaximized();
    in.widthFixed = minimumWidth() == maximumWidth();
    in.heightFixed = minimumHeight() == maximumHeight();
    if (m_titleBar && m_titleBar->isVisible()) {
        const QPoint local = m_titleBar->mapFromGlobal(global);
        in.onTitleBar = m_titleBar->rect().contains(local);
        if (in.onTitleBar) {
            QWidget* child = m_titleBar->childAt(local);
            in.onTitleChild = child && !m_captionWidgets.contains(child);
        }
    }
    return hitTest(in);
}

bool FramelessWindow::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return Zelk::Utils::AppMainWindow::eventFilter(object, event);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->window() != this)
        return Zelk::Utils::AppMainWindow::eventFilter(object, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        const HitArea area = hitTestAt(mouse->globalPos());
        if (area == HitArea::Caption) {
            if (windowHandle() && windowHandle()->startSystemMove())
                return true;
        } else if (area != HitArea::Client) {
            if (windowHandle() && windowHandle()->startSystemResize(edgesOf(area)))
                return true;
            m_resizing = area;
            m_resizeStart = geometry();
            m_pressPoint = mouse->globalPos();
            return true;
        }
    } else if (type == QEvent::MouseMove && m_resizing != HitArea::Client) {
        const QPoint delta = mouse->globalPos() - m_pressPoint;
        QRect r = m_resizeStart;
        const Qt::Edges edges = edgesOf(m_resizing);
        // QRect's right and bottom are inclusive: the moving edge stops where the window
        // is exactly its minimum size.
        if (edges & Qt::LeftEdge)
            r.setLeft(qMin(r.left() + delta.x(), r.right() - minimumWidth() + 1));
        if (edges & Qt::RightEdge)
            r.setRight(qMax(r.right() + delta.x(), r.left() + minimumWidth() - 1));
        if (edges & Qt::TopEdge)
            r.setTop(qMin(r.top() + delta.y(), r.bottom() - minimumHeight() + 1));
        if (edges & Qt::BottomEdge)
            r.setBottom(qMax(r.bottom() + delta.y(), r.top() + minimumHeight() - 1));
        setGeometry(r);
        return true;
    } else if (type == QEvent::MouseButtonRelease && m_resizing != HitArea::Client) {
        m_resizing = HitArea::Client;
        return true;
    }
    return Zelk::Utils::AppMainWindow::eventFilter(object, event);
}

} // namespace Internal
} // namespace Core
