/*
 * Gives the device panel tests a fixture with the panel catalogues installed and helpers that
 * drive a graphics item or scene without a view. Pictures are painted over black, and mouse events
 * are built by hand and sent straight to the scene, so their delivery is over when the helper
 * returns.
 */
#pragma once
// Shared set-up of the device panel tests: the model fixture with the panel catalogues,
// painting an item into an image, and sending scene events.

#include "paneldevice.h"
#include "modelfixture.h"
#include "testoutput.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace paneltest {

class PanelTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        Model::testing::installPanelCatalogues();
    }
};

inline QImage paintItem(QGraphicsItem* item, const QSize& size = QSize(800, 600))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return image;
}

inline void release(QGraphicsScene& scene, const QPointF& pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setScenePos(pos);
    event.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

inline void hoverTo(QGraphicsScene& scene, const QPointF& pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
    event.setScenePos(pos);
    // With no button held, the scene treats the move as hovering and not as a drag.
    event.setButtons(Qt::NoButton);
    QCoreApplication::sendEvent(&scene, &event);
}

inline void saveScene(QGraphicsScene& scene, const QString& library, const QString& name)
{
    const QRectF r = scene.sceneRect();
    QImage image(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Maps the scene rectangle to the image's origin, so a scene that starts at (100, 50) is not
    // shifted in the picture.
    scene.render(&painter, QRectF(QPointF(0, 0), r.size()), r);
    painter.end();
    image.save(tiventest::testOutputFile(library, name));
}

} // namespace paneltest
