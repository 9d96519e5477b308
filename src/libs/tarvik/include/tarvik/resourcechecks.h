#pragma once
// Layer resources of output card slots. Every slot carrying screen outputs has a budget
// in resource units that grows with the VPUs bound to it; a layer costs units on a slot
// as soon as its window touches one of its screen's outputs on that slot, by its
// capacity mode and layer type. AUX slots have budgets of their own. The checks answer
// whether a layer operation fits before it is sent; they read the model only.

#include <tarvik/resources.h>

#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/layer.h>
#include <model/modelenums.h>

#include <QRectF>

#include <vector>

// ---- Screen accounting ------------------------------------------------------------

// 16, 24, 40, 48, 64, 72, 88, 96 units for 0 to 7 VPUs; 0 for any other count.
TARVIK_EXPORT int getMaxResourcesOfSlot(int vpus);
TARVIK_EXPORT int getTotalResourcesOfSlot(std::weak_ptr<Model::Slot> slot);
// 0, 1, 2, 4 or 8 units: what the window costs on the slot, whatever it covers.
TARVIK_EXPORT int getResourcesOfRect(std::weak_ptr<Model::Screen> screen, std::weak_ptr<Model::Slot> slot,
                                     const QRectF& rect, Model::Layer::Type type, Model::CapacityMode mode);
// Every other screen on the slot with its larger bus; `screen` with `scene` only, or
// not at all when `includeScreen` is false.
TARVIK_EXPORT int getAllocedResourcesOfSlot(std::weak_ptr<Model::Slot> slot, std::weak_ptr<Model::Screen> screen,
                                            Model::Layer::SceneType scene, bool includeScreen);

// The parts below the exported interface, open to the library's tests.
TARVIK_EXPORT int countOutputTilesInRect(Model::weak_ROutput output, QRectF rect);
TARVIK_EXPORT std::vector<std::shared_ptr<Model::Slot>> getSlotsOfScreen(std::weak_ptr<Model::Screen> screen);

// How windows pack into a slot: one byte (two units) per entry, 0 free, 1 used.
struct ResourceMap
{
    std::vector<unsigned char> bytes;
    int length() const { return int(bytes.size()); }
};
TARVIK_EXPORT ResourceMap createResourceMap(const std::shared_ptr<Model::Slot>& slot);
// Mode 0: the lowest free byte. Mode 1: k bytes at a multiple of k rounded up to even.
// Mode 2: k bytes at a multiple of k. Only blocks inside the map are candidates.
TARVIK_EXPORT bool allocInResourceMap(ResourceMap& map, int bytes, Model::CapacityMode mode);

// ---- AUX accounting ---------------------------------------------------------------

TARVIK_EXPORT int getTotalResourcesOfAUXSlot(std::weak_ptr<Model::Slot> slot);
TARVIK_EXPORT int getResOfAUXLayerCapacity(Model::CapacityMode mode);
TARVIK_EXPORT int getResOfPGMLayer(std::weak_ptr<Model::AuxLayer> layer, const QList<Model::weak_ROutput>& outputs);
TARVIK_EXPORT int getResOfSlotAlloced2Layer(std::weak_ptr<Model::AuxLayer> layer,
                                            const QList<Model::weak_ROutput>& outputs);
TARVIK_EXPORT int getResOfSlotAlloced2Layer(std::weak_ptr<Model::AuxScreen> screen, std::weak_ptr<Model::Slot> slot,
                                            std::weak_ptr<Model::AuxLayer> layer);
TARVIK_EXPORT int getResOfSlotAlloced(std::weak_ptr<Model::AuxScreen> screen, Model::AuxLayer::SceneType scene,
                                      std::weak_ptr<Model::Slot> slot);

// ---- Checks (true: the operation fits) --------------------------------------------

using LayerMoves = std::vector<std::pair<std::weak_ptr<Model::Layer>, QRectF>>;
using LayerAdditions = std::vector<std::pair<Model::CapacityMode, QRectF>>;
using PresetLayouts = std::vector<std::pair<std::shared_ptr<Model::Screen>, std::vector<std::shared_ptr<Model::Layer>>>>;

// One new or replacing window on the slot of `output`; the two flags are not used.
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::Screen> screen, Model::weak_ROutput output,
                                           QRectF rect, Model::Layer::Type type, Model::CapacityMode mode,
                                           std::weak_ptr<Model::Layer> replaced, bool unused1, bool unused2,
                                           Model::Layer::SceneType scene);
// An existing layer at a new rectangle, on every output of the screen.
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::Screen> screen, QRectF rect,
                                           std::weak_ptr<Model::Layer> layer, Model::Layer::SceneType scene);
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::Screen> screen, LayerAdditions& additions,
                                           Model::Layer::SceneType scene, bool includeScreen);
// Every output is examined; those failing the sum test are appended to `failed`.
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::Screen> screen, LayerMoves& moves,
                                           std::vector<Model::weak_ROutput>& failed, Model::Layer::SceneType scene);
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> screen, Model::weak_ROutput output,
                                           QRectF rect, Model::AuxLayer::SourceType source,
                                           Model::AuxLayer::SceneType scene, Model::weak_RInput input,
                                           std::weak_ptr<Model::Screen> sourceScreen,
                                           std::weak_ptr<Model::AuxLayer> replaced);
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> screen, Model::weak_ROutput output,
                                           QRectF rect, Model::AuxLayer::SceneType scene,
                                           Model::AuxLayer::SourceType source, uchar sourceKeyNo);
TARVIK_EXPORT bool CheckOperationResources(std::weak_ptr<Model::AuxScreen> screen, Model::weak_ROutput output,
                                           Model::AuxLayer::SceneType scene);
TARVIK_EXPORT bool CheckPresetOperationResources(std::vector<std::shared_ptr<Model::Screen>> screens,
                                                 PresetLayouts preset);
