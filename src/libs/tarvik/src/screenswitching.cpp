// Screen switching: take, cut, T-bar and fade to black, and the screen's switch state.

#include <tarvik/auxscreencontrol.h>
#include <tarvik/screencontrol.h>

#include <control/operationinterface.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>

#include <cmath>

namespace Tarvik {

using Model::Screen;
using Model::ScreenswitchEffect;
using ScreenList = std::vector<std::shared_ptr<Model::Screen>>;
using ScreenBatch = std::vector<std::pair<ScreenParameters, Screen*>>;

namespace {

bool sendBatch(const ScreenBatch& batch)
{
    QString error;
    if (OperationInterface::instance()->execUpdateTask(batch, error))
        return true;
    qCritical().noquote() << "failed, because" << error;
    return false;
}

bool atEnd(double position)
{
    return std::fabs(position - 1.0) < 1e-6;
}

// Sets `to` when the state is `from`; true when it did.
bool transition(Screen* screen, int from, int to)
{
    if (!screen || screen->getState() != from)
        return false;
    screen->setState(to);
    return true;
}

} // namespace

bool ScreenControl::startTake(bool)
{
    transition(m_pScreenInfo.get(), Screen::Idle, Screen::Take);
    return true;
}

bool ScreenControl::endTake()
{
    transition(m_pScreenInfo.get(), Screen::Take, Screen::Idle);
    return false;
}

bool ScreenControl::startCut()
{
    transition(m_pScreenInfo.get(), Screen::Idle, Screen::Cut);
    return true;
}

bool ScreenControl::endCut()
{
    transition(m_pScreenInfo.get(), Screen::Cut, Screen::Idle);
    return false;
}

bool ScreenControl::startTBar()
{
    return transition(m_pScreenInfo.get(), Screen::Idle, Screen::TBar);
}

bool ScreenControl::endTBar()
{
    return transition(m_pScreenInfo.get(), Screen::TBar, Screen::Idle);
}

bool ScreenControl::take(std::vector<std::shared_ptr<Model::Screen>> screens, Model::ScreenswitchEffect effect)
{
    if (screens.empty()) {
        qDebug() << "Take operator, but screen list is empty.";
        return false;
    }
    qDebug() << "Take operator, and screen list count is" << screens.size();
    ScreenBatch batch;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        ScreenParameters map;
        map[Screen::SwitchEffect] = effect;
        batch.emplace_back(std::move(map), screen.get());
        qDebug() << "Take operator, screen info:" << screen->getName() << screen->getKeyNo();
    }
    return sendBatch(batch);
}

bool ScreenControl::Cut(std::vector<std::shared_ptr<Model::Screen>> screens)
{
    qDebug() << "Cut operator, and screen list count is" << screens.size();
    std::vector<std::pair<Screen*, ScreenswitchEffect>> previous;
    ScreenswitchEffect cut;
    cut.setType(ScreenswitchEffect::Cut);
    ScreenBatch batch;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        previous.emplace_back(screen.get(), screen->getSwitchEffect());
        ScreenParameters map;
        map[Screen::SwitchEffect] = cut;
        batch.emplace_back(std::move(map), screen.get());
        qDebug() << "Cut operator, screen info:" << screen->getName() << screen->getKeyNo();
    }
    if (!sendBatch(batch))
        return false;

    batch.clear();
    for (const auto& entry : previous) {
        if (entry.first->getScreenType() != Model::ScreenBase::NormalScreen)
            continue;
        ScreenParameters map;
        map[Screen::RestoreEffectType] = entry.second.getType();
        batch.emplace_back(std::move(map), entry.first);
    }
    // The cut has happened; a refused restore only leaves the device's effect at cut.
    if (!batch.empty())
        sendBatch(batch);
    return true;
}

bool ScreenControl::setScreenState(const std::vector<std::shared_ptr<Model::Screen>>& screens, Model::Screen::state state,
                                   Model::ScreenswitchEffect effect)
{
    if (screens.empty())
        return false;
    if (state != Screen::Take) {
        for (const auto& screen : screens) {
            if (screen)
                screen->setState(state);
        }
        return true;
    }
    ScreenBatch batch;
    for (const auto& screen : screens) {
        if (!screen || screen->getScreenType() != Model::ScreenBase::NormalScreen)
            continue;
        const ScreenswitchEffect current = screen->getSwitchEffect();
        ScreenParameters map;
        if (effect.getType() != current.getType())
            map[Screen::EffectType] = effect.getType();
        if (effect.getSpeed() != current.getSpeed())
            map[Screen::SwitchSpeed] = effect.getSpeed();
        qDebug() << "Take operator, screen info:" << screen->getName() << screen->getKeyNo();
        // A screen that already has the effect has nothing to tell the device.
        if (!map.empty())
            batch.emplace_back(std::move(map), screen.get());
    }
    if (!batch.empty() && !sendBatch(batch))
        return false;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        ScreenswitchEffect current = screen->getSwitchEffect();
        bool changed = false;
        if (effect.getType() != current.getType()) {
            current.setType(effect.getType());
            changed = true;
        }
        if (effect.getSpeed() != current.getSpeed()) {
            current.setSpeed(effect.getSpeed());
            changed = true;
        }
        if (changed)
            screen->setSwitchEffect(current);
        screen->setState(Screen::Take);
    }
    return true;
}

bool ScreenControl::setTBarProcess(std::vector<std::shared_ptr<Model::Screen>> screens, double position)
{
    ScreenBatch batch;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        ScreenParameters map;
        map[Screen::TBarPosition] = position;
        batch.emplace_back(std::move(map), screen.get());
    }
    if (!sendBatch(batch))
        return false;

    const auto device = Model::object_brige::instance()->activeDevice();
    const bool end = atEnd(position);
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        const auto type = screen->getScreenType();
        if (type != Model::ScreenBase::NormalScreen && type != Model::ScreenBase::AuxScreenType)
            continue;
        // Repeated end positions (a lever held at its end) synchronise once. An AUX
        // stand-in is not in the device, so it keeps the position for this alone.
        const bool reached = end && !atEnd(screen->getTBarProcess());
        screen->setTBarProcess(position);
        if (!reached)
            continue;
        if (type == Model::ScreenBase::NormalScreen) {
            ScreenControl(screen).syncPGM();
        } else if (device) {
            if (auto aux = device->findAuxScreen(screen->getKeyNo()))
                AuxScreenControl(aux).syncPGM();
        }
    }
    return true;
}

void ScreenControl::setTBarProcess(double position)
{
    if (!m_pScreenInfo) {
        qCritical() << "m_pScreenInfo is nullptr.";
        return;
    }
    ScreenParameters map;
    map[Screen::TBarPosition] = position;
    QString error;
    if (OperationInterface::instance()->execUpdateTask(map, *m_pScreenInfo, error))
        m_pScreenInfo->setTBarProcess(position);
    else
        qCritical().noquote() << "failed, because" << error << identity() << position;
}

void ScreenControl::enableFTB(bool on)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return;
    }
    ScreenParameters map;
    map[Screen::FadeToBlack] = on ? 1 : 0;
    QString error;
    if (!OperationInterface::instance()->execUpdateTask(map, *m_pScreenInfo, error))
        qCritical().noquote() << "failed, because" << error << identity();
}

} // namespace Tarvik
