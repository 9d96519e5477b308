/*
 * A header view with a check box in section 0. The owner passes in the combined state of the rows
 * through onStateChanged, and a click on the section flips the box and reports the result through
 * stateChanged. Both paths meet in m_checked and m_partial, from which paintSection draws the box.
 */
#include <korvowidgets/checkboxheaderview.h>

#include <QCheckBox>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace Korvo {
namespace Widgets {

CheckBoxHeaderView::CheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setHighlightSections(false);
    setMouseTracking(true);
    setSectionsClickable(true);
}

// Takes over a state without emitting stateChanged, so it can answer that signal without a loop. A
// partial state also sets m_checked, but painting and clicking look at m_partial first. Once a
// partial state has been seen, m_tristate stays set.
void CheckBoxHeaderView::onStateChanged(Qt::CheckState state)
{
    viewport()->update();
    if (state == Qt::PartiallyChecked) {
        m_tristate = true;
        m_partial = true;
    } else {
        m_partial = false;
    }
    viewport()->update();
    m_checked = state != Qt::Unchecked;
}

bool CheckBoxHeaderView::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const QPoint pos = mapFromGlobal(QCursor::pos());
        if (logicalIndexAt(pos) == 0) {
            m_hovered = event->type() == QEvent::Enter;
            viewport()->update();
            return true;
        }
    }
    return QHeaderView::event(event);
}

void CheckBoxHeaderView::mousePressEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && logicalIndexAt(event->pos()) == 0) {
        // The press is kept from the base class, so section 0 does not start the usual click or
        // resize handling; the matching release is kept back as well.
        m_pressed = true;
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void CheckBoxHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        // A click on a partial box selects everything first: partial becomes checked, and the next
        // click unchecks it.
        if (m_tristate && m_partial) {
            m_checked = true;
            m_partial = false;
        } else {
            m_checked = !m_checked;
        }
        viewport()->update();
        emit stateChanged(m_checked ? Qt::Checked : Qt::Unchecked);
    } else {
        QHeaderView::mouseReleaseEvent(event);
    }
    m_pressed = false;
}

void CheckBoxHeaderView::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
}

void CheckBoxHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Keeps painter changes made by the base class from affecting the check box, which is drawn
    // afterwards so that it lies on top of the section.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton box;
    box.initFrom(this);
    if (m_checked)
        box.state |= QStyle::State_Sunken;
    // The partial state is tested first because m_checked is true then too and would draw a plain
    // tick.
    if (m_partial && m_tristate)
        box.state |= QStyle::State_NoChange;
    else
        box.state |= m_checked ? QStyle::State_On : QStyle::State_Off;
    if (testAttribute(Qt::WA_Hover) && underMouse()) {
        if (m_hovered)
            box.state |= QStyle::State_MouseOver;
        else
            box.state &= ~QStyle::State_MouseOver;
    }
    box.iconSize = QSize(20, 20);
    box.rect = rect;
    QCheckBox scratch;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, &scratch);
}

} // namespace Widgets
} // namespace Korvo
