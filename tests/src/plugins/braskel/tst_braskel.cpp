// The device plug-in in process: the mode and its page in a main window with the
// configuration section, the candidate table of the add dialog, the hand-made device form
// and adding its device to the model.
#include "devicepagefixture.h"
#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include "adddevicedialog.h"
#include <shippedtheme.h>
#include "braskelcenterwidget.h"
#include "braskelcenterwidget_p.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "mainwindow.h"
#include "offlinedeviceframe.h"
#include "onlinedeviceframe.h"

#include <modelfixture.h>
#include <paneldevice.h>
#include <testoutput.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/numbertipwidget.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <model/slot.h>
#include <model/connector.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <zelkactionmanager/actionmanager.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using namespace Braskel;
using namespace Braskel::Internal;

namespace {

class BraskelTest : public braskeltest::DevicePageFixture
{
protected:
    static OnlineDeviceInfo row(bool checked, bool added, const QString& ip = QString())
    {
        OnlineDeviceInfo info;
        info.isChecked = checked;
        info.isAdded = added;
        info.isOnline = true;
        info.m_strIPAddress = ip;
        info.m_strDeviceName = QStringLiteral("Dev ") + ip;
        info.m_nModelId = Model::testing::kDemoModelId;
        return info;
    }
};

// The online device list reaches the plug-in through instance(): never one that is gone.
TEST(BraskelPluginInstance, isThePluginOnlyWhileItLives)
{
    {
        Braskel::BraskelPlugin plugin;
        EXPECT_EQ(Braskel::BraskelPlugin::instance(), &plugin);
    }
    EXPECT_EQ(Braskel::BraskelPlugin::instance(), nullptr);
}

TEST_F(BraskelTest, modeSettingsAndThePageIsMadeOnceAndShowsTheActiveDevice)
{
    BraskelMode* mode = m_plugin->mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->objectName(), "BraskelModel");
    EXPECT_EQ(mode->id(), Zelk::Utils::Id("Braskel"));
    EXPECT_EQ(mode->priority(), 890);
    EXPECT_TRUE(mode->hasKestrin());
    EXPECT_FALSE(mode->hasDeviceToolBar());
    EXPECT_EQ(mode->displayName(), "Device");
    QString reason = "kept";
    EXPECT_TRUE(mode->toggleEnable(reason));
    EXPECT_EQ(reason, "kept");

    auto first = addDevice("Alpha", "192.168.0.11", true);
    auto second = addDevice("Beta", "192.168.0.12", false);
    Model::object_brige::instance()->setActiveDevice(second);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Braskel.Central"));
    EXPECT_EQ(page->deviceStrip()->getContentButtons().size(), 2);
    EXPECT_EQ(page->nameEdit()->text(), "Beta");
    EXPECT_EQ(page->ipValue()->text(), "192.168.0.12");
    EXPECT_EQ(page->presetCount()->text(), QString::number(second->getPresets().size()));
    DeviceDetailListWidgetItem* item = page->deviceStrip()->findDeviceItem(second);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(item->property("isOnline").toBool());
    EXPECT_TRUE(page->deviceStrip()->findDeviceItem(first)->property("isOnline").toBool());
    m_window->grab().save(tiventest::testOutputFile("braskel", "page.png"));

    // Toggling the other entry makes it the active device; the overview follows.
    page->deviceStrip()->findDeviceItem(first)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), first);
    EXPECT_EQ(page->nameEdit()->text(), "Alpha");

    // Leaving and coming back reuses the page.
    m_manager->activateMode("Lindor");
    Core::ModeManager::activateMode("Configuration");
    QCoreApplication::processEvents();
    EXPECT_EQ(enterDeviceMode(), page);

    // Without devices the overview is empty and the name cannot be edited.
    Model::DeviceList::instance()->clear();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->nameEdit()->isEnabled());
    EXPECT_TRUE(page->ipValue()->text().isEmpty());
}

TEST_F(BraskelTest, candidateTableRolesFlagsAndHeaderState)
{
    OnlineDeviceTableModel model;
    QList<Qt::CheckState> announced;
    QObject::connect(&model, &OnlineDeviceTableModel::stateChanged, [&](Qt::CheckState s) { announced << s; });
    model.setDeviceInfos({row(true, false, "10.0.0.2")});
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemFlags(0x31));
    EXPECT_EQ(model.flags(model.index(0, 3)), Qt::ItemFlags(0x21));
    EXPECT_EQ(model.data(model.index(0, 0), 256).toBool(), true);
    EXPECT_EQ(model.data(model.index(0, 0), 257).toBool(), false);
    EXPECT_EQ(model.data(model.index(0, 2), 258).toBool(), true);
    EXPECT_EQ(model.data(model.index(0, 3), 259).toString(), "10.0.0.2");
    EXPECT_EQ(model.data(model.index(0, 4), 259).toString(), "Online");
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 1), 259).isValid());
    // A tick for a row the table does not have is refused, not reported as taken.
    EXPECT_FALSE(model.setData(model.index(1, 0), true, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(QModelIndex(), true, 256));
    // An index kept from before the table shrank names no row: it gives no data.
    model.setDeviceInfos({row(true, false, "10.0.0.2"), row(true, false, "10.0.0.3")});
    const QModelIndex stale = model.index(1, 1);
    model.setDeviceInfos({row(true, false, "10.0.0.2")});
    EXPECT_FALSE(model.data(stale, 259).isValid());
    EXPECT_FALSE(model.data(stale, Qt::ForegroundRole).isValid());
    // Column titles across the top, left aligned; no titles down the side.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Status");
    EXPECT_FALSE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    struct Case
    {
        QList<OnlineDeviceInfo> rows;
        Qt::CheckState state;
    };
    const Case cases[] = {
        {{}, Qt::Unchecked},
        {{row(false, false), row(false, false)}, Qt::Unchecked},
        {{row(true, false), row(false, false)}, Qt::PartiallyChecked},
        {{row(true, false), row(true, false)}, Qt::Checked},
        // Added rows are left out of the count, ticked or not.
        {{row(true, true), row(false, false)}, Qt::Unchecked},
        {{row(true, true), row(true, false)}, Qt::Checked},
        {{row(false, true), row(true, false), row(false, false)}, Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        announced.clear();
        model.setDeviceInfos(c.rows);
        ASSERT_FALSE(announced.isEmpty());
        EXPECT_EQ(announced.last(), c.state) << c.rows.size();
    }

    // The header's choice ticks every row.
    model.setDeviceInfos({row(false, false), row(false, true)});
    model.onStateChanged(Qt::Checked);
    EXPECT_TRUE(model.deviceInfos()[0].isChecked);
    EXPECT_TRUE(model.deviceInfos()[1].isChecked);
    EXPECT_EQ(model.headerState(), Qt::Checked);
}

TEST_F(BraskelTest, everyTickedRowCountsAsAChoiceAndTheTableHoldsAtMost32FormRows)
{
    OnlineDeviceFrame frame;
    struct Case
    {
        QList<OnlineDeviceInfo> rows;
        bool refused;
    };
    // Added rows are drawn ticked and count as a choice: they add nothing and refuse
    // nothing. Only a table without any ticked row is refused.
    const Case cases[] = {
        {{row(true, true, "10.0.0.2")}, false},
        {{row(true, true, "10.0.0.2"), row(false, false, "10.0.0.3")}, false},
        {{row(false, false, "10.0.0.3")}, true},
        {{row(false, true, "10.0.0.2"), row(false, false, "10.0.0.3")}, true},
        {{}, true},
    };
    for (const Case& c : cases) {
        Zelk::Widgets::testing::clearRecordedBoxes();
        frame.tableModel()->setDeviceInfos(c.rows);
        EXPECT_FALSE(frame.addSelectedDevices());
        EXPECT_EQ(boxTexts(), c.refused ? QStringList({"Please select at least one device to add!"}) : QStringList())
            << c.rows.size();
    }
    EXPECT_TRUE(Model::DeviceList::instance()->getDevices().isEmpty());

    // Confirming the list hides the dialog first; a refusal does not bring it back.
    AddDeviceDialog dialog;
    dialog.onlineFrame()->tableModel()->setDeviceInfos({row(false, false, "10.0.0.3")});
    dialog.show();
    Zelk::Widgets::testing::clearRecordedBoxes();
    dialog.accept();
    EXPECT_EQ(boxTexts(), QStringList({"Please select at least one device to add!"}));
    EXPECT_FALSE(dialog.isVisible());

    QList<OnlineDeviceInfo> rows;
    for (int i = 0; i < 31; ++i)
        rows << row(true, true, QStringLiteral("10.0.1.%1").arg(i + 2));
    frame.tableModel()->setDeviceInfos(rows);
    Zelk::Widgets::testing::clearRecordedBoxes();
    auto device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    device->setIPAddress("10.0.2.2");
    frame.slot_addNewDevice(device);
    EXPECT_EQ(frame.tableModel()->rowCount(), 32);
    EXPECT_TRUE(boxTexts().isEmpty());
    frame.slot_addNewDevice(device);
    EXPECT_EQ(frame.tableModel()->rowCount(), 32);
    EXPECT_EQ(boxTexts(), QStringList({"device numbers is overload!"}));
}

// The offline rows are the devices of the list that are offline, each named with its
// model; a model the catalogue does not know has no type name.
TEST_F(BraskelTest, offlineRowsAreTheListsOfflineDevicesWithTheirModelName)
{
    addDevice("Away", "10.0.3.2", false);
    addDevice("Here", "10.0.3.3", true);
    const Model::s_DeviceConfig* config =
        Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->modelName.isEmpty());
    OnlineDeviceFrame frame;
    frame.initOfflineDevices();
    OnlineDeviceTableModel* model = frame.tableModel();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->data(model->index(0, 3), OnlineDeviceTableModel::TextRole).toString(), "10.0.3.2");
    EXPECT_EQ(model->data(model->index(0, 2), OnlineDeviceTableModel::TextRole).toString(), config->modelName);
    EXPECT_EQ(model->data(model->index(0, 4), OnlineDeviceTableModel::TextRole).toString(), "Offline");

    OnlineDeviceInfo unknown = row(true, false, "10.0.3.4");
    unknown.m_nModelId = 0x1234;
    model->setDeviceInfos({unknown});
    EXPECT_EQ(model->data(model->index(0, 2), OnlineDeviceTableModel::TextRole).toString(), QString());

    // A row is marked added through its own role only.
    EXPECT_FALSE(model->setData(model->index(0, 0), true, Qt::DisplayRole));
    EXPECT_FALSE(model->deviceInfos()[0].isAdded);
    EXPECT_TRUE(model->setData(model->index(0, 0), true, OnlineDeviceTableModel::AddedRole));
    EXPECT_TRUE(model->data(model->index(0, 0), OnlineDeviceTableModel::AddedRole).toBool());
}

TEST_F(BraskelTest, handMadeAddressRules)
{
    addDevice("Taken", "192.168.5.7", false);
    OfflineDeviceFrame form;
    EXPECT_EQ(form.ipAddress(), "192.168.0.10");
    EXPECT_EQ(form.nameEdit()->text(), "System1");
    struct Case
    {
        const char* name;
        const char* ip;
        const char* message; // null: accepted
    };
    const Case cases[] = {
        {"S", "192.168.0.10", nullptr},
        {"S", "192.168.0.2", nullptr},
        {"S", "192.168.0.254", nullptr},
        {"S", "223.1.1.2", nullptr},
        {"", "192.168.0.10", "Device name can not be empty!"},
        {"S", "", "Device IP address can not be empty!"},
        {"S", "192.168.0.0", "Device IP address is invalid!"},
        {"S", "192.168.0.1", "Device IP address is invalid!"},
        {"S", "192.168.0.255", "Device IP address is invalid!"},
        {"S", "224.1.1.2", "Device IP address is invalid!"},
        {"S", "239.0.0.9", "Device IP address is invalid!"},
        // An emulated device on the loopback network may be defined by hand too.
        {"S", "127.0.0.5", nullptr},
        {"S", "0.1.2.3", nullptr},
        {"S", "300.1.2.3", "Device IP address is invalid!"},
        {"S", "192.168.5.7", "Device IP address is already exist!"},
    };
    for (const Case& c : cases) {
        Zelk::Widgets::testing::clearRecordedBoxes();
        const bool ok = form.checkInput(QString::fromLatin1(c.name), QString::fromLatin1(c.ip));
        EXPECT_EQ(ok, c.message == nullptr) << c.ip;
        EXPECT_EQ(boxTexts(), c.message ? QStringList({QString::fromLatin1(c.message)}) : QStringList()) << c.ip;
    }
}

TEST_F(BraskelTest, aHandMadeDeviceBecomesATickedRowAndEntersTheModelOnConfirm)
{
    auto existing = addDevice("Old", "192.168.0.30", false);
    AddDeviceDialog dialog;
    dialog.onlineFrame()->initDevices();
    ASSERT_EQ(dialog.onlineFrame()->tableModel()->rowCount(), 1);
    EXPECT_TRUE(dialog.onlineFrame()->tableModel()->deviceInfos()[0].isAdded);

    dialog.switchPage(1);
    dialog.offlineFrame()->nameEdit()->setText("Studio");
    // The address of a listed row is refused before the form's own checks.
    dialog.offlineFrame()->ipEdit()->setText("192.168.0.30");
    dialog.accept();
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_EQ(boxTexts(), QStringList({"Devices cannot be added to the same address"}));

    dialog.offlineFrame()->ipEdit()->setText("192.168.0.20");
    dialog.accept();
    EXPECT_EQ(dialog.currentPage(), 0);
    ASSERT_EQ(dialog.onlineFrame()->tableModel()->rowCount(), 2);
    const OnlineDeviceInfo added = dialog.onlineFrame()->tableModel()->deviceInfos()[1];
    EXPECT_TRUE(added.isChecked);
    EXPECT_FALSE(added.isAdded);
    ASSERT_TRUE(added.device);
    EXPECT_EQ(added.device->getNetMask(), "255.255.255.0");
    EXPECT_EQ(added.device->getGateWay(), "192.168.0.1");
    EXPECT_FALSE(Model::DeviceList::instance()->findDevice("192.168.0.20"));

    dialog.show();
    dialog.accept();
    const auto device = Model::DeviceList::instance()->findDevice("192.168.0.20");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getName(), "Studio");
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), device);
    EXPECT_FALSE(dialog.isVisible());
}

// A double click on a row adds its device, but not one on the row's tick.
TEST_F(BraskelTest, aDoubleClickOnARowAddsItsDeviceButNotOneOnItsTick)
{
    AddDeviceDialog dialog;
    dialog.onlineFrame()->initDevices();
    dialog.switchPage(1);
    dialog.offlineFrame()->nameEdit()->setText("Studio");
    dialog.offlineFrame()->ipEdit()->setText("192.168.0.20");
    dialog.accept();
    ASSERT_EQ(dialog.currentPage(), 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableView* table = dialog.onlineFrame()->tableView();
    const int row = dialog.onlineFrame()->tableModel()->rowCount() - 1;
    ASSERT_GE(row, 0);
    const auto doubleClick = [table](int column) {
        const QModelIndex index = table->model()->index(table->model()->rowCount() - 1, column);
        ASSERT_FALSE(table->visualRect(index).isEmpty());
        const QPoint at = table->viewport()->mapTo(table->window(), table->visualRect(index).center());
        QTest::mouseDClick(table->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(0);
    EXPECT_FALSE(Model::DeviceList::instance()->findDevice("192.168.0.20"));
    EXPECT_TRUE(dialog.isVisible());
    doubleClick(1);
    const auto device = Model::DeviceList::instance()->findDevice("192.168.0.20");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getName(), "Studio");
}

// A double click on the type, address or status cell adds the row's device as one on its
// name does.
TEST_F(BraskelTest, aDoubleClickOnAnyTextCellOfARowAddsItsDevice)
{
    for (int column : {2, 3, 4}) {
        SCOPED_TRACE(column);
        const QString ip = QStringLiteral("192.168.0.%1").arg(30 + column);
        AddDeviceDialog dialog;
        dialog.onlineFrame()->initDevices();
        dialog.switchPage(1);
        dialog.offlineFrame()->nameEdit()->setText(QStringLiteral("Studio%1").arg(column));
        dialog.offlineFrame()->ipEdit()->setText(ip);
        dialog.accept();
        ASSERT_EQ(dialog.currentPage(), 0);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTableView* table = dialog.onlineFrame()->tableView();
        const QModelIndex index = table->model()->index(table->model()->rowCount() - 1, column);
        ASSERT_FALSE(table->visualRect(index).isEmpty());
        if (column == 4) {
            dialog.grab().save(tiventest::testOutputFile("braskel", "add-dialog-rows.png"));
        }
        const QPoint at = table->viewport()->mapTo(table->window(), table->visualRect(index).center());
        QTest::mouseDClick(table->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(Model::DeviceList::instance()->findDevice(ip));
    }
}

// A confirm that adds a hand-made device but cannot add an online one (its address is
// taken) is a failure: the user is told which device failed, and the hand-made row gives
// its device up to the list.
TEST_F(BraskelTest, aConfirmWithAFailedOnlineDeviceIsReportedAfterTheHandMadeOneIsAdded)
{
    addDevice("Taken", "10.0.4.2", true);
    OnlineDeviceFrame frame;
    auto handMade = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
    handMade->setName("Studio");
    handMade->setIPAddress("10.0.4.3");
    OnlineDeviceInfo offline = row(true, false, "10.0.4.3");
    offline.isOnline = false;
    offline.device = handMade;
    frame.tableModel()->setDeviceInfos({offline, row(true, false, "10.0.4.2")});
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_FALSE(frame.addSelectedDevices());
    EXPECT_EQ(Model::DeviceList::instance()->findDevice("10.0.4.3"), handMade);
    EXPECT_EQ(Model::object_brige::instance()->activeDevice(), handMade);
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().first().startsWith("Fail to add device\nDev 10.0.4.2: ")) << boxTexts().first().toStdString();
    EXPECT_FALSE(frame.tableModel()->deviceInfos()[0].device);
}

// A double click on a row already in the list does nothing; one on an online row that
// cannot be added says why and keeps the dialog open.
TEST_F(BraskelTest, aDoubleClickOnAnAddedRowDoesNothingAndAFailedAddIsReported)
{
    addDevice("Taken", "10.0.4.2", true);
    OnlineDeviceFrame frame;
    QSignalSpy closed(&frame, &OnlineDeviceFrame::signal_Close);
    frame.tableModel()->setDeviceInfos({row(true, true, "10.0.4.2"), row(true, false, "10.0.4.2")});
    Zelk::Widgets::testing::clearRecordedBoxes();
    frame.on_OnlineDevcieTableView_doubleClicked(frame.tableModel()->index(0, 1));
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(closed.count(), 0);
    frame.on_OnlineDevcieTableView_doubleClicked(frame.tableModel()->index(1, 1));
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().first().startsWith("Fail to add device\nDev 10.0.4.2: ")) << boxTexts().first().toStdString();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(Model::DeviceList::instance()->count(), 1);
}

TEST_F(BraskelTest, handMadeSubCardsBecomeSlotsWithConnectorsAndAnUnknownCardIsNamed)
{
    OfflineDeviceFrame form;
    const int demo = form.typeBox()->findData(QVariant::fromValue<ushort>(Model::testing::kDemoModelId));
    ASSERT_GE(demo, 0);
    form.typeBox()->setCurrentIndex(demo);
    form.nameEdit()->setText("Studio");
    form.ipEdit()->setText("192.168.0.20");
    std::shared_ptr<Model::Device> made;
    QObject::connect(&form, &OfflineDeviceFrame::signal_addDevice, [&](std::shared_ptr<Model::Device> d) { made = d; });

    form.panelScene()->changeSubcard(0, 0x100 + Model::Slot::InputCard);
    ASSERT_TRUE(form.createDevice());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->getSlots().size(), 1);
    EXPECT_EQ(int(made->getSlots().front()->getModelId()), 0x100 + Model::Slot::InputCard);
    EXPECT_EQ(made->getSlots().front()->getConnectors().size(), 4);

    made.reset();
    form.panelScene()->changeSubcard(1, 0x7777);
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_FALSE(form.createDevice());
    EXPECT_FALSE(made);
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().first().contains(QString::number(0x7777))) << boxTexts().first().toStdString();
}

// Each hand-made sub-card's slot takes the kind of the model's slot range it sits in:
// the column model has its expansion slots first, then the inputs, then the outputs.
TEST_F(BraskelTest, handMadeSlotsTakeTheKindOfTheirModelsSlotRange)
{
    Model::testing::installPanelCatalogues();
    OfflineDeviceFrame form;
    const int column = form.typeBox()->findData(QVariant::fromValue<ushort>(Model::testing::kColumnPanelModel));
    ASSERT_GE(column, 0);
    form.typeBox()->setCurrentIndex(column);
    form.nameEdit()->setText("Studio");
    form.ipEdit()->setText("192.168.0.20");
    std::shared_ptr<Model::Device> made;
    QObject::connect(&form, &OfflineDeviceFrame::signal_addDevice, [&](std::shared_ptr<Model::Device> d) { made = d; });
    const QMap<int, quint16> cards{{0, Model::testing::kPanelExpansionCard},
                                   {1, Model::testing::kPanelExpansionCard},
                                   {2, Model::testing::kPanelInputCard},
                                   {5, Model::testing::kPanelInputCard},
                                   {6, Model::testing::kPanelOutputCard}};
    for (auto it = cards.cbegin(); it != cards.cend(); ++it)
        form.panelScene()->changeSubcard(it.key(), it.value());
    ASSERT_TRUE(form.createDevice());
    ASSERT_TRUE(made);
    QMap<int, Model::Slot::Type> kinds;
    for (const auto& slot : made->getSlots())
        kinds.insert(slot->getPos(), slot->getType());
    const QMap<int, Model::Slot::Type> wanted{{0, Model::Slot::Expansion},
                                              {1, Model::Slot::Expansion},
                                              {2, Model::Slot::InputCard},
                                              {5, Model::Slot::InputCard},
                                              {6, Model::Slot::OutputCard}};
    EXPECT_EQ(kinds, wanted);
}

// At the address of a device the server lists, the form brings that device's data in
// instead of making a hand-made device, and is done: no refusal, no new row.
TEST_F(BraskelTest, aHandMadeDeviceAtAListedAddressSyncsTheListedDeviceInstead)
{
    const control::testing::ListedDevice listed(QStringLiteral("192.168.0.21"), QStringLiteral("SN21"));
    OfflineDeviceFrame form;
    form.nameEdit()->setText("Studio");
    form.ipEdit()->setText("192.168.0.21");
    bool made = false;
    QObject::connect(&form, &OfflineDeviceFrame::signal_addDevice, [&](std::shared_ptr<Model::Device>) { made = true; });
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_TRUE(form.createDevice());
    EXPECT_FALSE(made);
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_FALSE(Model::DeviceList::instance()->findDevice("192.168.0.21"));
}

// Return or Enter typed in the hand-made form stays in the form: the dialog's default
// button, which Return reaching the dialog presses, would make the device.
TEST_F(BraskelTest, returnInTheHandMadeFormDoesNotConfirmTheDialog)
{
    AddDeviceDialog dialog;
    dialog.onlineFrame()->initDevices();
    const int rows = dialog.onlineFrame()->tableModel()->rowCount();
    dialog.switchPage(1);
    dialog.offlineFrame()->nameEdit()->setText("Studio");
    dialog.offlineFrame()->ipEdit()->setText("192.168.0.20");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(dialog.offlineFrame()->nameEdit(), key);
        EXPECT_EQ(dialog.currentPage(), 1) << key;
        EXPECT_EQ(dialog.onlineFrame()->tableModel()->rowCount(), rows) << key;
    }
    // Return given to the dialog itself confirms the form.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.currentPage(), 0);
    EXPECT_EQ(dialog.onlineFrame()->tableModel()->rowCount(), rows + 1);
}

// A click into a field of the hand-made form selects its text the first time and after
// the focus left it, and only places the cursor otherwise; a click on the form beside its
// fields takes the focus from them.
TEST_F(BraskelTest, theHandMadeFormSelectsAFieldOnTheFirstClickAndTakesTheFocusBesideIt)
{
    OfflineDeviceFrame form;
    form.resize(800, 600);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit* name = form.nameEdit();
    const auto clickSelects = [name] {
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(4, name->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, 2000));
        QCoreApplication::processEvents();
        return name->selectedText() == name->text();
    };
    EXPECT_TRUE(clickSelects());
    EXPECT_FALSE(clickSelects());

    const QPoint beside(name->geometry().right() + 200, name->geometry().center().y());
    ASSERT_EQ(form.childAt(beside), nullptr);
    QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.hasFocus(); }, 2000));
    EXPECT_FALSE(name->hasFocus());
    EXPECT_TRUE(clickSelects());

    // The address octets follow the same rule: the first press after a field lost the
    // focus selects, a further one only places the cursor.
    form.ipEdit()->setText(QStringLiteral("192.168.0.20"));
    QLineEdit* octet = form.ipEdit()->fields().value(0);
    ASSERT_TRUE(octet);
    const auto octetClickSelects = [octet] {
        QTest::mouseClick(octet, Qt::LeftButton, Qt::NoModifier, QPoint(4, octet->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([octet] { return octet->hasFocus(); }, 2000));
        QCoreApplication::processEvents();
        return !octet->text().isEmpty() && octet->selectedText() == octet->text();
    };
    EXPECT_TRUE(octetClickSelects());
    EXPECT_FALSE(octetClickSelects());
    QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.hasFocus(); }, 2000));
    EXPECT_TRUE(octetClickSelects());
    form.grab().save(tiventest::testOutputFile(QStringLiteral("braskel"), QStringLiteral("handmade-form.png")));
}

// With no device the overview stays empty through a language change, and the details
// button keeps the core's properties action with its Ctrl+Q tip.
TEST_F(BraskelTest, aLanguageChangeWithoutADeviceKeepsTheOverviewEmptyAndTheDetailsTip)
{
    // The core's properties action, as the core registers it.
    Zelk::ActionMgr::ActionManager actions;
    QAction popup("Properties");
    actions.registerAction(&popup, Zelk::Utils::Id("Korvo.PropertyPopup"), QString());
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    ASSERT_FALSE(Model::object_brige::instance()->activeDevice());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window, &change);
    EXPECT_TRUE(page->syncStatusValue()->text().isEmpty());
    EXPECT_TRUE(page->ipValue()->text().isEmpty());
    EXPECT_FALSE(page->nameEdit()->isEnabled());
    auto* details = page->findChild<QToolButton*>(QStringLiteral("btnDetail"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->defaultAction(), &popup);
    EXPECT_EQ(details->text(), "Details");
    EXPECT_EQ(details->toolTip(), "Properties<span style=\"color: gray; font - size: small\">Ctrl+Q</span>");
}

// A new active device keeps the screen selection only when it is its own (the model
// keeps one active screen or one active AUX screen); otherwise its first screen is taken.
TEST_F(BraskelTest, theScreenSelectionFollowsTheNewActiveDevice)
{
    auto first = addDevice("Alpha", "192.168.0.11", false);
    auto second = addDevice("Beta", "192.168.0.12", false);
    Model::object_brige* brige = Model::object_brige::instance();
    brige->setActiveDevice(first);
    ASSERT_TRUE(enterDeviceMode());
    brige->setActivedAuxScreen(first->getAuxScreens().front());

    brige->setActiveDevice(second);
    EXPECT_EQ(brige->activeScreen(), second->getScreens().front());
    EXPECT_FALSE(brige->activeAuxScreen());
    // Its own selection stays.
    auto own = second->addAuxScreen();
    brige->setActivedAuxScreen(own);
    brige->setActiveDevice(second);
    EXPECT_EQ(brige->activeAuxScreen(), own);

    // A selection of another device, left by someone else while this device stays active,
    // gives way to this device's first screen when the page looks again.
    const struct
    {
        const char* name;
        std::function<void()> selectForeign;
    } foreign[] = {
        {"screen", [&] { brige->setActivedScreen(first->getScreens().front()); }},
        {"AUX screen", [&] { brige->setActivedAuxScreen(first->getAuxScreens().front()); }},
    };
    for (const auto& f : foreign) {
        SCOPED_TRACE(f.name);
        f.selectForeign();
        brige->setActiveDevice(second);
        EXPECT_EQ(brige->activeScreen(), second->getScreens().front());
        EXPECT_FALSE(brige->activeAuxScreen());
    }
}

// Only the selected entry's save button acts; it triggers the core's save action.
TEST_F(BraskelTest, theSelectedEntrysSaveButtonSavesTheDevice)
{
    auto first = addDevice("Alpha", "192.168.0.11", false);
    auto second = addDevice("Beta", "192.168.0.12", false);
    Model::object_brige::instance()->setActiveDevice(first);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    DeviceDetailListWidgetItem* a = page->deviceStrip()->findDeviceItem(first);
    DeviceDetailListWidgetItem* b = page->deviceStrip()->findDeviceItem(second);
    b->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->saveButton()->isEnabled());
    EXPECT_TRUE(b->saveButton()->isEnabled());
    EXPECT_TRUE(b->saveButton()->property("saveButton").toBool());

    // The core's save action, as the core registers it.
    Zelk::ActionMgr::ActionManager actions;
    QAction saveAction("Save");
    actions.registerAction(&saveAction, Zelk::Utils::Id("Korvo.SaveData"), QString());
    QSignalSpy triggered(&saveAction, &QAction::triggered);
    b->saveButton()->click();
    EXPECT_EQ(triggered.count(), 1);
}

// The add button is drawn 58 x 58 in a strip 130 high, with the not-added badge over its
// top-right corner: a click at the centre of the drawn "+", and one on the badge where it
// lies over the button, each open the add dialog.
TEST_F(BraskelTest, aClickOnThePlusOrOnTheBadgeOverItOpensTheAddDialog)
{
    addDevice("Alpha", "192.168.0.11", true);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    DeviceListWidget* strip = page->deviceStrip();
    QToolButton* add = strip->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd);
    ASSERT_TRUE(add);
    EXPECT_EQ(strip->height(), 130);
    EXPECT_EQ(add->size(), QSize(58, 58));
    EXPECT_EQ(add->iconSize(), QSize(26, 26));
    EXPECT_FALSE(add->icon().isNull());
    for (auto type : {Korvo::Widgets::NaviSliderFrame::NaviPrev, Korvo::Widgets::NaviSliderFrame::NaviNext}) {
        QToolButton* arrow = strip->getPredefinedNaviButton(type);
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(arrow->isVisible()) << type;
        EXPECT_EQ(arrow->size(), QSize(42, 42)) << type;
    }
    EXPECT_FALSE(strip->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviClear)->isVisible());
    // The badge as the page shows it while the server reports a device not added yet.
    Korvo::Widgets::NumberTipWidget* badge = page->d_func()->badge;
    ASSERT_TRUE(badge);
    badge->setNumber(1);
    badge->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(badge->pos(), add->geometry().topRight() + QPoint(-18, -6));
    strip->grab().save(tiventest::testOutputFile("braskel", "strip-badge.png"));

    const QRect onButton = badge->geometry() & add->geometry();
    ASSERT_FALSE(onButton.isEmpty());
    struct Case
    {
        const char* where;
        QPoint inStrip;
    };
    const Case cases[] = {{"the plus", add->geometry().center()}, {"the badge", onButton.center()}};
    for (const Case& c : cases) {
        const QPoint inWindow = strip->mapTo(m_window, c.inStrip);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        QCoreApplication::processEvents();
        AddDeviceDialog* dialog = AddDeviceDialog::current();
        ASSERT_TRUE(dialog && dialog->isVisible()) << c.where;
        // Its title bar offers maximising but not minimising.
        EXPECT_TRUE(dialog->maxButton()->isVisible()) << c.where;
        EXPECT_FALSE(dialog->minButton()->isVisible()) << c.where;
        if (&c == &cases[0]) {
            dialog->grab().save(tiventest::testOutputFile("braskel", "add-dialog-opened.png"));
        }
        dialog->close();
    }

    // A badge placed before the strip was first laid out moves with the button.
    BraskelCenterWidget early;
    early.d_func()->updateNotAddedDeviceTip();
    early.resize(1200, 700);
    early.show();
    QCoreApplication::processEvents();
    QToolButton* earlyAdd = early.deviceStrip()->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd);
    EXPECT_EQ(early.d_func()->badge->pos(), earlyAdd->geometry().topRight() + QPoint(-18, -6));
}

} // namespace

// A power or genlock change of the active device redraws its cards' connectors; one of
// another device leaves the panel as it is.
// The overview's captions and values each have their own look in the sheet: a caption
// is right-aligned next to its value, a value carries the value look as well.
TEST_F(BraskelTest, theOverviewCaptionsAndValuesHaveTheirOwnLook)
{
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    const std::pair<const char*, const char*> pairs[] = {
        {"lblIP", "lblIPValue"},           {"lblHWVersion", "lblHWVersionValue"},
        {"lblValidLayer", "lblValidLayerCount"}, {"lblValidScreen", "lblValidScreenCount"},
        {"lblValidPreset", "lblValidPresetCount"}, {"lblSyncStatus", "lblSyncStatusValue"},
    };
    for (const auto& pair : pairs) {
        auto* caption = page->findChild<QLabel*>(QLatin1String(pair.first));
        auto* value = page->findChild<QLabel*>(QLatin1String(pair.second));
        ASSERT_TRUE(caption && value) << pair.first;
        EXPECT_TRUE(caption->property("StaticLable").toBool()) << pair.first;
        EXPECT_FALSE(caption->property("ValueLable").toBool()) << pair.first;
        EXPECT_EQ(caption->alignment(), Qt::AlignRight | Qt::AlignVCenter) << pair.first;
        EXPECT_TRUE(value->property("StaticLable").toBool()) << pair.second;
        EXPECT_TRUE(value->property("ValueLable").toBool()) << pair.second;
    }
    // The name caption, beside its edit field, is a caption like the others.
    auto* name = page->findChild<QLabel*>(QStringLiteral("lblDeviceName"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->property("StaticLable").toBool());
    EXPECT_FALSE(name->property("ValueLable").toBool());
    EXPECT_EQ(name->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

// The sync status shows the active device's genlock only: another device's change leaves it.
TEST_F(BraskelTest, theSyncStatusFollowsTheActiveDevicesGenlockOnly)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    auto other = addDevice("Beta", "192.168.0.12", true);
    device->setGenLockValue(Model::Device::GenLock);
    other->setGenLockValue(Model::Device::SyncInput);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->syncStatusValue()->text(), "GenLock");
    emit Model::DeviceList::instance()->signal_genlockStatusChanged(other);
    EXPECT_EQ(page->syncStatusValue()->text(), "GenLock");
    device->setGenLockValue(Model::Device::SyncInput);
    emit Model::DeviceList::instance()->signal_genlockStatusChanged(device);
    EXPECT_EQ(page->syncStatusValue()->text(), "Input Sync");
}

// A device name longer than the field holds shows cut: leaving the field as it showed it
// keeps the device's name.
TEST_F(BraskelTest, leavingTheNameFieldOfALongNameUnchangedRenamesNothing)
{
    const QString longName = QStringLiteral("Main stage processor A");
    auto device = addDevice("Alpha", "192.168.0.11", true);
    device->setName(longName);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    auto* field = page->findChild<QLineEdit*>(QStringLiteral("txtDeviceName"));
    ASSERT_TRUE(field);
    ASSERT_EQ(field->text(), longName.left(field->maxLength()));
    control::CallRecorder::instance()->clear();
    emit field->editingFinished();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_EQ(device->getName(), longName);
}

// The diagnostics open only for a device that can take the next step: an offline one is
// told why and is not put into the diagnostics mode.
TEST_F(BraskelTest, anOfflineDeviceIsRefusedTheDiagnostics)
{
    auto device = addDevice("Alpha", "192.168.0.11", false);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Zelk::Widgets::testing::clearRecordedBoxes();
    emit page->panelScene()->signal_switchDiagnosticsMode();
    EXPECT_EQ(boxTexts(), QStringList{"The device is offline, unable to proceed to the next step!"});
    EXPECT_FALSE(device->getDeviceDiagnosticsMode());
}

TEST_F(BraskelTest, thePanelRedrawsTheConnectorsWhenTheActiveDevicesPowerChanges)
{
    auto device = addDevice("Alpha", "192.168.0.11", true);
    auto other = addDevice("Beta", "192.168.0.12", true);
    Model::object_brige::instance()->setActiveDevice(device);
    BraskelCenterWidget* page = enterDeviceMode();
    ASSERT_TRUE(page);
    Quisp::DevicePanelGraphicsScene* scene = page->panelScene();
    std::shared_ptr<Model::Connector> connector;
    Quisp::SubcardGraphicsItem* card = nullptr;
    for (const auto& slot : device->getSlots())
        if (slot && !slot->getConnectors().isEmpty() && (card = scene->findSubcardItem(slot->getPos()))) {
            connector = slot->getConnectors().front();
            break;
        }
    ASSERT_TRUE(connector && card);
    const quint8 position = connector->getPosition();
    const quint32 status = quint32(connector->getStatus()) ^ 4u;
    connector->setStatus(int(status));
    ASSERT_NE(card->cardConnectors().value(position).status, status) << "drawn before the change";
    emit Model::DeviceList::instance()->signal_devicePowerStatusChanged(other);
    EXPECT_NE(card->cardConnectors().value(position).status, status);
    emit Model::DeviceList::instance()->signal_devicePowerStatusChanged(device);
    EXPECT_EQ(card->cardConnectors().value(position).status, status);
}
