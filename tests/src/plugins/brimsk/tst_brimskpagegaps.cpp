// The "Device Test" page beyond its main paths: the device chosen without an active one,
// what a device change and a language change leave in the tree, the page's wiring while
// it is left, the names and values of the result rows at the tables' ends, and the
// diagnostics step for each group of the result.
#include "brimskpagefixture.h"
#include <shippedtheme.h>
#include <brimsk/brimskwidget.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <control/testing/script.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include "modelfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using Brimsk::Internal::BrimskWidget;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using brimsktest::board;
using brimsktest::reading;
namespace ZW = Zelk::Widgets;

namespace {

QString shown(QTreeWidget* tree, QTreeWidgetItem* row, int column)
{
    auto* label = qobject_cast<QLabel*>(tree->itemWidget(row, column));
    return label ? label->text() : QStringLiteral("<no label>");
}

QVector<s_EachmodleData>& group(s_DeviceDiagnostics& record, int index)
{
    switch (index) {
    case 0: return record.mainControl;
    case 1: return record.ARMControl;
    case 2: return record.inputCard;
    case 3: return record.outputCard;
    default: return record.otherInfo;
    }
}

class BrimskPageGapsTest : public brimsktest::BrimskPageFixture
{
protected:
    // "Next" is never pressed here: the way on to the test mode has tests of its own.
    BrimskPageGapsTest() : BrimskPageFixture(QMessageBox::Cancel) {}
    std::shared_ptr<Model::Device> addTwin(const QString& sn)
    {
        auto twin = Model::testing::makeDemoDevice();
        twin->setSN(sn);
        return Model::DeviceList::instance()->append(twin);
    }
    static s_DeviceDiagnostics someRecord()
    {
        s_DeviceDiagnostics record;
        record.mainControl = {board(0, {reading(4, "M1")})};
        record.otherInfo = {board(0, {reading(0, "25C")})};
        return record;
    }
};

} // namespace

// Without an active device the last listed device is chosen; an active device that is
// not listed (its model has no self-test) leaves the first listed one chosen.
TEST_F(BrimskPageGapsTest, theChosenDeviceWithoutAListedActiveOne)
{
    const auto twin = addTwin("DEMO0002");
    auto plain = std::make_shared<Model::Device>(quint16(0x1234));
    plain->setIPAddress("192.168.0.12");
    Model::DeviceList::instance()->append(plain);

    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    {
        auto widget = page();
        ASSERT_EQ(widget->deviceCombo()->count(), 2);
        EXPECT_EQ(widget->deviceCombo()->currentIndex(), 1);
        EXPECT_EQ(widget->selectedDevice(), twin);
    }
    Model::object_brige::instance()->setActiveDevice(plain);
    {
        auto widget = page();
        EXPECT_EQ(widget->deviceCombo()->currentIndex(), 0);
        EXPECT_EQ(widget->selectedDevice(), device);
        EXPECT_EQ(widget->deviceCombo()->toolTip(), device->getDeviceInfo());
    }
}

// A result belongs to the device it came from, and to the language it was shown in.
TEST_F(BrimskPageGapsTest, aDeviceOrLanguageChangeEmptiesTheTree)
{
    const auto twin = addTwin("DEMO0002");
    auto widget = page();
    ASSERT_EQ(widget->selectedDevice(), device);
    widget->setRecord(someRecord());
    widget->rebuildTree();
    ASSERT_EQ(widget->tree()->topLevelItemCount(), 2);

    widget->deviceCombo()->setCurrentIndex(1);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), twin);
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(widget->record().mainControl.isEmpty());
    EXPECT_TRUE(widget->record().otherInfo.isEmpty());

    widget->setRecord(someRecord());
    widget->rebuildTree();
    ASSERT_EQ(widget->tree()->topLevelItemCount(), 2);
    widget->retranslateUi();
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(widget->selectedDevice(), twin) << "the choice survives the new texts";
}

// While the page is left its button and the online notices do nothing; entered again,
// both work.
TEST_F(BrimskPageGapsTest, aLeftPageIgnoresItsButtonAndOnlineNotices)
{
    Script script;
    script.when(Match().api(Api::Update).hasKey(22)).run([this](control::CallRecord&) {
        device->setDeviceDiagnostics(someRecord());
    });
    auto widget = page();
    widget->leaveWindow();
    control::CallRecorder::instance()->clear();
    widget->testButton()->click();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 0);

    const auto twin = addTwin("DEMO0002");
    emit Model::DeviceList::instance()->signalDeviceOnlineStatusChanged(twin);
    EXPECT_EQ(widget->deviceCombo()->count(), 1);

    widget->initPrameter();
    ASSERT_EQ(widget->deviceCombo()->count(), 2);
    const auto third = addTwin("DEMO0003");
    emit Model::DeviceList::instance()->signalDeviceOnlineStatusChanged(third);
    EXPECT_EQ(widget->deviceCombo()->count(), 3);
    EXPECT_EQ(widget->selectedDevice(), device);
    widget->testButton()->click();
    EXPECT_EQ(widget->tree()->topLevelItemCount(), 2);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join('\n').toStdString();
}

// Each group's row shows its own signature readings, and a code just past a group's
// table has no name and no value.
TEST_F(BrimskPageGapsTest, rowValuesAndNamesAtTheEndsOfTheTables)
{
    auto widget = page();
    s_DeviceDiagnostics record;
    record.mainControl = {board(0, {reading(9, "back"), reading(5, "x"), reading(4, "mcu"), reading(10, "over")})};
    record.ARMControl = {board(0, {reading(17, "r"), reading(19, "mcu"), reading(18, "arm"), reading(20, "over")})};
    record.inputCard = {board(0, {reading(21, "v"), reading(20, "b"), reading(18, "a"), reading(19, "m")})};
    record.otherInfo = {board(0, {reading(0, "floor"), reading(4, "over")})};
    widget->setRecord(record);
    widget->rebuildTree();
    QTreeWidget* tree = widget->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 4);

    const struct
    {
        const char* group;
        QString value;
        QStringList names;
    } rows[] = {
        {"main", "  mcu\n  back", {"BackCard_mcu", "FPGA_AFirmwareSignature", "MCUFirmwareSignature", "-"}},
        {"arm", "  arm\n  mcu", {"ReViews", "Backboard_mcuFirmwareSignature", "ARMFirmwareSignature", "-"}},
        {"card", "  a\n  m\n  b", {"EMMCVolume", "FPGA_BFirmwareSignature", "MCUFirmwareSignature",
                                   "FPGA_AFirmwareSignature"}},
        {"other", "  -", {"floor", "-"}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].group);
        QTreeWidgetItem* row = tree->topLevelItem(i);
        EXPECT_EQ(shown(tree, row, 1), rows[i].value);
        QStringList names;
        for (int c = 0; c < row->childCount(); ++c)
            names << row->child(c)->text(0);
        EXPECT_EQ(names, rows[i].names);
    }
    // The readings past a table's end show no value, but their state.
    QTreeWidgetItem* main = tree->topLevelItem(0);
    EXPECT_EQ(shown(tree, main->child(3), 1), "  -");
    EXPECT_EQ(shown(tree, main->child(3), 2), "  true");
    EXPECT_EQ(shown(tree, main->child(0), 1), "  back");
    EXPECT_EQ(shown(tree, tree->topLevelItem(3)->child(1), 1), "  -");
}

// The diagnostics step weighs every group: readings in any one of them are a result, and
// an abnormal reading in any one of them stops the way on.
TEST_F(BrimskPageGapsTest, theDiagnosticsStepWeighsEveryGroup)
{
    const QString abnormal = "Waring: Abnormal self-test result, failed to enter the automatic test module!";
    const QString info = "Info: If the self-test result is normal, click NEXT to enter the automatic test module.";
    const char* names[] = {"main", "arm", "input", "output", "other"};
    for (int index = 0; index < 5; ++index) {
        for (const bool normal : {true, false}) {
            SCOPED_TRACE(std::string(names[index]) + (normal ? " normal" : " abnormal"));
            ZW::testing::clearRecordedBoxes();
            device->setDeviceDiagnosticsMode(true);
            device->setDeviceDiagnostics(s_DeviceDiagnostics());
            s_DeviceDiagnostics record;
            group(record, index) = {board(1, {reading(0, "1.0", normal ? 1 : 0)})};
            Script script;
            script.when(Match().api(Api::Update).hasKey(22)).run([this, record](control::CallRecord&) {
                device->setDeviceDiagnostics(record);
            });
            auto widget = page();
            widget->enterWindow();
            EXPECT_EQ(boxes(), QStringList{normal ? info : abnormal});
            EXPECT_FALSE(device->getDeviceDiagnosticsMode());
        }
    }
}

// A notice about a device that is gone already leaves the device list as it is; a notice
// about a live device rebuilds it.
TEST_F(BrimskPageGapsTest, anOnlineNoticeAboutAGoneDeviceLeavesTheList)
{
    auto widget = page();
    QPointer<QAbstractItemModel> entries = widget->deviceCombo()->model();
    ASSERT_TRUE(entries);
    std::weak_ptr<Model::Device> gone = std::make_shared<Model::Device>(quint16(0x1234));
    ASSERT_TRUE(gone.expired());
    emit Model::DeviceList::instance()->signalDeviceOnlineStatusChanged(gone);
    EXPECT_TRUE(entries) << "the list was rebuilt";

    emit Model::DeviceList::instance()->signalDeviceOnlineStatusChanged(device);
    EXPECT_FALSE(entries) << "the list was not rebuilt";
    EXPECT_EQ(widget->selectedDevice(), device);
}

// Writing the diagnostics file says whether it was written.
TEST_F(BrimskPageGapsTest, savingTheResultSaysWhetherTheFileWasWritten)
{
    auto widget = page();
    widget->setRecord(someRecord());
    EXPECT_TRUE(widget->saveToFile());
    EXPECT_TRUE(QFile::exists(files.filePath("192.168.0.10/192.168.0.10_diagnostics.json")));

    // A file where the devices folder should be: nothing can be written.
    QFile blocker(files.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    widget->setDevicesFolder(blocker.fileName());
    EXPECT_FALSE(widget->saveToFile());
}

// A selected device that has gone away: saving writes nothing and says so, and the tree
// keeps the board rows but gets no card rows, whose names need the device.
TEST_F(BrimskPageGapsTest, aGoneSelectedDeviceWritesNoFileAndGetsNoCardRows)
{
    auto widget = page();
    ASSERT_EQ(widget->selectedDevice(), device);
    s_DeviceDiagnostics record = someRecord();
    record.inputCard = {board(1, {reading(18, "A")})};
    record.outputCard = {board(2, {reading(18, "B")})};
    widget->setRecord(record);

    ASSERT_TRUE(Model::DeviceList::instance()->remove(device));
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    const std::weak_ptr<Model::Device> gone = device;
    device.reset();
    ASSERT_TRUE(gone.expired());

    EXPECT_FALSE(widget->saveToFile());
    EXPECT_TRUE(QDir(files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    widget->rebuildTree();
    QTreeWidget* tree = widget->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "mainControl");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Other");
}
