/*
 * Places the navigation buttons and a scroll area in one main layout, while the content buttons
 * have a layout of their own on a frame for scrolling. A button group tracks the checked content
 * button, and a separate list records hidden ones, so adding, removing and hiding must keep
 * layout, group and list in agreement. Toggles reach owners through itemToggled(). Derived strips
 * change the behaviour by overriding the virtual slots and setMainLayout().
 */
#pragma once
// A scrollable strip of checkable content buttons (one exclusive group) with add,
// previous, next and clear buttons around it and a tips area shown while it is empty.

#include <korvowidgets/korvowidgets_global.h>
#include <korvowidgets/navislidercontentbutton.h>

#include <QFrame>
#include <QList>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QScrollArea;
class QScrollBar;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NaviSliderFrame : public QFrame
{
    Q_OBJECT
public:
    // NaviContent and NaviAppend have no tool-button member of their own; the other four values
    // match m_add, m_prev, m_next and m_clear.
    enum NaviWidgetType { NaviAdd = 0, NaviPrev = 1, NaviContent = 2, NaviNext = 3, NaviClear = 4, NaviAppend = 5 };

    explicit NaviSliderFrame(QWidget* parent = nullptr);

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }

    void setNaviButtonVisible(NaviWidgetType type, bool visible);
    void setNaviButtonAlignment(Qt::Alignment alignment);
    void setNaviButtonFixedSize(const QSize& size);
    void setMainLayoutContentsMargins(int left, int top, int right, int bottom);
    void setMainLayoutSpacing(int spacing);
    void setContentLayoutContentsMargins(int left, int top, int right, int bottom);
    void setContentLayoutSpacing(int spacing);
    void setScrollBarPolicy(Qt::ScrollBarPolicy policy);
    virtual void setIcon(const QPixmap& pixmap);
    virtual void setTips(const QString& text);

    QToolButton* getPredefinedNaviButton(NaviWidgetType type) const;
    QToolButton* insertNaviButton(NaviWidgetType type);
    // An int does not convert to the enum, so insertNaviButton(0) selects this overload with a
    // null pointer rather than the one above with NaviAdd. Pass the enumerator by name.
    QToolButton* insertNaviButton(QWidget* before);
    QToolButton* appendNaviButton();

    void addContentButton(NaviSliderContentButton* button);
    void removeItem(NaviSliderContentButton* button);
    void contentButtonsHide(NaviSliderContentButton* button);
    void contentButtonsHide();
    // Pointers convert to bool. Passing a QAbstractButton*, the element type of
    // getContentButtons(), selects this overload with true instead of the one for a single button,
    // so cast to NaviSliderContentButton* first.
    void contentButtonsHide(bool visible);
    void clear();
    void setActivatedItem(int index);
    void setActivatedItem(NaviSliderContentButton* button, bool notify);
    QList<QAbstractButton*> getContentButtons() const;
    int getContentButtonID(QAbstractButton* button) const;
    int itemCount() const;
    void scrollToTail();
    // Brings the checked button into view as checking it does, for owners that check it
    // quietly. Buttons stand where the layout placed them: a button shown after it was
    // added has its place.
    void revealCheckedButton();
    virtual void retranslateUi();
    virtual void contentFrameResize();

    // Parts for derived strips and tests.
    QButtonGroup* buttonGroup() const { return m_group; }
    QScrollArea* contentScrollArea() const { return m_scrollArea; }
    QFrame* contentFrame() const { return m_contentFrame; }
    QBoxLayout* contentLayout() const { return m_contentLayout; }
    QBoxLayout* mainLayout() const { return m_mainLayout; }
    QFrame* tipsFrame() const { return m_tipsFrame; }
    QLabel* tipsTextLabel() const { return m_tipsText; }
    QToolButton* prevButton() const { return m_prev; }
    QToolButton* nextButton() const { return m_next; }
    QScrollBar* alongScrollBar() const;
    // Counts the entries of the strip's own list, not the widgets that are invisible for some
    // other reason, such as a hidden parent.
    int hiddenButtonCount() const { return m_hidden.size(); }

signals:
    void itemAddButtonClicked();
    void itemToggled(QAbstractButton* button, bool checked);

protected slots:
    virtual void slotPrevButtonClicked();
    virtual void slotNextButtonClicked();
    virtual void slotContentScrollBarValueChanged(int value);
    virtual void slot_buttonToggled(QAbstractButton* button, bool checked);

protected:
    // While the NaviSliderFrame constructor runs, a call to this reaches the version of this
    // class, not an override, so a derived strip with its own arrangement must apply it from its
    // own constructor or later.
    virtual void setMainLayout();
    NaviSliderContentButton* getFirstHideContentButton();
    // An exclusive group has at most one checked button, yet it can also have none, so test the
    // list for emptiness before taking its first element.
    QList<QAbstractButton*> getCheckedButtons() const;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Receives events just from objects on which this frame was installed as a filter. Returning
    // true swallows the event, so the watched widget never sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QToolButton* m_add = nullptr;
    QToolButton* m_prev = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_clear = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QBoxLayout* m_mainLayout = nullptr;

private:
    void buildWidgets();
    void takeOut(NaviSliderContentButton* button, bool destroy);
    // A QButtonGroup leaves the remaining ids alone when a button goes: taking 1 out of 0, 1, 2
    // leaves 0 and 2. Code that uses ids as positions needs such gaps closed.
    void renumber();
    void updateTips();
    void bringIntoView(QAbstractButton* button);
    int extentAlong(const QWidget* w) const;
    int leadingOf(const QWidget* w) const;
    int trailingOf(const QWidget* w) const;
    int contentFrameWidth() const;
    int contentFrameHeight() const;

    Qt::Orientation m_orientation = Qt::Horizontal;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QFrame* m_contentFrame = nullptr;
    QBoxLayout* m_contentLayout = nullptr;
    QButtonGroup* m_group = nullptr;
    QFrame* m_tipsFrame = nullptr;
    QLabel* m_tipsIcon = nullptr;
    QLabel* m_tipsText = nullptr;
    // Plain pointers that do not become null when a button is deleted. QButtonGroup drops a
    // destroyed button by itself, but this list does not, so the entry has to be removed
    // explicitly.
    QList<NaviSliderContentButton*> m_hidden;
};

} // namespace Widgets
} // namespace Korvo
