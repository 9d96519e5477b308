#pragma once
// What the drivers of the programming page's pictures read of the window and how they put
// a picture on a canvas: the shown widget of a name, the tiles of the BKG and logo bars,
// the device's materials as "name:key:wxh", the picture items of a canvas, and a tile's
// payload dropped on a view. Header only.
#include <fenwald/imageitem.h>
#include <model/materail.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMimeData>
#include <QStringList>
#include <QToolButton>

#include <vector>

namespace tiventest::pictures {

// Stacking of the BKG and the logo on a canvas.
constexpr int kBKGZ = 8;
constexpr int kLogoZ = 32;

// The first visible widget under `root` of that class and object name; null when none.
template <class T>
T* shown(QWidget* root, const char* name)
{
    for (T* w : root->findChildren<T*>(QLatin1String(name)))
        if (w->isVisible())
            return w;
    return nullptr;
}

// The names of the material tiles the bar (frameBKG or frameLogo) shows, in its order.
inline QStringList tiles(QWidget* window, const char* bar)
{
    QStringList out;
    QWidget* frame = shown<QWidget>(window, bar);
    for (QToolButton* b : frame ? frame->findChildren<QToolButton*>() : QList<QToolButton*>())
        if (b->property("materailTile").toBool() && b->isVisible())
            out << b->toolTip();
    return out;
}

inline Model::weak_materail named(const std::vector<Model::weak_materail>& list, const QString& name)
{
    for (const auto& m : list)
        if (m.data() && m.data()->getName() == name)
            return m;
    return {};
}

inline QString nameOf(const Model::weak_materail& m) { return m.data() ? m.data()->getName() : QStringLiteral("none"); }

// "name:key:wxh" of each material, joined by ";".
inline QString materials(const std::vector<Model::weak_materail>& list)
{
    QStringList out;
    for (const auto& m : list)
        if (const Model::Materail* p = m.data())
            out << QStringLiteral("%1:%2:%3x%4").arg(p->getName()).arg(p->getKeyNo()).arg(p->size().width()).arg(p->size().height());
    return out.join(';');
}

// The shown picture items of that stacking on the canvas, as their scene rectangles
// "x,y wxh" joined by ";"; empty when there is none.
inline QString itemOf(QGraphicsView* view, int z)
{
    QStringList out;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (item->type() != Fenwald::ImageItemType || !item->isVisible() || qRound(item->zValue()) != z)
            continue;
        const QRectF r = item->sceneBoundingRect();
        out << QStringLiteral("%1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
    }
    return out.join(';');
}

// The material tile's payload dragged onto the view at `at` (viewport coordinates) and
// dropped there; false, and the drag left, when the view did not take it.
inline bool dropMaterial(QGraphicsView* view, const Model::weak_materail& material, const QPoint& at)
{
    QMimeData data;
    data.setData(QStringLiteral("application/tiven.interface.materail"),
                 QStringLiteral("%1,%2").arg(material->getKeyNo()).arg(int(material->getType())).toUtf8());
    QWidget* viewport = view->viewport();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QApplication::processEvents();
    return true;
}

} // namespace tiventest::pictures
