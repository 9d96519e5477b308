// The AUX screen and AUX layer controllers: outputs, layers, parameters, PGM after an
// AUX take and the consistency pass.

#include "controlfixture.h"

#include <tarvik/auxlayercontrol.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/screencontrol.h>

#include <model/auxscreen.h>
#include <model/objectbrige.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::AuxLayerControl;
using Tarvik::AuxScreenControl;
using Tarvik::AuxScreenParameters;
using tarviktest::ControlFixture;

// Adds the demo device's first AUX screen to the control fixture. The tests rely on the state it
// starts in: one PVW layer, one PGM layer holding key 0, and one output. Counts below, such as two
// outputs after adding one, build on that, so a change to the demo device shifts them.
class AuxScreenTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it creates the device that the next line reads and
        // empties the call record, so each test counts its calls from zero.
        ControlFixture::SetUp();
        aux = device->getAuxScreens().front();
    }

    // Puts a layer on PVW through the model alone, so nothing is recorded as a device call and
    // tests may plant layers before counting calls. The key is taken as given, without a check for
    // duplicates, which the consistency test uses on purpose. The rectangle is not empty and the
    // source is an input of the device, so a test can spoil one property and know which one made
    // the difference.
    std::shared_ptr<AuxLayer> plantPVW(uchar key)
    {
        auto layer = aux->addLayer();
        layer->setKeyNo(key);
        layer->setName(QStringLiteral("A%1").arg(key));
        layer->setWindowRect(QRect(0, 0, 640, 360));
        layer->setLayerSourceRefrence(device->findInput(0));
        aux->bind2PVW(layer);
        return layer;
    }

    std::shared_ptr<AuxScreen> aux;
};

// The name depends on the source kind: a screen source gets its bus as a suffix, while an input's
// name passes through unchanged.
TEST_F(AuxScreenTest, layerNamesBySourceKind)
{
    EXPECT_EQ(AuxScreenControl::getAuxLayerName("Screen1", AuxLayer::ScreenPGMSource), "Screen1-PGM");
    EXPECT_EQ(AuxScreenControl::getAuxLayerName("Screen1", AuxLayer::ScreenPVWSource), "Screen1-PVW");
    EXPECT_EQ(AuxScreenControl::getAuxLayerName("IN 1", AuxLayer::InputSource), "IN 1");
}

TEST_F(AuxScreenTest, newLayerTakesTheSmallestFreeKeyOfItsBus)
{
    // Moving the existing layer to key 3 and planting 0 and 1 leaves a gap at 2. The smallest free
    // key is then 2, whereas one past the highest would give 4, so the two ways of choosing a key
    // can be told apart.
    for (const auto& l : aux->getPVWLayers())
        l->setKeyNo(3);
    plantPVW(0);
    plantPVW(1);
    auto input = device->findInput(2);
    ASSERT_TRUE(AuxScreenControl(aux).addLayer(input, QRect(0, 0, 960, 540), AuxLayer::PVWScene));
    const auto added = aux->getPVWLayers().back();
    EXPECT_EQ(added->getKeyNo(), 2);
    EXPECT_EQ(added->getName(), input->getName());
    EXPECT_EQ(added->getSourceId(), input->getKeyNo());
    EXPECT_EQ(added->getInputSource(), input.data());
    // The planted layers went into the model alone, so the one recorded call is the creation
    // itself.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls().front().api, Api::Create);
    EXPECT_TRUE(calls().front().hasKey(AuxLayer::CreateLayer));

    // Keys are counted per bus. PVW now holds 0, 1, 2 and 3, yet the new PGM layer gets 1, because
    // PGM has just key 0 in use.
    ASSERT_TRUE(AuxScreenControl(aux).addLayer(screen, AuxLayer::ScreenPVWSource, QRect(0, 0, 10, 10),
                                               AuxLayer::PGMScene));
    const auto pgm = aux->getPGMLayers().back();
    EXPECT_EQ(pgm->getKeyNo(), 1) << "PGM holds key 0 already";
    EXPECT_EQ(pgm->getName(), screen->getName() + "-PVW");
    EXPECT_EQ(pgm->getSourceScreen(), screen);
}

TEST_F(AuxScreenTest, refusedCreationLeavesNoTrace)
{
    // The list holds shared pointers, so comparing it later checks that the very same layers
    // remain in the same order, not merely the same number.
    const auto before = aux->getLayers();
    {
        Script script;
        script.when(Match().api(Api::Create)).refuse("no room");
        auto input = device->findInput(1);
        EXPECT_FALSE(AuxScreenControl(aux).addLayer(input, QRect(0, 0, 10, 10), AuxLayer::PVWScene));
    }
    EXPECT_EQ(aux->getLayers(), before);
    EXPECT_EQ(aux->getPVWLayers().size(), 1u);

    clearCalls();
    // A weak pointer that never had a target stands for a source screen that is gone. This call
    // and the two on a null AUX screen must fail before anything is sent, which the empty record
    // after them confirms for all three.
    std::weak_ptr<Screen> gone;
    EXPECT_FALSE(AuxScreenControl(aux).addLayer(gone, AuxLayer::ScreenPGMSource, QRect(), AuxLayer::PVWScene));
    auto input = device->findInput(1);
    EXPECT_FALSE(AuxScreenControl(nullptr).addLayer(input, QRect(), AuxLayer::PVWScene));
    EXPECT_FALSE(AuxScreenControl(nullptr).clearLayers());
    EXPECT_TRUE(calls().empty());
}

// A layer showing a screen that the device refuses is a failure, as one showing an input is.
TEST_F(AuxScreenTest, aRefusedScreenLayerIsAFailureAndLeavesNoTrace)
{
    const auto before = aux->getLayers();
    Script script;
    script.when(Match().api(Api::Create)).refuse("no room");
    EXPECT_FALSE(AuxScreenControl(aux).addLayer(screen, AuxLayer::ScreenPGMSource, QRect(0, 0, 10, 10),
                                                AuxLayer::PGMScene));
    EXPECT_EQ(aux->getLayers(), before);
}

TEST_F(AuxScreenTest, withoutAScreenOrAnOutputNothingIsRemovedOrSent)
{
    // The output is checked to be live, so when removal through a null AUX screen fails below, the
    // missing screen is the cause and not the output.
    const auto output = device->findOutput(Model::testing::kDemoAuxOutputKey);
    ASSERT_TRUE(output.data());
    EXPECT_FALSE(AuxScreenControl(aux).removeOutput(Model::weak_ROutput()));
    EXPECT_FALSE(AuxScreenControl(nullptr).removeOutput(output));
    EXPECT_FALSE(AuxScreenControl(nullptr).updateScreenMosaicData());
    EXPECT_TRUE(calls().empty());
}

TEST_F(AuxScreenTest, aLayerOnNoBusLeavesTheModelWithItsRemoval)
{
    // A project file may list a layer that neither bus names.
    auto orphan = aux->addLayer();
    orphan->setKeyNo(9);
    orphan->setSceneType(AuxLayer::NoScene);
    // The combined size of both buses is noted so that the removal can be shown to take the layer
    // out of the screen's list without disturbing either bus.
    const auto bus = aux->getPVWLayers().size() + aux->getPGMLayers().size();
    ASSERT_TRUE(AuxScreenControl(aux).removeLayer(orphan));
    // The device is still told: being on no bus does not spare the layer its one removal call.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls().front().api, Api::Remove);
    const auto left = aux->getLayers();
    EXPECT_EQ(std::find(left.begin(), left.end(), orphan), left.end());
    EXPECT_EQ(aux->getPVWLayers().size() + aux->getPGMLayers().size(), bus);

    // Nor does one keep a clear of the AUX screen from finishing.
    aux->addLayer()->setSceneType(AuxLayer::NoScene);
    ASSERT_TRUE(AuxScreenControl(aux).clearLayers());
    EXPECT_TRUE(aux->getLayers().empty());
    EXPECT_TRUE(aux->getPVWLayers().empty());
    EXPECT_TRUE(aux->getPGMLayers().empty());
}

TEST_F(AuxScreenTest, gridPlacementSendsTheCellOrigin)
{
    const auto output = device->findOutput(6);
    // The arguments are row, then column. With cells of 1920 x 1080, row 1 and column 2 give x = 2
    // * 1920 = 3840 and y = 1 * 1080 = 1080.
    ASSERT_TRUE(AuxScreenControl(aux).addOutput(output, 1, 2));
    EXPECT_EQ(output->getOrder(), qMakePair(1, 2));
    // This is a copy of the record, so it stays readable whatever is cleared later. The order
    // matters: the output gets its origin first, then the AUX screen is told of the output and its
    // rectangle.
    const auto c = calls();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].modelClass, "Model::Output");
    EXPECT_EQ(c[0].valueOf(Output::OrgPoint)->value.cast<QPoint>(), QPoint(3840, 1080));
    EXPECT_EQ(c[1].valueOf(AuxScreen::OutputAdded)->value.cast<uchar>(), 6);
    EXPECT_EQ(c[1].valueOf(AuxScreen::AddedOutputRect)->value.cast<QRect>(), QRect(3840, 1080, 1920, 1080));
    EXPECT_TRUE(aux->containsOutput(output));
    EXPECT_EQ(countKey("Model::AuxScreen", AuxScreen::MosaicRect), 0) << "the grid form pushes no mosaic";

    clearCalls();
    const auto other = device->findOutput(7);
    ASSERT_TRUE(AuxScreenControl(aux).addOutput(other, QPoint(0, 1080), false));
    EXPECT_TRUE(aux->containsOutput(other));
    EXPECT_EQ(countKey("Model::AuxScreen", AuxScreen::MosaicRect), 1) << "the point form always pushes";
    // The output at (3840, 1080) sets the far corner: 3840 + 1920 = 5760 and 1080 + 1080 = 2160.
    EXPECT_EQ(aux->getScreenMosaicRect(), QRect(0, 0, 5760, 2160));

    clearCalls();
    ASSERT_TRUE(AuxScreenControl(aux).removeOutputs({output, other}));
    // One call goes out per output, and both carry the same batch id, so the removal travels as
    // one group.
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls().front().batchId, calls().back().batchId);
    EXPECT_FALSE(aux->containsOutput(output));

    // An output that is gone is placed nowhere and sends nothing, not even the mosaic.
    clearCalls();
    EXPECT_FALSE(AuxScreenControl(aux).addOutput(Model::weak_ROutput(), QPoint(0, 0), false));
    EXPECT_TRUE(calls().empty());

    // A removed output leaves with its cut-out switched off.
    ASSERT_TRUE(AuxScreenControl(aux).addOutput(other, 0, 0));
    // The cut-out is switched on by hand here, otherwise finding it off after the removal would
    // prove nothing.
    other->setInterceptEnable(true);
    ASSERT_TRUE(AuxScreenControl(aux).removeOutput(other));
    EXPECT_FALSE(other->getInterceptEnable());
    EXPECT_FALSE(aux->containsOutput(other));
}

TEST_F(AuxScreenTest, aRefusedStepFailsTheWholeAction)
{
    const auto output = device->findOutput(6);
    {
        // The origin is the first step of a placement. When it is refused, the AUX screen must
        // neither list the output nor send the device an added output.
        Script script;
        script.when(Match().modelClass(QStringLiteral("Model::Output")).hasKey(Output::OrgPoint)).refuse("busy");
        EXPECT_FALSE(AuxScreenControl(aux).addOutput(output, 1, 2));
    }
    EXPECT_FALSE(aux->containsOutput(output));
    EXPECT_EQ(countKey("Model::AuxScreen", AuxScreen::OutputAdded), 0);
    // An output the device keeps stays on the screen.
    {
        Script script;
        script.when(Match().modelClass(QStringLiteral("Model::AuxScreen")).hasKey(AuxScreen::OutputRemoved)).refuse("busy");
        ASSERT_FALSE(aux->getOutputs().isEmpty());
        const auto kept = aux->getOutputs().front();
        EXPECT_FALSE(AuxScreenControl(aux).removeOutput(kept));
        EXPECT_TRUE(aux->containsOutput(kept));
    }

    // Clearing stops at the first layer the device keeps.
    const auto layers = aux->getLayers();
    ASSERT_GE(layers.size(), 2u);
    Script script;
    // Just one removal is refused, so later ones could succeed. The clear must report failure all
    // the same and leave the refused layer in the model.
    script.when(Match().api(Api::Remove)).times(1).refuse("busy");
    EXPECT_FALSE(AuxScreenControl(aux).clearLayers());
    const auto left = aux->getLayers();
    EXPECT_NE(std::find(left.begin(), left.end(), layers.front()), left.end());
}

TEST_F(AuxScreenTest, fullDetailAndBatchUpdatesReachTheDevice)
{
    ASSERT_TRUE(AuxScreenControl(aux).updateScreenFullDatail());
    EXPECT_EQ(countKey("Model::AuxScreen", AuxScreen::FullDetail), 1);

    // An entry without a screen is passed over; the others are applied.
    const AuxScreenParameters rename{{AuxScreen::Name, any(QStringLiteral("Side"))}};
    // The entry without a screen comes first on purpose: the rename of the second entry shows that
    // the batch carries on past it and still answers true.
    ASSERT_TRUE(AuxScreenControl::updateModelData({{rename, nullptr}, {rename, aux}}));
    EXPECT_EQ(aux->getName(), QStringLiteral("Side"));

    EXPECT_FALSE(AuxScreenControl(nullptr).syncPGM());
    EXPECT_FALSE(AuxScreenControl(std::make_shared<AuxScreen>()).syncPGM()) << "an AUX screen of no device";
}

TEST_F(AuxScreenTest, colourAndTestPatternReachEveryOutput)
{
    ASSERT_TRUE(AuxScreenControl(aux).addOutput(device->findOutput(6)));
    // The values are set on the AUX screen and handed on to its outputs, both the one it started
    // with and the one just added.
    ASSERT_TRUE(AuxScreenControl(aux).updateModelData({{AuxScreen::Gamma, any(2.2)}, {AuxScreen::TestPatternGrid, any(4)}},
                                                      true));
    EXPECT_DOUBLE_EQ(aux->getColorProperty().getGamma(), 2.2);
    EXPECT_EQ(aux->getOutputs().size(), 2);
    for (const auto& output : aux->getOutputs()) {
        EXPECT_DOUBLE_EQ(output->getColorProperty().getGamma(), 2.2);
        EXPECT_EQ(output->getTestPatternGrid(), 4);
    }
    clearCalls();
    // An empty set of parameters counts as success and sends nothing.
    EXPECT_TRUE(AuxScreenControl(aux).updateModelData({}, true));
    EXPECT_TRUE(calls().empty());
    Script script;
    // A match without conditions covers every call, so the rename is refused whatever form it is
    // sent in, and the model must keep the old name.
    script.when(Match()).refuse("busy");
    EXPECT_FALSE(AuxScreenControl(aux).updateModelData({{AuxScreen::Name, any(QStringLiteral("X"))}}, true));
    EXPECT_NE(aux->getName(), "X");
}

TEST_F(AuxScreenTest, syncCopiesPvwOntoPgm)
{
    // Holding the old PGM layers here also keeps them alive, so a new copy cannot be given the
    // address of an old one and spoil the search further down.
    const auto oldPgm = aux->getPGMLayers();
    // PVW now has two layers against one on PGM, so equal sizes after the sync cannot be left over
    // from before.
    plantPVW(5);
    ASSERT_TRUE(AuxScreenControl(aux).syncPGM());
    const auto pvw = aux->getPVWLayers();
    const auto pgm = aux->getPGMLayers();
    ASSERT_EQ(pgm.size(), pvw.size());
    for (size_t i = 0; i < pgm.size(); ++i) {
        EXPECT_NE(pgm[i], pvw[i]) << "copies, not the PVW objects";
        EXPECT_EQ(pgm[i]->getKeyNo(), pvw[i]->getKeyNo());
        EXPECT_EQ(pgm[i]->getSceneType(), AuxLayer::PGMScene);
    }
    const auto all = aux->getLayers();
    for (const auto& l : oldPgm)
        EXPECT_EQ(std::count(all.begin(), all.end(), l), 0);
    // The sync marks the screen as taken while its take state stays false, and it works on the
    // model alone, without a device call.
    EXPECT_TRUE(aux->isScreenBeenTaked());
    EXPECT_FALSE(aux->getScreenTakeState());
    EXPECT_TRUE(calls().empty());
}

TEST_F(AuxScreenTest, consistencyPassKeepsTheFirstOfADuplicatePair)
{
    // PVW ends up as the original, two more with its key, and one with key 7 and an empty
    // rectangle. The original is at the front, so it is the one that survives.
    const auto first = aux->getPVWLayers().front();
    plantPVW(first->getKeyNo());
    plantPVW(first->getKeyNo());
    auto broken = plantPVW(7);
    broken->setWindowRect(QRect());
    AuxScreenControl(aux).refreshModelInfo();
    const auto pvw = aux->getPVWLayers();
    ASSERT_EQ(pvw.size(), 1u);
    EXPECT_EQ(pvw.front(), first);
    EXPECT_EQ(control::CallRecorder::instance()->calls(Api::Remove).size(), 3u)
        << "the two later duplicates and the broken layer, once each";
    EXPECT_EQ(aux->getPGMLayers().size(), 1u);

    // The output is taken out through the model, not the controller, so the pass meets a screen
    // that has layers but no outputs. Even the layer it kept before, and the one on PGM, must now
    // go.
    aux->removeOutput(aux->getOutputs().front());
    AuxScreenControl(aux).refreshModelInfo();
    EXPECT_TRUE(aux->getLayers().empty()) << "without outputs every layer goes";
}

using AuxLayerTest = AuxScreenTest;

TEST_F(AuxLayerTest, sourceBindingAndDeviceCalls)
{
    auto layer = aux->getPVWLayers().front();
    AuxLayerControl control(layer);
    // No screen has key 200. The binding still succeeds and sends the PGM source key with a null
    // screen as its value.
    ASSERT_TRUE(control.bindLayerSource(uchar(200), AuxLayer::ScreenPGMSource));
    ASSERT_EQ(calls().size(), 1u);
    ASSERT_TRUE(calls().front().hasKey(AuxLayer::SourceScreenPGM));
    EXPECT_FALSE(calls().front().valueOf(AuxLayer::SourceScreenPGM)->value.cast<std::shared_ptr<Screen>>());

    clearCalls();
    // A source type outside the named kinds is accepted without effect: the answer is true, but no
    // call is made.
    EXPECT_TRUE(control.bindLayerSource(0, AuxLayer::SourceType(3)));
    EXPECT_TRUE(calls().empty());

    ASSERT_TRUE(control.bindLayerSource(screen->getKeyNo(), AuxLayer::ScreenPVWSource));
    EXPECT_EQ(layer->getSourceScreen(), screen);
    EXPECT_EQ(layer->getSourceType(), AuxLayer::ScreenPVWSource);

    EXPECT_TRUE(control.sendCreatLayer2Device());
    EXPECT_TRUE(control.sendDeleteLayer2Device());
    EXPECT_EQ(aux->getPVWLayers().front(), layer) << "the device calls leave the model alone";
    EXPECT_FALSE(AuxLayerControl(nullptr).sendCreatLayer2Device());
    EXPECT_FALSE(AuxLayerControl(std::make_shared<AuxLayer>()).updateLayerData({{AuxLayer::Name, any(QString())}}, true));

    // A layer outside any AUX screen sends nothing and reports failure.
    const auto orphan = std::make_shared<AuxLayer>();
    // Each row wraps one device call in the same signature, so the loop can hold all of them to
    // the same two rules, and the name tells which one failed.
    const std::vector<std::pair<const char*, std::function<bool(AuxLayerControl&)>>> deviceCalls = {
        {"create", [](AuxLayerControl& c) { return c.sendCreatLayer2Device(); }},
        {"delete", [](AuxLayerControl& c) { return c.sendDeleteLayer2Device(); }},
        {"bind", [](AuxLayerControl& c) { return c.bindLayerSource(0, AuxLayer::InputSource); }},
    };
    for (const auto& [name, call] : deviceCalls) {
        clearCalls();
        AuxLayerControl orphanControl(orphan);
        EXPECT_FALSE(call(orphanControl)) << name;
        EXPECT_TRUE(calls().empty()) << name;
    }
}

TEST_F(AuxLayerTest, copySyncChangesTheModelAndStillAnswersFalse)
{
    auto layer = aux->getPVWLayers().front();
    auto other = aux->getPGMLayers().front();
    const QString ownName = layer->getName();
    // The names must differ beforehand, or the comparison after the copy would pass without
    // anything being copied.
    ASSERT_NE(ownName, other->getName());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Device>());
    EXPECT_FALSE(AuxLayerControl(layer).copySync(other, true)) << "no active device";
    EXPECT_EQ(layer->getName(), ownName) << "without an active device the layer is left as it was";

    Model::object_brige::instance()->setActiveDevice(device);
    clearCalls();
    // False does not mean that nothing happened: with an active device the name and source screen
    // are copied and the answer is still false. A caller cannot use the result to tell whether the
    // copy took place.
    EXPECT_FALSE(AuxLayerControl(layer).copySync(other, true));
    EXPECT_EQ(layer->getName(), other->getName());
    EXPECT_EQ(layer->getSourceScreen(), other->getSourceScreen());
    EXPECT_TRUE(calls().empty());
}

} // namespace

TEST_F(AuxScreenTest, removingOutputsThroughADeadReferenceSendsNothingForIt)
{
    Model::weak_ROutput dead;
    {
        // The container owns the output and dies at the end of this block, leaving the reference
        // behind without a target.
        auto gone = Strell::object_container<Output>::create();
        gone->setKeyNo(20);
        dead = gone.ref();
    }
    // Such a reference is expired yet not null, so a null check alone lets it through. That is the
    // state this test needs.
    ASSERT_TRUE(dead.isNull() == false && dead.expired());
    const auto screen = device->findScreen(0);
    const auto screenOutputs = screen->getOutputs();
    // One row per kind of screen, so that both controllers are held to the same behaviour. The
    // screen is a plain pointer and owns nothing; the shared pointers in the test and its fixture
    // keep it alive while the rows are used.
    struct Row
    {
        const char* name;
        std::function<bool(QList<Model::weak_ROutput>)> remove;
        ScreenBase* from;
        QList<Model::weak_ROutput> live;
        QString modelClass;
        int key;
    };
    const std::vector<Row> rows = {
        {"AUX screen", [this](QList<Model::weak_ROutput> l) { return AuxScreenControl(aux).removeOutputs(l); },
         aux.get(), {device->findOutput(Model::testing::kDemoAuxOutputKey)}, QStringLiteral("Model::AuxScreen"), AuxScreen::OutputRemoved},
        {"screen", [&](QList<Model::weak_ROutput> l) { return Tarvik::ScreenControl(screen).removeOutputs(l); },
         screen.get(), {screenOutputs[0], screenOutputs[1]}, QStringLiteral("Model::Screen"), Screen::OutputRemoved},
    };
    for (const auto& row : rows) {
        clearCalls();
        QList<Model::weak_ROutput> asked = row.live;
        // For the AUX screen, with one live output, the dead reference lands last. For the screen,
        // with two, it lands between them, so the second is removed only if the loop goes on after
        // the dead one.
        asked.insert(1, dead);
        EXPECT_FALSE(row.remove(asked)) << row.name << ": a dead reference was not removed";
        std::vector<int> sent;
        for (const auto& call : calls())
            if (call.modelClass == row.modelClass && call.hasKey(row.key))
                sent.push_back(call.valueOf(row.key)->value.cast<uchar>());
        std::vector<int> expected;
        for (const auto& o : row.live)
            expected.push_back(o->getKeyNo());
        // Comparing whole lists checks the order and the number of removals as well as the keys,
        // so a repeated or extra call fails too.
        EXPECT_EQ(sent, expected) << row.name << ": only the live outputs, no 255";
        for (const auto& o : row.live)
            EXPECT_FALSE(row.from->containsOutput(o)) << row.name << ": outputs after the dead one are removed too";
    }
}
