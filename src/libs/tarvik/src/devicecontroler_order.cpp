// Screen stacking order, and carrying renamed inputs and screens to the AUX layers and
// multiviewer labels that show them.

#include <tarvik/devicecontroler.h>

#include <tarvik/auxlayercontrol.h>
#include <tarvik/mvrcontrol.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

namespace {

void renumber(const std::vector<std::shared_ptr<Model::Screen>>& screens)
{
    int z = 0;
    for (const auto& screen : screens)
        screen->setZOrder(z++);
}

} // namespace

void DeviceControler::reorderScreens()
{
    if (!m_pDevice)
        return;
    auto screens = m_pDevice->getScreens();
    sortScreensByZOrder(screens);
    renumber(screens);
}

void DeviceControler::topScreenZorder(std::weak_ptr<Model::Screen> weakScreen)
{
    const auto top = weakScreen.lock();
    if (!top || !m_pDevice)
        return;
    auto screens = m_pDevice->getScreens();
    screens.erase(std::remove(screens.begin(), screens.end(), top), screens.end());
    sortScreensByZOrder(screens);
    screens.push_back(top);
    renumber(screens);
}

bool DeviceControler::renameAuxLayers(const std::vector<std::pair<std::shared_ptr<Model::AuxLayer>, QString>>& renames)
{
    for (const auto& rename : renames) {
        // A layer that already carries the name is not sent again.
        if (rename.first->getName() == rename.second)
            continue;
        AuxLayerParameters map;
        map[Model::AuxLayer::ParameterType(3)] = rename.second;
        if (!AuxLayerControl(rename.first).updateLayerData(map, true)) {
            qCritical().noquote() << "update aux layer name failed.";
            return false;
        }
    }
    return true;
}

bool DeviceControler::updateAuxInputName(Model::weak_RInput input)
{
    if (!input || !m_pDevice)
        return false;
    std::vector<std::pair<std::shared_ptr<Model::AuxLayer>, QString>> renames;
    for (const auto& aux : m_pDevice->getAuxScreens())
        for (const auto& layer : aux->getLayers())
            if (layer->getSourceType() == Model::AuxLayer::InputSource && layer->getSourceId() == input->getKeyNo())
                renames.emplace_back(layer, input->getName());
    return renameAuxLayers(renames);
}

bool DeviceControler::updateAuxScreenName(std::weak_ptr<Model::ScreenBase> weakScreen)
{
    const auto screen = weakScreen.lock();
    if (!screen || !m_pDevice)
        return false;
    // AUX layers show a screen's buses only; an AUX screen's key number is one of its own
    // kind and names the screen of the same number otherwise.
    if (screen->getScreenType() != Model::ScreenBase::NormalScreen)
        return true;
    std::vector<std::pair<std::shared_ptr<Model::AuxLayer>, QString>> renames;
    for (const auto& aux : m_pDevice->getAuxScreens())
        for (const auto& layer : aux->getLayers()) {
            if (layer->getSourceId() != screen->getKeyNo())
                continue;
            if (layer->getSourceType() == Model::AuxLayer::ScreenPVWSource)
                renames.emplace_back(layer, screen->getName() + QStringLiteral("-PVW"));
            else if (layer->getSourceType() == Model::AuxLayer::ScreenPGMSource)
                renames.emplace_back(layer, screen->getName() + QStringLiteral("-PGM"));
        }
    return renameAuxLayers(renames);
}

bool DeviceControler::updateMvrInputName(Model::weak_RInput input)
{
    if (!m_pDevice || !m_pDevice->getMVR1() || !m_pDevice->getMVR2())
        qWarning().noquote() << "device mvr1 and mvr2 is null";
    if (!input || !m_pDevice)
        return false;
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        MVRControl control(mvr);
        if (mvr && control.isExistenceInput(input))
            return control.changeMvrUmd(input);
    }
    return false;
}

bool DeviceControler::updateMvrScreenName(std::weak_ptr<Model::ScreenBase> screen)
{
    if (!m_pDevice || !m_pDevice->getMVR1() || !m_pDevice->getMVR2())
        qWarning().noquote() << "device mvr1 and mvr2 is null";
    if (screen.expired() || !m_pDevice)
        return false;
    // Multiviewer windows show a screen's buses only (see updateAuxScreenName).
    if (screen.lock()->getScreenType() != Model::ScreenBase::NormalScreen)
        return true;
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        MVRControl control(mvr);
        if (mvr && control.isExistenceScreen(screen))
            control.changeMvrUmd(screen);
    }
    return true;
}

bool DeviceControler::updateMvrScreenAoi(std::weak_ptr<Model::ScreenBase> screen)
{
    if (!m_pDevice || !m_pDevice->getMVR1() || !m_pDevice->getMVR2())
        qWarning().noquote() << "device mvr1 and mvr2 is null";
    if (screen.expired() || !m_pDevice)
        return false;
    for (const auto& mvr : {m_pDevice->getMVR1(), m_pDevice->getMVR2()}) {
        MVRControl control(mvr);
        if (mvr && control.isExistenceScreen(screen))
            control.updateMvrScreenAoi(screen);
    }
    return true;
}

} // namespace Tarvik
