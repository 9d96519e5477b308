// The AUX screen controller: every parameter key reaching the model, the mosaic push,
// key numbers of a full bus or of no bus, the selection after a take and the
// consistency pass on PGM.

#include "controlfixture.h"

#include <tarvik/auxscreencontrol.h>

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
using Tarvik::AuxScreenControl;
using Tarvik::AuxScreenParameters;
using tarviktest::ControlFixture;

// Adds to the shared fixture the two objects these tests work on: the demo device's first AUX
// screen and the output joined to it. Tests change both directly in the model and then call the
// controller on them.
class AuxScreenGapsTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the next two lines read device, which this class
        // never assigns.
        ControlFixture::SetUp();
        aux = device->getAuxScreens().front();
        output = device->findOutput(Model::testing::kDemoAuxOutputKey);
        // A fatal failure here keeps the test body from running. The colour and test pattern rows
        // need an output that really belongs to the AUX screen.
        ASSERT_TRUE(aux->containsOutput(output));
    }

    // Builds a layer straight in the model, past the controller, so a test can set up states such
    // as two layers with one key. Any scene other than PGMScene, NoScene included, lands on PVW.
    std::shared_ptr<AuxLayer> plant(uchar key, AuxLayer::SceneType scene)
    {
        auto layer = aux->addLayer();
        layer->setKeyNo(key);
        layer->setName(QStringLiteral("A%1").arg(key));
        // A non-empty rectangle and an existing input make the layer a sound one for the
        // consistency pass; a test that wants a broken layer empties the rectangle afterwards.
        layer->setWindowRect(QRect(0, 0, 640, 360));
        layer->setLayerSourceRefrence(device->findInput(0));
        if (scene == AuxLayer::PGMScene)
            aux->bind2PGM(layer);
        else
            aux->bind2PVW(layer);
        return layer;
    }

    // Compares pointers, so it tells whether this very layer is listed. Another layer with the
    // same key does not count.
    static bool holds(const std::vector<std::shared_ptr<AuxLayer>>& list, const std::shared_ptr<AuxLayer>& layer)
    {
        return std::find(list.begin(), list.end(), layer) != list.end();
    }

    std::shared_ptr<AuxScreen> aux;
    Model::weak_ROutput output;
};

// Each key reaches the AUX screen; colour and test pattern reach its output as well.
TEST_F(AuxScreenGapsTest, everyParameterKeyIsWrittenToTheModel)
{
    // One parameter with the check of its effect. An empty onOutput means the value is looked for
    // on the AUX screen alone.
    struct Row
    {
        const char* name;
        AuxScreen::ParameterType key;
        any value;
        std::function<bool(const ScreenBase&)> onScreen;
        std::function<bool(const Output&)> onOutput;
    };
    const s_RGBAll rgb(11, 22, 33, 44);
    const std::vector<Row> rows = {
        {"name", AuxScreen::Name, any(QStringLiteral("Side")),
         [](const ScreenBase& s) { return s.getName() == QStringLiteral("Side"); }, nullptr},
        {"rect", AuxScreen::Rect, any(QRect(5, 5, 100, 50)), [](const ScreenBase& s) { return s.rect() == QRect(5, 5, 100, 50); },
         nullptr},
        {"mosaic", AuxScreen::MosaicRect, any(QRect(0, 0, 77, 66)),
         [](const ScreenBase& s) { return s.getScreenMosaicRect() == QRect(0, 0, 77, 66); }, nullptr},
        {"refresh rate", AuxScreen::RefreshRate, any(50.0f), [](const ScreenBase& s) { return s.getRefreshRate() == 50.0f; },
         nullptr},
        {"follows preset", AuxScreen::FollowPreset, any(true), [](const ScreenBase& s) { return s.getFollowedPreset(); }, nullptr},
        {"saturation", AuxScreen::Saturation, any(37),
         [](const ScreenBase& s) { return s.getColorProperty().getSaturation() == 37; },
         [](const Output& o) { return o.getColorProperty().getSaturation() == 37; }},
        {"tone", AuxScreen::Tone, any(23), [](const ScreenBase& s) { return s.getColorProperty().getTone() == 23; },
         [](const Output& o) { return o.getColorProperty().getTone() == 23; }},
        {"RGB brightness", AuxScreen::RgbBrightness, any(rgb),
         [rgb](const ScreenBase& s) { return s.getColorProperty().getRgbBrightness() == rgb; },
         [rgb](const Output& o) { return o.getColorProperty().getRgbBrightness() == rgb; }},
        {"RGB contrast", AuxScreen::RgbContrast, any(rgb),
         [rgb](const ScreenBase& s) { return s.getColorProperty().getRgbContrast() == rgb; },
         [rgb](const Output& o) { return o.getColorProperty().getRgbContrast() == rgb; }},
        {"test pattern", AuxScreen::TestPatternKey, any(3u), [](const ScreenBase& s) { return s.getTestPattern() == 3u; },
         [](const Output& o) { return o.getTestPattern() == 3u; }},
        {"test pattern speed", AuxScreen::TestPatternSpeed, any(6), [](const ScreenBase& s) { return s.getTestPatternSpeed() == 6; },
         [](const Output& o) { return o.getTestPatternSpeed() == 6; }},
        {"test pattern brightness", AuxScreen::TestPatternBright, any(9),
         [](const ScreenBase& s) { return s.getTestPatternBright() == 9; },
         [](const Output& o) { return o.getTestPatternBright() == 9; }},
    };
    for (const Row& row : rows) {
        // A value that was there before would let the check after the update pass with nothing
        // written.
        ASSERT_FALSE(row.onScreen(*aux)) << row.name << ": the demo holds the value already";
        // Cleared for every row, so the expected count of 1 covers this row's update and not the
        // earlier ones.
        clearCalls();
        ASSERT_TRUE(AuxScreenControl(aux).updateModelData({{row.key, row.value}}, true)) << row.name;
        EXPECT_EQ(countKey(QStringLiteral("Model::AuxScreen"), row.key), 1) << row.name;
        EXPECT_TRUE(row.onScreen(*aux)) << row.name;
        // An empty std::function converts to false; calling it would throw.
        if (row.onOutput) {
            EXPECT_TRUE(row.onOutput(*output.data())) << row.name;
        }
    }
    EXPECT_FALSE(AuxScreenControl(nullptr).updateModelData({{AuxScreen::Name, any(QStringLiteral("X"))}}, true));
}

// A batch is one device call, applied without a second one; a refused batch changes nothing.
TEST_F(AuxScreenGapsTest, aBatchIsOneDeviceCall)
{
    const QString before = aux->getName();
    {
        // The refusal lasts as long as this script. The block ends it, so the same update can
        // succeed below.
        Script script;
        // A match without conditions takes whichever call the update makes.
        script.when(Match()).refuse(QStringLiteral("busy"));
        // From the outside in, the braces are the list, one entry, its parameter map and one key
        // with its value; the entry ends with the AUX screen the map belongs to.
        EXPECT_FALSE(AuxScreenControl::updateModelData({{{{AuxScreen::Name, any(QStringLiteral("Side"))}}, aux}}));
        EXPECT_EQ(aux->getName(), before);
    }
    clearCalls();
    ASSERT_TRUE(AuxScreenControl::updateModelData({{{{AuxScreen::Name, any(QStringLiteral("Side"))}}, aux}}));
    // Exactly one call, and of the batch kind: writing the new name into the model must not send
    // an ordinary update after it.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls().front().api, Api::BatchUpdate);
    EXPECT_EQ(aux->getName(), QStringLiteral("Side"));
}

// The mosaic push carries the outputs' union and the outputs, and the model keeps the union.
TEST_F(AuxScreenGapsTest, theMosaicPushSendsAndKeepsTheOutputsUnion)
{
    // With one output the union is that output's own area: origin (100, 200) and size 1920x1080.
    output->setOrgPoint(QPoint(100, 200));
    // Emptied first, so the rectangle found in the model later can only come from the push.
    aux->setScreenMosaicRect(QRect());
    ASSERT_TRUE(AuxScreenControl(aux).updateScreenMosaicData());
    const auto sent = calls();
    ASSERT_EQ(sent.size(), 1u);
    // Refers into the local copy of the calls, which lives to the end of the test.
    const auto& call = sent.front();
    ASSERT_TRUE(call.hasKey(AuxScreen::MosaicRect));
    EXPECT_TRUE(call.hasKey(AuxScreen::Outputs));
    EXPECT_EQ(call.valueOf(AuxScreen::MosaicRect)->value.cast<QRect>(), QRect(100, 200, 1920, 1080));
    EXPECT_EQ(aux->getScreenMosaicRect(), QRect(100, 200, 1920, 1080));
    EXPECT_EQ(AuxScreenControl(aux).getScreenMosaicRect(), QRectF(100, 200, 1920, 1080));

    // The second output starts at x = 2020, which is 100 + 1920, so it touches the first. The
    // union grows to 3840 wide and keeps its height of 1080.
    ASSERT_TRUE(AuxScreenControl(aux).addOutput(device->findOutput(6), QPoint(2020, 200), false));
    EXPECT_EQ(AuxScreenControl(aux).getScreenMosaicRect(), QRectF(100, 200, 3840, 1080));
    EXPECT_EQ(AuxScreenControl(nullptr).getScreenMosaicRect(), QRectF());
    EXPECT_FALSE(AuxScreenControl(nullptr).updateScreenFullDatail());
}

// A layer of no bus takes the no-key number and joins no bus; a full bus has no key left.
TEST_F(AuxScreenGapsTest, keyNumbersOfNoBusAndOfAFullBus)
{
    auto input = device->findInput(1);
    // Both bus sizes are taken before the add, to show that the layer of no bus joined neither.
    const auto pvw = aux->getPVWLayers().size();
    const auto pgm = aux->getPGMLayers().size();
    ASSERT_TRUE(AuxScreenControl(aux).addLayer(input, QRect(0, 0, 10, 10), AuxLayer::NoScene));
    const auto added = aux->getLayers().back();
    EXPECT_EQ(added->getKeyNo(), 255);
    EXPECT_EQ(aux->getPVWLayers().size(), pvw);
    EXPECT_EQ(aux->getPGMLayers().size(), pgm);

    // Plants keys 1 to 254. Together with the demo's own PGM layer they use up every key below
    // 255, so the next PGM layer can only get 255.
    for (int key = 1; key < 255; ++key)
        plant(uchar(key), AuxLayer::PGMScene);
    ASSERT_TRUE(AuxScreenControl(aux).addLayer(screen, AuxLayer::ScreenPVWSource, QRect(0, 0, 10, 10),
                                               AuxLayer::PGMScene));
    EXPECT_EQ(aux->getPGMLayers().back()->getKeyNo(), 255);
    // PVW counts its own keys: 0 is taken there, 1 is free.
    ASSERT_TRUE(AuxScreenControl(aux).addLayer(input, QRect(0, 0, 10, 10), AuxLayer::PVWScene));
    EXPECT_EQ(aux->getPVWLayers().back()->getKeyNo(), 1);

    // An AUX screen of no device makes no layer.
    clearCalls();
    // Made on its own and never added to a device, so it has no parent to send through. Both
    // addLayer overloads, for an input and for a screen, must refuse it.
    auto lone = std::make_shared<AuxScreen>();
    EXPECT_FALSE(AuxScreenControl(lone).addLayer(input, QRect(0, 0, 10, 10), AuxLayer::PVWScene));
    EXPECT_FALSE(AuxScreenControl(lone).addLayer(screen, AuxLayer::ScreenPGMSource, QRect(0, 0, 10, 10),
                                                 AuxLayer::PVWScene));
    EXPECT_TRUE(lone->getLayers().empty());
    EXPECT_TRUE(calls().empty());
}

// The PGM layers replaced by a take leave the operator's selection.
TEST_F(AuxScreenGapsTest, aTakeDropsTheOldPgmLayersFromTheSelection)
{
    auto* hub = Model::object_brige::instance();
    // Taken before the sync, which puts new layers on PGM; front() would name another layer
    // afterwards.
    const auto oldPgm = aux->getPGMLayers().front();
    const auto pvw = aux->getPVWLayers().front();
    hub->appendSelectedAuxLayer(oldPgm, aux);
    hub->appendSelectedAuxLayer(pvw, aux);
    // Confirms the selection took hold. Otherwise the check that the old layer left it would prove
    // nothing.
    ASSERT_TRUE(holds(hub->selectedAuxLayer(aux), oldPgm));
    ASSERT_TRUE(AuxScreenControl(aux).syncPGM());
    const auto selected = hub->selectedAuxLayer(aux);
    EXPECT_FALSE(holds(selected, oldPgm));
    EXPECT_TRUE(holds(selected, pvw));
    // The hub is one instance for the whole process, so the test takes its selection out again.
    hub->clearAuxLayerList();
}

// The PGM copies are bound while the AUX screen reports a take in progress.
TEST_F(AuxScreenGapsTest, pgmIsRebuiltDuringATake)
{
    std::vector<bool> taking;
    // A connection without a context object runs the lambda directly inside the emit, so it reads
    // the take state at the moment of each bind.
    const auto connection = QObject::connect(aux.get(), &AuxScreen::signal_PGMBind, [this, &taking](std::weak_ptr<AuxLayer>) {
        taking.push_back(aux->getScreenTakeState());
    });
    const bool synced = AuxScreenControl(aux).syncPGM();
    // Disconnected before the first assertion: the lambda refers to the local vector, and a failed
    // ASSERT returns from the function.
    QObject::disconnect(connection);
    ASSERT_TRUE(synced);
    // One bind for each PVW layer, as a take copies PVW onto PGM.
    ASSERT_EQ(taking.size(), aux->getPVWLayers().size());
    for (bool state : taking) {
        EXPECT_TRUE(state);
    }
    EXPECT_FALSE(aux->getScreenTakeState());
}

// The consistency pass treats PGM as it treats PVW: later duplicates and broken layers go.
TEST_F(AuxScreenGapsTest, theConsistencyPassCleansPgmToo)
{
    const auto first = aux->getPGMLayers().front();
    // Planted after the first holder of the key, so this is the one the pass has to drop.
    const auto duplicate = plant(first->getKeyNo(), AuxLayer::PGMScene);
    auto broken = plant(4, AuxLayer::PGMScene);
    // An empty window rectangle is what makes this layer broken; its key 4 is not shared.
    broken->setWindowRect(QRect());
    const auto healthy = plant(5, AuxLayer::PGMScene);
    AuxScreenControl(aux).refreshModelInfo();
    const auto pgm = aux->getPGMLayers();
    EXPECT_TRUE(holds(pgm, first));
    EXPECT_TRUE(holds(pgm, healthy));
    EXPECT_FALSE(holds(pgm, duplicate));
    EXPECT_FALSE(holds(pgm, broken));
    // Two removals, one for the duplicate and one for the broken layer.
    EXPECT_EQ(control::CallRecorder::instance()->calls(Api::Remove).size(), 2u);
    EXPECT_EQ(aux->getPVWLayers().size(), 1u) << "PVW was sound";
}

// Without outputs every layer goes, and a duplicate already removed is not removed again.
TEST_F(AuxScreenGapsTest, withoutOutputsEachLayerIsRemovedOnce)
{
    // A PVW duplicate beside the demo's one PVW and one PGM layer makes the three layers asserted
    // below.
    plant(aux->getPVWLayers().front()->getKeyNo(), AuxLayer::PVWScene);
    // Taken out in the model alone, past the controller, so the pass meets an AUX screen without
    // outputs.
    aux->removeOutput(output);
    const auto count = aux->getLayers().size();
    ASSERT_EQ(count, 3u);
    AuxScreenControl(aux).refreshModelInfo();
    EXPECT_TRUE(aux->getLayers().empty());
    // The duplicate qualifies twice, by its key and by the lack of outputs, yet three layers give
    // three removals and not four.
    EXPECT_EQ(control::CallRecorder::instance()->calls(Api::Remove).size(), count);
}

// A layer the device keeps stays in the model, on its bus.
TEST_F(AuxScreenGapsTest, aLayerTheDeviceKeepsStays)
{
    const auto layer = aux->getPVWLayers().front();
    Script script;
    script.when(Match().api(Api::Remove)).refuse(QStringLiteral("busy"));
    EXPECT_FALSE(AuxScreenControl(aux).removeLayer(layer));
    EXPECT_TRUE(holds(aux->getPVWLayers(), layer));
    EXPECT_TRUE(holds(aux->getLayers(), layer));
    // An expired layer and an absent AUX screen are turned away before the device is asked, even
    // for an empty list, so the count below stays at 1.
    EXPECT_FALSE(AuxScreenControl(aux).removeLayer(std::weak_ptr<AuxLayer>()));
    EXPECT_FALSE(AuxScreenControl(nullptr).removeAllLayer({layer}));
    EXPECT_FALSE(AuxScreenControl(nullptr).removeAllLayer({}));
    EXPECT_FALSE(AuxScreenControl(nullptr).removeLayer(layer));
    EXPECT_EQ(control::CallRecorder::instance()->calls(Api::Remove).size(), 1u) << "only the refused one";
}

// An output the device refuses to join stays out of the model.
TEST_F(AuxScreenGapsTest, aRefusedOutputStaysOut)
{
    const auto other = device->findOutput(6);
    Script script;
    // Matches on the joining key alone, so a call that merely places the output still goes
    // through.
    script.when(Match().hasKey(AuxScreen::OutputAdded)).refuse(QStringLiteral("busy"));
    EXPECT_FALSE(AuxScreenControl(aux).addOutput(other));
    EXPECT_FALSE(aux->containsOutput(other));
    EXPECT_FALSE(AuxScreenControl(nullptr).addOutput(other));
    EXPECT_FALSE(AuxScreenControl(aux).addOutput(Model::weak_ROutput()));
    // This overload puts the output in a grid cell as well as joining it, and its result follows
    // the joining.
    EXPECT_FALSE(AuxScreenControl(aux).addOutput(other, 0, 1)) << "placed, but not joined";
    EXPECT_FALSE(aux->containsOutput(other));

    // Without an AUX screen nothing is placed or sent.
    clearCalls();
    // Kept to show that the calls without an AUX screen did not move the output in the model
    // either.
    const auto order = other->getOrder();
    EXPECT_FALSE(AuxScreenControl(nullptr).addOutput(other, 1, 1));
    EXPECT_FALSE(AuxScreenControl(nullptr).addOutput(other, QPoint(10, 10), false));
    EXPECT_FALSE(AuxScreenControl(nullptr).removeOutputs({output}));
    EXPECT_EQ(other->getOrder(), order);
    EXPECT_TRUE(calls().empty());
}

// Outputs the device keeps stay on the AUX screen.
TEST_F(AuxScreenGapsTest, refusedRemovalsKeepTheOutputs)
{
    Script script;
    // Refuses just the call that takes outputs off; the output must then still be joined in the
    // model.
    script.when(Match().hasKey(AuxScreen::OutputRemoved)).refuse(QStringLiteral("busy"));
    EXPECT_FALSE(AuxScreenControl(aux).removeOutputs({output}));
    EXPECT_TRUE(aux->containsOutput(output));
}

} // namespace
