// Clearing screens and AUX screens with everything that shows them, the confirmation
// text, and the checks whether a screen, an input or the AUX card is in use.

#include <tarvik/devicecontroler.h>

#include <tarvik/auxscreencontrol.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/screencontrol.h>

#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>

#include <QDebug>

namespace Tarvik {

namespace {

// True when the screen has something on a bus: layers, BKG or logo, PVW then PGM.
bool usedByLayers(const Model::Screen& screen)
{
    return !screen.getPVWLayers().empty() || !screen.getPVWBKG().isNull() || !screen.getPVWLogo().isNull()
           || !screen.getPGMLayers().empty() || !screen.getPGMBKG().isNull() || !screen.getPGMLogo().isNull();
}

// The source type is tested along with the ID, because the number alone does not identify a
// screen: a layer of another source type with ID 3 does not show screen 3.
bool showsScreenBus(const Model::AuxLayer& layer, uchar screenKeyNo)
{
    const auto type = layer.getSourceType();
    return (type == Model::AuxLayer::ScreenPVWSource || type == Model::AuxLayer::ScreenPGMSource)
           && layer.getSourceId() == screenKeyNo;
}

// Removes the windows with MVRControl; the first failure ends it.
bool removeWindows(const std::shared_ptr<Model::MVR>& mvr, const QList<std::shared_ptr<Model::MVRItem>>& items)
{
    // With nothing to remove the call succeeds without building a control, so mvr may be null in
    // that case.
    if (items.isEmpty())
        return true;
    MVRControl control(mvr);
    for (const auto& item : items) {
        if (!control.removeItem(item))
            return false;
        // The window leaves the selection only after its removal has succeeded, so a window that
        // stays also stays selected.
        Model::object_brige::instance()->removeSelectedMVRItem(item);
    }
    return true;
}

} // namespace

// Empties the screen and then whatever shows it: windows in both multiviewers, then AUX layers on
// its PVW or PGM bus. The screen itself stays in the model. The first failure ends the call with
// false, and what was removed up to then is not restored.
bool DeviceControler::clearScreenContents(std::shared_ptr<Model::Screen> screen)
{
    if (!screen || !m_pDevice) {
        qWarning().noquote() << "Screen model is nullptr.";
        return false;
    }
    if (!ScreenControl(screen).clear()) {
        qWarning().noquote() << "Clear screen data failed.";
        return false;
    }
    const auto mvr1 = m_pDevice->getMVR1();
    const auto mvr2 = m_pDevice->getMVR2();
    const auto items1 = getMVRItems(mvr1, std::weak_ptr<Model::Screen>(screen));
    const auto items2 = getMVRItems(mvr2, std::weak_ptr<Model::Screen>(screen));
    if (!removeWindows(mvr1, items1)) {
        qWarning().noquote() << "Clear screen MVR1 data failed.";
        return false;
    }
    if (!removeWindows(mvr2, items2)) {
        qWarning().noquote() << "Clear screen MVR2 data failed.";
        return false;
    }
    for (const auto& aux : m_pDevice->getAuxScreens()) {
        AuxScreenControl control(aux);
        for (const auto& layer : aux->getLayers()) {
            // Only the layers showing this screen go; other layers of the same AUX screen are
            // kept.
            if (!showsScreenBus(*layer, screen->getKeyNo()))
                continue;
            if (!control.removeLayer(layer)) {
                qWarning().noquote() << "Clear screen AUX data failed.";
                return false;
            }
            Model::object_brige::instance()->removeSelectedAuxLayer(layer, aux);
        }
    }
    return true;
}

// Picks the clearing by the kind of screen. A screen without a parent device is refused before
// anything changes, and so is a type other than the two handled here.
bool DeviceControler::clearScreenContents(std::shared_ptr<Model::ScreenBase> base)
{
    if (!base) {
        qWarning().noquote() << "ScreenBase model is nullptr.";
        return false;
    }
    if (!base->getParent()) {
        qWarning().noquote() << "Device model is nullptr.";
        return false;
    }
    switch (base->getScreenType()) {
    case Model::ScreenBase::NormalScreen: {
        const auto screen = std::dynamic_pointer_cast<Model::Screen>(base);
        if (!screen) {
            qWarning().noquote() << "Transfer ScreenBase to Screen failed.";
            return false;
        }
        // The argument is now a pointer to Screen, so this calls the overload above and not this
        // method again.
        if (!clearScreenContents(screen)) {
            qWarning().noquote() << "Clear screen content failed.";
            return false;
        }
        return true;
    }
    case Model::ScreenBase::AuxScreenType: {
        const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(base);
        if (!aux)
            return false;
        // An AUX screen loses only its own layers; multiviewer windows are not searched here.
        if (!AuxScreenControl(aux).removeAllLayer(aux->getLayers())) {
            qWarning().noquote() << "Clear aux screen content failed.";
            return false;
        }
        return true;
    }
    default:
        return false;
    }
}

// Builds the question to ask before a screen is removed and changes nothing in the model. The text
// is emptied first, so after false the caller holds no leftover question.
bool DeviceControler::getClearScreenContentTips(std::shared_ptr<Model::ScreenBase> base, QString& text)
{
    text = QString();
    if (!base) {
        qWarning().noquote() << "ScreenBase model is nullptr.";
        return false;
    }
    const auto device = base->getParent();
    if (!device) {
        qWarning().noquote() << "Device model is nullptr.";
        return false;
    }
    // Only normal screens are checked for use; the others get the plain question at once.
    if (base->getScreenType() != Model::ScreenBase::NormalScreen) {
        text = tr("Are you sure to remove %1?").arg(base->getName());
        return true;
    }
    const auto screen = std::dynamic_pointer_cast<Model::Screen>(base);
    if (!screen) {
        qWarning().noquote() << "Transfer ScreenBase to Screen failed.";
        return false;
    }
    const bool layerUse = usedByLayers(*screen);
    // The enabled flag comes first, so windows of a switched-off multiviewer are neither searched
    // nor mentioned.
    const bool mvrUse = device->getMVREnabled()
                        && (!getMVRItems(device->getMVR1(), std::weak_ptr<Model::Screen>(screen)).isEmpty()
                            || !getMVRItems(device->getMVR2(), std::weak_ptr<Model::Screen>(screen)).isEmpty());
    if (!layerUse && !mvrUse) {
        text = tr("Are you sure to remove %1?").arg(screen->getName());
        return true;
    }
    // The sentence is put together from separately translated parts. Untranslated, a screen used
    // in both places gives "Screen is used in Layer,MVR. Are you sure to delete it?", and the
    // comma appears only when both apply.
    text = tr("Screen is used in ");
    if (layerUse)
        text += tr("Layer");
    if (layerUse && mvrUse)
        text += tr(",");
    if (mvrUse)
        text += tr("MVR");
    text += tr(". Are you sure to delete it?");
    return true;
}

// Works on the active device of the object brige, not on m_pDevice. Results of the single steps
// are not evaluated, so a failure on one screen does not stop the others.
void DeviceControler::cleanAllSCreen()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getScreens()) {
        // Both multiviewers: windows left behind would show a screen that is gone.
        if (device->getMVREnabled()) {
            removeWindows(device->getMVR1(), getMVRItems(device->getMVR1(), std::weak_ptr<Model::Screen>(screen)));
            removeWindows(device->getMVR2(), getMVRItems(device->getMVR2(), std::weak_ptr<Model::Screen>(screen)));
        }
        // The contents are cleared while the screen is still in the model, and only then is the
        // screen removed.
        ScreenControl(screen).clear();
        removeScreen(screen);
    }
    // The shared selection is reset last, so that it does not go on pointing at removed screens.
    auto* hub = Model::object_brige::instance();
    hub->clearScreenList(true);
    hub->setActivedScreen(std::weak_ptr<Model::Screen>());
}

// The counterpart for AUX screens, also on the active device: layers first, then the screen, and
// finally the list and the active AUX screen.
void DeviceControler::clearAllAuxScreen()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    for (const auto& aux : device->getAuxScreens()) {
        AuxScreenControl(aux).clearLayers();
        removeAuxScreen(aux);
    }
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList(true);
    hub->setActivedAuxScreen(std::weak_ptr<Model::AuxScreen>());
}

bool DeviceControler::checkAuxData()
{
    qDebug().noquote() << "[DeviceControler] check aux";
    const auto* cfg = config();
    // This also covers a missing device, as config() is null then, so m_pDevice can be used
    // without a test of its own below.
    if (!cfg) {
        qWarning().noquote() << "No device configuration information found. The device ModelId="
                             << (m_pDevice ? m_pDevice->getModelID() : 0);
        return false;
    }
    const auto slot = m_pDevice->getSlot(cfg->auxSlotNo);
    if (!slot) {
        qCritical().noquote() << "aux slot does not exist! ";
        return false;
    }
    // Exactly four connectors are expected on the AUX slot; three fail the check just as five do.
    if (slot->getConnectors().size() == 4) {
        qDebug().noquote() << "aux check success.";
        return true;
    }
    qCritical().noquote() << "aux Connectors size is not equal 4, it is " << slot->getConnectors().size();
    return false;
}

bool DeviceControler::checkInputUsed(unsigned char keyNo)
{
    const auto input = m_pDevice->findInput(keyNo);
    // An unknown key number, or an input without a slot, counts as used. True therefore does not
    // prove that something shows the input.
    if (!input || !input->getSlot())
        return true;
    // Layers are compared by the input their source ID resolves to, and the first match ends the
    // search.
    for (const auto& screen : m_pDevice->getScreens())
        for (const auto& layer : screen->getLayers())
            if (m_pDevice->findInput(layer->getLayerSource().second) == input)
                return true;
    // Each multiviewer on its own: an input shown only in MVR 2 is in use.
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()})
        if (mvr && !getMVRItems(mvr, input).isEmpty())
            return true;
    return false;
}

// Uses the same test as clearScreenContents, so true means there is an AUX layer that clearing
// this screen would remove.
bool DeviceControler::isScreenUsedInAux(std::shared_ptr<Model::Screen> screen)
{
    if (!screen || !m_pDevice)
        return false;
    for (const auto& aux : m_pDevice->getAuxScreens())
        for (const auto& layer : aux->getLayers())
            if (showsScreenBus(*layer, screen->getKeyNo()))
                return true;
    return false;
}

// Looks at the screen's own buses only, not at multiviewers or AUX screens. A null screen counts
// as unused.
bool DeviceControler::isScreenUsedInLayer(std::shared_ptr<Model::Screen> screen)
{
    return screen && usedByLayers(*screen);
}

} // namespace Tarvik
