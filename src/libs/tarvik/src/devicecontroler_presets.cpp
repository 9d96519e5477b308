// Capturing presets from the model, creating them on the device, and the screens a take
// acts on.

#include <tarvik/devicecontroler.h>

#include <control/operationinterface.h>
#include <model/objectbrige.h>

#include <QDebug>
#include <QTimer>

namespace Tarvik {

using Model::Preset;

QList<Model::PresetScreenElement> DeviceControler::buildPresetInfo(std::vector<std::shared_ptr<Model::Screen>> screens,
                                                                   Model::Preset::PresetType type)
{
    QList<Model::PresetScreenElement> elements;
    const bool freeLayout = m_pDevice && m_pDevice->deviceConfig().freeOutputPlacement;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        Model::PresetScreenElement e;
        e.m_keyNo = screen->getKeyNo();
        e.m_frame = screen->getFrameRate();
        if (freeLayout) {
            e.m_rows = 1;
            e.m_cols = screen->getOutputs().size();
        } else {
            e.m_rows = screen->getGrid().first;
            e.m_cols = screen->getGrid().second;
        }
        if (type == Preset::FromPVW || type == Preset::FromPGM) {
            const bool pvw = type == Preset::FromPVW;
            const Model::weak_materail bkg = pvw ? screen->getPVWBKG() : screen->getPGMBKG();
            const Model::weak_materail logo = pvw ? screen->getPVWLogo() : screen->getPGMLogo();
            if (pvw) {
                for (const auto& layer : screen->getPVWLayers())
                    e.m_layers.push_back(std::make_shared<Model::Layer>(*layer));
            } else {
                for (const auto& entry : screen->getPGMLayers())
                    e.m_layers.push_back(std::make_shared<Model::Layer>(*entry.first));
            }
            if (bkg) {
                e.m_bkg = Strell::strong_refrence<Model::Materail>(bkg);
                e.m_bkgKey = bkg->getKeyNo();
            }
            if (logo) {
                e.m_logo = Strell::strong_refrence<Model::Materail>(logo);
                e.m_logoKey = logo->getKeyNo();
                if (pvw)
                    e.m_pvwLogoPos = screen->getPVWLogoPos();
                else
                    e.m_pgmLogoPos = screen->getPGMLogoPos();
            }
        }
        elements.append(e);
    }
    return elements;
}

QList<Model::PresetAuxScreenElement> DeviceControler::createAuxScreenElement(
    std::vector<std::shared_ptr<Model::AuxScreen>> screens, Model::Preset::PresetType type)
{
    QList<Model::PresetAuxScreenElement> elements;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        Model::PresetAuxScreenElement e;
        e.m_keyNo = screen->getKeyNo();
        e.m_outputCount = uchar(screen->getOutputs().size());
        if (type == Preset::FromPVW || type == Preset::FromPGM) {
            const auto layers = type == Preset::FromPVW ? screen->getPVWLayers() : screen->getPGMLayers();
            for (const auto& layer : layers)
                if (layer)
                    e.m_layers.push_back(std::make_shared<Model::AuxLayer>(*layer));
        }
        elements.append(e);
    }
    return elements;
}

std::shared_ptr<Model::Preset> DeviceControler::createPreset(std::vector<std::shared_ptr<Model::Screen>> screens,
                                                             std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens,
                                                             Model::Preset::PresetType type, unsigned char number,
                                                             QString& error)
{
    if (!m_pDevice)
        return {};
    const auto elements = buildPresetInfo(screens, type);
    const auto auxElements = createAuxScreenElement(auxScreens, type);
    std::map<Preset::ParameterType, any> map;
    map[Preset::ParameterType(6)] = elements;
    map[Preset::ParameterType(12)] = auxElements;
    map[Preset::ParameterType(5)] = type;
    const auto preset = m_pDevice->addPreset(number, type);
    if (!preset)
        return {};
    preset->initPreset(elements);
    preset->initAuxParameter(auxElements);
    if (!OperationInterface::instance()->execCreateTask<Preset::ParameterType, Preset, Model::Device>(map, preset,
                                                                                                     m_pDevice, error)) {
        qCritical().noquote() << error;
        m_pDevice->removePreset(preset);
        return {};
    }
    qDebug().noquote() << QStringLiteral("[preset] save preset:%1").arg(number);
    for (const auto& e : elements)
        qDebug().noquote() << QStringLiteral("[preset] save  scrren info: [%1] [%2] [%3] [%4] [pvw:(x:%5,y:%6)],[pgm:(x:%7,y:%8)]")
                                  .arg(e.m_keyNo)
                                  .arg(e.m_layers.size())
                                  .arg(e.m_bkgKey)
                                  .arg(e.m_logoKey)
                                  .arg(e.m_pvwLogoPos.x())
                                  .arg(e.m_pvwLogoPos.y())
                                  .arg(e.m_pgmLogoPos.x())
                                  .arg(e.m_pgmLogoPos.y());
    return preset;
}

bool DeviceControler::isPresetExist(const QString& name)
{
    return m_pDevice && m_pDevice->containsPreset(name);
}

std::vector<std::shared_ptr<Model::Screen>> DeviceControler::getTakeScreens(Model::ScreenswitchEffect effect, bool tbar)
{
    std::vector<std::shared_ptr<Model::Screen>> result;
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device) {
        qWarning().noquote() << "Take operator ERROR: The device is empty.";
        return result;
    }
    if (device->isTaking()) {
        qWarning().noquote() << "Take operator ERROR: Please wait for the last operation to end.";
        return result;
    }
    const auto screens = hub->selectedScreen();
    const auto auxScreens = hub->selectedAuxScreen();
    if (screens.empty() && auxScreens.empty()) {
        qWarning().noquote() << "Take operator ERROR: The selected screens is empty.";
        return result;
    }
    bool tbarRunning = false;
    for (const auto& screen : screens) {
        if (!screen || screen->getOutputs().isEmpty() || screen->isPGMFrozen())
            continue;
        const int state = screen->getState();
        if (state == 0 || (state == 3 && tbar)) {
            result.push_back(screen);
            continue;
        }
        qWarning().noquote() << "Take operator ERROR:taking or TbarTaking, current operation:taking  forbidden"
                             << screen->getName() << screen->getKeyNo() << screen->getStateString();
        if (state == 3 && !tbar)
            tbarRunning = true;
    }
    if (tbarRunning)
        return result;
    for (const auto& aux : auxScreens) {
        if (!aux || aux->getOutputs().isEmpty())
            continue;
        auto standIn = std::make_shared<Model::Screen>();
        standIn->setParent(std::weak_ptr<Model::Device>(device));
        standIn->setSwitchEffect(effect);
        standIn->setKeyNo(aux->getKeyNo());
        standIn->setScreenType(Model::ScreenBase::AuxScreenType);
        result.push_back(standIn);
    }
    return result;
}

void DeviceControler::dropUnconfirmedTakeMark(QObject* context, const std::weak_ptr<Model::Device>& device, int effectMs)
{
    constexpr int kGraceMs = 5000;
    const auto armed = device.lock();
    if (!armed)
        return;
    const quint64 serial = armed->takeSerial();
    QTimer::singleShot(effectMs + kGraceMs, context, [device, serial] {
        const auto taking = device.lock();
        if (!taking || taking->takeSerial() != serial || !taking->isTaking())
            return;
        qWarning() << "take not confirmed by the device, take mark cleared";
        taking->endTake();
    });
}

} // namespace Tarvik
