/*
 * A frame that manages a stack of pages addressed by Id and can be shown or collapsed. Subclasses
 * work with the pages through the protected methods and may replace the show and hide slots, while
 * the owner supplies the main window and a width. The side given at construction tells which of
 * the two remembered widths applies.
 */
#pragma once
// Collapsible side bar: a frame beside the centre area that stacks pooled pages and
// shows one of them by identifier; collapses to a 16-pixel strip.

#include <korvowidgets/korvowidgets_global.h>
#include <zelkutils/id.h>

#include <QFrame>
#include <QSize>
#include <QVariant>

class QHBoxLayout;
class QMainWindow;
class QSplitter;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {

class ISideBarSubWidget;

class KORVOWIDGETS_EXPORT SideBarPlaceHolder : public QFrame
{
    Q_OBJECT
public:
    enum PlaceType : int { LeftPlace = 0, RightPlace = 1 };

    explicit SideBarPlaceHolder(const PlaceType& type = LeftPlace, QWidget* parent = nullptr);
    ~SideBarPlaceHolder() override;

    void applyStoredSize(int width);
    QSize visibleAreaSize() const;
    QFrame* sideBarContent() const { return m_pSideBarContent; }
    QFrame* frameLine() const { return m_pFrameLine; }
    bool isFloating() const { return m_bFloating; }
    // Stores a plain pointer without taking ownership, so the window must outlive its use here.
    void setMainWindow(QMainWindow* window) { m_pMainWindow = window; }
    // The height is unsigned. Mixed with int geometry it can wrap: 20 - 30u gives 4294967286 with
    // 32-bit integers, so convert it to int before subtracting.
    void setMainWindowTitleHeight(const unsigned int& height) { m_nMainWindowTitleHeight = height; }

signals:
    void changSplitterHandleState(bool bState);
    void signal_toggledpin();

protected:
    // An empty hook: a subclass overrides it to react, and the base class needs no result from it.
    virtual void sideBarContentGeometryChanging(const QVariant&) {}

protected slots:
    // Both slots are virtual, so a connection made to the base slot still runs a subclass's
    // override.
    virtual void closeMe();
    virtual void showMe();

protected:
    ISideBarSubWidget* appendSubWidget(const Zelk::Utils::Id& id);
    bool containsSubWidget(const Zelk::Utils::Id& id) const;
    ISideBarSubWidget* findSubWidget(const Zelk::Utils::Id& id) const;
    // Keep the Id and not the index between calls, because removing a page from a stacked layout
    // shifts the pages after it.
    int indexOfSubWidget(const Zelk::Utils::Id& id) const;
    void removeSubWidget(const Zelk::Utils::Id& id);
    ISideBarSubWidget* currentSubWidget() const;
    void setCurrentSubWidget(const Zelk::Utils::Id& id);

    PlaceType m_placeType;
    QFrame* m_pShrinkFrame = nullptr;
    QFrame* m_pSideBarContent = nullptr;
    QFrame* m_pTopToolBarFrame = nullptr;
    // Each side has its own starting width, 340 on the right and 190 on the left, so the two can
    // be sized independently.
    int m_nRightWidth = 340;
    int m_nLeftWidth = 190;
    bool m_bShown = true;
    bool m_bFloating = false;
    QToolButton* m_pCloseButton = nullptr;
    QHBoxLayout* m_pTopToolBarLayout = nullptr;
    QVBoxLayout* m_pContentColumn = nullptr;
    QStackedLayout* m_pStackedLayout = nullptr;
    QMainWindow* m_pMainWindow = nullptr;
    unsigned int m_nMainWindowTitleHeight = 0;
    QHBoxLayout* m_pContentLayout = nullptr;
    QFrame* m_pFrameLine = nullptr;
    QFrame* m_pNavigationSeparator = nullptr;

private:
    QSplitter* parentSplitter() const;
    bool hasSideBarContent() const;
    bool hasSideBarShower() const;
    QFrame* createVerLine();
};

} // namespace Widgets
} // namespace Korvo
