// Whether a layer operation fits the layer resources of the slotList it touches.

#include <tarvik/resourcechecks.h>

#include "resourceparts.h"

#include <model/device.h>

#include <QDebug>

#include <algorithm>
#include <map>

namespace {

using Model::Layer;
using Tarvik::Internal::costOn;
using Tarvik::Internal::outputsOnSlot;
using SlotOutputs = std::vector<const Model::Output*>;
using LayerList = std::vector<std::shared_ptr<Layer>>;

// Starting value for the minimum, above the largest slot budget of 96. It remains the result for a
// screen without outputs.
constexpr int kNoBudget = 0xffff;

// The smallest budget among the slotList of the screen's outputs; an output without a
// slot counts with 0.
int screenBudget(const std::shared_ptr<Model::Screen>& screen)
{
    // The smallest budget holds for the whole screen: with cards of 48 and 24, the load of either
    // card is compared with 24.
    int budget = kNoBudget;
    for (const auto& slot : getSlotsOfScreen(screen))
        budget = std::min(budget, getTotalResourcesOfSlot(slot));
    return budget;
}

// The bus the occupancy test packs: PGM for scene 1, PVW otherwise.
LayerList sceneLayers(const Model::Screen& screen, Model::Layer::SceneType scene)
{
    // The list is a copy in bus order, which placeLayers depends on, because places are given
    // first come, first served.
    if (scene != Layer::PGMScene)
        return screen.getPVWLayers();
    LayerList layers;
    for (const auto& pair : screen.getPGMLayers())
        layers.push_back(pair.first);
    return layers;
}

int costOf(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Slot>& slot, const Layer& layer,
           Model::Layer::Type type)
{
    // The type is a separate argument, while window and capacity come from the layer as it stands,
    // so this must run before the layer is changed.
    return getResourcesOfRect(screen, slot, QRectF(layer.getWindowRect()), type, layer.getCapacity());
}

// Every present layer takes its place with the cost of a mixed window; failures are
// ignored, as the device packs what it already holds.
void placeLayers(ResourceMap& map, const SlotOutputs& outputs, const LayerList& layers)
{
    for (const auto& layer : layers) {
        // The cost is halved because one map entry stands for two units. Mixed costs are even, so
        // nothing is lost: SL 2 gives 1 entry, DL 4 gives 2, K4 8 gives 4. A layer that touches
        // none of the outputs costs 0 and takes no place.
        if (layer)
            allocInResourceMap(map, costOn(outputs, QRectF(layer->getWindowRect()), Layer::MixLayer, layer->getCapacity()) / 2,
                               layer->getCapacity());
    }
}

LayerList without(LayerList layers, const std::vector<const Layer*>& left)
{
    // Layers are compared by address and the rest keep their order, which the packing relies on.
    // The list was passed by value, so the caller's own list is unchanged. A null in `left` merely
    // removes empty entries, which placeLayers would skip anyway.
    layers.erase(std::remove_if(layers.begin(), layers.end(),
                                [&](const auto& l) {
                                    return std::find(left.begin(), left.end(), l.get()) != left.end();
                                }),
                 layers.end());
    return layers;
}

using Windows = std::vector<std::pair<Model::CapacityMode, QRectF>>;

bool windowsOf(const LayerList& layers, Windows& windows)
{
    // Windows are appended to what the caller passes in. One empty layer fails the whole list,
    // possibly after some windows were added, so the result must not be used after false.
    for (const auto& layer : layers) {
        if (!layer)
            return false;
        windows.emplace_back(layer->getCapacity(), QRectF(layer->getWindowRect()));
    }
    return true;
}

int sumWindows(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Slot>& slot,
               const Windows& windows)
{
    // The screen must not be null here. The slot's outputs are gathered once and reused, and each
    // window is charged as a mixed one, whatever type its layer has.
    const SlotOutputs outputs = outputsOnSlot(*screen, slot.get());
    int sum = 0;
    for (const auto& w : windows)
        sum += costOn(outputs, w.second, Layer::MixLayer, w.first);
    return sum;
}

// The slots of the screen's outputs, each once: a screen's load counts once per card,
// however many of its outputs the card carries. False for an empty output.
bool slotsOfOutputs(const Model::Screen& screen, std::vector<std::shared_ptr<Model::Slot>>& slotList)
{
    for (const auto& output : screen.getOutputs()) {
        if (!output.data())
            return false;
        // An output without a slot puts a null entry in the list rather than failing;
        // CheckPresetOperationResources rejects such entries itself.
        const auto slot = getSlotOfOutput(output);
        if (std::find(slotList.begin(), slotList.end(), slot) == slotList.end())
            slotList.push_back(slot);
    }
    return true;
}

bool containsPresetScreen(const PresetLayouts& preset, uchar keyNo)
{
    // Screens are matched by key number, not by address, and empty preset entries match nothing.
    return std::any_of(preset.begin(), preset.end(),
                       [&](const auto& pair) { return pair.first && uchar(pair.first->getKeyNo()) == keyNo; });
}

} // namespace

bool CheckOperationResources(std::weak_ptr<Model::Screen> weakScreen, Model::weak_ROutput output, QRectF rect,
                             Model::Layer::Type type, Model::CapacityMode mode, std::weak_ptr<Model::Layer> replaced,
                             bool, bool, Model::Layer::SceneType scene)
{
    // Two tests must pass: the sum of costs against the budget, then a free run of entries in the
    // slot's map. The two unnamed flags have no influence on the result.
    const auto screen = weakScreen.lock();
    if (!screen)
        return false;
    const int budget = screenBudget(screen);
    const auto slot = getSlotOfOutput(output);
    int used = getAllocedResourcesOfSlot(slot, screen, scene, true);
    const auto old = replaced.lock();
    // The replaced layer is part of `used`, so its cost is taken off with its own type, as it was
    // counted. This holds if it lies on the bus that `scene` selects. With 40 used, swapping a
    // mixed K4 window for another gives 40 - 8 + 8 = 40.
    if (old)
        used -= costOf(screen, slot, *old, old->getEnumType());
    const int needed = getResourcesOfRect(screen, slot, rect, type, mode);
    if (used + needed > budget)
        return false;
    // A window that costs nothing needs no place, but the budget test comes first, so it is still
    // refused on a slot that is already over budget.
    if (needed == 0)
        return true;
    ResourceMap map = createResourceMap(slot);
    // The map receives just this screen's layers of the tested bus, minus the replaced one; the
    // load of other screens enters through the sum alone.
    placeLayers(map, outputsOnSlot(*screen, slot.get()), without(sceneLayers(*screen, scene), {old.get()}));
    // The place can be missing although the sum fits: a mixed K4 window costs 8 and needs 4
    // adjacent free entries at an allowed start.
    return allocInResourceMap(map, needed / 2, mode);
}

bool CheckOperationResources(std::weak_ptr<Model::Screen> weakScreen, QRectF rect, std::weak_ptr<Model::Layer> weakLayer,
                             Model::Layer::SceneType scene)
{
    const auto screen = weakScreen.lock();
    const auto layer = weakLayer.lock();
    if (!screen || !layer)
        return false;
    for (const auto& output : screen->getOutputs()) {
        // The layer is passed as its own replacement, so its present window is credited before the
        // new one is charged. The new window has to fit for every output of the screen; a screen
        // without outputs passes.
        if (!CheckOperationResources(screen, output, rect, layer->getEnumType(), layer->getCapacity(), layer, false,
                                     false, scene))
            return false;
    }
    return true;
}

bool CheckOperationResources(std::weak_ptr<Model::Screen> weakScreen, LayerAdditions& additions,
                             Model::Layer::SceneType scene, bool includeScreen)
{
    const auto screen = weakScreen.lock();
    if (!screen)
        return false;
    const int budget = screenBudget(screen);
    for (const auto& output : screen->getOutputs()) {
        const auto slot = getSlotOfOutput(output);
        // With includeScreen false, the screen's present layers do not count, as if the additions
        // replaced them.
        const int used = getAllocedResourcesOfSlot(slot, screen, scene, includeScreen);
        int needed = 0;
        // All additions are summed before the comparison, since each could fit alone while
        // together they do not: two DL windows on the slot need 4 + 4 = 8. Only the sum is tested
        // here; no places are sought in a map.
        for (const auto& addition : additions)
            needed += getResourcesOfRect(screen, slot, addition.second, Layer::MixLayer, addition.first);
        if (used + needed > budget)
            return false;
    }
    return true;
}

bool CheckOperationResources(std::weak_ptr<Model::Screen> weakScreen, LayerMoves& moves,
                             std::vector<Model::weak_ROutput>& failed, Model::Layer::SceneType scene)
{
    const auto screen = weakScreen.lock();
    if (!screen)
        return false;
    bool result = true;
    const int budget = screenBudget(screen);
    // These entries own the layers for the duration of the check, which keeps the plain pointers
    // in movedLayers valid.
    std::vector<std::pair<std::shared_ptr<Layer>, QRectF>> moved;
    std::vector<const Layer*> movedLayers;
    for (const auto& move : moves) {
        auto layer = move.first.lock();
        // An expired layer refuses the whole request before any output is examined, so `failed` is
        // still untouched.
        if (!layer)
            return false;
        // The plain pointer must be taken first, because the next statement moves the layer out of
        // the local variable and leaves it null.
        movedLayers.push_back(layer.get());
        moved.emplace_back(std::move(layer), move.second);
    }
    // All moved layers are taken out together, so one may take the place another gives up.
    const LayerList kept = without(sceneLayers(*screen, scene), movedLayers);
    for (const auto& output : screen->getOutputs()) {
        const auto slot = getSlotOfOutput(output);
        int used = getAllocedResourcesOfSlot(slot, screen, scene, true);
        int needed = 0;
        ResourceMap map = createResourceMap(slot);
        const SlotOutputs outputs = outputsOnSlot(*screen, slot.get());
        // Layers that stay are placed first and the moved ones after them, in list order, so a
        // different order of moves can lead to a different packing.
        placeLayers(map, outputs, kept);
        for (const auto& move : moved) {
            const Layer& layer = *move.first;
            // The old window is credited and the new one charged with the same type and capacity,
            // so a layer that stays on this slot changes nothing in the sum, while one arriving
            // from elsewhere adds its full cost.
            used -= costOn(outputs, QRectF(layer.getWindowRect()), layer.getEnumType(), layer.getCapacity());
            const int n = costOn(outputs, move.second, layer.getEnumType(), layer.getCapacity());
            needed += n;
            if (!allocInResourceMap(map, n / 2, layer.getCapacity())) {
                result = false;
                break;
            }
        }
        // An overfull output is recorded and the loop goes on, so the outputs after it are
        // examined too.
        if (used + needed > budget) {
            failed.push_back(output);
            result = false;
        }
    }
    return result;
}

bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> weakScreen, Model::weak_ROutput output, QRectF rect,
                             Model::AuxLayer::SourceType source, Model::AuxLayer::SceneType scene,
                             Model::weak_RInput input, std::weak_ptr<Model::Screen> sourceScreen,
                             std::weak_ptr<Model::AuxLayer> replaced)
{
    // Only the slot of `output` is judged, even if the window also reaches outputs on other cards.
    const auto screen = weakScreen.lock();
    if (!screen || !output.data()) {
        qCritical() << "dest screen or output is nullptr.";
        return false;
    }
    // The source is checked before any cost is worked out: an input source needs a live input and
    // both screen sources a live screen, while other types are refused.
    const auto fromScreen = sourceScreen.lock();
    if (source == Model::AuxLayer::InputSource) {
        if (!input.data()) {
            qCritical() << "Source input is nullptr.";
            return false;
        }
    } else if (source == Model::AuxLayer::ScreenPGMSource || source == Model::AuxLayer::ScreenPVWSource) {
        if (!fromScreen) {
            qCritical() << "Source screen  is nullptr.";
            return false;
        }
    } else {
        qCritical() << "Source type invalid.";
        return false;
    }
    const auto slot = getSlotOfOutput(output);
    const int total = getTotalResourcesOfAUXSlot(slot);
    int used = getResOfSlotAlloced(screen, scene, slot);

    // A temporary layer carries the wanted window and source, so the new contents are priced by
    // the same function as the existing layers and the two sums are comparable.
    auto trial = std::make_shared<Model::AuxLayer>();
    trial->setParent(screen);
    // AUX windows are whole pixels, so the wanted rectangle is rounded before it is compared with
    // the outputs.
    trial->setWindowRect(rect.toRect());
    if (source == Model::AuxLayer::InputSource)
        trial->setLayerSourceRefrence(input);
    else if (source == Model::AuxLayer::ScreenPGMSource)
        trial->setLayerSourceRefrence(fromScreen, source);
    trial->setSourceType(source);
    const int needed = getResOfSlotAlloced2Layer(screen, slot, trial);
    // The replaced layer is credited as in the check for screens, which again supposes that it is
    // on the bus selected by `scene`. An empty pointer credits nothing.
    if (const auto old = replaced.lock())
        used -= getResOfSlotAlloced2Layer(screen, slot, old);
    return used + needed <= total;
}

bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> weakScreen, Model::weak_ROutput output, QRectF rect,
                             Model::AuxLayer::SceneType scene, Model::AuxLayer::SourceType source, uchar sourceKeyNo)
{
    const auto screen = weakScreen.lock();
    const auto device = screen ? screen->getParent() : nullptr;
    if (!device)
        return false;
    // The key number is looked up among inputs or among screens, depending on the source type. An
    // unknown number or another type ends the check here.
    Model::weak_RInput input;
    std::shared_ptr<Model::Screen> fromScreen;
    if (source == Model::AuxLayer::InputSource) {
        input = device->findInput(sourceKeyNo);
        if (!input.data())
            return false;
    } else if (source == Model::AuxLayer::ScreenPGMSource || source == Model::AuxLayer::ScreenPVWSource) {
        fromScreen = device->findScreen(sourceKeyNo);
        if (!fromScreen)
            return false;
    } else {
        return false;
    }
    // The empty last argument means that no layer is replaced, so the window counts as an addition
    // to what the scene already holds.
    return CheckOperationResources(screen, output, rect, source, scene, input, fromScreen,
                                   std::weak_ptr<Model::AuxLayer>());
}

bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> weakScreen, Model::weak_ROutput output,
                             Model::AuxLayer::SceneType scene)
{
    const auto screen = weakScreen.lock();
    if (!screen || !output.data()) {
        qCritical() << "dest screen or output is nullptr.";
        return false;
    }
    const auto slot = getSlotOfOutput(output);
    // Nothing is added here: the test asks whether the present layers of the scene fit together
    // with the load of the other AUX screens. A load equal to the budget passes.
    return getResOfSlotAlloced(screen, scene, slot) <= getTotalResourcesOfAUXSlot(slot);
}

bool CheckPresetOperationResources(std::vector<std::shared_ptr<Model::Screen>> screens, PresetLayouts preset)
{
    using SlotTable = std::map<std::shared_ptr<Model::Slot>, int>;
    // `kept` gathers per slot what stays after the preset is applied, and `brought` gathers what
    // the preset adds; the two are compared slot by slot at the end.
    SlotTable kept;
    for (const auto& screen : screens) {
        if (!screen)
            return false;
        std::vector<std::shared_ptr<Model::Slot>> slotList;
        if (!slotsOfOutputs(*screen, slotList))
            return false;
        Windows pvw;
        Windows pgm;
        if (!windowsOf(screen->getPVWLayers(), pvw) || !windowsOf(sceneLayers(*screen, Layer::PGMScene), pgm))
            return false;
        const bool named = containsPresetScreen(preset, uchar(screen->getKeyNo()));
        for (const auto& slot : slotList) {
            if (!slot)
                return false;
            // A named screen adds 0, as the preset's layers take the place of its own, but the
            // statement still creates the slot's entry, which the lookup further down requires.
            // Other screens count with their larger bus.
            kept[slot] += named ? 0 : std::max(sumWindows(screen, slot, pvw), sumWindows(screen, slot, pgm));
        }
    }
    SlotTable brought;
    for (const auto& pair : preset) {
        if (!pair.first)
            return false;
        Windows windows;
        if (!windowsOf(pair.second, windows))
            return false;
        std::vector<std::shared_ptr<Model::Slot>> slotList;
        if (!slotsOfOutputs(*pair.first, slotList))
            return false;
        // Several preset screens can share a card, so their loads add up. slotsOfOutputs lists a
        // slot once per screen, which prevents counting one screen's windows twice.
        for (const auto& slot : slotList)
            brought[slot] += sumWindows(pair.first, slot, windows);
    }
    // Only slots the preset reaches are judged, so a card that is overfull for other reasons does
    // not block it.
    for (const auto& entry : brought) {
        if (!entry.first)
            return false;
        const auto it = kept.find(entry.first);
        // A preset screen on a slot that none of the given screens uses is refused, because
        // nothing is known here about the load of that slot.
        if (it == kept.end())
            return false;
        // With a budget of 48 and 24 kept, a preset bringing 24 passes and one bringing 32 fails.
        if (it->second + entry.second > getTotalResourcesOfSlot(entry.first))
            return false;
    }
    return true;
}
