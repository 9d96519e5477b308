// The ageing test page's states around the configuration: the reset, the refusals before
// anything is sent, the layers per input, the multiviewer pages and the run's preset steps.
#include <vorrel/ageingtest.h>

#include "ageingfixture.h"

#include <control/testing/script.h>
#include <model/mvr.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QLabel>
#include <QPushButton>
#include <QSet>

using control::Api;
using control::testing::Match;
using control::testing::Script;

namespace {

class AgeingGaps : public vorreltest::AgeingFixture
{
};

} // namespace

TEST_F(AgeingGaps, resetPageReturnsAConfiguredPageToNotConfigured)
{
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_TRUE(button("StartTest")->isEnabled());
    ASSERT_FALSE(device->getScreens().empty());
    button("pushButton_input2")->setText("left over");
    button("pushButton_config")->setEnabled(false);

    page->resetPage();
    EXPECT_TRUE(device->getScreens().empty());
    EXPECT_EQ(status(), "Not configured, please click one button configuration");
    EXPECT_EQ(statusLabel()->styleSheet(), "color:#cccccc;");
    EXPECT_FALSE(button("StartTest")->isEnabled());
    EXPECT_FALSE(button("PageUp")->isEnabled());
    EXPECT_TRUE(button("pushButton_config")->isEnabled());
    for (const char* name : {"pushButton_input1", "pushButton_input2", "pushButton_preset1"}) {
        EXPECT_TRUE(button(name)->text().isEmpty()) << name;
    }
    EXPECT_EQ(page->presetStep(), 0);
    EXPECT_EQ(page->mvrPage(), 0);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(AgeingGaps, resetPageWithoutADeviceWarnsAndChangesNothing)
{
    configure();
    ASSERT_EQ(status(), "configurate end");
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    page->resetPage();
    EXPECT_EQ(boxTexts(), QStringList{"please add device."});
    EXPECT_EQ(status(), "configurate end");
    EXPECT_TRUE(button("StartTest")->isEnabled());
    Model::object_brige::instance()->setActiveDevice(device);
}

// Checks that come before anything is sent: no input to test, no multiviewer slot.
TEST_F(AgeingGaps, aConfigurationRefusedUpFrontSendsNothing)
{
    const struct
    {
        const char* what;
        std::function<void()> arrange;
        QString warning;
    } cases[] = {
        {"no active input", [this] { activateInputs(0); }, "There is no actived input."},
        {"inputs on the last input slot only",
         [this] {
             activateInputs(0);
             for (const auto& c : device->getSlot(1)->getConnectors())
                 c->setActived(true);
         },
         "There is no actived input."},
        {"no multiviewer slot", [this] { device->deviceConfig().mvrSlotPos = 3; device->removeSlot(device->getSlot(3)); },
         "Out2 is not exsit.Unable to open MVR and add subcard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page->resetPage();
        activateInputs(4);
        for (const auto& connector : device->getSlot(1)->getConnectors())
            connector->setActived(false);
        c.arrange();
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        button("pushButton_config")->click();
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
        EXPECT_TRUE(requests().isEmpty()) << requests().join('\n').toStdString();
        EXPECT_EQ(status(), "Not configured, please click one button configuration");
        EXPECT_FALSE(button("StartTest")->isEnabled());
    }
}

TEST_F(AgeingGaps, aConfigurationWithTheMultiviewerOffEndsWithoutStart)
{
    device->setMVREnabled(false);
    configure();
    EXPECT_EQ(status(), "configurate MVR failed");
    EXPECT_FALSE(button("StartTest")->isEnabled());
    EXPECT_EQ(device->getPresets().size(), 3) << "the content stays configured";
}

// The first input under test fills PGM and the second PVW, each with as many layers as
// its capacity allows; a single input leaves PVW empty.
TEST_F(AgeingGaps, layersFollowEachInputsCapacityAndASingleInputLeavesPvwEmpty)
{
    device->removeSlot(device->getSlot(3));
    device->getSlot(0)->getConnector(0)->setCapacityMode(Model::DL);
    device->getSlot(0)->getConnector(1)->setCapacityMode(Model::K4);
    const struct
    {
        int inputs;
        size_t pgm, pvw;
    } cases[] = {{2, 4, 2}, {1, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        activateInputs(c.inputs);
        configure();
        ASSERT_EQ(status(), "configurate end");
        const auto screens = device->getScreens();
        ASSERT_EQ(screens.size(), 1u);
        const auto pgm = screens.front()->getPGMLayers();
        const auto pvw = screens.front()->getPVWLayers();
        EXPECT_EQ(pgm.size(), c.pgm);
        EXPECT_EQ(pvw.size(), c.pvw);
        QSet<int> keys;
        for (const auto& layer : pgm) {
            EXPECT_EQ(layer.first->getLayerSource().second, device->findInput(0, 0).data()->getKeyNo());
            keys << layer.first->getKeyNo();
        }
        EXPECT_EQ(keys.size(), int(c.pgm)) << "each PGM layer has a key number of its own";
        EXPECT_FALSE(keys.contains(255));
        for (const auto& layer : pvw) {
            EXPECT_EQ(layer->getLayerSource().second, device->findInput(0, 1).data()->getKeyNo());
        }
    }
}

// 8 inputs and 2 screens, and as many inputs more as it takes to reach a number of windows.
TEST_F(AgeingGaps, moreWindowsThanTwoMultiviewersHoldAreTurnedPageByPage)
{
    const auto addInputs = [this](int count) {
        for (int i = 0; i < count; ++i) {
            auto input = Strell::object_container<Model::Input>::create();
            input->setKeyNo(uchar(100 + device->getInputs().size()));
            input->setName(QStringLiteral("Extra %1").arg(i));
            device->addInput(input);
        }
    };
    const auto windows = [this] {
        return qMakePair(device->getMVR1()->getItems().size(), device->getMVR2()->getItems().size());
    };
    configure();
    EXPECT_FALSE(button("PageUp")->isEnabled());
    EXPECT_EQ(button("PageUp")->text(), "Page down");

    addInputs(38); // 48 windows: one page
    configure();
    ASSERT_EQ(status(), "configurate end");
    EXPECT_FALSE(button("PageUp")->isEnabled());
    EXPECT_EQ(windows(), qMakePair(24, 24));

    addInputs(1); // 49: the last screen goes to page 1
    configure();
    ASSERT_EQ(status(), "configurate end");
    EXPECT_TRUE(button("PageUp")->isEnabled());
    EXPECT_EQ(button("PageUp")->text(), "Page down");
    EXPECT_EQ(windows(), qMakePair(24, 24));
    button("PageUp")->click();
    EXPECT_EQ(page->mvrPage(), 1);
    EXPECT_EQ(button("PageUp")->text(), "Page up");
    ASSERT_EQ(windows(), qMakePair(1, 0));
    EXPECT_EQ(device->getMVR1()->getItems().front()->getWindowRect(), QRect(0, 0, 240, 360));
    button("PageUp")->click();
    EXPECT_EQ(page->mvrPage(), 0);
    EXPECT_EQ(windows(), qMakePair(24, 24)) << "no window twice";
}

// A device that stopped answering between two take ticks gets nothing of the next one,
// neither on the first run nor on one that first puts the inputs back.
TEST_F(AgeingGaps, aDeviceLostBeforeATakeTickGetsNothingOfIt)
{
    for (const bool afterARun : {false, true}) {
        SCOPED_TRACE(afterARun ? "after a finished run" : "first run");
        device->setSyncDataSuccess(true);
        configure();
        ASSERT_EQ(status(), "configurate end");
        if (afterARun) {
            ASSERT_NO_FATAL_FAILURE(runToTheEnd());
        }
        ASSERT_NO_FATAL_FAILURE(startHeldRun());
        device->setSyncDataSuccess(false);
        control::CallRecorder::instance()->clear();
        page->slot_take();
        EXPECT_TRUE(requests().isEmpty()) << requests().join('\n').toStdString();
        expectStoppedForLostDevice();
    }
}

// A preset load the device gave no verdict on is not followed by the takes of that step.
TEST_F(AgeingGaps, aPresetLoadWithoutAVerdictIsNotTaken)
{
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    Script script;
    loseDeviceOn(script, Match().modelClass("Model::Preset").hasKey(4));
    control::CallRecorder::instance()->clear();
    page->slot_presetHandle();
    EXPECT_EQ(takesIn(control::CallRecorder::instance()->calls()), 0) << requests().join('\n').toStdString();
    expectStoppedForLostDevice();
}

// With one input under test there is nothing to take: the run goes straight to the
// presets, and a second run has no inputs to put back either.
TEST_F(AgeingGaps, aRunWithOneInputPlaysThePresetsWithoutATake)
{
    activateInputs(1);
    device->removeSlot(device->getSlot(3));
    configure();
    ASSERT_EQ(status(), "configurate end");
    const QStringList expected{"preset 1",   "take", "preset 2", "take", "pattern on",
                               "preset 128", "take", "preset 1", "take"};
    for (const char* run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        control::CallRecorder::instance()->clear();
        ASSERT_NO_FATAL_FAILURE(runToTheEnd());
        EXPECT_EQ(runOrder(), expected);
    }
}

// A PVW layer whose window the device refuses fails the configuration at that screen:
// no preset is stored and the run cannot start.
TEST_F(AgeingGaps, aRefusedPvwLayerFailsTheConfiguration)
{
    Script script;
    script.when(Match().api(Api::Update).modelClass("Model::Layer").hasKey(22)).refuse("no");
    configure();
    EXPECT_EQ(status(), "configurate failed");
    EXPECT_FALSE(button("StartTest")->isEnabled());
    const QStringList boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.front().startsWith(device->getScreens().front()->getName() + "-"));
    EXPECT_TRUE(boxes.front().endsWith(" set window data failed!"));
    EXPECT_TRUE(device->getPresets().isEmpty());
}

// A device that stops answering while a second run switches the test patterns off gets
// none of the takes and layers that would put the inputs back.
TEST_F(AgeingGaps, aDeviceLostWhileThePatternsGoOffGetsNoRestoredInputs)
{
    activateInputs(3);
    device->removeSlot(device->getSlot(3));
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    Script script;
    loseDeviceOn(script, Match().api(Api::Update).modelClass("Model::Output").hasKey(1));
    control::CallRecorder::instance()->clear();
    page->slot_take();
    EXPECT_EQ(takesIn(control::CallRecorder::instance()->calls()), 0) << requests().join('\n').toStdString();
    EXPECT_EQ(firstIndex(requests(), "Create Model::Layer"), -1);
    expectStoppedForLostDevice();
}

// A PVW layer refused on the last screen fill, after preset 2 is stored, still fails the
// configuration: presets 128 and 1 would keep half-filled screens, and the run would start.
TEST_F(AgeingGaps, aPvwLayerRefusedAfterPreset2IsStoredFailsTheConfiguration)
{
    const Match window = Match().api(Api::Update).modelClass("Model::Layer").hasKey(22);
    configure();
    ASSERT_EQ(status(), "configurate end");
    int windows = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        windows += window.matches(call);
    ASSERT_GT(windows, 1);

    Script script;
    script.when(window).times(windows - 1);
    script.when(window).refuse("no");
    Zelk::Widgets::testing::clearRecordedBoxes();
    configure();
    EXPECT_EQ(status(), "configurate failed");
    EXPECT_EQ(statusLabel()->styleSheet(), "color:red;");
    EXPECT_FALSE(button("StartTest")->isEnabled());
    const QStringList boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.front().endsWith(" set window data failed!"));
    const auto presets = device->getPresets();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets.front()->getKeyNo(), 2);
}

// An input that leaves the device while a take tick is taking ends the tick: nothing is
// built for it, the label keeps the input it showed, and the run goes on.
TEST_F(AgeingGaps, anInputGoneDuringATakeEndsTheTickWithoutBuildingForIt)
{
    activateInputs(3);
    device->removeSlot(device->getSlot(3));
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    const QString shown = button("pushButton_input1")->text();
    Script script;
    script.when(Match().modelClass("Model::Screen").hasKey(6)).times(1).run([this](control::CallRecord&) {
        device->removeInput(device->findInput(0, 2));
    });
    control::CallRecorder::instance()->clear();
    page->slot_take();
    EXPECT_EQ(takesIn(control::CallRecorder::instance()->calls()), 1) << requests().join('\n').toStdString();
    EXPECT_EQ(firstIndex(requests(), "Create Model::Layer"), -1) << requests().join('\n').toStdString();
    EXPECT_EQ(button("pushButton_input1")->text(), shown);
    EXPECT_TRUE(page->isRunning());
    EXPECT_TRUE(boxTexts().isEmpty());
}

// The active device may go while a change is waiting for its answer: what the page does
// after that answer reaches for no device.
TEST_F(AgeingGaps, anActiveDeviceGoneDuringAChangeIsNotReachedFor)
{
    const auto goneOn = [this](Script& script, const Match& match) {
        script.when(match).times(1).run(
            [](control::CallRecord&) { Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>()); });
    };
    {
        SCOPED_TRACE("while the old presets go in a new configuration");
        configure();
        ASSERT_EQ(status(), "configurate end");
        Script script;
        goneOn(script, Match().api(Api::Remove).modelClass("Model::Preset"));
        configure();
        EXPECT_EQ(status(), "configurate failed");
        EXPECT_FALSE(button("StartTest")->isEnabled());
        Model::object_brige::instance()->setActiveDevice(device);
    }
    {
        SCOPED_TRACE("while a preset of the run loads");
        configure();
        ASSERT_EQ(status(), "configurate end");
        ASSERT_NO_FATAL_FAILURE(startHeldRun());
        Script script;
        goneOn(script, Match().modelClass("Model::Preset").hasKey(4));
        control::CallRecorder::instance()->clear();
        page->slot_presetHandle();
        EXPECT_EQ(takesIn(control::CallRecorder::instance()->calls()), 0) << requests().join('\n').toStdString();
        EXPECT_EQ(button("pushButton_input1")->text(), "preset1");
        Model::object_brige::instance()->setActiveDevice(device);
    }
}
