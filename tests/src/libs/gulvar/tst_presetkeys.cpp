/*
 * Drives the mix preset command the way an operator does, by pressing, releasing and holding
 * numbered console keys, and then reads the result from the device's preset list, the lamp
 * colours, the recorded API calls and the hub's signals. The first test checks the defaults of the
 * preset command base without a console. The others build a Rig inside inFreshProcess, because the
 * command manager, the hub and the lamp table are reached through static accessors and state left
 * there would leak from one test into the next. Mode keys 97, 103 and 104 choose what the next key
 * does, so the order of clicks within a test matters.
 */
#include "commandrig.h"
#include "consolefixture.h"

#include <gulvar/korvopresetcommand.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>

#include <tarvik/presetcontrol.h>

#include <QSignalSpy>

using namespace gulvartest;
using Gulvar::MixPresetCommand;
using Gulvar::PresetCommand;
using Model::Preset;
using TivenTest::inFreshProcess;

namespace {

// A plug-in's preset command: one labelled item on (0, 40) and six pages.
class ProgramCommand : public PresetCommand
{
public:
    QString entry() override { return QStringLiteral("program"); }
    bool keyPressed(unsigned key, unsigned) override
    {
        // The key is recorded before the answer is given, so a refused press still counts as a
        // call that arrived.
        presses << key;
        return answer;
    }
    // Ignores the answer field and returns true, so a false result from the mix command's own
    // release cannot come from here.
    bool keyReleased(unsigned key, unsigned) override
    {
        releases << key;
        return true;
    }
    void createConnections() override {}
    unsigned maxPage() override { return 6; }
    // Counts calls instead of setting a flag, which lets a test tell one clear from a repeated
    // one.
    void clearAllPresetData() override { ++clears; }
    QList<Model::ECCommandItem> updateList() override
    {
        Model::ECCommandItem item;
        // The item sits on page 0 only, although maxPage reports six pages. Its key is read on
        // each call, so a test can move the item just by changing the field.
        item.setECKeyPageNo(qMakePair(0u, key));
        item.setOledText(label);
        item.setLedColor(Model::Led_Blue);
        return {item};
    }
    QList<unsigned> presses;
    QList<unsigned> releases;
    int clears = 0;
    // Key 40 is also the default key of preset 1, so by default this item shares its key with a
    // preset. A test moves it to 38 to get a key of its own.
    unsigned key = 40;
    QString label = QStringLiteral("Clip");
    bool answer = true;
};

// Leaves maxPage, updateList and clearAllPresetData as the base class has them, so the first test
// reads the base's own defaults through it.
class BarePreset : public PresetCommand
{
public:
    QString entry() override { return QStringLiteral("bare"); }
    bool keyPressed(unsigned, unsigned) override { return true; }
    bool keyReleased(unsigned, unsigned) override { return true; }
    void createConnections() override {}
};

// Asks the manager on each call and keeps no pointer, so it follows whatever manager the current
// test is using.
MixPresetCommand* mix()
{
    return Gulvar::CommandManager::instance()->mixPresetCommand();
}

// Takes the front of the list, so the rig's device must have at least one screen.
std::shared_ptr<Model::Screen> screen1(const Rig& rig)
{
    return rig.device->getScreens().front();
}

} // namespace

TEST(PresetCommandBase, KeysModesAndPages)
{
    // The three mode keys 97, 103 and 104 count as preset keys, together with pad keys such as 40
    // and 65. Key 102 and the page keys 87 and 88 do not.
    const struct
    {
        unsigned key;
        bool preset;
    } cases[] = {{102, false}, {103, true}, {104, true}, {97, true}, {87, false}, {88, false},
                 {40, true},   {65, true},  {1, true},   {9, false}, {81, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PresetCommand::isSwitchToPreset(c.key), c.preset) << c.key;

    // No Rig is built here, so the lamp table has to be set up by hand before setPresetModelLED
    // writes to it and getLedColor reads it.
    LED::initLeds();
    BarePreset bare;
    const QList<unsigned> keys = bare.keyPadLists();
    ASSERT_EQ(keys.size(), 32);
    EXPECT_EQ(keys.first(), 40u);
    EXPECT_EQ(keys.last(), 65u);
    EXPECT_EQ(bare.maxPage(), 1u);
    EXPECT_EQ(bare.pageKeys(), (std::pair<unsigned, unsigned>(87, 88)));
    // The key table and the controller's position map agree.
    const auto positions = Tarvik::PresetControl::getKeyPandMap();
    // Positions count from 1 and the key table from 0, so position 5 is compared with Keys[4].
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(unsigned(positions.at(i + 1)), PresetCommand::Keys[size_t(i)]) << i;

    // The row order carries part of the check, since each row must also put out the lamp of the
    // row before. ClearAll lights 104 green and the Save row then expects 104 to be white again.
    // PresetModeNone comes last to show that all four lamps end white, and 102 stays white
    // throughout.
    const struct
    {
        Gulvar::enPresetMode mode;
        Model::QzLedColor k103, k104, k97, k102;
    } modes[] = {
        {Gulvar::PresetModeClearAll, Model::Led_White, Model::Led_Green, Model::Led_White, Model::Led_White},
        {Gulvar::PresetModeSave, Model::Led_White, Model::Led_White, Model::Led_Yellow, Model::Led_White},
        {Gulvar::PresetModeClear, Model::Led_Yellow, Model::Led_White, Model::Led_White, Model::Led_White},
        {Gulvar::PresetModeNone, Model::Led_White, Model::Led_White, Model::Led_White, Model::Led_White},
    };
    for (const auto& m : modes) {
        // One call does two things: it stores the mode in the command manager and sets the lamps.
        // Both are checked.
        bare.setPresetModelLED(m.mode);
        EXPECT_EQ(Gulvar::CommandManager::instance()->getCurPresetModel(), int(m.mode));
        EXPECT_EQ(LED::getLedColor(103), m.k103) << m.mode;
        EXPECT_EQ(LED::getLedColor(104), m.k104) << m.mode;
        EXPECT_EQ(LED::getLedColor(97), m.k97) << m.mode;
        EXPECT_EQ(LED::getLedColor(102), m.k102) << m.mode;
    }
}

TEST_F(ConsoleKeys, SavingCreatesTheLowestFreeNumberOrOverwritesTheBoundPreset)
{
    inFreshProcess([] {
        Rig rig;
        // The loader registered every console command under its entry name.
        for (const char* name : {"TransactionCommand", "FunctionCommand", "NumberCommand", "MixPresetCommand",
                                 "InputCommand", "LayerCommand", "ScreenCommand", "test"})
            EXPECT_NE(Rig::manager()->command(name), nullptr) << name;
        ASSERT_NE(mix(), nullptr);
        // The rig starts with presets 1 and 2, so adding 4 leaves a gap at 3. With three presets
        // present, a number taken from the count or from the highest number would give 4 or 5, and
        // only a search for the lowest free one gives 3.
        rig.device->addPreset(4, Preset::FromPVW)->setOwnerDevice(rig.device);
        // A save needs a selected screen. Without one it ends in a message box, as the next test
        // shows.
        Rig::hub()->appendSelectedScreen(screen1(rig));
        const int before = rig.device->getPresets().size();

        Rig::click(97);
        EXPECT_EQ(mix()->builtIn()->currentMode(), Gulvar::PresetModeSave);
        EXPECT_EQ(LED::getLedColor(97), Model::Led_Yellow);
        Rig::click(36); // position 5 of page 0, free (2 and 4 took their default keys)
        const auto created = rig.device->findPreset(3);
        ASSERT_TRUE(created) << "presets 1, 2 and 4 exist: the new one is 3";
        EXPECT_TRUE(created->isBindKeyPad(pk(0, 36)));
        EXPECT_EQ(created->getLedColor(), Model::Led_Green);
        EXPECT_EQ(rig.device->getPresets().size(), before + 1);
        // One save ends the save mode, which is why every later save in this test clicks 97 again.
        EXPECT_EQ(mix()->builtIn()->currentMode(), Gulvar::PresetModeNone);
        EXPECT_EQ(LED::getLedColor(97), Model::Led_White);
        EXPECT_EQ(LED::getLedColor(36), Model::Led_Green) << "the current key lights green";

        // Saving on the key of preset 1 overwrites it.
        Rig::clearCalls();
        // Drops the calls made while creating preset 3, so the count below covers the overwrite
        // alone.
        Rig::click(97);
        Rig::click(40);
        EXPECT_EQ(rig.device->getPresets().size(), before + 1);
        // The overwrite must reach the device as one update carrying the screen content, the aux
        // content and the type together. The size is asserted first because front() needs a
        // non-empty list.
        const auto cover = Rig::callsWith(Api::Update, "Preset", Preset::ScreenContent);
        ASSERT_EQ(cover.size(), 1u);
        EXPECT_TRUE(cover.front().hasKey(Preset::AuxContent));
        EXPECT_TRUE(cover.front().hasKey(Preset::Type));

        // On the virtual console the release saves, not the press.
        Rig::manager()->setIsVirtualConsoleMode(true);
        Rig::click(97);
        // Presets 1 to 4 exist by now, so the count is four. The press must leave it there, and
        // the release makes it five with the new preset taking number 5.
        const int count = rig.device->getPresets().size();
        Rig::press(35);
        EXPECT_EQ(rig.device->getPresets().size(), count);
        Rig::release(35);
        EXPECT_EQ(rig.device->getPresets().size(), count + 1);
        EXPECT_TRUE(rig.device->findPreset(5)->isBindKeyPad(pk(0, 35)));
    });
}

TEST_F(ConsoleKeys, NothingToSaveAsksForASelectionAndARefusedOverwriteKeepsThePreset)
{
    inFreshProcess([] {
        Rig rig;
        // No screen is selected in this rig yet, so the first save has nothing to store: it raises
        // one message box and adds no preset.
        QSignalSpy boxes(Rig::manager(), &Gulvar::CommandManager::signalShowMessageBox);
        const int before = rig.device->getPresets().size();
        Rig::click(97);
        Rig::click(36);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.at(0).at(1).toString(), "Select");
        EXPECT_EQ(rig.device->getPresets().size(), before);

        // The device refuses the new content: the model preset keeps what it had.
        Rig::hub()->appendSelectedScreen(rig.device->getScreens().back());
        const auto preset1 = rig.device->findPreset(1);
        // The element count and the first screen number are copied before the save, since the
        // preset object itself is what a wrong overwrite would change.
        const int elements = preset1->getScreenElements().size();
        const auto firstScreen = preset1->getScreenElements().first().m_keyNo;
        QSignalSpy covered(Rig::hub(), &Model::object_brige::signal_coverPreset);
        control::testing::Script script;
        // Matches only updates that carry screen content, which is the call an overwrite makes.
        // Other updates are not refused by this rule.
        script.when(control::testing::Match().api(Api::Update).hasKey(Preset::ScreenContent)).refuse("busy");
        Rig::click(97);
        Rig::click(40);
        EXPECT_EQ(preset1->getScreenElements().size(), elements);
        EXPECT_EQ(preset1->getScreenElements().first().m_keyNo, firstScreen);
        // The cover signal tells listeners that the content changed, so a refused overwrite must
        // not send it.
        EXPECT_EQ(covered.size(), 0);
    });
}

TEST_F(ConsoleKeys, LoadingPlaysTypeZeroToPvwAndTypeOneToPgm)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_TRUE(rig.device->findPreset(2)->isBindKeyPad(pk(0, 39))) << "its default key";
        // Key 40 holds preset 1 and key 39 holds preset 2, and they recall to different
        // destinations. Each row also requires that no call goes to the other destination, so a
        // load that played to both would fail.
        const struct
        {
            unsigned key;
            int played;
            int other;
        } cases[] = {{40, Preset::RecallToPVW, Preset::RecallToPGM}, {39, Preset::RecallToPGM, Preset::RecallToPVW}};
        for (const auto& c : cases) {
            Rig::clearCalls();
            Rig::click(c.key);
            EXPECT_EQ(Rig::callsWith(Api::Update, "Preset", c.played).size(), 1u) << c.key;
            EXPECT_TRUE(Rig::callsWith(Api::Update, "Preset", c.other).empty()) << c.key;
        }
        // While a screen is taking, a load changes nothing.
        Rig::clearCalls();
        // The state is set directly and no transition runs. The same click on 40 made a recall in
        // the loop above, so the empty result here comes from the screen's state.
        screen1(rig)->setState(Model::Screen::Take);
        Rig::click(40);
        EXPECT_TRUE(Rig::callsWith(Api::Update, "Preset", Preset::RecallToPVW).empty());
    });
}

// A preset chosen on the preset page without a console key is not played by the console,
// in no mode and in the save mode; Clear on a key that holds no preset removes nothing.
TEST_F(ConsoleKeys, APagePresetWithoutAKeyIsNotPlayedAndClearOnAFreeKeyRemovesNothing)
{
    inFreshProcess([] {
        Rig rig;
        auto* korvo = mix()->builtIn();
        const auto preset2 = rig.device->findPreset(2);
        // The preset stays in the device and loses only its key, which is the case the signal
        // below needs.
        preset2->clearECKeyPageNo();
        // The order matters: the first pass runs with no mode set, and the second enters the save
        // mode by clicking 97.
        for (const bool saveMode : {false, true}) {
            if (saveMode)
                Rig::click(97);
            ASSERT_EQ(korvo->currentMode(), saveMode ? Gulvar::PresetModeSave : Gulvar::PresetModeNone);
            Rig::clearCalls();
            // Sends the preset page's choice straight through the hub, so no console key takes
            // part.
            emit Rig::hub()->signal_SelectPreset(preset2, false);
            EXPECT_TRUE(Rig::callsWith(Api::Update, "Preset", -1).empty()) << "save mode " << saveMode;
        }
        // Nothing was saved, so the save mode is still on, and this second click on 97 switches it
        // off before the clear mode is tried.
        Rig::click(97);
        ASSERT_EQ(korvo->currentMode(), Gulvar::PresetModeNone);

        Rig::click(103);
        ASSERT_EQ(korvo->currentMode(), Gulvar::PresetModeClear);
        Rig::clearCalls();
        // Online, a removal shows the wait while the device answers.
        rig.device->setDeviceOnlineFlag(true);
        QSignalSpy waits(Rig::manager(), &Gulvar::CommandManager::signalShowWaitingDialog);
        // Key 38 is free, because preset 1 is on 40 and preset 2 has lost its key.
        Rig::click(38);
        EXPECT_EQ(waits.count(), 0) << "no wait for a removal that is not made";
        EXPECT_TRUE(control::CallRecorder::instance()->calls(Api::Remove).empty());
        EXPECT_EQ(rig.device->getPresets().size(), 2u);
        // The clear mode ends after one key even when that key had nothing to remove.
        EXPECT_EQ(korvo->currentMode(), Gulvar::PresetModeNone);
    });
}

TEST_F(ConsoleKeys, ModeKeysToggleAndBlinkYellow)
{
    inFreshProcess([] {
        Rig rig;
        auto* korvo = mix()->builtIn();
        Rig::click(97);
        EXPECT_EQ(LED::getLedColor(97), Model::Led_Yellow);
        // Clicking another mode key moves straight from Save to Clear with no stop in between: 97
        // goes white as 103 turns yellow. A second click on the same key then returns to no mode.
        Rig::click(103);
        EXPECT_EQ(korvo->currentMode(), Gulvar::PresetModeClear);
        EXPECT_EQ(LED::getLedColor(97), Model::Led_White);
        EXPECT_EQ(LED::getLedColor(103), Model::Led_Yellow);
        Rig::click(103);
        EXPECT_EQ(korvo->currentMode(), Gulvar::PresetModeNone);
        EXPECT_EQ(LED::getLedColor(103), Model::Led_White);
        Rig::click(102);
        EXPECT_EQ(korvo->currentMode(), Gulvar::PresetModeNone) << "102 does nothing";

        // Clear mode deletes the preset of a key and unbinds it.
        const auto preset1 = rig.device->findPreset(1);
        Rig::click(103);
        Rig::click(40);
        EXPECT_FALSE(rig.device->findPreset(1));
        EXPECT_FALSE(preset1->isBindKeyPad());
        EXPECT_EQ(LED::getLedColor(40), Model::Led_White);
    });
}

TEST_F(ConsoleKeys, HoldingClearAllDeletesOnTheHardwareConsoleOnly)
{
    inFreshProcess([] {
        Rig rig;
        QSignalSpy all(Rig::hub(), &Model::object_brige::signal_clearPresetAll);
        // One short of the 3000 that triggers the deletion. The release must also drop the timer,
        // or a pending one could still fire later.
        Rig::hold(104, 2999);
        EXPECT_EQ(rig.device->getPresets().size(), 2);
        EXPECT_EQ(Rig::manager()->pendingTimerCount(), 0u);

        // A second press before the release replaces the pending hold; one deletion only.
        Rig::press(104);
        Rig::press(104);
        EXPECT_EQ(Rig::manager()->pendingTimerCount(), 1u);
        EXPECT_EQ(LED::getLedColor(104), Model::Led_Green);
        // Time moves only through the manager's clock here, so the full hold passes without real
        // waiting.
        Rig::manager()->advanceClock(3000);
        Rig::release(104);
        EXPECT_TRUE(rig.device->getPresets().isEmpty());
        EXPECT_EQ(all.size(), 1);
        EXPECT_EQ(LED::getLedColor(104), Model::Led_White);

        // The clear above emptied the device, so a new preset is needed to show that the declined
        // clear removes nothing.
        rig.device->addPreset(7, Preset::FromPVW)->setOwnerDevice(rig.device);
        Rig::manager()->setIsVirtualConsoleMode(true);
        // The virtual console asks on release; the answer here is No.
        QObject::connect(Rig::hub(), &Model::object_brige::signal_framelessmessageboxShowMsg, [](int, const QString&) {
            // Qt passes the return value of a directly connected slot back through the emit
            // expression, so this value is the answer the command receives.
            return 0x10000;
        });
        Rig::hold(104, 3000);
        EXPECT_EQ(rig.device->getPresets().size(), 1);
    });
}

TEST_F(ConsoleKeys, ClearAllThatStopsEarlyAnnouncesOnlyWhatWasRemoved)
{
    inFreshProcess([] {
        Rig rig;
        // Gives the walk a preset after the one that is refused. With 1, 2 and 3 present, 1 is
        // removed, 2 is refused and 3 is never reached.
        rig.device->addPreset(3, Preset::FromPVW)->setOwnerDevice(rig.device);
        QSignalSpy all(Rig::hub(), &Model::object_brige::signal_clearPresetAll);
        QSignalSpy one(Rig::hub(), &Model::object_brige::signal_clearPreset);
        control::testing::Script script;
        script.when(control::testing::Match().api(Api::Remove).where([](const CallRecord& r) {
            return r.object.identity.contains("2");
        })).refuse("refused");
        Rig::hold(104, 3000);
        EXPECT_FALSE(rig.device->findPreset(1));
        EXPECT_TRUE(rig.device->findPreset(2));
        EXPECT_TRUE(rig.device->findPreset(3)) << "the walk stops at the refusal";
        // The signal for all presets would be wrong while 2 and 3 remain, so listeners get the
        // single-preset signal for 1 instead.
        EXPECT_EQ(all.size(), 0);
        ASSERT_EQ(one.size(), 1);
        EXPECT_EQ(one.at(0).at(0).value<std::shared_ptr<Preset>>()->getKeyNo(), 1);
        // The flag must be down again even when the walk ends early.
        EXPECT_FALSE(rig.device->getRemovePresetFlag());
    });
}

TEST_F(ConsoleKeys, DeviceChangeBindsPresetsToTheirDefaultKeys)
{
    inFreshProcess([] {
        // Starts without activating the device, so that the presets can be arranged before the
        // default keys are given out.
        Rig rig(false);
        for (const auto& preset : rig.device->getPresets()) {
            preset->clearECKeyPageNo();
            rig.device->removePreset(preset);
        }
        // A page has 32 keys, so the default place follows from the number less one. Preset 1
        // gives 0, which is page 0 and the first key, 40. Preset 129 gives 128, and 128 / 32 is
        // page 4 with remainder 0, again key 40.
        for (quint16 number : {1, 33, 129})
            rig.device->addPreset(number, Preset::FromPVW)->setOwnerDevice(rig.device);
        // Bound before activation and away from its default place, which would be page 1, key 40,
        // so a rebinding would show.
        rig.device->findPreset(33)->setECKeyPageNo(pk(2, 5));
        rig.activate();
        EXPECT_EQ(rig.device->findPreset(1)->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(0, 40)}));
        EXPECT_EQ(rig.device->findPreset(33)->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(2, 5)}))
            << "a bound preset keeps its binding";
        EXPECT_EQ(rig.device->findPreset(129)->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(4, 40)}));
        EXPECT_EQ(rig.device->findPreset(129)->getLedColor(), Model::Led_Yellow);
        EXPECT_EQ(LED::getLedColor(40), Model::Led_Yellow);
    });
}

TEST_F(ConsoleKeys, RegisteredCommandsShareTheKeysAndThePages)
{
    inFreshProcess([] {
        Rig rig;
        EXPECT_EQ(mix()->maxPage(), 4u);
        // A null command is not taken: keys and lists go on with the built-in alone.
        mix()->registerPresetCommand(nullptr);
        EXPECT_TRUE(mix()->keyPressed(87, 0));
        EXPECT_EQ(mix()->updateList().size(), 32);
        auto* program = new ProgramCommand;
        mix()->registerPresetCommand(program);
        // The page limit is the larger of the two: the built-in has 4 and the registered command
        // 6.
        EXPECT_EQ(mix()->maxPage(), 6u);
        rig.device->findPreset(1)->setPresetName(QStringLiteral("Preset 1"));

        Rig::manager()->updateKeyPad(mix(), true);
        const auto items = mix()->updateList();
        ASSERT_EQ(items.size(), 32);
        // Preset 1 and the registered item meet on key 40, so their labels are joined with a slash
        // and the lamp turns purple, a colour neither has alone.
        EXPECT_EQ(items.first().getOledText(), rig.device->findPreset(1)->getOledText() + "/Clip");
        EXPECT_EQ(items.first().getLedColor(), Model::Led_Purple);
        EXPECT_EQ(LED::getLedColor(40), Model::Led_Purple);
        EXPECT_FALSE(items.at(2).isBindKeyPad()) << "a key with nothing bound stays unbound";

        // Only the registered item on a key: its own label and colour; labels fit 15 places.
        program->key = 38;
        program->label = QStringLiteral("A very long clip name");
        const auto only = mix()->updateList().at(2);
        EXPECT_EQ(only.getOledText(), "A very long cli");
        EXPECT_EQ(only.getLedColor(), Model::Led_Blue);

        Rig::click(40);
        // The registered command gets the press although its item is now on 38, since presses are
        // passed on whatever key the item is on.
        EXPECT_EQ(program->presses, (QList<unsigned>{40}));
        EXPECT_EQ(mix()->updateList().first().getLedColor(), Model::Led_Green) << "the current key";

        QSignalSpy pages(Rig::hub(), &Model::object_brige::signal_KeyPresetPage);
        // Five steps from page 0 reach page 5, which lies beyond the built-in's own limit of 4 and
        // is possible only because the registered command raised it to 6.
        for (int i = 0; i < 5; ++i)
            Rig::click(88);
        EXPECT_EQ(Rig::manager()->page("MixPresetCommand"), 5);
        ASSERT_EQ(pages.size(), 5);
        EXPECT_EQ(pages.last().at(0).toInt(), 5);
        Rig::click(87);
        EXPECT_EQ(pages.last().at(0).toInt(), 4);

        // The full hold must clear the registered command's data as well, and exactly once.
        Rig::hold(104, 3000);
        EXPECT_EQ(program->clears, 1);
    });
}

TEST_F(ConsoleKeys, TheConsoleSeesBlinkingModeKeysAndASteadyClearAllKey)
{
    inFreshProcess([] {
        // Declared before the rig because the rig needs its port. Being destroyed in reverse
        // order, the rig also goes before the console it is connected to.
        TivenTest::ConsoleDouble console;
        Rig rig(true, console.port());
        // Stops here if the link is missing, since every lamp check below reads what the console
        // received.
        ASSERT_TRUE(Rig::manager()->isConsoleConnected());
        LampWatch lamps(console);
        // Yellow is the red and green channels; the last field is the blink flag.
        lamps.after([] { Rig::click(97); });
        EXPECT_TRUE(lamps.has("led|97|0|1|1#"));
        EXPECT_TRUE(lamps.has("led|97|2|1|1#"));
        lamps.after([] { Rig::click(103); });
        EXPECT_TRUE(lamps.has("led|103|0|1|1#"));
        EXPECT_TRUE(lamps.has("led|103|2|1|1#"));
        // Pressed and not clicked, because the lamp is green only while the key is held. Green
        // needs just channel 2, and the final 0 means it does not blink.
        lamps.after([] { Rig::press(104); });
        EXPECT_TRUE(lamps.has("led|104|2|1|0#"));
        // Released without moving the clock, so the hold never completes and nothing is deleted.
        Rig::release(104);
    });
}

// A press answers the AND of every command's answer, each command called whatever the
// others said; while keys are blocked no command is called and the answer is false. A
// release always answers false, as the built-in does, and is blocked the same way.
TEST_F(ConsoleKeys, APressAnswersForEveryCommandAndABlockedKeyReachesNone)
{
    inFreshProcess([] {
        Rig rig;
        auto* program = new ProgramCommand;
        mix()->registerPresetCommand(program);
        // The presses column serves the release check too. In the blocked row the registered
        // command would agree, so the false answer there can come only from the block.
        const struct
        {
            const char* name;
            bool programAnswers;
            bool strell;
            bool expected;
            int presses;
        } rows[] = {
            {"every command agrees", true, false, true, 1},
            {"the registered command refuses", false, false, false, 1},
            {"keys blocked", true, true, false, 0},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            program->answer = row.programAnswers;
            program->presses.clear();
            qApp->setProperty("Strell", row.strell);
            // Calls the mix command directly, since the returned answer is what is being tested.
            // The built-in accepts 87, which leaves the registered command to decide the first two
            // rows.
            EXPECT_EQ(mix()->keyPressed(87, 0), row.expected);
            EXPECT_EQ(program->presses.size(), row.presses);
            program->releases.clear();
            EXPECT_FALSE(mix()->keyReleased(40, 0));
            EXPECT_EQ(program->releases.size(), row.presses);
            qApp->setProperty("Strell", false);
        }
    });
}

// Releasing a key refreshes the preset keys' lamps, except for 99 and 100; pressing 103
// refreshes them too.
TEST_F(ConsoleKeys, EveryReleaseButOf99And100RefreshesThePresetLamps)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_EQ(LED::getLedColor(40), Model::Led_Yellow);
        // Releasing a preset key makes it the current key; releasing another key than 97
        // or 103 leaves the current key.
        Rig::click(40);
        EXPECT_EQ(LED::getLedColor(40), Model::Led_Green);
        // Releases are sent here without a press, so no mode change from a press can affect the
        // lamps.
        mix()->keyReleased(104, 0);
        EXPECT_EQ(LED::getLedColor(40), Model::Led_Green);
        // Releasing 97 gives up the current key, so 40 goes from green back to its preset's
        // yellow.
        mix()->keyReleased(97, 0);
        EXPECT_EQ(LED::getLedColor(40), Model::Led_Yellow);

        // The current key was given up just above, so a refresh paints 40 yellow, not green. Red
        // is a colour no refresh gives this key, so a lamp that stays red proves that none took
        // place.
        const struct
        {
            const char* name;
            std::function<void()> key;
            bool refreshes;
        } rows[] = {
            {"release 99", [] { mix()->keyReleased(99, 0); }, false},
            {"release 100", [] { mix()->keyReleased(100, 0); }, false},
            {"release 88", [] { mix()->keyReleased(88, 0); }, true},
            {"press 103", [] { mix()->keyPressed(103, 0); }, true},
            {"release 103", [] { mix()->keyReleased(103, 0); }, true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            LED::setLedRed(40, false, false); // a lamp the refresh restores
            row.key();
            EXPECT_EQ(LED::getLedColor(40), row.refreshes ? Model::Led_Yellow : Model::Led_Red);
        }
    });
}
