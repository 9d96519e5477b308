#include "tbarscreens.h"

#include <model/objectbrige.h>
#include <tarvik/screencontrol.h>

#include <QDebug>

#include <cmath>

namespace Gulvar {
namespace Internal {

bool startTBarStandIn(Model::Screen& screen)
{
    if (screen.getState() != Model::Screen::Idle)
        return false;
    screen.setState(Model::Screen::TBar);
    return true;
}

bool endTBarStandIn(Model::Screen& screen)
{
    if (screen.getState() != Model::Screen::TBar)
        return false;
    screen.setState(Model::Screen::Idle);
    return true;
}

bool setTBarProcessStandIn(const std::vector<std::shared_ptr<Model::Screen>>& screens, double position)
{
    std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Model::Screen>>> batch;
    for (const auto& screen : screens) {
        if (!screen)
            continue;
        Tarvik::ScreenParameters map;
        map[Model::Screen::TBarPosition] = position;
        batch.emplace_back(map, screen);
    }
    if (batch.empty() || !Tarvik::ScreenControl::updateModelData(batch))
        return false;
    for (const auto& entry : batch) {
        entry.second->setTBarProcess(position);
        if (std::fabs(position - 1.0) < 1e-6)
            Tarvik::ScreenControl(entry.second).syncPGM();
    }
    return true;
}

std::vector<std::shared_ptr<Model::Screen>> getTBarScreensStandIn(const std::shared_ptr<Model::Device>& device)
{
    std::vector<std::shared_ptr<Model::Screen>> result;
    if (!device)
        return result;
    for (const auto& screen : Model::object_brige::instance()->selectedScreen()) {
        if (!screen || screen->getParent() != device || screen->getOutputs().isEmpty() || screen->isPGMFrozen())
            continue;
        const int state = screen->getState();
        if (state == Model::Screen::Idle || state == Model::Screen::TBar)
            result.push_back(screen);
    }
    return result;
}

} // namespace Internal
} // namespace Gulvar
