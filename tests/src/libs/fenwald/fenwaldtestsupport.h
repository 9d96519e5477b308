#pragma once
// Helpers of the canvas tests: a shown view of a given size and saving what a view drew.

#include <testoutput.h>

#include <QApplication>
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

} // namespace fenwaldtest
