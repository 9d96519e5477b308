// The console's network ports against a small console unit: what an address change waits
// for, what a DHCP answer (unreadable, or followed by its time-out) leaves behind, which
// port the shared mode shows and when it moves the address to the spare port; and how the
// address form stands in the shipped theme.
#include <demodevice.h>

#include "paneltesting.h"
#include <vantrel/consolefloatwidget.h>
#include "consoleunit.h"

#include <shippedtheme.h>
#include <testoutput.h>
#include <testtimeout.h>

#include <korvowidgets/waitingdialog.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

using namespace Vantrel::Internal;
using vantreltest::waitFor;

namespace {

// Answers the ports it holds; a DHCP request takes the address given, and from then on
// the ports can be made unreadable.
class PortsUnit : public ConsoleUnit
{
public:
    struct Port
    {
        QString ip, mask, gateway;
        int status = 1;
    };

    PortsUnit() { setConsoleUnit(this); }
    ~PortsUnit() override { setConsoleUnit(nullptr); }

    int getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status) override
    {
        QMutexLocker lock(&m_mutex);
        if (m_unreadable)
            return -1;
        const auto it = m_ports.find(port);
        if (it != m_ports.end()) {
            ip = it->second.ip;
            mask = it->second.mask;
            gateway = it->second.gateway;
            status = it->second.status;
        }
        return 0;
    }
    int setCurrentDeviceIp(const QString& port, const QString& ip, const QString& mask, const char* gateway) override
    {
        QMutexLocker lock(&m_mutex);
        m_ports[port] = {ip, mask, gateway ? QString::fromLatin1(gateway) : QString(), m_ports[port].status};
        return 0;
    }
    int setEthMode(const QString&, int mode) override
    {
        QMutexLocker lock(&m_mutex);
        if (mode == 1 && m_unreadableAfterDhcp)
            m_unreadable = true;
        return 0;
    }
    int getNetStatus(const QString& command) override
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_netStatus.find(command);
        return it == m_netStatus.end() ? 0 : it->second;
    }
    int setBrightness(const QString&) override { return 0; }
    int setTime(const QString&) override { return 0; }
    int setDate(const QString&) override { return 0; }
    int restartConsel() override { return 0; }

    void setPort(const QString& port, const Port& value)
    {
        QMutexLocker lock(&m_mutex);
        m_ports[port] = value;
    }
    void setNetStatus(const QString& command, int value)
    {
        QMutexLocker lock(&m_mutex);
        m_netStatus[command] = value;
    }
    void makeUnreadableAfterDhcp()
    {
        QMutexLocker lock(&m_mutex);
        m_unreadableAfterDhcp = true;
    }

private:
    QMutex m_mutex;
    std::map<QString, Port> m_ports;
    std::map<QString, int> m_netStatus;
    bool m_unreadableAfterDhcp = false;
    bool m_unreadable = false;
};

Korvo::Widgets::WaitingDialog* shownWaitingDialog()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* dialog = qobject_cast<Korvo::Widgets::WaitingDialog*>(widget))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

class NetworkPorts : public vantreltest::PanelFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        Zelk::Widgets::testing::clearRecordedBoxes();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        m_unit.setPort(QStringLiteral("eth0"), {"10.0.0.5", "255.255.255.0", "10.0.0.1"});
    }
    void TearDown() override
    {
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Zelk::Widgets::testing::setAutoAnswer({});
    }


    QTemporaryDir m_dir;
    PortsUnit m_unit;
};

// A device on the port's subnet that is offline is not waited for: it cannot be seen
// leaving and coming back, so the change ends at once, and the device keeps its sync.
TEST_F(NetworkPorts, anOfflineDeviceOnThePortsSubnetIsNotWaitedFor)
{
    ConsoleFloatWidget panel;
    panel.initSettingData();
    // Short, so that a wait that should not happen ends soon.
    panel.setDeviceWaitTimeout(300);
    child<QPushButton>(panel, "pushButton_gigabit")->click();
    const auto device = Model::testing::makeDemoDevice();
    device->setIPAddress(QStringLiteral("10.0.0.50"));
    device->setNetMask(QStringLiteral("255.255.255.0"));
    ASSERT_FALSE(device->getDeviceOnlineFlag());
    Model::object_brige::instance()->setActiveDevice(device);

    // Runs only once events are processed: during a wait, or after the apply.
    bool applying = true;
    bool ran = false;
    bool ranDuringApply = false;
    bool syncDuringApply = true;
    QTimer::singleShot(0, &panel, [&] {
        ran = true;
        ranDuringApply = applying;
        syncDuringApply = device->getAutoSyncDataEnabled();
    });
    QSignalSpy ip(&panel, &ConsoleFloatWidget::updateIp);
    setFields(panel, "10.0.0.9", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    applying = false;
    ASSERT_EQ(ip.size(), 1) << "the address is set";
    ASSERT_TRUE(waitFor([&] { return ran; }));
    EXPECT_FALSE(ranDuringApply) << "the change waited for a device that is offline";
    EXPECT_TRUE(syncDuringApply);
    EXPECT_TRUE(device->getAutoSyncDataEnabled());
    EXPECT_EQ(shownWaitingDialog(), nullptr);
}

// The DHCP request succeeds, but the port cannot be read afterwards: the fields keep what
// they showed and no empty address is announced.
TEST_F(NetworkPorts, aDhcpAnswerThatCannotBeReadLeavesTheFieldsAndAnnouncesNothing)
{
    ConsoleFloatWidget panel;
    panel.initSettingData();
    panel.setDhcpTimeout(int(tiventest::scaledMs(60000)));
    child<QPushButton>(panel, "pushButton_gigabit")->click();
    auto* address = child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP");
    ASSERT_EQ(address->text(), QStringLiteral("10.0.0.5"));
    m_unit.makeUnreadableAfterDhcp();
    QSignalSpy ip(&panel, &ConsoleFloatWidget::updateIp);
    child<QPushButton>(panel, "pushButton_DHCP")->setChecked(true);
    child<QPushButton>(panel, "pushButton_apply")->click();
    ASSERT_NE(shownWaitingDialog(), nullptr);
    ASSERT_TRUE(waitFor([] { return shownWaitingDialog() == nullptr; }));
    EXPECT_TRUE(ip.isEmpty());
    EXPECT_EQ(address->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_mask")->text(), QStringLiteral("255.255.255.0"));
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

// A DHCP answer in time ends the request: its own time-out, when it comes, says nothing.
TEST_F(NetworkPorts, theTimeOutOfAnAnsweredDhcpRequestSaysNothing)
{
    ConsoleFloatWidget panel;
    panel.initSettingData();
    const int timeoutMs = int(tiventest::scaledMs(1000));
    panel.setDhcpTimeout(timeoutMs);
    child<QPushButton>(panel, "pushButton_gigabit")->click();
    QSignalSpy ip(&panel, &ConsoleFloatWidget::updateIp);
    child<QPushButton>(panel, "pushButton_DHCP")->setChecked(true);
    child<QPushButton>(panel, "pushButton_apply")->click();
    // Started after the request's time-out, so it fires after it.
    bool pastTimeout = false;
    QTimer::singleShot(timeoutMs + 50, &panel, [&] { pastTimeout = true; });
    ASSERT_TRUE(waitFor([&] { return ip.size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return pastTimeout; }, timeoutMs + 5000));
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
    EXPECT_FALSE(child<QPushButton>(panel, "pushButton_Manual")->isChecked());
}

// Switching to the shared mode with both links up shows the first port's address.
TEST_F(NetworkPorts, theSharedModeShowsTheFirstPortWhileItsLinkIsUp)
{
    m_unit.setPort(QStringLiteral("eth2"), {"10.1.0.5", "255.255.255.0", "10.1.0.1"});
    ConsoleFloatWidget panel;
    panel.initSettingData();
    QSignalSpy mode(&panel, &ConsoleFloatWidget::signal_netModeChanged);
    child<QPushButton>(panel, "pushButton_backup")->click();
    ASSERT_EQ(mode.size(), 1);
    EXPECT_EQ(mode[0][0].toInt(), 0);
    EXPECT_EQ(mode[0][1].toString(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(mode[0][2].toString(), QString());
    EXPECT_EQ(child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->text(), QStringLiteral("10.0.0.5"));
}

// In the shared mode a port whose link is down, or whose link is up but reaches neither
// its gateway nor the device, has failed: after two such passes the address moves to the
// spare port that has a link.
TEST_F(NetworkPorts, eitherALostLinkOrNoWayOutMovesTheSharedAddressToTheSpare)
{
    using namespace ConsoleCommands;
    const struct
    {
        const char* name;
        int carrier, gatewayReached;
    } cases[] = {{"link up, gateway not reached", 1, 0}, {"link down, gateway reached", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel")).clear();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel"))
            .setValue(QStringLiteral("NetMode"), 0);
        m_unit.setPort(QStringLiteral("eth0"), {"10.0.0.5", "255.255.255.0", "10.0.0.1"});
        m_unit.setPort(QStringLiteral("eth2"), {});
        m_unit.setNetStatus(carrierCommand(QStringLiteral("eth0")), c.carrier);
        m_unit.setNetStatus(carrierCommand(QStringLiteral("eth2")), 1);
        m_unit.setNetStatus(pingCommand(QStringLiteral("10.0.0.1")), c.gatewayReached);
        ConsoleFloatWidget panel;
        panel.initSettingData();
        panel.refreshNetStatus();
        EXPECT_EQ(panel.currentPort(), QStringLiteral("eth0")) << "one failed pass moves nothing";
        panel.refreshNetStatus();
        EXPECT_EQ(panel.currentPort(), QStringLiteral("eth2"));
        QString ip, mask, gateway;
        int status = 0;
        m_unit.getCurrentDeviceIp(QStringLiteral("eth2"), ip, mask, gateway, status);
        EXPECT_EQ(ip, QStringLiteral("10.0.0.5"));
    }
}

// In the independent mode the stored port chooses the port button and the address shown;
// a port name the console does not have checks no button and leaves the fields empty.
TEST_F(NetworkPorts, theStoredPortChoosesTheButtonAndTheAddressShown)
{
    m_unit.setPort(QStringLiteral("eth2"), {"10.1.0.5", "255.255.255.0", "10.1.0.1"});
    const struct
    {
        const char *stored, *checked, *ip;
    } cases[] = {{"", "pushButton_gigabit", "10.0.0.5"},
                 {"eth0", "pushButton_gigabit", "10.0.0.5"},
                 {"eth2", "pushButton_hundred", "10.1.0.5"},
                 {"eth7", nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel"));
        settings.clear();
        settings.setValue(QStringLiteral("NetMode"), 1);
        settings.setValue(QStringLiteral("netPort"), QString::fromLatin1(c.stored));
        settings.sync();
        ConsoleFloatWidget panel;
        panel.initSettingData();
        for (const char* button : {"pushButton_gigabit", "pushButton_hundred"}) {
            EXPECT_EQ(child<QPushButton>(panel, button)->isChecked(), c.checked && qstrcmp(c.checked, button) == 0)
                << button;
        }
        EXPECT_EQ(child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->text(), QLatin1String(c.ip));
    }
}

// The first press in an address field selects its text; the next press, with the field
// still focused, only places the cursor. Leaving the field makes the next press select again.
TEST_F(NetworkPorts, onlyTheFirstPressInAnAddressFieldSelectsItsText)
{
    tiventest::useShippedTheme();
    ConsoleFloatWidget panel;
    panel.initSettingData();
    child<QPushButton>(panel, "pushButton_gigabit")->click();
    panel.show();
    // The hand meets a window that is up and active, not one still being shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QLineEdit* field = child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->fields().front();
    ASSERT_FALSE(field->text().isEmpty());
    // Presses on the field as the hand gives them; the select-all of a press comes from the
    // event loop, so a marker queued after the press shows that it has run.
    const auto pressAndSettle = [field] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
        bool settled = false;
        QTimer::singleShot(0, field, [&settled] { settled = true; });
        return waitFor([&settled] { return settled; });
    };
    ASSERT_TRUE(pressAndSettle());
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_TRUE(child(panel, "lineEdit_IP")
                    ->grab()
                    .save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("address-field-selected.png"))));
    ASSERT_TRUE(pressAndSettle());
    EXPECT_FALSE(field->hasSelectedText());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field, &out);
    ASSERT_TRUE(pressAndSettle());
    EXPECT_EQ(field->selectedText(), field->text());
}

// In the shipped theme each label of the address form stands on the row of its editor, to
// its left; the picture shows the network section from its header to the next one.
TEST_F(NetworkPorts, eachAddressLabelStandsOnTheRowOfItsEditor)
{
    tiventest::useShippedTheme();
    ConsoleFloatWidget panel;
    panel.initSettingData();
    child<QPushButton>(panel, "pushButton_gigabit")->click();
    panel.show();
    QWidget* content = child(panel, "scrollAreaWidgetContents");
    ASSERT_TRUE(content);
    const struct
    {
        const char *label, *editor, *text;
    } rows[] = {{"label_27", "lineEdit_IP", "IP"},
                {"label_28", "lineEdit_mask", "Subnet mask"},
                {"label_24", "lineEdit_gateWay", "GateWay"},
                {"label_11", "pushButton_apply", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        auto* label = child<QLabel>(panel, row.label);
        QWidget* editor = child(panel, row.editor);
        ASSERT_TRUE(label && editor);
        EXPECT_EQ(label->text(), QLatin1String(row.text));
        EXPECT_TRUE(label->isVisibleTo(&panel) && editor->isVisibleTo(&panel));
        const QRect labelBox(label->mapTo(content, QPoint()), label->size());
        const QRect editorBox(editor->mapTo(content, QPoint()), editor->size());
        EXPECT_NEAR(labelBox.center().y(), editorBox.center().y(), 1) << "label " << labelBox.top() << "-"
                                                                      << labelBox.bottom() << ", editor "
                                                                      << editorBox.top() << "-" << editorBox.bottom();
        EXPECT_LT(labelBox.right(), editorBox.left());
    }
    // Lower, the sheet drops an Apply button's rounding.
    for (const char* apply : {"pushButton_apply", "pushButton_time", "peripheralApply"}) {
        EXPECT_EQ(child(panel, apply)->height(), 30) << apply;
    }
    const int top = child(panel, "label_internet")->geometry().top();
    const int bottom = child(panel, "label_time")->geometry().top();
    EXPECT_TRUE(content->grab(QRect(0, top, content->width(), bottom - top))
                    .save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("network-form.png"))));
}

} // namespace
