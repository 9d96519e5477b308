// The ageing test page: window placement, layers per input, the one-button
// configuration and the take and preset run; the source statistics.
#include <vorrel/ageingtest.h>
#include <vorrel/sourcestatistics.h>

#include "ageingfixture.h"

#include "testoutput.h"

#include <control/testing/behaviours.h>
#include <korvowidgets/waitingdialog.h>
#include <control/testing/script.h>
#include <model/auxscreen.h>
#include <model/auxlayer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using control::Api;
using control::testing::Match;
using control::testing::Script;
using Vorrel::Internal::AgeingTest;
using Vorrel::Internal::SourceStatistics;
using vorreltest::VorrelFixture;
namespace ZW = Zelk::Widgets;

TEST(AgeingLayout, windowsFillTwoMultiviewersPerPage)
{
    const struct
    {
        int index, page;
        bool onPage;
        int mvr;
        QRect rect;
    } cases[] = {
        {0, 0, true, 0, {0, 0, 240, 360}},
        {9, 0, true, 0, {240, 360, 240, 360}},
        {23, 0, true, 0, {1680, 720, 240, 360}},
        {24, 0, true, 1, {0, 0, 240, 360}},
        {29, 0, true, 1, {1200, 0, 240, 360}},   // 30 inputs: the last input
        {33, 0, true, 1, {240, 360, 240, 360}},  // 30 inputs and 4 screens: the last screen, cell 9
        {47, 0, true, 1, {1680, 720, 240, 360}},
        {48, 0, false, 0, {}},                  // belongs to page 1
        {47, 1, false, 0, {}},
        {48, 1, true, 0, {0, 0, 240, 360}},
        {59, 1, true, 0, {720, 360, 240, 360}},   // 60 inputs on page 1: cell 11
        {72, 1, true, 1, {0, 0, 240, 360}},
        {96, 2, true, 0, {0, 0, 240, 360}},
    };
    for (const auto& c : cases) {
        const AgeingTest::Placement p = AgeingTest::windowPlacement(c.index, c.page);
        EXPECT_EQ(p.onPage, c.onPage) << c.index << " page " << c.page;
        if (c.onPage) {
            EXPECT_EQ(p.mvr, c.mvr) << c.index;
            EXPECT_EQ(p.rect, c.rect) << c.index;
        }
    }
    EXPECT_EQ(AgeingTest::pageCount(34), 1);
    EXPECT_EQ(AgeingTest::pageCount(48), 1);
    EXPECT_EQ(AgeingTest::pageCount(49), 2);
    EXPECT_EQ(AgeingTest::pageCount(97), 3);
}

TEST(AgeingLayout, layersPerInputByCapacity)
{
    EXPECT_EQ(AgeingTest::layersPerInput(1), 4);
    EXPECT_EQ(AgeingTest::layersPerInput(2), 2);
    EXPECT_EQ(AgeingTest::layersPerInput(0), 8);
    EXPECT_EQ(AgeingTest::layersPerInput(255), 8);
}

namespace {

class AgeingTestPage : public vorreltest::AgeingFixture
{
protected:
    // Three inputs under test and one screen.
    void trimToThreeInputsAndOneScreen()
    {
        activateInputs(3);
        device->removeSlot(device->getSlot(3));
    }
};

} // namespace

TEST_F(AgeingTestPage, inputsOnTheLastInputSlotAreNotTested)
{
    for (const auto& c : device->getSlot(1)->getConnectors())
        c->setActived(true);
    const auto inputs = page->activeInputs();
    ASSERT_EQ(inputs.size(), 4);
    for (const auto& input : inputs)
        EXPECT_EQ(input.data()->getSlot()->getPos(), 0);
}

TEST_F(AgeingTestPage, configurationFillsTheDeviceInOrderAndEndsConfigured)
{
    // A card with three connectors in use gets a 1 by 2 screen.
    device->getSlot(3)->getConnector(3)->setWorkMode(Model::WorkMode(1));
    configure();
    EXPECT_EQ(status(), "configurate end");
    EXPECT_TRUE(button("StartTest")->isEnabled());
    EXPECT_EQ(page->inputIndex(), 1);
    ASSERT_FALSE(page->activeInputs().isEmpty());
    EXPECT_EQ(button("pushButton_input1")->text(), page->activeInputs().front().data()->getName())
        << "the input on PGM";

    const QStringList lines = requests();
    const int pattern = firstIndex(lines, "Update Model::Output 1,4,5,6");
    const int timing = firstIndex(lines, "Update Model::Output 18");
    const int auxScreen = firstIndex(lines, "Create Model::AuxScreen");
    const int inputColour = firstIndex(lines, "Update Model::Input 18,19,20,21,22");
    const int outputColour = firstIndex(lines, "Update Model::Output 20,21,22,23,24");
    const int preset = firstIndex(lines, "Create Model::Preset");
    const int window = firstIndex(lines, "Create Model::MVRItem");
    EXPECT_TRUE(pattern >= 0 && pattern < timing && timing < auxScreen
                && auxScreen < inputColour && inputColour < outputColour && outputColour < preset && preset < window)
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("Update Model::Output 18").size(), device->getOutputs().size()) << "every output";

    const auto screens = device->getScreens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->getGrid(), qMakePair(2, 2));
    EXPECT_EQ(screens[1]->getGrid(), qMakePair(1, 2));
    // Four inputs of capacity mode 0: eight layers each on PGM and PVW.
    EXPECT_EQ(screens[0]->getPGMLayers().size(), 8u);
    EXPECT_EQ(screens[0]->getPVWLayers().size(), 8u);
    for (quint16 number : {1, 2, 128})
        EXPECT_TRUE(device->findPreset(number)) << number;
    EXPECT_EQ(device->getPresets().size(), 3);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('\n').toStdString();
    page->grab().save(tiventest::testOutputFile("vorrel", "vorrel-ageing.png"));
}

TEST_F(AgeingTestPage, auxScreensCycleThroughTheScreens)
{
    // Two more AUX outputs: three AUX screens over two screens.
    const auto slot = device->getSlot(4);
    for (uchar key : {9, 10}) {
        auto connector = slot->addConnector();
        auto aux = Strell::object_container<Model::Output>::create();
        aux->setKeyNo(key);
        aux->setName(QStringLiteral("AUX %1").arg(key));
        aux->setOutputType(Model::Output::AuxOutput);
        connector->tryUse();
        aux->addConnector(slot, connector);
        device->addOutput(aux);
    }
    configure();
    EXPECT_EQ(status(), "configurate end");
    const auto screens = device->getScreens();
    const auto auxScreens = device->getAuxScreens();
    ASSERT_EQ(auxScreens.size(), 3u);
    ASSERT_EQ(screens.size(), 2u);
    for (size_t k = 0; k < auxScreens.size(); ++k) {
        const auto layers = auxScreens[k]->getPGMLayers();
        ASSERT_EQ(layers.size(), 1u) << k;
        EXPECT_EQ(layers.front()->getName(), screens[k % 2]->getName() + "-PGM") << k;
    }
}

TEST_F(AgeingTestPage, auxScreensWithoutScreensAreLeftEmpty)
{
    // No output card: an AUX screen but no screen for it to show.
    device->removeSlot(device->getSlot(2));
    device->removeSlot(device->getSlot(3));
    configure();
    ASSERT_EQ(device->getAuxScreens().size(), 1u);
    EXPECT_TRUE(device->getAuxScreens().front()->getPGMLayers().empty());
    EXPECT_EQ(boxTexts(), QStringList{"no screens to save preset."});
    EXPECT_EQ(status(), "configurate failed");
}

TEST_F(AgeingTestPage, aFailedStepLeavesStartDisabled)
{
    const struct
    {
        const char* modelClass;
        int key;
        const char* warning;
    } cases[] = {{"Model::Input", 18, "reset input's color data failure"},
                 {"Model::Output", 20, "reset output's color data failure"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modelClass);
        configure();
        ASSERT_TRUE(button("StartTest")->isEnabled());
        Zelk::Widgets::testing::clearRecordedBoxes();
        Script script;
        script.when(Match().api(Api::Update).modelClass(c.modelClass).hasKey(c.key)).refuse("no");
        button("pushButton_config")->click();
        EXPECT_EQ(status(), "configurate failed");
        EXPECT_FALSE(button("StartTest")->isEnabled());
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
    }
}

TEST_F(AgeingTestPage, aRunTakesEachInputThenPlaysPresetsOneTwo128One)
{
    trimToThreeInputsAndOneScreen();
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_EQ(device->getScreens().size(), 1u);
    page->setIntervals(20, 30);
    control::CallRecorder::instance()->clear();
    // Every take waits longer than a tick: ticks must not run into each other.
    Script script;
    script.when(Match().api(Api::Update).modelClass("Model::Screen").hasKey(6)).delay(60);
    button("StartTest")->click();
    EXPECT_FALSE(button("StartTest")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !page->isRunning(); }));
    EXPECT_TRUE(button("StartTest")->isEnabled());
    EXPECT_TRUE(button("pushButton_config")->isEnabled());

    EXPECT_EQ(runOrder(), (QStringList{"take", "take", "preset 1", "take", "preset 2", "take", "pattern on", "preset 128",
                                  "take", "preset 1", "take"}));
    EXPECT_EQ(page->presetStep(), 4);
    EXPECT_EQ(page->findChild<QPushButton*>("pushButton_input1")->text(), "preset1");
}

// Start pressed again after a finished run, without configuring again: the first tick
// puts the inputs back (two takes: the presets' layers out, the first inputs in), then
// every input is taken and the presets play once more.
TEST_F(AgeingTestPage, aSecondRunAfterAFinishedOneTakesEveryInputAgainAndEnds)
{
    trimToThreeInputsAndOneScreen();
    configure();
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    control::CallRecorder::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    EXPECT_EQ(runOrder(), (QStringList{"take", "take", "take", "take", "preset 1", "take", "preset 2", "take",
                                       "pattern on", "preset 128", "take", "preset 1", "take"}));
}

// A run stopped in its take phase (the page left) and configured again starts over: every
// input is taken before the presets play.
TEST_F(AgeingTestPage, aRunStartedAgainAfterAStopTakesEveryInputFirst)
{
    trimToThreeInputsAndOneScreen();
    configure();
    page->setIntervals(20, 30);
    button("StartTest")->click();
    ASSERT_TRUE(waitFor([&] { return runOrder().contains("take"); }));
    page->stopTest();
    configure();
    ASSERT_EQ(status(), "configurate end");
    control::CallRecorder::instance()->clear();
    button("StartTest")->click();
    ASSERT_TRUE(waitFor([&] { return !page->isRunning(); }));
    EXPECT_EQ(runOrder(), (QStringList{"take", "take", "preset 1", "take", "preset 2", "take", "pattern on", "preset 128",
                                       "take", "preset 1", "take"}));
}

// A device that stopped answering while a preset step waited gets no record of that step:
// the run ends and the status line says why.
TEST_F(AgeingTestPage, aDeviceLostBeforeAPresetStepGetsNothingOfIt)
{
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    device->setSyncDataSuccess(false);
    control::CallRecorder::instance()->clear();
    page->slot_presetHandle();
    EXPECT_TRUE(requests().isEmpty()) << requests().join('\n').toStdString();
    expectStoppedForLostDevice();
}

// The last preset step (preset 1 again) still belongs to the run: what fails on it goes to
// the status line with no box to hold the unattended page up, a device lost on it ends the
// run as such, and the buttons come back only once the step has been sent.
TEST_F(AgeingTestPage, aFailureOnTheLastPresetStepEndsTheRunOnTheStatusLine)
{
    activateInputs(1);
    device->removeSlot(device->getSlot(3));
    const struct
    {
        const char* what;
        bool loseDevice;
        const char* status;
        bool startAfter;
        const char* picture;
    } cases[] = {
        // As after a device lost on any step: only the configuration is offered again.
        {"the device stops answering on the last preset load", true,
         "The device does not answer, the ageing test is stopped.", false, "vorrel-ageing-last-step-lost.png"},
        {"preset 1 has gone from the device before the last step", false, "play preset failed.", true,
         "vorrel-ageing-last-step-failed.png"},
    };
    // A box that shows is recorded (with whether it holds the page as the modal widget)
    // and closed, so that a run it would hold up goes on.
    QStringList modalBoxes;
    struct BoxGuard
    {
        ~BoxGuard() { ZW::testing::setShownHandler({}); }
    } guard;
    ZW::testing::setAutoAnswer(nullptr);
    ZW::testing::setShownHandler([&modalBoxes](ZW::FramelessMessageBox* box) {
        modalBoxes << box->text() + (QApplication::activeModalWidget() == box ? " (modal)" : "");
        box->reject();
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device->setSyncDataSuccess(true);
        configure();
        ASSERT_EQ(status(), "configurate end");
        bool preset128 = false, lastStep = false;
        int lastStepCalls = 0, heldCalls = 0;
        Script script;
        script.when(Match()).run([&](control::CallRecord& call) {
            const bool load = call.modelClass == "Model::Preset" && call.hasKey(4);
            if (load && call.valueOf(4)->text == "128")
                preset128 = true;
            // The last step begins by switching the test pattern off.
            if (preset128 && !lastStep && call.modelClass == "Model::Output" && call.hasKey(1)
                && call.valueOf(1)->text == "65535") {
                lastStep = true;
                if (!c.loseDevice)
                    device->removePreset(device->findPreset(1));
            }
            if (!lastStep)
                return;
            ++lastStepCalls;
            heldCalls += page->isRunning() && !button("StartTest")->isEnabled()
                         && !button("pushButton_config")->isEnabled();
            if (load && c.loseDevice)
                device->setSyncDataSuccess(false);
        });
        ASSERT_NO_FATAL_FAILURE(runToTheEnd());
        ASSERT_TRUE(lastStep);
        EXPECT_EQ(heldCalls, lastStepCalls) << "every request of the last step is sent while the run holds the buttons";
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(statusLabel()->styleSheet(), "color:red;");
        EXPECT_TRUE(modalBoxes.isEmpty()) << modalBoxes.join('\n').toStdString();
        EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('\n').toStdString();
        EXPECT_TRUE(button("pushButton_config")->isEnabled());
        EXPECT_EQ(button("StartTest")->isEnabled(), c.startAfter);
        EXPECT_EQ(page->presetStep(), 4);
        page->grab().save(tiventest::testOutputFile("vorrel", c.picture));
    }
}

// A run that lost the device leaves no trace on the next configuration once the device
// answers again: the test patterns go off on every output, not just until the first one.
TEST_F(AgeingTestPage, aConfigurationAfterALostRunReachesEveryOutput)
{
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    device->setSyncDataSuccess(false);
    page->slot_take();
    ASSERT_FALSE(page->isRunning());
    device->setSyncDataSuccess(true);
    configure();
    EXPECT_EQ(status(), "configurate end");
    EXPECT_EQ(requests().filter("Update Model::Output 1,4,5,6").size(), device->getOutputs().size());
}

// A take tick that finds no screen left ends the run and arms no further tick (which would
// bring the warning back as a box once the run is over).
TEST_F(AgeingTestPage, aTakeTickWithoutScreensStopsTheRunAndArmsNoFurtherTick)
{
    trimToThreeInputsAndOneScreen();
    configure();
    ASSERT_EQ(status(), "configurate end");
    ASSERT_NO_FATAL_FAILURE(startHeldRun());
    for (const auto& screen : device->getScreens())
        device->removeScreen(screen);
    page->slot_take();
    EXPECT_FALSE(page->isRunning());
    EXPECT_EQ(status(), "There is no screen on the device, the ageing test is stopped.");
    for (const QTimer* timer : page->findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
}

TEST_F(AgeingTestPage, aPresetStepNeverRunsInsideASlowTakeTick)
{
    activateInputs(3);
    configure();
    ASSERT_EQ(device->getScreens().size(), 2u);
    page->setIntervals(20, 30);
    control::CallRecorder::instance()->clear();
    Script script;
    script.when(Match().api(Api::Update).modelClass("Model::Screen").hasKey(6)).delay(60);
    button("StartTest")->click();
    ASSERT_TRUE(waitFor([&] { return !page->isRunning(); }));
    EXPECT_EQ(runOrder(), (QStringList{"take", "take", "take", "take", "preset 1", "take", "take", "preset 2", "take",
                                       "take", "pattern on", "preset 128", "take", "take", "preset 1", "take", "take"}));
}

TEST_F(AgeingTestPage, aRunWithNothingToTakeOnStopsAndSaysWhy)
{
    const struct
    {
        bool withDevice;
        const char* status;
    } cases[] = {{true, "There is no screen on the device, the ageing test is stopped."},
                 {false, "please add device."}};
    for (const auto& c : cases) {
        configure();
        ASSERT_EQ(status(), "configurate end");
        page->setIntervals(20, 30);
        for (const auto& screen : device->getScreens())
            device->removeScreen(screen);
        if (!c.withDevice)
            Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        control::CallRecorder::instance()->clear();
        button("StartTest")->click();
        ASSERT_TRUE(waitFor([&] { return !page->isRunning(); })) << c.status;
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(button("pushButton_config")->isEnabled());
        EXPECT_TRUE(runOrder().isEmpty());
        EXPECT_TRUE(boxTexts().isEmpty()) << "the status line tells, no box holds the page up";
        Model::object_brige::instance()->setActiveDevice(device);
    }
}

TEST_F(AgeingTestPage, pagesOfWindowsAreTurnedOneByOne)
{
    // 8 inputs and 2 screens fit one page: the button stays off.
    configure();
    EXPECT_FALSE(button("PageUp")->isEnabled());
    EXPECT_EQ(device->getMVR1()->getItems().size() + device->getMVR2()->getItems().size(), 10);
}

TEST_F(VorrelFixture, statisticsShowCountsPerInputSlotAndPort)
{
    SourceStatistics statistics;
    QTableWidget* table = statistics.table();
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Input 1");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Input 2");
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->verticalHeaderItem(3)->text(), "Port-4");

    Script script;
    script.when(Match().api(Api::Query).hasKey(26)).run([this](control::CallRecord&) {
        for (const auto& c : device->getSlot(0)->getConnectors())
            c->setLossSourceCnt(c->getPosition() + 3);
    });
    device->removeSlot(device->getSlot(1));
    statistics.slot_obtain();
    EXPECT_EQ(table->item(0, 0)->text(), "3");
    EXPECT_EQ(table->item(3, 0)->text(), "6");
    EXPECT_EQ(table->item(0, 1)->text(), "nullptr");

    script.reset();
    script.when(Match().api(Api::Query).hasKey(26)).refuse("offline");
    statistics.slot_obtain();
    EXPECT_EQ(table->item(3, 0)->text(), "6") << "a failed query keeps the numbers";

    script.reset();
    script.when(Match().api(Api::Update).modelClass("Model::Device").hasKey(25)).refuse("offline");
    statistics.slot_reset();
    ASSERT_NE(table->item(3, 0), nullptr);
    EXPECT_EQ(table->item(3, 0)->text(), "6") << "a refused reset keeps the numbers";

    script.reset();
    statistics.slot_reset();
    EXPECT_EQ(table->item(3, 0), nullptr);
    EXPECT_GE(firstIndex(requests(), "Update Model::Device 25"), 0);
}

TEST_F(VorrelFixture, statisticsTableFollowsTheDeviceOfEachFill)
{
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    SourceStatistics statistics;
    EXPECT_EQ(statistics.table()->columnCount(), 0);
    statistics.slot_obtain();
    EXPECT_TRUE(statistics.findChildren<Korvo::Widgets::WaitingDialog*>().isEmpty())
        << "without a device Obtain opens no busy dialog";
    Model::object_brige::instance()->setActiveDevice(device);
    Script script;
    control::testing::addQueries(script);
    statistics.slot_obtain();
    EXPECT_EQ(statistics.table()->columnCount(), 2);
    ASSERT_NE(statistics.table()->item(3, 1), nullptr);
    EXPECT_EQ(statistics.table()->item(3, 1)->text(), "0");
}

// The active device goes away while its counts are fetched: the answer fills nothing and
// the numbers shown before stay.
TEST_F(VorrelFixture, statisticsAnswerAfterTheActiveDeviceWentLeavesTheTable)
{
    SourceStatistics statistics;
    QTableWidget* table = statistics.table();
    Script script;
    script.when(Match().api(Api::Query).hasKey(26)).run([this](control::CallRecord&) {
        for (const auto& c : device->getSlot(0)->getConnectors())
            c->setLossSourceCnt(7);
    });
    statistics.slot_obtain();
    ASSERT_NE(table->item(0, 0), nullptr);
    ASSERT_EQ(table->item(0, 0)->text(), "7");

    script.reset();
    script.when(Match().api(Api::Query).hasKey(26)).run([this](control::CallRecord&) {
        for (const auto& c : device->getSlot(0)->getConnectors())
            c->setLossSourceCnt(9);
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    });
    statistics.slot_obtain();
    EXPECT_EQ(table->item(0, 0)->text(), "7");
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 2);
}

// The rows follow the widest input card; cards after the input range add none.
TEST_F(VorrelFixture, statisticsRowsFollowTheWidestInputCardOnly)
{
    const struct
    {
        int slot, connectors, rows;
    } cases[] = {{2, 6, 4}, {1, 6, 6}};
    for (const auto& c : cases) {
        const auto slot = device->getSlot(c.slot);
        while (int(slot->getConnectors().size()) < c.connectors)
            slot->addConnector();
        SourceStatistics statistics;
        EXPECT_EQ(statistics.table()->rowCount(), c.rows) << c.slot;
        EXPECT_EQ(statistics.table()->columnCount(), 2) << c.slot;
    }
}
