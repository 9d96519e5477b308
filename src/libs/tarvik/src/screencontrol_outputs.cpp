// The outputs of a screen and its mosaic geometry: joining and removing outputs, the
// rectangles between mosaic, physical and screen space, the mosaic push and the
// consistency pass after a device refresh.

#include <tarvik/screencontrol.h>

#include <tarvik/outputcontrol.h>

#include "screenbaseparts.h"
#include "screencontrolparts.h"

#include <control/controlproxyinterface.h>
#include <model/device.h>

#include <QDebug>

#include <algorithm>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Model::weak_ROutput;

namespace {

// qFuzzyCompare works relative to the size of its operands, so a zero side matches nothing but
// another zero side.
bool sameSize(const QSizeF& a, const QSizeF& b)
{
    return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

// The union of one area per output, each rounded to whole pixels first.
template<class AreaOf>
QRectF uniteOutputAreas(const Screen* screen, AreaOf areaOf)
{
    if (!screen) {
        qCritical() << "m_pScreenInfo is nullptr!";
        return QRectF();
    }
    // Starts as a null rectangle, which united() ignores, so the first output sets the area alone.
    // A screen without outputs yields this null rectangle.
    QRectF result;
    for (const auto& output : screen->getOutputs()) {
        if (output.data())
            result = result.united(QRectF(areaOf(output).toRect()));
    }
    return result;
}

} // namespace

// Runs after outputs have joined or left. It uses m_pScreenInfo unchecked, so a caller has to make
// sure first that the screen exists.
void ScreenControl::pushPhysicalSize()
{
    // The stored mosaic rectangle changes only with the mosaic push, so joining several
    // outputs gives the same size each time: what the screen already holds is not sent.
    const QSize size = getScreenMosaicSize().toSize();
    if (m_pScreenInfo->getPhysicalScreenSize() == size)
        return;
    ScreenParameters map;
    map[Screen::PhysicalSize] = size;
    updateModelData(map, true);
}

// Joins one output in a fixed order: the device task, the model, the physical size, then the
// settings passed between screen and output. A failure in either of the first two steps ends the
// call before the later ones.
bool ScreenControl::addOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    Model::Output& o = *output.data();
    ScreenParameters map;
    map[Screen::OutputJoined] = o.getKeyNo();
    // getFrameRate() returns a QSize here, the width and height of the output, so this is the area
    // the output covers from its origin.
    map[Screen::JoinedOutputRect] = QRect(o.getOrgPoint(), o.getFrameRate());
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << o.getName() << o.getKeyNo();
        return false;
    }
    m_pScreenInfo->addOutput(output);
    // Membership is looked up rather than assumed. Size and settings are touched only when the
    // model really holds the output.
    if (!m_pScreenInfo->containsOutput(output)) {
        qCritical() << "Failed to add output to screen data model.";
        return false;
    }
    pushPhysicalSize();

    Internal::inheritScreenSettings(*m_pScreenInfo, o);
    return true;
}

// Common path of both public ways to place an output. The grid overload passes a cell, the free
// one passes std::nullopt, and then the order stored in the output stays as it is.
bool ScreenControl::placeAndJoinOutput(const Model::weak_ROutput& output, const std::optional<QPair<int, int>>& cell,
                                       const QPoint& origin)
{
    if (!m_pScreenInfo || !output.data())
        return false;
    // The first output decides the resolution and refresh rate of the screen. This has to happen
    // before the join, since the list is no longer empty afterwards.
    if (m_pScreenInfo->getOutputs().isEmpty())
        updateScreenResolution(output);
    if (cell)
        output->setOrder(*cell);
    std::map<Model::Output::ParameterType, any> map;
    map[Model::Output::OrgPoint] = origin;
    // An output already at that origin has nothing to tell the device.
    if (output->getOrgPoint() != origin && !OutputControl(output.data()).updateGeneralData(map)) {
        qCritical() << "Update output location information failed.";
        return false;
    }
    // Joining comes after the move because addOutput reads the origin from the output itself when
    // it builds the joined rectangle.
    if (!addOutput(output)) {
        qCritical() << "Failed to add output to screen.";
        return false;
    }
    return true;
}

bool ScreenControl::addOutput(Model::weak_ROutput output, int row, int column)
{
    // Every cell is taken to be as large as this output.
    const QSize size = output.data() ? output->getFrameRate() : QSize();
    // Column drives x and row drives y: a 1920x1080 output for row 1, column 2 goes to (3840,
    // 1080). With a null output the point is meaningless, but placeAndJoinOutput returns false
    // before using it.
    return placeAndJoinOutput(output, qMakePair(row, column), QPoint(column * size.width(), row * size.height()));
}

bool ScreenControl::addOutput(Model::weak_ROutput output, QPoint origin, bool reorder)
{
    if (!placeAndJoinOutput(output, std::nullopt, origin))
        return false;
    // Passing the new output as top puts it above the others. A false result can therefore also
    // mean that the output has joined and just the reordering failed.
    return reorder ? reorderOutputZorder(output) : true;
}

// Sizes the whole grid from a single output, which assumes that the other cells will be as large
// as this one.
void ScreenControl::updateScreenResolution(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data())
        return;
    const auto grid = m_pScreenInfo->getGrid();
    const QSize size = output->getFrameRate();
    ScreenParameters map;
    // The grid is (rows, columns), so the second number scales the width. A grid of 2 rows and 3
    // columns with 1920x1080 outputs gives 5760x2160.
    map[Screen::Resolution] = QSize(grid.second * size.width(), grid.first * size.height());
    map[Screen::RefreshRate] = output->getRefreshRate();
    updateModelData(map, false);
}

// Mirrors addOutput: the device gives the output up first, then the model, and the physical size
// is checked last.
bool ScreenControl::removeOutput(Model::weak_ROutput output)
{
    if (!m_pScreenInfo || !output.data()) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    ScreenParameters map;
    map[Screen::OutputRemoved] = output->getKeyNo();
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(map, m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity() << output->getName() << output->getKeyNo();
        return false;
    }
    m_pScreenInfo->removeOutput(output);
    if (m_pScreenInfo->containsOutput(output))
        return false;
    // Reset waits until the model has let go, so an output that is still a member keeps its
    // parameters.
    output->resetOutputParams();
    pushPhysicalSize();
    return true;
}

// Removes several outputs with one device task instead of one per output. If that task fails, the
// model has not been changed.
bool ScreenControl::removeOutputs(QList<Model::weak_ROutput> outputs)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    const auto batch = Internal::outputRemovalBatch(outputs, Screen::OutputRemoved, m_pScreenInfo);
    QString error;
    if (!ControlProxyInterface::instance()->execUpdateTask(batch, error)) {
        qCritical().noquote() << "failed, because" << error << identity();
        return false;
    }
    // The size push goes in as a callback because dropRemovedOutputs receives the screen model,
    // not this object.
    return Internal::dropRemovedOutputs(*m_pScreenInfo, outputs, [this] { pushPhysicalSize(); });
}

// Renumbers the outputs from 0 upwards without gaps and puts top last, which is the highest place.
// A null top just closes gaps. A device without output ordering counts as success, with nothing
// sent.
bool ScreenControl::reorderOutputZorder(Model::weak_ROutput top)
{
    if (!hasDevice())
        return false;
    if (!m_pScreenInfo->getParent()->deviceConfig().outputZOrderSupported)
        return true;
    auto outputs = m_pScreenInfo->getOutputs();
    if (outputs.isEmpty())
        return true;
    const bool hasTop = !top.isNull();
    // Taken out before sorting and appended afterwards, so its present order has no influence on
    // where it ends up.
    if (hasTop)
        outputs.removeAll(top);
    // Null outputs have to go before the sort, whose comparison dereferences both sides.
    outputs.erase(std::remove_if(outputs.begin(), outputs.end(), [](const auto& o) { return !o.data(); }), outputs.end());
    // Stable, so outputs that share a number keep their order in the list. With A=0, B=1, C=2 and
    // A as top, the result is B=0, C=1, A=2.
    std::stable_sort(outputs.begin(), outputs.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    if (hasTop && top.data())
        outputs.append(top);
    // Pairs of key number and new order, for moved outputs alone. Orders 0, 1, 3 without a top
    // yield one pair, which gives the third output order 2.
    std::vector<std::pair<int, int>> changes;
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs[i]->getZOrder() != i)
            changes.emplace_back(outputs[i]->getKeyNo(), i);
    }
    ScreenParameters map;
    map[Screen::OutputZOrders] = changes;
    if (!sendScreenMap(map))
        return false;
    // The model takes the new numbers after the send has succeeded; until then the outputs keep
    // their old ones, so a failed call can simply be repeated.
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs[i]->getZOrder() != i)
            outputs[i]->setZOrder(i);
    }
    return true;
}

bool ScreenControl::contatinsOutput(int row, int column) const
{
    if (!m_pScreenInfo)
        return false;
    const auto cell = qMakePair(row, column);
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (output.data() && output->getOrder() == cell)
            return true;
    }
    return false;
}

// Looks up a grid cell, not a pixel position: QPointF(1, 0) finds the output in row 1, column 0.
// The comparison is exact, so a fractional coordinate matches nothing.
Model::weak_ROutput ScreenControl::getOutputByPoint(const QPointF& position) const
{
    if (!m_pScreenInfo)
        return {};
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (!output.data())
            continue;
        const auto order = output->getOrder();
        // The point holds (row, column).
        if (double(order.first) == position.x() && double(order.second) == position.y())
            return output;
    }
    return {};
}

// Compares the layer window with the mosaic rectangles, so both must be in mosaic coordinates.
// Sharing an edge is not enough: an output covering x 0 to 1919 is not under a window that starts
// at 1920. An expired layer gives an empty list.
QList<Model::weak_ROutput> ScreenControl::getOutputsUnderLayer(std::weak_ptr<Model::Layer> weakLayer) const
{
    QList<weak_ROutput> result;
    const auto layer = weakLayer.lock();
    if (!layer || !m_pScreenInfo)
        return result;
    const QRect window = layer->getWindowRect();
    for (const auto& output : m_pScreenInfo->getOutputs()) {
        if (output.data() && m_pScreenInfo->getMosaicRect(output).toRect().intersects(window))
            result.append(output);
    }
    return result;
}

// Gives the horizontal and vertical factors from mosaic to physical space. A mosaic of 1920x1080
// with a physical size of 3840x1080 gives (2.0, 1.0). Neither factor can be zero, which
// physicalRect2MosaicRect needs because it divides by them.
QPair<double, double> ScreenControl::getPhysicalMosaicSizeRate() const
{
    const QPair<double, double> unit(1.0, 1.0);
    // Scaling exists for devices with free output placement; on others both spaces coincide.
    if (!hasDevice() || !m_pScreenInfo->getParent()->deviceConfig().freeOutputPlacement)
        return unit;
    const QSize physical = m_pScreenInfo->getPhysicalScreenSize();
    const QRect mosaic = m_pScreenInfo->getScreenMosaicRect();
    // No mosaic area, or no physical size: nothing to scale by.
    if (mosaic.width() <= 0 || mosaic.height() <= 0 || physical.width() <= 0 || physical.height() <= 0)
        return unit;
    if (sameSize(QSizeF(physical), QSizeF(mosaic.size())) && m_pScreenInfo->getPhysicalScreenUnit() == 0)
        return unit;
    return qMakePair(double(physical.width()) / mosaic.width(), double(physical.height()) / mosaic.height());
}

// Calculated afresh from the current outputs. The method of the same name on m_pScreenInfo returns
// the stored rectangle instead, and the two can differ until updateScreenMosaicData has run.
QRectF ScreenControl::getScreenMosaicRect() const
{
    return uniteOutputAreas(m_pScreenInfo.get(), [this](const Model::weak_ROutput& output) {
        return m_pScreenInfo->getMosaicRect(output);
    });
}

// Unites the areas the outputs occupy by their own origin and size, independent of where the
// mosaic places them.
QRectF ScreenControl::getScreenRealRect() const
{
    return uniteOutputAreas(m_pScreenInfo.get(), [](const Model::weak_ROutput& output) {
        return QRectF(output->getOrgPoint(), output->getFrameRate());
    });
}

// Uses the stored rectangle, not the one calculated from the outputs, so the size stays the same
// until a mosaic push.
QSizeF ScreenControl::getScreenMosaicSize() const
{
    return m_pScreenInfo ? QSizeF(m_pScreenInfo->getScreenMosaicRect().size()) : QSizeF();
}

// Position comes from the stored mosaic rectangle; just the size is replaced, and only where the
// device supports a physical size.
QRectF ScreenControl::getScreenPhysicalRect() const
{
    if (!m_pScreenInfo)
        return QRectF();
    QRectF rect(m_pScreenInfo->getScreenMosaicRect());
    const auto device = m_pScreenInfo->getParent();
    if (device && device->deviceConfig().physicalSizeSupported)
        rect.setSize(QSizeF(m_pScreenInfo->getPhysicalScreenSize()));
    return rect;
}

// Scales around the top left corner of the mosaic, which stays fixed. With that corner at x 100
// and a factor of 2, a rectangle at x 150 and 50 wide moves to x 200 and becomes 100 wide.
QRectF ScreenControl::mosaicRect2PhysicalRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF();
    const auto rate = getPhysicalMosaicSizeRate();
    const QPointF m = m_pScreenInfo->getScreenMosaicRect().topLeft();
    return QRectF(m.x() + (r.x() - m.x()) * rate.first, m.y() + (r.y() - m.y()) * rate.second, r.width() * rate.first,
                  r.height() * rate.second);
}

// Exact counterpart of mosaicRect2PhysicalRect with the same fixed corner: x 200 and width 100 go
// back to x 150 and width 50. Change both together or round trips will drift.
QRectF ScreenControl::physicalRect2MosaicRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF();
    const auto rate = getPhysicalMosaicSizeRate();
    const QPointF m = m_pScreenInfo->getScreenMosaicRect().topLeft();
    return QRectF(m.x() + (r.x() - m.x()) / rate.first, m.y() + (r.y() - m.y()) / rate.second, r.width() / rate.first,
                  r.height() / rate.second);
}

// Scales first, then shifts so that the mosaic corner becomes (0, 0). With the corner at x 100 and
// a factor of 2, mosaic x 150 becomes physical x 200 and inner x 100.
QRectF ScreenControl::mosaicRect2ScreenInnerRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF(0, 0, 0, 0);
    const QRectF physical = mosaicRect2PhysicalRect(r);
    return physical.translated(-QPointF(m_pScreenInfo->getScreenMosaicRect().topLeft()));
}

QRectF ScreenControl::screenInnerRect2MosaicRect(const QRectF& r) const
{
    if (!m_pScreenInfo)
        return QRectF(0, 0, 0, 0);
    // Undoes the two steps in reverse, shift before scale: inner x 100 becomes physical 200, then
    // mosaic 150. The other order would scale around the wrong point.
    return physicalRect2MosaicRect(r.translated(QPointF(m_pScreenInfo->getScreenMosaicRect().topLeft())));
}

void ScreenControl::disableBorderFuse(const QList<Model::weak_ROutput>& outputs)
{
    for (const auto& output : outputs) {
        if (!output.data())
            continue;
        // This is a copy, so the changed entries take effect through setBorderFuse below. They
        // stay in the list, merely switched off.
        auto list = output->getBorderFuseList();
        for (auto& fuse : list)
            fuse.setEnable(false);
        output->setBorderFuse(list);
    }
}

// Stores the area calculated from the outputs as the new mosaic rectangle. The physical size is
// set to match it, in pixels, so any earlier scaling between the two spaces is dropped.
bool ScreenControl::updateScreenMosaicData()
{
    if (!m_pScreenInfo)
        return false;
    const QRect mosaic = getScreenMosaicRect().toRect();
    ScreenParameters map;
    map[Screen::MosaicRect] = mosaic;
    map[Screen::PhysicalSize] = mosaic.size();
    map[Screen::PhysicalUnit] = Model::ScreenBase::Pixel;
    map[Screen::OutputList] = m_pScreenInfo->getOutputs();
    // The physical size becomes the mosaic size only once the device took it.
    if (!updateModelData(map, true))
        return false;
    m_pScreenInfo->setPhysicalScreenEnable(false);
    return true;
}

// Works in three steps: off the bus, off the screen, then a new order for what remains on that
// bus. Leaving the bus alone does not remove a layer from the screen, hence the second pass.
void ScreenControl::takeLayersOff(const std::vector<std::shared_ptr<Model::Layer>>& layers, Model::Layer::SceneType scene)
{
    if (scene == Layer::PVWScene)
        removeLayerFromPVW(layers, true);
    else
        removeLayerFromPGM(layers, true);
    for (const auto& layer : layers)
        removeLayer(layer);
    reorderBus(scene);
}

void ScreenControl::removeDuplicateLayers(Model::Layer::SceneType scene)
{
    // The first layer with a key number stays; only later ones with the same number go.
    const auto snapshot = busLayers(scene);
    std::vector<bool> removed(snapshot.size(), false);
    for (size_t i = 0; i < snapshot.size(); ++i) {
        if (removed[i])
            continue;
        // Compares each layer with the later ones. For key numbers 5, 7, 5 the third entry goes
        // and the first stays.
        for (size_t j = i + 1; j < snapshot.size(); ++j) {
            // Another layer with the same number; a second entry of the same object is
            // not one (removing it would take the layer off both buses).
            if (removed[j] || snapshot[j] == snapshot[i] || snapshot[j]->getKeyNo() != snapshot[i]->getKeyNo())
                continue;
            qCritical().noquote() << "[ScreenControl] remove same layer:"
                                  << QString::number(snapshot[i]->getKeyNo()) + QStringLiteral("  ") +
                                         snapshot[i]->getName() + QStringLiteral(" and ") +
                                         QString::number(snapshot[j]->getKeyNo()) + QStringLiteral("  ") +
                                         snapshot[j]->getName();
            takeLayersOff({snapshot[j]}, scene);
            removed[j] = true;
        }
    }
}

// Takes off the layers that fail checkData, or the whole bus when all is set; the data is then not
// checked at all.
void ScreenControl::removeInvalidLayers(Model::Layer::SceneType scene, bool all)
{
    const char* text = scene == Layer::PVWScene ? "[ScreenControl] remove layer from pvw:"
                                                : "[ScreenControl] remove layer from pgm:";
    for (const auto& layer : busLayers(scene)) {
        if (!all && layer->checkData(true))
            continue;
        qCritical().noquote() << text
                              << QString::number(layer->getKeyNo()) + QStringLiteral("  ") + layer->getName();
        // One layer at a time, so the bus is put in order again after each removal.
        takeLayersOff({layer}, scene);
    }
}

// Consistency pass over both buses. Duplicates go first, so the validity check deals with one
// layer per key number.
void ScreenControl::refreshModelInfo()
{
    if (!m_pScreenInfo) {
        qCritical() << "m_pScreenInfo is nullptr.";
        return;
    }
    // A free-layout device places outputs without a grid: such a screen is consistent.
    const bool freeLayout = hasDevice() && m_pScreenInfo->getParent()->deviceConfig().freeOutputPlacement;
    const auto grid = m_pScreenInfo->getGrid();
    const int outputCount = m_pScreenInfo->getOutputs().size();
    // A grid of 2 by 2 with three outputs is inconsistent, and the calls below then empty both
    // buses, valid layers included. Without the exception for free layouts, such devices could
    // lose their layers here.
    const bool inconsistent = !freeLayout && outputCount != grid.first * grid.second;
    if (inconsistent)
        qDebug() << "[ScreenControl] Screen output amount and splicing mode are not consistent, grid:" << grid
                 << "  output size:" << outputCount;
    removeDuplicateLayers(Layer::PVWScene);
    removeInvalidLayers(Layer::PVWScene, inconsistent);
    removeDuplicateLayers(Layer::PGMScene);
    removeInvalidLayers(Layer::PGMScene, inconsistent);
}

} // namespace Tarvik
