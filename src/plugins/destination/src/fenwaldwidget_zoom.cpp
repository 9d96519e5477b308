// Zooming the screen canvas, fitting it to the screens and keeping screens inside it.
#include "createscreenwidget.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include "screenscalewidget.h"
#include "zoomsteps.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <quisp/localwidget.h>

#include <QDebug>

#include <algorithm>

namespace Destination {
namespace Internal {

// Sets the view to an absolute factor. QGraphicsView::scale() multiplies into the current
// transform, so without the reset a view at 0.5 that is asked for 0.8 would end at 0.4.
void FenwaldWidget::applyScale(double factor, QGraphicsView* view)
{
    if (!view)
        return;
    view->resetTransform();
    view->scale(factor, factor);
}

void FenwaldWidget::on_buttonZoomIn_clicked()
{
    const double next = zoomInFactor(m_scale);
    // The same factor coming back means there is no further step. The exact comparison of doubles
    // then leaves the view alone and sends no signal.
    if (next == m_scale)
        return;
    m_scale = next;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
}

void FenwaldWidget::on_buttonZoomOut_clicked()
{
    const double next = zoomOutFactor(m_scale);
    if (next == m_scale)
        return;
    m_scale = next;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
}

void FenwaldWidget::slot_buttonAdaptClicked()
{
    // The factor is reset here as well as in adaptDisplayScreen(), because that method returns
    // early when there is no device or no screen, and the button should still bring the view back
    // to 1.0.
    m_scale = 1.0;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
    adaptDisplayScreen(m_graphicsView);
}

// Centres the view on the screens and shrinks it until they fit. It works on m_graphicsView,
// whichever view is passed in.
void FenwaldWidget::adaptDisplayScreen(QGraphicsView* view)
{
    Q_UNUSED(view)
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || device->getAllScreens().empty() || !m_graphicsView)
        return;
    // The view must be at factor 1.0 before anything is measured: the visible area below and the
    // later ratio both compare viewport pixels with scene units one to one.
    m_scale = 1.0;
    applyScale(m_scale, m_graphicsView);
    emit signal_setScaleText(scaleText(m_scale));
    const QRectF visible(m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().topLeft()),
                         m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().bottomRight()));
    const auto all = device->getAllScreens();
    if (all.size() == 1) {
        const auto& screen = all.front();
        Fenwald::ScreenLayoutWidget* item = findScreenLayoutWidget(screen);
        // A single screen that is not wholly visible is moved to (32, 32) with its size kept. The
        // model and the item are both set, so that they agree on the new place.
        if (item && !visible.contains(QRectF(screen->rect()))) {
            QRect rect = screen->rect();
            rect.moveTopLeft(QPoint(32, 32));
            if (auto regular = std::dynamic_pointer_cast<Model::Screen>(screen))
                Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
            else if (auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen))
                Tarvik::AuxScreenControl(aux).updateModelData({{Model::AuxScreen::Rect, rect}}, true);
            item->setPos(32, 32);
        }
    }
    if (!m_pScreenControl) {
        qDebug() << "m_pScreenControl is null";
        return;
    }
    QRectF united;
    for (Fenwald::ScreenLayoutWidget* item : m_pScreenControl->getItems())
        united = united.united(item->mapRectToScene(item->rect()));
    // Without items, or with items of no size, the union is empty and the ratio below would divide
    // by zero.
    if (united.isEmpty())
        return;
    m_graphicsView->centerOn(united.center());
    const QRectF port(m_graphicsView->viewport()->rect());
    // The tighter direction decides: a 1000 x 600 viewport and screens covering 2000 x 900 give
    // min(0.67, 0.5) = 0.5. A ratio of 1 or more leaves the factor at 1.0, so small screens are
    // not enlarged.
    const double ratio = std::min(port.height() / united.height(), port.width() / united.width());
    if (ratio < 1) {
        m_scale = fitFactor(ratio);
        applyScale(m_scale, m_graphicsView);
        emit signal_setScaleText(scaleText(m_scale));
    }
}

// Tests the item's right and bottom edges against the scene. Touching the edge still counts as
// inside: in a scene from 0 to 1000, an item at 900 is inside with a width of 100 and outside with
// 101. Without an item or a canvas the answer is false.
bool FenwaldWidget::isOutsideScene(Fenwald::ScreenLayoutWidget* item) const
{
    if (!item || !m_pScreenControl)
        return false;
    const QRectF s = m_pScreenControl->scene()->sceneRect();
    const QPointF p = item->scenePos();
    const QSizeF size = item->rect().size();
    return p.x() + size.width() - s.x() > s.width() || p.y() + size.height() - s.y() > s.height();
}

void FenwaldWidget::fixScreenSize(Fenwald::ScreenLayoutWidget* item)
{
    qDebug() << "fixed screen size";
    if (!item || !m_pScreenControl)
        return;
    const QRectF s = m_pScreenControl->scene()->sceneRect();
    const QPointF p = item->scenePos();
    // The grid's two counts go into the fit because the result is the size of one cell, not of the
    // whole screen. That cell size is kept in m_screenItemSize and is the starting value of the
    // next fit.
    const auto grid = item->getGrid();
    const FittedSize fitted = fitItemSize(s, p, item->rect().size(), grid.first, grid.second, m_screenItemSize);
    m_screenItemSize = fitted.itemSize;
    if (!m_pScreenControl->getItems().contains(item))
        return;
    // A direction that had to be fitted also moves the item to 16 units inside the scene's edge;
    // the other coordinate stays.
    if (fitted.widthFitted)
        item->setPos(s.x() + 16, item->pos().y());
    if (fitted.heightFitted)
        item->setPos(item->pos().x(), s.y() + 16);
    item->resizeByItem(m_screenItemSize, true);
    auto regular = std::dynamic_pointer_cast<Model::Screen>(layoutScreen(item));
    if (!regular)
        return;
    // Read after the move and the resize, so the model receives the final rectangle. Screens that
    // are not a Model::Screen have already returned and are not written back.
    const QRect rect(item->pos().toPoint(), item->getItemSize().toSize());
    Tarvik::ScreenControl(regular).updateModelData({{Model::Screen::CanvasRect, rect}}, true);
}

} // namespace Internal
} // namespace Destination
