#pragma once
// Pieces the screen operation widget's source files share.

#include <model/layer.h>

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QVariant>

#include <memory>

namespace Programming {
namespace Internal {
namespace ScreenOperateParts {

using Model::Layer;

// The layer a canvas item stands for (its "DataPtr" property), or none.
inline std::shared_ptr<Layer> layerOf(const QGraphicsItem* item)
{
    const QGraphicsObject* object = item ? const_cast<QGraphicsItem*>(item)->toGraphicsObject() : nullptr;
    return object ? object->property("DataPtr").value<std::shared_ptr<Layer>>() : std::shared_ptr<Layer>();
}

} // namespace ScreenOperateParts
} // namespace Internal
} // namespace Programming
