// The test panel's entry and exit, the interface test's walk and the plug-in's hidden
// mode in a main window.
#include <vorrel/ageingtest.h>
#include <shippedtheme.h>
#include <vorrel/interfacetest.h>
#include <vorrel/testpanelwidget.h>
#include <vorrel/vorrelplugin.h>

#include "vorrelfixture.h"

#include "fancytabwidget.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "testoutput.h"

#include <control/testing/script.h>
#include <coreplugin/modemanager.h>
#include <model/mvr.h>
#include <model/screen.h>
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using control::Api;
using control::testing::Match;
using control::testing::Script;
using Vorrel::Internal::InterfaceTest;
using Vorrel::Internal::TestPanelWidget;
using vorreltest::VorrelFixture;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace {

class TestPanelTest : public VorrelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        VorrelFixture::SetUp();
        panel = std::make_unique<TestPanelWidget>();
        panel->resize(1400, 860);
    }
    // A multiviewer card of four connectors, which the device lets switch its multiviewer.
    void makeMultiviewerSwitchable()
    {
        device->deviceConfig().mvrManualSwitch = 1;
        const auto slot = device->getSlot(4);
        while (slot->getConnectors().size() < 4)
            slot->addConnector();
        device->setMVREnabled(true);
    }
    std::shared_ptr<Model::Connector> connector(int slot, int position) const
    {
        return device->getSlot(slot)->getConnector(position);
    }
    int marked(int status) const
    {
        int n = 0;
        for (const auto& slot : device->getSlots())
            for (const auto& c : slot->getConnectors())
                n += c->getStatus() == status;
        return n;
    }

    std::unique_ptr<TestPanelWidget> panel;
};

} // namespace

TEST_F(TestPanelTest, entryAsksOnceClearsTheDeviceAndStartsTheInterfaceTest)
{
    makeMultiviewerSwitchable();
    const int outputs = device->getOutputs().size();
    QSignalSpy enabled(panel.get(), &TestPanelWidget::signal_enabledMode);
    panel->enterWindow();
    EXPECT_EQ(boxTexts().size(), 1);
    ASSERT_EQ(enabled.size(), 1);
    EXPECT_FALSE(enabled.front().front().toBool());
    const QStringList lines = requests();
    EXPECT_EQ(lines.count("Update Model::Output 1"), outputs) << "patterns off";
    EXPECT_GE(firstIndex(lines, "Update Model::Device 6"), 0) << lines.join('\n').toStdString();
    EXPECT_FALSE(device->getMVREnabled());
    EXPECT_TRUE(panel->interfaceButton()->isChecked());

    // The interface test on the first input: marked 2, the first free output 8, one
    // screen on that output with a full-screen layer of the input on PGM.
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);
    EXPECT_EQ(connector(2, 0)->getStatus(), 8);
    EXPECT_EQ(marked(2), 1);
    const auto screens = device->getScreens();
    ASSERT_EQ(screens.size(), 1u);
    const auto pgm = screens.front()->getPGMLayers();
    ASSERT_EQ(pgm.size(), 1u);
    EXPECT_EQ(pgm.front().first->getWindowRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(pgm.front().first->getLayerSource().second, 0);
    EXPECT_EQ(pgm.front().first->getKeyNo(), 0) << "the screen's first layer";
    panel->grab().save(tiventest::testOutputFile("vorrel", "vorrel-interface.png"));

    // Entering again while entered does not ask again.
    panel->enterWindow();
    EXPECT_EQ(boxTexts().size(), 1);
}

TEST_F(TestPanelTest, declinedEntryLeavesTheDeviceUntouched)
{
    answer = QMessageBox::No;
    QSignalSpy declined(panel.get(), &TestPanelWidget::signal_entryDeclined);
    panel->enterWindow();
    EXPECT_EQ(declined.size(), 1);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(device->getScreens().size(), 2u);
}

TEST_F(TestPanelTest, exitRestoresTheDeviceAndGoesOnPastAPresetItCannotRemove)
{
    panel->enterWindow();
    device->addPreset(7, Model::Preset::FromPGM)->setPresetName("Kept");
    device->addPreset(8, Model::Preset::FromPGM)->setPresetName("Gone");
    const QString stuck = device->getPresets().front()->getPresetName();
    device->getMVR1()->addItem(device->findInput(0));
    device->getMVR2()->addItem(device->findInput(0));
    Script script;
    script.when(Match().api(Api::Remove).modelClass("Model::Preset")).refuse("locked").times(1);
    Model::testing::MessageCapture log;
    QSignalSpy exited(panel.get(), &TestPanelWidget::signal_exitTestMode);
    QSignalSpy enabled(panel.get(), &TestPanelWidget::signal_enabledMode);
    panel->exitButton()->click();
    EXPECT_EQ(log.count(QtWarningMsg, "Remove Preset [" + stuck + "] failed!"), 1);
    EXPECT_EQ(exited.size(), 1);
    ASSERT_EQ(enabled.size(), 1);
    EXPECT_TRUE(enabled.front().front().toBool());
    EXPECT_TRUE(device->getScreens().empty());
    EXPECT_TRUE(device->getAuxScreens().empty());
    EXPECT_TRUE(device->getMVR1()->getItems().isEmpty());
    EXPECT_TRUE(device->getMVR2()->getItems().isEmpty());
    EXPECT_EQ(device->getPresets().size(), 1);
    EXPECT_EQ(marked(2) + marked(8), 0);
    EXPECT_TRUE(device->getMVREnabled());
}

TEST_F(TestPanelTest, nextWalksEveryConnectorAndWrapsReturnRunsIt)
{
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    // 8 inputs, 8 outputs, MVR 1's connector, the AUX output and MVR 2's connector: 17
    // more steps reach the AUX output, one more the last connector.
    for (int i = 0; i < 17; ++i)
        test->on_pushButton_next_clicked();
    EXPECT_EQ(connector(4, 1)->getStatus(), 2);
    EXPECT_TRUE(test->isOutputTest());
    EXPECT_EQ(device->getAuxScreens().size(), 1u);
    test->on_pushButton_next_clicked();
    EXPECT_EQ(connector(4, 2)->getStatus(), 2);
    EXPECT_TRUE(test->isOutputTest());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(test, &enter);
    EXPECT_EQ(connector(0, 0)->getStatus(), 2) << "wrapped to the first connector";
    EXPECT_FALSE(test->isOutputTest());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(test, &other);
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);
    EXPECT_EQ(marked(2), 1);
}

TEST_F(TestPanelTest, aClickAgainstTheDirectionChangesNothingAClickAlongItJumps)
{
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    control::CallRecorder::instance()->clear();
    test->slot_connectSelected(2, 1);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);

    test->slot_connectSelected(1, 2);
    EXPECT_EQ(connector(1, 2)->getStatus(), 2);
    EXPECT_EQ(marked(2), 1);
    EXPECT_EQ(test->currentSlot(), 1);
    EXPECT_EQ(test->currentConnector(), 3);
    const auto screens = device->getScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens.front()->getPGMLayers().front().first->getLayerSource().second,
              device->findInput(1, 2).data()->getKeyNo());

    // Along the output direction a click on an output card's connector tests that output
    // with the first input.
    for (int i = 0; i < 16 && !test->isOutputTest(); ++i)
        test->on_pushButton_next_clicked();
    ASSERT_TRUE(test->isOutputTest());
    test->slot_connectSelected(3, 1);
    EXPECT_EQ(connector(3, 1)->getStatus(), 2);
    EXPECT_EQ(marked(2), 1);
    const auto outputScreens = device->getScreens();
    ASSERT_EQ(outputScreens.size(), 1u);
    EXPECT_TRUE(outputScreens.front()->containsOutput(device->findOutput(3, 1)));
    ASSERT_EQ(outputScreens.front()->getPGMLayers().size(), 1u);
    EXPECT_EQ(outputScreens.front()->getPGMLayers().front().first->getLayerSource().second,
              device->getInputs().first().data()->getKeyNo());
}

// A click that arrives after the device has gone marks nothing and sends nothing.
TEST_F(TestPanelTest, aClickWithoutAnActiveDeviceDoesNothing)
{
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    const int before = connector(1, 2)->getStatus();
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    control::CallRecorder::instance()->clear();
    test->slot_connectSelected(1, 2);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(connector(1, 2)->getStatus(), before);
}

// Entering without an active device asks nothing, keeps the other modes open and sends
// nothing; the question still comes on the first entry with a device.
TEST_F(TestPanelTest, entryWithoutAnActiveDeviceAsksAndSendsNothing)
{
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    QSignalSpy enabled(panel.get(), &TestPanelWidget::signal_enabledMode);
    panel->enterWindow();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(enabled.isEmpty());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    Model::object_brige::instance()->setActiveDevice(device);
    panel->enterWindow();
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_EQ(enabled.size(), 1);
}

// The exit after the device has gone does nothing: the mode stays, nothing is sent, and
// the exit works again once a device is active.
TEST_F(TestPanelTest, exitWithoutAnActiveDeviceDoesNothing)
{
    panel->enterWindow();
    QSignalSpy exited(panel.get(), &TestPanelWidget::signal_exitTestMode);
    QSignalSpy enabled(panel.get(), &TestPanelWidget::signal_enabledMode);
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    control::CallRecorder::instance()->clear();
    panel->exitButton()->click();
    EXPECT_TRUE(exited.isEmpty());
    EXPECT_TRUE(enabled.isEmpty());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    Model::object_brige::instance()->setActiveDevice(device);
    panel->exitButton()->click();
    EXPECT_EQ(exited.size(), 1);
    EXPECT_TRUE(device->getScreens().empty());
}

// A click on a slot the device does not have (the panel may still draw a card the model
// has lost) marks nothing, sends nothing and leaves the walk where it was.
TEST_F(TestPanelTest, aClickOnASlotTheDeviceLacksDoesNothing)
{
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    constexpr int kMissingSlot = 9;
    ASSERT_FALSE(device->getSlot(kMissingSlot));
    const int slot = test->currentSlot();
    const int position = test->currentConnector();
    control::CallRecorder::instance()->clear();
    test->slot_connectSelected(kMissingSlot, 0);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);
    EXPECT_EQ(marked(2), 1);
    EXPECT_EQ(test->currentSlot(), slot);
    EXPECT_EQ(test->currentConnector(), position);
}

// The status a connector shows in the panel picture (not in the model).
static int drawnStatus(Quisp::DevicePanelGraphicsScene* scene, int slot, int position)
{
    Quisp::SubcardGraphicsItem* item = scene->findSubcardItem(slot);
    return item ? int(item->cardConnectors().value(quint8(position)).status) : -1;
}

TEST_F(TestPanelTest, thePanelPictureShowsTheMarksAndDrivesTheWalk)
{
    panel->show();
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    auto* view = test->findChild<Quisp::DevicePanelGraphicsView*>("graphicsView");
    ASSERT_TRUE(view);
    Quisp::DevicePanelGraphicsScene* scene = test->panelScene();
    ASSERT_EQ(view->scene(), scene);
    EXPECT_EQ(scene->getDeviceModelId(), device->getModelID());
    EXPECT_EQ(scene->getPanelItemTypes(), 62u);
    EXPECT_EQ(drawnStatus(scene, 0, 0), 2);
    EXPECT_EQ(drawnStatus(scene, 2, 0), 8);
    QCoreApplication::processEvents();
    const QImage picture = test->grab().toImage();
    Quisp::CaptionButtonsGraphicsItem* caption = scene->captionItem();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->visibleButtons(), int(Quisp::CaptionButtonsGraphicsItem::NextButton));
    const auto click = [&](const QPointF& scenePos) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(scenePos));
    };

    // Next on the panel moves the mark on the model and in the picture.
    click(caption->buttonRects().value(Quisp::CaptionButtonsGraphicsItem::NextButton).center());
    EXPECT_EQ(connector(0, 1)->getStatus(), 2);
    EXPECT_EQ(drawnStatus(scene, 0, 1), 2);
    EXPECT_EQ(drawnStatus(scene, 0, 0), 0);

    // A connector clicked on the panel is tested next.
    click(scene->findSubcardItem(1)->getConnectorRect(2).center());
    EXPECT_EQ(connector(1, 2)->getStatus(), 2);
    EXPECT_EQ(drawnStatus(scene, 1, 2), 2);
    EXPECT_EQ(drawnStatus(scene, 0, 1), 0);
    EXPECT_EQ(marked(2), 1);

    // A connector whose signal changes in the model is reloaded into the picture.
    connector(3, 1)->setStatus(8);
    ASSERT_NE(drawnStatus(scene, 3, 1), 8);
    emit Model::object_brige::instance()->signal_connectorSignalChanged(connector(3, 1));
    EXPECT_EQ(drawnStatus(scene, 3, 1), 8);
    emit Model::object_brige::instance()->signal_connectorSignalChanged(std::make_shared<Model::Connector>());

    picture.save(tiventest::testOutputFile("vorrel", "vorrel-interface-page.png"));
}

TEST_F(TestPanelTest, theChineseCatalogueTranslatesThePanel)
{
    QTranslator english;
    ASSERT_TRUE(english.load("vorrel_en", TIVEN_TRANSLATIONS_DIR));
    EXPECT_EQ(english.translate("Vorrel::Internal::TestPanelWidget", "exit"), "exit");
    QTranslator chinese;
    ASSERT_TRUE(chinese.load("vorrel_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&chinese);
    panel->retranslateUi();
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(panel->exitButton()->text(), QString::fromUtf8("退出"));
    EXPECT_EQ(panel->interfaceButton()->text(), QString::fromUtf8("接口测试"));
    EXPECT_EQ(chinese.translate("Vorrel::Internal::InterfaceTest", "Testing the interface, please wait."),
              QString::fromUtf8("正在测试接口，请稍候。"));
}

TEST_F(TestPanelTest, aDeviceWithNothingToTestEndsTheSearch)
{
    auto bare = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    for (int pos : {0, 2}) {
        auto slot = bare->addSlot(pos, Model::Slot::Other);
        slot->addConnector();
    }
    Model::object_brige::instance()->setActiveDevice(bare);
    Model::testing::MessageCapture log;
    panel->interfaceTest()->startTest();
    panel->interfaceTest()->on_pushButton_next_clicked();
    EXPECT_EQ(log.count(QtDebugMsg, "No connector of the device can be tested."), 2);
}

// A device that keeps its screens (it refuses their removal) keeps their outputs in use:
// the input is shown on the first free output, and that output carries the mark.
TEST_F(TestPanelTest, aDeviceThatKeepsItsScreensShowsTheInputOnTheFirstFreeOutput)
{
    Script script;
    script.when(Match().api(Api::Remove).modelClass("Model::Screen")).refuse("in use");
    panel->enterWindow();
    // Screens 1 and 2 hold outputs 0 to 5: output 6 is slot 3's connector 2.
    EXPECT_EQ(connector(0, 0)->getStatus(), 2);
    EXPECT_EQ(connector(3, 2)->getStatus(), 8);
    EXPECT_EQ(connector(2, 0)->getStatus(), 0);
    std::shared_ptr<Model::Screen> shown;
    for (const auto& screen : device->getScreens())
        if (screen->containsOutput(device->findOutput(3, 2)))
            shown = screen;
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->getPGMLayers().size(), 1u);
    EXPECT_EQ(shown->getPGMLayers().front().first->getLayerSource().second, 0);
}

// The step onto a multiviewer connector shows the first input full-size in that
// multiviewer alone, also on a model with a single multiviewer output.
TEST_F(TestPanelTest, theMultiviewerStepShowsTheFirstInputFullSizeInThatMultiviewer)
{
    panel->enterWindow();
    InterfaceTest* test = panel->interfaceTest();
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "one multiviewer output" : "two multiviewer outputs");
        if (single)
            device->deviceConfig().mvrConnectors = {qMakePair(quint8(0), quint8(4))};
        test->startTest();
        // 8 inputs and 8 outputs, then MVR 1's connector.
        for (int i = 0; i < 16; ++i)
            test->on_pushButton_next_clicked();
        EXPECT_EQ(connector(4, 0)->getStatus(), 2);
        EXPECT_TRUE(test->isOutputTest());
        EXPECT_TRUE(device->getScreens().empty());
        const auto windows = device->getMVR1()->getItems();
        ASSERT_EQ(windows.size(), 1);
        ASSERT_TRUE(windows.front()->getInputSource());
        EXPECT_EQ(windows.front()->getInputSource()->getKeyNo(), device->getInputs().first().data()->getKeyNo());
        EXPECT_EQ(windows.front()->getWindowRect(), QRect(0, 0, 1920, 1080));
        EXPECT_TRUE(device->getMVR2()->getItems().isEmpty());
    }
}

// A device without inputs still has its outputs walked and marked; nothing is built.
TEST_F(TestPanelTest, aDeviceWithoutInputsHasItsOutputsMarkedAndNothingBuilt)
{
    panel->enterWindow();
    for (const auto& input : device->getInputs())
        ASSERT_TRUE(device->removeInput(input));
    InterfaceTest* test = panel->interfaceTest();
    test->startTest();
    EXPECT_EQ(connector(2, 0)->getStatus(), 2);
    EXPECT_TRUE(test->isOutputTest());
    EXPECT_TRUE(device->getScreens().empty());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(test, &enter);
    EXPECT_EQ(connector(2, 1)->getStatus(), 2);
    EXPECT_EQ(marked(2), 1);
    EXPECT_EQ(marked(8), 0);
}

TEST_F(TestPanelTest, theAgeingPageSwitchesTheMultiviewerOn)
{
    makeMultiviewerSwitchable();
    panel->enterWindow();
    ASSERT_FALSE(device->getMVREnabled());
    panel->ageingButton()->click();
    EXPECT_TRUE(device->getMVREnabled());
    EXPECT_TRUE(device->getScreens().empty());
    panel->grab().save(tiventest::testOutputFile("vorrel", "vorrel-panel-ageing.png"));
}

// Each button runs only its own page: the interface test is not started on the way to the
// ageing test, and coming back with the multiviewer on clears the screens, the first
// multiviewer's windows and the presets, quietly past a preset the device keeps.
TEST_F(TestPanelTest, eachPageSwitchRunsOnlyItsOwnPage)
{
    makeMultiviewerSwitchable();
    panel->enterWindow();
    control::CallRecorder::instance()->clear();
    panel->ageingButton()->click();
    ASSERT_TRUE(device->getMVREnabled());
    EXPECT_EQ(firstIndex(requests(), "Create Model::Screen"), -1) << requests().join('\n').toStdString();
    EXPECT_EQ(firstIndex(requests(), "Create Model::Layer"), -1);

    const Model::weak_RInput input = device->findInput(0);
    device->getMVR1()->addItem(input);
    device->getMVR2()->addItem(input);
    const int firstWindows = device->getMVR1()->getItems().size();
    device->addPreset(7, Model::Preset::FromPGM)->setPresetName("Kept");
    device->addPreset(8, Model::Preset::FromPGM)->setPresetName("Gone");
    Script script;
    script.when(Match().api(Api::Remove).modelClass("Model::Preset")).refuse("locked").times(1);
    Model::testing::MessageCapture log;
    control::CallRecorder::instance()->clear();
    panel->interfaceButton()->click();
    EXPECT_FALSE(device->getMVREnabled());
    EXPECT_TRUE(device->getMVR1()->getItems().isEmpty());
    EXPECT_EQ(requests().count("Remove Model::MVRItem"), firstWindows) << "only the first multiviewer's windows are removed";
    EXPECT_EQ(device->getPresets().size(), 1);
    EXPECT_EQ(log.countContaining(QtWarningMsg, "Remove Preset"), 0) << "failures are logged only at the exit";
    EXPECT_EQ(connector(0, 0)->getStatus(), 2) << "the interface test starts again";
    panel->grab().save(tiventest::testOutputFile("vorrel", "vorrel-panel-back-to-interface.png"));
}

// The plug-in's hidden mode in a main window.
class VorrelModeTest : public VorrelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        VorrelFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        settings = new QSettings(dir.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(settings);
        window = new Core::Internal::MainWindow;
        ASSERT_TRUE(window->init(nullptr));
        home.setId("Home");
        home.setPriority(800);
        PluginManager::addObject(&home);
        plugin = new Vorrel::VorrelPlugin;
        ASSERT_TRUE(plugin->initialize({}, nullptr));
        Core::ModeManager::activateMode("Home");
    }
    void TearDown() override
    {
        if (otherAdded)
            PluginManager::removeObject(&other);
        plugin->aboutToShutdown();
        delete plugin;
        PluginManager::removeObject(&home);
        delete window;
        delete settings;
        VorrelFixture::TearDown();
    }
    bool tabVisible() const
    {
        auto* bar = window->body()->tabBar();
        for (int i = 0; i < Core::ModeManager::modeCount(); ++i)
            if (bar->tabId(i) == Id("Vorrel"))
                return bar->isTabVisible(i);
        return false;
    }

    // An ordinary mode after the first one, "Other".
    void addOtherMode()
    {
        other.setId("Other");
        other.setPriority(500);
        PluginManager::addObject(&other);
        otherAdded = true;
    }

    PluginManager manager;
    QTemporaryDir dir;
    QSettings* settings = nullptr;
    Core::Internal::MainWindow* window = nullptr;
    Core::IMode home;
    Core::IMode other;
    bool otherAdded = false;
    Vorrel::VorrelPlugin* plugin = nullptr;
};

TEST_F(VorrelModeTest, hiddenUntilActivatedOnePanelAndExitHidesItAgain)
{
    EXPECT_FALSE(tabVisible());
    EXPECT_EQ(plugin->mode()->priority(), 300);
    EXPECT_EQ(plugin->mode()->propertyPopupSubWidget(), nullptr);

    Core::ModeManager::activateMode("Vorrel");
    Vorrel::Internal::TestPanelWidget* first = plugin->panel();
    ASSERT_NE(first, nullptr);
    Core::ModeManager::activateMode("Vorrel");
    EXPECT_EQ(plugin->panel(), first);
    EXPECT_TRUE(tabVisible());
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Vorrel"));
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Vorrel.Central"));

    first->exitButton()->click();
    EXPECT_FALSE(tabVisible());
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Home"));
    EXPECT_FALSE(Core::ModeManager::existCenterWidget("Vorrel.Central"));
}

TEST_F(VorrelModeTest, aRunningAgeingTestKeepsTheModeADeclinedEntryLeavesIt)
{
    Core::ModeManager::activateMode("Vorrel");
    auto* ageing = plugin->panel()->ageingTest();
    device->setMVREnabled(true);
    ageing->resetPage();
    ageing->findChild<QPushButton*>("pushButton_config")->click();
    ageing->setIntervals(60000, 60000);
    ageing->findChild<QPushButton*>("StartTest")->click();
    ASSERT_TRUE(ageing->isRunning());
    QString reason;
    EXPECT_FALSE(plugin->mode()->toggleEnable(reason));
    EXPECT_FALSE(reason.isEmpty());
    plugin->panel()->leaveWindow();
    EXPECT_FALSE(ageing->isRunning()) << "any other way out stops the run";
    EXPECT_TRUE(plugin->mode()->toggleEnable(reason));

    plugin->panel()->exitButton()->click();
    answer = QMessageBox::No;
    Core::ModeManager::activateMode("Vorrel");
    ASSERT_TRUE(waitFor([&] { return Core::ModeManager::currentMode() == Id("Home"); }, 5000));
    EXPECT_FALSE(tabVisible());
}

TEST_F(VorrelModeTest, keepsTheDeviceToolBarAndADeclinedEntryGoesBackToTheModeItLeft)
{
    // A second ordinary mode after the first: going back must not just fall to the first.
    addOtherMode();
    Core::ModeManager::activateMode("Vorrel");
    ASSERT_EQ(Core::ModeManager::currentMode(), Id("Vorrel"));
    EXPECT_TRUE(window->body()->isDeviceToolBarVisible()) << "the test mode works on the active device";
    EXPECT_FALSE(window->body()->isNavigationFrameVisible()) << "the test mode has no navigation bar";
    plugin->panel()->exitButton()->click();

    Core::ModeManager::activateMode("Other");
    ASSERT_EQ(Core::ModeManager::currentMode(), Id("Other"));
    answer = QMessageBox::No;
    Core::ModeManager::activateMode("Vorrel");
    ASSERT_TRUE(waitFor([&] { return Core::ModeManager::currentMode() != Id("Vorrel"); }, 5000));
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Other"));
    EXPECT_FALSE(tabVisible());
}

// Entered from another mode without a device, the mode asks nothing; activated again once a
// device is active, it asks, and a declined entry still goes back to the mode it left.
TEST_F(VorrelModeTest, aDeclinedEntryWhileShownGoesBackToTheModeLeftBefore)
{
    addOtherMode();
    Core::ModeManager::activateMode("Other");
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    Core::ModeManager::activateMode("Vorrel");
    ASSERT_EQ(Core::ModeManager::currentMode(), Id("Vorrel"));
    EXPECT_TRUE(boxTexts().isEmpty());

    Model::object_brige::instance()->setActiveDevice(device);
    answer = QMessageBox::No;
    Core::ModeManager::activateMode("Vorrel");
    EXPECT_EQ(boxTexts().size(), 1);
    ASSERT_TRUE(waitFor([&] { return Core::ModeManager::currentMode() != Id("Vorrel"); }, 5000));
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Other"));
    EXPECT_FALSE(tabVisible());
}

// The instance is the plug-in last made; one going leaves a newer one in place, and the last
// one going leaves none (nothing points at a deleted plug-in).
TEST(VorrelPluginInstance, followsTheNewestPluginAndIsClearedWhenItGoes)
{
    auto* first = new Vorrel::VorrelPlugin;
    EXPECT_EQ(Vorrel::VorrelPlugin::instance(), first);
    auto* second = new Vorrel::VorrelPlugin;
    EXPECT_EQ(Vorrel::VorrelPlugin::instance(), second);
    delete first;
    EXPECT_EQ(Vorrel::VorrelPlugin::instance(), second);
    delete second;
    EXPECT_EQ(Vorrel::VorrelPlugin::instance(), nullptr);
}
