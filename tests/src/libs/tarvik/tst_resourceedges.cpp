// Layer resources at the edges of an output's tiles and of a screen's slots.

#include <slotrig.h>

#include <modelfixture.h>

#include <tarvik/resourcechecks.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::SlotRig;

using ResourceEdges = Model::testing::ModelFixture;

// A mix type lays exactly its columns and rows of tiles: a window just past the last
// row or column hits none, and costs nothing on the slot.
TEST_F(ResourceEdges, windowsPastTheLastTileHitNothing)
{
    struct Row
    {
        IOProperty::MixType mix;
        QRectF window;
        int tiles;
    };
    // Tiles of 960 x 540 from the origin.
    const std::vector<Row> rows = {
        {IOProperty::Mix1x1, QRectF(100, 600, 50, 50), 0},
        {IOProperty::Mix1x1, QRectF(1000, 100, 50, 50), 0},
        {IOProperty::Mix2x2, QRectF(1000, 600, 50, 50), 1},
        {IOProperty::Mix2x2, QRectF(100, 1100, 50, 50), 0},
        {IOProperty::Mix2x2, QRectF(1940, 100, 50, 50), 0},
        {IOProperty::Mix2x2, QRectF(900, 500, 1500, 1500), 4},
    };
    for (const auto& row : rows) {
        SlotRig rig;
        auto slot = rig.addOutputSlot(1, 0, QSize(960, 540), row.mix);
        auto screen = rig.addScreen({0});
        EXPECT_EQ(countOutputTilesInRect(rig.output(0), row.window), row.tiles) << row.mix << " " << row.window.x();
        EXPECT_EQ(getResourcesOfRect(screen, slot, row.window, Layer::MixLayer, DL), row.tiles ? 4 : 0)
            << row.mix << " " << row.window.x();
    }
}

// The slots of a screen follow its outputs, with repeats next to each other dropped only.
TEST_F(ResourceEdges, slotsOfAScreenDropAdjacentRepeats)
{
    SlotRig rig;
    auto a = rig.addOutputSlot(2, 0); // outputs 0, 1
    auto b = rig.addOutputSlot(1, 0); // output 2
    auto screen = rig.addScreen({0, 1, 2});
    EXPECT_EQ(getSlotsOfScreen(screen), (std::vector<std::shared_ptr<Slot>>{a, b}));
    auto mixed = rig.addScreen({0, 2, 1});
    EXPECT_EQ(getSlotsOfScreen(mixed), (std::vector<std::shared_ptr<Slot>>{a, b, a}));
    EXPECT_TRUE(getSlotsOfScreen(std::weak_ptr<Screen>()).empty());
}

// A screen that is gone has no cost on any slot; an output of a source screen that is gone
// is left out of the projection of a PGM source.
TEST_F(ResourceEdges, somethingGoneCostsNothing)
{
    SlotRig rig;
    auto slot = rig.addOutputSlot(1, 0); // output 0
    auto source = rig.addScreen({0});
    EXPECT_EQ(getResourcesOfRect(std::weak_ptr<Screen>(), slot, QRectF(0, 0, 100, 100), Layer::MixLayer, DL), 0);

    rig.addOutputSlot(1, 0, QSize(1920, 1080), IOProperty::Mix1x1, Slot::AuxOutputCard); // output 1
    auto aux = rig.addAuxScreen({1});
    auto layer = aux->addLayer();
    layer->setWindowRect(QRect(0, 0, 1920, 1080));
    layer->setLayerSourceRefrence(source, AuxLayer::ScreenPGMSource);
    const QList<weak_ROutput> auxOutputs{rig.output(1)};
    const int before = getResOfPGMLayer(layer, auxOutputs);
    ASSERT_GT(before, 0);
    {
        auto gone = Strell::object_container<Output>::create();
        source->addOutput(gone.ref());
    }
    EXPECT_EQ(getResOfPGMLayer(layer, auxOutputs), before);
}

} // namespace
