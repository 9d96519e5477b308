#include "commandrig.h"

#include <gulvar/korvopresetcommand.h>
#include <gulvar/mixpresetcommand.h>

#include <QSignalSpy>

#include <algorithm>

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

// On the hardware console a preset key pressed while CLEAR ALL is held deletes every
// preset. When the device refuses, whole or part way, the key that still holds a preset
// shows the colour its preset holds, not the current key's green, whichever key is released
// first.
TEST_F(ConsoleKeys, AClearAllTheDeviceRefusesLeavesThePressedKeyItsPresetsColour)
{
    inFreshProcess([] {
        Rig rig;
        const struct
        {
            const char* name;
            const char* refused; // the preset numbers whose removal the device refuses
            unsigned key;
            bool presetKeyFirst; // released before 104
        } cases[] = {
            {"all refused, key released first", "12", 40, true},
            {"all refused, 104 released first", "12", 40, false},
            {"the walk stops at the second", "2", 39, true},
        };
        for (const auto& c : cases) {
            control::testing::Script script;
            const QString refused = QLatin1String(c.refused);
            script.when(control::testing::Match().api(Api::Remove).where([refused](const CallRecord& r) {
                return std::any_of(refused.begin(), refused.end(),
                                   [&r](QChar n) { return r.object.identity.contains(n); });
            })).refuse("refused");
            Rig::click(c.key); // plays its preset: the current key, green
            ASSERT_EQ(LED::getLedColor(c.key), Model::Led_Green) << c.name;
            Rig::press(104);
            Rig::press(c.key);
            if (c.presetKeyFirst) {
                Rig::release(c.key);
                Rig::release(104);
            } else {
                Rig::release(104);
                Rig::release(c.key);
            }
            const auto kept = rig.device->findPreset(quint16(c.key == 40 ? 1 : 2));
            ASSERT_TRUE(kept) << c.name;
            EXPECT_EQ(kept->getLedColor(), Model::Led_Yellow) << c.name;
            EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(0, -1)) << c.name;
            EXPECT_EQ(LED::getLedColor(c.key), Model::Led_Yellow) << c.name;
            EXPECT_EQ(LED::getLedColor(104), Model::Led_White) << c.name;
        }
        EXPECT_FALSE(rig.device->findPreset(1)) << "the part-way walk removed the first";
    });
}

// While a screen is taking, a preset key that would load or save changes nothing: the key
// pressed does not light as the current key, the key of the preset last played stays lit,
// on the hardware console (acting on the press) and the virtual one (saving on the release).
TEST_F(ConsoleKeys, AKeyHeldBackByATakeLeavesTheLampsAsTheyWere)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        Rig::hub()->appendSelectedScreen(screen);
        for (const bool virtualConsole : {false, true}) {
            Rig::manager()->setIsVirtualConsoleMode(virtualConsole);
            screen->setState(Model::Screen::Idle);
            Rig::click(40); // plays preset 1
            ASSERT_EQ(LED::getLedColor(40), Model::Led_Green) << "virtual " << virtualConsole;
            screen->setState(Model::Screen::Take);
            Rig::click(39); // a load held back
            EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(0, 40)) << "virtual " << virtualConsole;
            EXPECT_EQ(LED::getLedColor(40), Model::Led_Green) << "virtual " << virtualConsole;
            EXPECT_EQ(LED::getLedColor(39), Model::Led_Yellow) << "virtual " << virtualConsole;

            Rig::click(97);
            ASSERT_EQ(korvo()->currentMode(), Gulvar::PresetModeSave) << "virtual " << virtualConsole;
            Rig::clearCalls();
            Rig::click(39); // an overwrite held back
            EXPECT_EQ(korvo()->currentMode(), Gulvar::PresetModeSave) << "virtual " << virtualConsole;
            EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(0, -1)) << "virtual " << virtualConsole;
            EXPECT_EQ(LED::getLedColor(39), Model::Led_Yellow) << "virtual " << virtualConsole;
            EXPECT_TRUE(control::CallRecorder::instance()->calls(Api::Update).empty()) << "virtual " << virtualConsole;
            Rig::click(97);
        }
    });
}

// Without an active device a preset key finds no preset in any mode and sends nothing.
TEST_F(ConsoleKeys, PresetKeysWithoutAnActiveDeviceSendNothing)
{
    inFreshProcess([] {
        Rig rig(false);
        Rig::clearCalls();
        const struct
        {
            const char* mode;
            std::function<void()> enter;
        } cases[] = {
            {"none", [] {}},
            {"save", [] { Rig::click(97); }},
            {"clear", [] { Rig::click(103); }},
            {"clear all", [] { Rig::press(104); }},
        };
        for (const auto& c : cases) {
            c.enter();
            Rig::click(40);
            Rig::click(39);
            Rig::release(104);
            EXPECT_TRUE(control::CallRecorder::instance()->calls().empty()) << c.mode;
        }
    });
}

// A preset chosen on the preset page that is bound to a key acts on that key in the
// console's mode: with no mode it only becomes the lit, current preset unless the page asks
// to load it; the load mode plays it and stays on; the clear mode deletes it; the save mode
// overwrites it. The same on the hardware and the virtual console.
TEST_F(ConsoleKeys, APageSelectionOfABoundPresetActsInTheConsolesMode)
{
    inFreshProcess([] {
        Rig rig(false);
        for (quint16 number = 3; number <= 6; ++number)
            rig.device->addPreset(number, Preset::FromPVW)->setOwnerDevice(rig.device);
        // Preset 33 sits on the second page: a selection shows that page.
        const auto preset33 = rig.device->addPreset(33, Preset::FromPVW);
        preset33->setOwnerDevice(rig.device);
        preset33->initPreset(rig.device->findPreset(1)->getScreenElements());
        rig.activate();
        Rig::hub()->appendSelectedScreen(rig.device->getScreens().front());
        ASSERT_TRUE(preset33->isBindKeyPad(pk(1, 40)));

        const auto enterLoad = [] { QMetaObject::invokeMethod(korvo(), "presetEditLoadMode", Q_ARG(int, 0)); };
        const struct
        {
            const char* name;
            std::function<void()> enter;
            bool load;
            quint16 hardwareNumber;
            quint16 virtualNumber;
            int played;
            bool removed;
            int overwritten;
            Gulvar::enPresetMode modeAfter;
        } cases[] = {
            {"no mode", [] {}, false, 33, 33, 0, false, 0, Gulvar::PresetModeNone},
            {"no mode, load", [] {}, true, 33, 33, 1, false, 0, Gulvar::PresetModeNone},
            {"load mode", enterLoad, false, 1, 1, 1, false, 0, Gulvar::PresetModeLoad},
            {"clear mode", [] { Rig::click(103); }, false, 3, 5, 0, true, 0, Gulvar::PresetModeNone},
            {"save mode", [] { Rig::click(97); }, false, 4, 6, 0, false, 1, Gulvar::PresetModeNone},
        };
        for (const bool virtualConsole : {false, true}) {
            Rig::manager()->setIsVirtualConsoleMode(virtualConsole);
            for (const auto& c : cases) {
                const quint16 number = virtualConsole ? c.virtualNumber : c.hardwareNumber;
                const auto preset = rig.device->findPreset(number);
                ASSERT_TRUE(preset) << c.name;
                const auto binding = preset->getECKeyPageList().first();
                ASSERT_TRUE(Rig::manager()->switchToPage("MixPresetCommand", binding.first == 0 ? 1 : 0));
                c.enter();
                Rig::clearCalls();
                emit Rig::hub()->signal_SelectPreset(preset, c.load);
                const auto what = std::string(c.name) + (virtualConsole ? ", virtual" : ", hardware");
                EXPECT_EQ(Rig::callsWith(Api::Update, "Preset", Preset::RecallToPVW).size(), size_t(c.played)) << what;
                EXPECT_EQ(Rig::callsWith(Api::Update, "Preset", Preset::ScreenContent).size(), size_t(c.overwritten))
                    << what;
                EXPECT_TRUE(Rig::callsWith(Api::Create, "Preset", -1).empty()) << what;
                EXPECT_EQ(rig.device->findPreset(number) == nullptr, c.removed) << what;
                EXPECT_EQ(korvo()->currentMode(), c.modeAfter) << what;
                EXPECT_EQ(Rig::manager()->page("MixPresetCommand"), int(binding.first)) << what;
                if (!c.removed) {
                    EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(int(binding.first), int(binding.second))) << what;
                    EXPECT_EQ(preset->getLedColor(), Model::Led_Green) << what;
                    EXPECT_EQ(LED::getLedColor(binding.second), Model::Led_Green) << what;
                } else {
                    EXPECT_EQ(LED::getLedColor(binding.second), Model::Led_White) << what;
                }
                if (c.modeAfter == Gulvar::PresetModeLoad)
                    enterLoad(); // and out again
            }
        }
    });
}

// A preset chosen on the preset page under a number that holds no preset shows that
// number's page; in the save mode it leaves the mode and asks the page to save there, in
// every other mode it only clears the selection and keeps the mode.
TEST_F(ConsoleKeys, APageSelectionOfAFreeNumberSavesOnlyInTheSaveMode)
{
    inFreshProcess([] {
        Rig rig;
        auto free = std::make_shared<Preset>();
        free->setKeyNo(37); // page 1
        const struct
        {
            const char* name;
            std::function<void()> enter;
            Gulvar::enPresetMode mode;
            int saveRequests;
        } cases[] = {
            {"no mode", [] {}, Gulvar::PresetModeNone, 0},
            {"save mode", [] { Rig::click(97); }, Gulvar::PresetModeSave, 1},
            {"clear mode", [] { Rig::click(103); }, Gulvar::PresetModeClear, 0},
            {"load mode", [] { QMetaObject::invokeMethod(korvo(), "presetEditLoadMode", Q_ARG(int, 0)); },
             Gulvar::PresetModeLoad, 0},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(Rig::manager()->switchToPage("MixPresetCommand", 0));
            Rig::click(40); // plays preset 1: lit green
            c.enter();
            ASSERT_EQ(korvo()->currentMode(), c.mode) << c.name;
            QSignalSpy saves(Rig::hub(), &Model::object_brige::signal_SavePreset);
            Rig::clearCalls();
            emit Rig::hub()->signal_SelectPreset(free, false);
            EXPECT_EQ(saves.count(), c.saveRequests) << c.name;
            EXPECT_EQ(Rig::manager()->page("MixPresetCommand"), 1) << c.name;
            EXPECT_TRUE(Rig::callsWith(Api::Update, "Preset", Preset::RecallToPVW).empty()) << c.name;
            if (c.saveRequests > 0) {
                EXPECT_EQ(korvo()->currentMode(), Gulvar::PresetModeNone) << c.name;
                EXPECT_EQ(LED::getLedColor(97), Model::Led_White) << c.name;
            } else {
                EXPECT_EQ(korvo()->currentMode(), c.mode) << c.name;
                EXPECT_EQ(korvo()->getCurPageAndKey(), qMakePair(0, -1)) << c.name;
                EXPECT_EQ(rig.device->findPreset(1)->getLedColor(), Model::Led_Yellow) << c.name;
                c.enter(); // and out again
            }
        }
    });
}

// Without an active device a selection on the preset page finds no preset, whatever the
// mode or the load flag, and sends nothing.
TEST_F(ConsoleKeys, APageSelectionWithoutAnActiveDeviceSendsNothing)
{
    inFreshProcess([] {
        Rig rig(false);
        const auto preset1 = rig.device->findPreset(1);
        for (const bool load : {false, true}) {
            for (const unsigned modeKey : {0u, 103u}) {
                if (modeKey != 0)
                    Rig::click(modeKey);
                Rig::clearCalls();
                emit Rig::hub()->signal_SelectPreset(preset1, load);
                EXPECT_TRUE(control::CallRecorder::instance()->calls().empty()) << "load " << load << " key " << modeKey;
                EXPECT_TRUE(rig.device->findPreset(1)) << "load " << load << " key " << modeKey;
                if (modeKey != 0)
                    Rig::click(modeKey);
            }
        }
    });
}
