/*
 * Shows tiles in a scroll area between page buttons. Adding or removing a tile changes the layout,
 * the exclusive button group and the tile list together, so tiles should enter and leave only
 * through addItem, removeItem and clear. Scrolling and layout changes are reported through the two
 * end signals, and a click on a tile comes out as itemActivated.
 */
#pragma once
// A paged strip of tool-button tiles with its own add, previous and next buttons.
// The strip owns its tiles; removed tiles are deleted.

#include <korvoutils/korvoutils_global.h>

#include <QFrame>
#include <QList>
#include <QToolButton>

class QBoxLayout;
class QButtonGroup;
class QScrollArea;
class QScrollBar;

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT FlickrItem : public QToolButton
{
    Q_OBJECT
public:
    explicit FlickrItem(QWidget* parent = nullptr) : QToolButton(parent) {}

    // Pure again, so that each concrete tile states its own size; scrollBy multiplies the first
    // tile's hint by the page count.
    QSize sizeHint() const override = 0;
    virtual void retranslateUi() = 0;
    virtual void clickAt(const QPoint& pos) = 0;
};

class KORVOUTILS_EXPORT FlickrFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FlickrFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // visibleCount tiles make one page for scrollPrev/scrollNext (0: the visible width).
    void init(Qt::Orientation orientation, int visibleCount);

    QToolButton* addButton() const { return m_add; }
    QToolButton* prevButton() const { return m_prev; }
    QToolButton* nextButton() const { return m_next; }

    void addItem(FlickrItem* item);
    bool removeItem(FlickrItem* item);
    void clear();
    QList<FlickrItem*> items() const { return m_items; }
    QButtonGroup* buttonGroup() const { return m_group; }
    void setActivatedItem(FlickrItem* item);
    void setListSpacing(int spacing);
    void retranslateUi();

public slots:
    void scrollToHead();
    void scrollPrev();
    void scrollNext();

signals:
    // Both end signals repeat their state on each report, so a slot may get the same value twice
    // in a row.
    void scrolledToHead(bool atHead);
    void scrolledToTail(bool atTail);
    void itemActivated(Korvo::Utils::FlickrItem* item);

private:
    void scrollBy(int direction);
    void reportEnds();
    QScrollBar* scrollBar() const;

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_visibleCount = 0;
    QToolButton* m_add;
    QToolButton* m_prev;
    QToolButton* m_next;
    QScrollArea* m_view;
    QWidget* m_content;
    QBoxLayout* m_list;
    QButtonGroup* m_group;
    QList<FlickrItem*> m_items;
};

} // namespace Utils
} // namespace Korvo
