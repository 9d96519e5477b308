#pragma once
// Pieces the screen controller's source files share.

#include <tarvik/screencontrol.h>

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {
namespace Internal {

using LayerList = std::vector<std::shared_ptr<Model::Layer>>;

template<class Pairs>
LayerList layersOf(const Pairs& pairs)
{
    LayerList layers;
    layers.reserve(pairs.size());
    for (const auto& entry : pairs)
        layers.push_back(entry.first);
    return layers;
}

// One device call for a batch of screen maps; a refusal is logged with the details.
bool sendScreenBatch(const std::vector<std::pair<ScreenParameters, Model::Screen*>>& batch,
                     const QString& details = QString());

} // namespace Internal
} // namespace Tarvik
