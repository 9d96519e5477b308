#include "commandrig.h"

#include <gulvar/korvopresetcommand.h>
#include <gulvar/mixpresetcommand.h>

using namespace gulvartest;
using Model::Preset;
using TivenTest::inFreshProcess;

namespace {

Gulvar::KorvoPresetCommand* korvo()
{
    return Gulvar::CommandManager::instance()->mixPresetCommand()->builtIn();
}

} // namespace

// Going through the save or clear mode forgets the preset last played, the load mode
// keeps it: paging away and back sends the preset a green lamp again only after the load
// mode.
TEST_F(ConsoleKeys, SaveAndClearModesForgetThePlayedPresetTheLoadModeKeepsIt)
{
    inFreshProcess([] {
        Rig rig;
        const struct
        {
            const char* mode;
            std::function<void()> enter;
            Model::QzLedColor afterPaging;
        } cases[] = {
            {"save", [] { Rig::click(97); }, Model::Led_Yellow},
            {"clear", [] { Rig::click(103); }, Model::Led_Yellow},
            {"load", [] { QMetaObject::invokeMethod(korvo(), "presetEditLoadMode", Q_ARG(int, 0)); },
             Model::Led_Green},
        };
        for (const auto& c : cases) {
            Rig::click(40); // plays preset 1
            ASSERT_EQ(LED::getLedColor(40), Model::Led_Green) << c.mode;
            c.enter();
            c.enter(); // and out again
            ASSERT_EQ(korvo()->currentMode(), Gulvar::PresetModeNone) << c.mode;
            Rig::click(88);
            Rig::click(87);
            EXPECT_EQ(rig.device->findPreset(1)->getLedColor(), c.afterPaging) << c.mode;
        }
    });
}

// A save takes the lowest free number up to 128: with 1 to 127 taken, the last key of the
// last page saves preset 128.
TEST_F(ConsoleKeys, SavingWith127PresetsCreatesNumber128)
{
    inFreshProcess([] {
        Rig rig(false);
        for (quint16 number = 3; number <= 127; ++number)
            rig.device->addPreset(number, Preset::FromPVW)->setOwnerDevice(rig.device);
        rig.activate();
        ASSERT_EQ(rig.device->getPresets().size(), 127);
        Rig::hub()->appendSelectedScreen(rig.device->getScreens().front());
        ASSERT_TRUE(Rig::manager()->switchToPage("MixPresetCommand", 3));
        Rig::click(97);
        Rig::click(65);
        const auto created = rig.device->findPreset(128);
        ASSERT_TRUE(created);
        EXPECT_TRUE(created->isBindKeyPad(pk(3, 65)));
        EXPECT_EQ(rig.device->getPresets().size(), 128);
    });
}

// A clear the device refuses keeps the preset on its key and leaves no key current: the
// key shows the yellow its preset holds, on the hardware and the virtual console alike.
TEST_F(ConsoleKeys, ARefusedClearLeavesTheKeyTheColourItsPresetHolds)
{
    inFreshProcess([] {
        Rig rig;
        control::testing::Script script;
        script.when(control::testing::Match().api(Api::Remove)).refuse("refused");
        for (const bool virtualConsole : {false, true}) {
            Rig::manager()->setIsVirtualConsoleMode(virtualConsole);
            Rig::click(40); // plays preset 1
            ASSERT_EQ(LED::getLedColor(40), Model::Led_Green) << "virtual " << virtualConsole;
            Rig::click(103);
            Rig::click(40);
            ASSERT_TRUE(rig.device->findPreset(1)) << "virtual " << virtualConsole;
            EXPECT_EQ(rig.device->findPreset(1)->getLedColor(), Model::Led_Yellow) << "virtual " << virtualConsole;
            EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(0, -1)) << "virtual " << virtualConsole;
            EXPECT_EQ(LED::getLedColor(40), Model::Led_Yellow) << "virtual " << virtualConsole;
        }
    });
}

// The load mode, entered through the meta-object system, stays on after a preset key has
// played its preset, so a second key plays the next one without entering it again.
TEST_F(ConsoleKeys, TheLoadModeStaysOnWhileKeysPlayPresets)
{
    inFreshProcess([] {
        Rig rig;
        QMetaObject::invokeMethod(korvo(), "presetEditLoadMode", Q_ARG(int, 0));
        ASSERT_EQ(korvo()->currentMode(), Gulvar::PresetModeLoad);
        for (const unsigned key : {40u, 39u}) {
            Rig::click(key);
            EXPECT_EQ(korvo()->currentMode(), Gulvar::PresetModeLoad) << key;
            EXPECT_EQ(LED::getLedColor(key), Model::Led_Green) << key;
        }
    });
}
