// Layer resources of output and AUX card slots, and the checks built on them.

#include <slotrig.h>

#include <modelfixture.h>

#include <tarvik/resourcechecks.h>

#include <model/input.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::SlotRig;

using Resources = Model::testing::ModelFixture;

// Size of one output here. Screens in these tests lay their outputs side by side, so output
// boundaries fall at x = 1920 and x = 3840, and the window positions below are chosen against
// those lines. The size is spelled out in calls that need a mix type or card type, since those
// arguments come after it.
const QSize kHD(1920, 1080);

TEST_F(Resources, slotBudgetsByVpuCount)
{
    // The budget starts at 16 units and grows by 8 and 16 in turn, which is 16 + 24 * (n / 2) + 8
    // * (n % 2) for n from 0 to 7. For n = 5 that is 16 + 48 + 8 = 72. Counts outside the range,
    // such as 8 and -1, have no budget at all rather than the nearest one.
    const std::vector<std::pair<int, int>> rows = {{0, 16}, {1, 24}, {2, 40}, {3, 48}, {4, 64},
                                                   {5, 72}, {6, 88}, {7, 96}, {8, 0},  {-1, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(getMaxResourcesOfSlot(row.first), row.second) << row.first;
    SlotRig rig;
    // The second argument is the VPU count, so this slot matches the row {3, 48}.
    auto slot = rig.addOutputSlot(1, 3);
    EXPECT_EQ(getTotalResourcesOfSlot(slot), 48);
    // One byte of the map stands for two units, so 48 units give 24 bytes. The packing tests below
    // rely on this ratio.
    EXPECT_EQ(createResourceMap(slot).length(), 24);
    EXPECT_EQ(getTotalResourcesOfSlot(std::weak_ptr<Slot>()), 0);
}

// Placement is first fit over aligned starts: SL tries each byte, DL each second one and K4 each
// fourth one. A block needs all of its bytes free and must end within the map. Apart from the
// empty request, a start of -1 goes with a refusal and shows that a refused request leaves the map
// untouched.
TEST_F(Resources, resourceMapPlacement)
{
    // Builds a map of the given length with the listed bytes taken. Indexes must be below the
    // length, as they are written without a bounds check.
    const auto map = [](int length, const std::vector<int>& used) {
        ResourceMap m;
        m.bytes.assign(size_t(length), 0);
        for (int i : used)
            m.bytes[size_t(i)] = 1;
        return m;
    };
    // Finds the first byte that the allocation changed, which is where the new block starts, or -1
    // when nothing changed. Both maps must have the same length.
    const auto firstNew = [](const ResourceMap& before, const ResourceMap& after) {
        for (int i = 0; i < after.length(); ++i)
            if (after.bytes[size_t(i)] != before.bytes[size_t(i)])
                return i;
        return -1;
    };
    struct Row
    {
        int length;
        std::vector<int> used;
        int request;
        CapacityMode mode;
        bool placed;
        int at;
    };
    // In the second row K4 tries 0-3, blocked by byte 0, then 4-7, blocked by byte 5, and lands on
    // 8-11. In the odd DL row byte 1 is free, yet the search goes from 0 straight to 2, because
    // the step is rounded up to two even though one byte is asked for.
    const std::vector<Row> rows = {
        {12, {0, 5}, 2, DL, true, 2},
        {12, {0, 5}, 4, K4, true, 8},
        {12, {0, 1, 2}, 1, SL, true, 3},
        {12, {0, 5}, 1, DL, true, 2},      // odd requests step by the next even number
        {12, {0, 5}, 0, K4, true, -1},     // nothing asked, nothing marked
        {10, {1, 5}, 4, K4, false, -1},    // the block at 8 would run past the end
        {10, {0, 2, 4, 6}, 2, DL, true, 8},
        {8, {0, 1, 2, 3, 4, 5, 6, 7}, 1, SL, false, -1},
        {8, {}, 1, InvalidCapacity, false, -1},
    };
    for (const auto& row : rows) {
        // The allocation writes into the map it is given, so an untouched copy is kept to compare
        // with.
        const ResourceMap before = map(row.length, row.used);
        ResourceMap m = before;
        EXPECT_EQ(allocInResourceMap(m, row.request, row.mode), row.placed) << row.length << " " << row.request;
        EXPECT_EQ(firstNew(before, m), row.at) << row.length << " " << row.request;
    }
}

// A window is charged per tile it really overlaps, so the tile count has to follow the mix type
// and the intercepted area, and sharing an edge must not count as overlap.
TEST_F(Resources, tilesByMixTypeAndIntercept)
{
    SlotRig rig;
    // With Mix2x2 each output is two by two tiles of 1920 x 1080, so output 0 spans 3840 x 2160
    // and its inner tile borders lie at x = 1920 and y = 1080.
    rig.addOutputSlot(2, 0, kHD, IOProperty::Mix2x2);
    auto screen = rig.addScreen({0});
    const auto o = rig.output(0);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(1930, 1090, 100, 100)), 1) << "inside the lower right tile";
    // This window spans x 1900 to 2000 and y 1000 to 1100, so it crosses both inner borders and
    // reaches all four tiles.
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(1900, 1000, 100, 100)), 4);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(3840, 0, 100, 100)), 0) << "an edge-only touch";
    // A mix type without a known tile layout has no tiles, so even a window well inside the output
    // counts none.
    o->setMixType(IOProperty::MixUnknown);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(0, 0, 100, 100)), 0);

    o->setMixType(IOProperty::Mix1x1);
    // With the intercept on, only x 100 to 900 and y 100 to 700 counts. The first window meets
    // that area at its corner alone, and the last lies outside it although it is still within the
    // 1920 x 1080 output.
    o->setIntercept(QRect(100, 100, 800, 600));
    o->setInterceptEnable(true);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(0, 0, 100, 100)), 0);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(850, 650, 10, 10)), 1);
    EXPECT_EQ(countOutputTilesInRect(o, QRectF(1000, 800, 10, 10)), 0);
}

// The cost of one window on one card depends on the capacity mode and the layer type: 1, 2 or 4
// units for SL, DL or K4 as a single layer, and twice that as a mixed one. An unknown mode or type
// costs nothing.
TEST_F(Resources, windowCostByModeAndType)
{
    SlotRig rig;
    auto slotA = rig.addOutputSlot(2, 0);
    auto slotB = rig.addOutputSlot(1, 0);
    auto screen = rig.addScreen({0, 1, 2});
    const QRectF onA(100, 100, 400, 300);
    // Reaches from x = 1800 to 2200, over the border between outputs 0 and 1. Both are on slot A,
    // and the window is still charged there once, not once per output.
    const QRectF twoOutputs(1800, 100, 400, 300);
    // At x = 4000 the window is on output 2, which belongs to slot B, so slot A is charged nothing
    // for it.
    const QRectF onB(4000, 100, 400, 300);
    struct Row
    {
        CapacityMode mode;
        Layer::Type type;
        int cost;
    };
    const std::vector<Row> rows = {{SL, Layer::MixLayer, 2}, {SL, Layer::SingleLayer, 1}, {DL, Layer::MixLayer, 4},
                                   {DL, Layer::SingleLayer, 2}, {K4, Layer::MixLayer, 8}, {K4, Layer::SingleLayer, 4},
                                   {InvalidCapacity, Layer::MixLayer, 0}, {DL, Layer::Type(5), 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(getResourcesOfRect(screen, slotA, onA, row.type, row.mode), row.cost) << row.mode << row.type;
        EXPECT_EQ(getResourcesOfRect(screen, slotA, twoOutputs, row.type, row.mode), row.cost);
        EXPECT_EQ(getResourcesOfRect(screen, slotA, onB, row.type, row.mode), 0);
    }
}

// The load of a slot is the asked bus of the edited screen plus, for the other screen on the card,
// the larger of its two buses. Here that is max(16, 12) = 16, plus 4 for the edited PVW or 8 for
// its PGM.
TEST_F(Resources, allocatedCountsOtherScreensByTheirLargerBus)
{
    SlotRig rig;
    auto slot = rig.addOutputSlot(2, 1);
    auto edited = rig.addScreen({0});
    auto other = rig.addScreen({1});
    const QRect a(100, 100, 400, 300);
    for (int i = 0; i < 4; ++i)
        SlotRig::addLayer(*other, a, Layer::PVWScene); // 16
    for (int i = 0; i < 3; ++i)
        SlotRig::addLayer(*other, a, Layer::PGMScene); // 12
    SlotRig::addLayer(*edited, a, Layer::PVWScene);     // 4
    SlotRig::addLayer(*edited, a, Layer::PGMScene, K4); // 8
    EXPECT_EQ(getAllocedResourcesOfSlot(slot, edited, Layer::PVWScene, true), 20);
    EXPECT_EQ(getAllocedResourcesOfSlot(slot, edited, Layer::PGMScene, true), 24);
    EXPECT_EQ(getAllocedResourcesOfSlot(slot, edited, Layer::NoScene, true), 20) << "other scenes count as PVW";
    // With the last flag off the edited screen is left out, and only the 16 units of the other
    // screen remain.
    EXPECT_EQ(getAllocedResourcesOfSlot(slot, edited, Layer::PGMScene, false), 16);
}

// An output or a slot that is gone is on no slot and has no screens, so nothing is
// counted on a card for it.
TEST_F(Resources, aMissingOutputOrSlotIsOnNoSlot)
{
    SlotRig rig;
    auto slot = rig.addOutputSlot(1, 1);
    rig.addScreen({0});
    // The live pair is checked first, so the refusals below come from the missing output or slot
    // and not from a rig that never linked them.
    EXPECT_TRUE(isOutputContainsSlot(rig.output(0), slot));
    EXPECT_EQ(getScreensOfSlot(slot).size(), 1u);
    EXPECT_FALSE(isOutputContainsSlot(weak_ROutput(), slot));
    EXPECT_FALSE(isOutputContainsSlot(rig.output(0), std::weak_ptr<Slot>()));
    EXPECT_EQ(getSlotOfOutput(weak_ROutput()), nullptr);
    EXPECT_TRUE(getScreensOfSlot(std::weak_ptr<Slot>()).empty());
}

// An output on two connectors of one card (a wide output) is one output of that card.
TEST_F(Resources, anOutputOnTwoConnectorsOfACardIsListedOnce)
{
    SlotRig rig;
    auto slot = rig.addOutputSlot(2, 1);
    // Output 0 now sits on the first and the third connector of the card. Walking the connectors
    // meets it twice, and the list must still hold two outputs in the order of their first
    // connector.
    rig.output(0)->addConnector(slot, slot->addConnector());
    const auto outputs = getOutputsOfSlot(slot);
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs[0].data(), rig.output(0).data());
    EXPECT_EQ(outputs[1].data(), rig.output(1).data());
}

// A 24-unit slot also carries a screen reserving 16; the edited PVW holds 4.
TEST_F(Resources, singleOutputCheckFitsToTheUnitThenFails)
{
    SlotRig rig;
    rig.addOutputSlot(2, 1);
    auto edited = rig.addScreen({0});
    auto other = rig.addScreen({1});
    const QRect a(100, 100, 400, 300);
    for (int i = 0; i < 4; ++i)
        SlotRig::addLayer(*other, a, Layer::PVWScene);
    for (int i = 0; i < 3; ++i)
        SlotRig::addLayer(*other, a, Layer::PGMScene);
    auto present = SlotRig::addLayer(*edited, a, Layer::PVWScene);
    // Asks whether one more mixed DL window, worth 4 units, fits on the edited PVW. An empty layer
    // pointer means that the window replaces nothing.
    const auto check = [&](std::weak_ptr<Layer> replaced = {}) {
        return CheckOperationResources(edited, rig.output(0), QRectF(a), Layer::MixLayer, DL, replaced, false, false,
                                       Layer::PVWScene);
    };
    EXPECT_TRUE(check()) << "16 + 4 + 4 = 24";
    auto added = SlotRig::addLayer(*edited, a, Layer::PVWScene);
    EXPECT_FALSE(check()) << "28 > 24";
    // Without the replaced layer the load is 16 + 4 = 20, and the new window brings it to exactly
    // 24.
    EXPECT_TRUE(check(added)) << "a replacing layer frees its own cost first";
    EXPECT_TRUE(CheckOperationResources(edited, QRectF(a), added, Layer::PVWScene));
    // The card is full at this point, with 16 + 8 = 24 units. A window that adds nothing still
    // passes, since reaching the budget is allowed and only exceeding it fails.
    EXPECT_TRUE(CheckOperationResources(edited, rig.output(0), QRectF(5000, 0, 10, 10), Layer::MixLayer, DL,
                                        std::weak_ptr<Layer>(), false, false, Layer::PVWScene))
        << "a window off the slot costs nothing";
}

// The tightest card of a screen limits the whole screen. Six windows of 4 units fill 24 units on
// the second card, which has 48, yet a seventh is refused because the first card has only 24.
TEST_F(Resources, screenBudgetIsTheSmallestOfItsSlots)
{
    SlotRig rig;
    rig.addOutputSlot(1, 1); // 24
    rig.addOutputSlot(1, 3); // 48
    auto screen = rig.addScreen({0, 1});
    // Starts beyond x = 1920, so these windows are on output 1 and its 48-unit card alone.
    const QRect onSecond(2000, 100, 400, 300);
    for (int i = 0; i < 6; ++i)
        SlotRig::addLayer(*screen, onSecond, Layer::PVWScene);
    EXPECT_FALSE(CheckOperationResources(screen, rig.output(1), QRectF(onSecond), Layer::MixLayer, DL,
                                         std::weak_ptr<Layer>(), false, false, Layer::PVWScene));
    LayerAdditions layout{{DL, QRectF(onSecond)}, {DL, QRectF(onSecond)}};
    EXPECT_TRUE(CheckOperationResources(screen, layout, Layer::PVWScene, false)) << "the new layout alone";
    // The last argument adds the layers already on the bus. They use up all 24 units, so no
    // further window fits.
    EXPECT_FALSE(CheckOperationResources(screen, layout, Layer::PVWScene, true));
}

// A fitting sum is not enough: each window also needs an aligned free block in the byte map.
// Single layers are summed at their own cost but packed with the room of mixed ones, which is why
// 5 units here take five bytes and not three.
TEST_F(Resources, occupancyNeedsAnAlignedBlock)
{
    SlotRig rig;
    rig.addOutputSlot(1, 0); // 16 units, 8 bytes
    auto screen = rig.addScreen({0});
    const QRect a(100, 100, 400, 300);
    // Present layers are packed as mixed windows: bytes 0, 2-3 and 4-5 for 5 units.
    SlotRig::addLayer(*screen, a, Layer::PVWScene, SL, Layer::SingleLayer);
    SlotRig::addLayer(*screen, a, Layer::PVWScene, DL, Layer::SingleLayer);
    SlotRig::addLayer(*screen, a, Layer::PVWScene, DL, Layer::SingleLayer);
    EXPECT_FALSE(CheckOperationResources(screen, rig.output(0), QRectF(a), Layer::MixLayer, K4,
                                         std::weak_ptr<Layer>(), false, false, Layer::PVWScene))
        << "5 + 8 fits the sum, but no four aligned bytes are free";
    // A mixed DL window needs two bytes, and the pair 6-7 is still free; the sum is 5 + 4 = 9 of
    // 16.
    EXPECT_TRUE(CheckOperationResources(screen, rig.output(0), QRectF(a), Layer::MixLayer, DL,
                                        std::weak_ptr<Layer>(), false, false, Layer::PVWScene));
}

// Two checks run on a move. Outputs whose card fails the sum are reported to the caller, whereas a
// failure of the packing alone only makes the result false.
TEST_F(Resources, movesListOnlyTheOutputsThatFailTheSum)
{
    SlotRig rig;
    for (int i = 0; i < 3; ++i)
        rig.addOutputSlot(1, 0); // three 16-unit slots
    auto screen = rig.addScreen({0, 1, 2});
    const QRect a(100, 100, 400, 300);
    const QRect b(2000, 100, 400, 300);
    const QRect c(4000, 100, 400, 300);
    SlotRig::addLayer(*screen, a, Layer::PVWScene, SL, Layer::SingleLayer);
    SlotRig::addLayer(*screen, a, Layer::PVWScene, DL, Layer::SingleLayer);
    SlotRig::addLayer(*screen, a, Layer::PVWScene, DL, Layer::SingleLayer);
    for (int i = 0; i < 3; ++i)
        SlotRig::addLayer(*screen, c, Layer::PVWScene);
    // Both K4 windows start on output 1 and cost 8 units each, which fills its 16-unit card
    // exactly.
    auto toA = SlotRig::addLayer(*screen, b, Layer::PVWScene, K4);
    auto toC = SlotRig::addLayer(*screen, b, Layer::PVWScene, K4);
    // Output 0 gets 5 + 8 = 13 units, within the sum but not packable. Output 2 gets 12 + 8 = 20
    // of 16 and fails the sum.
    LayerMoves moves{{toA, QRectF(a)}, {toC, QRectF(c)}};
    // Filled in advance with an output that does not fail, to show that the check adds to the
    // caller's list.
    std::vector<weak_ROutput> failed{rig.output(1)};
    EXPECT_FALSE(CheckOperationResources(screen, moves, failed, Layer::PVWScene));
    ASSERT_EQ(failed.size(), 2u) << "appended to, not cleared; output 0 fails only the packing";
    EXPECT_EQ(failed[1], rig.output(2));

    // Within the sum but not packable on output 0: refused, and no output is listed.
    LayerMoves packOnly{{toA, QRectF(a)}};
    failed.clear();
    EXPECT_FALSE(CheckOperationResources(screen, packOnly, failed, Layer::PVWScene));
    EXPECT_TRUE(failed.empty());

    // Moving the layer to where it already is must not count it twice: output 1 stays at 16 of 16
    // units.
    LayerMoves back{{toA, QRectF(b)}};
    failed.clear();
    EXPECT_TRUE(CheckOperationResources(screen, back, failed, Layer::PVWScene));
    EXPECT_TRUE(failed.empty());
}

// Screens named in the preset are charged for their preset windows only, and the others keep the
// load of their larger bus. A screen counts once per card however many of its outputs are there,
// or 8 kept units on two outputs would become 16 and refuse a preset of 8.
TEST_F(Resources, presetFitsWithTheScreensItLeavesAlone)
{
    // One card of 16 units with outputs 0-2: the preset's screen on output 0, the kept
    // screen on the outputs of the row. Every window costs 4 units on the card.
    struct Row
    {
        const char* name;
        std::vector<int> keptOutputs;
        int keptWindows;
        int presetWindows;
        bool presetNamesKept;
        bool fits;
    };
    const std::vector<Row> rows = {
        {"8 kept + 8 of 16 units: fits", {1}, 2, 2, false, true},
        {"8 kept + 12: refused", {1}, 2, 3, false, false},
        {"16 of 16 units, kept screen with two outputs on the card: fits", {1, 2}, 2, 2, false, true},
        {"kept screen with two outputs on the card, 8 + 12: refused", {1, 2}, 2, 3, false, false},
        {"a preset naming the other screen too counts its own windows only", {1}, 2, 3, true, true},
    };
    const QRect a(100, 100, 400, 300);
    // Makes layers that belong to no screen, as a preset describes windows that are not on a bus
    // yet.
    const auto windows = [&](int n) {
        std::vector<std::shared_ptr<Layer>> layers;
        for (int i = 0; i < n; ++i) {
            auto l = std::make_shared<Layer>();
            l->setWindowRect(a);
            l->setCapacity(DL);
            l->setEnumType(Layer::SingleLayer); // counted as a mixed window
            layers.push_back(l);
        }
        return layers;
    };
    for (const auto& row : rows) {
        // Each row gets a new rig, so the load of one row never reaches the next.
        SlotRig rig;
        rig.addOutputSlot(3, 0);
        auto s1 = rig.addScreen({0});
        auto s2 = rig.addScreen(row.keptOutputs);
        for (int i = 0; i < row.keptWindows; ++i)
            SlotRig::addLayer(*s2, a, Layer::PVWScene);
        SlotRig::addLayer(*s2, a, Layer::PGMScene); // the larger bus counts
        SlotRig::addLayer(*s1, a, Layer::PVWScene, K4); // ignored: s1 is in the preset
        PresetLayouts preset{{s1, windows(row.presetWindows)}};
        // The kept screen is now in the preset with no windows, so its 8 present units no longer
        // count and the 12 of the preset fit in 16.
        if (row.presetNamesKept)
            preset.push_back({s2, {}});
        EXPECT_EQ(CheckPresetOperationResources(rig.device->getScreens(), preset), row.fits) << row.name;
    }

    SlotRig rig;
    rig.addOutputSlot(1, 0);
    rig.addOutputSlot(1, 0);
    auto s1 = rig.addScreen({0});
    auto elsewhere = rig.addScreen({1});
    EXPECT_FALSE(CheckPresetOperationResources({s1}, {{elsewhere, windows(1)}}))
        << "a slot without a screen of the device";
    // A preset window that was not built fits nothing.
    EXPECT_FALSE(CheckPresetOperationResources({s1}, {{s1, {nullptr}}}));
    // A screen of the device list that is gone refuses instead of being read.
    EXPECT_FALSE(CheckPresetOperationResources({s1, nullptr}, {{s1, windows(1)}}));
    // Checks of a layer or screen that is gone refuse.
    EXPECT_FALSE(CheckOperationResources(s1, QRectF(a), std::weak_ptr<Layer>(), Layer::PVWScene));
    EXPECT_FALSE(CheckOperationResources(std::weak_ptr<Screen>(), rig.output(0), QRectF(a), Layer::MixLayer, SL,
                                         std::weak_ptr<Layer>(), false, false, Layer::PVWScene));
    // Even an empty list of additions is refused when there is no screen to check it against.
    LayerAdditions none;
    EXPECT_FALSE(CheckOperationResources(std::weak_ptr<Screen>(), none, Layer::PVWScene, true));
}

// Here the budget follows the card type. The cards are made without outputs and VPUs, so nothing
// else can add to it, and an ordinary output card has no AUX budget.
TEST_F(Resources, auxBudgetsAndLayerCosts)
{
    SlotRig rig;
    const std::vector<std::pair<Slot::Type, int>> budgets = {
        {Slot::MVRCard, 4}, {Slot::AuxOutputCard, 16}, {Slot::Expansion, 16}, {Slot::OutputCard, 0}};
    for (const auto& row : budgets)
        EXPECT_EQ(getTotalResourcesOfAUXSlot(rig.addOutputSlot(0, 0, kHD, IOProperty::Mix1x1, row.first)), row.second);
    EXPECT_EQ(getResOfAUXLayerCapacity(SL), 1);
    EXPECT_EQ(getResOfAUXLayerCapacity(DL), 2);
    EXPECT_EQ(getResOfAUXLayerCapacity(K4), 4);
    EXPECT_EQ(getResOfAUXLayerCapacity(InvalidCapacity), 0);
}

// An AUX layer showing a screen's PGM is charged for each source output whose picture lands on an
// AUX output, at the capacity of that source output's connector: 2 for DL and 4 for K4.
TEST_F(Resources, pgmSourceProjectsTheSourceOutputs)
{
    SlotRig rig;
    auto sourceSlot = rig.addOutputSlot(2, 0); // outputs 0, 1
    sourceSlot->getConnectors()[0]->setCapacityMode(DL);
    sourceSlot->getConnectors()[1]->setCapacityMode(K4);
    auto source = rig.addScreen({0, 1}); // 3840 x 1080
    auto auxSlot = rig.addOutputSlot(1, 0, kHD, IOProperty::Mix1x1, Slot::AuxOutputCard); // output 2
    auto aux = rig.addAuxScreen({2});
    auto layer = aux->addLayer();
    layer->setLayerSourceRefrence(source, AuxLayer::ScreenPGMSource);

    const QList<weak_ROutput> auxOutputs{rig.output(2)};
    // Scaled by one half, source output 0 covers x 0 to 960 and output 1 covers x 960 to 1920.
    // Both are inside the AUX output, so the cost is 2 + 4 = 6.
    layer->setWindowRect(QRect(0, 0, 1920, 540)); // half size: both projections on the AUX output
    EXPECT_EQ(getResOfPGMLayer(layer, auxOutputs), 6);
    // Shifted by 960, the second projection begins at x = 1920, exactly where the AUX output ends.
    // Touching is not overlapping, so only the first one is charged.
    layer->setWindowRect(QRect(960, 0, 1920, 540)); // the second projection only touches its edge
    EXPECT_EQ(getResOfPGMLayer(layer, auxOutputs), 2);
    EXPECT_EQ(getResOfSlotAlloced2Layer(aux, auxSlot, layer), 2);
    EXPECT_EQ(getResOfSlotAlloced2Layer(aux, sourceSlot, layer), 0) << "no AUX output on that slot";

    layer->setLayerSourceRefrence(source, AuxLayer::ScreenPVWSource);
    EXPECT_EQ(getResOfSlotAlloced2Layer(layer, auxOutputs), 0) << "a PVW source costs nothing";

    // A source without area is not projected.
    rig.addOutputSlot(1, 0, QSize(0, 0)); // output 3
    auto flat = rig.addScreen({3});
    layer->setLayerSourceRefrence(flat, AuxLayer::ScreenPGMSource);
    EXPECT_EQ(getResOfPGMLayer(layer, auxOutputs), 0);
}

// A layer's cost on a slot, asked for an AUX screen, slot or layer that has gone, is
// nothing.
TEST_F(Resources, auxLayerCostOfSomethingGoneIsNothing)
{
    SlotRig rig;
    auto slot = rig.addOutputSlot(1, 0, kHD, IOProperty::Mix1x1, Slot::AuxOutputCard);
    auto aux = rig.addAuxScreen({0});
    auto layer = aux->addLayer();
    layer->setWindowRect(QRect(0, 0, 960, 540));
    layer->setLayerSourceRefrence(rig.addInput(DL));
    // Asserting a real cost first gives the zeros below their meaning: each of them differs from
    // this call in one missing argument.
    ASSERT_EQ(getResOfSlotAlloced2Layer(aux, slot, layer), 2);
    EXPECT_EQ(getResOfSlotAlloced2Layer(std::weak_ptr<AuxScreen>(), slot, layer), 0);
    EXPECT_EQ(getResOfSlotAlloced2Layer(aux, std::weak_ptr<Slot>(), layer), 0);
    EXPECT_EQ(getResOfSlotAlloced2Layer(aux, slot, std::weak_ptr<AuxLayer>()), 0);
    // Asked for a list of AUX outputs: none, or a layer that has gone, costs nothing.
    const QList<weak_ROutput> outputs{rig.output(0)};
    ASSERT_EQ(getResOfSlotAlloced2Layer(layer, outputs), 2);
    EXPECT_EQ(getResOfSlotAlloced2Layer(layer, QList<weak_ROutput>()), 0);
    EXPECT_EQ(getResOfSlotAlloced2Layer(std::weak_ptr<AuxLayer>(), outputs), 0);
}

// Two AUX screens share a 4-unit card. The edited one holds a DL input on PVW for 2 units and the
// other an SL input on PGM for 1, so one unit is left for a new PVW window.
TEST_F(Resources, auxChecksCompareTheSlotLoad)
{
    SlotRig rig;
    auto auxSlot = rig.addOutputSlot(1, 0, kHD, IOProperty::Mix1x1, Slot::MVRCard); // 4 units
    auto aux = rig.addAuxScreen({0});
    auto other = rig.addAuxScreen({0});
    const auto dl = rig.addInput(DL);
    const auto k4 = rig.addInput(K4);
    const auto sl = rig.addInput(SL);
    auto present = aux->addLayer();
    present->setWindowRect(QRect(0, 0, 960, 540));
    present->setLayerSourceRefrence(dl);
    aux->bind2PVW(present);
    auto otherLayer = other->addLayer();
    otherLayer->setWindowRect(QRect(0, 0, 960, 540));
    otherLayer->setLayerSourceRefrence(sl);
    other->bind2PGM(otherLayer);

    EXPECT_EQ(getResOfSlotAlloced(aux, AuxLayer::PVWScene, auxSlot), 3);
    // The other screen's single unit counts whichever bus of the edited screen is asked for. That
    // screen has nothing on PGM, and with no scene nothing of it is added.
    EXPECT_EQ(getResOfSlotAlloced(aux, AuxLayer::PGMScene, auxSlot), 1);
    EXPECT_EQ(getResOfSlotAlloced(aux, AuxLayer::NoScene, auxSlot), 1);

    const QRectF window(100, 100, 400, 300);
    // Tries one window on the edited PVW. Only the source and the replaced layer vary, so each
    // result depends on them alone.
    const auto trial = [&](AuxLayer::SourceType type, weak_RInput input, std::weak_ptr<AuxLayer> replaced = {},
                           std::weak_ptr<Screen> from = {}) {
        return CheckOperationResources(aux, rig.output(0), window, type, AuxLayer::PVWScene, input, from, replaced);
    };
    EXPECT_FALSE(trial(AuxLayer::InputSource, k4)) << "3 + 4 > 4";
    EXPECT_TRUE(trial(AuxLayer::InputSource, sl)) << "3 + 1";
    EXPECT_FALSE(trial(AuxLayer::InputSource, dl)) << "3 + 2 > 4";
    // The load falls from 3 to 1 before the 2 units of the new window are added, which gives 3 of
    // 4.
    EXPECT_TRUE(trial(AuxLayer::InputSource, dl, present)) << "the replaced layer frees its 2 first";
    EXPECT_FALSE(trial(AuxLayer::InputSource, weak_RInput()));
    EXPECT_FALSE(CheckOperationResources(aux, weak_ROutput(), window, AuxLayer::InputSource, AuxLayer::PVWScene, sl,
                                         std::weak_ptr<Screen>(), std::weak_ptr<AuxLayer>()))
        << "no output";
    // A PVW source would cost nothing, but it is refused before any sum when the screen it should
    // show is not given; an input passed along does not stand in for it.
    EXPECT_FALSE(trial(AuxLayer::ScreenPVWSource, sl)) << "no source screen";
    EXPECT_FALSE(trial(AuxLayer::SourceType(7), sl));
    // A screen's PVW as the source costs nothing, by the layer's own form and by the keys'.
    const auto source = rig.addScreen({0});
    EXPECT_TRUE(trial(AuxLayer::ScreenPVWSource, weak_RInput(), {}, source));
    // This form takes the scene before the source type and names the source by its key number, so
    // the check has to find the input or screen itself.
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), window, AuxLayer::PVWScene, AuxLayer::ScreenPVWSource,
                                        uchar(source->getKeyNo())));
    // A screen's PGM as the source, which needs the screen.
    EXPECT_TRUE(trial(AuxLayer::ScreenPGMSource, weak_RInput(), {}, source));
    EXPECT_FALSE(trial(AuxLayer::ScreenPGMSource, sl)) << "no source screen";
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), window, AuxLayer::PVWScene, AuxLayer::InputSource,
                                        sl->getKeyNo()));
    // No input has the key 200, and a key that leads to nothing is refused like a missing input.
    EXPECT_FALSE(CheckOperationResources(aux, rig.output(0), window, AuxLayer::PVWScene, AuxLayer::InputSource,
                                         uchar(200)));
    EXPECT_FALSE(CheckOperationResources(aux, rig.output(0), window, AuxLayer::PVWScene, AuxLayer::SourceType(3),
                                         sl->getKeyNo()))
        << "a source of no known kind, by the keys";
    // Without a window this form compares the present load alone, here 3 of 4 units, and it still
    // needs an output to find the card.
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), AuxLayer::PVWScene));
    EXPECT_FALSE(CheckOperationResources(aux, weak_ROutput(), AuxLayer::PVWScene));
}

} // namespace
