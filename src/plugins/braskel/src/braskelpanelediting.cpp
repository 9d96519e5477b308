// Panel editing of the device page: the sub-card layout of an offline device (Save and
// Cancel), the capacity and connector switch of a switchable sub-card, the connector
// status of one slot and the multiviewer switch.
#include "braskelcenterwidget_p.h"
#include "typeselectedwidget.h"

#include <coreplugin/icore.h>
#include <korvowidgets/waitingdialog.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/resources.h>
#include <tarvik/slotcontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QDebug>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace Braskel {
namespace Internal {

namespace {

// Looked up afresh on each call, so a change of active device is seen by the next step. The result
// can be null and has to be tested before use.
std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// The device must not be null. The configuration can be null, so callers test it before reading a
// field.
const Model::s_DeviceConfig *configOf(const std::shared_ptr<Model::Device> &device)
{
    return Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
}

// A device without a configuration has no multiviewer slot, so the answer is then false for any
// position. With mvrSlotPos 4, only slotPos 4 gives true.
bool isMVRSlot(const std::shared_ptr<Model::Device> &device, int slotPos)
{
    const Model::s_DeviceConfig *config = configOf(device);
    return config && int(config->mvrSlotPos) == slotPos;
}

// Multiviewer and auxiliary output cards count as outputs too. The answer decides both whether VPU
// bindings survive a change and whether a connector gets an output; input cards and other kinds
// give false.
bool isOutputSide(Model::Slot::Type type)
{
    return type == Model::Slot::OutputCard || type == Model::Slot::MVRCard || type == Model::Slot::AuxOutputCard;
}

// The deleter calls deleteLater() instead of delete, so the dialog is destroyed from the event
// loop and not in the middle of a handler that may still have events pending for it.
std::shared_ptr<Korvo::Widgets::WaitingDialog> makeWaiting(QWidget *parent)
{
    return std::shared_ptr<Korvo::Widgets::WaitingDialog>(new Korvo::Widgets::WaitingDialog(parent),
                                                          [](Korvo::Widgets::WaitingDialog *d) { d->deleteLater(); });
}

// A free function has no tr() of its own, so the context is spelled out. It has to match the
// context used in the translation files, or the title stays untranslated.
void remind(const QString &text)
{
    Zelk::Widgets::FramelessMessageBox::warning(
        Core::ICore::mainWindow(),
        QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", "Remind"), text, QMessageBox::Ok,
        QMessageBox::NoButton);
}

} // namespace

// Hands the scene the device and its model id explicitly and keeps the item types the scene
// already has. Cancel relies on this to replace an edited layout with the one in the model.
void BraskelCenterWidgetPrivate::redrawFromModel(const std::shared_ptr<Model::Device> &device)
{
    scene->redrawScene(device, device->getModelID(), scene->getPanelItemTypes(), QString());
}

// Applies the scene's layout to the model in three passes: add, remove, change. With card A in
// slot 0 and B in slot 1 on the scene, and C in slot 1 and D in slot 2 on the device, A is added
// to slot 0, slot 2 is removed and slot 1 changes from C to B.
void BraskelCenterWidgetPrivate::slotSubcardsChanged()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "pDevice is nullptr.";
        return;
    }
    const QMap<quint8, quint16> layout = scene->subcards();
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        if (!device->getSlot(it.key()))
            addSubcard(it.value(), it.key());
    // The slot list is fetched again for this pass and the next, so each works on the result of
    // the pass before.
    for (const auto &slot : device->getSlots())
        if (!layout.contains(slot->getPos()))
            removeSubcard(slot->getPos());
    // Only slots present on both sides with differing model ids are rebuilt; an unchanged card
    // keeps its connectors, inputs and outputs.
    for (const auto &slot : device->getSlots()) {
        const auto it = layout.constFind(slot->getPos());
        if (it != layout.cend() && quint16(slot->getModelId()) != it.value())
            changeSubcard(it.value(), slot->getPos());
    }
    // Done after the cards have settled, because removing or changing the card in the multiviewer
    // slot switches the multiviewer off. If that slot is occupied again, it may be switched back
    // on here.
    if (const Model::s_DeviceConfig *config = configOf(device)) {
        const auto mvrSlot = device->getSlot(config->mvrSlotPos);
        if (mvrSlot && !device->getMVREnabled())
            resetMVRStatus();
        else
            qDebug() << "pBraskel:" << config << ",pSlot" << mvrSlot.get() << ",MVREnabled" << device->getMVREnabled();
    }
    scene->redrawScene();
}

// The order matters: the slot must exist before connectors can be described for it, and the
// connectors must exist before inputs and outputs are created on them.
void BraskelCenterWidgetPrivate::addSubcard(const unsigned short &modelId, const unsigned char &slotPos)
{
    const auto device = activeDevice();
    if (!device)
        return;
    Tarvik::DeviceControler controler(device);
    controler.addSlot(slotPos, Tarvik::DeviceControler::getSubcardType(modelId), modelId);
    addConnector(modelId, slotPos);
    controler.addAllInputOutput();
}

// Fills a slot's connectors from the catalogue entry of the card model. A model missing from the
// catalogue is only logged, and the slot gets no connectors from this call.
void BraskelCenterWidgetPrivate::addConnector(const unsigned short &modelId, const unsigned char &slotPos)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const Model::s_SubCard *card = Model::ConnectorConfig::instance()->findSubCardByModelId(modelId);
    if (!card) {
        qDebug() << "itSubcard == subcards.cend()";
        return;
    }
    Tarvik::DeviceControler(device).setConnectorInfo(slotPos, card->getPostionForConnectorInfo(),
                                                     card->getCardConnector());
}

// The slot must not be null. The VPUs are taken into a local list first, so unbinding them cannot
// disturb the loop. Returns false when no device is active or nothing was bound, which lets
// callers skip the notice.
bool BraskelCenterWidgetPrivate::releaseVPUs(const std::shared_ptr<Model::Slot> &slot)
{
    const auto device = activeDevice();
    const auto vpus = slot->getVPUs();
    if (!device || vpus.empty())
        return false;
    Tarvik::DeviceControler controler(device);
    for (const auto &vpu : vpus)
        controler.resetVPU(vpu, slot);
    return true;
}

// Positions count from zero in the model but from one in the message, so position 0 is reported as
// slot 1.
void BraskelCenterWidgetPrivate::tellVPUsReleased(int slotPos)
{
    remind(QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate",
                                       "The VPUs bound to the card in slot %1 have been released.")
               .arg(slotPos + 1));
}

// The caller does not say which side the connector is on, so both are looked up and whichever
// exists is removed. A connector with neither is left alone, which makes it fine to call this for
// each connector of a card.
void BraskelCenterWidgetPrivate::releaseConnector(const unsigned char &slotPos, const unsigned char &connectorPos)
{
    const auto device = activeDevice();
    const auto slot = device ? device->getSlot(slotPos) : nullptr;
    if (!slot)
        return;
    Tarvik::DeviceControler controler(device);
    const Model::weak_ROutput output = getOutputsOfConnector(slot, connectorPos);
    if (output.data())
        controler.removeOutput(output);
    const Model::weak_RInput input = getInputsOfConnector(slot, connectorPos);
    if (input.data())
        controler.removeInput(input);
}

// Takes the card apart from the outside in: multiviewer, VPUs, inputs and outputs, and the slot
// last, since the earlier steps still look things up through it. The notice comes after the
// removal. A position without a slot is ignored.
void BraskelCenterWidgetPrivate::removeSubcard(const unsigned char &slotPos)
{
    const auto device = activeDevice();
    const auto slot = device ? device->getSlot(slotPos) : nullptr;
    if (!slot)
        return;
    if (isMVRSlot(device, slotPos))
        enableMVR(false);
    // The card goes away: its VPUs are unbound once, before its connectors are freed.
    const bool released = releaseVPUs(slot);
    for (const auto &connector : slot->getConnectors())
        releaseConnector(slotPos, connector->getPosition());
    Tarvik::DeviceControler(device).removeSlot(slot);
    if (released)
        tellVPUsReleased(slotPos);
}

// Keeps the slot object and swaps its contents. The old inputs, outputs and connectors are cleared
// before the new model id and connectors are set, so that nothing of the old card is mixed with
// the new one.
void BraskelCenterWidgetPrivate::changeSubcard(const unsigned short &modelId, const unsigned char &slotPos)
{
    const auto device = activeDevice();
    const auto slot = device ? device->getSlot(slotPos) : nullptr;
    if (!slot)
        return;
    // Switched off while the old card is still in place. slotSubcardsChanged() decides afterwards
    // whether the new card gets it back.
    if (isMVRSlot(device, slotPos))
        enableMVR(false);
    // VPU bindings stay while the new card is still an output card.
    bool released = false;
    // The kind of the new card decides, not that of the old one. Going from an output card to a
    // multiviewer card keeps the bindings; going from an output card to an input card releases
    // them.
    if (!isOutputSide(Tarvik::DeviceControler::getSubcardType(modelId)))
        released = releaseVPUs(slot);
    // Inputs and outputs are found through their connectors, so they have to go before the
    // connectors are removed below.
    for (const auto &connector : slot->getConnectors())
        releaseConnector(slotPos, connector->getPosition());
    Tarvik::DeviceControler controler(device);
    // The controller removes by list index: the first connector is taken until none is
    // left, so no connector of the old card survives.
    while (!slot->getConnectors().isEmpty() && controler.removeConnector(slotPos, 0)) {
    }
    // The id is set only once the old connectors have been dealt with; the new connectors and then
    // their inputs and outputs follow from it.
    slot->setModelId(modelId);
    addConnector(modelId, slotPos);
    controler.addAllInputOutput();
    redrawFromModel(device);
    if (released)
        tellVPUsReleased(slotPos);
}

// Edits live in the scene until they are saved, so redrawing from the model is enough to drop
// them. This happens only if the scene still shows the active device; otherwise the edited panel
// belongs to another device and only a log line is written.
void BraskelCenterWidgetPrivate::slotCancelEditClicked()
{
    const auto device = activeDevice();
    if (device && scene->getDevice().lock() == device)
        redrawFromModel(device);
    else
        qDebug() << "PanelScene device is not edit device.";
}

// Opens the selector above the clicked card. The selector is built on first use, so its signals
// are connected exactly once however often it is opened.
void BraskelCenterWidgetPrivate::slotSwitchSubCardMode(QRectF rect, int slotPos, unsigned int, int capacityGroup)
{
    if (!typeSelector) {
        typeSelector = new TypeSelectedWidget;
        connect(typeSelector, &TypeSelectedWidget::signal_connectorSelectionChanged, this,
                &BraskelCenterWidgetPrivate::slotConnectorSelectionChanged);
        connect(typeSelector, &TypeSelectedWidget::signal_capacityModeChanged, this,
                &BraskelCenterWidgetPrivate::slotCapacityModeChanged);
        connect(typeSelector, &TypeSelectedWidget::signal_close, scene,
                &Quisp::DevicePanelGraphicsScene::hideSubCardSwitchMask, Qt::DirectConnection);
    }
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "pDevice is nullptr.";
        return;
    }
    const auto slot = device->getSlot(slotPos);
    if (!slot) {
        qDebug() << "pSlot is nullptr.";
        return;
    }
    // Stored before the selector is shown, because the slots that handle a choice read the
    // position and group back from it.
    typeSelector->setSlotPosition(slotPos);
    typeSelector->setCapacityGroup(capacityGroup);
    initCapacityModeSwitchWidget(slotPos, slot->getModelId(), capacityGroup);
    // The card's corner is in scene coordinates, while a top-level widget is moved in screen
    // coordinates, hence the two conversions.
    const QPoint corner(int(rect.topLeft().x()), int(rect.topLeft().y()));
    const QPoint global = devicePanelView->mapToGlobal(devicePanelView->mapFromScene(corner));
    typeSelector->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Centres the selector over the card with its bottom edge at the card's top. At a view scale
    // of 1, a card 100 wide at global (500, 300) and a selector of 200 by 80 give x = 500 - 100 +
    // 50 = 450 and y = 300 - 80 = 220.
    typeSelector->move(qRound(global.x() - typeSelector->width() / 2 + rect.width() / 2),
                       global.y() - typeSelector->height());
    typeSelector->show();
}

// Shows what the slot runs now: the modes come from the catalogue, the marked mode and connector
// group from the slot. The groups on offer depend on the mode, so they are looked up with the
// current one.
void BraskelCenterWidgetPrivate::initCapacityModeSwitchWidget(int slotPos, const unsigned int &modelId,
                                                              int capacityGroup)
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "pDevice is nullptr.";
        return;
    }
    const auto slot = device->getSlot(slotPos);
    if (!slot) {
        qDebug() << "pSlot is nullptr.";
        return;
    }
    const quint8 mode = slot->getSlotCapacityEnum();
    const quint16 id = quint16(modelId);
    Model::ConnectorConfig *catalogue = Model::ConnectorConfig::instance();
    typeSelector->setCapacityModes(catalogue->getSubCardCapacitys(id, quint8(capacityGroup)));
    typeSelector->setCurrentCapacityMode(mode);
    typeSelector->setConnectorGroups(catalogue->getSubCardConnectorGroup(id, quint8(capacityGroup), mode));
    typeSelector->setCurrentConnectorGroup(slot->getCurrentConnectorGroup(quint8(capacityGroup)));
}

// A new mode also needs a connector group, so one is picked here and the switch itself is left to
// slotConnectorSelectionChanged().
void BraskelCenterWidgetPrivate::slotCapacityModeChanged(int capacityMode)
{
    const auto device = activeDevice();
    const auto slot = device ? device->getSlot(typeSelector->slotPosition()) : nullptr;
    if (!slot) {
        qDebug() << "pSlot is nullptr.";
        return;
    }
    const auto groups = Model::ConnectorConfig::instance()->getSubCardConnectorGroup(
        slot->getModelId(), quint8(typeSelector->capacityGroup()), quint8(capacityMode));
    // Must return here, as first() below may not be called on an empty list.
    if (groups.isEmpty()) {
        qDebug() << "xml info is error";
        return;
    }
    // The first group marked as default wins, with the first in the list as fallback. For ids 3, 5
    // and 7 with 5 as default the result is 5; with no default it is 3.
    int group = groups.first().id;
    for (const auto &g : groups) {
        if (g.isDefault == 1) {
            group = g.id;
            break;
        }
    }
    slotConnectorSelectionChanged(capacityMode, group);
}

// Switches one capacity group of the slot. The controller is asked first, and the model's mode,
// group, connectors, inputs and outputs are touched only after it has accepted the new
// description.
void BraskelCenterWidgetPrivate::slotConnectorSelectionChanged(int capacityMode, int connectorGroup)
{
    const auto device = activeDevice();
    const auto slot = device ? device->getSlot(typeSelector->slotPosition()) : nullptr;
    if (!slot) {
        qDebug() << "pSlot is nullptr.";
        return;
    }
    Tarvik::SlotControler slotControler(slot);
    Model::ConnectorConfig *catalogue = Model::ConnectorConfig::instance();
    const quint16 modelId = slot->getModelId();
    const quint8 ownGroup = quint8(typeSelector->capacityGroup());
    QMap<uchar, Model::s_CardConnector> chosen =
        catalogue->getSubCardCardConnectors(modelId, ownGroup, quint8(capacityMode), quint8(connectorGroup));
    // Checked for all chosen connectors before anything changes, so a single busy one cancels the
    // whole switch and leaves the slot as it was.
    for (const auto &connector : chosen) {
        if (slotControler.isConnectorBusy(typeSelector->slotPosition(), connector.position)) {
            remind(QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate",
                                               "Interface are used,cannot complete this operation!"));
            return;
        }
    }
    const auto waiting = makeWaiting(owner);
    waiting->showWaitingDialog(
        QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate", "Switching subcard mode......"),
        Korvo::Widgets::WaitingDialog::InfoLevel);

    // The whole slot is described: the current connectors of every other capacity group,
    // then the chosen ones, one entry per connector position.
    QMap<quint8, Model::s_CardConnector> byPosition;
    for (const Model::s_CapacityGroup &group : catalogue->getCapacityGroup(modelId)) {
        if (group.id == ownGroup)
            continue;
        for (const auto &connector : catalogue->getSubCardCardConnectors(modelId, group.id, quint8(capacityMode),
                                                                         slot->getCurrentConnectorGroup(group.id)))
            byPosition.insert(connector.position, connector);
    }
    // Inserted last on purpose: insert() replaces an existing key, so if another group also
    // supplied position 2, the chosen connector for position 2 wins.
    for (const auto &connector : chosen)
        byPosition.insert(connector.position, connector);
    std::vector<Model::Slot::SwitchInfo> infos;
    // QMap iterates in key order, so the entries go out by ascending position: connectors inserted
    // as 3, 1, 2 are sent as 1, 2, 3.
    for (const auto &connector : byPosition) {
        Model::Slot::SwitchInfo info;
        info.b0 = 0;
        info.slotPos = slot->getPos();
        info.connPos = connector.position;
        info.connType = quint8(connector.connectorType);
        info.capacityMode = connector.capacityMode;
        info.workMode = connector.workMode;
        infos.push_back(info);
    }
    // The slot description goes to the controller as one update, not connector by connector.
    Tarvik::SlotParameters map;
    map[Model::Slot::SwitchInfos] = infos;
    if (Tarvik::SlotControler(slot).updateObject(map)) {
        // The slot remembers the mode and group it now runs, so that the selector opened
        // again marks them and the previous mode can be chosen to switch back.
        slot->setSlotCapacityEnum(quint8(capacityMode));
        slot->setCurrentConnectorGroup(ownGroup, quint8(connectorGroup));
        // The card keeps its kind, so an output card keeps its VPUs; another card frees
        // them once.
        bool released = false;
        if (!isOutputSide(slot->getType()))
            released = releaseVPUs(slot);
        // Frees what hangs on the chosen positions before their connector data is replaced; the
        // matching inputs or outputs are then created anew on the updated connectors.
        for (const auto &connector : chosen)
            releaseConnector(slot->getPos(), connector.position);
        Tarvik::DeviceControler controler(device);
        controler.updateConnectorsInfo(slot->getPos(), chosen);
        // The slot type picks the side: an input card gets inputs, the output kinds get outputs,
        // and other kinds get neither.
        for (const auto &connector : chosen) {
            if (slot->getType() == Model::Slot::InputCard)
                controler.addInputForConnector(slot->getPos(), connector.position);
            else if (isOutputSide(slot->getType()))
                controler.addOutputputForConnector(slot->getPos(), connector.position);
        }
        if (released)
            tellVPUsReleased(slot->getPos());
    } else {
        qDebug() << "update slot function type is error.";
    }
    // Reached after success and failure alike, so the panel shows the model's state and the
    // waiting dialog does not stay open.
    scene->redrawScene();
    waiting->hideWaitingDialog();
}

// The connector is held weakly and may be gone by the time this runs, in which case nothing
// happens. Only the one slot is refreshed, not the whole panel.
void BraskelCenterWidgetPrivate::slotConnectorSignalChanged(std::weak_ptr<Model::Connector> weak)
{
    if (!braskelPageIsCurrent())
        return;
    const auto connector = weak.lock();
    const auto slot = connector ? connector->getParent() : nullptr;
    if (!slot)
        return;
    const auto device = activeDevice();
    // Slot positions repeat between devices, so an update from a device that is not active must
    // not reach the scene: its slot 2 would refresh slot 2 of the panel on show.
    if (device && slot->parent() == device) {
        scene->updateConnectorStatus(slot->getPos());
    } else {
        qDebug() << "Connector:" << connector->getPosition() << ",Slot:" << slot->getPos();
        qDebug() << "pDevice:" << (slot->parent() ? slot->parent()->getIPAddress() : QString())
                 << "pActiveDevice:" << (device ? device->getIPAddress() : QString());
    }
}

// Common path for the button, the automatic switch-on and the card changes. Without an active
// device, or with device status 0, it returns and leaves the state as it is.
void BraskelCenterWidgetPrivate::enableMVR(bool enable)
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "There is no active device.";
        return;
    }
    if (device->getDeviceStatus() == 0) {
        qWarning() << "Device is not ready. Stop enable MVR. Device ip is: " << device->getIPAddress();
        return;
    }
    // Asking for the state already in force does nothing, so card changes can call
    // enableMVR(false) without checking first.
    if (enable == device->getMVREnabled())
        return;
    // Read once and kept: it selects which of the two waiting dialogs is used, and hide() must
    // close the one that was shown even if the flag changes meanwhile.
    const bool busy = Core::ICore::getReadDeviceDataStatusOf();
    const auto waiting = makeWaiting(owner);
    const bool online = device->getDeviceOnlineFlag();
    if (online) {
        const QString text = enable ? QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate",
                                                                  "Opening multiviewer, please wait a moment...")
                                    : QCoreApplication::translate("Braskel::Internal::BraskelCenterWidgetPrivate",
                                                                  "Closing multiviewer, please wait a moment...");
        if (busy)
            Core::ICore::showWaitingDialog(text);
        else
            waiting->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
    }
    // Captures by reference, which is valid because it is called only inside this function. For an
    // offline device no dialog was opened, so there is none to close.
    auto hide = [&] {
        if (!online)
            return;
        if (busy)
            Core::ICore::hideWaitingDialog();
        else
            waiting->hideWaitingDialog();
    };
    QString error;
    if (Tarvik::DeviceControler(device).enableMVR(enable, error)) {
        scene->redrawScene();
        hide();
    } else {
        // The waiting dialog is closed before the error message appears, so that the two do not
        // compete for the user's attention.
        hide();
        remind(error);
        qWarning() << "enable(disable) MVR failed: " << error;
    }
}

// Toggles from the state in the model, not from the button, so a failed switch cannot leave the
// two out of step for the next click.
void BraskelCenterWidgetPrivate::slotMVRButtonClicked()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "pDevice is nullptr.";
        return;
    }
    enableMVR(!device->getMVREnabled());
}

// Decides whether the multiviewer comes on by itself. The configuration must support it, have it
// open by default and not leave it to manual switching; a device without a configuration is left
// alone.
void BraskelCenterWidgetPrivate::resetMVRStatus()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << "There is no active device.";
        return;
    }
    const Model::s_DeviceConfig *config = configOf(device);
    if (!config)
        return;
    const bool supported = config->mvrSupported != 0;
    const bool open = config->mvrOpenStatus != 0;
    const bool manual = config->mvrManualSwitch != 0;
    const bool online = device->getDeviceOnlineFlag();
    const bool synced = device->isSyncDataSuccess();
    // Only an online device has to be synchronised first: offline passes, online and synchronised
    // passes, online but not synchronised does not. The controller is asked after the plain flags,
    // so it is skipped here if one of them already rules the switch out.
    if (supported && open && !manual && (!online || synced) && Tarvik::DeviceControler(device).canMVEEnable().first &&
        !device->getMVREnabled()) {
        enableMVR(true);
        return;
    }
    // Reached when at least one condition failed; the logged values show which.
    qDebug() << "isSupport:" << supported << ",openStatus:" << open << ",isManualSwitch:" << manual
             << ",isOnline:" << online << ",isSyncData:" << synced
             << ",canMVEEnable:" << Tarvik::DeviceControler(device).canMVEEnable().first
             << ",getMVREnabled:" << device->getMVREnabled();
}

} // namespace Internal
} // namespace Braskel
