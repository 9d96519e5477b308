/*
 * Lays the tiles out in a scroll area without visible scroll bars and moves it a page at a time.
 * Adding, removing and scrolling end in reportEnds, which tells listeners whether the head or the
 * tail is in view. The add button is only placed here: its click is not connected, so the user of
 * the strip must do that through addButton.
 */
#include <korvoutils/flickrframe.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>

namespace Korvo {
namespace Utils {

FlickrFrame::FlickrFrame(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_add(new QToolButton(this))
    , m_prev(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_view(new QScrollArea(this))
    , m_content(new QWidget)
    , m_list(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    m_list->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last entry and pushes the tiles together at the head; addItem inserts
    // in front of it.
    m_list->addStretch();
    m_content->setLayout(m_list);
    m_view->setWidget(m_content);
    m_view->setWidgetResizable(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_prev);
    outer->addWidget(m_view, 1);
    outer->addWidget(m_next);
    outer->addWidget(m_add);
    connect(m_prev, &QToolButton::clicked, this, &FlickrFrame::scrollPrev);
    connect(m_next, &QToolButton::clicked, this, &FlickrFrame::scrollNext);
    // The ends are known only once the tiles are laid out: report them again then.
    for (QScrollBar* bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, &FlickrFrame::reportEnds);
    // Only clicks arrive here, so setActivatedItem does not emit itemActivated. The cast needs a
    // group that contains nothing but FlickrItem buttons.
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton* button) { emit itemActivated(static_cast<FlickrItem*>(button)); });
}

void FlickrFrame::init(Qt::Orientation orientation, int visibleCount)
{
    m_orientation = orientation;
    m_visibleCount = visibleCount;
    m_list->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    auto* outer = static_cast<QBoxLayout*>(layout());
    outer->setDirection(m_list->direction());
}

void FlickrFrame::addItem(FlickrItem* item)
{
    if (!item || m_items.contains(item))
        return;
    // From here on m_content is the tile's parent and deletes it along with the strip.
    item->setParent(m_content);
    item->setCheckable(true);
    m_list->insertWidget(m_list->count() - 1, item);
    m_group->addButton(item);
    m_items.append(item);
    item->show();
    reportEnds();
}

bool FlickrFrame::removeItem(FlickrItem* item)
{
    if (!m_items.removeOne(item))
        return false;
    m_group->removeButton(item);
    m_list->removeWidget(item);
    item->hide();
    // Deletion waits for the event loop, so a tile can be removed from within its own click
    // handler.
    item->deleteLater();
    reportEnds();
    return true;
}

void FlickrFrame::clear()
{
    // removeItem changes m_items, so the loop runs over a copy.
    const QList<FlickrItem*> items = m_items;
    for (FlickrItem* item : items)
        removeItem(item);
}

void FlickrFrame::setActivatedItem(FlickrItem* item)
{
    if (item && m_items.contains(item)) {
        item->setChecked(true);
        return;
    }
    // Reached with null or a tile that is not in the strip: nothing stays checked. An exclusive
    // group refuses to uncheck its checked button, so exclusivity is lifted for that one call.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void FlickrFrame::setListSpacing(int spacing)
{
    m_list->setSpacing(spacing);
}

void FlickrFrame::retranslateUi()
{
    for (FlickrItem* item : qAsConst(m_items))
        item->retranslateUi();
}

void FlickrFrame::scrollToHead()
{
    scrollBar()->setValue(0);
    reportEnds();
}

void FlickrFrame::scrollPrev()
{
    scrollBy(-1);
}

void FlickrFrame::scrollNext()
{
    scrollBy(1);
}

QScrollBar* FlickrFrame::scrollBar() const
{
    return m_orientation == Qt::Horizontal ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
}

void FlickrFrame::scrollBy(int direction)
{
    QScrollBar* bar = scrollBar();
    int step = m_orientation == Qt::Horizontal ? m_view->viewport()->width() : m_view->viewport()->height();
    // The first tile stands for all of them: 4 tiles of width 100 with a spacing of 6 make a step
    // of 4 x 106 = 424 pixels. With no page count or no tiles, the step is the size of the
    // viewport.
    if (m_visibleCount > 0 && !m_items.isEmpty()) {
        const QSize tile = m_items.first()->sizeHint();
        step = m_visibleCount * ((m_orientation == Qt::Horizontal ? tile.width() : tile.height()) + m_list->spacing());
    }
    // The scroll bar clamps the value to its range, so the last page may move less than a full
    // step.
    bar->setValue(bar->value() + direction * qMax(1, step));
    reportEnds();
}

void FlickrFrame::reportEnds()
{
    // When all tiles fit, minimum and maximum are equal and both signals carry true.
    QScrollBar* bar = scrollBar();
    emit scrolledToHead(bar->value() <= bar->minimum());
    emit scrolledToTail(bar->value() >= bar->maximum());
}

} // namespace Utils
} // namespace Korvo
