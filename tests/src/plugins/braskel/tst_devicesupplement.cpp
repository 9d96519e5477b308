// The device property page: its address rules, the network apply with its refusals, the
// power and reset waits counted on the device's online flag, and the device a wait holds.
#include "devicesupplement.h"
#include "popupframe.h"
#include <shippedtheme.h>

#include <modelfixture.h>
#include <testoutput.h>
#include <testtimeout.h>

#include <control/callrecorder.h>
#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <control/testing/deviceread.h>
#include <control/testing/fullrecord.h>
#include <control/testing/script.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>
#include <quisp/localwidget.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Braskel::Internal;

namespace {

class DeviceSupplementTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo& box) {
            return int(box.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
        });
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        m_device = addDevice("Alpha", "192.168.0.11", true);
        m_listed = std::make_unique<control::testing::ListedDevice>(m_device->getIPAddress(), m_device->getSN());
        Model::object_brige::instance()->setActiveDevice(m_device);
        m_host = new supplementwidget;
        m_page = m_host->page();
        m_page->networkWaitMs = 300;
        m_page->shutDownWaitMs = m_page->restartWaitMs = m_page->resetWaitMs = 3000;
        m_popup = std::make_unique<braskeltest::PopupFrame>(m_host);
        m_host->enterWindow();
    }

    void TearDown() override
    {
        m_popup.reset();
        delete m_host;
        m_listed.reset();
        control::CallRecorder::instance()->resetHandler();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }

    static std::shared_ptr<Model::Device> contentsOf(const QString& name, const QString& ip)
    {
        auto device = Model::testing::makeDemoDevice();
        device->setName(name);
        device->setIPAddress(ip);
        device->setNetMask("255.255.255.0");
        device->setGateWay("192.168.0.1");
        return device;
    }

    // An online device is one the control layer has read; an offline one stands only in
    // the list.
    static std::shared_ptr<Model::Device> addDevice(const QString& name, const QString& ip, bool online)
    {
        if (online)
            return control::testing::readIntoList(contentsOf(name, ip));
        return Model::DeviceList::instance()->append(contentsOf(name, ip));
    }

    // The keys of each device update sent, in order.
    static std::vector<std::vector<int>> sentKeys()
    {
        std::vector<std::vector<int>> out;
        for (const auto& call : control::CallRecorder::instance()->calls()) {
            if (call.modelClass != "Model::Device")
                continue;
            std::vector<int> keys;
            for (const auto& value : call.values)
                keys.push_back(value.key);
            out.push_back(keys);
        }
        return out;
    }

    static QStringList boxTexts()
    {
        QStringList texts;
        for (const auto& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }

    void setNetwork(const QString& ip, const QString& mask, const QString& gateway)
    {
        m_page->lineEdit_ip->setText(ip);
        m_page->lineEdit_mask->setText(mask);
        m_page->lineEdit_gateway->setText(gateway);
    }

    // The device leaves the network (the server's list drops it) or comes back (listed, and
    // read again).
    static void setReachable(const std::shared_ptr<Model::Device>& device, bool reachable)
    {
        if (reachable) {
            EXPECT_TRUE(control::testing::relistDevice(device->getIPAddress(), device->getSN()));
        } else {
            control::testing::dropListedDevice(device->getIPAddress());
        }
    }

    // Takes the device off the network and back every 100 ms from the moment the page sends
    // a record holding `key` (as a device that goes down and comes up again does) until
    // `action` returns; counts the flips. Starting at the power order (a reset sends its own
    // order first), not before the page's question and waiting dialog or between the two
    // orders, keeps the count independent of how fast the machine gets there.
    int flipDuring(const std::shared_ptr<Model::Device>& device, const std::function<void()>& action,
                   int key = Model::Device::ShutDownKey)
    {
        int flips = 0;
        QTimer timer;
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            setReachable(device, !device->getDeviceOnlineFlag());
            ++flips;
        });
        control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
            for (const auto& record : records)
                for (const auto& value : record.values)
                    if (value.key == key && !timer.isActive())
                        timer.start();
            return true;
        });
        action();
        timer.stop();
        control::CallRecorder::instance()->resetHandler();
        return flips;
    }

    control::testing::FullRecord m_record;
    std::shared_ptr<Model::Device> m_device;
    std::unique_ptr<control::testing::ListedDevice> m_listed;
    supplementwidget* m_host = nullptr;
    std::unique_ptr<braskeltest::PopupFrame> m_popup;
    DeviceSupplement* m_page = nullptr;
};

TEST(DeviceSupplementRules, addressMaskAndGatewayTables)
{
    for (const char* ip : {"127.0.0.5", "0.1.2.3", "224.1.1.1", "10.0.0.0", "10.0.0.1", "10.0.0.255", "abc"})
        EXPECT_FALSE(DeviceSupplement::isValidIPAddress(ip)) << ip;
    for (const char* ip : {"223.1.1.2", "10.0.0.254"})
        EXPECT_TRUE(DeviceSupplement::isValidIPAddress(ip)) << ip;
    for (const char* mask : {"255.255.255.0", "255.255.254.0", "255.0.0.0", "128.0.0.0", "255.255.255.254"})
        EXPECT_TRUE(DeviceSupplement::isValidNetMask(mask)) << mask;
    for (const char* mask : {"255.255.255.255", "0.0.0.0", "255.0.255.0", "255.255.253.0", "255.255.0"})
        EXPECT_FALSE(DeviceSupplement::isValidNetMask(mask)) << mask;
    // A gateway is an IPv4 host of the device's own subnet.
    const struct {
        const char* gateway;
        bool valid;
    } gateways[] = {{"192.168.0.1", true},  {"192.168.0.254", true}, {"192.168.0.0", false},
                    {"192.168.0.255", false}, {"192.168.1.1", false}, {"0.0.0.0", false},
                    {"255.255.255.255", false}, {"::1", false},      {"", false}};
    for (const auto& c : gateways)
        EXPECT_EQ(DeviceSupplement::isValidGateway("192.168.0.11", "255.255.255.0", c.gateway), c.valid) << c.gateway;
    // Without a valid address or mask no gateway is valid.
    EXPECT_FALSE(DeviceSupplement::isValidGateway("abc", "255.255.255.0", "0.0.0.5"));
    EXPECT_FALSE(DeviceSupplement::isValidGateway("192.168.0.11", "", "192.168.0.1"));
}

TEST_F(DeviceSupplementTest, pageShowsTheActiveDeviceAndPowerButtonsFollowItsConfiguration)
{
    EXPECT_EQ(m_host->propertyPopupTitle(), "Alpha 192.168.0.11");
    EXPECT_EQ(m_page->lineEdit_ip->text(), "192.168.0.11");
    EXPECT_TRUE(m_page->radioButton_ip->isChecked()); // no stored order: a valid one is preselected
    EXPECT_TRUE(m_page->pushButton_restart->isVisible());
    m_popup->frame()->grab().save(tiventest::testOutputFile("braskel", "property.png"));

    m_host->leaveWindow();
    m_device->deviceConfig().restartSupported = false;
    m_device->deviceConfig().shutDownSupported = false;
    m_device->setDeviceResetOrder(Model::Device::KeepIPAndEDID);
    m_host->enterWindow();
    EXPECT_FALSE(m_page->pushButton_restart->isVisible());
    EXPECT_FALSE(m_page->pushButton_shutDown->isVisible());
    EXPECT_FALSE(m_page->label_22->isVisible());
    EXPECT_TRUE(m_page->radioButton_edid->isChecked());

    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    EXPECT_TRUE(m_host->propertyPopupTitle().isNull());
}

// The reset choices stand apart: the gap between "Save IP" and the next choice is wider than
// the theme's gap between a choice's own indicator and text, so each text reads with its own
// indicator.
TEST_F(DeviceSupplementTest, theResetChoicesStandApart)
{
    m_page->layout()->activate();
    const QRect saveIp = m_page->radioButton_ip->geometry();
    const QRect byDefault = m_page->radioButton_default->geometry();
    ASSERT_EQ(m_page->radioButton_ip->parentWidget(), m_page->radioButton_default->parentWidget());
    EXPECT_GE(saveIp.width(), m_page->radioButton_ip->sizeHint().width());
    EXPECT_GT(byDefault.left() - saveIp.right() - 1, 6) << "the theme's indicator-to-text spacing";
    QCoreApplication::processEvents(); // the scroll area settles its bars on posted events
    m_page->grab().save(tiventest::testOutputFile("braskel", "property-page.png"));
}

TEST_F(DeviceSupplementTest, networkApplyRefusalsRestoreOnlyTheirFieldAndSendNothing)
{
    addDevice("Beta", "192.168.0.12", false);
    const struct {
        const char *ip, *mask, *gateway, *box, *ipAfter, *maskAfter, *gatewayAfter;
    } cases[] = {
        {"192.168.0.12", "255.255.255.0", "192.168.0.1", "the modify IP is existed, please reset", "192.168.0.11",
         "255.255.255.0", "192.168.0.1"},
        {"127.0.0.5", "255.255.255.0", "192.168.0.1", "Device IP address is invalid!", "192.168.0.11",
         "255.255.255.0", "192.168.0.1"},
        {"192.168.0.20", "255.255.253.0", "192.168.0.1", "Device maskIP address is invalid!", "192.168.0.20",
         "255.255.255.0", "192.168.0.1"},
        {"192.168.0.20", "255.255.255.0", "192.168.1.1", "Device gateway is invalid!", "192.168.0.20",
         "255.255.255.0", "192.168.0.1"},
    };
    for (const auto& c : cases) {
        Zelk::Widgets::testing::clearRecordedBoxes();
        setNetwork(c.ip, c.mask, c.gateway);
        m_page->pushButton_applyInternet->click();
        EXPECT_EQ(boxTexts(), QStringList{c.box}) << c.ip;
        EXPECT_EQ(m_page->lineEdit_ip->text(), c.ipAfter);
        EXPECT_EQ(m_page->lineEdit_mask->text(), c.maskAfter);
        EXPECT_EQ(m_page->lineEdit_gateway->text(), c.gatewayAfter);
    }
    EXPECT_TRUE(sentKeys().empty());

    // The device's own, unchanged address is no duplicate; an unchanged network sends
    // nothing and does not wait.
    Zelk::Widgets::testing::clearRecordedBoxes();
    setNetwork("192.168.0.11", "255.255.255.0", "192.168.0.1");
    QElapsedTimer clock;
    clock.start();
    m_page->pushButton_applyInternet->click();
    EXPECT_LT(clock.elapsed(), m_page->networkWaitMs);
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(sentKeys().empty());

    // A mask change of the own address is sent alone. The page marks the device
    // synchronised only after it saw it come back (here, after a sync that failed). The
    // server lists the device no more: it takes its new network.
    m_device->setSyncDataSuccess(false);
    m_listed.reset();
    setNetwork("192.168.0.11", "255.255.0.0", "192.168.0.1");
    m_page->pushButton_applyInternet->click();
    ASSERT_EQ(sentKeys().size(), 1u);
    EXPECT_EQ(sentKeys()[0], std::vector<int>{Model::Device::NetMask});
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());
    EXPECT_FALSE(m_device->isSyncDataSuccess()); // no reconnect was seen
    // The control library knows no device under that address and serial number any more:
    // the device is marked offline and the online list asked for again.
    EXPECT_FALSE(m_device->getDeviceOnlineFlag());
}

// A device that takes a new network drops off and comes back: the page stops waiting once
// it is back, and marks it synchronised.
TEST_F(DeviceSupplementTest, aNetworkChangeWaitsUntilTheDeviceIsBack)
{
    m_device->setSyncDataSuccess(false);
    m_page->networkWaitMs = 30000;
    setNetwork("192.168.0.11", "255.255.0.0", "192.168.0.1");
    const int flips = flipDuring(m_device, [this] { m_page->pushButton_applyInternet->click(); },
                                 Model::Device::NetMask);
    ASSERT_EQ(sentKeys().size(), 1u);
    EXPECT_GE(flips, 2);
    EXPECT_LT(flips, 20); // not the whole wait
    EXPECT_TRUE(m_device->isSyncDataSuccess());
    EXPECT_TRUE(m_device->getDeviceOnlineFlag());
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());
    EXPECT_FALSE(m_page->isBusy());
}

// Once a network change is through, the page goes on showing what the device reports:
// the changes of the device it held back during the change reach it again.
TEST_F(DeviceSupplementTest, afterANetworkChangeThePageFollowsTheDeviceAgain)
{
    setNetwork("192.168.0.11", "255.255.0.0", "192.168.0.1");
    m_page->pushButton_applyInternet->click();
    ASSERT_EQ(sentKeys().size(), 1u);
    ASSERT_FALSE(m_page->isBusy());

    m_device->setIPAddress("192.168.0.40");
    emit m_device->signal_ModelChanged();
    EXPECT_EQ(m_page->lineEdit_ip->text(), "192.168.0.40");
}

// A sync setting sent holds the device's changes back only while it is sent: the page
// shows what the device reports afterwards.
TEST_F(DeviceSupplementTest, afterASyncChangeThePageFollowsTheDeviceAgain)
{
    m_page->checkBox_genlock->setChecked(false);
    m_page->slot_syncApply();
    ASSERT_EQ(sentKeys().size(), 1u);
    m_device->setIPAddress("192.168.0.41");
    emit m_device->signal_ModelChanged();
    EXPECT_EQ(m_page->lineEdit_ip->text(), "192.168.0.41");
}

TEST_F(DeviceSupplementTest, aRefusedNetworkChangeIsShownAndNotWaitedFor)
{
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = "refused";
        return false;
    });
    setNetwork("192.168.0.30", "255.255.255.0", "192.168.0.1");
    m_page->networkWaitMs = 10000;
    QElapsedTimer clock;
    clock.start();
    m_page->pushButton_applyInternet->click();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());
    EXPECT_FALSE(m_page->isBusy());
}

// A name typed and confirmed with Return goes to the device once: the focus-out that
// follows sends nothing more, and a name the device refused gives way to the device's own.
TEST_F(DeviceSupplementTest, aRenameIsSentOnceAndARefusedNameGivesWayToTheDevicesName)
{
    struct Row
    {
        const char* typed;
        bool refused;
        const char* shown;
    };
    const Row rows[] = {{"Gamma", false, "Gamma"}, {"Delta", true, "Gamma"}};
    auto* field = m_page->lineedit_name;
    QApplication::setActiveWindow(m_popup->frame());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        control::testing::Script script;
        if (row.refused)
            script.when(control::testing::Match().api(control::Api::Update).modelClass("Model::Device"))
                .refuse("Refused");
        control::CallRecorder::instance()->clear();
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, row.typed);
        QTest::keyClick(field, Qt::Key_Return);
        m_page->pushButton_applyInternet->setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(sentKeys(), (std::vector<std::vector<int>>{{Model::Device::Name}}));
        EXPECT_EQ(field->text(), QString(row.shown));
        EXPECT_EQ(m_device->getName(), QString(row.shown));
    }
    m_popup->frame()->grab().save(tiventest::testOutputFile("braskel", "property-rename-refused.png"));
}

// A device name longer than the field holds shows cut: going into the field and out again
// keeps the device's name.
TEST_F(DeviceSupplementTest, leavingTheNameFieldOfALongNameUnchangedRenamesNothing)
{
    const QString longName = QStringLiteral("MainStageProcessorA");
    m_device->setName(longName);
    auto* field = m_page->lineedit_name;
    ASSERT_EQ(field->text(), longName.left(field->maxLength()));
    QApplication::setActiveWindow(m_popup->frame());
    control::CallRecorder::instance()->clear();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    m_page->pushButton_applyInternet->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(sentKeys().empty());
    EXPECT_EQ(m_device->getName(), longName);
}

TEST_F(DeviceSupplementTest, powerAndResetWaitsCountOnlineChanges)
{
    // Shut-down ends after one change, restart and reset after two.
    EXPECT_EQ(flipDuring(m_device, [&] { m_page->slot_restart(1); }), 1);
    EXPECT_FALSE(m_device->getDeviceOnlineFlag());
    setReachable(m_device, true); // the flips of the restart left it off
    EXPECT_EQ(flipDuring(m_device, [&] { m_page->slot_restart(0); }), 2);
    EXPECT_EQ(flipDuring(m_device, [&] { m_page->pushButton_applyRestore->click(); }), 2);
    const auto keys = sentKeys();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], std::vector<int>{Model::Device::ShutDownKey});
    EXPECT_EQ(keys[1], std::vector<int>{Model::Device::ShutDownKey});
    EXPECT_EQ(keys[2], std::vector<int>{Model::Device::ResetOrder});
    EXPECT_EQ(keys[3], std::vector<int>{Model::Device::ShutDownKey});
    EXPECT_TRUE(boxTexts().contains("Reset to complete"));
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());

    // A device that never goes off ends by the limit.
    m_page->restartWaitMs = 200;
    QElapsedTimer clock;
    clock.start();
    m_page->slot_restart(0);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(clock.elapsed(), tiventest::scaledMs(2000));
}

TEST_F(DeviceSupplementTest, aPowerPressDuringTheWaitSendsNoSecondOrder)
{
    // While the page waits for the device to restart, a second power press, a reset's
    // apply or a network change sends nothing.
    m_page->restartWaitMs = 300;
    const struct
    {
        const char* name;
        std::function<void()> press;
    } presses[] = {
        {"power", [&] { m_page->slot_restart(0); }},
        {"reset", [&] { m_page->slot_applyResore(); }},
        {"network", [&] {
             m_page->lineEdit_ip->setText("192.168.0.99");
             m_page->slot_internetSettingChanged();
         }},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        control::CallRecorder::instance()->clear();
        m_page->radioButton_default->setChecked(true);
        bool pressed = false;
        control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
            for (const auto& record : records)
                if (record.valueOf(Model::Device::ShutDownKey) && !pressed)
                    QTimer::singleShot(0, [&] {
                        pressed = true;
                        p.press();
                    });
            return true;
        });
        m_page->slot_restart(0);
        control::CallRecorder::instance()->resetHandler();
        EXPECT_TRUE(pressed) << "the second press came during the wait";
        EXPECT_EQ(sentKeys(), std::vector<std::vector<int>>{{Model::Device::ShutDownKey}});
        setNetwork(m_device->getIPAddress(), m_device->getNetMask(), m_device->getGateWay());
    }
}

// While the page waits for the device to come back from a reset, a power press sends
// nothing: the device is already restarting.
TEST_F(DeviceSupplementTest, aPowerPressDuringTheResetWaitSendsNoOrder)
{
    m_page->resetWaitMs = 300;
    m_page->restartWaitMs = 300;
    m_page->radioButton_default->setChecked(true);
    control::CallRecorder::instance()->clear();
    bool pressed = false;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        for (const auto& record : records)
            if (record.valueOf(Model::Device::ResetOrder) && !pressed)
                QTimer::singleShot(0, [&] {
                    pressed = true;
                    m_page->slot_restart(0);
                });
        return true;
    });
    m_page->slot_applyResore();
    control::CallRecorder::instance()->resetHandler();
    EXPECT_TRUE(pressed) << "the power press came during the wait";
    EXPECT_EQ(sentKeys(), (std::vector<std::vector<int>>{{Model::Device::ResetOrder}, {Model::Device::ShutDownKey}}));
    EXPECT_FALSE(m_page->isBusy());
}

TEST_F(DeviceSupplementTest, offlineResetSendsTheOrderOnlyAndTheWaitKeepsItsDevice)
{
    setReachable(m_device, false);
    control::CallRecorder::instance()->clear();
    m_page->radioButton_default->setChecked(true);
    m_page->pushButton_applyRestore->click();
    auto calls = control::CallRecorder::instance()->calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].valueOf(Model::Device::ResetOrder));
    EXPECT_EQ(calls[0].values.size(), 1u);
    EXPECT_EQ(calls[0].valueOf(Model::Device::ResetOrder)->value.cast<Model::Device::DevicResetOrder>(),
              Model::Device::DefaultReset);
    EXPECT_FALSE(boxTexts().contains("Reset to complete"));
    m_page->slot_restart(0); // offline: nothing happens
    EXPECT_EQ(control::CallRecorder::instance()->size(), 1);

    // Switching the active device during a restart leaves the tail steps on the first one.
    setReachable(m_device, true); // back from the offline case above
    auto other = addDevice("Beta", "192.168.0.12", true);
    other->setAutoSyncDataEnabled(true);
    QTimer::singleShot(30, [&] { Model::object_brige::instance()->setActiveDevice(other); });
    flipDuring(m_device, [&] { m_page->slot_restart(0); });
    EXPECT_TRUE(m_device->getDeviceOnlineFlag());
    EXPECT_TRUE(m_device->getAutoSyncDataEnabled());
    EXPECT_EQ(other->getDeviceOnlineFlag(), true);
}

// The sync input picker: a picked connector of an input chooses that input; any other
// connector is refused and the choice stays. The picker hides with the page.
TEST_F(DeviceSupplementTest, syncInputPickerChoosesTheInputOfThePickedConnector)
{
    const auto input = m_device->findInput(uchar(1), uchar(2));
    ASSERT_TRUE(input.data());
    m_page->showInputSelected();
    Quisp::LocalWidget* picker = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Quisp::LocalWidget*>(w))
            picker = p;
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isVisible());

    emit picker->signal_connectorSelected(1, 2);
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), int(input.data()->getKeyNo()));
    EXPECT_EQ(m_page->toolbutton_input->text(), input.data()->getName());
    m_page->slot_connectSelected(7, 9);
    EXPECT_EQ(boxTexts(), QStringList{"please selected vaild input!"});
    EXPECT_EQ(m_page->toolbutton_input->property("input").toInt(), int(input.data()->getKeyNo()));

    m_popup->frame()->hide();
    EXPECT_TRUE(picker->isHidden());
}

} // namespace
