/*
 * Shows a strip of checkable buttons in a scroll area, horizontal or vertical, with add, previous,
 * next and clear buttons around it. setOrientation() builds all the widgets and has to run before
 * the rest is used. The button group holds the strip's order and its checked button; the content
 * layout places the buttons, and a separate list keeps the ones taken out but not destroyed.
 * Changes to the strip recompute the content frame's size, which sets the scroll range and in turn
 * the state of the previous and next buttons. A toggle in the group is reported as itemToggled,
 * and a newly checked button is then scrolled into view.
 */
#include <korvowidgets/navisliderframe.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

NaviSliderFrame::NaviSliderFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("NaviSliderFrame"));
}

// Call this once, before the frame is shown or resized or gets any button: those paths use the
// widgets created here, and an earlier set is not removed.
void NaviSliderFrame::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    buildWidgets();
}

void NaviSliderFrame::buildWidgets()
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    m_add = new QToolButton(this);
    m_prev = new QToolButton(this);
    m_next = new QToolButton(this);
    m_clear = new QToolButton(this);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The scroll area must not size the content itself; contentFrameResize() does that from the
    // buttons' extents.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_contentFrame = new QFrame;
    m_contentFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_scrollArea->setWidget(m_contentFrame);
    // A scroll bar that appears or goes narrows or widens the viewport without resizing
    // the strip, so the content frame follows the viewport itself.
    m_scrollArea->viewport()->installEventFilter(this);
    m_tipsFrame = new QFrame(m_contentFrame);
    m_tipsIcon = new QLabel(m_tipsFrame);
    m_tipsIcon->setAlignment(Qt::AlignHCenter);
    m_tipsText = new QLabel(m_tipsFrame);
    m_tipsText->setWordWrap(true);

    for (QToolButton* b : {m_add, m_prev, m_next, m_clear})
        b->setProperty("NaviButton", true);
    m_add->setProperty("NaviButtonAdd", true);
    // The NaviWidgetType property is the key by which getPredefinedNaviButton() and
    // insertNaviButton() find a widget in the main layout.
    m_add->setProperty("NaviWidgetType", int(NaviAdd));
    m_prev->setProperty("NaviWidgetType", int(NaviPrev));
    m_prev->setProperty(horizontal ? "NaviButtonLeft" : "NaviButtonTop", true);
    m_next->setProperty("NaviWidgetType", int(NaviNext));
    m_next->setProperty(horizontal ? "NaviButtonRight" : "NaviButtonBottom", true);
    m_clear->setProperty("NaviButtonClear", true);
    m_clear->setProperty("NaviWidgetType", int(NaviClear));
    m_scrollArea->setProperty("NaviWidgetType", int(NaviContent));

    const QBoxLayout::Direction dir = horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    m_mainLayout = new QBoxLayout(dir, this);
    m_contentLayout = new QBoxLayout(dir, m_contentFrame);
    if (horizontal)
        m_contentLayout->setContentsMargins(10, 20, 10, 0);
    else
        m_contentLayout->setContentsMargins(20, 10, 0, 10);
    auto* tipsLayout = new QBoxLayout(dir, m_tipsFrame);
    tipsLayout->addStretch();
    tipsLayout->addWidget(m_tipsIcon);
    tipsLayout->addWidget(m_tipsText);
    tipsLayout->addStretch();
    m_contentLayout->addWidget(m_tipsFrame);
    m_contentLayout->setSpacing(10);

    connect(m_prev, &QToolButton::clicked, this, &NaviSliderFrame::slotPrevButtonClicked);
    connect(m_next, &QToolButton::clicked, this, &NaviSliderFrame::slotNextButtonClicked);
    connect(m_add, &QToolButton::clicked, this, &NaviSliderFrame::itemAddButtonClicked);
    connect(m_group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &NaviSliderFrame::slot_buttonToggled);
    // Only the bar along the strip drives the previous and next buttons, so m_orientation must be
    // final before this connection is made.
    connect(alongScrollBar(), &QScrollBar::valueChanged, this, &NaviSliderFrame::slotContentScrollBarValueChanged);
    setMainLayout();
}

void NaviSliderFrame::setMainLayout()
{
    m_mainLayout->addWidget(m_add, 0, m_alignment);
    m_mainLayout->addWidget(m_prev, 0, m_alignment);
    m_mainLayout->addWidget(m_scrollArea, 0);
    m_mainLayout->addWidget(m_next, 0, m_alignment);
    m_mainLayout->addWidget(m_clear, 0, m_alignment);
}

QScrollBar* NaviSliderFrame::alongScrollBar() const
{
    return m_orientation == Qt::Horizontal ? m_scrollArea->horizontalScrollBar() : m_scrollArea->verticalScrollBar();
}

// Types without a case of their own, NaviContent among them, switch all four buttons together; the
// scroll area itself is not touched.
void NaviSliderFrame::setNaviButtonVisible(NaviWidgetType type, bool visible)
{
    switch (type) {
    case NaviAdd:
        m_add->setVisible(visible);
        break;
    case NaviPrev:
        m_prev->setVisible(visible);
        break;
    case NaviNext:
        m_next->setVisible(visible);
        break;
    case NaviClear:
        m_clear->setVisible(visible);
        break;
    default:
        for (QToolButton* b : {m_add, m_prev, m_next, m_clear})
            b->setVisible(visible);
        break;
    }
}

// The value is also stored because buttons inserted or appended later are added with it. Extra
// buttons that are already in the layout keep their old alignment.
void NaviSliderFrame::setNaviButtonAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    for (QToolButton* b : {m_add, m_prev, m_next, m_clear})
        m_mainLayout->setAlignment(b, alignment);
}

void NaviSliderFrame::setNaviButtonFixedSize(const QSize& size)
{
    for (QToolButton* b : {m_add, m_prev, m_next, m_clear})
        b->setFixedSize(size);
}

void NaviSliderFrame::setMainLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_mainLayout->setContentsMargins(left, top, right, bottom);
}

void NaviSliderFrame::setMainLayoutSpacing(int spacing)
{
    m_mainLayout->setSpacing(spacing);
}

// This does not resize the content frame; new margins enter its size at the next
// contentFrameResize(). The same holds for the spacing below.
void NaviSliderFrame::setContentLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_contentLayout->setContentsMargins(left, top, right, bottom);
}

void NaviSliderFrame::setContentLayoutSpacing(int spacing)
{
    m_contentLayout->setSpacing(spacing);
}

void NaviSliderFrame::setScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    if (m_orientation == Qt::Horizontal)
        m_scrollArea->setHorizontalScrollBarPolicy(policy);
    else
        m_scrollArea->setVerticalScrollBarPolicy(policy);
}

void NaviSliderFrame::setIcon(const QPixmap& pixmap)
{
    m_tipsIcon->setPixmap(pixmap);
}

void NaviSliderFrame::setTips(const QString& text)
{
    m_tipsText->setText(text);
}

// Asking for NaviContent finds the scroll area, which is no QToolButton, so the cast gives null,
// just as for a type that is not in the layout.
QToolButton* NaviSliderFrame::getPredefinedNaviButton(NaviWidgetType type) const
{
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        QWidget* w = m_mainLayout->itemAt(i)->widget();
        if (w && w->property("NaviWidgetType").toInt() == int(type))
            return qobject_cast<QToolButton*>(w);
    }
    return nullptr;
}

// Puts a new button directly before the first widget of the given type. In the initial order,
// NaviPrev sits at position 1, so the new button takes 1 and the previous button moves to 2. The
// caller gets a bare button to set up and connect, or null if the type is not found.
QToolButton* NaviSliderFrame::insertNaviButton(NaviWidgetType type)
{
    if (type == NaviAppend)
        return appendNaviButton();
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        QWidget* w = m_mainLayout->itemAt(i)->widget();
        if (w && w->property("NaviWidgetType").toInt() == int(type)) {
            auto* b = new QToolButton(this);
            m_mainLayout->insertWidget(i, b, 0, m_alignment);
            return b;
        }
    }
    return nullptr;
}

QToolButton* NaviSliderFrame::insertNaviButton(QWidget* before)
{
    const int i = before ? m_mainLayout->indexOf(before) : -1;
    // Covers both a null widget and one that is not in the main layout.
    if (i < 0)
        return nullptr;
    auto* b = new QToolButton(this);
    m_mainLayout->insertWidget(i, b, 0, m_alignment);
    return b;
}

QToolButton* NaviSliderFrame::appendNaviButton()
{
    auto* b = new QToolButton(this);
    m_mainLayout->addWidget(b, 0, m_alignment);
    return b;
}

// Adds the button at the end of the strip. One that came from getFirstHideContentButton() was
// hidden explicitly and stays so until the caller shows it.
void NaviSliderFrame::addContentButton(NaviSliderContentButton* button)
{
    if (!button)
        return;
    button->setProperty("NaviSliderContentButton", true);
    m_contentLayout->addWidget(button, 0, m_orientation == Qt::Horizontal ? Qt::AlignVCenter : Qt::AlignHCenter);
    // The count before the insertion serves as the id: the third button gets 2. This stays unique
    // because removals renumber the rest from 0.
    m_group->addButton(button, m_group->buttons().size());
    contentFrameResize();
    updateTips();
}

// Ids are renumbered after every removal so they stay unique and follow the order.
void NaviSliderFrame::renumber()
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        m_group->setId(buttons.at(i), i);
}

// Shared path for destroying a button and for setting it aside in m_hidden. Its position and
// checked state are read first, as neither can be found once it has left the group. A button
// outside the group, or null, is ignored.
void NaviSliderFrame::takeOut(NaviSliderContentButton* button, bool destroy)
{
    const QList<QAbstractButton*> before = m_group->buttons();
    const int index = before.indexOf(button);
    if (index < 0)
        return;
    const bool wasChecked = button->isChecked();
    // The button must leave the group before it is unchecked below: an exclusive group refuses to
    // uncheck its checked button. It also means that this uncheck is not reported through
    // itemToggled.
    m_group->removeButton(button);
    m_contentLayout->removeWidget(button);
    if (destroy) {
        delete button;
    } else {
        button->hide();
        button->setChecked(false);
        m_hidden.append(button);
    }
    // Renumbering comes before the new selection, so that a receiver of itemToggled that asks for
    // an id gets the current one.
    renumber();
    // In an exclusive group getCheckedButtons() returns one entry even when that entry is null, so
    // the size test also passes after the checked button has gone.
    if (wasChecked && getCheckedButtons().size() == 1) {
        const QList<QAbstractButton*> rest = m_group->buttons();
        if (!rest.isEmpty())
            rest.at(qMin(index, rest.size() - 1))->setChecked(true);
    }
    contentFrameResize();
    updateTips();
}

// Deletes the button at once, so the caller's pointer is invalid afterwards.
void NaviSliderFrame::removeItem(NaviSliderContentButton* button)
{
    takeOut(button, true);
}

void NaviSliderFrame::contentButtonsHide(NaviSliderContentButton* button)
{
    takeOut(button, false);
}

// Sets all buttons aside in strip order and, unlike the single-button form, selects no successor.
// buttons() returns a copy, so removing from the group does not disturb the loop.
void NaviSliderFrame::contentButtonsHide()
{
    for (QAbstractButton* b : m_group->buttons()) {
        auto* button = static_cast<NaviSliderContentButton*>(b);
        m_group->removeButton(button);
        m_contentLayout->removeWidget(button);
        button->hide();
        button->setChecked(false);
        m_hidden.append(button);
    }
    contentFrameResize();
    updateTips();
}

// True shows the buttons and false hides them. They stay in the group and the layout, so
// itemCount() is unchanged and m_hidden is not involved. Pointers of other types, such as
// QAbstractButton*, convert to bool and select this overload, so the single-button form needs the
// exact type.
void NaviSliderFrame::contentButtonsHide(bool visible)
{
    for (QAbstractButton* b : m_group->buttons()) {
        b->setVisible(visible);
        b->setChecked(visible);
    }
    contentFrameResize();
}

// Hands back the button that was set aside longest ago and forgets it; null when there is none. It
// is no longer in the group or the layout, so addContentButton() is needed to put it back.
NaviSliderContentButton* NaviSliderFrame::getFirstHideContentButton()
{
    return m_hidden.isEmpty() ? nullptr : m_hidden.takeFirst();
}

// Destroys the buttons in the group only; those set aside in m_hidden are kept.
void NaviSliderFrame::clear()
{
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        m_contentLayout->removeWidget(b);
        delete b;
    }
    contentFrameResize();
    updateTips();
}

// The index is the position in the strip; one out of range is ignored. Checking a button that is
// already checked emits nothing.
void NaviSliderFrame::setActivatedItem(int index)
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}

void NaviSliderFrame::setActivatedItem(NaviSliderContentButton* button, bool notify)
{
    if (!button || !m_group->buttons().contains(button))
        return;
    // Without notify, the blocked group signal keeps slot_buttonToggled() from running, so there
    // is neither an itemToggled nor a scroll; revealCheckedButton() can do the scroll later. The
    // button's own signals are not blocked, and the earlier blocking state is restored afterwards.
    const bool blocked = m_group->blockSignals(!notify);
    button->setChecked(true);
    m_group->blockSignals(blocked);
}

QList<QAbstractButton*> NaviSliderFrame::getContentButtons() const
{
    return m_group->buttons();
}

// Gives -1 for a button that is not in the group.
int NaviSliderFrame::getContentButtonID(QAbstractButton* button) const
{
    return m_group->id(button);
}

int NaviSliderFrame::itemCount() const
{
    return m_group->buttons().size();
}

// In exclusive mode the list has exactly one entry, which is null when nothing is checked, so
// callers must test the entry and not just the size.
QList<QAbstractButton*> NaviSliderFrame::getCheckedButtons() const
{
    if (m_group->exclusive())
        return {m_group->checkedButton()};
    QList<QAbstractButton*> checked;
    for (QAbstractButton* b : m_group->buttons()) {
        if (b->isChecked())
            checked.append(b);
    }
    return checked;
}

void NaviSliderFrame::scrollToTail()
{
    alongScrollBar()->setValue(alongScrollBar()->maximum());
}

void NaviSliderFrame::retranslateUi()
{
    for (QAbstractButton* b : m_group->buttons())
        static_cast<NaviSliderContentButton*>(b)->retranslateUi();
}

// The tips stand in for the strip and are shown only while the group has no buttons.
void NaviSliderFrame::updateTips()
{
    m_tipsFrame->setVisible(m_group->buttons().isEmpty());
}

int NaviSliderFrame::extentAlong(const QWidget* w) const
{
    // Until a widget has been given an explicit size, size() is just a default, so the size hint
    // is used.
    const QSize s = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
    return m_orientation == Qt::Horizontal ? s.width() : s.height();
}

// The position is relative to the parent. For strip buttons that is the content frame, so
// scrolling does not change it.
int NaviSliderFrame::leadingOf(const QWidget* w) const
{
    return m_orientation == Qt::Horizontal ? w->geometry().x() : w->geometry().y();
}

// The last pixel along the strip (inclusive, as QRect::right()).
int NaviSliderFrame::trailingOf(const QWidget* w) const
{
    // A widget that starts at 100 and is 50 long ends at 149.
    return leadingOf(w) + extentAlong(w) - 1;
}

// Along a horizontal strip this adds up the buttons; for a vertical one it follows the viewport.
// contentFrameHeight() is the counterpart with the roles swapped.
int NaviSliderFrame::contentFrameWidth() const
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    const QMargins m = m_contentLayout->contentsMargins();
    const QWidget* viewport = m_scrollArea->viewport();
    int result;
    if (m_orientation == Qt::Horizontal) {
        int sum = 0;
        for (const QAbstractButton* b : buttons)
            sum += extentAlong(b) + m_contentLayout->spacing();
        // The loop adds one spacing too many, which is taken off here. Three buttons of 50 with
        // spacing 10 and margins of 10 give 180 + 20 - 10 + 1 = 191.
        result = sum + m.left() + m.right() - m_contentLayout->spacing() + 1;
        // An empty strip fills the viewport, so that the tips have the whole width. A strip with
        // buttons is not widened, even if it is shorter than the viewport.
        if (buttons.isEmpty() && result < viewport->width())
            result = viewport->width();
    } else {
        result = viewport->width();
        if (!buttons.isEmpty()) {
            const int first = buttons.first()->testAttribute(Qt::WA_Resized) ? buttons.first()->width()
                                                                              : buttons.first()->sizeHint().width();
            // Only the first button is measured across the strip. With a viewport of 60, a button
            // of 80 and margins of 20 and 0, the result is 100, less the 2 below.
            if (viewport->width() < first)
                result = first + m.left() + m.right();
        }
        // The viewport already leaves out a visible vertical scroll bar.
        result -= 2;
    }
    // A very narrow viewport would otherwise give a negative width.
    return qMax(0, result);
}

int NaviSliderFrame::contentFrameHeight() const
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    const QMargins m = m_contentLayout->contentsMargins();
    const QWidget* viewport = m_scrollArea->viewport();
    int result;
    if (m_orientation == Qt::Vertical) {
        int sum = 0;
        for (const QAbstractButton* b : buttons)
            sum += extentAlong(b) + m_contentLayout->spacing();
        // Same sum as for the width: two buttons of 30 with spacing 10 and margins of 10 give 80 +
        // 20 - 10 + 1 = 91.
        result = sum + m.top() + m.bottom() - m_contentLayout->spacing() + 1;
        if (buttons.isEmpty() && result < viewport->height())
            result = viewport->height();
    } else {
        result = viewport->height();
        if (!buttons.isEmpty()) {
            const int first = buttons.first()->testAttribute(Qt::WA_Resized) ? buttons.first()->height()
                                                                              : buttons.first()->sizeHint().height();
            if (viewport->height() < first)
                result = first + m.top() + m.bottom();
        }
    }
    return qMax(0, result);
}

void NaviSliderFrame::contentFrameResize()
{
    m_contentFrame->resize(contentFrameWidth(), contentFrameHeight());
    // A resize can change the bar's range while its value stays the same, and then valueChanged is
    // not emitted, so the buttons are refreshed explicitly.
    slotContentScrollBarValueChanged(alongScrollBar()->value());
}

// When everything fits, the maximum is 0 and both buttons are disabled. The argument is unused
// because the value is read from the bar.
void NaviSliderFrame::slotContentScrollBarValueChanged(int)
{
    const QScrollBar* bar = alongScrollBar();
    m_next->setEnabled(bar->value() != bar->maximum());
    m_prev->setEnabled(bar->value() != 0);
}

void NaviSliderFrame::slot_buttonToggled(QAbstractButton* button, bool checked)
{
    // Receivers run before the scroll, so they must not destroy the button: it is used again
    // below. Switching the selection reports both the button that was unchecked and the one that
    // was checked.
    emit itemToggled(button, checked);
    if (checked)
        bringIntoView(button);
}

void NaviSliderFrame::revealCheckedButton()
{
    QAbstractButton* checked = m_group->checkedButton();
    if (!checked)
        return;
    bringIntoView(checked);
}

// Scrolls only if the button is entirely out of view; one that shows even a single pixel is left
// where it is.
void NaviSliderFrame::bringIntoView(QAbstractButton* button)
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    QScrollBar* bar = alongScrollBar();
    if (!buttons.isEmpty() && buttons.last() == button) {
        // For the last button the bar goes to its end, which brings the trailing margin into view
        // as well.
        bar->setValue(bar->maximum());
        return;
    }
    // The scroll area moves the content frame to negative coordinates, so the negated position is
    // the first visible pixel.
    const int offset = m_orientation == Qt::Horizontal ? -m_contentFrame->x() : -m_contentFrame->y();
    const int view = m_orientation == Qt::Horizontal ? m_scrollArea->viewport()->width()
                                                     : m_scrollArea->viewport()->height();
    const int lead = leadingOf(button);
    const int trail = trailingOf(button);
    // The view covers offset .. offset + view - 1: a button leading at offset + view is
    // all hidden.
    if (offset + view > lead && trail >= offset)
        return;
    // With offset 100 and a view of 200, a button at 290 is partly visible and nothing moves,
    // while one at 300 is brought to the start of the view.
    bar->setValue(lead);
}

// Moves the strip on so that the next button starts at the edge of the view.
void NaviSliderFrame::slotNextButtonClicked()
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    if (buttons.size() < 2)
        return;
    const int offset = m_orientation == Qt::Horizontal ? -m_contentFrame->x() : -m_contentFrame->y();
    int found = -1;
    // Finds the last button that starts at or before the view's edge. The final button is left out
    // so that found + 1 is a valid index.
    for (int i = 0; i < buttons.size() - 1; ++i) {
        if (leadingOf(buttons.at(i)) - offset <= 0)
            found = i;
    }
    // With buttons at 10, 70 and 130, offset 70 finds index 1 and scrolls to 130. At offset 0 the
    // margin puts every button after the edge, nothing is found, and button 1 at 70 is the target.
    const int target = found >= 0 ? found + 1 : 1;
    alongScrollBar()->setValue(leadingOf(buttons.at(target)));
}

// Steps back by looking at the far end of the view: f is the last button that starts no later than
// that end, and its position decides the distance.
void NaviSliderFrame::slotPrevButtonClicked()
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    if (buttons.size() < 2)
        return;
    QScrollBar* bar = alongScrollBar();
    const int offset = m_orientation == Qt::Horizontal ? -m_contentFrame->x() : -m_contentFrame->y();
    const int view = m_orientation == Qt::Horizontal ? m_scrollArea->viewport()->width()
                                                     : m_scrollArea->viewport()->height();
    int firstVisible = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (trailingOf(buttons.at(i)) > offset) {
            firstVisible = i;
            break;
        }
    }
    int f = -1;
    for (int i = buttons.size() - 1; i >= 0; --i) {
        if (leadingOf(buttons.at(i)) <= offset + view) {
            f = i;
            break;
        }
    }
    if (f < 0)
        return;
    const int trail = trailingOf(buttons.at(f));
    int d;
    if (offset + view < trail) {
        // The button is cut off at the far end, so the step is its visible part. With offset 100,
        // view 200 and a button from 270 to 319, d is 50 + 300 - 319 = 31; the offset becomes 69
        // and the button is just out of view.
        d = extentAlong(buttons.at(f)) + offset + view - trail;
    } else if (firstVisible == 0 || f == 0) {
        // Never step before the first button.
        bar->setValue(0);
        return;
    } else {
        // The button is entirely in view, so the step is the distance from the start of the one
        // before it. f is at least 1 here, which keeps f - 1 valid.
        d = leadingOf(buttons.at(f)) - leadingOf(buttons.at(f - 1));
    }
    // Past the last button lies the trailing margin, which is added to the step.
    if (f == buttons.size() - 1) {
        const QMargins m = m_contentLayout->contentsMargins();
        d += m_orientation == Qt::Horizontal ? m.right() : m.bottom();
    }
    bar->setValue(qMax(0, bar->value() - d));
}

void NaviSliderFrame::resizeEvent(QResizeEvent*)
{
    contentFrameResize();
}

bool NaviSliderFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport can change size without this frame being resized, so resizeEvent() alone is not
    // enough. The event is only observed and goes on to the base class.
    if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        contentFrameResize();
    return QFrame::eventFilter(watched, event);
}

void NaviSliderFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The viewport may not have had its final size before the frame was shown, so the content size
    // is computed again.
    contentFrameResize();
}

} // namespace Widgets
} // namespace Korvo
