/*
 * Places a device-panel pop-up under an item of a graphics view and marks an output's connectors
 * on it. The caller owns the pop-up through the unique_ptr it passes in; showLocationPopup fills
 * that pointer, and replaces the pop-up when the model id kept on it as a property differs from
 * the device's. The item's corner goes from item to scene to viewport to global coordinates before
 * keepInside shifts it.
 */
#include "locationpopup.h"

#include <model/device.h>
#include <model/output.h>
#include <quisp/localwidget.h>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>

namespace Destination {
namespace Internal {

namespace {
const char kModelId[] = "modelId";
}

QPoint keepInside(QPoint p, const QSize& size, const QRect& area)
{
    // Taken from x plus width because QRect::right() is one less: in an area from 0 to 1920, x
    // 1800 with width 300 passes the edge by 180 and becomes 1620.
    const int overX = p.x() + size.width() - (area.x() + area.width());
    if (overX > 0)
        p.rx() -= overX;
    const int overY = p.y() + size.height() - (area.y() + area.height());
    if (overY > 0)
        p.ry() -= overY;
    return p;
}

void showLocationPopup(std::unique_ptr<Quisp::LocalWidget>& popup, const std::shared_ptr<Model::Device>& device,
                       Model::Output* output, const QGraphicsItem* item, const QGraphicsView* view)
{
    if (!device || !item || !view)
        return;
    quint16 modelId = device->getModelID();
    if (popup && popup->property(kModelId).toUInt() != modelId)
        popup.reset();
    if (!popup) {
        popup.reset(new Quisp::LocalWidget(modelId, Quisp::Constants::PanelItemType(20), nullptr));
        popup->setProperty(kModelId, uint(modelId));
    }
    popup->initPanelScene();
    popup->setCurrentConnector(output ? output->findIOPropertyConnector() : QList<std::shared_ptr<Model::Connector>>());
    const QPointF corner = item->mapToScene(item->boundingRect().bottomLeft());
    QPoint p = view->viewport()->mapToGlobal(view->mapFromScene(corner));
    popup->setWindowFlags(popup->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        p = keepInside(p, popup->size(), screen->geometry());
    popup->move(p);
    popup->show();
    popup->setFocus(Qt::OtherFocusReason);
}

} // namespace Internal
} // namespace Destination
