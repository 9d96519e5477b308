// The device page in process, shown as the current configuration child of a main window:
// what a rename sends, which device a toggled entry makes active, the overview's values,
// the entry's load bar, the panel redrawn for the device the model changed, and the
// candidate list of the add dialog (the server's records, the hand-made rows).
#include "devicepagefixture.h"
#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <control/operationmiddleadapter.h>
#include "adddevicedialog.h"
#include <shippedtheme.h>
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "mainwindow.h"
#include "onlinedeviceframe.h"

#include <modelfixture.h>
#include <othermainmode.h>
#include <testoutput.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/numbertipwidget.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/devicecontroler.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Braskel;
using namespace Braskel::Internal;

namespace {

class DevicePageGapsTest : public braskeltest::DevicePageFixture
{
protected:
    // Alpha and Beta in the list, Beta active, and the page entered.
    BraskelCenterWidget* enterWithTwoDevices(bool online)
    {
        m_first = addDevice("Alpha", "192.168.0.11", online);
        m_second = addDevice("Beta", "192.168.0.12", online);
        Model::object_brige::instance()->setActiveDevice(m_second);
        return enterDeviceMode();
    }

    // The names the device was sent (the name key of each device update).
    static QStringList sentNames()
    {
        QStringList names;
        for (const control::CallRecord& call : control::CallRecorder::instance()->calls(control::Api::Update))
            if (const control::ValueRecord* value = call.valueOf(int(Model::Device::Name)))
                names << (value->value.holds<QString>() ? value->value.cast<QString>() : value->text);
        return names;
    }

    std::shared_ptr<Model::Device> m_first;
    std::shared_ptr<Model::Device> m_second;
};

// A new name typed into the overview goes to the device once; a blank one, the same one
// and one the device refuses send nothing more and leave the field with the device's name.
TEST_F(DevicePageGapsTest, aRenameSendsTheNewNameOnceAndTheFieldKeepsTheDevicesName)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Korvo::Widgets::FixedBitLineEditEx* field = page->nameEdit();
    ASSERT_EQ(field->text(), "Alpha");
    control::CallRecorder::instance()->clear();

    struct Case
    {
        const char* typed;
        QStringList sent;
        const char* shown; // the field and the device's name afterwards
    };
    const Case cases[] = {
        {"   ", {}, "Alpha"},
        {"", {}, "Alpha"},
        {"Alpha", {}, "Alpha"},
        {"Stage 2", {"Stage 2"}, "Stage 2"},
    };
    for (const Case& c : cases) {
        control::CallRecorder::instance()->clear();
        field->setText(QString::fromLatin1(c.typed));
        emit field->editingFinished();
        EXPECT_EQ(sentNames(), c.sent) << c.typed;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(device->getName(), QString::fromLatin1(c.shown)) << c.typed;
    }

    // A refused name is sent once; the field goes back to the name the device kept.
    control::CallRecorder::instance()->clear();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    field->setText("Stage 3");
    emit field->editingFinished();
    EXPECT_EQ(sentNames(), QStringList({"Stage 3"}));
    EXPECT_EQ(device->getName(), "Stage 2");
    EXPECT_EQ(field->text(), "Stage 2");
    control::CallRecorder::instance()->resetHandler();

    // While another section is current the field sends nothing.
    tiventest::OtherMainMode other;
    control::CallRecorder::instance()->clear();
    field->setText("Stage 4");
    emit field->editingFinished();
    EXPECT_TRUE(sentNames().isEmpty());
    EXPECT_EQ(device->getName(), "Stage 2");
}

// An entry whose device is gone makes the list's first device active; with an empty list
// it leaves no device active. An entry unchecked changes nothing.
TEST_F(DevicePageGapsTest, aToggledEntryOfAGoneDeviceActivatesTheFirstDevice)
{
    BraskelCenterWidget* page = enterWithTwoDevices(false);
    ASSERT_TRUE(page);
    BraskelCenterWidgetPrivate* d = page->d_func();

    DeviceDetailListWidgetItem* firstEntry = page->deviceStrip()->findDeviceItem(m_first);
    ASSERT_TRUE(firstEntry);
    emit page->deviceStrip()->itemToggled(firstEntry, false);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), m_second);

    auto gone = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    DeviceDetailListWidgetItem stale(gone);
    gone.reset();
    d->slotDeviceButtonToggled(&stale, true);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), m_first);

    Model::DeviceList::instance()->clear();
    d->slotDeviceButtonToggled(&stale, true);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), nullptr);
    EXPECT_FALSE(page->nameEdit()->isEnabled());
}

// The strip checks the active device's entry; with no device active, the first entry.
TEST_F(DevicePageGapsTest, theStripChecksTheActiveDevicesEntryElseTheFirst)
{
    BraskelCenterWidget* page = enterWithTwoDevices(true);
    ASSERT_TRUE(page);
    DeviceListWidget* strip = page->deviceStrip();
    const struct
    {
        std::shared_ptr<Model::Device> active;
        std::shared_ptr<Model::Device> checked;
    } cases[] = {{m_second, m_second}, {m_first, m_first}, {nullptr, m_first}};
    for (const auto& c : cases) {
        Model::object_brige::instance()->setActiveDevice(c.active);
        strip->refreshDeviceList();
        ASSERT_TRUE(strip->findDeviceItem(c.checked));
        EXPECT_TRUE(strip->findDeviceItem(c.checked)->isChecked()) << c.checked->getName().toStdString();
    }
    QCoreApplication::processEvents();
    page->window()->grab().save(tiventest::testOutputFile("braskel", "strip-first-checked.png"));
}

// The overview shows the active device's version with its "V" (nothing without one) and
// its valid screen and layer counts, each in its own field.
TEST_F(DevicePageGapsTest, theOverviewShowsTheVersionAndTheValidCounts)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    device->setFirmwareVersion({QStringLiteral("2.4.1")});
    // Counts that differ, so that each field shows its own.
    while (device->getScreens().size() < 3)
        device->addScreen();
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Tarvik::DeviceControler controler(device);
    ASSERT_NE(controler.getValidScreenCount(), controler.getValidLayerCount());
    EXPECT_EQ(page->hardwareVersionValue()->text(), "V2.4.1");
    EXPECT_EQ(page->screenCount()->text(), QString::number(controler.getValidScreenCount()));
    EXPECT_EQ(page->layerCount()->text(), QString::number(controler.getValidLayerCount()));
    EXPECT_EQ(page->ipValue()->text(), "192.168.0.11");

    device->setFirmwareVersion({});
    emit Model::DeviceList::instance()->signalDeviceModelChanged(device);
    EXPECT_TRUE(page->hardwareVersionValue()->text().isEmpty());
}

// A device of the list that the server finds and reads shows the read's progress on its
// entry while the read runs; once the read ends (ready), or the device leaves the network
// before it ends (offline), the bar goes.
TEST_F(DevicePageGapsTest, aLoadingDeviceShowsItsProgressOnItsEntry)
{
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);

    struct Case
    {
        const char* name;
        const char* ip;
        int stepsDone; // of the read, when it stops
        std::function<void(const std::shared_ptr<Model::Device>&)> then; // what follows, if anything
        bool shown; // the bar, afterwards
    };
    const auto endRead = [](const std::shared_ptr<Model::Device>& device) {
        auto contents = Model::testing::makeDemoDevice();
        contents->setName(device->getName());
        contents->setIPAddress(device->getIPAddress());
        EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
    };
    const auto leave = [](const std::shared_ptr<Model::Device>& device) {
        control::testing::dropListedDevice(device->getIPAddress());
    };
    const Case cases[] = {
        {"loading", "192.168.0.11", 2, nullptr, true},
        {"ready", "192.168.0.12", 1, endRead, false},
        {"offline", "192.168.0.13", 3, leave, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A device of the list (as a project or the offline form gives it): not read yet.
        auto contents = Model::testing::makeDemoDevice();
        contents->setName(QString::fromLatin1(c.name));
        contents->setIPAddress(QString::fromLatin1(c.ip));
        const auto device = Model::DeviceList::instance()->append(contents);
        ASSERT_TRUE(device);
        const control::testing::ListedDevice listed(device->getIPAddress(), device->getSN());
        ASSERT_TRUE(control::testing::beginDeviceRead(device->getIPAddress(), c.stepsDone));
        QCoreApplication::processEvents();
        DeviceDetailListWidgetItem* entry = page->deviceStrip()->findDeviceItem(device);
        ASSERT_TRUE(entry);
        auto* bar = entry->findChild<QProgressBar*>();
        ASSERT_TRUE(bar);
        EXPECT_TRUE(entry->isProgressVisible());
        EXPECT_EQ(bar->value(), c.stepsDone * 25); // each of the read's four steps is a quarter
        if (c.then) {
            c.then(device);
            QCoreApplication::processEvents();
            entry = page->deviceStrip()->findDeviceItem(device);
            ASSERT_TRUE(entry);
        } else {
            page->window()->grab().save(tiventest::testOutputFile("braskel", "entry-loading.png"));
        }
        EXPECT_EQ(entry->isProgressVisible(), c.shown);
    }
    // The strip rebuilt its entries for each device added after the first, whose read still
    // runs: its entry still shows how far the read is.
    const auto first = Model::DeviceList::instance()->findDevice(QStringLiteral("192.168.0.11"));
    ASSERT_TRUE(first);
    DeviceDetailListWidgetItem* entry = page->deviceStrip()->findDeviceItem(first);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isProgressVisible());
    EXPECT_EQ(entry->findChild<QProgressBar*>()->value(), 50);
}

// An entry's close button removes its device while another device of the strip is still
// being read: the read device's entry keeps its bar and its progress, and an entry that
// shows no read shows no bar, whichever of the two goes (the active one or not).
TEST_F(DevicePageGapsTest, removingADeviceFromTheStripKeepsTheOthersLoadBars)
{
    struct Case
    {
        const char* name;
        bool removeReadDevice; // else the idle one goes
        bool idleActive; // the idle device is the active one
    };
    const Case cases[] = {
        {"idle-active-goes", false, true},
        {"idle-goes", false, false},
        {"read-device-goes", true, true},
    };
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo& box) {
        return int(box.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    });
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model::DeviceList::instance()->clear();
        const auto idle = addDevice("Idle", "192.168.0.12", false);
        ASSERT_TRUE(idle);
        // A device of the list that the server finds: its read has done two of its steps.
        auto contents = Model::testing::makeDemoDevice();
        contents->setName(QStringLiteral("Read"));
        contents->setIPAddress(QStringLiteral("192.168.0.11"));
        const auto read = Model::DeviceList::instance()->append(contents);
        ASSERT_TRUE(read);
        const control::testing::ListedDevice listed(read->getIPAddress(), read->getSN());
        ASSERT_TRUE(control::testing::beginDeviceRead(read->getIPAddress(), 2));
        Model::object_brige::instance()->setActiveDevice(c.idleActive ? idle : read);
        QCoreApplication::processEvents();
        DeviceListWidget* strip = page->deviceStrip();
        ASSERT_TRUE(strip->findDeviceItem(read));
        ASSERT_TRUE(strip->findDeviceItem(read)->isProgressVisible());

        const auto gone = c.removeReadDevice ? read : idle;
        const auto left = c.removeReadDevice ? idle : read;
        strip->findDeviceItem(gone)->closeButton()->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(Model::DeviceList::instance()->count(), 1);
        ASSERT_EQ(strip->getContentButtons().size(), 1);
        DeviceDetailListWidgetItem* entry = strip->findDeviceItem(left);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->isProgressVisible(), !c.removeReadDevice);
        if (!c.removeReadDevice) {
            EXPECT_EQ(entry->findChild<QProgressBar*>()->value(), 50);
        }
        page->window()->grab().save(
            tiventest::testOutputFile("braskel", QStringLiteral("strip-removal-%1.png").arg(QLatin1String(c.name))));
    }
}

// A change of the drawn device's model redraws the panel for its new model; a change of
// another device leaves the panel drawing the one it drew.
TEST_F(DevicePageGapsTest, aModelChangeRedrawsThePanelForTheDrawnDeviceOnly)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    auto other = addDevice("Beta", "192.168.0.12", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Quisp::DevicePanelGraphicsScene* scene = page->panelScene();
    ASSERT_EQ(scene->getDevice().lock(), device);
    const quint16 model = device->getModelID();
    ASSERT_EQ(scene->getDeviceModelId(), model);
    const quint32 types = scene->getPanelItemTypes();

    other->setModelID(quint16(model + 1));
    emit Model::DeviceList::instance()->signalDeviceModelChanged(other);
    EXPECT_EQ(scene->getDeviceModelId(), model);
    EXPECT_EQ(scene->getDevice().lock(), device);

    device->setModelID(quint16(model + 1));
    emit Model::DeviceList::instance()->signalDeviceModelChanged(device);
    EXPECT_EQ(scene->getDeviceModelId(), quint16(model + 1));
    EXPECT_EQ(scene->getDevice().lock(), device);
    EXPECT_EQ(scene->getPanelItemTypes(), types);

    // A slot taken out redraws the drawn device from the model the same way.
    device->setModelID(model);
    scene->redrawScene(device, quint16(model + 1), types, QString());
    emit Model::DeviceList::instance()->signalSlotRemoved(other);
    EXPECT_EQ(scene->getDeviceModelId(), quint16(model + 1));
    emit Model::DeviceList::instance()->signalSlotRemoved(device);
    EXPECT_EQ(scene->getDeviceModelId(), model);
}

// The last device going draws the panel without a device and empties the overview.
TEST_F(DevicePageGapsTest, theLastDeviceGoingEmptiesThePanelAndTheOverview)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->panelScene()->getDevice().lock(), device);
    Model::DeviceList::instance()->remove(device);
    device.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->panelScene()->getDevice().lock());
    EXPECT_EQ(page->panelScene()->getDeviceModelId(), 65535);
    EXPECT_TRUE(page->deviceStrip()->getContentButtons().isEmpty());
    EXPECT_TRUE(page->ipValue()->text().isEmpty());
    EXPECT_FALSE(page->nameEdit()->isEnabled());

    // A slot-removed notice for the device that is gone by now leaves that panel as it is.
    emit Model::DeviceList::instance()->signalSlotRemoved(std::weak_ptr<Model::Device>(device));
    EXPECT_FALSE(page->panelScene()->getDevice().lock());
    EXPECT_EQ(page->panelScene()->getDeviceModelId(), 65535);
}

// The mask covers the page below the device strip.
TEST_F(DevicePageGapsTest, theMaskCoversThePageBelowTheStrip)
{
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    const int strip = page->deviceStrip()->height();
    ASSERT_GT(strip, 0);
    EXPECT_EQ(page->getMaskRect(), QRect(0, strip - 1, page->width(), page->height() - strip));
}

// The panel's sync button triggers the core's read of the device and turns the device's
// automatic sync on.
TEST_F(DevicePageGapsTest, theSyncButtonReadsTheDeviceAndTurnsAutoSyncOn)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    device->setAutoSyncDataEnabled(false);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Zelk::ActionMgr::ActionManager actions;
    QAction read("Read");
    actions.registerAction(&read, Zelk::Utils::Id("Korvo.ReadDeviceData"), QString());
    QSignalSpy triggered(&read, &QAction::triggered);
    emit page->panelScene()->syncButtonClicked();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(device->getAutoSyncDataEnabled());
}

// A device without screens leaves no active screen nor AUX screen behind.
TEST_F(DevicePageGapsTest, aDeviceWithoutScreensClearsTheScreenSelection)
{
    auto first = addDevice("Alpha", "192.168.0.11", false);
    auto bare = addDevice("Beta", "192.168.0.12", false);
    for (const auto& screen : bare->getScreens())
        bare->removeScreen(screen);
    for (const auto& aux : bare->getAuxScreens())
        bare->removeAuxScreen(aux);
    ASSERT_TRUE(bare->getScreens().empty());
    ASSERT_TRUE(bare->getAuxScreens().empty());
    Model::object_brige* brige = Model::object_brige::instance();
    brige->setActiveDevice(first);
    ASSERT_TRUE(enterDeviceMode());
    ASSERT_TRUE(brige->activeScreen());

    brige->setActiveDevice(bare);
    EXPECT_FALSE(brige->activeScreen());
    EXPECT_FALSE(brige->activeAuxScreen());
}

// A language change shows the active device's sync kind again.
TEST_F(DevicePageGapsTest, aLanguageChangeShowsTheActiveDevicesSyncKind)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    device->setGenLockValue(Model::Device::SyncInput);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window, &change);
    EXPECT_EQ(page->syncStatusValue()->text(), "Input Sync");
}

// The overview bar has one separator after the name field and one between each two of
// its three groups, none after the last.
TEST_F(DevicePageGapsTest, theOverviewGroupsAreSeparatedByThreeLines)
{
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    int lines = 0;
    for (QFrame* frame : page->findChildren<QFrame*>())
        if (frame->property("DeviceFunctionLine").toBool() && frame->frameShape() == QFrame::VLine)
            ++lines;
    EXPECT_EQ(lines, 3);
}

OnlineDeviceInfo handMadeRow(const std::shared_ptr<Model::Device>& device, bool checked)
{
    OnlineDeviceInfo info;
    info.m_strDeviceName = device->getName();
    info.m_strIPAddress = device->getIPAddress();
    info.m_nModelId = device->getModelID();
    info.isChecked = checked;
    info.device = device;
    return info;
}

std::shared_ptr<Model::Device> handMadeDevice(const QString& name, const QString& ip)
{
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    device->setName(name);
    device->setIPAddress(ip);
    return device;
}

// The server's records become ticked online rows, marked added when the model holds a
// device at their address; they replace what the table held. The model's offline devices
// follow once each. Without the server a refresh leaves the table as it is.
TEST_F(DevicePageGapsTest, theServersRecordsAndTheOfflineDevicesBecomeRows)
{
    addDevice("Here", "10.0.5.2", true);
    addDevice("Away", "10.0.5.4", false);
    const control::testing::ListedDevice here(QStringLiteral("10.0.5.2"), QStringLiteral("SN2"));
    const control::testing::ListedDevice fresh(QStringLiteral("10.0.5.3"), QStringLiteral("SN3"));
    OnlineDeviceFrame frame;
    frame.slot_addNewDevice(handMadeDevice("Studio", "10.0.5.9"));
    ASSERT_EQ(frame.tableModel()->rowCount(), 1);

    frame.initOnlineDevices();
    QList<OnlineDeviceInfo> rows = frame.tableModel()->deviceInfos();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].deviceIPAddress(), "10.0.5.2");
    EXPECT_TRUE(rows[0].isAdded);
    EXPECT_EQ(rows[1].deviceIPAddress(), "10.0.5.3");
    EXPECT_FALSE(rows[1].isAdded);
    for (const OnlineDeviceInfo& row : rows) {
        EXPECT_TRUE(row.isOnline);
        EXPECT_TRUE(row.isChecked);
        EXPECT_FALSE(row.device);
    }

    for (int pass = 0; pass < 2; ++pass)
        frame.initOfflineDevices();
    rows = frame.tableModel()->deviceInfos();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].deviceIPAddress(), "10.0.5.4");
    EXPECT_TRUE(rows[2].isAdded);
    EXPECT_FALSE(rows[2].isOnline);

    // A hand-made row stays through a refresh that cannot reach the server.
    ASSERT_FALSE(OperationMiddleAdapter::instance()->isConnectHW());
    frame.slot_addNewDevice(handMadeDevice("Studio", "10.0.5.9"));
    frame.refreshInitOnlineDevices();
    ASSERT_EQ(frame.tableModel()->rowCount(), 4);
    EXPECT_EQ(frame.tableModel()->deviceInfos()[3].deviceIPAddress(), "10.0.5.9");
}

// Rows are drawn green while online and white otherwise; an invalid index has no flags;
// a tick on an added row changes the row but not the header's state.
TEST_F(DevicePageGapsTest, rowColoursFlagsAndTicksOfAddedRows)
{
    OnlineDeviceTableModel model;
    OnlineDeviceInfo online;
    online.isOnline = true;
    online.isAdded = true;
    OnlineDeviceInfo offline;
    model.setDeviceInfos({online, offline});
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ForegroundRole), QVariant(QBrush(Qt::green)));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::ForegroundRole), QVariant(QColor(Qt::white)));
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);

    QList<Qt::CheckState> announced;
    QObject::connect(&model, &OnlineDeviceTableModel::stateChanged, [&](Qt::CheckState state) { announced << state; });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(0, 0), true, OnlineDeviceTableModel::CheckRole));
    EXPECT_TRUE(model.deviceInfos()[0].isChecked);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_TRUE(model.setData(model.index(1, 0), true, Qt::CheckStateRole));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(announced, QList<Qt::CheckState>({Qt::Checked}));
}

// A confirm adds the ticked hand-made devices, not the unticked ones, and makes the last
// one added active; their rows give the devices up.
TEST_F(DevicePageGapsTest, aConfirmAddsTheTickedHandMadeDevicesOnly)
{
    OnlineDeviceFrame frame;
    auto first = handMadeDevice("One", "10.0.6.2");
    auto unticked = handMadeDevice("Two", "10.0.6.3");
    auto last = handMadeDevice("Three", "10.0.6.4");
    frame.tableModel()->setDeviceInfos({handMadeRow(first, true), handMadeRow(unticked, false), handMadeRow(last, true)});
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_TRUE(frame.addSelectedDevices());
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(Model::DeviceList::instance()->findDevice("10.0.6.2"), first);
    EXPECT_FALSE(Model::DeviceList::instance()->findDevice("10.0.6.3"));
    EXPECT_EQ(Model::DeviceList::instance()->findDevice("10.0.6.4"), last);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), last);
    const QList<OnlineDeviceInfo> rows = frame.tableModel()->deviceInfos();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].device);
    EXPECT_EQ(rows[1].device, unticked);
    EXPECT_FALSE(rows[2].device);
}

// A double click on a hand-made row adds its device, makes it active and closes the
// dialog; the row then holds no device, and a second double click does nothing.
TEST_F(DevicePageGapsTest, aDoubleClickOnAHandMadeRowAddsItsDeviceOnceAndCloses)
{
    OnlineDeviceFrame frame;
    auto device = handMadeDevice("Studio", "10.0.7.2");
    frame.slot_addNewDevice(device);
    ASSERT_EQ(frame.tableModel()->rowCount(), 1);
    const OnlineDeviceInfo row = frame.tableModel()->deviceInfos()[0];
    EXPECT_TRUE(row.isChecked);
    EXPECT_FALSE(row.isAdded);
    EXPECT_FALSE(row.isOnline);
    QSignalSpy closed(&frame, &OnlineDeviceFrame::signal_Close);
    frame.on_OnlineDevcieTableView_doubleClicked(frame.tableModel()->index(0, 2));
    EXPECT_EQ(Model::DeviceList::instance()->findDevice("10.0.7.2"), device);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), device);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(frame.tableModel()->deviceInfos()[0].device);
    frame.on_OnlineDevcieTableView_doubleClicked(frame.tableModel()->index(0, 2));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(Model::DeviceList::instance()->count(), 1);
}

// A device made active without its inputs and outputs gets them made again.
TEST_F(DevicePageGapsTest, aDeviceMadeActiveWithoutItsInputsGetsThemBack)
{
    auto first = addDevice("Alpha", "192.168.0.11", true);
    auto bare = addDevice("Beta", "192.168.0.12", true);
    Model::object_brige::instance()->setActiveDevice(first);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    const int inputs = bare->getInputs().size();
    ASSERT_GT(inputs, 0);
    for (const auto& input : bare->getInputs()) {
        ASSERT_TRUE(Tarvik::DeviceControler(bare).removeInput(input));
    }
    ASSERT_TRUE(bare->getInputs().isEmpty());
    ASSERT_TRUE(Tarvik::DeviceControler(bare).needAddInputOutput());

    page->deviceStrip()->findDeviceItem(bare)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), bare);
    EXPECT_EQ(bare->getInputs().size(), inputs);
    EXPECT_FALSE(Tarvik::DeviceControler(bare).needAddInputOutput());
}

// The add button's badge counts the devices the server lists that the model does not
// hold, and hides when there are none; a device going offline shows so on its entry.
TEST_F(DevicePageGapsTest, theBadgeCountsListedDevicesNotAddedAndEntriesFollowTheOnlineFlag)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    {
        const control::testing::ListedDevice listed(QStringLiteral("10.0.8.2"), QStringLiteral("SN82"));
        emit Core::ICore::instance()->signal_deviceConnectedStateChanged();
        Korvo::Widgets::NumberTipWidget* badge = page->d_func()->badge;
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->number(), 1u);
        EXPECT_TRUE(badge->isVisible());
    }
    emit Core::ICore::instance()->signal_deviceConnectedStateChanged();
    EXPECT_EQ(page->d_func()->badge->number(), 0u);
    EXPECT_FALSE(page->d_func()->badge->isVisible());

    DeviceDetailListWidgetItem* entry = page->deviceStrip()->findDeviceItem(device);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->property("isOnline").toBool());
    control::testing::dropListedDevice(device->getIPAddress());
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->deviceStrip()->findDeviceItem(device)->property("isOnline").toBool());
}

// Ctrl+N on the panel hands a device that can take the next step to the self-test mode;
// a refusal the panel reports is shown to the user as the panel worded it.
TEST_F(DevicePageGapsTest, theNextStepOpensTheSelfTestModeAndPanelRefusalsAreShown)
{
    Core::IMode selfTest;
    selfTest.setId("Brimsk");
    selfTest.setPriority(400);
    Zelk::ExtensionSystem::PluginManager::addObject(&selfTest);
    auto device = addDevice("Alpha", "192.168.0.11", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Zelk::Widgets::testing::clearRecordedBoxes();
    emit page->panelScene()->signal_switchDiagnosticsMode();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(device->getDeviceDiagnosticsMode());
    EXPECT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Brimsk"));

    Zelk::Widgets::testing::clearRecordedBoxes();
    emit page->panelScene()->signalShowFramelessMessageBox(QStringLiteral("The interface is in use"));
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().title, "Remind");
    EXPECT_EQ(boxes.front().text, "The interface is in use");
    Core::ModeManager::activateMode("Configuration");
    Zelk::ExtensionSystem::PluginManager::removeObject(&selfTest);
}

// A confirm stops at the first online device it cannot add: only that one is named.
TEST_F(DevicePageGapsTest, aConfirmStopsAtTheFirstOnlineDeviceItCannotAdd)
{
    addDevice("Taken", "10.0.4.2", true);
    addDevice("Also taken", "10.0.4.5", true);
    OnlineDeviceFrame frame;
    OnlineDeviceInfo first;
    first.m_strIPAddress = QStringLiteral("10.0.4.2");
    first.m_strDeviceName = QStringLiteral("First");
    first.isOnline = true;
    first.isChecked = true;
    OnlineDeviceInfo second = first;
    second.m_strIPAddress = QStringLiteral("10.0.4.5");
    second.m_strDeviceName = QStringLiteral("Second");
    frame.tableModel()->setDeviceInfos({first, second});
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_FALSE(frame.addSelectedDevices());
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().first().startsWith("Fail to add device\nFirst: ")) << boxTexts().first().toStdString();
    EXPECT_FALSE(boxTexts().first().contains("Second")) << boxTexts().first().toStdString();
}

// The list draws an online row's texts green and an offline row's white.
TEST_F(DevicePageGapsTest, onlineRowsAreDrawnGreenAndOfflineRowsWhite)
{
    OnlineDeviceFrame frame;
    OnlineDeviceInfo online;
    online.m_strDeviceName = QStringLiteral("Online processor");
    online.m_strIPAddress = QStringLiteral("10.0.9.2");
    online.isOnline = true;
    online.isChecked = true;
    OnlineDeviceInfo offline = online;
    offline.m_strDeviceName = QStringLiteral("Offline processor");
    offline.m_strIPAddress = QStringLiteral("10.0.9.3");
    offline.isOnline = false;
    offline.isAdded = true;
    frame.tableModel()->setDeviceInfos({online, offline});
    frame.resize(493, 352);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.grab().save(tiventest::testOutputFile("braskel", "candidate-rows.png"));

    QTableView* table = frame.tableView();
    const QImage drawn = table->viewport()->grab().toImage();
    const auto count = [&](int row, bool (*colour)(QRgb)) {
        int n = 0;
        for (int column = 1; column < 5; ++column) {
            const QRect cell = table->visualRect(frame.tableModel()->index(row, column)) & drawn.rect();
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    n += colour(drawn.pixel(x, y)) ? 1 : 0;
        }
        return n;
    };
    const auto green = [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 100 && qBlue(p) < 100; };
    const auto white = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; };
    EXPECT_GT(count(0, green), 0);
    EXPECT_EQ(count(0, white), 0);
    EXPECT_GT(count(1, white), 0);
    EXPECT_EQ(count(1, green), 0);
}

// A name longer than its cell ends in an ellipsis inside the cell: nothing of it is drawn
// over the next column (here an empty Type cell).
TEST_F(DevicePageGapsTest, aLongNameStaysInsideItsCell)
{
    OnlineDeviceFrame frame;
    OnlineDeviceInfo online;
    online.m_strDeviceName = QStringLiteral("Processor of the north wall");
    online.m_strIPAddress = QStringLiteral("10.0.9.2");
    online.isOnline = true;
    frame.tableModel()->setDeviceInfos({online});
    frame.resize(493, 352);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.grab().save(tiventest::testOutputFile("braskel", "candidate-long-name.png"));

    QTableView* table = frame.tableView();
    const QImage drawn = table->viewport()->grab().toImage();
    const auto greenIn = [&](int column) {
        const QRect cell = table->visualRect(frame.tableModel()->index(0, column)) & drawn.rect();
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb p = drawn.pixel(x, y);
                n += qGreen(p) > 150 && qRed(p) < 100 && qBlue(p) < 100 ? 1 : 0;
            }
        return n;
    };
    ASSERT_TRUE(frame.tableModel()->index(0, 2).data(Braskel::Internal::OnlineDeviceTableModel::TextRole).toString().isEmpty());
    EXPECT_GT(greenIn(1), 0);
    EXPECT_EQ(greenIn(2), 0) << "the name runs into the Type column";
}

} // namespace

namespace {

// The strip rebuilt when the page is entered or when one more device comes, with the
// active device far along it. A device that comes online is read and becomes the active
// one; one that comes offline leaves the active device as it was.
struct ActiveEntryCase
{
    enum Change { Entered, ComesOffline, ComesOnline };
    const char* name;
    int devices; // in the list at the end
    int active; // index of the active device at the end
    Change change;
};

void PrintTo(const ActiveEntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActiveEntryInView : public DevicePageGapsTest, public ::testing::WithParamInterface<ActiveEntryCase>
{
};

// Whatever rebuilds the strip, the active device's entry stands whole inside its view.
TEST_P(ActiveEntryInView, theActiveEntryStandsInsideTheStripsView)
{
    const ActiveEntryCase& c = GetParam();
    const bool comes = c.change != ActiveEntryCase::Entered;
    const auto add = [](int i, bool online) {
        return addDevice(QStringLiteral("Device %1").arg(i + 1), QStringLiteral("192.168.0.%1").arg(11 + i), online);
    };
    QList<std::shared_ptr<Model::Device>> devices;
    for (int i = 0; i < (comes ? c.devices - 1 : c.devices); ++i) {
        devices << add(i, true);
        ASSERT_TRUE(devices.last());
    }
    // Before a device comes the sixth is active, its entry brought into view.
    Model::object_brige::instance()->setActiveDevice(devices.at(comes ? 5 : c.active));
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    if (comes) {
        devices << add(c.devices - 1, c.change == ActiveEntryCase::ComesOnline);
        ASSERT_TRUE(devices.last());
    }
    ASSERT_EQ(Model::object_brige::instance()->activeDevice(), devices.at(c.active));
    DeviceListWidget* strip = page->deviceStrip();
    ASSERT_EQ(strip->getContentButtons().size(), c.devices);
    DeviceDetailListWidgetItem* entry = strip->findDeviceItem(devices.at(c.active));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isChecked());
    QWidget* viewport = strip->contentScrollArea()->viewport();
    const auto entryBox = [&] { return QRect(entry->mapTo(viewport, QPoint()), entry->size()); };
    const bool inView = QTest::qWaitFor([&] { return viewport->rect().contains(entryBox()); }, 5000);
    EXPECT_TRUE(inView) << "entry " << entryBox().left() << "-" << entryBox().right() << ", view 0-"
                        << viewport->width() - 1;
    page->window()->grab().save(
        tiventest::testOutputFile("braskel", QStringLiteral("strip-active-%1.png").arg(QLatin1String(c.name))));
}

INSTANTIATE_TEST_SUITE_P(
    Strip, ActiveEntryInView,
    ::testing::Values(ActiveEntryCase{"first-of-three", 3, 0, ActiveEntryCase::Entered},
                      ActiveEntryCase{"first-of-eight", 8, 0, ActiveEntryCase::Entered},
                      ActiveEntryCase{"sixth-of-eight", 8, 5, ActiveEntryCase::Entered},
                      ActiveEntryCase{"last-of-eight", 8, 7, ActiveEntryCase::Entered},
                      ActiveEntryCase{"sixth-when-an-offline-eighth-comes", 8, 5, ActiveEntryCase::ComesOffline},
                      ActiveEntryCase{"ninth-coming-online", 9, 8, ActiveEntryCase::ComesOnline}),
    [](const ::testing::TestParamInfo<ActiveEntryCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
