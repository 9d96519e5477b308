/*
 * Provides two lazily created shared widgets: a left side bar place holder and a menu bar widget.
 * The place holder adds a title, a scroll bar and a bottom tool bar to its base class. The bottom
 * tool bar's layout ends in a permanent stretch item; insertion, removal and the visibility check
 * count on that item being there, and the bar shows itself only while it holds at least one widget
 * besides the stretch.
 */
#include <korvowidgets/navigationwidgetplaceholder.h>

#include <korvowidgets/inavigationsubwidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

// Created hidden on the first call and shared from then on, so a caller has to show it. As a
// widget, it needs the application object to exist before that first call.
NavigationWidgetPlaceHolder* NavigationWidgetPlaceHolder::instance()
{
    static NavigationWidgetPlaceHolder* s_instance = [] {
        auto* holder = new NavigationWidgetPlaceHolder;
        holder->hide();
        return holder;
    }();
    return s_instance;
}

NavigationWidgetPlaceHolder::NavigationWidgetPlaceHolder(QWidget* parent) : SideBarPlaceHolder(LeftPlace, parent)
{
    m_pCloseButton->hide();

    m_pToolBarBottom = new QFrame(m_pSideBarContent);
    m_pToolBarBottom->setProperty("isSideBarToolBarBottom", true);
    m_pToolBarBottom->setFixedHeight(24);
    m_pToolBarBottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolBarBottomLayout = new QHBoxLayout(m_pToolBarBottom);
    m_pToolBarBottomLayout->setContentsMargins(16, 0, 16, 0);
    m_pToolBarBottomLayout->setSpacing(8);
    // This stretch must stay the last item: it pushes the widgets to the left and is the one item
    // that resetSideBarToolBarBottomVisible() does not count as content.
    m_pToolBarBottomLayout->addStretch();
    m_pToolBarBottom->hide();
    m_pContentColumn->addWidget(m_pToolBarBottom);

    setMinimumWidth(190);
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->hide();
    m_pFrameLine->hide();
    resetSideBarToolBarBottomVisible();
}

// Gives null when there is no current sub widget or when it is of another type, so callers must
// check the result.
INavigationSubWidget* NavigationWidgetPlaceHolder::currentNavigationSubWidget() const
{
    return qobject_cast<INavigationSubWidget*>(currentSubWidget());
}

void NavigationWidgetPlaceHolder::setNavigationTitle(const QString& title)
{
    // The title label is made on first use, above the pages.
    if (!m_pNavigationTitle) {
        m_pNavigationTitle = new QLabel(m_pSideBarContent);
        m_pNavigationTitle->setProperty("isNavigationTitle", true);
        m_pContentColumn->insertWidget(0, m_pNavigationTitle);
    }
    m_pNavigationTitle->setText(title);
}

// Clamps the index so that the widget lands before the closing stretch, and hands the index really
// used back through the reference. With two widgets and the stretch, count() is 3, so an index of
// 7 becomes 2 and a negative one becomes 0. A null widget leaves everything as it is.
void NavigationWidgetPlaceHolder::toolBarBottomInsertWidget(int& index, QWidget* widget)
{
    if (!widget)
        return;
    index = qMax(index, 0);
    if (index >= m_pToolBarBottomLayout->count())
        index = m_pToolBarBottomLayout->count() - 1;
    m_pToolBarBottomLayout->insertWidget(index, widget);
    resetSideBarToolBarBottomVisible();
    widget->setVisible(true);
}

void NavigationWidgetPlaceHolder::toolBarBottomAppendWidget(QWidget* widget)
{
    int index = m_pToolBarBottomLayout->count() - 1;
    toolBarBottomInsertWidget(index, widget);
}

// Takes the widget out of the layout and hides it, but does not delete it; only the layout item is
// destroyed. The null test matters, since the stretch item's widget() is also null and would
// match.
void NavigationWidgetPlaceHolder::toolBarBottomRemoveWidget(QWidget* widget)
{
    if (widget) {
        for (int i = 0; i < m_pToolBarBottomLayout->count(); ++i) {
            if (m_pToolBarBottomLayout->itemAt(i)->widget() == widget) {
                delete m_pToolBarBottomLayout->takeAt(i);
                widget->hide();
                break;
            }
        }
    }
    resetSideBarToolBarBottomVisible();
}

bool NavigationWidgetPlaceHolder::toolBarBottomContainsWidget(QWidget* widget) const
{
    return widget && m_pToolBarBottomLayout->indexOf(widget) >= 0;
}

void NavigationWidgetPlaceHolder::setSideBarToolBarBottomVisible(bool visible)
{
    m_pToolBarBottom->setVisible(visible);
}

void NavigationWidgetPlaceHolder::resetSideBarToolBarBottomVisible()
{
    setSideBarToolBarBottomVisible(m_pToolBarBottomLayout->count() > 1);
}

void NavigationWidgetPlaceHolder::mapToNavigationPlaceHolder(QPoint point)
{
    m_scrollBarPoint = mapTo(this, point);
}

void NavigationWidgetPlaceHolder::closeMe()
{
    // The base class closes first; then the scroll bar moves to the content widget and is hidden
    // explicitly, so it does not appear along with its new parent.
    SideBarPlaceHolder::closeMe();
    m_pScrollBar->setParent(m_pSideBarContent);
    m_pScrollBar->hide();
}

void NavigationWidgetPlaceHolder::showMe()
{
    SideBarPlaceHolder::showMe();
    // Changing the parent leaves a widget hidden, so the scroll bar still has to be shown
    // separately.
    m_pScrollBar->setParent(this);
}

NavigationMenuBarWidget* NavigationMenuBarWidget::instance()
{
    static NavigationMenuBarWidget* s_instance = [] {
        auto* bar = new NavigationMenuBarWidget;
        bar->hide();
        return bar;
    }();
    return s_instance;
}

} // namespace Widgets
} // namespace Korvo
