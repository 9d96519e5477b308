// Budgets and costs of layer resources per output card slot, for screens and for AUX
// screens.

#include <tarvik/inputcontrol.h>
#include <tarvik/resourcechecks.h>

#include "resourceparts.h"

#include <model/device.h>
#include <model/pgm.h>

#include <algorithm>

namespace {

using Model::AuxLayer;
using Model::Layer;

QRect outputRect(const Model::Output& output)
{
    // getFrameRate() supplies the size here, so the result is the output's plain rectangle,
    // without mix tiles or cut-out. The AUX functions work with this rectangle; the screen
    // functions go through forEachTile.
    return QRect(output.getOrgPoint(), output.getFrameRate());
}

// Columns and rows of a mix type; 0 x 0 for an unknown one.
std::pair<int, int> mixGrid(int mixType)
{
    // The first number is columns, the second rows, so type 3 is three tiles side by side and type
    // 4 three stacked. The 0 x 0 of an unknown type makes forEachTile visit nothing, so such an
    // output is touched by no window and causes no cost.
    switch (mixType) {
    case 0: return {1, 1};
    case 1: return {2, 1};
    case 2: return {1, 2};
    case 3: return {3, 1};
    case 4: return {1, 3};
    case 5: return {4, 1};
    case 6: return {1, 4};
    case 7: return {2, 2};
    default: return {0, 0};
    }
}


bool onSlot(const QList<Model::weak_ROutput>& outputs, const std::weak_ptr<Model::Slot>& slot)
{
    return std::any_of(outputs.begin(), outputs.end(), [&](const auto& o) { return isOutputContainsSlot(o, slot); });
}

} // namespace

int getMaxResourcesOfSlot(int vpus)
{
    // Indexed by the number of VPUs: 0 gives 16, 3 gives 48, 7 gives 96. A count outside 0 to 7
    // gives 0, so nothing that costs anything fits. The entries are even, which lets
    // createResourceMap halve them without loss.
    static const int budgets[] = {16, 24, 40, 48, 64, 72, 88, 96};
    return vpus >= 0 && vpus < 8 ? budgets[vpus] : 0;
}

int getTotalResourcesOfSlot(std::weak_ptr<Model::Slot> weakSlot)
{
    // An expired slot has a budget of 0, unlike a present slot without VPUs, which has 16.
    const auto slot = weakSlot.lock();
    return slot ? getMaxResourcesOfSlot(int(slot->getVPUs().size())) : 0;
}

namespace {

// The tiles of an output, by its mix type, from its origin (or its cut-out); `visit`
// returns false to stop.
template<class Visit>
void forEachTile(const Model::Output& o, Visit visit)
{
    const auto grid = mixGrid(int(o.getMixType()));
    QPointF origin = o.getOrgPoint();
    // Each tile has the full size of the output, not a share of it: type 1 with a size of 1920 x
    // 1080 covers 3840 x 1080, with the second tile starting at x + 1920.
    QSizeF tile = o.getFrameRate();
    if (o.getInterceptEnable()) {
        const QRect cut = o.getIntercept();
        // The cut-out is relative to the output's origin, so its corner is added to the origin.
        // Its size then replaces the tile size, and the grid repeats the cut-out rather than the
        // full picture.
        origin += cut.topLeft();
        tile = cut.size();
    }
    for (int r = 0; r < grid.second; ++r)
        for (int c = 0; c < grid.first; ++c) {
            // Tiles are visited row by row, and returning here leaves both loops at once.
            if (!visit(QRectF(origin.x() + c * tile.width(), origin.y() + r * tile.height(), tile.width(), tile.height())))
                return;
        }
}

bool touchesTile(const Model::Output& o, const QRectF& rect)
{
    bool hit = false;
    forEachTile(o, [&](const QRectF& tile) {
        // The value is overwritten for each tile, which is sound because the visit stops at the
        // first hit. Without that stop, a later miss would erase it. Rectangles that share just an
        // edge do not intersect in QRectF terms.
        hit = tile.intersects(rect);
        return !hit;
    });
    return hit;
}

} // namespace

int countOutputTilesInRect(Model::weak_ROutput output, QRectF rect)
{
    const Model::Output* o = output.data();
    if (!o)
        return 0;
    int hits = 0;
    forEachTile(*o, [&](const QRectF& tile) {
        hits += tile.intersects(rect) ? 1 : 0;
        // Returning true keeps the visit going, since every tile has to be counted, unlike in
        // touchesTile.
        return true;
    });
    return hits;
}

namespace {

int windowCost(Model::Layer::Type type, Model::CapacityMode mode)
{
    // The base is 1, 2 or 4 by capacity, and a mixed window takes double: K4 costs 8 as MixLayer
    // and 4 as SingleLayer. Any other type or capacity costs 0, which callers treat as needing no
    // resources.
    int base = 0;
    switch (mode) {
    case Model::SL: base = 1; break;
    case Model::DL: base = 2; break;
    case Model::K4: base = 4; break;
    default: return 0;
    }
    if (type == Layer::MixLayer)
        return 2 * base;
    return type == Layer::SingleLayer ? base : 0;
}

template<class Layers, class LayerOf>
int sumOn(const std::vector<const Model::Output*>& outputs, const Layers& layers, LayerOf layerOf)
{
    // layerOf turns a list entry into a plain layer pointer, because PVW lists hold layers while
    // PGM lists hold pairs with the layer first. Entries without a layer add nothing.
    int sum = 0;
    for (const auto& entry : layers) {
        if (const Layer* layer = layerOf(entry))
            sum += Tarvik::Internal::costOn(outputs, QRectF(layer->getWindowRect()), layer->getEnumType(), layer->getCapacity());
    }
    return sum;
}

} // namespace

namespace Tarvik {
namespace Internal {

// The screen's outputs that have a connector on the slot, in the screen's order.
std::vector<const Model::Output*> outputsOnSlot(const Model::ScreenBase& screen, const Model::Slot* slot)
{
    // The result holds plain pointers without ownership, so it may be used only while the outputs
    // themselves live.
    std::vector<const Model::Output*> result;
    if (!slot)
        return result;
    for (const auto& output : screen.getOutputs()) {
        const Model::Output* o = output.data();
        if (!o)
            continue;
        for (const auto& pair : o->getSlotConnectors()) {
            if (pair.first.get() == slot) {
                result.push_back(o);
                // One matching connector is enough. Without the break, an output with two
                // connectors on the slot would be listed twice.
                break;
            }
        }
    }
    return result;
}

int costOn(const std::vector<const Model::Output*>& outputs, const QRectF& rect, Model::Layer::Type type,
           Model::CapacityMode mode)
{
    const int cost = windowCost(type, mode);
    if (cost == 0)
        return 0;
    // The cost is charged once per slot, however many outputs the window touches: a mixed K4
    // window across two outputs of one card costs 8, not 16. A window that touches none of them
    // costs 0.
    for (const Model::Output* o : outputs) {
        if (touchesTile(*o, rect))
            return cost;
    }
    return 0;
}

} // namespace Internal
} // namespace Tarvik

int getResourcesOfRect(std::weak_ptr<Model::Screen> weakScreen, std::weak_ptr<Model::Slot> weakSlot, const QRectF& rect,
                       Model::Layer::Type type, Model::CapacityMode mode)
{
    const auto screen = weakScreen.lock();
    const auto slot = weakSlot.lock();
    if (!screen || windowCost(type, mode) == 0)
        return 0;
    // An expired slot arrives as null, for which outputsOnSlot returns an empty list, so the cost
    // is 0.
    return Tarvik::Internal::costOn(Tarvik::Internal::outputsOnSlot(*screen, slot.get()), rect, type, mode);
}

int getAllocedResourcesOfSlot(std::weak_ptr<Model::Slot> weakSlot, std::weak_ptr<Model::Screen> edited,
                              Model::Layer::SceneType scene, bool includeScreen)
{
    const auto slot = weakSlot.lock();
    const auto device = slot ? slot->parent() : nullptr;
    if (!device)
        return 0;
    // If the edited screen has expired, this is null and matches no screen, so each screen on the
    // device is counted by its larger bus.
    const auto me = edited.lock();
    int sum = 0;
    for (const auto& screen : device->getScreens()) {
        // Leaving out the edited screen gives the load of the others alone, for a caller that
        // wants to judge new contents in its place.
        if (!includeScreen && screen == me)
            continue;
        const auto outputs = Tarvik::Internal::outputsOnSlot(*screen, slot.get());
        if (outputs.empty())
            continue;
        const int pvw = sumOn(outputs, screen->getPVWLayers(), [](const auto& l) { return l.get(); });
        const int pgm = sumOn(outputs, screen->getPGMLayers(), [](const auto& p) { return p.first.get(); });
        // The edited screen counts with the bus under test, where any scene but PGM means PVW.
        // Other screens count with their larger bus, so either one fits: PGM 8 and PVW 4 add 8.
        if (screen == me)
            sum += scene == Layer::PGMScene ? pgm : pvw;
        else
            sum += std::max(pgm, pvw);
    }
    return sum;
}

std::vector<std::shared_ptr<Model::Slot>> getSlotsOfScreen(std::weak_ptr<Model::Screen> weakScreen)
{
    std::vector<std::shared_ptr<Model::Slot>> slotList;
    const auto screen = weakScreen.lock();
    if (!screen)
        return slotList;
    for (const auto& output : screen->getOutputs()) {
        auto slot = getSlotOfOutput(output);
        // Only neighbouring repeats are merged: outputs on slots A, A, B, A give A, B, A. An
        // output without a slot leaves a null entry, which screenBudget counts as 0.
        if (slotList.empty() || slotList.back() != slot)
            slotList.push_back(std::move(slot));
    }
    return slotList;
}

ResourceMap createResourceMap(const std::shared_ptr<Model::Slot>& slot)
{
    ResourceMap map;
    // One entry stands for two resource units, so a budget of 40 gives 20 entries, all 0 for free.
    // Costs must be halved before they go to allocInResourceMap. A null slot leaves the map empty.
    if (slot)
        map.bytes.assign(size_t(getMaxResourcesOfSlot(int(slot->getVPUs().size())) / 2), 0);
    return map;
}

bool allocInResourceMap(ResourceMap& map, int bytes, Model::CapacityMode mode)
{
    // A window that costs nothing fits even into an empty map.
    if (bytes == 0)
        return true;
    if (bytes < 0)
        return false;
    const int n = map.length();
    if (mode == Model::SL) {
        // SL takes the first free entry, whatever positive number was asked for.
        for (auto& byte : map.bytes) {
            if (byte == 0) {
                byte = 1;
                return true;
            }
        }
        return false;
    }
    int step = 0;
    // DL starts at even entries, so a request for 1 still steps by 2. K4 steps by its own length:
    // a request for 4 may start at 0, 4, 8 and so on. The step cannot be 0, as bytes is positive
    // here.
    if (mode == Model::DL)
        step = bytes + (bytes % 2);
    else if (mode == Model::K4)
        step = bytes;
    else
        return false;
    // The first free run at an allowed start is taken, so the order of calls matters. In 8 entries
    // with entry 0 taken, a K4 request for 4 gets 4 to 7; with entry 4 taken as well it fails,
    // though 6 are free. A failed request leaves the map unchanged.
    for (int start = 0; start + bytes <= n; start += step) {
        const auto first = map.bytes.begin() + start;
        if (std::all_of(first, first + bytes, [](unsigned char b) { return b == 0; })) {
            std::fill(first, first + bytes, 1);
            return true;
        }
    }
    return false;
}

// ---- AUX ----------------------------------------------------------------------------

int getTotalResourcesOfAUXSlot(std::weak_ptr<Model::Slot> weakSlot)
{
    const auto slot = weakSlot.lock();
    if (!slot)
        return 0;
    switch (slot->getType()) {
    case Model::Slot::Expansion:
    case Model::Slot::AuxOutputCard: return 16;
    case Model::Slot::MVRCard: return 4;
    default: return 0;
    }
}

int getResOfAUXLayerCapacity(Model::CapacityMode mode)
{
    // AUX costs depend on capacity alone, without the doubling windowCost applies to mixed
    // windows.
    switch (mode) {
    case Model::SL: return 1;
    case Model::DL: return 2;
    case Model::K4: return 4;
    default: return 0;
    }
}

int getResOfPGMLayer(std::weak_ptr<Model::AuxLayer> weakLayer, const QList<Model::weak_ROutput>& outputs)
{
    const auto layer = weakLayer.lock();
    if (!layer || layer->getSourceType() != AuxLayer::ScreenPGMSource)
        return 0;
    const Model::PGM* bus = layer->getPGMSource();
    const auto source = bus ? bus->parent() : nullptr;
    if (!source)
        return 0;
    const QRect window = layer->getWindowRect();
    const auto sourceOutputs = source->getOutputs();
    QRect united;
    for (const auto& o : sourceOutputs) {
        // The bounding box of the source's outputs is what gets scaled into the layer's window.
        // Expired outputs are left out of both the box and the sum.
        if (o.data())
            united = united.united(outputRect(*o.data()));
    }
    // A source without area cannot be projected; it costs nothing.
    if (united.width() <= 0 || united.height() <= 0)
        return 0;
    const double sx = double(window.width()) / united.width();
    const double sy = double(window.height()) / united.height();
    int sum = 0;
    for (const auto& o : sourceOutputs) {
        if (!o.data())
            continue;
        const QRect r = outputRect(*o.data());
        // Each source output is moved and scaled with the box. Two 1920 x 1080 outputs side by
        // side in a window of 1920 x 540 at 0,0 give scales of 0.5, so the second one lands at x
        // 960 with a width of 960.
        const QRect projected = QRectF(window.x() + (r.x() - united.x()) * sx, window.y() + (r.y() - united.y()) * sy,
                                       r.width() * sx, r.height() * sy)
                                    .toRect();
        const bool hits = std::any_of(outputs.begin(), outputs.end(), [&](const auto& aux) {
            return aux.data() && outputRect(*aux.data()).intersects(projected);
        });
        if (!hits)
            continue;
        const auto connectors = o->getConnectors();
        // The price follows the source output's connectors, not the size of its projection, and is
        // added once even if several AUX outputs show it.
        sum += getResOfAUXLayerCapacity(Tarvik::InputControl::getLayerCapacity(
            std::vector<std::shared_ptr<Model::Connector>>(connectors.begin(), connectors.end())));
    }
    return sum;
}

int getResOfSlotAlloced2Layer(std::weak_ptr<Model::AuxLayer> weakLayer, const QList<Model::weak_ROutput>& outputs)
{
    const auto layer = weakLayer.lock();
    if (!layer || outputs.isEmpty())
        return 0;
    switch (layer->getSourceType()) {
    case AuxLayer::InputSource: {
        const any source = layer->getLayerSourceRefrence();
        if (!source.holds<Model::weak_RInput>())
            return 0;
        const auto input = source.cast<Model::weak_RInput>();
        // The outputs play no part in the price of an input; the overload taking a slot has
        // already dropped those the window misses.
        return input.data() ? getResOfAUXLayerCapacity(Tarvik::InputControl::getLayerCapacity(input)) : 0;
    }
    case AuxLayer::ScreenPGMSource: return getResOfPGMLayer(layer, outputs);
    // Every other source type, ScreenPVWSource included, costs nothing.
    default: return 0;
    }
}

int getResOfSlotAlloced2Layer(std::weak_ptr<Model::AuxScreen> weakScreen, std::weak_ptr<Model::Slot> slot,
                              std::weak_ptr<Model::AuxLayer> weakLayer)
{
    const auto screen = weakScreen.lock();
    const auto layer = weakLayer.lock();
    if (!screen || slot.expired() || !layer)
        return 0;
    const QRect window = layer->getWindowRect();
    QList<Model::weak_ROutput> kept;
    for (const auto& output : screen->getOutputs()) {
        // Just the outputs on this slot that the window touches are passed on, so a PGM source is
        // charged to a card only for the parts the card shows. If none remain, the layer costs the
        // slot nothing.
        if (output.data() && isOutputContainsSlot(output, slot) && outputRect(*output.data()).intersects(window))
            kept.append(output);
    }
    return kept.isEmpty() ? 0 : getResOfSlotAlloced2Layer(layer, kept);
}

int getResOfSlotAlloced(std::weak_ptr<Model::AuxScreen> weakScreen, Model::AuxLayer::SceneType scene,
                        std::weak_ptr<Model::Slot> slot)
{
    const auto edited = weakScreen.lock();
    const auto device = edited ? edited->getParent() : nullptr;
    if (!device || slot.expired())
        return 0;
    int sum = 0;
    for (const auto& screen : device->getAuxScreens()) {
        if (!onSlot(screen->getOutputs(), slot))
            continue;
        int pgm = 0;
        int pvw = 0;
        for (const auto& layer : screen->getPGMLayers())
            pgm += getResOfSlotAlloced2Layer(screen, slot, layer);
        for (const auto& layer : screen->getPVWLayers())
            pvw += getResOfSlotAlloced2Layer(screen, slot, layer);
        // As for screens, the edited one counts by its scene and the others by their larger bus.
        // Here a scene that is neither PGM nor PVW makes the edited screen count 0.
        if (screen == edited)
            sum += scene == AuxLayer::PGMScene ? pgm : scene == AuxLayer::PVWScene ? pvw : 0;
        else
            sum += std::max(pgm, pvw);
    }
    return sum;
}
