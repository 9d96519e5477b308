// The active screen and the focused canvas: following them, the screens' state and
// resources, and the property buttons.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"
#include "programmingmode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <korvowidgets/tbar.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>

#include <algorithm>

namespace Programming {
namespace Internal {

using FenwaldParts::buttonScreen;
using FenwaldParts::isBusy;
using FenwaldParts::s_entering;
using FenwaldParts::showEffect;

// Follows the hub's active screen. It is also the handler of that screen's own
// signal_ModelChanged, so it runs again for the same screen and must keep the user's focus and
// avoid needless writes.
void FenwaldWidget::slot_activeScreenChanged()
{
    if (isLevave())
        return;
    // Without this each run would add another set of connections, and every later signal would run
    // the slots several times.
    for (const auto& c : m_activeScreenConnections)
        disconnect(c);
    m_activeScreenConnections.clear();
    slot_activeScreenOperationTargetChanged();
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        ui->scrollArea_3->setEnabled(false);
        return;
    }
    // The previous canvas loses its focus while m_activeScreenWidget still points to it. When the
    // screen is the same, as after a model change, the focus stays where it was.
    if (const auto previous = m_activeScreenWidget.lock())
        if (previous->screen().lock() != screen)
            previous->setFocusWindow(ScreenOperateWidget::None);
    m_activeScreenWidget = screenWidgetForScreen(screen);
    const Model::ScreenswitchEffect effect = screen->getSwitchEffect();
    {
        // Showing the screen's own speed must not count as an edit by the user, so the editor's
        // signals are blocked.
        const QSignalBlocker block(ui->editSpeed);
        ui->editSpeed->setValue(effect.getSpeed());
    }
    // A cut never becomes the take's effect, as it has a button of its own. For a screen set to
    // Cut, the page keeps the previous effect type and icon.
    if (effect.getType() != Model::ScreenswitchEffect::Cut) {
        m_switchEffectType = effect.getType();
        showEffect(ui->buttonEffect, m_switchEffectType);
    }
    {
        const QSignalBlocker block(ui->buttonLock);
        ui->buttonLock->setChecked(screen->isFrozen());
    }
    ui->scrollArea_3->setEnabled(true);
    if (const auto widget = m_activeScreenWidget.lock()) {
        widget->setLocked(screen->isFrozen());
        if (widget->switchEffect() != effect.getType())
            widget->setSwitchEffect(effect.getType());
        // The screen's speed is multiplied by 1000 and cut to an integer for the canvas, so 0.5
        // becomes 500. Comparing first means the setter runs only on a real difference.
        if (widget->switchSpeed() != int(effect.getSpeed() * 1000))
            widget->setSwitchSpeed(int(effect.getSpeed() * 1000));
        // Only a canvas without focus gets the PVW as default; a focused PGM is left alone.
        if (widget->focusWindow() == ScreenOperateWidget::None)
            widget->setFocusWindow(ScreenOperateWidget::PVW);
    }
    updateScaleLabel();
    m_activeScreenConnections << connect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
                                         &FenwaldWidget::slot_activeScreenChanged);
    // Queued, so the slot runs from the event loop after the emitting code has returned, and reads
    // the state the screen has by then.
    m_activeScreenConnections << connect(screen.get(), &Model::Screen::signal_stateChanged, this,
                                         &FenwaldWidget::slot_screenStateChanged, Qt::QueuedConnection);
    m_activeScreenConnections << connect(screen.get(), &Model::ScreenBase::signal_operationTargetChanged, this,
                                         &FenwaldWidget::slot_activeScreenOperationTargetChanged);
    slot_layerChanged();
    ui->buttonLayout->setEnabled(Tarvik::ScreenControl(screen).checkScreenComplete());
}

// Makes the tooltip of the clear button name the canvas that is the operation target. Any other
// target empties the tooltip; without an active screen the text stays as it is.
void FenwaldWidget::slot_activeScreenOperationTargetChanged()
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen)
        return;
    switch (screen->getOperationTarget()) {
    case Model::ScreenBase::TargetPGM:
        ui->buttonClear->setToolTip(tr("Clear everything in the PGM"));
        break;
    case Model::ScreenBase::TargetPVW:
        ui->buttonClear->setToolTip(tr("Clear everything in the PVW"));
        break;
    default:
        ui->buttonClear->setToolTip(QString());
        break;
    }
}

// Locks the take controls, the screen strip and the multi-screen box while the active screen is
// busy. No active screen counts as not busy.
void FenwaldWidget::slot_screenStateChanged()
{
    if (isLevave())
        return;
    const auto screen = Model::object_brige::instance()->activeScreen();
    const bool enabled = !screen || !isBusy(screen->getState());
    for (QWidget* w : {static_cast<QWidget*>(ui->buttonTake), static_cast<QWidget*>(ui->buttonCut),
                       static_cast<QWidget*>(ui->tbar), static_cast<QWidget*>(ui->frameScreens),
                       static_cast<QWidget*>(ui->cboxMulti)})
        w->setEnabled(enabled);
    // Runs after the blanket enabling above, so that whatever it decides for the take buttons
    // stands last.
    if (enabled)
        initTakeButtonStatus();
}

// Moves the focus within the canvas that reports it. Focus losses are ignored, and
// m_activeScreenWidget is only read here, never changed.
void FenwaldWidget::slot_focusChanged(ScreenOperateWidget* widget, ScreenOperateWidget::WindowType type, bool focused)
{
    const auto active = m_activeScreenWidget.lock();
    if (!active || !widget || !focused)
        return;
    // The raw pointer is only compared until it is found among the page's own widgets; an unknown
    // one is dropped before it is dereferenced.
    if (std::none_of(m_allScreenWidgets.begin(), m_allScreenWidgets.end(),
                     [widget](const auto& w) { return w.get() == widget; }))
        return;
    const auto screen = active->screen().lock();
    // During a take the reported focus is refused and the active canvas is put back: PGM stays
    // PGM, while PVW or no focus becomes PVW.
    if (screen && screen->getState() == Model::Screen::Take) {
        active->setFocusWindow(active->focusWindow() == ScreenOperateWidget::PGM ? ScreenOperateWidget::PGM
                                                                                   : ScreenOperateWidget::PVW);
        return;
    }
    if (s_entering)
        return;
    // Both windows are cleared before the new one is set, so PGM and PVW of this canvas do not
    // keep focus together.
    widget->clearFocusState(ScreenOperateWidget::PGM);
    widget->clearFocusState(ScreenOperateWidget::PVW);
    widget->setFocusWindow(type);
    updateScaleLabel();
}

// Refreshes the resource state of the other shown canvases after one of them changed; the sender
// is skipped because the change came from it.
void FenwaldWidget::slot_screenResourceChanged(ScreenOperateWidget* sender)
{
    for (const auto& w : m_screenWidgets) {
        if (w.get() == sender)
            continue;
        w->updateResourceState(ScreenOperateWidget::PVW, false);
        w->updateResourceState(ScreenOperateWidget::PGM, false);
    }
}

void FenwaldWidget::slot_screenRemoved(std::shared_ptr<Model::Screen> screen)
{
    if (isLevave())
        return;
    for (int i = 0; i < m_allScreenWidgets.size(); ++i)
        if (m_allScreenWidgets[i]->screen().lock() == screen) {
            // Removing an entry shifts the indexes behind it, so the search ends at the first
            // match.
            m_allScreenWidgets.removeAt(i);
            return;
        }
}

// Treats flags as bits: 2 updates the PGM, 1 or 4 the PVW, and 4 also checks the selection. A
// value of 1 thus touches only the PVW, while 6 compares the selection and, if it is unchanged,
// updates both.
void FenwaldWidget::slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens, int flags)
{
    Q_UNUSED(screens)
    qDebug() << "Start updating the layer interface" << flags;
    if (flags & 4) {
        const auto selected = Model::object_brige::instance()->selectedScreen();
        // Equal sizes are not enough: with A and B selected but A and C shown, the counts match
        // and only the search for B reveals the difference.
        bool differs = selected.size() != m_screenWidgets.size();
        for (const auto& s : selected)
            differs = differs || std::none_of(m_screenWidgets.begin(), m_screenWidgets.end(),
                                              [&s](const auto& w) { return w->screen().lock() == s; });
        // A differing selection needs the strip synced again, which takes the place of the updates
        // per canvas below.
        if (differs) {
            updateScreenWidgetsAfterLoadPreset();
            return;
        }
    }
    for (const auto& w : m_screenWidgets) {
        if (flags & 2)
            w->updatePGM();
        if (flags & (1 | 4))
            w->updatePVW();
    }
}

void FenwaldWidget::slot_selectAllToggled(bool all)
{
    if (const auto w = m_activeScreenWidget.lock())
        w->slot_selectAll(all);
}

// Collects the screens of the checked buttons, so it reflects the strip rather than the hub's
// selection. The pointers own nothing and are valid only as long as the model keeps the screens;
// the list is empty while the page is being left.
QList<Model::Screen*> FenwaldWidget::slot_getSelectedScreens()
{
    QList<Model::Screen*> screens;
    if (isLevave())
        return screens;
    for (QAbstractButton* b : m_screenButtonGroup.buttons())
        if (b->isChecked())
            if (const auto s = buttonScreen(b))
                screens << s.get();
    return screens;
}

// Opens the property page that belongs to the clicked button: 1 for the preset button, 2 for the
// shortcut button and 0 for any other. Nothing happens when the programming mode cannot be found.
void FenwaldWidget::slot_buttonGroupPropertyClicked(QAbstractButton* button)
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    auto* mode = manager ? qobject_cast<ProgrammingMode*>(manager->findMode("Programming")) : nullptr;
    if (!mode)
        return;
    const int index = button == ui->buttonPreset ? 1 : button == ui->buttonShortcut ? 2 : 0;
    mode->setPropertyPage(index);
    // In extended screen mode choosing the page is enough, and no pop-up is requested.
    if (Core::ICore::isScreenExtendedMode())
        return;
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
    // The signal is emitted directly instead of through trigger(), so a checkable action keeps its
    // check state and listeners receive false.
    if (command && command->action())
        emit command->action()->triggered(false);
}

} // namespace Internal
} // namespace Programming
