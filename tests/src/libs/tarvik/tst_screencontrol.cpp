// The screen controller: general update, layers on the buses, z-order, outputs and
// mosaic geometry, the consistency pass, PGM synchronisation, materials and pictures.

#include "controlfixture.h"

#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <model/objectbrige.h>

#include <QDir>
#include <QImage>

#include <testoutput.h>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::ScreenControl;
using Tarvik::ScreenParameters;
using tarviktest::ControlFixture;

using ScreenControlTest = ControlFixture;

// Lists the z-orders in the order of the given layers, not sorted, so an expected row reads as one
// value per layer in the order they were created.
std::vector<int> zOrders(const std::vector<std::shared_ptr<Layer>>& layers)
{
    std::vector<int> z;
    for (const auto& l : layers)
        z.push_back(l->getZOrder());
    return z;
}

// An update first drops the entries that equal the current values, then sends the rest in one
// call, and writes the model once the device has accepted them.
TEST_F(ScreenControlTest, generalUpdateSendsOnlyWhatChangesAndWritesAfterAcceptance)
{
    screen->setSwitchSpeed(0.1);
    screen->setGrid(2, 2);
    ScreenControl control(screen);

    // Speed below the floor equals the current speed: nothing to send.
    ScreenParameters speed{{Screen::SwitchSpeed, any(0.05)}};
    // The speed asked for, 0.05, is raised to 0.1 before it is compared, so it matches the speed
    // set above. Comparing first would send a needless change.
    EXPECT_TRUE(control.updateModelData(speed, true));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(speed.size(), 1u) << "the caller's map is left as given";

    // The grid equals the current one and is left out of the call, while the name and gamma go to
    // the device together.
    ScreenParameters map{{Screen::Grid, any(qMakePair(2, 2))}, {Screen::Name, any(QStringLiteral("Wall"))},
                         {Screen::Gamma, any(1.8)}};
    ASSERT_TRUE(control.updateModelData(map, true));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_FALSE(calls().front().hasKey(Screen::Grid));
    EXPECT_TRUE(calls().front().hasKey(Screen::Name));
    EXPECT_EQ(screen->getName(), QStringLiteral("Wall"));
    EXPECT_DOUBLE_EQ(screen->getColorProperty().getGamma(), 1.8);
    // Gamma is a property of the whole wall, so an accepted change is handed down to each output
    // as well.
    for (const auto& output : screen->getOutputs())
        EXPECT_DOUBLE_EQ(output->getColorProperty().getGamma(), 1.8);

    EXPECT_FALSE(ScreenControl(nullptr).updateModelData(map, true));
}

// A screen is complete when its outputs fill each cell of the grid, unless the device allows free
// placement, which lifts the rule about cells but not the need for at least one output.
TEST_F(ScreenControlTest, completenessHonoursGridAndFreeLayout)
{
    screen->setGrid(2, 2);
    EXPECT_TRUE(ScreenControl(screen).checkScreenComplete());
    screen->removeOutput(screen->getOutputs().back());
    EXPECT_FALSE(ScreenControl(screen).checkScreenComplete());
    device->deviceConfig().freeOutputPlacement = true;
    EXPECT_TRUE(ScreenControl(screen).checkScreenComplete());
    // Free placement is still on here, so the refusal comes from the missing outputs and not from
    // the grid.
    EXPECT_FALSE(ScreenControl(emptyScreen()).checkScreenComplete());
}

// ---- Outputs and geometry --------------------------------------------------------

TEST_F(ScreenControlTest, gridOfOutputsGivesResolutionAndOrigins)
{
    // The outputs are in use by the demo's screens, so those go first to free all six for the new
    // wall.
    device->removeScreen(device->findScreen(0));
    device->removeScreen(device->findScreen(1));
    // Two rows by three columns. The loop below fills it row by row: output 5 goes to row 5 / 3 =
    // 1 and column 5 % 3 = 2, so its origin is (2 * 1920, 1 * 1080) = (3840, 1080).
    auto wall = emptyScreen(2, 3);
    ScreenControl control(wall);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(control.addOutput(device->findOutput(uchar(i)), i / 3, i % 3)) << i;

    // Despite its name this getter returns the size of the wall: three columns of 1920 by two rows
    // of 1080.
    EXPECT_EQ(wall->getFrameRate(), QSize(5760, 2160));
    EXPECT_FLOAT_EQ(wall->getRefreshRate(), 60.0f);
    struct Cell
    {
        int output;
        QPoint origin;
    };
    for (const Cell& c : {Cell{0, {0, 0}}, Cell{2, {3840, 0}}, Cell{3, {0, 1080}}, Cell{5, {3840, 1080}}}) {
        const auto output = device->findOutput(uchar(c.output));
        EXPECT_EQ(output->getOrgPoint(), c.origin) << c.output;
        EXPECT_EQ(output->getOrder(), qMakePair(c.output / 3, c.output % 3));
    }
    EXPECT_EQ(wall->getOutputs().size(), 6);
    EXPECT_TRUE(ScreenControl(wall).checkScreenComplete());
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::OutputJoined), 6);
    EXPECT_TRUE(control.contatinsOutput(1, 2));
    EXPECT_FALSE(control.contatinsOutput(2, 0));
    // The point is a grid position with the row in x and the column in y, so (1, 0) is the first
    // output of the second row. A fractional position such as 1.5 matches no cell.
    EXPECT_EQ(control.getOutputByPoint(QPointF(1, 0)).data(), device->findOutput(3).data());
    EXPECT_TRUE(control.getOutputByPoint(QPointF(1.5, 0)).isNull());
}

// Each action asks the device first and touches the model only on acceptance. A row runs one
// action against a device that refuses everything, expects false, and then checks that what the
// action would have changed is still as it was.
TEST_F(ScreenControlTest, refusedDeviceCallsLeaveTheModelUntouched)
{
    struct Row
    {
        const char* name;
        std::function<bool()> action;
        std::function<bool()> unchanged;
    };
    auto fresh = emptyScreen();
    const auto output = device->findOutput(6);
    const auto layer = screen->getPVWLayers().front();
    const QRect window = layer->getWindowRect();
    const auto logo = screen->getPGMLogo();
    // The rows capture these values by reference and compare with them later, so they have to be
    // read before the script starts refusing.
    const auto pvwCount = screen->getPVWLayers().size();
    const Row rows[] = {
        {"rename",
         [&] { return ScreenControl(screen).updateModelData({{Screen::Name, any(QStringLiteral("X"))}}, true); },
         [&] { return screen->getName() != QStringLiteral("X"); }},
        {"join output", [&] { return ScreenControl(fresh).addOutput(output); },
         [&] { return fresh->getOutputs().isEmpty(); }},
        {"remove output", [&] { return ScreenControl(screen).removeOutput(screen->getOutputs().front()); },
         [&] { return screen->getOutputs().size() == 4; }},
        {"remove outputs",
         [&] {
             const auto outputs = screen->getOutputs();
             return ScreenControl(screen).removeOutputs({outputs[0], outputs[1]});
         },
         [&] { return screen->getOutputs().size() == 4; }},
        {"match PGM", [&] { return ScreenControl(screen).matchPGM(); },
         [&] { return screen->getPVWLayers().size() == pvwCount; }},
        {"move layer",
         [&] { return Tarvik::LayerControl(layer).updateLayerData({{Layer::WindowRect, any(QRect(5, 5, 900, 500))}}); },
         [&] { return layer->getWindowRect() == window; }},
        {"take layer off PVW", [&] { return ScreenControl(screen).removeLayerFromPVW({layer}, true); },
         [&] { return screen->getPVWLayers().size() == pvwCount && layer->getSceneType() == Layer::PVWScene; }},
        {"capture PGM",
         [&] {
             // The result is false only if the capture was refused and an error text was filled
             // in, so this row checks both at once.
             QString error;
             return ScreenControl(screen).capturePGM(error) || error.isEmpty();
         },
         [] { return true; }},
        {"batch rename",
         [&] {
             return ScreenControl::updateModelData({{ScreenParameters{{Screen::Name, any(QStringLiteral("Y"))}}, screen}});
         },
         [&] { return screen->getName() != QStringLiteral("Y"); }},
        {"unbind logo",
         [&] {
             // The outcome of the unbinding is not read here, so the fixed false merely satisfies
             // the loop; the logo comparison of this row does the checking.
             ScreenControl(screen).unbindPGMLogo();
             return false;
         },
         [&] { return screen->getPGMLogo() == logo; }},
    };
    // Installed after the setup, as an empty match applies to each call and would have refused the
    // preparation too.
    Script script;
    script.when(Match()).refuse(QStringLiteral("device busy"));
    for (const Row& row : rows) {
        EXPECT_FALSE(row.action()) << row.name;
        EXPECT_TRUE(row.unchanged()) << row.name;
    }
}

// Outputs removed together go to the device as a single batch, and each one that leaves loses its
// grid place and origin in the model.
TEST_F(ScreenControlTest, removingOutputsResetsThemAndSendsOneBatch)
{
    ScreenControl control(screen);
    // An empty list counts as success, as there is nothing that could be refused.
    EXPECT_TRUE(control.removeOutputs({}));
    const auto outputs = screen->getOutputs();
    clearCalls();
    ASSERT_TRUE(control.removeOutputs({outputs[2], outputs[3]}));
    EXPECT_EQ(screen->getOutputs().size(), 2);
    // The order (-1, -1) marks an output that has no grid cell.
    EXPECT_EQ(outputs[3]->getOrder(), qMakePair(-1, -1));
    EXPECT_EQ(outputs[3]->getOrgPoint(), QPoint(0, 0));
    const auto sent = calls();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().batchSize, 2);
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PhysicalSize), 1)
        << "the size the screen holds after the first removal is not pushed again";
}

// One output the device lets go: the removal succeeds, the output leaves the screen and
// loses its place, and the device heard its key number.
TEST_F(ScreenControlTest, removingOneOutputSucceedsAndResetsIt)
{
    const auto outputs = screen->getOutputs();
    ASSERT_EQ(outputs.size(), 4);
    const auto gone = outputs[1];
    // Output 1 must start away from the origin, or the reset to (0, 0) below would prove nothing.
    ASSERT_NE(gone->getOrgPoint(), QPoint(0, 0));
    clearCalls();
    ASSERT_TRUE(ScreenControl(screen).removeOutput(gone));
    EXPECT_FALSE(screen->containsOutput(gone));
    EXPECT_EQ(screen->getOutputs().size(), 3);
    EXPECT_EQ(gone->getOrder(), qMakePair(-1, -1));
    EXPECT_EQ(gone->getOrgPoint(), QPoint(0, 0));
    const auto sent = calls();
    ASSERT_FALSE(sent.empty());
    const auto* key = sent.front().valueOf(Screen::OutputRemoved);
    // Asserted before it is dereferenced, since valueOf gives a null pointer when the call has no
    // such key.
    ASSERT_NE(key, nullptr);
    // The key travels as a uchar. Both sides become int so that a failed comparison prints numbers
    // and not characters.
    EXPECT_EQ(int(key->value.cast<uchar>()), int(gone->getKeyNo()));
}

// The given output gets the highest z-order and the others keep their relative order below it,
// renumbered from 0 without gaps. Starting from 0, 5 and 2, raising the first gives 2, 1 and 0.
TEST_F(ScreenControlTest, outputZOrderPutsTheGivenOutputInFront)
{
    device->deviceConfig().outputZOrderSupported = true;
    const auto outputs = screen->getOutputs();
    outputs[0]->setZOrder(0);
    outputs[1]->setZOrder(5);
    outputs[2]->setZOrder(2);
    screen->removeOutput(outputs[3]);
    ScreenControl control(screen);

    ASSERT_TRUE(control.reorderOutputZorder(outputs[0]));
    const auto sent = calls();
    const auto* value = sent.back().valueOf(Screen::OutputZOrders);
    ASSERT_NE(value, nullptr);
    using Pairs = std::vector<std::pair<int, int>>;
    // The device receives pairs of output key and new z-order, listed from back to front. The
    // whole order is sent, not just the output that moved.
    EXPECT_EQ(value->value.cast<Pairs>(),
              (Pairs{{outputs[2]->getKeyNo(), 0}, {outputs[1]->getKeyNo(), 1}, {outputs[0]->getKeyNo(), 2}}));
    EXPECT_EQ(outputs[0]->getZOrder(), 2);
    EXPECT_EQ(outputs[2]->getZOrder(), 0);

    // On a device without output z-orders the request is a success that does nothing, so callers
    // need not ask about support first.
    device->deviceConfig().outputZOrderSupported = false;
    clearCalls();
    EXPECT_TRUE(control.reorderOutputZorder(outputs[1]));
    EXPECT_TRUE(calls().empty());
}

// A reorder the device refuses is false and leaves every output's z-order as it was.
TEST_F(ScreenControlTest, aRefusedOutputZOrderLeavesTheOutputs)
{
    device->deviceConfig().outputZOrderSupported = true;
    const auto outputs = screen->getOutputs();
    for (int i = 0; i < outputs.size(); ++i)
        outputs[i]->setZOrder(i);
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(Screen::OutputZOrders))
        .refuse("busy");
    EXPECT_FALSE(ScreenControl(screen).reorderOutputZorder(outputs[0]));
    // The request did go out once. That shows the failure came from the device and not from a
    // check made earlier.
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::OutputZOrders), 1);
    for (int i = 0; i < outputs.size(); ++i) {
        EXPECT_EQ(outputs[i]->getZOrder(), i) << i;
    }
}

// A screen without outputs has nothing to reorder, and no layer lies over any output:
// both succeed with nothing sent.
TEST_F(ScreenControlTest, noOutputsToReorderAndNoLayerToCoverAreNoFailure)
{
    device->deviceConfig().outputZOrderSupported = true;
    // The missing output does no harm here, because a screen without outputs ends the work before
    // the output is needed.
    EXPECT_TRUE(ScreenControl(emptyScreen()).reorderOutputZorder(weak_ROutput()));
    EXPECT_TRUE(ScreenControl(screen).getOutputsUnderLayer(std::weak_ptr<Layer>()).isEmpty());
    EXPECT_TRUE(calls().empty());
}

// Screen coordinates are mosaic coordinates times the rate of physical size to mosaic size. The
// rate applies only with free placement and a physical size whose two sides are above zero;
// otherwise it is 1 in both directions.
TEST_F(ScreenControlTest, geometryConversionsRoundTrip)
{
    ScreenControl control(screen);
    const QRectF mosaic(0, 0, 3840, 2160);
    EXPECT_EQ(control.getScreenMosaicRect(), mosaic);
    EXPECT_EQ(control.getScreenRealRect(), mosaic);

    struct Row
    {
        bool freeLayout;
        QSize physical;
        QPair<double, double> rate;
    };
    // The mosaic is 3840 x 2160, so a physical size of 1920 x 4320 gives 1920 / 3840 = 0.5 across
    // and 4320 / 2160 = 2 down. The first row has a physical size that is ignored, as free
    // placement is off. QSize() is an invalid size with both sides at -1.
    for (const Row& row : {Row{false, QSize(1000, 500), {1.0, 1.0}}, Row{true, QSize(3840, 2160), {1.0, 1.0}},
                           Row{true, QSize(1920, 4320), {0.5, 2.0}}, Row{true, QSize(), {1.0, 1.0}},
                           Row{true, QSize(0, 1080), {1.0, 1.0}}, Row{true, QSize(1920, 0), {1.0, 1.0}}}) {
        device->deviceConfig().freeOutputPlacement = row.freeLayout;
        screen->setPhysicalScreenSize(row.physical);
        EXPECT_EQ(control.getPhysicalMosaicSizeRate(), row.rate) << row.physical.width();
        const QRectF inner = control.mosaicRect2ScreenInnerRect(mosaic);
        EXPECT_EQ(inner, QRectF(0, 0, 3840 * row.rate.first, 2160 * row.rate.second));
        // Converting back has to undo the conversion exactly, for the rates of 0.5 and 2 as well.
        EXPECT_EQ(control.screenInnerRect2MosaicRect(inner), mosaic);
    }
    // No mosaic area: no division by zero, whatever the physical size.
    screen->setPhysicalScreenSize(QSize(1920, 1080));
    // The mosaic size is the divisor of the rate, so an empty mosaic has to be caught before the
    // division.
    screen->setScreenMosaicRect(QRect());
    EXPECT_EQ(control.getPhysicalMosaicSizeRate(), qMakePair(1.0, 1.0));
}

// A control may be built on a null screen. Its methods then do nothing, and those with a result
// return false or an empty rectangle.
TEST_F(ScreenControlTest, aControlWithoutAScreenRefusesAndMapsToNoArea)
{
    ScreenControl control(nullptr);
    const auto outputs = screen->getOutputs();
    // Calls recorded earlier are dropped, so the empty list checked below covers the refused
    // requests alone.
    clearCalls();
    EXPECT_FALSE(control.removeOutputs({outputs[0]}));
    EXPECT_FALSE(control.reorderOutputZorder(outputs[0]));
    EXPECT_FALSE(control.syncPGM());
    const auto layer = screen->getPVWLayers().front();
    control.TopZOrder(layer);
    control.BottomZOrder(layer, true);
    control.incrZOrder(layer);
    control.decrZOrder(layer);
    control.backgroundLayer(layer, true);
    control.reorderPVW();
    control.reorderPGM();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(screen->getOutputs().size(), outputs.size());
    EXPECT_EQ(control.mosaicRect2ScreenInnerRect(QRectF(10, 10, 100, 100)), QRectF());
    EXPECT_EQ(control.screenInnerRect2MosaicRect(QRectF(10, 10, 100, 100)), QRectF());
    EXPECT_EQ(control.getAutoFillRect(screen->getPVWLayers().front()), QRectF());
}

// A layer that is missing or gone is neither added, removed, moved nor measured.
TEST_F(ScreenControlTest, aMissingLayerIsRefused)
{
    ScreenControl control(screen);
    const auto layers = screen->getLayers();
    clearCalls();
    EXPECT_FALSE(control.addLayer2PVW(nullptr, true, true, false, 0));
    EXPECT_FALSE(control.removeLayer(std::weak_ptr<Layer>()));
    EXPECT_EQ(control.getAutoFillRect(std::weak_ptr<Layer>()), QRectF());
    // The only owner is a temporary that dies at the end of this statement, which leaves a weak
    // pointer that has expired, unlike one that never pointed to anything.
    const std::weak_ptr<Layer> gone = std::make_shared<Layer>();
    control.TopZOrder(gone);
    control.BottomZOrder(gone, true);
    control.incrZOrder(gone);
    control.decrZOrder(gone);
    control.backgroundLayer(gone, true);
    // A layer that is alive but on another screen is the third case: the control must look for it
    // on its own buses before it renumbers anything.
    const auto elsewhere = device->findScreen(1)->getPVWLayers().front();
    const int z = elsewhere->getZOrder();
    control.TopZOrder(elsewhere);
    control.incrZOrder(elsewhere);
    EXPECT_EQ(elsewhere->getZOrder(), z) << "a layer of another screen is not moved";
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(screen->getLayers(), layers);
}

// The set of outputs a window overlaps decides which area an automatic fill takes and whether a
// move needs another resource check.
TEST_F(ScreenControlTest, outputsUnderALayerAndResourceChecks)
{
    ScreenControl control(screen);
    auto layer = screen->getPVWLayers().front();
    layer->setWindowRect(QRect(0, 0, 1920, 1080)); // touches outputs 1 and 2 at an edge only
    EXPECT_EQ(control.getOutputsUnderLayer(layer).size(), 1);
    // From (1000, 500) to (2920, 1580) the window crosses x = 1920 and y = 1080, so it lies on all
    // four outputs, and filling them means the whole mosaic.
    layer->setWindowRect(QRect(1000, 500, 1920, 1080));
    EXPECT_EQ(control.getOutputsUnderLayer(layer).size(), 4);
    EXPECT_EQ(control.getAutoFillRect(layer), QRectF(0, 0, 3840, 2160));

    // Both rectangles are within the first output, so the cards concerned stay the same. In the
    // second pair the new rectangle crosses x = 1920 and brings in another output.
    EXPECT_FALSE(control.needCheckResource(QRectF(10, 10, 100, 100), QRectF(500, 500, 100, 100)));
    EXPECT_TRUE(control.needCheckResource(QRectF(10, 10, 100, 100), QRectF(1900, 10, 100, 100)));
}

// ---- Layers ----------------------------------------------------------------------

TEST_F(ScreenControlTest, newLayersTakeTheSmallestFreeKeyAndNumberedNames)
{
    auto s = emptyScreen();
    ScreenControl control(s);
    ScreenParameters create{{Screen::NewLayerType, any(Layer::MixLayer)}, {Screen::NewLayerCapacity, any(SL)}};
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        auto layer = control.createLayer(create, false, Layer::PVWScene);
        ASSERT_TRUE(layer);
        names << layer->getName();
        // After the layer come the send flag, the new-number flag, the flag for a given number and
        // that number. Here a new number is asked for, so the 255 at the end is not used.
        ASSERT_TRUE(control.addLayer2PVW(layer, true, true, false, 255));
        EXPECT_EQ(layer->getKeyNo(), i);
        EXPECT_EQ(layer->getDefaultColor(), Tarvik::getDefaultLayerColor(i));
    }
    // The first name is written with a capital and the later ones without. The comparison is
    // exact, so the difference must be kept.
    EXPECT_EQ(names, (QStringList{"Layer 1", "layer 2", "layer 3"}));
    // A screen that belongs to no device gets no layer.
    auto orphan = std::make_shared<Screen>();
    // Creation needs the device, so an orphan screen returns null and is left without a half-made
    // layer.
    EXPECT_EQ(ScreenControl(orphan).createLayer(create, false, Layer::PVWScene), nullptr);
    EXPECT_TRUE(orphan->getLayers().empty());
    EXPECT_EQ(ScreenControl(nullptr).createLayer(create, false, Layer::PVWScene), nullptr);
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PutOnPVW), 3);

    struct Row
    {
        const char* name;
        std::vector<int> pvwKeys;
        std::vector<int> pgmKeys;
        bool added;
        int key;
    };
    // Fills each key from 0 to 254. No key is left to give out then: 255 is not handed out as a
    // layer number.
    std::vector<int> full(255);
    std::iota(full.begin(), full.end(), 0);
    const Row rows[] = {
        {"gap", {0, 1, 3}, {}, true, 2},
        {"empty PVW, PGM counts apart", {}, {0}, true, 0},
        {"full bus is refused", full, {}, false, 77},
    };
    for (const Row& row : rows) {
        auto t = emptyScreen();
        for (int k : row.pvwKeys)
            pvwLayer(*t, uchar(k));
        for (int k : row.pgmKeys) {
            auto pgm = t->addLayer();
            pgm->setKeyNo(uchar(k));
            t->bind2PGM(pgm);
        }
        auto layer = t->addLayer();
        // A recognisable number, so that the refused row can show that the layer kept its key and
        // was not renumbered before the refusal.
        layer->setKeyNo(77);
        EXPECT_EQ(ScreenControl(t).addLayer2PVW(layer, false, true, false, 255), row.added) << row.name;
        EXPECT_EQ(layer->getKeyNo(), row.key) << row.name;
        if (!row.added) {
            // A refused layer must not look as if it were on a bus, so its scene stays unset.
            EXPECT_EQ(layer->getSceneType(), Layer::NoScene) << row.name;
        }
    }

    // The given number wins over the new-number flag.
    auto given = s->addLayer();
    // With both flags set the layer takes 42 and not 3, the lowest free key on this bus.
    ASSERT_TRUE(control.addLayer2PVW(given, false, true, true, 42));
    EXPECT_EQ(given->getKeyNo(), 42);
}

// A new layer's name is one no layer on its bus carries, whatever the type of the layer
// that carries it: with "Layer 1" and "layer 2" taken by layers of another type the count
// ends on "layer 2", and the new layer goes on to "layer 3".
TEST_F(ScreenControlTest, aNewLayerNameIsFreeOnItsBus)
{
    auto s = emptyScreen();
    const auto named = [&](uchar key, Layer::Type type, const char* name) {
        auto layer = pvwLayer(*s, key);
        layer->setEnumType(type);
        layer->setName(QString::fromLatin1(name));
    };
    named(0, Layer::SingleLayer, "Layer 1");
    named(1, Layer::SingleLayer, "layer 2");
    // This is the only layer of the type about to be created, so numbering by type alone would
    // offer "layer 2", which another layer already has.
    named(2, Layer::MixLayer, "Camera");
    ScreenParameters create{{Screen::NewLayerType, any(Layer::MixLayer)}, {Screen::NewLayerCapacity, any(SL)}};
    auto layer = ScreenControl(s).createLayer(create, false, Layer::PVWScene);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getName(), "layer 3");
}

// The palette is indexed by layer number, and numbers above its length start over: 6 and 34 share
// one colour. A colour therefore does not identify a single layer.
TEST_F(ScreenControlTest, defaultLayerColoursFollowThePalette)
{
    struct Row
    {
        int n;
        QColor colour;
    };
    for (const Row& row : {Row{0, QColor(204, 68, 18)}, Row{7, QColor(185, 60, 145)}, Row{49, QColor(204, 88, 88)},
                           Row{1, QColor(35, 183, 215)}, Row{6, QColor(195, 14, 211)}, Row{13, QColor(171, 111, 231)},
                           Row{34, QColor(195, 14, 211)}})
        EXPECT_EQ(Tarvik::getDefaultLayerColor(row.n), row.colour) << row.n;
}

// A single layer with the take flag is one object on both buses, so putting it on PVW also puts it
// on PGM and taking it off PVW removes it from both. Leaving the buses does not delete it; the
// screen owns it until removeLayer.
TEST_F(ScreenControlTest, singleLayerSharedByBothBusesLeavesBoth)
{
    auto s = emptyScreen();
    s->setParent(device);
    auto layer = s->addLayer();
    layer->setEnumType(Layer::SingleLayer);
    layer->setTakeFlag(true);
    ScreenControl control(s);
    ASSERT_TRUE(control.addLayer2PVW(layer, false, true, false, 255));
    ASSERT_EQ(s->getPGMLayers().size(), 1u);
    EXPECT_EQ(s->getPGMLayers().front().first, layer);
    EXPECT_TRUE(calls().empty()) << "nothing is sent with the send flag clear";

    ASSERT_TRUE(control.removeLayerFromPVW({layer}, true));
    EXPECT_TRUE(s->getPVWLayers().empty());
    EXPECT_TRUE(s->getPGMLayers().empty());
    EXPECT_EQ(s->getLayers().size(), 1u) << "the layer stays in the screen until removeLayer";
    EXPECT_TRUE(control.removeLayer(layer));
    EXPECT_TRUE(s->getLayers().empty());
    // An empty list is a success even without a screen, unlike the other calls on a control
    // without one.
    EXPECT_TRUE(ScreenControl(nullptr).removeLayerFromPGM({}, true));
}

// A layer taken off PGM gives up its input in the model only: the device hears of the
// take-off alone (once, with the send flag), not of a separate source change.
TEST_F(ScreenControlTest, takingALayerOffPgmFreesItsSourceWithoutASecondCall)
{
    // Both values of the send flag must give the same model. The flag decides only whether the
    // device hears of the take-off.
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send);
        auto s = emptyScreen();
        ScreenControl control(s);
        auto layer = s->addLayer();
        layer->setLayerSource(Layer::InputSource, 1);
        ASSERT_TRUE(control.addLayer2PGM(layer, false, true, false, 255));
        ASSERT_EQ(s->getPGMLayers().size(), 1u);
        clearCalls();
        ASSERT_TRUE(control.removeLayerFromPGM({layer}, send));
        EXPECT_TRUE(s->getPGMLayers().empty());
        EXPECT_EQ(layer->getLayerSource().first, Layer::PassiveSource);
        const auto c = calls();
        // More than one call would mean that releasing the source was sent on its own as well.
        ASSERT_EQ(c.size(), send ? 1u : 0u);
        if (send) {
            EXPECT_TRUE(c.front().hasKey(Screen::TakeOffPGM));
        }
    }
}

// A passive source shows no input picture: a layer with one goes on a bus with its crop
// cleared, so a stale crop is not sent along with it. A layer showing an input keeps
// the input and the crop the user set on it.
TEST_F(ScreenControlTest, puttingALayerOnABusClearsTheCropOfAPassiveSourceOnly)
{
    Layer::LayerInputCrop stale;
    // The crop is switched on and not empty, so a crop that survives shows up both in the flag and
    // in the rectangle.
    stale.enabled = 1;
    stale.crop = QRect(10, 10, 100, 100);
    stale.ratio = QRect(100, 100, 1000, 1000);
    struct Row
    {
        const char* name;
        Layer::LayerSourceType type;
        uchar key;
        bool keepsCrop;
    };
    for (const Row& row : {Row{"passive", Layer::PassiveSource, 3, false}, Row{"input", Layer::InputSource, 5, true}}) {
        auto s = emptyScreen();
        auto layer = s->addLayer();
        layer->setLayerSource(row.type, row.key, stale);
        // For an input the layer also needs the reference to the input object, besides the type
        // and key set above.
        if (row.type == Layer::InputSource)
            layer->setLayerSourceRefrence(device->findInput(row.key));
        clearCalls();
        ASSERT_TRUE(ScreenControl(s).addLayer2PVW(layer, true, true, false, 255)) << row.name;
        EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PutOnPVW), 1) << row.name;

        // The getter fills these variables. The key starts at 0, which no row uses, so a getter
        // that left it alone would be noticed.
        Layer::LayerSourceType type = Layer::PassiveSource;
        uchar key = 0;
        Layer::LayerInputCrop crop;
        layer->getLayerSource(type, key, crop);
        EXPECT_EQ(type, row.type) << row.name;
        // The key stays for the passive source too; only the crop is cleared.
        EXPECT_EQ(key, row.key) << row.name;
        EXPECT_EQ(crop.isEnabled(), row.keepsCrop) << row.name;
        EXPECT_EQ(crop.crop == stale.crop, row.keepsCrop) << row.name;
    }
}

// The next selected layer is the one after the given layer, or the one before it when the given
// layer is the last. This is what lets a selection move on when a layer is about to go.
TEST_F(ScreenControlTest, nextSelectedLayerAndSelectionBatch)
{
    auto s = emptyScreen();
    auto a = pvwLayer(*s, 0);
    auto b = pvwLayer(*s, 1);
    auto c = pvwLayer(*s, 2);
    ScreenControl control(s);
    EXPECT_EQ(control.getNextSelectedLayer(a), b);
    EXPECT_EQ(control.getNextSelectedLayer(c), b);
    EXPECT_EQ(control.getNextSelectedLayer(std::make_shared<Layer>()), nullptr);
    auto lone = emptyScreen();
    EXPECT_EQ(ScreenControl(lone).getNextSelectedLayer(pvwLayer(*lone, 0)), nullptr) << "the only layer has none";
    EXPECT_EQ(ScreenControl(nullptr).getNextSelectedLayer(a), nullptr) << "no screen, no next layer";

    // The two layers of the first screen are split by one of another screen, and they must still
    // end up in one entry. Entries follow the order in which the screens first appear.
    ASSERT_TRUE(ScreenControl::selectLayers({a, screen->getPVWLayers().front(), b}));
    const auto sent = calls();
    ASSERT_EQ(sent.size(), 2u) << "one entry per screen";
    EXPECT_EQ(sent[0].valueOf(Screen::SelectLayers)->value.cast<std::vector<std::shared_ptr<Layer>>>().size(), 2u);
}

// ---- Z-order ---------------------------------------------------------------------

TEST_F(ScreenControlTest, zOrderMovesRenumberAndTellTheDeviceOnce)
{
    enum Move { Top, Bottom, VeryBottom, Up, Down };
    struct Row
    {
        const char* name;
        std::vector<int> z;
        std::vector<bool> background;
        int moved;
        Move move;
        // One value per layer in the order of creation, not from bottom to top.
        std::vector<int> expected;
        int messages;
    };
    // In the first row layer 1 goes to the top, so the layers above it drop by one: 0, 1, 2, 3
    // becomes 0, 3, 1, 2. Raising the top layer moves nothing but still closes gaps, while
    // lowering the bottom layer ends early and leaves them. With three equal values the list order
    // decides, so layer 0 starts lowest and trades places with layer 1.
    const Row rows[] = {
        {"top", {0, 1, 2, 3}, {}, 1, Top, {0, 3, 1, 2}, 1},
        {"up at the top renumbers a gappy bus", {0, 2, 5}, {}, 2, Up, {0, 1, 2}, 1},
        {"up on a contiguous bus at the top sends nothing", {0, 1, 2}, {}, 2, Up, {0, 1, 2}, 0},
        {"down swaps with the layer below", {0, 1, 2}, {}, 2, Down, {0, 2, 1}, 1},
        {"down at the bottom of a gappy bus renumbers nothing", {0, 2, 5}, {}, 0, Down, {0, 2, 5}, 0},
        {"down stops above a background layer", {0, 1}, {true, false}, 1, Down, {0, 1}, 0},
        {"bottom stays above a background layer", {0, 1}, {true, false}, 1, Bottom, {0, 1}, 0},
        {"very bottom goes below it", {0, 1}, {true, false}, 1, VeryBottom, {1, 0}, 1},
        {"equal z-orders keep their list order", {3, 3, 3}, {}, 0, Up, {1, 0, 2}, 1},
    };
    for (const Row& row : rows) {
        auto s = emptyScreen();
        std::vector<std::shared_ptr<Layer>> layers;
        for (size_t i = 0; i < row.z.size(); ++i) {
            layers.push_back(pvwLayer(*s, uchar(i), row.z[i]));
            // A row may give no background flags or fewer than it has layers; the missing ones
            // count as false.
            layers.back()->setBackgroundEnable(i < row.background.size() && row.background[i]);
        }
        clearCalls();
        ScreenControl control(s);
        const auto& layer = layers[size_t(row.moved)];
        switch (row.move) {
        case Top: control.TopZOrder(layer); break;
        case Bottom: control.BottomZOrder(layer, false); break;
        case VeryBottom: control.BottomZOrder(layer, true); break;
        case Up: control.incrZOrder(layer); break;
        case Down: control.decrZOrder(layer); break;
        }
        EXPECT_EQ(zOrders(layers), row.expected) << row.name;
        EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PVWZOrder), row.messages) << row.name;
        // The new numbers are written to the layers in the model only. Sending them per layer as
        // well would repeat the bus message.
        EXPECT_EQ(countKey(QStringLiteral("Model::Layer"), Layer::ZOrder), 0) << row.name << ": model only";
    }
}

TEST_F(ScreenControlTest, pgmMovesUseThePgmMessageAndBackgroundLayersFillTheMosaic)
{
    auto pgmLayers = screen->getPGMLayers();
    ASSERT_FALSE(pgmLayers.empty());
    auto second = screen->addLayer();
    // Well above the other layer of the bus, so ending at 0 can only come from the renumbering.
    second->setZOrder(7);
    screen->bind2PGM(second);
    ScreenControl control(screen);
    control.BottomZOrder(second, true);
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PGMZOrder), 1);
    EXPECT_EQ(second->getZOrder(), 0);

    auto layer = screen->getPVWLayers().back();
    // Full screen and background exclude each other, so making the layer a background has to clear
    // this flag.
    layer->setFullScreen(true);
    control.backgroundLayer(layer, true);
    EXPECT_EQ(countKey(QStringLiteral("Model::Layer"), Layer::BackgroundEnable), 1) << "the device is told";
    // A background layer is stretched over the whole mosaic, here two by two outputs of 1920 x
    // 1080.
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 3840, 2160));
    EXPECT_EQ(layer->getZOrder(), 0);
    EXPECT_TRUE(layer->getBackgroundEnable());
    EXPECT_FALSE(layer->getFullScreen());
    control.backgroundLayer(layer, false);
    // The position stays where the background began, at the origin, and the size returns to the
    // layer's default of 800 x 600. Releasing the background does not raise the layer again.
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(layer->getZOrder(), 0);

    control.reorderPVW();
    // The last PVW layer was sent to the bottom and stays there, so the list reads 1 and then 0.
    EXPECT_EQ(zOrders(screen->getPVWLayers()), (std::vector<int>{1, 0}));
}

// The first background layer of a bus goes below every other layer, background layers
// included, when the bus is reordered and when a layer is made the background.
TEST_F(ScreenControlTest, aBackgroundLayerGoesToTheVeryBottom)
{
    struct Row
    {
        const char* name;
        std::vector<int> z;
        std::vector<bool> background;
        int made; // the layer made the background; -1 reorders the bus instead
        std::vector<int> expected;
    };
    // In the first row the background has the highest number, 5, and still ends at 0, with the
    // others at 1 and 2. In the second, layers 0 and 1 are both backgrounds: layer 0 comes first
    // in the list and goes below layer 1, although layer 1 had the lower number.
    const Row rows[] = {
        {"reorder with one background layer", {0, 5, 3}, {false, true, false}, -1, {1, 0, 2}},
        {"reorder takes the first background layer of the list", {1, 0, 2}, {true, true, false}, -1, {0, 1, 2}},
        {"a new background layer goes below the old one", {0, 1}, {true, false}, 1, {1, 0}},
    };
    for (const Row& row : rows) {
        auto s = emptyScreen();
        std::vector<std::shared_ptr<Layer>> layers;
        for (size_t i = 0; i < row.z.size(); ++i) {
            layers.push_back(pvwLayer(*s, uchar(i), row.z[i]));
            layers.back()->setBackgroundEnable(row.background[i]);
        }
        clearCalls();
        ScreenControl control(s);
        if (row.made < 0)
            control.reorderPVW();
        else
            control.backgroundLayer(layers[size_t(row.made)], true);
        EXPECT_EQ(zOrders(layers), row.expected) << row.name;
        EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PVWZOrder), 1) << row.name;
    }
}

// ---- Consistency pass ------------------------------------------------------------

TEST_F(ScreenControlTest, consistencyPassRepairsAndLeavesValidScreensAlone)
{
    struct Row
    {
        const char* name;
        std::function<void()> prepare;
        size_t pvwAfter;
        size_t pgmAfter;
    };
    const Row rows[] = {
        {"valid screen", [] {}, 2, 1},
        {"grid mismatch removes every layer", [&] { screen->setGrid(1, 3); }, 0, 0},
        {"free layout is consistent",
         [&] {
             screen->setGrid(1, 3);
             device->deviceConfig().freeOutputPlacement = true;
         },
         2, 1},
        {"duplicate key keeps the first", [&] { screen->getPVWLayers()[1]->setKeyNo(0); }, 1, 1},
    };
    for (const Row& row : rows) {
        // Each row needs the demo device as new. The test framework also runs SetUp before the
        // body and TearDown after it, so both have to cope with being run more than once.
        SetUp();
        row.prepare();
        // Read after the row's preparation and before the pass, so it is the layer that must
        // survive when two share a key.
        const auto first = screen->getPVWLayers().front();
        ScreenControl(screen).refreshModelInfo();
        EXPECT_EQ(screen->getPVWLayers().size(), row.pvwAfter) << row.name;
        EXPECT_EQ(screen->getPGMLayers().size(), row.pgmAfter) << row.name;
        // Rows that end with an empty PVW are left out, as front() on an empty vector is
        // undefined.
        if (row.pvwAfter > 0) {
            EXPECT_EQ(screen->getPVWLayers().front(), first) << row.name;
        }
        TearDown();
    }
}

// Pushing the mosaic makes the physical size follow it again. The flag for a separate physical
// size is part of that change, so it may fall only when the device has accepted the push.
TEST_F(ScreenControlTest, mosaicPushClearsThePhysicalFlagOnlyWhenAccepted)
{
    screen->setPhysicalScreenEnable(true);
    {
        // The refusal lasts as long as this object. The block ends it, so the same request
        // succeeds right after.
        Script script;
        script.when(Match()).refuse(QStringLiteral("no"));
        EXPECT_FALSE(ScreenControl(screen).updateScreenMosaicData());
        EXPECT_TRUE(screen->getPhysicalScreenEnable());
    }
    EXPECT_TRUE(ScreenControl(screen).updateScreenMosaicData());
    EXPECT_FALSE(screen->getPhysicalScreenEnable());
    // Without its own physical size the screen takes that of the mosaic, 3840 x 2160.
    EXPECT_EQ(screen->getPhysicalScreenSize(), QSize(3840, 2160));
    EXPECT_TRUE(calls().back().hasKey(Screen::OutputList));
}

// ---- PGM synchronisation ---------------------------------------------------------

TEST_F(ScreenControlTest, syncInCopyModeRebuildsPgmFromPvw)
{
    auto pvw = screen->getPVWLayers();
    // Puts the layer on a console key in red, so that the change to yellow after the take can be
    // seen.
    pvw[0]->setECKeyPageNo(qMakePair(1u, 2u));
    pvw[0]->setLedColor(Led_Red);
    const auto oldPgm = screen->getPGMLayers().front().first;
    Model::object_brige::instance();
    screen->setPVWLogoPos(QPoint(7, 9));

    ASSERT_TRUE(ScreenControl(screen).syncPGM());
    const auto pgm = screen->getPGMLayers();
    ASSERT_EQ(pgm.size(), pvw.size());
    for (size_t i = 0; i < pgm.size(); ++i) {
        EXPECT_NE(pgm[i].first, pvw[i]) << "PGM holds copies";
        EXPECT_EQ(pgm[i].first->getName(), pvw[i]->getName());
        // The second part of a PGM entry is the key of the PVW layer it came from, and 255 stands
        // for none.
        EXPECT_EQ(pgm[i].second, 255) << "bound without a PVW source";
    }
    EXPECT_EQ(screen->getPVWLayers(), pvw);
    const auto all = screen->getLayers();
    EXPECT_EQ(std::find(all.begin(), all.end(), oldPgm), all.end());
    EXPECT_EQ(pvw[0]->getLedColor(), Led_Yellow);
    EXPECT_EQ(screen->getPGMBKG(), screen->getPVWBKG());
    // PGM had a logo and PVW has none. The take copies that absence too, so the old logo goes.
    EXPECT_TRUE(screen->getPGMLogo().isNull());
    EXPECT_EQ(screen->getPGMLogoPos(), QPoint(7, 9));
    EXPECT_FALSE(screen->getScreenTakeState());
    EXPECT_TRUE(calls().empty()) << "the device has already switched";
}

// In swap mode no copies are made: the layer objects, backgrounds, logos and logo positions change
// places. Pointers that callers hold stay valid, but the layer behind them is now on the other
// bus.
TEST_F(ScreenControlTest, syncInSwapModeExchangesTheBuses)
{
    device->setSwapPgmPvw(true);
    const auto pvw = screen->getPVWLayers();
    const auto pgm = screen->getPGMLayers().front().first;
    // PGM has no background in the demo, so after the exchange PVW must have none, and not keep
    // its old one.
    const auto pvwBKG = screen->getPVWBKG();
    const auto pgmLogo = screen->getPGMLogo();
    screen->setPVWLogoPos(QPoint(1, 2));
    screen->setPGMLogoPos(QPoint(3, 4));
    const uchar key = pvw[1]->getKeyNo();

    ASSERT_TRUE(ScreenControl(screen).syncPGM());
    ASSERT_EQ(screen->getPVWLayers().size(), 1u);
    EXPECT_EQ(screen->getPVWLayers().front(), pgm);
    std::vector<std::shared_ptr<Layer>> onPgm;
    for (const auto& entry : screen->getPGMLayers())
        onPgm.push_back(entry.first);
    EXPECT_EQ(onPgm, pvw);
    // The device knows the layer by this key, so moving it to the other bus must not renumber it.
    EXPECT_EQ(pvw[1]->getKeyNo(), key);
    EXPECT_EQ(screen->getPGMBKG(), pvwBKG);
    EXPECT_TRUE(screen->getPVWBKG().isNull());
    EXPECT_EQ(screen->getPVWLogo(), pgmLogo);
    EXPECT_EQ(screen->getPVWLogoPos(), QPoint(3, 4));
    EXPECT_EQ(screen->getPGMLogoPos(), QPoint(1, 2));
    EXPECT_TRUE(calls().empty());
}

// A single layer with the take flag is one object on both buses of the demo's first
// screen (its second PVW layer, taken to PGM as itself).
TEST_F(ScreenControlTest, singleLayerSharedByPvwAndPgmStaysOnBoth)
{
    using LayerPtr = std::shared_ptr<Layer>;
    // Counts the entries and does not just look for one, so a layer bound twice to the same bus is
    // noticed.
    const auto pgmEntries = [](const Screen& s, const LayerPtr& layer) {
        const auto pgm = s.getPGMLayers();
        return std::count_if(pgm.begin(), pgm.end(), [&](const auto& e) { return e.first == layer; });
    };
    const auto pvwEntries = [](const Screen& s, const LayerPtr& layer) {
        const auto pvw = s.getPVWLayers();
        return std::count(pvw.begin(), pvw.end(), layer);
    };
    const auto inScreen = [](const Screen& s, const LayerPtr& layer) {
        const auto all = s.getLayers();
        return std::find(all.begin(), all.end(), layer) != all.end();
    };

    struct Row
    {
        const char* name;
        // Returns nothing because ASSERT_TRUE, used in some of the rows, compiles only in a
        // function without a result. A failed assertion ends that lambda, not the whole test.
        std::function<void(ScreenControl&, const LayerPtr&)> act;
        long pvw; // entries of the shared layer on each bus afterwards
        long pgm;
        bool pvwUnchanged;
    };
    const Row rows[] = {
        {"consistency pass", [](ScreenControl& c, const LayerPtr&) { c.refreshModelInfo(); }, 1, 1, true},
        {"consistency pass after the same object is bound to PGM again",
         [&](ScreenControl& c, const LayerPtr& shared) {
             // Binds the object a second time with itself as the PVW source. The pass afterwards
             // must leave a single entry.
             screen->bind2PGM(shared, shared);
             c.refreshModelInfo();
         },
         1, 1, true},
        {"copy-mode take leaves PVW as it was",
         [](ScreenControl& c, const LayerPtr&) { ASSERT_TRUE(c.syncPGM()); }, 1, 0, true},
        {"swap-mode take, then the consistency pass",
         [&](ScreenControl& c, const LayerPtr&) {
             // A swap exchanges both buses, and the shared layer is on each of them, so it is
             // still on both afterwards, although the PVW list as a whole has changed.
             device->setSwapPgmPvw(true);
             ASSERT_TRUE(c.syncPGM());
             c.refreshModelInfo();
         },
         1, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        const auto shared = screen->getPVWLayers().at(1);
        shared->setEnumType(Layer::SingleLayer);
        shared->setTakeFlag(true);
        ScreenControl control(screen);
        // For a single layer with the take flag this binds the layer itself to PGM, not a copy,
        // which is the state that all rows start from.
        ASSERT_TRUE(control.copyLayer2PGM(shared));
        const auto pvwBefore = screen->getPVWLayers();
        row.act(control, shared);
        EXPECT_EQ(pvwEntries(*screen, shared), row.pvw);
        EXPECT_EQ(pgmEntries(*screen, shared), row.pgm);
        EXPECT_TRUE(inScreen(*screen, shared));
        if (row.pvwUnchanged) {
            EXPECT_EQ(screen->getPVWLayers(), pvwBefore);
        }
        TearDown();
    }

    // Put on PVW, the shared layer takes the PVW scene and is renumbered with the others.
    SetUp();
    auto s = emptyScreen();
    ScreenControl control(s);
    auto a = pvwLayer(*s, 0, 5);
    auto shared = s->addLayer();
    shared->setEnumType(Layer::SingleLayer);
    shared->setTakeFlag(true);
    shared->setZOrder(9);
    ASSERT_TRUE(control.addLayer2PVW(shared, false, true, false, 255));
    // The layer is on both buses but has one scene field, and PVW is what it must say for the PVW
    // operations to find it.
    EXPECT_EQ(shared->getSceneType(), Layer::PVWScene);
    EXPECT_EQ(pvwEntries(*s, shared), 1);
    EXPECT_EQ(pgmEntries(*s, shared), 1);
    control.reorderPVW();
    EXPECT_EQ(a->getZOrder(), 0);
    // The z-orders 5 and 9 become 0 and 1. Had the shared layer been taken for a PGM layer, it
    // would have kept its 9.
    EXPECT_EQ(shared->getZOrder(), 1);
}

// Matching replaces the PVW layers with copies of those on PGM, logo included, by one device
// command. Clearing PVW empties the bus but keeps a frozen layer in the screen, and only a full
// clear removes that one too.
TEST_F(ScreenControlTest, matchAndClearing)
{
    ScreenControl control(screen);
    // A PGM layer on a console key: its copy lights the key yellow; one on no key keeps
    // its colour.
    const auto onPgm = screen->getPGMLayers().front().first;
    onPgm->setLedColor(Model::Led_Blue);
    clearCalls();
    ASSERT_TRUE(control.matchPGM());
    ASSERT_EQ(screen->getPVWLayers().size(), 1u);
    EXPECT_NE(screen->getPVWLayers().front(), screen->getPGMLayers().front().first);
    EXPECT_EQ(screen->getPVWLogo(), screen->getPGMLogo());
    EXPECT_EQ(calls().size(), 1u) << "the device copies PGM itself: one command";
    EXPECT_NE(screen->getPVWLayers().front()->getLedColor(), Model::Led_Yellow);
    // With a console key set, the second match has a key to light, so the copy turns yellow. In
    // the first match the layer was on no key and its copy did not.
    onPgm->setECKeyPageNo(qMakePair(1u, 2u));
    ASSERT_TRUE(control.matchPGM());
    ASSERT_EQ(screen->getPVWLayers().size(), 1u);
    EXPECT_EQ(screen->getPVWLayers().front()->getLedColor(), Model::Led_Yellow);

    auto frozen = pvwLayer(*screen, 9);
    frozen->setFrozenEnable(true);
    ASSERT_TRUE(control.clearPVW(false));
    EXPECT_TRUE(screen->getPVWLayers().empty());
    const auto all = screen->getLayers();
    // The frozen layer is off the bus but not deleted, unlike the unfrozen ones.
    EXPECT_NE(std::find(all.begin(), all.end(), frozen), all.end());

    clearCalls();
    ASSERT_TRUE(control.clear());
    EXPECT_TRUE(screen->getLayers().empty());
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PGMFrozen), 0) << "PGM was not frozen";
}

// Clearing a screen whose PGM is frozen unfreezes it: the device is sent frozen off, and
// the model follows only when the device takes it.
TEST_F(ScreenControlTest, clearingAFrozenScreenUnfreezesItOnTheDeviceFirst)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        SetUp();
        screen->setPGMFrozen(true);
        // Made for both rows but given a rule only for the refused one; without a rule the device
        // accepts.
        Script script;
        if (refused) {
            script.when(Match().hasKey(Screen::PGMFrozen)).refuse(QStringLiteral("busy"));
        }
        // A refused unfreeze makes the whole clear fail.
        EXPECT_EQ(ScreenControl(screen).clear(), !refused);
        int sent = 0;
        for (const auto& call : calls()) {
            if (const auto* frozen = call.valueOf(Screen::PGMFrozen)) {
                // Counted and read at the same time: exactly one message, and its value must be
                // false, which means frozen off.
                ++sent;
                EXPECT_FALSE(frozen->value.cast<bool>());
            }
        }
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(screen->isPGMFrozen(), refused);
        // Takes the refusing rule away before the teardown, so that it applies to nothing beyond
        // this row.
        script.reset();
        TearDown();
    }
}

// Every layer a copy, a swap or a match binds to a bus is bound while the screen reports a
// take in progress; the take ends with the rebuild.
TEST_F(ScreenControlTest, busesAreRebuiltDuringATake)
{
    const struct
    {
        const char* name;
        bool swap;
        std::function<bool(ScreenControl&)> act;
    } rows[] = {
        {"copy", false, [](ScreenControl& c) { return c.syncPGM(); }},
        {"swap", true, [](ScreenControl& c) { return c.syncPGM(); }},
        {"match", false, [](ScreenControl& c) { return c.matchPGM(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        device->setSwapPgmPvw(row.swap);
        std::vector<bool> taking;
        // The connections end together with this object. It is declared after the vector, so it
        // goes first, and no signal can write to a vector that no longer exists.
        QObject context;
        // Runs inside the bind signal itself, as sender and receiver live in the same thread, so
        // it sees the take state at the very moment of binding.
        const auto record = [&] { taking.push_back(screen->getScreenTakeState()); };
        QObject::connect(screen.get(), &Screen::signal_PVWBind, &context, record);
        QObject::connect(screen.get(), &Screen::signal_PGMBind, &context, record);
        ScreenControl control(screen);
        ASSERT_TRUE(row.act(control));
        // Without this check the loop below would pass even if nothing had been bound.
        ASSERT_FALSE(taking.empty());
        for (bool state : taking) {
            EXPECT_TRUE(state);
        }
        EXPECT_FALSE(screen->getScreenTakeState());
        TearDown();
    }
}

// A PGM layer the screen does not hold (a PGM copy of a mixed layer) cannot be removed
// from the screen: the clear stops there, and PVW is not cleared.
TEST_F(ScreenControlTest, aPgmLayerTheScreenDoesNotHoldEndsTheClear)
{
    ScreenControl control(screen);
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.front()->getEnumType(), Layer::MixLayer);
    // For a mixed layer this makes a copy that is on the PGM bus but not in the screen's own list
    // of layers, as the assertion below confirms.
    const auto copy = control.copyLayer2PGM(pvw.front());
    ASSERT_TRUE(copy);
    const auto all = screen->getLayers();
    ASSERT_EQ(std::find(all.begin(), all.end(), copy), all.end());

    EXPECT_FALSE(control.clear());
    EXPECT_TRUE(screen->getPGMLayers().empty()) << "the PGM removal itself went through";
    // PGM is cleared before PVW, so stopping at the foreign layer leaves PVW whole.
    EXPECT_EQ(screen->getPVWLayers(), pvw);
}

// A layer coming from PGM to PVW, by a swap or a match, keeps the key the device knows
// it by; the take state ends with the switch.
TEST_F(ScreenControlTest, layersComingFromPgmKeepTheirKeys)
{
    const struct
    {
        const char* name;
        std::function<bool(ScreenControl&)> act;
    } rows[] = {
        {"swap", [](ScreenControl& c) { return c.swapPGM(); }},
        {"match", [](ScreenControl& c) { return c.matchPGM(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // Deliberately not the lowest free key, which would be 0 on the bus that was emptied, so a
        // layer that is renumbered on its way to PVW is caught.
        screen->getPGMLayers().front().first->setKeyNo(6);
        ScreenControl control(screen);
        ASSERT_TRUE(row.act(control));
        ASSERT_EQ(screen->getPVWLayers().size(), 1u);
        EXPECT_EQ(screen->getPVWLayers().front()->getKeyNo(), 6);
        EXPECT_FALSE(screen->getScreenTakeState());
        TearDown();
    }
}

// Without a screen, or a screen without its device, the switches and clears refuse and
// send nothing.
TEST_F(ScreenControlTest, switchesAndClearsWithoutAScreenOrADeviceRefuse)
{
    ScreenControl none(nullptr);
    EXPECT_FALSE(none.swapPGM());
    EXPECT_FALSE(none.matchPGM());
    EXPECT_FALSE(none.clearScreenInfo());
    EXPECT_FALSE(none.clearLayers(true));
    EXPECT_EQ(none.copyLayer2PGM(screen->getPVWLayers().front()), nullptr);
    EXPECT_EQ(ScreenControl(screen).copyLayer2PGM(nullptr), nullptr);
    // Owned by nothing but this test, so it has no device to ask for a switch.
    const auto orphan = std::make_shared<Screen>();
    EXPECT_FALSE(ScreenControl(orphan).matchPGM());
    EXPECT_FALSE(ScreenControl(orphan).swapPGM());
    EXPECT_TRUE(calls().empty());
}

// ---- Materials -------------------------------------------------------------------

TEST_F(ScreenControlTest, bindingALogoReplacesTheOldOneOnTheDeviceFirst)
{
    ScreenControl control(screen);
    const auto old = screen->getPGMLogo();
    // Gives PVW a logo to replace, since an empty bus would send only the bind.
    screen->bindLogo2PVW(old);
    const auto logo = device->addLogo(5);
    control.bindPVWLogo(logo);
    const auto sent = calls();
    // Two calls in a fixed order: the old logo is unbound on the device before the new one is
    // bound, so the device never has two on the bus.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].hasKey(Screen::UnbindPVWLogo));
    EXPECT_TRUE(sent[1].hasKey(Screen::BindPVWLogo));
    EXPECT_EQ(screen->getPVWLogo(), logo);

    clearCalls();
    auto bare = emptyScreen();
    // The screen has no background, so there is nothing to unbind and no message goes out.
    ScreenControl(bare).unbindPGMBKG();
    EXPECT_TRUE(calls().empty());
}

// Releasing works on one bus only. Layers lose their background flag and return to their own
// default size, and their position stays.
TEST_F(ScreenControlTest, releasingBackgroundLayersGivesThemTheirDefaultSize)
{
    auto pvw = screen->getPVWLayers().front();
    pvw->setBackgroundEnable(true);
    pvw->setWindowRect(QRect(100, 50, 1920, 1080));
    auto pgm = screen->getPGMLayers().front().first;
    pgm->setBackgroundEnable(true);
    ScreenControl(screen).releaseBKGLayer(Layer::PVWScene);
    // The corner (100, 50) is kept; only 1920 x 1080 shrinks to 960 x 540.
    EXPECT_EQ(pvw->getWindowRect(), QRect(100, 50, 960, 540));
    EXPECT_FALSE(pvw->getBackgroundEnable());
    EXPECT_TRUE(pgm->getBackgroundEnable());
}

// ---- Pictures --------------------------------------------------------------------


TEST_F(ScreenControlTest, thumbnailOfAWideScreenHasTheMarginAndOneFifthScale)
{
    // Frees outputs 4 and 5, which are joined to the new screen below.
    device->removeScreen(device->findScreen(1));
    auto wide = emptyScreen(1, 2);
    ScreenControl control(wide);
    ASSERT_TRUE(control.addOutput(device->findOutput(4), 0, 0));
    ASSERT_TRUE(control.addOutput(device->findOutput(5), 0, 1));
    wide->setScreenMosaicRect(QRect(0, 0, 3840, 1080));
    auto layer = pvwLayer(*wide, 0);
    // On the picture the corner (200, 100) becomes (200 / 5 + 40, 100 / 5 + 40) = (80, 60), and
    // the window is 200 x 100 pixels large. The pixels read further down follow from this.
    layer->setWindowRect(QRect(200, 100, 1000, 500));
    layer->setDefaultColor(Qt::red);

    const QPixmap picture = control.generatePixmap(ScreenBase::TargetPVW);
    ASSERT_FALSE(picture.isNull());
    // 3840 / 5 + 80 = 848 across and 1080 / 5 + 80 = 296 down.
    EXPECT_EQ(picture.size(), QSize(848, 296));
    const QImage image = picture.toImage();
    const QString file = tiventest::testOutputFile(QStringLiteral("tarvik"), QStringLiteral("wide-screen-pvw.png"));
    EXPECT_TRUE(image.save(file));
    // CTest hands every case the build's folders, so the picture lands in this build.
    EXPECT_TRUE(file.startsWith(qEnvironmentVariable("TIVEN_BUILD_DIR") + QStringLiteral("/test-output/")))
        << file.toStdString();
    EXPECT_GT(image.pixelColor(40, 40).lightness(), 200) << "screen outline under the output shade";
    EXPECT_LT(image.pixelColor(39, 40).lightness(), 40) << "margin left of the outline";
    EXPECT_EQ(image.pixelColor(5, 5), QColor(23, 24, 26)) << "background";
    // The corner of the layer's frame, drawn in its default colour. It is tested by range and not
    // by exact value, as drawing may blend it with what lies below.
    const QColor outline = image.pixelColor(80, 60);
    EXPECT_GT(outline.red(), 100) << "layer outline at its thumbnail";
    EXPECT_LT(outline.green(), 80);
    EXPECT_EQ(image.pixelColor(100, 80), QColor(Qt::black)) << "a layer without input is black";

    // A layer left of the mosaic widens the canvas.
    layer->setWindowRect(QRect(-500, 0, 400, 300));
    EXPECT_EQ(control.generatePixmap(ScreenBase::TargetPVW).width(), (3840 + 500) / 5 + 80);

    wide->setParent(std::weak_ptr<Device>());
    EXPECT_TRUE(control.generatePixmap(ScreenBase::TargetPGM).isNull());
}

// Both layers have z-order 1. Drawing must sort them and not file them under their number, or one
// of the two would be lost.
TEST_F(ScreenControlTest, thumbnailDrawsEveryLayerOfEqualZOrder)
{
    auto s = emptyScreen();
    s->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    auto a = pvwLayer(*s, 0, 1);
    auto b = pvwLayer(*s, 1, 1);
    a->setWindowRect(QRect(0, 0, 500, 500));
    a->setDefaultColor(Qt::green);
    b->setWindowRect(QRect(1000, 0, 500, 500));
    b->setDefaultColor(Qt::blue);
    const QImage image = ScreenControl(s).generatePixmap(ScreenBase::TargetPVW).toImage();
    EXPECT_GT(image.pixelColor(40, 60).green(), 100);
    // The second window starts at x = 1000, which is 1000 / 5 + 40 = 240 on the picture. The first
    // starts at 40.
    EXPECT_GT(image.pixelColor(240, 60).blue(), 100);
}

// An output the screen still lists after it has gone is passed over; the thumbnail shows the
// other outputs. Without a device neither bus has a thumbnail.
TEST_F(ScreenControlTest, thumbnailPassesOverAGoneOutputAndNeedsADevice)
{
    device->removeScreen(device->findScreen(1));
    auto s = emptyScreen(1, 2);
    ScreenControl control(s);
    ASSERT_TRUE(control.addOutput(device->findOutput(4), 0, 0));
    {
        // The container owns the output and dies at the end of this block, while the screen still
        // holds the reference. That is how an entry for a gone output comes about.
        auto gone = Strell::object_container<Output>::create();
        s->addOutput(gone.ref());
    }
    // Makes sure the dead entry is still listed, as otherwise the drawing would never meet it.
    ASSERT_EQ(s->getOutputs().size(), 2);
    s->setScreenMosaicRect(QRect(0, 0, 3840, 1080));

    const QImage image = control.generatePixmap(ScreenBase::TargetPVW).toImage();
    ASSERT_EQ(image.size(), QSize(848, 296));
    EXPECT_TRUE(image.save(tiventest::testOutputFile(QStringLiteral("tarvik"), QStringLiteral("gone-output-pvw.png"))));
    // The two outputs take x 40 to 424 and 424 to 808 on the picture, so the point at 200 is in
    // the first and the one at 600 where the second would be.
    EXPECT_NE(image.pixelColor(200, 100), QColor(23, 24, 26)) << "the output left is shaded";
    EXPECT_EQ(image.pixelColor(600, 100), QColor(23, 24, 26)) << "nothing where the gone output was";

    s->setParent(std::weak_ptr<Device>());
    EXPECT_TRUE(control.generatePixmap(ScreenBase::TargetPVW).isNull());
    EXPECT_TRUE(control.generatePixmap(ScreenBase::TargetPGM).isNull());
}

// Each bus's thumbnail shows that bus's own background and logo, the logo at one fifth of its
// position and size.
TEST_F(ScreenControlTest, thumbnailShowsTheMaterialsOfItsOwnBus)
{
    auto s = emptyScreen();
    s->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    // Each bus gets one kind of material only, so a picture that shows the other bus's material
    // fails as clearly as one that misses its own.
    s->bindBKG2PVW(device->getBKGs().front());
    s->bindLogo2PGM(device->getLogos().front());
    s->setPGMLogoPos(QPoint(100, 100));
    struct Row
    {
        ScreenBase::OperationTarget target;
        const char* file;
        bool background;
        bool logo;
    };
    for (const Row& row : {Row{ScreenBase::TargetPVW, "materials-pvw.png", true, false},
                           Row{ScreenBase::TargetPGM, "materials-pgm.png", false, true}}) {
        const QImage image = ScreenControl(s).generatePixmap(row.target).toImage();
        ASSERT_EQ(image.size(), QSize(464, 296)) << row.file;
        EXPECT_TRUE(image.save(tiventest::testOutputFile(QStringLiteral("tarvik"), QString::fromLatin1(row.file))));
        // The middle of the 464 x 296 picture, well away from the logo, so the colour here depends
        // on the background alone.
        EXPECT_EQ(image.pixelColor(232, 148) == QColor(20, 40, 160), row.background) << row.file;
        // The 256 x 128 logo at (100, 100) covers (60, 60) to (110, 85) of the thumbnail: its
        // height of 25.6 rounds up to 26 rows.
        const auto isLogo = [&image](int x, int y) {
            // Red without much blue. The background colour has red 20 and blue 160, so it cannot
            // be taken for the logo.
            const QColor c = image.pixelColor(x, y);
            return c.red() > 150 && c.blue() < 80;
        };
        // The first two points are the logo's first and last pixel, and the next two lie just
        // below and just right of it. Together they fix its position and its size.
        EXPECT_EQ(isLogo(60, 60), row.logo) << row.file;
        EXPECT_EQ(isLogo(110, 85), row.logo) << row.file;
        EXPECT_FALSE(isLogo(110, 86)) << row.file;
        EXPECT_FALSE(isLogo(111, 85)) << row.file;
    }
}

// Each bus keeps its own background: unbinding one bus sends that bus's unbind and clears it
// alone, and a bind the device refuses leaves the bus as it was.
TEST_F(ScreenControlTest, eachBusUnbindsItsOwnBackgroundAndARefusedBindLeavesIt)
{
    auto s = emptyScreen();
    const auto first = device->getBKGs().front();
    // A second, different background, so that it can be told which bus kept which one.
    const auto second = device->addBKG(7);
    s->bindBKG2PVW(first);
    ScreenControl control(s);

    // Only PVW holds a background: its unbind is sent and clears it.
    control.unbindPVWBKG();
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::UnbindPVWBKG), 1);
    EXPECT_TRUE(s->getPVWBKG().isNull());

    // Both buses hold one: unbinding PVW leaves PGM's.
    s->bindBKG2PVW(first);
    s->bindBKG2PGM(second);
    // Drops the earlier unbind, so the counts below belong to the second one alone.
    clearCalls();
    control.unbindPVWBKG();
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::UnbindPVWBKG), 1);
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::UnbindPGMBKG), 0);
    EXPECT_TRUE(s->getPVWBKG().isNull());
    EXPECT_EQ(s->getPGMBKG(), second);

    // A refused bind keeps the background the bus had.
    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(Screen::BindPVWBKG))
        .refuse("busy");
    control.bindPVWBKG(second);
    // PVW was emptied just before, so it must still be empty: the new background may be written
    // only after the device has taken it.
    EXPECT_TRUE(s->getPVWBKG().isNull());
    EXPECT_EQ(s->getPGMBKG(), second);
}

// A PGM capture asks the device for it and reports whether the device took it.
TEST_F(ScreenControlTest, pgmCaptureIsAskedOfTheDeviceAndReportsARefusal)
{
    QString error;
    // Without a screen there is no device to ask, so the capture fails before anything is sent.
    EXPECT_FALSE(ScreenControl(nullptr).capturePGM(error));
    EXPECT_TRUE(calls().empty());

    ASSERT_TRUE(ScreenControl(screen).capturePGM(error));
    const auto sent = calls();
    // Checked before the list is read, as back() on an empty list is undefined.
    ASSERT_EQ(sent.size(), 1u);
    const auto* value = sent.back().valueOf(Screen::PGMCapture);
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->value.cast<bool>());

    Script script;
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(Screen::PGMCapture))
        .refuse("busy");
    EXPECT_FALSE(ScreenControl(screen).capturePGM(error));
    // The list was not cleared in between, so the accepted and the refused request are both
    // counted. The refusal came from the device.
    EXPECT_EQ(countKey(QStringLiteral("Model::Screen"), Screen::PGMCapture), 2);
}

} // namespace
