#pragma once
// The device-panel pop-up that shows where an output's connectors sit, opened from the
// location mark of an output item on a canvas.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QGraphicsItem;
class QGraphicsView;

namespace Model {
class Device;
class Output;
} // namespace Model

namespace Quisp {
class LocalWidget;
}

namespace Destination {
namespace Internal {

// Moves p left and up by what a pop-up of the size would pass the area's right and
// bottom edges.
QPoint keepInside(QPoint p, const QSize& size, const QRect& area);

// Shows the pop-up below the item's bottom-left corner, inside the screen under that
// point, with the output's connectors marked. The pop-up is made on first use and made
// anew when the device's model differs from the one it draws.
void showLocationPopup(std::unique_ptr<Quisp::LocalWidget>& popup, const std::shared_ptr<Model::Device>& device,
                       Model::Output* output, const QGraphicsItem* item, const QGraphicsView* view);

} // namespace Internal
} // namespace Destination
