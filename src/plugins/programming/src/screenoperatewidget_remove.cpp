// Removing layers and pictures from the buses, clearing a bus and matching PGM.
#include "screenoperatewidget.h"

#include "screenoperatewidgetform.h"

#include <coreplugin/icore.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>
#include <QPointer>

using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

// A null item and an item without a "DataPtr" property both give an empty pointer, because
// QVariant::value returns a default-constructed shared_ptr when there is nothing to convert. One
// test by the caller covers both cases.
std::shared_ptr<Layer> dataLayer(const QGraphicsObject* item)
{
    return item ? item->property("DataPtr").value<std::shared_ptr<Layer>>() : std::shared_ptr<Layer>();
}

} // namespace

// Any answer other than Yes counts as a refusal. The call blocks until the box is answered, and
// this widget may be gone by then, so callers hold a QPointer to it and test that before touching
// a member.
bool ScreenOperateWidget::askYes(const QString& text)
{
    return Zelk::Widgets::FramelessMessageBox::question(this, tr("Remind"), text, QMessageBox::Yes | QMessageBox::No,
                                                        QMessageBox::NoButton) == QMessageBox::Yes;
}

void ScreenOperateWidget::warnBox(const QString& text, const QString& title)
{
    Zelk::Widgets::FramelessMessageBox::warning(this, title.isEmpty() ? tr("Remind") : title, text, QMessageBox::Ok,
                                                QMessageBox::NoButton);
}

// Created on first use and then reused, with the main window as its parent rather than this
// widget. m_waitingDialog is null until the first call, which is why clearPVW tests it before
// hiding it.
Korvo::Widgets::WaitingDialog* ScreenOperateWidget::ensureWaitingDialog()
{
    if (!m_waitingDialog)
        m_waitingDialog = new Korvo::Widgets::WaitingDialog(Core::ICore::mainWindow());
    return m_waitingDialog;
}

// Removal has two stages: the layers leave their bus, then each one is dropped from the screen's
// overall list. A refused bus stage returns before the second stage begins, so a layer still on
// its bus is not dropped from the list.
void ScreenOperateWidget::slot_removeClick()
{
    const auto s = m_screen.lock();
    if (!s || refuseBusyScreen(s, "can not remove layer, Screen state is"))
        return;
    auto* hub = Model::object_brige::instance();
    // The last loop walks this local copy, so taking layers out of the hub's selection there does
    // not disturb the iteration.
    const auto selection = hub->selectedLayer(s);
    std::vector<std::shared_ptr<Layer>> pvw;
    std::vector<std::shared_ptr<Layer>> pgm;
    // A layer on neither bus joins neither list: it skips the bus stage but is still removed by
    // the last loop. With one PVW layer, two PGM layers and one unbound layer selected, pvw holds
    // 1, pgm holds 2 and the last loop handles 4.
    for (const auto& layer : selection) {
        if (layer->getSceneType() == Layer::PVWScene)
            pvw.push_back(layer);
        else if (layer->getSceneType() == Layer::PGMScene)
            pgm.push_back(layer);
    }
    // On-air layers are taken off only while PGM may be edited.
    if (!pgm.empty() && (s->isPGMFrozen() || !s->getPGMEditEnable())) {
        warnBox(s->isPGMFrozen() ? tr("The PGM is Frozen,current operation not allowed!")
                                 : tr("PGM editing function is not enabled,current operation not allowed!"));
        return;
    }
    const QPointer<ScreenOperateWidget> self(this);
    if (!askYes(tr("Are you sure to remove the selected layer?")) || !self)
        return;
    // Tested after the question because the device may come online and sync while the box is open.
    // The layers gathered above would then describe the state before the sync.
    if (m_deviceChanged) {
        qDebug() << "Device online and sync data, the value has been changed";
        return;
    }
    Tarvik::ScreenControl control(s);
    if (!pvw.empty() && !control.removeLayerFromPVW(pvw, true)) {
        qDebug() << "remove layer from PVW failed";
        if (self)
            warnBox(tr("Fail to remove the layer!"));
        return;
    }
    if (!pgm.empty() && !control.removeLayerFromPGM(pgm, true)) {
        qDebug() << "remove layer from PGM failed";
        if (self)
            warnBox(tr("Fail to remove the layer!"));
        return;
    }
    if (!self)
        return;
    for (const auto& layer : selection) {
        hub->removeSelectedLayer(layer, s);
        if (!control.removeLayer(layer)) {
            qDebug() << "remove layer from all layers failed";
            warnBox(tr("Unable to remove the layer!"));
            return;
        }
    }
    if (!pvw.empty())
        control.reorderPVW();
    if (!pgm.empty())
        control.reorderPGM();
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
    Helpers::repaintPanel(m_pvwPanel);
    Helpers::repaintPanel(m_pgmPanel);
}

// Shared body of the two close slots, with pgm choosing the bus. It runs the same two stages as
// slot_removeClick for a single layer and passes the selection on to another one. Once the waiting
// dialog is up, a failed stage hides it before opening the warning box, which blocks.
void ScreenOperateWidget::closeItem(LayerItemWidget* item, bool pgm)
{
    qDebug() << "Remove layer: close layer widget start.";
    const auto s = m_screen.lock();
    if (!s || !item)
        return;
    if (refuseBusyScreen(s, pgm ? "Remove layer:can not remove layer, Screen state is"
                                : "Remove layer:can not remove PVW layer, Screen state is"))
        return;
    const auto layer = dataLayer(item);
    if (!layer) {
        qWarning() << (pgm ? "Remove layer:close PGM layer widget,but layer model is nullptr."
                           : "Remove layer:close PVW layer widget,but layer model is nullptr.");
        return;
    }
    if (pgm && (s->isPGMFrozen() || !s->getPGMEditEnable())) {
        warnBox(s->isPGMFrozen() ? tr("The PGM is Frozen,current operation not allowed!")
                                 : tr("PGM editing function is not enabled,current operation not allowed!"));
        return;
    }
    Tarvik::ScreenControl control(s);
    if (!pgm)
        qDebug() << "remove PVW layer:" << layer->getName() << layer->getKeyNo() << layer->getSceneType();
    const QPointer<ScreenOperateWidget> self(this);
    if (!askYes(tr("Are you sure to remove %1?").arg(layer->getName())) || !self) {
        qDebug() << (pgm ? "Remove layer:close PGM layer widget, canceled"
                         : "Remove layer:close PVW layer widget, canceled");
        return;
    }
    if (m_deviceChanged) {
        qDebug() << "Device online and sync data, the value has been changed";
        return;
    }
    auto* hub = Model::object_brige::instance();
    // On PGM the layer leaves the selection before its successor is added. On PVW that happens
    // near the end, after both stages have succeeded, so a failed PVW removal does not deselect
    // the layer.
    if (pgm)
        hub->removeSelectedLayer(layer, s);
    // The successor is looked up while the closed layer is still on its bus and in the screen's
    // list. A null answer adds nothing to the selection.
    if (const auto next = control.getNextSelectedLayer(layer))
        hub->appendSelectedLayer(next, s);
    ensureWaitingDialog()->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    const bool fromBus = pgm ? control.removeLayerFromPGM({layer}, true) : control.removeLayerFromPVW({layer}, true);
    if (!self)
        return;
    if (!fromBus) {
        qDebug() << (pgm ? "Remove layer:close PGM layer widget, remove layer from PGM failed"
                         : "Remove layer:close PVW layer widget, remove layer from PVW failed");
        m_waitingDialog->hide();
        warnBox(tr("Unable to remove the layer!"));
        return;
    }
    if (!control.removeLayer(layer)) {
        qDebug() << (pgm ? "Remove layer:close PGM layer widget, remove layer from all layers failed"
                         : "Remove layer:close PVW layer widget, remove layer from all layers failed");
        m_waitingDialog->hide();
        warnBox(tr("Unable to remove the layer!"));
        return;
    }
    if (!pgm)
        hub->removeSelectedLayer(layer, s);
    if (pgm)
        control.reorderPGM();
    else
        control.reorderPVW();
    Helpers::clearOutputRectsInvalid(m_pvwPanel, m_pgmPanel);
    qDebug() << "Remove layer: close layer widget done";
    m_waitingDialog->hide();
}

void ScreenOperateWidget::slot_itemClosed(LayerItemWidget* item)
{
    closeItem(item, false);
}

void ScreenOperateWidget::slot_itemClosedPGM(LayerItemWidget* item)
{
    closeItem(item, true);
}

// Acts on the bus that has the focus, PGM as well as PVW: the focus picks the question, the extra
// PGM checks and the branch that does the clearing.
void ScreenOperateWidget::clearPVW()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const auto device = s->getParent();
    if (!device)
        return;
    if (refuseBusyScreen(s, "can not clear layer, Screen state is"))
        return;
    QString question = tr("Are you sure to delete all contents in the PVW?");
    if (m_focusWindow == PGM) {
        question = tr("Are you sure to delete all contents in the PGM?");
        if (s->isPGMFrozen()) {
            warnBox(tr("The PGM is Frozen,current operation not allowed!"));
            return;
        }
        if (!s->getPGMEditEnable()) {
            warnBox(tr("PGM editing function is not enabled,current operation not allowed!"));
            return;
        }
    }
    const QPointer<ScreenOperateWidget> self(this);
    if (!askYes(question) || !self)
        return;
    if (m_deviceChanged) {
        qDebug() << "Device online and sync data, the value has been changed";
        return;
    }
    Tarvik::ScreenControl control(s);
    slot_selectAll(false);
    if (device->getDeviceOnlineFlag())
        ensureWaitingDialog()->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // While this is set, slot_PVWRemoved skips its resource check, so clearing five PVW layers
    // costs the one check below instead of six.
    m_clearing = true;
    bool refused = false;
    if (m_focusWindow == PVW) {
        // Copied before the call: once the bus is cleared the model no longer lists these layers,
        // yet each still needs its item and signal connections taken down.
        const auto layers = s->getPVWLayers();
        refused = !control.clearPVW(false);
        if (!self)
            return;
        if (refused) {
            // The device kept the layers: the canvas shows what the model still holds.
            updatePVW();
        } else {
            for (const auto& layer : layers)
                slot_PVWRemoved(layer);
            Helpers::repaintPanel(m_pvwPanel);
        }
    } else if (m_focusWindow == PGM && s->getPGMEditEnable()) {
        // PGM editing is tested again on entry to this branch, since it may have been switched off
        // while the question was open.
        const auto entries = s->getPGMLayers();
        refused = !control.clearPGM();
        if (!self)
            return;
        if (refused) {
            updatePGM();
        } else {
            for (const auto& entry : entries)
                slot_PGMRemoved(entry.first);
            Helpers::repaintPanel(m_pgmPanel);
        }
    }
    updateResourceState(m_focusWindow, true);
    m_clearing = false;
    emit signal_resourceChanged(this);
    Model::object_brige::instance()->clearLayerList();
    if (m_waitingDialog)
        m_waitingDialog->hide();
    if (refused)
        warnBox(tr("Fail to clear the layers!"));
}

// The ScreenControl method to run comes in as a member pointer, so the four close slots share the
// handling of the screen lock and the waiting dialog. Without a screen nothing is unbound and the
// dialog is hidden again.
void ScreenOperateWidget::unbindPicture(void (Tarvik::ScreenControl::*unbind)())
{
    const auto s = m_screen.lock();
    ensureWaitingDialog()->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    const QPointer<ScreenOperateWidget> self(this);
    if (s) {
        Tarvik::ScreenControl control(s);
        (control.*unbind)();
    }
    if (self && m_waitingDialog)
        m_waitingDialog->hide();
}

// The item is ignored: the unbind call takes no argument and acts on the screen's PVW background,
// whichever item sent the signal.
void ScreenOperateWidget::slot_BKGClosed(ImageItem*)
{
    unbindPicture(&Tarvik::ScreenControl::unbindPVWBKG);
}

void ScreenOperateWidget::slot_BKGClosedPGM(ImageItem*)
{
    unbindPicture(&Tarvik::ScreenControl::unbindPGMBKG);
}

void ScreenOperateWidget::slot_LogoClosed(ImageItem*)
{
    unbindPicture(&Tarvik::ScreenControl::unbindPVWLogo);
}

void ScreenOperateWidget::slot_LogoClosedPGM(ImageItem*)
{
    unbindPicture(&Tarvik::ScreenControl::unbindPGMLogo);
}

void ScreenOperateWidget::matchPGM()
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    Tarvik::ScreenControl(s).matchPGM();
    auto* hub = Model::object_brige::instance();
    hub->appendUpdateType(1);
    hub->notifyUpdateLayerWidget({s});
}
