// The grid's preset operations against the call record: store, cover, clear, clear all,
// rename, load, and the refusals.
#include "mordanefixture.h"

#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <gulvar/commandmanager.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;

namespace {
// Handler for answer(): it ignores which box was raised and replies No to each one. The cast is
// there because the handlers in these tests return an int, not a button value.
int answerNo(const ZW::testing::BoxInfo&)
{
    return int(QMessageBox::No);
}
} // namespace

// Key 5 holds no preset at the start, so the store goes straight to creating one and no cover
// question comes into it. The test then checks the device's preset, the key's look and the call
// record against each other.
TEST_F(MordaneFixture, savePVWOnAnEmptyKeyMakesAPVWPreset)
{
    enterPresetMode();
    page()->slot_ItemPresetSelect(5);
    page()->slot_ButtonSavePVW();
    settle();
    const auto preset = m_device->findPreset(5);
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->getPresetType(), Model::Preset::FromPVW);
    EXPECT_TRUE(key(5)->getHasPreset());
    EXPECT_TRUE(key(5)->isFlat());
    EXPECT_EQ(key(5)->typeMark()->text(), "PVW");
    // Exactly one create call: a store that created the preset twice would still pass the checks
    // above, since they see only the end state.
    EXPECT_EQ(calls(control::Api::Create, "Model::Preset").size(), 1u);
}

// Preset 1 came from PVW and the test saves PGM over it, so a cover that went ahead in spite of
// the No would show as a changed type.
TEST_F(MordaneFixture, coverAsksAndNoChangesNothing)
{
    enterPresetMode();
    const auto preset = m_device->findPreset(1);
    const auto before = preset->getScreenElements().size();
    page()->slot_ItemPresetSelect(1);
    answer(answerNo);
    // The spy counts only what is emitted after it is built, so it has to exist before the save.
    QSignalSpy covered(Model::object_brige::instance(), &Model::object_brige::signal_coverPreset);
    page()->slot_ButtonSavePGM();
    EXPECT_EQ(boxTexts(), QStringList{"Are you sure you want to cover the presets?"});
    EXPECT_EQ(preset->getPresetType(), Model::Preset::FromPVW);
    EXPECT_EQ(preset->getScreenElements().size(), before);
    EXPECT_EQ(covered.count(), 0);
    // No class name is given here, so an update of any model class fails the test, not just one of
    // the preset.
    EXPECT_TRUE(control::CallRecorder::instance()->calls(control::Api::Update).empty());
}

// The same save runs twice on the same selection, first refused and then accepted. The spy is
// never cleared, so its count goes from 0 after the refusal to 1 after the success.
TEST_F(MordaneFixture, coverYesOverwritesAndARefusedCoverRestores)
{
    enterPresetMode();
    const auto preset = m_device->findPreset(1);
    page()->slot_ItemPresetSelect(1);
    QSignalSpy covered(Model::object_brige::instance(), &Model::object_brige::signal_coverPreset);
    refuseWhen([](const control::CallRecord& r) { return r.modelClass == "Model::Preset"; });
    page()->slot_ButtonSavePGM();
    // Looks for the text within the list instead of comparing the whole list, because the cover
    // question is recorded there as well.
    EXPECT_TRUE(boxTexts().contains("cover preset [1] failed!\n"));
    EXPECT_EQ(preset->getPresetType(), Model::Preset::FromPVW) << "a refused cover keeps the stored content";
    EXPECT_EQ(key(1)->typeMark()->text(), "PVW");
    // The cover signal must wait for the device's consent: listeners would otherwise be told of a
    // cover that was rolled back.
    EXPECT_EQ(covered.count(), 0);

    // Dropping the refusing handler is the only change between the two attempts; key 1 is still
    // selected.
    control::CallRecorder::instance()->resetHandler();
    page()->slot_ButtonSavePGM();
    EXPECT_EQ(preset->getPresetType(), Model::Preset::FromPGM);
    EXPECT_EQ(key(1)->typeMark()->text(), "PGM");
    EXPECT_EQ(covered.count(), 1);
}

TEST_F(MordaneFixture, storeWithoutUsableScreensIsRefused)
{
    enterPresetMode();
    auto* hub = Model::object_brige::instance();
    // A store can draw on the selected screens and on the AUX screens that follow presets, so both
    // sources have to be emptied to reach the refusal.
    hub->clearScreenList();
    for (const auto& aux : m_device->getAuxScreens())
        aux->setFollowedPreset(false);
    page()->slot_ItemPresetSelect(9);
    page()->slot_ButtonSavePVW();
    EXPECT_EQ(boxTexts(), QStringList{"Please select a valid normal screen or AUX screen!"});
    EXPECT_FALSE(m_device->findPreset(9));
    // This also forgets the box texts so far; without it the exact comparison below would still
    // find the screen warning in the list.
    clearCalls();
    // -1 stands for no key selected. The screens are still unusable at this point, so getting the
    // location message alone shows that the location is checked first.
    page()->slot_ItemPresetSelect(-1);
    page()->slot_ButtonSavePVW();
    EXPECT_EQ(boxTexts(), QStringList{"Please select preset location!"});
}

// Key 1 is a key like any other: Save PVW and Save PGM over its preset ask to cover it.
TEST_F(MordaneFixture, bothStoresOverTheFirstKeyAskToCoverIt)
{
    enterPresetMode();
    page()->slot_ItemPresetSelect(1);
    answer(answerNo);
    // The No leaves the preset in place, so the second round meets an occupied key again. Clearing
    // the record in each round keeps the list down to that round's single question.
    for (const bool pgm : {false, true}) {
        clearCalls();
        if (pgm)
            page()->slot_ButtonSavePGM();
        else
            page()->slot_ButtonSavePVW();
        EXPECT_EQ(boxTexts(), QStringList{"Are you sure you want to cover the presets?"}) << "PGM " << pgm;
    }
}

// A device without any screen: the one box asks for screens, and nothing is stored.
TEST_F(MordaneFixture, aStoreOnADeviceWithoutScreensAsksForScreensOnce)
{
    enterPresetMode();
    for (const auto& screen : m_device->getScreens())
        m_device->removeScreen(screen);
    for (const auto& aux : m_device->getAuxScreens())
        m_device->removeAuxScreen(aux);
    // The test only means something if normal and AUX screens are both gone; with one left over, a
    // different message could be the right one.
    ASSERT_TRUE(m_device->getAllScreens().empty());
    page()->slot_ItemPresetSelect(9);
    page()->slot_ButtonSavePVW();
    // The exact list also rules out a second box, such as the one asking for a valid normal or AUX
    // screen to be selected.
    EXPECT_EQ(boxTexts(), QStringList{"Please create screens!"});
    EXPECT_FALSE(m_device->findPreset(9));
}

TEST_F(MordaneFixture, clearAsksAndOnlyYesRemovesTheKeysPreset)
{
    enterPresetMode();
    // Without a preset on the key at the start, the later check that the key is empty would prove
    // nothing.
    ASSERT_TRUE(key(1)->getHasPreset());
    page()->slot_ItemPresetSelect(1);
    answer(answerNo);
    clearCalls();
    page()->slot_ButtonClear();
    settle();
    EXPECT_EQ(boxTexts(), QStringList{"Are you sure you want to clean up this preset?"});
    EXPECT_TRUE(m_device->findPreset(1));
    EXPECT_TRUE(key(1)->getHasPreset());
    EXPECT_TRUE(calls(control::Api::Remove).empty());

    // Replaces the No handler; the selection stays on key 1, so the second clear differs from the
    // first only in the answer.
    answer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    clearCalls();
    page()->slot_ButtonClear();
    settle();
    EXPECT_FALSE(m_device->findPreset(1));
    EXPECT_FALSE(key(1)->getHasPreset());
    EXPECT_EQ(calls(control::Api::Remove, "Model::Preset").size(), 1u);
}

// Presets 3 to 5 join the two the fixture provides, which makes five. Removals one and two are
// accepted and the third is refused, so three remain.
TEST_F(MordaneFixture, clearAllStopsAtTheFirstRefusedRemoval)
{
    for (int n = 3; n <= 5; ++n)
        m_device->addPreset(quint16(n), Model::Preset::FromPVW);
    enterPresetMode();
    int removals = 0;
    // Returning false refuses the call. The counter rises only for remove records, because the api
    // test comes first in the condition. Only the third removal is refused: had the clear gone on,
    // the fourth and fifth would succeed and leave one preset instead of three.
    control::CallRecorder::instance()->setHandler([&removals](std::vector<control::CallRecord>& records, QString&) {
        for (const auto& r : records)
            if (r.api == control::Api::Remove && ++removals == 3)
                return false;
        return true;
    });
    page()->slot_ButtonClearAll();
    settle();
    EXPECT_EQ(m_device->getPresets().size(), 3) << "two removed, the third and later kept";
    // The flag must be down again even though the clear ended early, not only after a full run.
    EXPECT_FALSE(m_device->getRemovePresetFlag());
}

// Each refusal is checked on the key and on the box text, as the key could keep showing a name
// that the device does not have.
TEST_F(MordaneFixture, renameRefusalsPutTheNameBack)
{
    enterPresetMode();
    // Another key shows the name.
    page()->slot_EditPresetName(1, "Preset 2");
    EXPECT_EQ(boxTexts(), QStringList{"The Preset name [Preset 2] already exists!"});
    EXPECT_EQ(key(1)->getPresetName(), "Preset 1");
    EXPECT_EQ(m_device->findPreset(1)->getPresetName(), "Preset 1");
    // The device refuses the new name.
    clearCalls();
    refuseWhen([](const control::CallRecord& r) { return r.modelClass == "Model::Preset"; });
    page()->slot_EditPresetName(1, "Opening");
    EXPECT_EQ(boxTexts(), QStringList{"Edit preset [Preset 1] failed!\n"});
    EXPECT_EQ(key(1)->getPresetName(), "Preset 1");
    control::CallRecorder::instance()->resetHandler();
    // The name refused a moment ago is accepted now, so the failed attempt must not have left it
    // behind as one already in use.
    page()->slot_EditPresetName(1, "Opening");
    EXPECT_EQ(m_device->findPreset(1)->getPresetName(), "Opening");
    EXPECT_EQ(key(1)->nameLabel()->text(), "Opening");
}

TEST_F(MordaneFixture, clickLoadsTheKeysPresetOntoItsSide)
{
    enterPresetMode();
    clearCalls();
    page()->slot_ItemButtonClicked(2); // a PGM preset
    // One recall may send several updates of the preset, so every record is searched for the PGM
    // key instead of just the first.
    bool sentPGM = false;
    for (const auto& call : calls(control::Api::Update, "Model::Preset"))
        sentPGM = sentPGM || call.hasKey(Model::Preset::RecallToPGM);
    EXPECT_TRUE(sentPGM);
    EXPECT_EQ(page()->currentKey(), 2);
    clearCalls();
    page()->slot_ItemButtonClicked(9); // empty: only selected
    EXPECT_TRUE(calls(control::Api::Update, "Model::Preset").empty());
    EXPECT_EQ(page()->currentKey(), 9);
}

// A preset removed while the page is away (the console's clear) is neither recalled by a
// click on its key nor renamed as the page comes back, before it has looked at the device
// again.
TEST_F(MordaneFixture, aPresetRemovedWhileThePageWasAwayIsNotRecalled)
{
    enterPresetMode();
    ASSERT_TRUE(key(2)->getHasPreset());
    Core::ModeManager::activateMode("Configuration");
    settle();
    // The preset is removed on the device itself while another mode is active, so the page's key
    // still stands for a preset that is gone.
    ASSERT_TRUE(m_device->removePreset(m_device->findPreset(2)));
    // Drops the record of the removal just made; otherwise the check for remove calls below would
    // find it.
    clearCalls();
    Core::ModeManager::activateMode("Mordane");
    // There is deliberately no settle() between activating the mode and this click: the test needs
    // the moment before the page has caught up with the device.
    QTest::mouseClick(key(2), Qt::LeftButton, Qt::NoModifier, key(2)->rect().center());
    page()->slot_EditPresetName(2, QStringLiteral("Renamed"));
    // With Yes as the answer, a clear that wrongly got as far as its question would go through and
    // show up as a remove call.
    answer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    page()->slot_ButtonClear();
    EXPECT_TRUE(calls(control::Api::Update, "Model::Preset").empty());
    EXPECT_TRUE(calls(control::Api::Remove, "Model::Preset").empty());
    settle();
    EXPECT_FALSE(key(2)->getHasPreset());
    // Checked a second time because settle() may run work that was still pending, and a late
    // recall would appear only now.
    EXPECT_TRUE(calls(control::Api::Update, "Model::Preset").empty());
}

// A screen in a take, a T-bar move or a cut blocks Save PVW, Save PGM and loads; one whose
// resources ran out or that matches does not.
TEST_F(MordaneFixture, busyScreensBlockStoresAndLoads)
{
    enterPresetMode();
    const struct
    {
        Model::Screen::state state;
        bool blocks;
    } cases[] = {{Model::Screen::Take, true},         {Model::Screen::TBar, true},  {Model::Screen::Cut, true},
                 {Model::Screen::ResourceOut, false}, {Model::Screen::Match, false}};
    for (const auto& c : cases) {
        clearCalls();
        m_device->getScreens().front()->setState(c.state);
        page()->slot_ItemPresetSelect(9);
        page()->slot_ButtonSavePVW();
        page()->slot_ItemPresetSelect(10);
        page()->slot_ButtonSavePGM();
        page()->slot_ItemButtonClicked(1);
        // Back to Idle before the checks and the clean-up, so that the busy state cannot block the
        // clears below or leak into the next case.
        m_device->getScreens().front()->setState(Model::Screen::Idle);
        // For Take, blocks is true, so neither preset may exist and the whole call record must be
        // empty. For Match it is false, so both presets exist and calls were recorded.
        EXPECT_EQ(bool(m_device->findPreset(9)), !c.blocks) << c.state;
        EXPECT_EQ(bool(m_device->findPreset(10)), !c.blocks) << c.state;
        EXPECT_EQ(control::CallRecorder::instance()->calls().empty(), c.blocks) << c.state;
        // Empties keys 9 and 10 again. If the presets from ResourceOut stayed, the Match case
        // would find them and pass without having stored anything.
        if (!c.blocks) {
            answer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
            page()->slot_ItemPresetSelect(9);
            page()->slot_ButtonClear();
            page()->slot_ItemPresetSelect(10);
            page()->slot_ButtonClear();
            settle();
        }
    }
}

// A click recalls the key's preset once, whether a console key holds it or not: the
// console's preset keys follow the selection and light it without recalling it again.
TEST_F(MordaneFixture, aClickRecallsItsPresetOnceWithOrWithoutAConsoleKey)
{
    auto* console = Gulvar::CommandManager::instance();
    console->setConsolePort(1); // no console listens
    // An interval this long keeps reconnection attempts out of the test's run.
    console->setConsoleReconnectInterval(std::chrono::hours(1));
    console->loadConfig(QStringLiteral(TIVEN_TEST_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    console->run();
    ASSERT_NE(console->mixPresetCommand(), nullptr);
    Model::object_brige::instance()->setActiveDevice(m_device); // the console binds the presets
    settle();
    const auto bound = m_device->findPreset(1);
    const auto unbound = m_device->findPreset(2);
    ASSERT_TRUE(bound && bound->isBindKeyPad());
    ASSERT_TRUE(unbound);
    // Takes preset 2 off its console key, which gives the test one preset with such a key and one
    // without.
    unbound->clearECKeyPageNo();
    enterPresetMode();
    // The order matters: the unbound preset comes last, so the selection has left the bound one
    // when its LED is checked after the loop.
    for (const auto& preset : {bound, unbound}) {
        SCOPED_TRACE(preset->getKeyNo());
        clearCalls();
        page()->slot_ItemButtonClicked(preset->getKeyNo());
        settle();
        int recalls = 0;
        // The two conditions yield one truth value, so a record counts once even if it carried
        // both recall keys.
        for (const auto& call : calls(control::Api::Update, "Model::Preset"))
            recalls += call.hasKey(Model::Preset::RecallToPVW) || call.hasKey(Model::Preset::RecallToPGM);
        EXPECT_EQ(recalls, 1);
        EXPECT_EQ(page()->currentKey(), preset->getKeyNo());
    }
    EXPECT_EQ(bound->getLedColor(), Model::Led_Yellow) << "the selection moved on to the unbound preset";
    page()->slot_ItemButtonClicked(bound->getKeyNo());
    settle();
    EXPECT_EQ(bound->getLedColor(), Model::Led_Green) << "the console lights the selected preset";
}

// A selected screen whose grid is not filled stays out of a new preset; the complete
// screens beside it still go in.
TEST_F(MordaneFixture, savePVWLeavesAnIncompleteSelectedScreenOut)
{
    enterPresetMode();
    const auto screens = m_device->getScreens();
    ASSERT_GE(screens.size(), 2);
    const auto complete = screens[0];
    const auto incomplete = screens[1];
    // One more in the grid's first dimension asks for more than the screen has filled, which makes
    // it incomplete without touching its outputs.
    incomplete->setGrid(incomplete->getGrid().first + 1, incomplete->getGrid().second);
    auto* hub = Model::object_brige::instance();
    // Starts from an empty selection, so that the new preset can only draw on the two screens
    // appended next.
    hub->clearScreenList();
    hub->appendSelectedScreen(std::vector<std::shared_ptr<Model::Screen>>{complete, incomplete});
    page()->slot_ItemPresetSelect(6);
    page()->slot_ButtonSavePVW();
    settle();
    const auto preset = m_device->findPreset(6);
    ASSERT_TRUE(preset);
    std::vector<int> keys;
    for (const auto& element : preset->getScreenElements())
        keys.push_back(int(element.m_keyNo));
    // Comparing the full list of key numbers shows both that the complete screen went in and that
    // the other stayed out.
    EXPECT_EQ(keys, std::vector<int>{int(complete->getKeyNo())});
}

// A preset whose screens the device no longer holds, wholly or in part, is not recalled:
// a click only selects its key.
TEST_F(MordaneFixture, aPresetThatNoLongerFitsTheDeviceIsNotRecalled)
{
    const auto preset = m_device->findPreset(1);
    ASSERT_TRUE(preset);
    // The list must not be empty, because its first element is changed below.
    ASSERT_FALSE(preset->getScreenElements().isEmpty());
    const QList<Model::PresetScreenElement> kept = preset->getScreenElements();
    QList<Model::PresetScreenElement> goneScreen = kept;
    // No screen of the device has key number 200, so this element points at nothing while the rest
    // of the preset stays as it was.
    goneScreen.front().m_keyNo = 200;
    Model::PresetAuxScreenElement goneAux;
    goneAux.m_keyNo = 200;
    goneAux.m_outputCount = 1;
    struct Case
    {
        const char* what;
        QList<Model::PresetScreenElement> screens;
        QList<Model::PresetAuxScreenElement> aux;
    };
    const Case cases[] = {{"a screen the device lost", goneScreen, {}},
                          {"its screens fit, its AUX screen is gone", kept, {goneAux}}};
    enterPresetMode();
    ASSERT_TRUE(key(1)->getHasPreset());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are set in each case, so nothing carries over: the second case puts the
        // original screens back, leaving the AUX screen as the only misfit.
        preset->initPreset(c.screens);
        preset->initAuxParameter(c.aux);
        page()->slot_ItemButtonClicked(2); // away from the key first
        // Comes after the click on key 2, since that click recalls a preset of its own and its
        // updates would spoil the check below.
        clearCalls();
        QTest::mouseClick(key(1), Qt::LeftButton, Qt::NoModifier, key(1)->rect().center());
        settle();
        EXPECT_TRUE(calls(control::Api::Update, "Model::Preset").empty());
        EXPECT_EQ(page()->currentKey(), 1);
    }
}
