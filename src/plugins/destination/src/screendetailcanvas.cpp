// The screen detail canvas filled from the model: the layout item of the shown screen,
// its output items, the connections to both, the output strip and the zoom bar.
#include "screendetailview.h"

#include "destinationpagefactory.h"
#include "screendetailgeometry.h"
#include "screenscalewidget.h"
#include "zoomsteps.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <tarvik/outputcontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Name of the dynamic property that ties a canvas item to its model object. Layout items hold a
// screen under it and tiles an output, so the readers below check the stored type before they
// unpack it.
const char kDataPtr[] = "DataPtr";
const QColor kPanelBackground(23, 23, 25, 255);
// Centred on the origin. Canvas units are tenths of output pixels, so this spans -65540 to 65540
// pixels both ways and leaves room for outputs at negative positions.
const QRectF kLargeScene(-6554, -6554, 13108, 13108);

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

// Outputs at their own places: the screen item keeps no grid cell, whose default size would
// otherwise show, and takes the size of its tiles; without tiles it draws nothing.
void fitLayoutToTiles(Fenwald::ScreenLayoutWidget* layout)
{
    layout->setGrid(0, 0);
    layout->resizeByItem(true);
}

} // namespace

// The property holds a shared pointer, so the item shares ownership of the screen for as long as
// the property is set. findLayoutWidget finds the item again through it.
void ScreenDetailView::setLayoutScreen(Fenwald::ScreenLayoutWidget* item, const std::shared_ptr<Model::ScreenBase>& screen)
{
    if (item)
        item->setProperty(kDataPtr, QVariant::fromValue(screen));
}

std::shared_ptr<Model::ScreenBase> ScreenDetailView::layoutScreen(const Fenwald::ScreenLayoutWidget* item)
{
    if (!item)
        return {};
    const QVariant value = item->property(kDataPtr);
    // An unset property, or one that holds a tile's output, has another type id and gives an empty
    // pointer instead of a conversion.
    if (value.userType() != qMetaTypeId<std::shared_ptr<Model::ScreenBase>>())
        return {};
    return value.value<std::shared_ptr<Model::ScreenBase>>();
}

void ScreenDetailView::setItemOutput(Fenwald::ScreenItemWidget* item, const Model::weak_ROutput& output)
{
    if (item)
        item->setProperty(kDataPtr, QVariant::fromValue(output));
}

Model::weak_ROutput ScreenDetailView::itemOutput(const Fenwald::ScreenItemWidget* item)
{
    if (!item)
        return {};
    const QVariant value = item->property(kDataPtr);
    if (value.userType() != qMetaTypeId<Model::weak_ROutput>())
        return {};
    return value.value<Model::weak_ROutput>();
}

// Marks the whole scene rectangle for repainting; does nothing until showScreen has made the
// panel.
void ScreenDetailView::repaintScene()
{
    if (m_panel)
        m_panel->scene()->update(m_panel->scene()->sceneRect());
}

// Rebuilds the canvas from scratch for one screen: clears the panel, adds a layout item, places it
// by screen kind, then adds a tile for each output and connects the model's signals. It may be
// called again for the screen already shown, which is why signals are disconnected before they are
// connected. Items found before a call must not be used after it, since the panel has been
// cleared.
void ScreenDetailView::showScreen(std::shared_ptr<Model::ScreenBase> screen)
{
    if (!m_panel) {
        m_panel = std::make_shared<Fenwald::Panel<0>>(m_ui.graphicsView);
        m_panel->scene()->setBackgroundBrush(kPanelBackground);
        m_panel->setSceneRect(kLargeScene);
    }
    // Cleared before the screen is tested, so that a null screen leaves an empty canvas with the
    // page stack disabled.
    m_panel->clear(false);
    if (!screen) {
        m_pageStack->setEnabled(false);
        updatePGMFrozenMask(nullptr);
        return;
    }
    const auto device = screen->getParent();
    if (!device)
        return;
    const bool fuse = device->deviceConfig().borderFuseSupported;
    const bool freePlacement = device->deviceConfig().freeOutputPlacement;
    m_pageStack->setEnabled(true);
    const auto kind = screen->getScreenType();
    if (kind == Model::ScreenBase::NormalScreen) {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        const bool frozen = regular->isPGMFrozen();
        setLayoutButtonsEnabled(!frozen);
        setPagesEnabled(!frozen);
    } else if (kind == Model::ScreenBase::AuxScreenType) {
        setPagesEnabled(true);
        setLayoutButtonsEnabled(true);
    }
    // The cast is unchecked and rests on the panel's addItem making ScreenLayoutWidget items.
    auto* layout = static_cast<Fenwald::ScreenLayoutWidget*>(m_panel->addItem());
    layout->setCaption(QString());
    layout->setFlag(QGraphicsItem::ItemIsMovable, false);
    // Must come before any tile is added: addOutputItem finds its layout item by this property and
    // does nothing without it.
    setLayoutScreen(layout, screen);
    if (kind == Model::ScreenBase::NormalScreen) {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        if (!freePlacement) {
            // Rows come first, columns second. Both are raised to at least 1 because fitGridLayout
            // skips a 0 by 0 grid, which would leave the item without a place or cell size.
            const QPair<int, int> grid = regular->getGrid();
            layout->setGrid(std::max(grid.first, 1), std::max(grid.second, 1));
            fitGridLayout(layout);
        } else {
            m_panel->setSceneRect(kLargeScene);
            // Integer division: a window at (1925, 1080) puts the layout item at (192, 108). Tile
            // positions are then relative to this window position.
            const QPoint w = regular->getWindowPos();
            layout->setPos(w.x() / 10, w.y() / 10);
        }
    } else if (kind == Model::ScreenBase::AuxScreenType) {
        const auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!aux)
            return;
        placeAuxLayout(layout, aux->getScreenMosaicRect());
    }
    if ((kind == Model::ScreenBase::NormalScreen && freePlacement) || kind == Model::ScreenBase::AuxScreenType)
        fitLayoutToTiles(layout);
    // Without this, showing the same screen twice would leave two sets of connections, and one
    // added output would make two tiles.
    disconnectScreenSignals();
    connectScreenSignals(screen);
    connect(layout, &Fenwald::ScreenLayoutWidget::moving, this, [this] { repaintScene(); });
    // The tile has to exist before its border fuses are drawn, since slot_updateBorderFuse looks
    // it up by output. Disconnecting first keeps one set of output connections however often the
    // screen is shown.
    for (const Model::weak_ROutput& output : screen->getOutputs()) {
        disconnectOutputSignals(output);
        connectOutputSignals(output);
        addOutputItem(screen, output);
        if (kind == Model::ScreenBase::NormalScreen && fuse)
            slot_updateBorderFuse(output);
    }
    updatePGMFrozenMask(screen);
    // Made once, and late, because createScaleWidget returns without a widget when there is no
    // panel.
    if (!m_scaleWidget)
        createScaleWidget();
    updateOutputTab();
    updateAdvanceTab();
}

// Sizes the cells of a grid layout to the view and centres the grid in the scene. The layout item
// must already carry its screen and its grid; a 0 by 0 grid, as fitLayoutToTiles sets it, is left
// alone.
void ScreenDetailView::fitGridLayout(Fenwald::ScreenLayoutWidget* layout)
{
    if (!layout || !hub()->getActiveScreen() || !m_panel)
        return;
    const QPair<int, int> grid = layout->getGrid();
    if (grid.first == 0 && grid.second == 0)
        return;
    const auto screen = layoutScreen(layout);
    if (!screen)
        return;
    const auto device = screen->getParent();
    if (!device)
        return;
    // A regular screen with free placement keeps its large scene, since a scene rectangle fitted
    // to the view could cut off outputs placed far out.
    const bool keepScene =
        screen->getScreenType() == Model::ScreenBase::NormalScreen && device->deviceConfig().freeOutputPlacement;
    const Destination::Internal::GridFit fit = Destination::Internal::fitGridGeometry(
        QRectF(m_ui.graphicsView->rect()), grid.first, grid.second, m_minCellSize);
    if (!keepScene)
        m_panel->setSceneRect(fit.sceneRect);
    // Read after the scene rectangle may have changed, so the grid is centred in the new one. With
    // the centre at x 500 and a fitted width of 600, the item goes to x 200.
    const QPointF centre = m_panel->scene()->sceneRect().center();
    layout->setPos(int(centre.x() - fit.width / 2), int(centre.y() - fit.height / 2));
    layout->resizeByItem(QSizeF(fit.cellWidth, fit.cellHeight), true);
}

void ScreenDetailView::placeAuxLayout(Fenwald::ScreenLayoutWidget* layout, const QRect& mosaic)
{
    if (!m_panel || !layout)
        return;
    // The scene is a tenth larger than the mosaic, which leaves a margin of five percent on each
    // side. A mosaic of 1920 by 1080 gives a scene of 211.2 by 118.8 with its centre at (105.6,
    // 59.4), so the item goes to (9, 5) after truncation.
    m_panel->setSceneRect(QRectF(0, 0, mosaic.width() / 10.0 * 1.1, mosaic.height() / 10.0 * 1.1));
    const QPointF centre = m_panel->scene()->sceneRect().center();
    layout->setPos(int(centre.x() - mosaic.width() / 10.0 * 0.5), int(centre.y() - mosaic.height() / 10.0 * 0.5));
}

// Makes the tile of one output in one of three ways: in the cell of its order on a grid, at its
// origin on an AUX screen, or relative to the screen's window under free placement. It runs for
// each output in showScreen and again whenever the screen reports an added output. A screen
// without a layout item on the canvas is skipped.
void ScreenDetailView::addOutputItem(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output)
{
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    if (!layout || !m_panel || !output)
        return;
    const auto device = screen->getParent();
    if (!device)
        return;
    const QRect active = Tarvik::OutputControl(output.get()).getOutpoutActiveRect();
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    // An AUX screen places its tiles by rectangle whatever the device supports, so it counts as
    // free placement from here on.
    const bool freePlacement = device->deviceConfig().freeOutputPlacement || aux;
    Fenwald::ScreenItemWidget* item = nullptr;
    if (!freePlacement) {
        // The pair is row, then column; it is the order that setOutputGridCell and the layouts
        // store.
        const QPair<int, int> order = output->getOrder();
        item = layout->addItem(order.first, order.second);
    } else if (aux) {
        const auto auxScreen = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        if (!auxScreen)
            return;
        // The layout item already sits centred in the scene; the rectangle is in its
        // own coordinates.
        const QPoint origin = output->getOrgPoint();
        item = layout->addItem(
            QRectF(origin.x() / 10.0, origin.y() / 10.0, active.width() / 10.0, active.height() / 10.0), 0);
    } else {
        const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return;
        const QPoint w = regular->getWindowPos();
        const QPoint o = output->getOrgPoint();
        // With the output's origin at x 3840 and the window at 1920, the tile starts at 192. A
        // crop that begins at x 100 moves it to 202, because the tile shows just the cropped part.
        double x = (o.x() - w.x()) / 10.0;
        double y = (o.y() - w.y()) / 10.0;
        if (output->getInterceptEnable()) {
            const QRect intercept = output->getIntercept();
            x = (intercept.x() + o.x() - w.x()) / 10.0;
            y = (intercept.y() + o.y() - w.y()) / 10.0;
        }
        item = layout->addItem(QRectF(x, y, active.width() / 10.0, active.height() / 10.0), 0);
    }
    if (!item)
        return;
    // Repeated after each new tile, since without a grid the layout item gets its size from the
    // tiles it holds.
    if (freePlacement)
        fitLayoutToTiles(layout);
    if (aux)
        item->setClosable(false);
    item->setZValue(output->getZOrder());
    item->setCaption(output->getName());
    item->setTips(tr("The output card has been removed"));
    item->setShowTipsEnable(!output->getIsOnline());
    item->setMosaicRect(active);
    if (aux)
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
    repaintScene();
    // Has to be set before the signals below are connected: the slots for closing, moving,
    // selecting and locating get the output back from the tile.
    setItemOutput(item, output);
    // Drops whatever this tile was connected to, so that a tile handed back by the layout a second
    // time does not run each slot twice.
    disconnect(item, nullptr, this, nullptr);
    const auto selected = hub()->selectedOutputs();
    // Selected while slot_panelItemSelected is still disconnected, so that showing the hub's
    // selection does not write it back to the hub.
    if (!selected.empty() && selected.front().get() == output.get())
        item->setSelected(true);
    connect(item, &Fenwald::ScreenItemWidget::closed, this, &ScreenDetailView::slot_panelItemClosed);
    connect(item, &Fenwald::ScreenItemWidget::moveOver, this, &ScreenDetailView::slot_panelItemMoved);
    connect(item, &Fenwald::ScreenItemWidget::selected, this, &ScreenDetailView::slot_panelItemSelected);
    connect(item, &Fenwald::ScreenItemWidget::locationCicked, this, &ScreenDetailView::slot_locationClicked);
}

void ScreenDetailView::connectScreenSignals(const std::shared_ptr<Model::ScreenBase>& screen)
{
    if (!screen)
        return;
    // The lambdas hold the screen weakly, so a connection does not keep a removed screen alive. If
    // it is gone when a signal arrives, lock() gives null and the handlers shown here return
    // early.
    const std::weak_ptr<Model::ScreenBase> weak = screen;
    // The raw pointer serves as a key and is not dereferenced when the connections are dropped.
    QList<QMetaObject::Connection>& list = m_screenConnections[screen.get()];
    list << connect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
                    [this, weak] { slot_screenDataChanged(weak); });
    list << connect(screen.get(), &Model::ScreenBase::signal_gridChanged, this,
                    [this, weak] { slot_screenDataChanged(weak); });
    list << connect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this,
                    [this, weak](Model::weak_ROutput output) { addOutputItem(weak.lock(), output); });
    list << connect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this,
                    [this, weak] { slot_screenMosaicRectChanged(weak.lock()); });
    list << connect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this,
                    [this, weak](Model::weak_ROutput output) { slot_outputRemoved(weak.lock(), output); });
    if (const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        const std::weak_ptr<Model::Screen> weakRegular = regular;
        list << connect(regular.get(), &Model::Screen::signal_PGMFrozenStatusChanged, this,
                        [this, weakRegular] { onFrozenStatusChanged(weakRegular); });
    }
}

void ScreenDetailView::disconnectScreenSignals()
{
    // Goes by the stored handles, over the lists of all screens and not just the one being shown.
    // Other connections between a screen and this view are left as they are.
    for (const QList<QMetaObject::Connection>& list : qAsConst(m_screenConnections))
        for (const QMetaObject::Connection& c : list)
            QObject::disconnect(c);
    m_screenConnections.clear();
}

// Does not look for earlier connections, and lambdas cannot be made unique by Qt. A caller must
// therefore have disconnected the output first, or each change would be handled twice.
void ScreenDetailView::connectOutputSignals(const Model::weak_ROutput& output)
{
    Model::Output* o = output.get();
    if (!o)
        return;
    connect(o, &Model::Output::signal_borderFuseChanged, this, [this, output] { slot_updateBorderFuse(output); });
    connect(o, &Model::Output::signal_outputOrgPointChanged, this,
            [this, output] { slot_updateOutputItemPos(output); });
    connect(o, &Model::IOProperty::signal_interceptChanged, this,
            [this, output] { slot_updateOutputItemPos(output); });
}

void ScreenDetailView::disconnectOutputSignals(const Model::weak_ROutput& output)
{
    Model::Output* o = output.get();
    if (!o)
        return;
    // A lambda cannot be named as a slot, so each signal is cut from this view as a whole.
    disconnect(o, &Model::Output::signal_borderFuseChanged, this, nullptr);
    disconnect(o, &Model::Output::signal_outputOrgPointChanged, this, nullptr);
    disconnect(o, &Model::IOProperty::signal_interceptChanged, this, nullptr);
}

// Searches the panel by the screen each item carries. Null means that the screen is gone or not on
// the canvas, which callers treat as nothing to do.
Fenwald::ScreenLayoutWidget* ScreenDetailView::findLayoutWidget(std::weak_ptr<Model::ScreenBase> weak) const
{
    const auto screen = weak.lock();
    if (!m_panel || !screen)
        return nullptr;
    for (Fenwald::ScreenLayoutWidget* item : m_panel->getItems())
        if (layoutScreen(item) == screen)
            return item;
    return nullptr;
}

Fenwald::ScreenItemWidget* ScreenDetailView::findOutputItem(std::weak_ptr<Model::ScreenBase> screen,
                                                            Model::weak_ROutput output) const
{
    if (screen.expired() || !output)
        return nullptr;
    Fenwald::ScreenLayoutWidget* layout = findLayoutWidget(screen);
    if (!layout)
        return nullptr;
    for (Fenwald::ScreenItemWidget* item : layout->getChildItems())
        if (itemOutput(item).get() == output.get())
            return item;
    return nullptr;
}

// Finds the output's button in the strip, not its tile on the canvas; findOutputItem does the
// latter.
Korvo::Utils::FlickrItem* ScreenDetailView::findOutputTile(const Model::weak_ROutput& output) const
{
    if (!output)
        return nullptr;
    for (QAbstractButton* button : m_ui.frameOutputs->buttonGroup()->buttons()) {
        auto* tile = qobject_cast<Korvo::Utils::FlickrItem*>(button);
        if (tile && Destination::Internal::outputOfTile(tile).get() == output.get())
            return tile;
    }
    return nullptr;
}

// Refills the strip with the online outputs of the active device that suit the active screen's
// kind, then redraws the canvas. Without a device the strip is left empty and the canvas is not
// redrawn.
void ScreenDetailView::refreshOutputTiles()
{
    m_ui.frameOutputs->clear();
    const auto device = hub()->activeDevice();
    if (!device)
        return;
    const auto screen = hub()->getActiveScreen();
    const bool wantAux = screen && screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    for (const auto& output : device->getOutputs()) {
        if (!output || !output->getIsOnline())
            continue;
        // Keeps an output when both sides agree: AUX outputs for an AUX screen, the others for a
        // regular screen or for no screen.
        if ((output->getOutputType() == Model::Output::AuxOutput) != wantAux)
            continue;
        // For a regular screen, an output whose first slot is an MVR card is left out. Further
        // slots are not looked at.
        const auto slotConnectors = output->getSlotConnectors();
        if (!slotConnectors.isEmpty() && screen && screen->getScreenType() != Model::ScreenBase::AuxScreenType
            && slotConnectors.first().first && slotConnectors.first().first->getType() == Model::Slot::MVRCard)
            continue;
        m_ui.frameOutputs->addItem(
            Destination::Internal::createOutputTile(output));
    }
    m_ui.frameOutputs->scrollToHead();
    // Runs from the event loop after this call has returned, and asks for the active screen then,
    // so a change made in between is shown.
    QTimer::singleShot(1, this, [this] { showScreen(hub()->getActiveScreen()); });
}

void ScreenDetailView::createScaleWidget()
{
    if (m_scaleWidget) {
        delete m_scaleWidget;
        m_scaleWidget = nullptr;
    }
    if (!m_panel || !hub()->activeDevice())
        return;
    const QRectF r(m_ui.graphicsView->rect());
    m_scaleWidget = new ScreenScaleWidget(m_ui.graphicsView);
    // Near the lower left corner: in a view 600 high, the bar's top is at 548.
    m_scaleWidget->move(int(r.left() + 10), int(r.bottom() - 52));
    m_scaleWidget->show();
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomInClicked, this,
            &ScreenDetailView::on_buttonZoomIn_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonZoomOutClicked, this,
            &ScreenDetailView::on_buttonZoomOut_clicked);
    connect(m_scaleWidget, &ScreenScaleWidget::signal_buttonAdaptClicked, this,
            &ScreenDetailView::slot_buttonAdaptClicked);
    // Connected before the emit below, so that the new bar gets the current scale at once.
    connect(this, &ScreenDetailView::signal_setScaleText, m_scaleWidget, &ScreenScaleWidget::slot_setScaleText);
    emit signal_setScaleText(Destination::Internal::scaleText(m_scale));
}

// Moves an output to a grid cell, on the device first and in the model's order second. It does not
// move the tile; slot_panelItemMoved binds that itself. False means that the order is unchanged.
bool ScreenDetailView::setOutputGridCell(Fenwald::ScreenLayoutWidget* layout, Model::weak_ROutput output,
                                         QPair<int, int> cell)
{
    if (!layoutScreen(layout) || !output)
        return false;
    // The order follows only once the device has the origin that goes with it.
    const QPoint origin = Destination::Internal::gridCellOrigin(output->getFrameRate(), cell);
    Tarvik::OutputParameters map;
    map[Model::Output::OrgPoint] = origin;
    if (!Tarvik::OutputControl(output.get()).updateGeneralData(map)) {
        Zelk::Widgets::FramelessMessageBox::warning(Core::PropertyPopupPlaceHolder::getInstance(), tr("Remind"),
                                                    tr("Fail to pdate output org to screen."), QMessageBox::Ok,
                                                    QMessageBox::NoButton);
        return false;
    }
    output->setOrder(cell);
    return true;
}
