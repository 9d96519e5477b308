// The keypad's tile strip and key bindings beyond the input band: no tiles before a band
// is chosen, the layer band binding among the active screen's layers, a refused unbind
// that leaves the key where it was, and the first preset becoming the active one.
#include "keypadtesting.h"
#include <commandrig.h>

#include <vantrel/keypad.h>

#include <model/layer.h>
#include <model/preset.h>
#include <model/screen.h>

#include <QSignalSpy>

using control::Api;
using gulvartest::Rig;
using TivenTest::inFreshProcess;
using Vantrel::Internal::keypad;

using vantreltest::child;
using vantreltest::clickFrame;
using vantreltest::pairOf;
using KeypadTilesGapsTest = vantreltest::KeypadFixture;

// Until a band is chosen the strip takes no tile, neither from a refill nor from an added
// object; once one is, the same calls fill it.
TEST_F(KeypadTilesGapsTest, NoTileBeforeABandIsChosen)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto inputs = rig.device->getInputs();
        const auto presets = rig.device->getPresets();
        ASSERT_FALSE(inputs.isEmpty());
        ASSERT_FALSE(presets.empty());
        for (const keypad::MODETYPE type : {keypad::INPUT_MODE, keypad::MIXPRESET_MODE, keypad::SCREEN_MODE}) {
            pad.showTiles(type);
            EXPECT_TRUE(pad.tiles().isEmpty()) << int(type);
        }
        pad.addInputTile(inputs.front());
        pad.addPresetTile(presets.front());
        pad.addScreenTile(rig.device->getScreens().front());
        EXPECT_TRUE(pad.tiles().isEmpty());

        QWidget* inputBand = child(pad, "frame_20");
        ASSERT_TRUE(inputBand);
        clickFrame(inputBand);
        pad.showTiles(keypad::MIXPRESET_MODE);
        EXPECT_EQ(pad.tiles().size(), int(presets.size()));
        pad.addPresetTile(presets.front());
        EXPECT_EQ(pad.tiles().size(), int(presets.size())) << "a preset with a tile gets no second";
        pad.showTiles(keypad::INPUT_MODE);
        EXPECT_EQ(pad.tiles().size(), inputs.size());
    });
}

// A layer dropped on a layer key takes it from the active screen's layer that held it;
// without an active screen nothing is sent.
TEST_F(KeypadTilesGapsTest, ALayerDropMovesTheKeyAmongTheActiveScreensLayers)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        for (const auto& layer : screen->getLayers())
            layer->clearECKeyPageNo();
        const auto holder = screen->addLayer();
        holder->setKeyNo(210);
        const auto taker = screen->addLayer();
        taker->setKeyNo(211);
        const auto pair = pairOf("LayerCommand", keypad::LAYER_03);
        holder->setECKeyPageNo(pair);

        Rig::clearCalls();
        pad.bindCommandToKey(QStringLiteral("LayerCommand"), keypad::LAYER_03, 211);
        EXPECT_TRUE(taker->isBindKeyPad(pair));
        EXPECT_FALSE(holder->isBindKeyPad(pair));
        EXPECT_EQ(Rig::callsWith(Api::Update, QStringLiteral("Layer"), Model::Layer::KeyPageRemove).size(), 1u);
        EXPECT_EQ(Rig::callsWith(Api::Update, QStringLiteral("Layer"), Model::Layer::KeyPageAdd).size(), 1u);

        Rig::hub()->setActivedScreen(std::weak_ptr<Model::Screen>());
        Rig::clearCalls();
        pad.bindCommandToKey(QStringLiteral("LayerCommand"), keypad::LAYER_03, 210);
        EXPECT_TRUE(Rig::callsWith(Api::Update, QStringLiteral("Layer"), -1).empty());
        EXPECT_TRUE(taker->isBindKeyPad(pair));
        EXPECT_FALSE(holder->isBindKeyPad(pair));
    });
}

// A layer whose key number an input shares binds only the layer: the input band's objects
// are never asked to take a key of the layer page.
TEST_F(KeypadTilesGapsTest, ALayerDropBindsNoInputOfTheSameNumber)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Model::Input* input = nullptr;
        for (const auto& ref : rig.device->getInputs()) {
            if (ref.data()) {
                ref.data()->clearECKeyPageNo();
                input = input ? input : ref.data();
            }
        }
        ASSERT_TRUE(input);
        for (const auto& layer : screen->getLayers())
            layer->clearECKeyPageNo();
        input->setKeyNo(212);
        const auto layer = screen->addLayer();
        layer->setKeyNo(212);
        const auto pair = pairOf("LayerCommand", keypad::LAYER_05);

        Rig::clearCalls();
        pad.bindCommandToKey(QStringLiteral("LayerCommand"), keypad::LAYER_05, 212);
        EXPECT_TRUE(layer->isBindKeyPad(pair));
        EXPECT_FALSE(vantreltest::inputHolding(*rig.device, pair));
        EXPECT_TRUE(Rig::callsWith(Api::Update, QStringLiteral("Input"), -1).empty());
    });
}

// When the device refuses to take the key from its holder, the holder keeps it and the
// dropped object is not bound: the key never ends up with two objects.
TEST_F(KeypadTilesGapsTest, ARefusedUnbindLeavesTheKeyWithItsHolder)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto pair = pairOf("InputCommand", keypad::INPUT_04);
        Model::Input* holder = nullptr;
        Model::Input* taker = nullptr;
        for (const auto& ref : rig.device->getInputs()) {
            Model::Input* input = ref.data();
            if (!input)
                continue;
            input->clearECKeyPageNo();
            if (!holder)
                holder = input;
            else if (!taker)
                taker = input;
        }
        ASSERT_TRUE(holder && taker);
        holder->setECKeyPageNo(pair);

        Rig::clearCalls();
        {
            control::testing::Script script;
            script.when(control::testing::Match().api(Api::Update).hasKey(Model::Input::KeyPageRemove)).refuse("busy").times(1);
            pad.bindCommandToKey(QStringLiteral("InputCommand"), keypad::INPUT_04, unsigned(taker->getKeyNo()));
        }
        EXPECT_TRUE(holder->isBindKeyPad(pair));
        EXPECT_FALSE(taker->isBindKeyPad(pair));
        EXPECT_TRUE(Rig::callsWith(Api::Update, QStringLiteral("Input"), Model::Input::KeyPageAdd).empty())
            << "nothing is bound after a refused unbind";
    });
}

// The preset the key went to becomes the active one, the device's first preset as any other;
// a preset the device refused the key stays inactive.
TEST_F(KeypadTilesGapsTest, TheFirstPresetDroppedBecomesTheActiveOne)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto presets = rig.device->getPresets();
        ASSERT_GE(presets.size(), 2u);
        const auto pair = pairOf("MixPresetCommand", keypad::PRESET_02);
        for (const auto& preset : presets)
            preset->clearECKeyPageNo();
        Rig::hub()->setActivedPreset(presets.back());
        {
            control::testing::Script script;
            script.when(control::testing::Match().api(Api::Update).hasKey(Model::Preset::KeyPageAdd)).refuse("busy").times(1);
            pad.bindCommandToKey(QStringLiteral("MixPresetCommand"), keypad::PRESET_02, presets.front()->getKeyNo());
        }
        EXPECT_FALSE(presets.front()->isBindKeyPad(pair));
        EXPECT_EQ(Rig::hub()->activedPreset(), presets.back()) << "a refused preset does not become active";

        pad.bindCommandToKey(QStringLiteral("MixPresetCommand"), keypad::PRESET_02, presets.front()->getKeyNo());
        EXPECT_TRUE(presets.front()->isBindKeyPad(pair));
        EXPECT_EQ(Rig::hub()->activedPreset(), presets.front());
    });
}

// Called on their own without an active device, the binders send nothing and bind nothing.
TEST_F(KeypadTilesGapsTest, TheBindersWithoutADeviceDoNothing)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->setActivedScreen(screen);
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        const auto pair = gulvartest::pk(0, keypad::SCREEN_02);
        screen->clearECKeyPageNo();
        Rig::clearCalls();
        pad.bindScreenToKey(pair, unsigned(screen->getKeyNo()));
        pad.bindLayerToKey(pair, 0);
        pad.bindInputToKey(pair, 0);
        pad.bindMixPresetToKey(pair, 0);
        EXPECT_TRUE(control::CallRecorder::instance()->calls(Api::Update).empty());
        EXPECT_FALSE(screen->isBindKeyPad(pair));
    });
}
