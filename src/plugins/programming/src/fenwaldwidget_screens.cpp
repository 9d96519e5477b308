// The screen strip: one button and one operation widget per screen, paging and scrolling
// the strip and choosing one or several screens.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/layervideomanager.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <algorithm>

namespace Programming {
namespace Internal {

using FenwaldParts::buttonScreen;
using FenwaldParts::contains;
using FenwaldParts::showEffect;

namespace {

// The "page" property holds a strong reference, so the button keeps its screen widget alive. Null
// means no button, or a button whose widget has not been made yet.
FenwaldWidget::ScreenWidgetPtr buttonWidget(const QAbstractButton* button)
{
    return button ? button->property("page").value<FenwaldWidget::ScreenWidgetPtr>() : nullptr;
}

} // namespace

// The cast relies on rebuildScreenButtons putting nothing but QToolButtons into the group. They
// come back in the order they were added, which is the order of the device's screens.
QList<QToolButton*> FenwaldWidget::screenButtons() const
{
    QList<QToolButton*> buttons;
    for (QAbstractButton* b : m_screenButtonGroup.buttons())
        buttons << static_cast<QToolButton*>(b);
    return buttons;
}

QToolButton* FenwaldWidget::buttonForScreen(const std::shared_ptr<Model::Screen>& screen) const
{
    for (QToolButton* b : screenButtons())
        if (buttonScreen(b) == screen)
            return b;
    return nullptr;
}

// Starts the strip afresh from the active device's screens. No screen widget is made here;
// ensureButtonWidget does that when a button is first toggled.
void FenwaldWidget::rebuildScreenButtons()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        m_screenButtonGroup.removeButton(b);
        // Deleting the button also drops the reference in its "page" property; clearing the lists
        // below releases those held there.
        delete b;
    }
    // The area is emptied whole: a removed screen's widget left the lists but stayed laid out,
    // going only once its deferred deletion runs.
    while (QLayoutItem* item = ui->horizontalLayout_4->takeAt(0))
        delete item;
    m_screenWidgets.clear();
    m_allScreenWidgets.clear();
    m_activeScreenWidget.reset();
    const auto device = Model::object_brige::instance()->activeDevice();
    const auto screens = device ? device->getScreens() : std::vector<std::shared_ptr<Model::Screen>>();
    int index = 0;
    for (const auto& screen : screens) {
        auto* b = new QToolButton(ui->frameScreens);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setText(b->fontMetrics().elidedText(screen->getName(), Qt::ElideRight, qMax(20, b->width())));
        b->setToolTip(screen->getName());
        b->setProperty("ScreenList", true);
        // Becomes the widget's index in ensureButtonWidget, by which relayoutScreenWidgets sorts.
        b->setProperty("index_", index);
        b->setProperty("pointer", QVariant::fromValue(screen));
        const QSignalBlocker block(&m_screenButtonGroup);
        m_screenButtonGroup.addButton(b, -1);
        ui->horizontalLayout_5->insertWidget(index, b);
        ++index;
    }
    updateScreenButtonStrip();
    if (screens.empty()) {
        if (ui->horizontalLayout_4->count() == 0)
            ui->horizontalLayout_4->addWidget(m_noScreenWidget);
        m_refreshDataButton->hide();
        m_selectScreenButton->show();
        m_noScreenWidget->show();
    } else {
        ui->horizontalLayout_4->removeWidget(m_noScreenWidget);
        m_noScreenWidget->hide();
    }
}

// Shows the run of buttons that starts at m_screenButtonOffset and fits the frame at 84 pixels
// each. Callers may leave the offset out of range, as it is corrected here.
void FenwaldWidget::updateScreenButtonStrip()
{
    constexpr int kButtonWidth = 84;
    const QList<QToolButton*> buttons = screenButtons();
    const int count = buttons.size();
    const int width = ui->frameScreens->width();
    // A width of 500 gives 5. With 8 buttons and offset 4, 4 + 5 exceeds 8 and the offset drops to
    // 3; with 3 buttons it would drop to -2 and is raised to 0.
    const int visible = width / kButtonWidth;
    // Lowered first, then raised, so that a strip wider than its buttons starts at 0.
    if (m_screenButtonOffset + visible > count)
        m_screenButtonOffset = count - visible;
    m_screenButtonOffset = qMax(0, m_screenButtonOffset);
    for (int i = 0; i < count; ++i) {
        // One-based place within the visible run: at offset 3, button 3 gets 1 and button 7 gets
        // 5, whose right edge at 420 still fits into 500. Buttons before the offset get 0 or less.
        const int k = i - m_screenButtonOffset + 1;
        buttons[i]->setVisible(k >= 1 && k * kButtonWidth <= width);
        const auto screen = buttonScreen(buttons[i]);
        // Elided again from the full name, not from the shortened text, so that a wider button can
        // show more of it.
        if (screen)
            buttons[i]->setText(buttons[i]->fontMetrics().elidedText(screen->getName(), Qt::ElideRight,
                                                                     qMax(kButtonWidth, buttons[i]->width())));
    }
}

void FenwaldWidget::resizeEvent(QResizeEvent* event)
{
    ICenterWidget::resizeEvent(event);
    // The number of buttons that fit depends on the frame's width, so the offset and the visible
    // run are worked out again.
    updateScreenButtonStrip();
}

void FenwaldWidget::clearScreens()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        m_screenButtonGroup.removeButton(b);
        delete b;
    }
    // Taken out of the layout by hand, because the widgets' deletion is deferred and they would
    // otherwise keep their places until it runs.
    for (const auto& w : m_allScreenWidgets)
        ui->horizontalLayout_4->removeWidget(w.get());
    m_allScreenWidgets.clear();
    m_screenWidgets.clear();
    m_activeScreenWidget.reset();
    // Stays disabled until slot_buttonToggled shows a complete screen in single mode.
    ui->scrollArea_3->setEnabled(false);
}

// Makes a hidden widget that is already laid out and connected, preset with the screen's switch
// effect. The caller has to store the pointer: when the last reference goes, so does the widget.
FenwaldWidget::ScreenWidgetPtr FenwaldWidget::createScreenWidget(const std::shared_ptr<Model::Screen>& screen)
{
    // Created on first use and then shared by the screen widgets made later.
    if (!m_videoManager)
        m_videoManager = std::make_shared<Model::LayerVideoManager>();
    // A widget may be the sender of the signal that drops it: it goes later, not now.
    ScreenWidgetPtr widget(new ScreenOperateWidget(screen, m_videoManager, ui->frameContent),
                           [](ScreenOperateWidget* w) {
                               // Hidden and disconnected at once, so that the widget neither shows
                               // nor signals while it waits for its deferred deletion.
                               w->hide();
                               w->disconnect();
                               w->deleteLater();
                           });
    const Model::ScreenswitchEffect effect = screen->getSwitchEffect();
    widget->setSwitchEffect(effect.getType());
    widget->setSwitchTimeLine(effect.getTimeLine());
    // The widget takes a whole number, a thousand times the screen's value: 0.5 becomes 500, and
    // further decimals are cut off.
    widget->setSwitchSpeed(int(effect.getSpeed() * 1000));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->hide();
    ui->horizontalLayout_4->addWidget(widget.get());
    connect(widget.get(), &ScreenOperateWidget::signal_focusChanged, this, &FenwaldWidget::slot_focusChanged);
    connect(widget.get(), &ScreenOperateWidget::signal_layerDoubleClicked, ui->buttonLayerDetail,
            &QToolButton::click);
    connect(widget.get(), &ScreenOperateWidget::signal_resourceChanged, this,
            &FenwaldWidget::slot_screenResourceChanged);
    connect(widget.get(), &ScreenOperateWidget::signal_materialStored, this, &FenwaldWidget::refreshMaterialBars);
    return widget;
}

// Makes the widget on first demand and caches it in the button's "page" property, so toggling a
// screen off and on reuses the same one. Null when the button has no screen.
FenwaldWidget::ScreenWidgetPtr FenwaldWidget::ensureButtonWidget(QAbstractButton* button)
{
    ScreenWidgetPtr widget = buttonWidget(button);
    if (widget)
        return widget;
    const auto screen = buttonScreen(button);
    if (!screen)
        return nullptr;
    widget = createScreenWidget(screen);
    widget->setIndex(button->property("index_").toInt());
    button->setProperty("page", QVariant::fromValue(widget));
    m_allScreenWidgets.append(widget);
    return widget;
}

// Adding a widget twice is harmless: the list keeps one entry and the result is still true. False
// is returned for null alone, which keeps null out of the list.
bool FenwaldWidget::addScreenWidget(const ScreenWidgetPtr& widget)
{
    if (!widget)
        return false;
    if (std::find(m_screenWidgets.begin(), m_screenWidgets.end(), widget) == m_screenWidgets.end())
        m_screenWidgets.push_back(widget);
    relayoutScreenWidgets();
    return true;
}

// Takes the widget out of the selected ones without hiding or destroying it. m_allScreenWidgets
// and the button still hold it for the next time.
bool FenwaldWidget::removeScreenWidget(const ScreenWidgetPtr& widget)
{
    if (!widget)
        return false;
    m_screenWidgets.erase(std::remove(m_screenWidgets.begin(), m_screenWidgets.end(), widget), m_screenWidgets.end());
    return true;
}

FenwaldWidget::ScreenWidgetPtr FenwaldWidget::screenWidgetForScreen(const std::weak_ptr<Model::Screen>& screen) const
{
    const auto s = screen.lock();
    // An expired screen has to stop here, or its null pointer would match a widget whose own
    // screen has expired.
    if (!s)
        return nullptr;
    for (const auto& w : m_allScreenWidgets)
        if (w->screen().lock() == s)
            return w;
    return nullptr;
}

// Orders the selected widgets by screen index, not by the order of clicks: choosing screen 3 and
// then 1 shows 1 before 3. Removing them first and adding them back makes the layout follow; the
// equal stretch shares the width.
void FenwaldWidget::relayoutScreenWidgets()
{
    std::stable_sort(m_screenWidgets.begin(), m_screenWidgets.end(),
                     [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
    for (const auto& w : m_screenWidgets)
        ui->horizontalLayout_4->removeWidget(w.get());
    for (const auto& w : m_screenWidgets)
        ui->horizontalLayout_4->addWidget(w.get(), 1);
}

// Brings the selected widgets, the shared screen selection and the paging in line with one
// button's new state. It runs for checking and for unchecking.
void FenwaldWidget::slot_buttonToggled(QAbstractButton* button, bool checked)
{
    if (!button)
        return;
    const auto widget = ensureButtonWidget(button);
    const auto screen = buttonScreen(button);
    // With several screens allowed, the last checked button may not be switched off. It is checked
    // again with the group's signals blocked, so that this slot is not entered a second time.
    if (!m_screenButtonGroup.exclusive() && !checked && !m_screenButtonGroup.checkedButton()) {
        const QSignalBlocker block(&m_screenButtonGroup);
        button->setChecked(true);
        return;
    }
    auto* hub = Model::object_brige::instance();
    // The changes made below must not come back through slot_selectedScreensChanged. Signals sent
    // while disconnected are lost, not queued, and the new connection at the end is again the only
    // one.
    disconnect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
               &FenwaldWidget::slot_selectedScreensChanged);
    if (!checked) {
        removeScreenWidget(widget);
        hub->removeSelectedScreen(screen);
    } else {
        addScreenWidget(widget);
        // The screen may have been selected elsewhere before its button was checked; the test
        // avoids appending it twice.
        if (!contains(hub->selectedScreen(), screen.get()))
            hub->appendSelectedScreen(screen);
    }
    initTakeButtonStatus();
    syncFtbButton();
    syncPGMFreezeButton();
    connect(hub, &Model::object_brige::signal_selectedScreensChanged, this,
            &FenwaldWidget::slot_selectedScreensChanged, Qt::QueuedConnection);
    // Must come before the single-screen part below: it ends in slot_scroll, which hides the
    // widgets and shows the first four selected ones.
    updateScreenPaging();
    if (!widget)
        return;
    if (!checked) {
        widget->hide();
    } else if (!ui->cboxMulti->isChecked()) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setFocusWindow(ScreenOperateWidget::PVW);
        widget->show();
        ui->scrollArea_3->setEnabled(widget->isScreenComplete());
        widget->setLocked(screen && screen->isFrozen());
    }
}

// Arrows appear from five checked screens on, since four fit side by side. Returns false when none
// is checked; otherwise the view goes back to the first screen.
bool FenwaldWidget::updateScreenPaging()
{
    const QList<QAbstractButton*> buttons = m_screenButtonGroup.buttons();
    const int n = int(std::count_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isChecked(); }));
    if (n == 0) {
        ui->frame_left->hide();
        ui->frame_right->hide();
        return false;
    }
    ui->scrollBarScreen->hide();
    if (n <= 4) {
        ui->frame_left->hide();
        ui->frame_right->hide();
    } else {
        // One step per hidden screen: with 6 checked the range is 0 to 2, and 2 shows the last
        // four.
        ui->scrollBarScreen->setRange(0, n - 4);
        ui->frame_left->show();
        ui->frame_right->show();
        updateScreenArrows();
    }
    slot_scroll(0);
    return true;
}

// Shows up to four selected widgets from offset on; with 6 selected, offset 1 shows places 1 to 4.
// A negative offset becomes 0, but there is no upper limit, so the right arrow's slot tests that
// first.
void FenwaldWidget::slot_scroll(int offset)
{
    if (isLevave() || m_screenWidgets.empty())
        return;
    for (const auto& w : m_allScreenWidgets)
        w->hide();
    // The scrolling state spans the showing of the widgets; reloading and centring wait until it
    // has ended.
    for (const auto& w : m_screenWidgets)
        w->setScrolling(true);
    offset = qMax(0, offset);
    m_firstVisible = offset;
    QList<ScreenOperateWidget*> shown;
    for (int i = offset; i < int(m_screenWidgets.size()) && i < offset + 4; ++i)
        if (m_screenWidgets[size_t(i)]) {
            m_screenWidgets[size_t(i)]->show();
            shown << m_screenWidgets[size_t(i)].get();
        }
    for (const auto& w : m_screenWidgets)
        w->setScrolling(false);
    const bool several = Model::object_brige::instance()->selectedScreen().size() >= 2;
    for (ScreenOperateWidget* w : shown) {
        w->reload();
        w->centerViews();
        w->setScreenNameVisible(several);
    }
    updateScreenArrows();
}

void FenwaldWidget::updateScreenArrows()
{
    const int count = int(m_screenWidgets.size());
    ui->toolButton_arrow_left->setEnabled(m_firstVisible > 0 && count > 0);
    // With 6 widgets the right arrow works at 0 and 1 and is off at 2, where the last four are
    // shown.
    ui->toolButton_arrow_right->setEnabled(m_firstVisible + 4 < count);
}

void FenwaldWidget::on_toolButton_arrow_left_clicked()
{
    if (m_firstVisible > 0)
        slot_scroll(m_firstVisible - 1);
}

void FenwaldWidget::on_toolButton_arrow_right_clicked()
{
    if (m_firstVisible + 4 < int(m_screenWidgets.size()))
        slot_scroll(m_firstVisible + 1);
}

void FenwaldWidget::on_buttonLeft_clicked()
{
    // May reach -1 here; updateScreenButtonStrip brings it back to 0.
    --m_screenButtonOffset;
    updateScreenButtonStrip();
}

void FenwaldWidget::on_buttonRight_clicked()
{
    // May go past the end; updateScreenButtonStrip lowers it to the last full run of buttons.
    ++m_screenButtonOffset;
    updateScreenButtonStrip();
}

// Switches between one and several screens. Going back to one keeps the active screen alone, or
// none when there is no active screen.
void FenwaldWidget::on_cboxMulti_toggled(bool checked)
{
    auto* hub = Model::object_brige::instance();
    if (const auto device = hub->activeDevice())
        device->setMultiScreens(checked);
    if (checked) {
        showEffect(ui->buttonEffect, 1);
    } else {
        const auto active = hub->activeScreen();
        {
            // Blocked so that slot_buttonToggled does not run for each change; the shared
            // selection is therefore set directly below.
            const QSignalBlocker block(&m_screenButtonGroup);
            for (QAbstractButton* b : m_screenButtonGroup.buttons())
                b->setChecked(buttonScreen(b) == active && active);
        }
        for (const auto& s : hub->selectedScreen())
            hub->removeSelectedScreen(s);
        if (active) {
            hub->appendSelectedScreen(active);
            const int type = active->getSwitchEffect().getType();
            showEffect(ui->buttonEffect, type);
        }
    }
    // Comes after the buttons were changed: an exclusive group refuses to uncheck its checked
    // button, so with no active screen one would stay checked.
    m_screenButtonGroup.setExclusive(!checked);
    if (const auto active = hub->activeScreen())
        hub->appendSelectedLayer(std::vector<std::shared_ptr<Model::Layer>>(), active);
}

} // namespace Internal
} // namespace Programming
