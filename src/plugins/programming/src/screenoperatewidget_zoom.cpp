// Zooming the PGM and PVW canvases, linking their views and showing or hiding either.
#include "screenoperatewidget.h"

#include "screenoperatewidgetform.h"
#include "screenoperatewidgetparts.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/panel.h>

#include <korvoechovideo/pixmapreader.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <tarvik/screencontrol.h>

#include <QScrollBar>

#include <set>

namespace Helpers = Programming::Internal::CanvasHelpers;

// Changes the scale of the PGM and PVW views in steps of 0.25 between 0.25 and 1.5, and keeps
// their scroll positions together. A zoom slot checks the limit, stores the new scale and calls
// zoomView, repeating this for the other view when the lock button is checked. zoomView suspends
// the scroll links and range handlers while it rescales, then restores both. The show and hide
// methods switch a view, its button icon and the layout stretch.
void ScreenOperateWidget::slot_PGMZoomIn()
{
    const double f = m_pgmScale + 0.25;
    if (f > 1.5)
        return;
    m_pgmScale = f;
    zoomView(m_pgmScale, ui->PGM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pvwScale = m_pgmScale;
        zoomView(m_pvwScale, ui->PVM);
    }
}

// A step that would pass the limit is refused before anything is stored. From 0.5 one step gives
// 0.25; the next would give 0, which would collapse the view.
void ScreenOperateWidget::slot_PGMZoomOut()
{
    const double f = m_pgmScale - 0.25;
    if (f < 0.25)
        return;
    m_pgmScale = f;
    zoomView(m_pgmScale, ui->PGM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pvwScale = m_pgmScale;
        zoomView(m_pvwScale, ui->PVM);
    }
}

// With the lock checked, PGM takes over the new PVW scale itself and not just the step: PVW going
// from 1.0 to 1.25 also brings a PGM at 0.5 to 1.25.
void ScreenOperateWidget::slot_PVWZoomIn()
{
    const double f = m_pvwScale + 0.25;
    if (f > 1.5)
        return;
    m_pvwScale = f;
    zoomView(m_pvwScale, ui->PVM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pgmScale = m_pvwScale;
        zoomView(m_pgmScale, ui->PGM);
    }
}

void ScreenOperateWidget::slot_PVWZoomOut()
{
    const double f = m_pvwScale - 0.25;
    if (f < 0.25)
        return;
    m_pvwScale = f;
    zoomView(m_pvwScale, ui->PVM);
    if (ui->buttonLockPGM->isChecked()) {
        m_pgmScale = m_pvwScale;
        zoomView(m_pgmScale, ui->PGM);
    }
}

void ScreenOperateWidget::slot_PGMZoomReset()
{
    m_pgmScale = 1.0;
    resetViewZoom(ui->PGM);
}

void ScreenOperateWidget::slot_PVWZoomReset()
{
    m_pvwScale = 1.0;
    resetViewZoom(ui->PVM);
}

// Goes back to the identity transform, which matches the 1.0 its callers store, so the next zoom
// step starts from the scale on display.
void ScreenOperateWidget::resetViewZoom(QGraphicsView* view)
{
    view->resetTransform();
}

void ScreenOperateWidget::zoomView(double scale, QGraphicsView* view)
{
    const auto fraction = [](const QScrollBar* bar) {
        // A bar with no range counts as centred, which also avoids dividing by zero.
        const int range = bar->maximum() - bar->minimum();
        return range >= 1 ? double(bar->value() - bar->minimum()) / range : 0.5;
    };
    QScrollBar* ph = ui->PVM->horizontalScrollBar();
    QScrollBar* pv = ui->PVM->verticalScrollBar();
    // The fractions must be read before the transform changes, because scaling alters the bar
    // ranges. A PVM bar at 100 of 0 to 400 gives 0.25; if its range grows to 800, it is put at
    // 200.
    const double fx = fraction(ph);
    const double fy = fraction(pv);
    // With links and range handlers off, the bar changes caused by scaling neither move the other
    // view nor trigger centerViews halfway through.
    setViewsLinked(false);
    disconnectRangeChanges();
    view->resetTransform();
    view->scale(scale, scale);
    view->horizontalScrollBar()->setValue(int((ph->maximum() - ph->minimum()) * fx + ph->minimum()));
    view->verticalScrollBar()->setValue(int((pv->maximum() - pv->minimum()) * fy + pv->minimum()));
    setViewsLinked(true);
    connectRangeChanges();
}

// Drops earlier handles first, so repeated calls don't make centerViews run several times per
// change.
void ScreenOperateWidget::connectRangeChanges()
{
    disconnectRangeChanges();
    for (QScrollBar* bar : {ui->PVM->horizontalScrollBar(), ui->PVM->verticalScrollBar(),
                            ui->PGM->horizontalScrollBar(), ui->PGM->verticalScrollBar()})
        m_rangeConnections.push_back(connect(bar, &QAbstractSlider::rangeChanged, this, [this] { centerViews(); }));
}

void ScreenOperateWidget::disconnectRangeChanges()
{
    for (const auto& c : m_rangeConnections)
        QObject::disconnect(c);
    m_rangeConnections.clear();
}

// Removes the old links in both cases, so linking twice doesn't stack connections.
void ScreenOperateWidget::setViewsLinked(bool linked)
{
    ui->buttonLockPGM->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_unlock"), QString()));
    for (const auto& c : m_linkConnections)
        QObject::disconnect(c);
    m_linkConnections.clear();
    m_viewsLinked = linked;
    if (!linked)
        return;
    ui->buttonLockPGM->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_lock"), QString()));
    QScrollBar* vh = ui->PVM->horizontalScrollBar();
    QScrollBar* vv = ui->PVM->verticalScrollBar();
    QScrollBar* gh = ui->PGM->horizontalScrollBar();
    QScrollBar* gv = ui->PGM->verticalScrollBar();
    // PGM is aligned to PVM before the links exist. Otherwise a shorter PGM range would clamp the
    // value and send it back to PVM.
    gh->setValue(vh->value());
    gv->setValue(vv->value());
    // The links run both ways without looping, because a bar signals only when its value really
    // changes. If PVM moves to 300 while PGM goes from 150 to its maximum of 200, PVM is pulled
    // back to 200 and it ends there.
    m_linkConnections.push_back(connect(vh, &QAbstractSlider::valueChanged, this, [gh](int v) { gh->setValue(v); }));
    m_linkConnections.push_back(connect(vv, &QAbstractSlider::valueChanged, this, [gv](int v) { gv->setValue(v); }));
    m_linkConnections.push_back(connect(gh, &QAbstractSlider::valueChanged, this, [vh](int v) { vh->setValue(v); }));
    m_linkConnections.push_back(connect(gv, &QAbstractSlider::valueChanged, this, [vv](int v) { vv->setValue(v); }));
}

// A hidden view's frame gets stretch 0, leaving the spare height to the other. Call it after show
// or hide, since it reads the current visibility.
void ScreenOperateWidget::updateViewStretch()
{
    ui->verticalLayout_3->setStretchFactor(ui->framePGM, ui->PGM->isVisible() ? 1 : 0);
    ui->verticalLayout_3->setStretchFactor(ui->framePVW, ui->PVM->isVisible() ? 1 : 0);
}

void ScreenOperateWidget::showPGMView()
{
    ui->PGM->setFocus(Qt::OtherFocusReason);
    ui->PGM->show();
    setViewsLinked(true);
    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::showPVWView()
{
    ui->PVM->setFocus(Qt::OtherFocusReason);
    ui->PVM->show();
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_shrink"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::hidePGMView()
{
    // Focus moves to PVM before PGM is hidden, so Qt doesn't have to pick the next focus widget
    // itself.
    ui->PVM->setFocus(Qt::OtherFocusReason);
    ui->PGM->hide();
    setViewsLinked(false);
    ui->toolButton_pgmExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_expand"), QString()));
    updateViewStretch();
}

void ScreenOperateWidget::hidePVWView()
{
    ui->PGM->setFocus(Qt::OtherFocusReason);
    ui->PVM->hide();
    ui->toolButton_pvwExpand->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("layer_expand"), QString()));
    updateViewStretch();
}

// Adds this widget and the side to the signal, so a receiver can tell which canvas of which widget
// changed focus.
void ScreenOperateWidget::slot_PVWfocusChanged(bool focused)
{
    emit signal_focusChanged(this, PVW, focused);
}

void ScreenOperateWidget::slot_PGMfocusChanged(bool focused)
{
    emit signal_focusChanged(this, PGM, focused);
}
