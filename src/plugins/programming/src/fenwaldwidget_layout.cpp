// The input tiles of the "Input" tab and laying the inputs of the device out as layers
// of a layer layout.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"
#include "inputtiles.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>
#include <QMetaEnum>
#include <QSet>

#include <algorithm>

namespace Programming {
namespace Internal {

using FenwaldParts::contains;

// Does nothing while another tab is in front, which saves refreshing tiles nobody sees.
void FenwaldWidget::refreshInputVideo()
{
    if (ui->tabWidget->currentWidget() != ui->Input)
        return;
    for (Korvo::Utils::FlickrItem* item : ui->frameInput->items())
        if (auto* tile = qobject_cast<flickrInputItem*>(item))
            tile->refreshVideo();
}

void FenwaldWidget::reloadInputTiles()
{
    // A refill asked for while one runs is skipped.
    if (m_reloadingTiles)
        return;
    // There is no return between here and the reset at the end; one added there would block every
    // later refill.
    m_reloadingTiles = true;
    // Cleared before the conditions are checked, so without a device, or while leaving, the list
    // ends up empty and not stale.
    ui->frameInput->clear();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!isLevave() && device && ui->tabWidget->isVisible()) {
        const QList<Model::weak_RInput> inputs = device->getInputs();
        for (const auto& input : inputs)
            if (input.data() && input.data()->getIsOnline())
                ui->frameInput->addItem(new flickrInputItem(input));
        ui->frameInput->scrollToHead();
        // Decided by the device's list of inputs and not by the number of tiles, as offline inputs
        // get no tile.
        ui->widget->setVisible(inputs.isEmpty());
        ui->frameInput->setVisible(!inputs.isEmpty());
    }
    m_reloadingTiles = false;
}

// Picks inputs in order of preference: unused ones with a signal, unused ones without, then
// repeats from the start of the device's list. With inputs A, B and C, where A is in use and only
// C has a signal, a count of 5 gives C, B, A, B, C.
QList<Model::weak_RInput> FenwaldWidget::layoutInputs(int count) const
{
    QList<Model::weak_RInput> result;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (count <= 0 || isLevave() || !device)
        return result;
    const QList<Model::weak_RInput> inputs = device->getInputs();
    // Also protects the modulo below, which would divide by zero on an empty list.
    if (inputs.isEmpty())
        return result;
    // Collected over all screens of the device, so an input shown on another screen counts as used
    // too.
    QSet<uchar> used;
    for (const auto& screen : device->getScreens())
        for (const auto& layer : screen->getLayers()) {
            const auto source = layer->getLayerSource();
            if (source.first == Model::Layer::InputSource)
                used.insert(source.second);
        }
    QList<Model::weak_RInput> withoutSignal;
    for (const auto& input : inputs) {
        if (!input.data() || used.contains(input.data()->getKeyNo()))
            continue;
        if (input.data()->isActive())
            result << input;
        else
            withoutSignal << input;
    }
    result << withoutSignal;
    for (int i = 0; result.size() < count; ++i)
        result << inputs.at(i % inputs.size());
    // There may be more unused inputs than asked for; the surplus is cut off here.
    return result.mid(0, count);
}

// Without an active screen the list is empty, which setLayerLayout refuses as too few windows.
QList<QRectF> FenwaldWidget::layoutCellRects(const Model::Layout& layout) const
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    return screen ? layoutCellRects(layout, screen->getScreenMosaicRect()) : QList<QRectF>();
}

// The order of the result matters, as setLayerLayout gives a cell's index to its layer as Z order.
// Kinds 1 and 2 put the full-size window first, so it gets the lowest one.
QList<QRectF> FenwaldWidget::layoutCellRects(const Model::Layout& layout, const QRect& mosaic)
{
    QList<QRectF> rects;
    const double x = mosaic.x(), y = mosaic.y(), W = mosaic.width(), H = mosaic.height();
    if (layout.kind == 2) {
        rects << QRectF(x, y, W, H);
        // A cascade of windows a third of the screen in size. On 1920 x 1080 at the origin, they
        // are 640 x 360 and start at (0, 270), (10, 280) and so on.
        for (int i = 0; i < layout.windowCount - 1; ++i)
            rects << QRectF(x + 10 * i, y + int(H / 4) + 10 * i, W / 3, H / 3);
        return rects;
    }
    if (layout.kind == 1)
        rects << QRectF(x, y, W, H);
    // At least 1 each, because both are divisors below.
    const int rows = qMax(1, layout.rows), cols = qMax(1, layout.cols);
    // Gap mode 1 leaves 10 pixels between cells, 2 also around them (the margin).
    const double margin = layout.gapMode == 2 ? 10 : 0;
    const double colGap = layout.gapMode == 1 && cols > 1 ? 10 : 0;
    const double rowGap = layout.gapMode == 1 && !(rows == 1 && cols > 1) ? 10 : 0;
    // What remains after gaps and margins is shared evenly. With 2 columns, gap mode 2 and a width
    // of 1920, a cell is (1920 - 30) / 2 = 945 wide; the second starts at 20 + 945 = 965 and ends
    // at 1910, 10 short of the edge.
    const double u = (W - colGap * (cols - 1) - margin * (cols + 1)) / cols;
    const double v = (H - rowGap * (rows - 1) - margin * (rows + 1)) / rows;
    for (const Model::LayoutCell& cell : layout.cells) {
        const double cx = x + margin * (cell.col + 1) + cell.col * u + colGap * cell.col;
        const double cy = y + margin * (cell.row + 1) + cell.row * v + rowGap * cell.row;
        // A cell across all columns takes the full width less the outer margins, including any
        // gaps it covers.
        const double w = cell.colSpan < cols ? cell.colSpan * u : W - 2 * margin;
        const double h = cell.rowSpan < rows ? cell.rowSpan * v : H - 2 * margin;
        rects << QRectF(cx, cy, w, h);
    }
    return rects;
}

// Layers of the scene whose window has the focus, in the screen's own order. Empty when no scene
// window is focused or PGM may not be edited, so callers must expect an empty list.
std::vector<std::shared_ptr<Model::Layer>> FenwaldWidget::focusedCanvasLayers() const
{
    std::vector<std::shared_ptr<Model::Layer>> layers;
    const auto widget = m_activeScreenWidget.lock();
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!widget || !screen)
        return layers;
    Model::Layer::SceneType scene;
    if (widget->focusWindow() == ScreenOperateWidget::PVW)
        scene = Model::Layer::PVWScene;
    else if (widget->focusWindow() == ScreenOperateWidget::PGM && screen->getPGMEditEnable())
        scene = Model::Layer::PGMScene;
    else
        return layers;
    for (const auto& layer : screen->getLayers())
        if (layer && layer->getSceneType() == scene)
            layers.push_back(layer);
    return layers;
}

// All refusals come before the first change to a layer. After that the existing layers are parked,
// missing ones are created and the windows are put into their cells. From the parking on the
// result is true, even if creating a layer stops early and fewer windows are placed.
bool FenwaldWidget::setLayerLayout(const QString& name)
{
    const auto widget = m_activeScreenWidget.lock();
    if (!widget || widget->focusWindow() == ScreenOperateWidget::None)
        return false;
    const auto screen = Model::object_brige::instance()->activeScreen();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!screen || !device)
        return false;
    if (screen->getState() != Model::Screen::Idle) {
        qWarning() << "can not set layer layout, Screen state is"
                   << QMetaEnum::fromType<Model::Screen::state>().valueToKey(screen->getState());
        return false;
    }
    const bool pgm = widget->focusWindow() == ScreenOperateWidget::PGM;
    if (pgm && screen->isPGMFrozen()) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("The PGM is Frozen,current operation not allowed!"));
        return false;
    }
    if (pgm && !screen->getPGMEditEnable()) {
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"), tr("PGM editing function is not enabled,current operation not allowed!"));
        return false;
    }
    const std::vector<std::shared_ptr<Model::Layer>> canvas = focusedCanvasLayers();
    const int n = int(canvas.size());
    const Model::Layout layout = Model::LayerLayout::instance()->findLayout(name);
    const int count = layout.windowCount;
    const QList<QRectF> cells = layoutCellRects(layout);
    // A template that names no windows, has no grid or yields fewer windows than it
    // claims is refused before anything changes.
    if (name.isEmpty() || layout.name.isEmpty() || count <= 0 ||
        (layout.kind != 2 && (layout.rows <= 0 || layout.cols <= 0)) || cells.size() < count) {
        qWarning() << "Refused layer layout" << name;
        return false;
    }
    // Existing layers keep their inputs and only the shortfall is filled up: a layout of 4 on a
    // canvas of 2 layers asks layoutInputs for 2 more, and on a canvas of 6 for none.
    QList<Model::weak_RInput> inputs;
    for (int i = 0; i < qMin(count, n); ++i)
        inputs << device->findInput(canvas[size_t(i)]->getLayerSource().second);
    inputs << layoutInputs(count - qMin(count, n));
    if (inputs.size() < count) {
        qWarning() << QStringLiteral("The Input count(%1) is less than the layout need(%2).").arg(inputs.size()).arg(count);
        return false;
    }
    const Model::Layer::SceneType scene = pgm ? Model::Layer::PGMScene : Model::Layer::PVWScene;
    // Checks the finished layout, each input's capacity with its cell, and not the steps on the
    // way there.
    LayerAdditions additions;
    for (int i = 0; i < count; ++i)
        additions.emplace_back(Tarvik::InputControl::getLayerCapacity(inputs[i]), cells[i]);
    if (!CheckOperationResources(screen, additions, scene, false)) {
        Core::ICore::showErrorStatusBarMsg(tr("Not enough resources."), 3000);
        qWarning() << "Layer resource out, failed to set layer layout.";
        return false;
    }

    // Park the canvas layers to the right of the screen, stepped diagonally.
    std::vector<std::shared_ptr<Model::Layer>> byZ = canvas;
    std::stable_sort(byZ.begin(), byZ.end(), [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    const QRectF S(screen->getScreenMosaicRect());
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Model::Layer>>> park;
    // On a screen 1920 wide at the origin, the first layer goes to (1984, 64) and the second to
    // (2048, 128). Sizes are kept. Layers beyond the window count of the layout stay out here.
    for (int i = 0; i < int(byZ.size()); ++i) {
        Tarvik::LayerParameters map;
        const QRect r = byZ[size_t(i)]->getWindowRect();
        map[Model::Layer::WindowRect] =
            QRect(int(S.x() + S.width() + 64 * (i + 1)), int(S.y() + 64 * (i + 1)), r.width(), r.height());
        map[Model::Layer::ZOrder] = i;
        park.emplace_back(map, byZ[size_t(i)]);
    }
    if (!park.empty())
        Tarvik::LayerControl::updateLayerData(park);
    // Takes the background role from the first layer that has it and puts that layer one step
    // beyond the last parked one. The loop ends there, so at most one layer is changed.
    for (const auto& layer : byZ) {
        if (!layer->getBackgroundEnable())
            continue;
        // Sent as one map; the controller writes the model once the device accepts it.
        Tarvik::LayerParameters map;
        map[Model::Layer::BackgroundEnable] = false;
        map[Model::Layer::WindowRect] =
            QRect(int(S.x() + S.width() + 64 * (n + 1)), int(S.y() + 64 * (n + 1)), 800, 600);
        Tarvik::LayerControl(layer).updateLayerData(map);
        break;
    }

    Tarvik::ScreenControl control(screen);
    // Creates only what is missing; with enough layers on the canvas the loop does not run. A
    // failure ends it, and the layers made so far are still placed below.
    for (int i = n; i < count; ++i) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::NewLayerType] = 0;
        map[Model::Screen::NewLayerCapacity] = Tarvik::InputControl::getLayerCapacity(inputs[i]);
        const auto layer = control.createLayer(map, true, scene);
        if (!layer)
            break;
        Tarvik::LayerControl layerControl(layer);
        layerControl.resetLayer();
        Tarvik::LayerParameters z;
        // The parked layers hold 0 to n - 1, so the current number of canvas layers puts the new
        // one above them.
        z[Model::Layer::ZOrder] = int(focusedCanvasLayers().size());
        layerControl.bindInput(inputs[i], z);
        const bool added = pgm ? control.addLayer2PGM(layer, true, true, false, 255)
                               : control.addLayer2PVW(layer, true, true, false, 255);
        if (!added)
            break;
    }

    // Read again because the canvas may have gained layers. Cells are handed out by key number,
    // not by the earlier stacking.
    std::vector<std::shared_ptr<Model::Layer>> placed = focusedCanvasLayers();
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
    // Either side can be the smaller one: the canvas may hold more layers than the layout has
    // windows, or fewer if creation stopped early.
    const int windows = qMin(count, int(placed.size()));
    // The layout was checked as a whole above, so the widget's own check is off while the batch is
    // applied. It must be switched on again on every way out; there is no return in between.
    widget->setSkipResourceCheck(true);
    std::vector<std::pair<Tarvik::LayerParameters, std::shared_ptr<Model::Layer>>> batch;
    for (int j = 0; j < windows; ++j) {
        Tarvik::LayerParameters map;
        map[Model::Layer::WindowRect] = cells[j].toRect();
        map[Model::Layer::ZOrder] = j;
        batch.emplace_back(map, placed[size_t(j)]);
    }
    if (!batch.empty())
        Tarvik::LayerControl::updateLayerData(batch);
    ui->buttonSelectAll->setChecked(false);
    widget->setSkipResourceCheck(false);
    return true;
}

} // namespace Internal
} // namespace Programming
