// The "Device Test" page: its result tree, the device choice, the self-test run with the
// diagnostics step, and the plug-in's registration in the settings section.
#include "brimskpagefixture.h"
#include <brimsk/brimskplugin.h>
#include <shippedtheme.h>
#include <brimsk/brimskwidget.h>

#include "mainwindow.h"

#include <control/callrecorder.h>
#include <control/testing/behaviours.h>
#include <control/testing/deviceread.h>
#include <control/testing/script.h>
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/waitingdialog.h>
#include <custel/custelmodemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include "custelpluginfixture.h"
#include "modelfixture.h"
#include "testoutput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

using Brimsk::Internal::BrimskWidget;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;
using brimsktest::board;
using brimsktest::reading;
namespace ZW = Zelk::Widgets;

namespace {

// The tree's value and state columns hold widgets, not item text, so they are read through
// itemWidget(). The result is null when the cell has no widget or the widget is not a QLabel; most
// callers dereference it at once, so a missing label crashes the test instead of failing it.
QLabel* label(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    return qobject_cast<QLabel*>(tree->itemWidget(row, column));
}

// Adds nothing to the shared fixture; it gives the page tests their own suite name and serves as
// the base of the diagnostics fixture below.
class BrimskPageTest : public brimsktest::BrimskPageFixture
{
};

} // namespace

// Feeds one record with five boards and checks the rows built from it: one top-level row per board
// that can be placed, one child per reading. Rows come in the order of the groups, and within a
// group in the order of the record.
TEST_F(BrimskPageTest, treeRowsFollowTheRecord)
{
    // Card names come from the device model's sub-card lists for models the catalogue knows.
    Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
    config.inputSubCards = {{0x102, true, "HDMI In"}};
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    // The name in the device's configuration is not enough: the card's model must also be in the
    // catalogue for its kind of slot, or the row would read just "(In2)", as the next test shows.
    Model::ConnectorConfig::instance()->registerSubCard(Model::ConnectorConfig::InputSubCards, {0x102, true});

    auto widget = page();
    s_DeviceDiagnostics record;
    // Three special cases in one group: a board without readings, a reading whose third argument 0
    // makes its state false, and the code -1, which has no name.
    record.mainControl = {board(0, {}), board(0, {reading(4, "M1"), reading(9, "B2", 0), reading(-1, "n")})};
    record.inputCard = {board(1, {reading(19, "A"), reading(25, "x")}), board(9, {reading(0, "gone")})};
    record.otherInfo = {board(0, {reading(3, "t")})};
    widget->setRecord(record);
    widget->rebuildTree();
    // The second build must replace the rows of the first. If it appended, the count below would
    // be 8 and not 4.
    widget->rebuildTree();

    QTreeWidget* tree = widget->tree();
    // Of the five boards, two main controls, the card in slot 1 and the "other" board remain; the
    // card with slot index 9 is dropped.
    ASSERT_EQ(tree->topLevelItemCount(), 4) << "the card in a slot the device lacks gets no row";
    QTreeWidgetItem* empty = tree->topLevelItem(0);
    EXPECT_EQ(empty->text(0), "mainControl");
    EXPECT_EQ(empty->data(0, Qt::UserRole).toString(), "UpDataItemRoot");
    // A board without readings still gets a row: a dash as its value and a true state, since
    // nothing in it is false. The two leading spaces are part of each label's text.
    EXPECT_EQ(label(tree, empty, 1)->text(), "  -");
    EXPECT_EQ(label(tree, empty, 2)->text(), "  true");
    EXPECT_EQ(empty->childCount(), 0);

    QTreeWidgetItem* main = tree->topLevelItem(1);
    // The board's row joins the values of its signature readings, here codes 4 and 9, one to a
    // line. The value "n" of code -1 is left out.
    EXPECT_EQ(label(tree, main, 1)->text(), "  M1\n  B2");
    // One false reading is enough to make the whole board false: code 9 has state 0, though code 4
    // is fine.
    EXPECT_EQ(label(tree, main, 2)->text(), "  false");
    // The look of a state hangs on a dynamic property: FirmwareUpgradeLabelError for false,
    // FirmwareUpgradeLabel for true. The names must match what the theme's style sheet selects.
    EXPECT_TRUE(label(tree, main, 2)->property("FirmwareUpgradeLabelError").toBool());
    ASSERT_EQ(main->childCount(), 3);
    EXPECT_EQ(main->child(0)->text(0), "MCUFirmwareSignature");
    EXPECT_EQ(label(tree, main->child(0), 1)->text(), "  M1") << "a known reading shows its value";
    EXPECT_EQ(label(tree, main->child(0), 2)->text(), "  true");
    EXPECT_EQ(main->child(0)->data(0, Qt::UserRole).toString(), "SubItem");
    EXPECT_EQ(main->child(1)->text(0), "BackCard_mcu");
    EXPECT_EQ(label(tree, main->child(1), 2)->text(), "  false");
    EXPECT_TRUE(label(tree, main->child(1), 2)->property("FirmwareUpgradeLabelError").toBool());
    EXPECT_TRUE(label(tree, main->child(0), 2)->property("FirmwareUpgradeLabel").toBool());
    // A reading without a known name keeps its row but shows a dash for both name and value, so
    // "n" never reaches the screen.
    EXPECT_EQ(main->child(2)->text(0), "-");
    EXPECT_EQ(label(tree, main->child(2), 1)->text(), "  -");

    QTreeWidgetItem* card = tree->topLevelItem(2);
    // Slots are counted from 0 in the record and from 1 on the page: slot index 1 becomes "In2".
    EXPECT_EQ(card->text(0), "HDMI In(In2)");
    EXPECT_EQ(label(tree, card, 1)->text(), "  A\n  ");
    EXPECT_EQ(card->child(1)->text(0), "-");
    EXPECT_EQ(label(tree, card->child(1), 1)->text(), "  -");
    // Code 25 has no name and no value on the page, yet its state is still shown.
    EXPECT_EQ(label(tree, card->child(1), 2)->text(), "  true");

    QTreeWidgetItem* other = tree->topLevelItem(3);
    EXPECT_EQ(other->text(0), "Other");
    // The "other" row never gathers its readings' values; the 3 "t" is found in its child row
    // alone, under the name "floortem".
    EXPECT_EQ(label(tree, other, 1)->text(), "  -");
    EXPECT_EQ(other->child(0)->text(0), "floortem");

    widget->resize(900, 600);
    widget->grab().save(tiventest::testOutputFile("brimsk", "brimsk-tree.png"));
}

// A card's name comes with its row only when the catalogue lists the card's model for
// that kind of slot (an output slot's card may be listed as an AUX card); otherwise the
// row names the slot alone.
TEST_F(BrimskPageTest, aCardRowNamesOnlyACardTheCatalogueLists)
{
    Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
    // Card 0x102 is in the device's configuration but is deliberately not registered in the
    // catalogue. The test therefore needs a catalogue that starts without it; an entry left over
    // from elsewhere would bring the name back.
    config.inputSubCards = {{0x102, true, "HDMI In"}};
    config.outputSubCards = {{0x103, true, "HDMI Out"}};
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    // The output card is registered as an AUX card, not as an output card, and must still be found
    // for an output slot.
    Model::ConnectorConfig::instance()->registerSubCard(Model::ConnectorConfig::AuxSubCards, {0x103, true});

    auto widget = page();
    s_DeviceDiagnostics record;
    record.inputCard = {board(1, {reading(18, "A")})};
    record.outputCard = {board(2, {reading(18, "B")})};
    widget->setRecord(record);
    widget->rebuildTree();
    QTreeWidget* tree = widget->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "(In2)");
    // Slot indexes run on from the inputs to the outputs: index 1 is the second input, and index 2
    // is already the first output, "Out1".
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "HDMI Out(Out1)");
    widget->resize(900, 600);
    widget->grab().save(tiventest::testOutputFile("brimsk", "brimsk-card-rows.png"));
}

// Two listed devices show the same text in the box, so the text cannot tell them apart. The serial
// number decides which one the active device stands for.
TEST_F(BrimskPageTest, listsSelfTestDevicesAndChoosesTheActiveOneByAddressAndSerial)
{
    // A second device of the same model and text (the same address over another link),
    // and one whose model has no self-test.
    auto twin = Model::testing::makeDemoDevice();
    // The serial number is the difference the choice rests on; address and model stay equal to
    // those of the fixture's device.
    twin->setSN("DEMO0002");
    auto plain = std::make_shared<Model::Device>(quint16(0x1234));
    plain->setIPAddress("192.168.0.12");
    Model::DeviceList::instance()->append(twin);
    Model::DeviceList::instance()->append(plain);
    ASSERT_EQ(twin->getDeviceInfo(), device->getDeviceInfo()) << "the case needs two equal texts";
    // Must come before the page is made, because the page picks its device from the active one
    // while it is being set up.
    Model::object_brige::instance()->setActiveDevice(twin);

    auto widget = page();
    // Three devices are in the list but two in the box: the one of model 0x1234 is left out.
    EXPECT_EQ(widget->deviceCombo()->count(), 2);
    EXPECT_EQ(widget->selectedDevice(), twin);

    // The choice works in both directions: picking an entry in the box also makes that device the
    // active one for the rest of the program.
    widget->deviceCombo()->setCurrentIndex(0);
    EXPECT_EQ(widget->selectedDevice(), device);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), device);
}

// Two runs on one page. The first fills tree, record and file; the second, with the device
// offline, must end with tree and record empty and send nothing.
TEST_F(BrimskPageTest, aRunFillsTheTreeAndWritesTheFileAnOfflineDeviceOnlyClearsIt)
{
    Script script;
    control::testing::addSelfTest(script);
    auto widget = page();
    // The run is finished when click() returns, so the results can be checked right away without
    // waiting.
    widget->testButton()->click();
    EXPECT_GT(widget->tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(QFile::exists(files.filePath("192.168.0.10/192.168.0.10_diagnostics.json")));
    widget->resize(900, 600);
    widget->grab().save(tiventest::testOutputFile("brimsk", "brimsk-page.png"));

    device->setDeviceOnlineFlag(false);
    // Drops the calls of the first run, so that the size of 0 below speaks for the offline click
    // alone.
    control::CallRecorder::instance()->clear();
    widget->testButton()->click();
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(widget->record().mainControl.size(), 0) << "no earlier result survives a run";
}

TEST_F(BrimskPageTest, aRunShowsTheDevicesProgressAndARefusalFromTheButtonIsReported)
{
    // Sets the starting point for the first text, "0%"; the handler then raises it to 40 in the
    // middle of the request.
    device->setDeivceTotalProgress(0);
    QStringList shown;
    // Declared before the handler, which captures it by reference, and filled in once the page
    // exists. It must be set before the click, as the handler dereferences it.
    Korvo::Widgets::WaitingDialog* waiting = nullptr;
    // The device moves its progress on while it tests, then refuses the request.
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString& error) {
        // Lets every request pass except the one whose first record has key 22, the self-test
        // request.
        if (records.empty() || !records.front().hasKey(22))
            return true;
        shown << waiting->informativeText();
        device->setDeivceTotalProgress(40);
        // The text is read straight after the progress changes, with no event loop in between, so
        // the dialog has to follow the device's change at once.
        shown << waiting->informativeText();
        error = QStringLiteral("busy");
        // Returning false with an error text refuses the request, which leads to the warning box
        // and the empty tree checked below.
        return false;
    });
    auto widget = page();
    waiting = widget->findChild<Korvo::Widgets::WaitingDialog*>();
    ASSERT_NE(waiting, nullptr);
    widget->testButton()->click();
    EXPECT_EQ(shown, (QStringList{"Getting self test information, please wait. 0%",
                                  "Getting self test information, please wait. 40%"}));
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(boxes(),
              QStringList{"Waring: Error in self-test process, failed to enter the automatic test module!"});
    EXPECT_TRUE(waiting->isHidden());

    // A later change of the device no longer touches the page.
    device->setDeivceTotalProgress(70);
    // The dialog is cut off from the device once the run is over; if it were still connected, the
    // text would now contain "70%".
    EXPECT_FALSE(waiting->informativeText().contains("70%"));
    // The handler holds references to this test's local variables, so it must be taken out before
    // they go out of scope.
    control::CallRecorder::instance()->resetHandler();
}

// What a refusal leaves behind depends on the progress: with 0 the device stays out of diagnostics
// mode, with 55 it counts as under way and ends up in it.
TEST_F(BrimskPageTest, aRefusedRequestWarnsAndLeavesADeviceUnderWayInDiagnosticsMode)
{
    for (const int progress : {0, 55}) {
        SCOPED_TRACE(progress);
        // The second pass must not inherit the mode of the first, or the check at the end would
        // prove nothing.
        device->setDeviceDiagnosticsMode(false);
        device->setDeivceTotalProgress(quint8(progress));
        // Recorded boxes add up over the passes; without this the second one would find two
        // warnings.
        ZW::testing::clearRecordedBoxes();
        Script script;
        script.when(Match().api(Api::Update).hasKey(22)).refuse("busy");
        auto widget = page();
        widget->testButton()->click();
        EXPECT_EQ(boxes(),
                  QStringList{"Waring: Error in self-test process, failed to enter the automatic test module!"});
        EXPECT_EQ(device->getDeviceDiagnosticsMode(), progress != 0);
    }
}

// A value of several lines makes its row as tall as its label, in the shipped look, and
// the rows follow each other without overlapping; a false state is drawn in the theme's
// error colour.
TEST_F(BrimskPageTest, aRowIsAsTallAsItsValueAndNoRowRunsIntoTheNext)
{
    auto widget = page();
    s_DeviceDiagnostics record;
    record.mainControl = {board(0, {reading(4, "MCU V1.0.3"), reading(9, "BackCard V2.1", 0)})};
    record.ARMControl = {board(0, {reading(18, "ARM V3.2"), reading(19, "MCU V1.1")})};
    record.inputCard = {board(0, {reading(18, "A"), reading(19, "B"), reading(20, "C")})};
    record.otherInfo = {board(0, {reading(0, "25C")})};
    widget->resize(900, 600);
    // Row rectangles and label positions exist only after a layout, so the page is sized, shown
    // and given its events before anything is measured.
    widget->show();
    QCoreApplication::processEvents();
    // Built while the page shows, as after a run.
    widget->setRecord(record);
    widget->rebuildTree();
    QTreeWidget* tree = widget->tree();
    // A child of a collapsed row has no rectangle, so all rows are opened before they are
    // measured.
    tree->expandAll();
    QCoreApplication::processEvents();

    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        rows << tree->topLevelItem(i);
        for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
            rows << tree->topLevelItem(i)->child(c);
    }
    // Four boards with 2, 2, 3 and 1 readings give 4 + 8 = 12 rows.
    ASSERT_EQ(rows.size(), 12);
    // Starting at -1 lets the first row begin at 0, since the check asks for a top of at least
    // lastBottom + 1.
    int lastBottom = -1;
    for (QTreeWidgetItem* row : rows) {
        const QRect rect = tree->visualItemRect(row);
        for (int column : {1, 2}) {
            QLabel* shown = label(tree, row, column);
            ASSERT_TRUE(shown);
            EXPECT_GE(shown->height(), shown->sizeHint().height()) << row->text(0).toStdString();
            EXPECT_EQ(shown->geometry().top(), rect.top()) << row->text(0).toStdString();
        }
        // QRect::bottom() is the last line inside the rectangle: a row from 0 to 19 must be
        // followed by one that starts at 20 or later.
        EXPECT_GE(rect.top(), lastBottom + 1) << row->text(0).toStdString();
        lastBottom = rect.bottom();
    }
    QLabel* threeLines = label(tree, tree->topLevelItem(2), 1);
    EXPECT_EQ(threeLines->text(), "  A\n  B\n  C");
    // Three lines of text must take more than two line heights; a row kept at one line's height
    // would cut the value off.
    EXPECT_GT(tree->visualItemRect(tree->topLevelItem(2)).height(), 2 * threeLines->fontMetrics().height());

    QLabel* error = label(tree, tree->topLevelItem(0), 2);
    ASSERT_TRUE(error->property("FirmwareUpgradeLabelError").toBool());
    EXPECT_EQ(error->palette().color(QPalette::WindowText), QColor("#d63434"));
    EXPECT_NE(label(tree, tree->topLevelItem(1), 2)->palette().color(QPalette::WindowText), QColor("#d63434"));
    widget->grab().save(tiventest::testOutputFile("brimsk", "brimsk-tree-rows.png"));
}

// Diagnostics mode on entry: the run, the group checks and the way on.
class BrimskDiagnosticsTest : public BrimskPageTest
{
protected:
    // The order matters: the theme comes before any widget, the settings before the main window
    // that is set up with them, and the Vorrel mode after the window, so that there is a mode to
    // switch to. Diagnostics mode is switched on last, for each test to start in it.
    void SetUp() override
    {
        tiventest::useShippedTheme();
        BrimskPageTest::SetUp();
        settings = new QSettings(files.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(settings);
        window = new Core::Internal::MainWindow;
        ASSERT_TRUE(window->init(nullptr));
        vorrel.setId("Vorrel");
        vorrel.setPriority(300);
        PluginManager::addObject(&vorrel);
        device->setDeviceDiagnosticsMode(true);
    }
    // Takes things down in reverse. Vorrel is a member and not owned by the manager, so it is
    // withdrawn before the window goes, and the manager lets go of the settings before they are
    // deleted.
    void TearDown() override
    {
        PluginManager::removeObject(&vorrel);
        delete window;
        PluginManager::setSettings(nullptr);
        delete settings;
        settings = nullptr;
        BrimskPageTest::TearDown();
    }

    // As a member it is built before SetUp() runs and its static calls are used; vorrel, declared
    // later, is destroyed before it.
    PluginManager manager;
    QSettings* settings = nullptr;
    Core::Internal::MainWindow* window = nullptr;
    Core::IMode vorrel;
};

TEST_F(BrimskDiagnosticsTest, normalGroupsEndDiagnosticsModeAndNextEntersTheTestMode)
{
    Script script;
    control::testing::addSelfTest(script);
    auto widget = page();
    // Entering the page with the device in diagnostics mode starts the run by itself, without a
    // click on the button. The fixture answers the box with "Next", which leads to the Vorrel
    // mode.
    widget->enterWindow();
    EXPECT_EQ(boxes(), QStringList{"Info: If the self-test result is normal, click NEXT to enter the automatic "
                                       "test module."});
    EXPECT_FALSE(device->getDeviceDiagnosticsMode());
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Vorrel"));
}

// Two groups are abnormal, but the check must stop at one warning. Unlike a failed run, an
// abnormal result still ends diagnostics mode.
TEST_F(BrimskDiagnosticsTest, anAbnormalGroupWarnsOnceAndEndsDiagnosticsMode)
{
    Script script;
    // Stands in for the device's answer: the result is put on the device while the request is
    // being handled, so the page finds it when the request returns.
    script.when(Match().api(Api::Update).hasKey(22)).run([this](control::CallRecord&) {
        s_DeviceDiagnostics record;
        record.inputCard = {board(0, {reading(0, "1.0", 0)})};
        record.outputCard = {board(2, {reading(0, "1.0", 0)})};
        device->setDeviceDiagnostics(record);
    });
    auto widget = page();
    widget->enterWindow();
    EXPECT_EQ(boxes(), QStringList{"Waring: Abnormal self-test result, failed to enter the automatic test module!"});
    EXPECT_FALSE(device->getDeviceDiagnosticsMode());
    EXPECT_NE(Core::ModeManager::currentMode(), Id("Vorrel"));
}

// A refused request, or an answer without any reading, has nothing to pass: one warning,
// no "Next", and the device stays in diagnostics mode for a retry.
TEST_F(BrimskDiagnosticsTest, aRunThatFailsOrBringsNoReadingsWarnsOnceAndOffersNoNext)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "no readings");
        ZW::testing::clearRecordedBoxes();
        device->setDeviceDiagnosticsMode(true);
        // An earlier good result must not stand in for this run.
        device->setDeviceDiagnostics(s_DeviceDiagnostics());
        device->setDeivceTotalProgress(100);
        Script script;
        auto& rule = script.when(Match().api(Api::Update).hasKey(22));
        if (refused)
            rule.refuse("busy");
        else
            rule.run([this](control::CallRecord&) {
                s_DeviceDiagnostics record;
                // The group is not empty, but its board holds no reading. The check must count
                // readings, not boards, to see this as a failed run.
                record.mainControl = {board(0, {})};
                device->setDeviceDiagnostics(record);
            });
        auto widget = page();
        widget->enterWindow();
        EXPECT_EQ(boxes(),
                  QStringList{"Waring: Error in self-test process, failed to enter the automatic test module!"});
        EXPECT_TRUE(device->getDeviceDiagnosticsMode());
        EXPECT_NE(Core::ModeManager::currentMode(), Id("Vorrel"));
    }
}

// The plug-in in the settings section.
class BrimskPluginTest : public Model::testing::CustelPluginFixture<Brimsk::BrimskPlugin>
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        CustelPluginFixture::SetUp();
    }
    // Looks the mode up in the settings section, so it must not be called once custel has been
    // deleted.
    bool listed() const { return custel->findMode("Brimsk") != nullptr; }
};

// Follows the listing through a chain of active devices: none yet, one without the self-test, then
// two with it.
TEST_F(BrimskPluginTest, thePageFollowsTheActiveDevicesSelfTestFlag)
{
    ASSERT_TRUE(listed()) << "listed before any device is known";
    EXPECT_EQ(plugin->mode()->priority(), 593);
    EXPECT_EQ(plugin->mode()->displayName(), "Device Test");
    EXPECT_TRUE(plugin->mode()->hasKestrin());
    EXPECT_FALSE(plugin->mode()->hasDeviceToolBar());

    auto plain = std::make_shared<Model::Device>(quint16(0x1234));
    Model::object_brige::instance()->setActiveDevice(plain);
    EXPECT_FALSE(listed());

    auto demo = Model::testing::makeDemoDevice();
    Model::object_brige::instance()->setActiveDevice(demo);
    auto twin = Model::testing::makeDemoDevice();
    Model::object_brige::instance()->setActiveDevice(twin);
    // Two devices with the self-test in a row must not list the page twice.
    EXPECT_EQ(custel->modes().count(Id("Brimsk")), 1);
}

TEST_F(BrimskPluginTest, aDeviceChangeDuringTheShutDownMakesNoModeAgain)
{
    EXPECT_EQ(Brimsk::BrimskPlugin::instance(), plugin);
    // Ends the mode but leaves the plug-in alive and reachable by signals, which is the state the
    // device change below has to cope with.
    plugin->aboutToShutdown();
    ASSERT_EQ(plugin->mode(), nullptr);
    Model::object_brige::instance()->setActiveDevice(Model::testing::makeDemoDevice());
    EXPECT_EQ(plugin->mode(), nullptr);
    EXPECT_FALSE(listed());
    delete plugin;
    // The fixture's teardown works with this member too, so it must not keep pointing at the
    // deleted plug-in.
    plugin = nullptr;
    EXPECT_EQ(Brimsk::BrimskPlugin::instance(), nullptr);
}

// No active device at all leaves the page listed or unlisted as it was.
TEST_F(BrimskPluginTest, noActiveDeviceLeavesTheListingAlone)
{
    // Without a device there is no flag to go by. The test checks this from both sides: a listed
    // page stays listed, and an unlisted one stays unlisted.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    EXPECT_TRUE(listed());
    Model::object_brige::instance()->setActiveDevice(std::make_shared<Model::Device>(quint16(0x1234)));
    ASSERT_FALSE(listed());
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    EXPECT_FALSE(listed());
}

// The plug-in in the main window's settings section, beside a page listed before it.
class BrimskPluginWindowTest : public BrimskPluginTest
{
protected:
    // Builds a real window around the section: settings first, then the window, then the section
    // as a mode of that window. Activating "Custel" at the end makes the section the current mode,
    // so that switching its pages brings and removes centre widgets.
    void SetUp() override
    {
        BrimskPluginTest::SetUp();
        settings = std::make_unique<QSettings>(files.filePath("user.ini"), QSettings::IniFormat);
        PluginManager::setSettings(settings.get());
        window = std::make_unique<Core::Internal::MainWindow>();
        ASSERT_TRUE(window->init(nullptr));
        section = std::make_unique<Kestrin::KestrinSectionMode>(custel);
        section->setId("Custel");
        section->setPriority(500);
        PluginManager::addObject(section.get());
        first.setId("First");
        first.setPriority(100);
        custel->addMode(&first);
        Core::ModeManager::activateMode("Custel");
    }
    void TearDown() override
    {
        // The plug-in ends its page before the window that may hold it goes.
        if (plugin) {
            plugin->aboutToShutdown();
            delete plugin;
            plugin = nullptr;
        }
        // The first page is a member that custel does not own, so it is taken out before it is
        // destroyed.
        custel->removeMode(&first);
        PluginManager::removeObject(section.get());
        // The window goes before the section it shows. Left to the members' own destruction, which
        // runs in reverse order of declaration, the section would go first.
        window.reset();
        section.reset();
        PluginManager::setSettings(nullptr);
        settings.reset();
        BrimskPluginTest::TearDown();
    }
    static bool centred() { return Core::ModeManager::existCenterWidget("Brimsk.Central"); }

    class FirstPage : public Custel::ICustelMode
    {
    };

    // Declared before the settings, so the folder outlasts the user.ini that QSettings may still
    // write when it is destroyed.
    QTemporaryDir files;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<Core::Internal::MainWindow> window;
    std::unique_ptr<Kestrin::KestrinSectionMode> section;
    FirstPage first;
};

TEST_F(BrimskPluginWindowTest, theCentrePageComesAndGoesWithItsSettingsPageAndIsMadeOnce)
{
    custel->activateMode("Brimsk");
    // The page and its centre widget appear through the event loop and not within activateMode(),
    // hence the wait of up to 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin->page() && centred(); }, 5000));
    BrimskWidget* page = plugin->page();
    window->grab().save(tiventest::testOutputFile("brimsk", "brimsk-settings-page.png"));

    custel->activateMode("First");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !centred(); }, 5000));
    // Leaving takes the widget out of the centre without deleting it; the same pointer must come
    // back on the second visit.
    EXPECT_EQ(plugin->page(), page) << "the page stays for the next visit";

    custel->activateMode("Brimsk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return centred(); }, 5000));
    EXPECT_EQ(plugin->page(), page);
}

// A device without the self-test while the page is shown: the section moves to its first
// page before the page leaves it.
TEST_F(BrimskPluginWindowTest, losingTheSelfTestWhileShownMovesToTheFirstPage)
{
    custel->activateMode("Brimsk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return centred(); }, 5000));
    Model::object_brige::instance()->setActiveDevice(std::make_shared<Model::Device>(quint16(0x1234)));
    // The listing and the current page change within the device change itself, while the centre
    // widget goes later through the event loop, so that check has to wait.
    EXPECT_FALSE(listed());
    EXPECT_EQ(custel->currentMode(), Id("First"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !centred(); }, 5000));
}

// The settings section may be gone before the plug-in (at exit): a device change then
// leaves the plug-in's mode as it was.
TEST_F(BrimskPluginTest, aDeviceChangeWithoutTheSettingsSectionLeavesTheModeAlone)
{
    const auto* mode = plugin->mode();
    delete custel;
    // Cleared together with the object, so that the teardown does not use or delete the section a
    // second time.
    custel = nullptr;
    Model::object_brige::instance()->setActiveDevice(Model::testing::makeDemoDevice());
    EXPECT_EQ(plugin->mode(), mode);
}

// Loads both catalogues directly, then builds a page under the Chinese one.
TEST_F(BrimskPageTest, theChineseCatalogueTranslatesThePage)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load("brimsk_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QTranslator english;
    ASSERT_TRUE(english.load("brimsk_en", TIVEN_TRANSLATIONS_DIR));
    EXPECT_EQ(english.translate("Brimsk::Internal::BrimskWidget", "Device Test"), "Device Test");
    // The same words are looked up in two contexts: BrimskMode for the page's name in the section,
    // BrimskWidget for the button. Each needs an entry of its own in the catalogue.
    EXPECT_EQ(chinese.translate("Brimsk::Internal::BrimskMode", "Device Test"), QString::fromUtf8("设备测试"));
    QCoreApplication::installTranslator(&chinese);
    const auto widget = page();
    // The button took its text while the page was built, so it is still Chinese after the
    // translator is gone.
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(widget->testButton()->text(), QString::fromUtf8("设备测试"));
}
