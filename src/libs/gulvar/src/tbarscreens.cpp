/*
 * Picks the selected screens that can follow a T-bar move, in the order of the selection; a null
 * device gives an empty list.
 */
#include "tbarscreens.h"

#include <model/objectbrige.h>

namespace Gulvar {
namespace Internal {

std::vector<std::shared_ptr<Model::Screen>> getTBarScreensStandIn(const std::shared_ptr<Model::Device>& device)
{
    std::vector<std::shared_ptr<Model::Screen>> result;
    if (!device)
        return result;
    for (const auto& screen : Model::object_brige::instance()->selectedScreen()) {
        // The parent test drops screens that are selected but belong to another device.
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
