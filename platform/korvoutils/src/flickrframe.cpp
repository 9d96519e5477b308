#include "korvoutils/flickrframe.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace Korvo {
namespace Utils {

FlickrItem::FlickrItem(QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
}

FlickrFrame::FlickrFrame(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    m_group.setExclusive(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(true);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(m_area);
    m_area->setWidget(m_content);
    outer->addWidget(m_area);
    m_add = new QToolButton(this);
    m_prev = new QToolButton(this);
    m_next = new QToolButton(this);
    outer->addWidget(m_add);
    connect(m_prev, &QToolButton::clicked, this, &FlickrFrame::scrollPrev);
    connect(m_next, &QToolButton::clicked, this, &FlickrFrame::scrollNext);
    connect(&m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton* b) { emit itemActivated(static_cast<FlickrItem*>(b)); });
    init(Qt::Vertical, 1);
}

void FlickrFrame::init(Qt::Orientation orientation, int visibleCount)
{
    m_orientation = orientation;
    m_visibleCount = qMax(1, visibleCount);
    const auto direction = orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (!m_layout) {
        m_layout = new QBoxLayout(direction, m_content);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->addStretch(1);
    } else {
        m_layout->setDirection(direction);
    }
}

void FlickrFrame::addItem(FlickrItem* item)
{
    if (!item || m_items.contains(item))
        return;
    item->setParent(m_content);
    m_layout->insertWidget(m_layout->count() - 1, item);
    m_group.addButton(item);
    m_items.append(item);
    item->show();
    reportEnds();
}

bool FlickrFrame::removeItem(FlickrItem* item)
{
    if (!m_items.removeOne(item))
        return false;
    m_group.removeButton(item);
    m_layout->removeWidget(item);
    item->hide();
    item->deleteLater();
    reportEnds();
    return true;
}

void FlickrFrame::clear()
{
    for (FlickrItem* item : m_items) {
        m_group.removeButton(item);
        m_layout->removeWidget(item);
        delete item;
    }
    m_items.clear();
    reportEnds();
}

void FlickrFrame::setActivatedItem(FlickrItem* item)
{
    if (item && m_items.contains(item)) {
        item->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = m_group.checkedButton()) {
        m_group.setExclusive(false);
        checked->setChecked(false);
        m_group.setExclusive(true);
    }
}

void FlickrFrame::scrollToHead()
{
    QScrollBar* bar = m_orientation == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    bar->setValue(bar->minimum());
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

void FlickrFrame::scrollBy(int pages)
{
    QScrollBar* bar = m_orientation == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    bar->setValue(bar->value() + pages * bar->pageStep());
    reportEnds();
}

void FlickrFrame::reportEnds()
{
    QScrollBar* bar = m_orientation == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    emit scrolledToHead(bar->value() <= bar->minimum());
    emit scrolledToTail(bar->value() >= bar->maximum());
}

void FlickrFrame::setListSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void FlickrFrame::retranslateUi()
{
    for (FlickrItem* item : m_items)
        item->retranslateUi();
}

} // namespace Utils
} // namespace Korvo
