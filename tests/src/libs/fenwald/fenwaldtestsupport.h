#pragma once
// Helpers of the canvas tests: a shown view of a given size, saving what a view drew, and
// mouse events sent to a scene.

#include <testoutput.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <memory>

namespace fenwaldtest {

inline std::unique_ptr<QGraphicsView> makeView(int w, int h)
{
    auto view = std::make_unique<QGraphicsView>();
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->resize(w, h);
    view->show();
    QApplication::processEvents();
    return view;
}

// Renders a scene rectangle to <build>/test-output/fenwald/<name>.png.
inline QImage saveScene(QGraphicsScene* scene, const QRectF& source, const QSize& size, const QString& name)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    scene->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), source);
    p.end();
    image.save(tiventest::testOutputFile(QStringLiteral("fenwald"), name + ".png"));
    return image;
}

// A mouse event of one button, pressed at `pressedAt`, as the view sends it to the scene.
inline void sendMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button,
                      const QPointF& pressedAt)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(scenePos.toPoint());
    event.setLastScenePos(pressedAt);
    event.setLastScreenPos(pressedAt.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setButtonDownScenePos(button, pressedAt);
    event.setButtonDownScreenPos(button, pressedAt.toPoint());
    QApplication::sendEvent(scene, &event);
}

} // namespace fenwaldtest
