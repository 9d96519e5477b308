/*
 * Adds a title, a bottom tool bar and a remembered scroll-bar point to the side-bar base. The page
 * functions forward to the generic sub-widget functions of that base, which therefore keeps the
 * pages and the current choice. The constructor is protected, so outside code gets the place
 * holder from instance().
 */
#pragma once
// The left side bar (navigation pages from the object pool, a bottom tool bar for the
// owner's buttons) and the empty frame owners fill with their menu bar.

#include <korvowidgets/sidebarplaceholder.h>

#include <QPoint>

class QLabel;
class QScrollBar;

namespace Korvo {
namespace Widgets {

class INavigationSubWidget;

class KORVOWIDGETS_EXPORT NavigationWidgetPlaceHolder : public SideBarPlaceHolder
{
    Q_OBJECT
public:
    static NavigationWidgetPlaceHolder* instance();

    ISideBarSubWidget* appendNavigationSubWidget(const Zelk::Utils::Id& id) { return appendSubWidget(id); }
    bool containsNavigationSubWidget(const Zelk::Utils::Id& id) const { return containsSubWidget(id); }
    void removeNavigationSubWidget(const Zelk::Utils::Id& id) { removeSubWidget(id); }
    void setCurrentNavigationSubWidget(const Zelk::Utils::Id& id) { setCurrentSubWidget(id); }
    INavigationSubWidget* currentNavigationSubWidget() const;

    void setNavigationTitle(const QString& title);
    QLabel* navigationTitle() const { return m_pNavigationTitle; }

    QFrame* sideBarToolBarBottom() const { return m_pToolBarBottom; }
    // Returns the same frame as sideBarToolBarBottom(), but cannot be called on a const object.
    QFrame* bottomToolBarWidget() { return m_pToolBarBottom; }
    void toolBarBottomAppendWidget(QWidget* widget);
    // The index is a non-const reference: callers must pass a variable, not a literal, and have to
    // expect that the call may change it.
    void toolBarBottomInsertWidget(int& index, QWidget* widget);
    void toolBarBottomRemoveWidget(QWidget* widget);
    bool toolBarBottomContainsWidget(QWidget* widget) const;
    void setSideBarToolBarBottomVisible(bool visible);
    void resetSideBarToolBarBottomVisible();

    QScrollBar* scrollBar() { return m_pScrollBar; }
    // Stores the point as given, without mapping it between coordinate systems.
    void setScrollBarPoint(QPoint point) { m_scrollBarPoint = point; }
    void mapToNavigationPlaceHolder(QPoint point);
    QPoint getScrollBarPoint() const { return m_scrollBarPoint; }

protected:
    explicit NavigationWidgetPlaceHolder(QWidget* parent = nullptr);

protected slots:
    void closeMe() override;
    void showMe() override;

private:
    QLabel* m_pNavigationTitle = nullptr;
    QFrame* m_pToolBarBottom = nullptr;
    QHBoxLayout* m_pToolBarBottomLayout = nullptr;
    QScrollBar* m_pScrollBar = nullptr;
    QPoint m_scrollBarPoint;
};

class KORVOWIDGETS_EXPORT NavigationMenuBarWidget : public QFrame
{
public:
    // Public, unlike the place holder's constructor, so further frames can exist beside the one
    // instance() returns.
    explicit NavigationMenuBarWidget(QWidget* parent = nullptr) : QFrame(parent) {}
    static NavigationMenuBarWidget* instance();
};

} // namespace Widgets
} // namespace Korvo
