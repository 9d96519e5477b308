// The resource checks at their limits: loads exactly at a slot's budget, a replaced
// layer in the occupancy map, and the forms that walk every output of a screen.

#include <slotrig.h>

#include <modelfixture.h>

#include <tarvik/resourcechecks.h>

#include <model/auxscreen.h>
#include <model/input.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::SlotRig;

using ResourceCheckGaps = Model::testing::ModelFixture;

const QRect kOnFirst(100, 100, 400, 300);
const QRect kOnSecond(2000, 100, 400, 300);

// A 24-unit slot whose screen's PVW already holds 16 units: new windows fit up to the
// last unit, with or without the screen's own layout counted.
TEST_F(ResourceCheckGaps, additionsFitUpToTheBudget)
{
    SlotRig rig;
    rig.addOutputSlot(1, 1); // 24 units
    auto screen = rig.addScreen({0});
    for (int i = 0; i < 4; ++i)
        SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene);
    struct Row
    {
        int windows;
        bool includeScreen;
        bool fits;
    };
    const std::vector<Row> rows = {
        {2, true, true},   // 16 + 8 = 24
        {3, true, false},  // 16 + 12
        {6, false, true},  // the new layout alone: 24
        {7, false, false}, // 28
    };
    for (const auto& row : rows) {
        LayerAdditions additions(size_t(row.windows), {DL, QRectF(kOnFirst)});
        EXPECT_EQ(CheckOperationResources(screen, additions, Layer::PVWScene, row.includeScreen), row.fits)
            << row.windows << " windows, screen counted: " << row.includeScreen;
    }
}

// A layer that is replaced frees its bytes in the slot's map as well as its units: a
// 16-unit slot holding one window of one byte and a 4K window at bytes 4-7 takes a new
// 4K window in place of the old one, though no other four aligned bytes are free.
TEST_F(ResourceCheckGaps, aReplacedLayerLeavesTheOccupancyMap)
{
    SlotRig rig;
    rig.addOutputSlot(1, 0); // 16 units, 8 bytes
    auto screen = rig.addScreen({0});
    SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene, SL);     // byte 0
    auto wide = SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene, K4); // bytes 4-7
    const auto check = [&](std::weak_ptr<Layer> replaced) {
        return CheckOperationResources(screen, rig.output(0), QRectF(200, 200, 400, 300), Layer::MixLayer, K4,
                                       replaced, false, false, Layer::PVWScene);
    };
    EXPECT_FALSE(check({})) << "10 + 8 units exceed 16";
    EXPECT_TRUE(check(wide));
    EXPECT_TRUE(CheckOperationResources(screen, QRectF(200, 200, 400, 300), wide, Layer::PVWScene));
}

// A screen over a 16-unit and a 24-unit card is held to 16 units on both: layers fit on
// the second card up to the sixteenth unit, each check walks every output, and only the
// card that overflows is listed.
TEST_F(ResourceCheckGaps, existingLayerAndMovesOnEveryOutput)
{
    SlotRig rig;
    rig.addOutputSlot(1, 0); // output 0, 16 units
    rig.addOutputSlot(1, 1); // output 1, 24 units
    auto screen = rig.addScreen({0, 1});
    for (int i = 0; i < 3; ++i)
        SlotRig::addLayer(*screen, kOnSecond, Layer::PVWScene); // 12 units on the second card
    auto first = SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene);
    auto other = SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene);

    EXPECT_TRUE(CheckOperationResources(screen, QRectF(kOnFirst), first, Layer::PVWScene));
    EXPECT_TRUE(CheckOperationResources(screen, QRectF(kOnSecond), first, Layer::PVWScene)) << "12 + 4 = 16";
    LayerMoves one{{first, QRectF(kOnSecond)}};
    std::vector<weak_ROutput> failed;
    EXPECT_TRUE(CheckOperationResources(screen, one, failed, Layer::PVWScene));
    EXPECT_TRUE(failed.empty());

    auto third = SlotRig::addLayer(*screen, kOnFirst, Layer::PVWScene);
    LayerMoves two{{first, QRectF(kOnSecond)}, {other, QRectF(kOnSecond)}};
    EXPECT_FALSE(CheckOperationResources(screen, two, failed, Layer::PVWScene));
    ASSERT_EQ(failed.size(), 1u) << "12 + 8 on the second card; the first keeps 4";
    EXPECT_EQ(failed[0], rig.output(1));

    // A fourth window on the second card fills it: the existing-layer form refuses a layer
    // of the first card there, on the screen's second output.
    SlotRig::addLayer(*screen, kOnSecond, Layer::PVWScene);
    EXPECT_FALSE(CheckOperationResources(screen, QRectF(kOnSecond), third, Layer::PVWScene));
    EXPECT_TRUE(CheckOperationResources(screen, QRectF(kOnFirst), third, Layer::PVWScene));

    // A move of a layer that is gone is refused, not taken as fitting.
    LayerMoves gone{{std::make_shared<Layer>(), QRectF(kOnFirst)}};
    EXPECT_FALSE(CheckOperationResources(screen, gone, failed, Layer::PVWScene));
}

// A new AUX layer showing a screen's PGM costs what its projection of the source outputs
// costs on the AUX card, so a 4-unit card refuses one that shows a 1080p and a 4K output.
TEST_F(ResourceCheckGaps, auxLayerOfAScreenPgmCountsItsProjection)
{
    SlotRig rig;
    auto sourceSlot = rig.addOutputSlot(2, 0); // outputs 0, 1
    sourceSlot->getConnectors()[0]->setCapacityMode(DL);
    sourceSlot->getConnectors()[1]->setCapacityMode(K4);
    auto source = rig.addScreen({0, 1}); // 3840 x 1080
    rig.addOutputSlot(1, 0, QSize(1920, 1080), IOProperty::Mix1x1, Slot::MVRCard); // output 2, 4 units
    auto aux = rig.addAuxScreen({2});
    const auto trial = [&](const QRectF& window) {
        return CheckOperationResources(aux, rig.output(2), window, AuxLayer::ScreenPGMSource, AuxLayer::PVWScene,
                                       weak_RInput(), source, std::weak_ptr<AuxLayer>());
    };
    EXPECT_FALSE(trial(QRectF(0, 0, 1920, 540))) << "both projections: 2 + 4 > 4";
    EXPECT_TRUE(trial(QRectF(960, 0, 1920, 540))) << "the first projection only: 2";
    EXPECT_FALSE(CheckOperationResources(aux, rig.output(2), QRectF(0, 0, 1920, 540), AuxLayer::PVWScene,
                                         AuxLayer::ScreenPGMSource, uchar(source->getKeyNo())));
}

// What the AUX screens already hold on a card fits while it is at most the card's total.
TEST_F(ResourceCheckGaps, auxLoadAtTheCardTotalFits)
{
    SlotRig rig;
    auto card = rig.addOutputSlot(1, 0, QSize(1920, 1080), IOProperty::Mix1x1, Slot::MVRCard); // 4 units
    auto aux = rig.addAuxScreen({0});
    const auto dl = rig.addInput(DL);
    const auto add = [&](AuxLayer::SceneType scene) {
        auto layer = aux->addLayer();
        layer->setWindowRect(QRect(0, 0, 960, 540));
        layer->setLayerSourceRefrence(dl);
        if (scene == AuxLayer::PVWScene)
            aux->bind2PVW(layer);
        else
            aux->bind2PGM(layer);
    };
    add(AuxLayer::PVWScene);
    add(AuxLayer::PVWScene);
    ASSERT_EQ(getResOfSlotAlloced(aux, AuxLayer::PVWScene, card), 4);
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), AuxLayer::PVWScene));
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), QRectF(0, 0, 100, 100), AuxLayer::PVWScene,
                                        AuxLayer::ScreenPVWSource, uchar(rig.addScreen({0})->getKeyNo())))
        << "a screen's PVW adds nothing to a full card";
    add(AuxLayer::PVWScene);
    EXPECT_FALSE(CheckOperationResources(aux, rig.output(0), AuxLayer::PVWScene));
    EXPECT_TRUE(CheckOperationResources(aux, rig.output(0), AuxLayer::PGMScene)) << "the PGM is empty";
}

// The AUX form that looks its source up by key number refuses what it cannot look up: an
// AUX screen without its device, and an input or a screen the device does not have.
TEST_F(ResourceCheckGaps, auxCheckByKeyRefusesWhatItCannotLookUp)
{
    SlotRig rig;
    rig.addOutputSlot(1, 0, QSize(1920, 1080), IOProperty::Mix1x1, Slot::MVRCard);
    const auto aux = rig.addAuxScreen({0});
    const auto input = rig.addInput(DL);
    const QRectF window(0, 0, 100, 100);
    ASSERT_TRUE(CheckOperationResources(aux, rig.output(0), window, AuxLayer::PVWScene, AuxLayer::InputSource,
                                        uchar(input.data()->getKeyNo())));
    const auto orphan = std::make_shared<AuxScreen>();
    const struct
    {
        const char* name;
        std::shared_ptr<AuxScreen> screen;
        AuxLayer::SourceType source;
        uchar key;
    } rows[] = {
        {"no device", orphan, AuxLayer::InputSource, uchar(input.data()->getKeyNo())},
        {"no such input", aux, AuxLayer::InputSource, 200},
        {"no such screen", aux, AuxLayer::ScreenPGMSource, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(CheckOperationResources(row.screen, rig.output(0), window, AuxLayer::PVWScene, row.source, row.key));
    }
}

// A preset is refused when one of the screens it reads has an output that is gone, on
// the device's side or on the preset's, instead of counting what is left.
TEST_F(ResourceCheckGaps, presetOverAScreenWithAGoneOutputIsRefused)
{
    SlotRig rig;
    rig.addOutputSlot(2, 0);
    auto kept = rig.addScreen({0});
    auto broken = rig.addScreen({1});
    auto window = std::make_shared<Layer>();
    window->setWindowRect(kOnFirst);
    window->setCapacity(SL);
    const PresetLayouts preset{{broken, {window}}};
    ASSERT_TRUE(CheckPresetOperationResources({kept, broken}, preset));
    {
        auto gone = Strell::object_container<Output>::create();
        broken->addOutput(gone.ref());
    }
    EXPECT_FALSE(CheckPresetOperationResources({kept}, preset)) << "the preset's screen";
    EXPECT_FALSE(CheckPresetOperationResources({kept, broken}, {{kept, {window}}})) << "a screen of the device";
}

} // namespace
