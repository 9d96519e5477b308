// The page following a device change: the refresh of its screens, their widgets and the strip.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <gulvar/qzobject.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace Programming {
namespace Internal {

using FenwaldParts::buttonScreen;
using FenwaldParts::contains;

// Parks the page when slot_deviceChanged may not rebuild it because a message box is open. Buttons
// and canvases leave their layouts and are hidden, not destroyed, and each canvas is marked as
// belonging to a changed device. The placeholder then shows the refresh button in place of the
// screen selection button, and the operation and input areas are disabled.
void FenwaldWidget::showDeviceChangedState()
{
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        ui->horizontalLayout_5->removeWidget(b);
        b->hide();
    }
    for (const auto& w : m_allScreenWidgets) {
        ui->horizontalLayout_4->removeWidget(w.get());
        w->hide();
        w->setDeviceChanged(true);
    }
    // Only the list of shown canvases and the weak active reference are dropped.
    // m_allScreenWidgets still holds the shared pointers, so the hidden widgets stay alive.
    m_screenWidgets.clear();
    m_activeScreenWidget.reset();
    ui->horizontalLayout_4->addWidget(m_noScreenWidget);
    m_refreshDataButton->show();
    m_selectScreenButton->hide();
    m_noScreenWidget->show();
    ui->scrollArea_3->setEnabled(false);
    ui->frameInput->setEnabled(false);
}

// Releases one hold of beginBusy. With two nested holds the first call takes the count from 2 to 1
// and runs nothing; the second reaches 0 and runs a pending refresh once. A call at zero changes
// nothing.
void FenwaldWidget::endBusy()
{
    if (m_busyCount > 0 && --m_busyCount == 0 && m_refreshPending) {
        // Cleared before the call, because slot_deviceChanged may set the flag again if a new hold
        // is taken; clearing it afterwards would lose that request.
        m_refreshPending = false;
        slot_deviceChanged();
    }
}

// Rebuilds the page for the hub's active device: guards first, then reset controls, the strip, the
// selection, the dependent button states and last the device connections. The order matters, since
// the later steps read the selection and active screen that the earlier ones settle.
void FenwaldWidget::slot_deviceChanged()
{
    if (isLevave())
        return;
    // Requests during a blocking operation collapse into one flag, so three device changes while
    // busy cause a single refresh in endBusy.
    if (m_busyCount > 0) {
        m_refreshPending = true;
        return;
    }
    // The connections of the last run go before the page check, so a page that is not current no
    // longer listens to the device, and repeated runs never stack duplicate connections.
    for (const auto& c : m_deviceConnections)
        disconnect(c);
    m_deviceConnections.clear();
    if (!isCurrentPage())
        return;
    // Only a visible FramelessMessageBox under a modal state stops the rebuild; other modal
    // dialogs let it go on.
    if (QApplication::activeModalWidget()) {
        const auto tops = QApplication::topLevelWidgets();
        if (std::any_of(tops.begin(), tops.end(), [](QWidget* w) {
                return w->isVisible() && qobject_cast<Zelk::Widgets::FramelessMessageBox*>(w) != nullptr;
            })) {
            showDeviceChangedState();
            return;
        }
    }
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    // Everything that depends on a device or a layer is switched off first, so the path without a
    // device can return early and leave it off.
    setEditButtonsEnabled(false);
    setPositionControlsEnabled(false);
    setZOrderButtonsEnabled(false);
    setSizeControlsEnabled(false);
    ui->frameInput->clear();
    ui->cboxMulti->setEnabled(false);
    ui->Input->setEnabled(false);
    clearBKGBar();
    clearLogoBar();
    if (!device) {
        clearScreens();
        // The signals are blocked so that resetting the buttons is not taken for a user's toggle
        // and passed on as a command.
        for (QToolButton* b : {ui->buttonFTB, ui->buttonPGMFreeze, ui->buttonSwapPgm}) {
            const QSignalBlocker block(b);
            b->setChecked(false);
        }
        ui->widget->show();
        ui->frameInput->hide();
        if (ui->horizontalLayout_4->count() == 0)
            ui->horizontalLayout_4->addWidget(m_noScreenWidget);
        m_refreshDataButton->hide();
        m_selectScreenButton->show();
        m_noScreenWidget->show();
        return;
    }
    ui->buttonPGMFreeze->setVisible(device->deviceConfig().pgmFreezeSupported);
    {
        const QSignalBlocker block(ui->buttonSwapPgm);
        ui->buttonSwapPgm->setChecked(device->isSwapPgmPvw());
    }
    setOperationAreaEnabled(false);
    rebuildScreenButtons();
    const auto selected = hub->selectedScreen();
    ui->cboxMulti->setEnabled(true);
    {
        const QSignalBlocker block(ui->cboxMulti);
        ui->cboxMulti->setChecked(device->isMultiScreens());
    }
    const auto screens = device->getScreens();
    // Without a selection the first screen is chosen, and it also becomes active unless the hub
    // already has an active screen. The group is exclusive here, so checking its button unchecks
    // any other.
    if (selected.empty()) {
        m_screenButtonGroup.setExclusive(true);
        if (!screens.empty()) {
            const auto first = screens.front();
            // The first screen joins the selection once; the button's toggle sees it there.
            hub->appendSelectedScreen(first);
            if (!hub->activeScreen())
                hub->setActivedScreen(first);
            if (QToolButton* b = buttonForScreen(first))
                b->setChecked(true);
            else
                qWarning() << "Not find screen button, it can cause no screen paint in layer mode." << first->getName();
        }
    } else {
        syncStripToSelection(true);
        if (!hub->activeScreen())
            hub->setActivedScreen(hub->selectedScreen().front());
    }
    updateScreenPaging();
    initTakeButtonStatus();
    syncPGMFreezeButton();
    syncFtbButton();
    // Set only after the selection is in place: syncStripToSelection leaves the group
    // non-exclusive, and an exclusive group could not keep several selected screens checked.
    m_screenButtonGroup.setExclusive(!ui->cboxMulti->isChecked());
    // Called directly because the hub may have had its active screen all along, in which case
    // nothing above sets it again.
    if (hub->activeScreen())
        slot_activeScreenChanged();
    if (!screens.empty()) {
        setOperationAreaEnabled(true);
        ui->Input->setEnabled(true);
    }
    // Tiles and material bars are filled later from the event loop, after the screens. With this
    // as context, the timers do not fire once the page is destroyed.
    QTimer::singleShot(250, this, &FenwaldWidget::reloadInputTiles);
    QTimer::singleShot(500, this, &FenwaldWidget::refreshMaterialBars);
    ui->frame_toolButton->setEnabled(!hub->selectedScreen().empty() || !hub->selectedAuxScreen().empty());
    slot_layerChanged();
    m_deviceConnections << connect(device.get(), &Model::Device::signal_ScreenRemoved, this,
                                   &FenwaldWidget::slot_screenRemoved);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_BKGAdded, this,
                                   &FenwaldWidget::refreshMaterialBars);
    m_deviceConnections << connect(device.get(), &Model::Device::signal_BKGRemoved, this,
                                   &FenwaldWidget::refreshMaterialBars);
    // The device is looked up again when the signal arrives rather than captured, so the lambda
    // neither extends its lifetime nor relies on the old one.
    m_deviceConnections << connect(device.get(), &Model::Device::signal_swapPGMStateChanged, this, [this] {
        const auto d = Model::object_brige::instance()->activeDevice();
        if (isLevave() || !d)
            return;
        const QSignalBlocker block(ui->buttonSwapPgm);
        ui->buttonSwapPgm->setChecked(d->isSwapPgmPvw());
    });
    m_deviceConnections << connect(device.get(), &Model::Device::signal_SlotOnlineStateChanged, this,
                                   [this](std::weak_ptr<Model::Slot> slot) {
                                       // The slot comes as a weak pointer and may be gone by now.
                                       // Only input cards matter here, and only while the page is
                                       // visible.
                                       const auto s = slot.lock();
                                       if (!isLevave() && isVisible() && s && s->getType() == Model::Slot::InputCard)
                                           reloadInputTiles();
                                   });
}

// Makes button checks and shown canvases match the hub's selection, without changing that
// selection. It leaves the group non-exclusive, so each caller must set exclusivity afterwards
// from the multi-screen box.
void FenwaldWidget::syncStripToSelection(bool logChecks)
{
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedScreen();
    m_screenButtonGroup.setExclusive(false);
    m_screenWidgets.clear();
    // With the page's own handler detached, the setChecked calls below are not handled as user
    // toggles that would edit the selection being read. The connect after the loop must name the
    // same signal and slot.
    disconnect(&m_screenButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
               &FenwaldWidget::slot_buttonToggled);
    for (QAbstractButton* b : m_screenButtonGroup.buttons()) {
        const auto screen = buttonScreen(b);
        const bool isSelected = screen && contains(selected, screen.get());
        if (logChecks)
            qWarning() << "Update screen widgets check screen." << (screen ? screen->getName() : QString())
                       << isSelected;
        const auto widget = ensureButtonWidget(b);
        if (isSelected)
            addScreenWidget(widget);
        else
            removeScreenWidget(widget);
        b->setChecked(isSelected);
    }
    connect(&m_screenButtonGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &FenwaldWidget::slot_buttonToggled);
}

// Brings the strip in line after the selection changed in bulk. The multi-screen box is updated
// first, because the exclusivity set after the sync is derived from it.
void FenwaldWidget::updateScreenWidgetsAfterLoadPreset()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    {
        const QSignalBlocker block(ui->cboxMulti);
        ui->cboxMulti->setChecked(device->isMultiScreens());
    }
    syncStripToSelection(false);
    m_screenButtonGroup.setExclusive(!ui->cboxMulti->isChecked());
    updateScreenPaging();
    syncPGMFreezeButton();
    syncFtbButton();
}

void FenwaldWidget::slot_selectedScreensChanged()
{
    // While a preset loads, selection changes are skipped; slot_updateScreenWidget can catch up
    // afterwards by comparing the selection with the shown canvases.
    if (isLevave() || m_bPresetLoading)
        return;
    updateScreenWidgetsAfterLoadPreset();
    initTakeButtonStatus();
    syncFtbButton();
    syncPGMFreezeButton();
}

} // namespace Internal
} // namespace Programming
