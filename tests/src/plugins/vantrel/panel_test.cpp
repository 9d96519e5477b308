// The console unit's settings panel, its handle and the fader, against a recording,
// scripted console unit and a temporary settings file.
#include <commandrig.h>
#include <demodevice.h>
#include <shippedtheme.h>

#include <vantrel/consoledisplaywidget.h>
#include "paneltesting.h"
#include <vantrel/consolefloatwidget.h>
#include "consoleunit.h"
#include "floatwidgetwidthbutton.h"
#include "tbarslider.h"

#include <freshprocess.h>
#include <testoutput.h>
#include <testtimeout.h>

#include <korvowidgets/datewidget.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>

using namespace Vantrel::Internal;
using vantreltest::waitFor;
using Zelk::Widgets::testing::BoxInfo;

namespace {

// Records every call in order ("name(args)") and answers from scripts.
class UnitDouble : public ConsoleUnit
{
public:
    // What getCurrentDeviceIp() reports for one network port. The status is test input only: an
    // address change through the double leaves it as it was.
    struct Port
    {
        QString ip, mask, gateway;
        int status = 0;
    };

    // Constructing the double installs it as the console unit the panel talks to, and destroying
    // it takes it out again. Two doubles alive at once would disturb each other, and a panel has
    // to be gone before its double is.
    UnitDouble() { setConsoleUnit(this); }
    ~UnitDouble() override { setConsoleUnit(nullptr); }

    // A port missing from the map leaves the caller's variables untouched and still returns 0,
    // which is how the tests present a port without an address. The read is not logged, so exact
    // comparisons of calls() need not account for address reads.
    int getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status) override
    {
        QMutexLocker lock(&mutex);
        auto it = ports.find(port);
        if (it != ports.end()) {
            ip = it->second.ip;
            mask = it->second.mask;
            gateway = it->second.gateway;
            status = it->second.status;
        }
        return 0;
    }
    // Logs the attempt first, whether or not it succeeds. A null gateway appears as "null" in the
    // log but is stored as an empty string.
    int setCurrentDeviceIp(const QString& port, const QString& ip, const QString& mask, const char* gateway) override
    {
        QMutexLocker lock(&mutex);
        log << QStringLiteral("setCurrentDeviceIp(%1,%2,%3,%4)").arg(port, ip, mask, gateway ? QString::fromLatin1(gateway) : "null");
        // A scripted failure leaves the stored port unchanged, as a refused change would. On
        // success the status is carried over from the old entry, or is 0 for a port not seen
        // before.
        if (setIpResult == 0)
            ports[port] = {ip, mask, gateway ? QString::fromLatin1(gateway) : QString(), ports[port].status};
        return setIpResult;
    }
    // Mode 1 asks for an address by DHCP and runs the script; mode 0 is manual and is just logged.
    int setEthMode(const QString& port, int mode) override
    {
        {
            // The lock ends with this inner block, before the script runs. The scripts lock the
            // same non-recursive mutex to change the ports, so holding it across the call would
            // deadlock.
            QMutexLocker lock(&mutex);
            log << QStringLiteral("setEthMode(%1,%2)").arg(port).arg(mode);
        }
        if (mode == 1 && dhcp)
            return dhcp(port);
        return 0;
    }
    // The result is looked up by the whole command text, and a command without a script gives 0.
    // For carrier and ping queries that 0 means no link and no answer, so an unscripted network
    // counts as failing.
    int getNetStatus(const QString& command) override
    {
        QMutexLocker lock(&mutex);
        log << QStringLiteral("getNetStatus(%1)").arg(command);
        auto it = netStatus.find(command);
        return it == netStatus.end() ? 0 : it->second;
    }
    // Takes more than brightness: lamp and "ip link" commands arrive here too. They are logged as
    // bare command text with no name around them, so tests match them by their own words, such as
    // "ip link set".
    int setBrightness(const QString& command) override
    {
        QMutexLocker lock(&mutex);
        log << command;
        auto it = brightness.find(command);
        return it == brightness.end() ? 0 : it->second;
    }
    int setTime(const QString& time) override
    {
        QMutexLocker lock(&mutex);
        log << QStringLiteral("setTime(%1)").arg(time);
        return timeResult;
    }
    int setDate(const QString& date) override
    {
        QMutexLocker lock(&mutex);
        log << QStringLiteral("setDate(%1)").arg(date);
        return 0;
    }
    int restartConsel() override
    {
        QMutexLocker lock(&mutex);
        log << QStringLiteral("restartConsel()");
        return restartResult;
    }

    // Returns a copy taken under the lock, so a test can look through it while a DHCP worker is
    // still logging.
    QStringList calls()
    {
        QMutexLocker lock(&mutex);
        return log;
    }
    void clear()
    {
        QMutexLocker lock(&mutex);
        log.clear();
    }
    // Plain, case-sensitive substring match, not a pattern: "getNetStatus(ping" finds the ping
    // queries, bracket included.
    QStringList callsMatching(const QString& part)
    {
        return calls().filter(part);
    }

    // Guards the log and the ports against the DHCP script, which runs on another thread than the
    // test body.
    QMutex mutex;
    QStringList log;
    std::map<QString, Port> ports;
    std::map<QString, int> netStatus;
    std::map<QString, int> brightness;
    // Stands for the DHCP request: it gets the port name, and its return value becomes
    // setEthMode()'s. It is called without the mutex and has to lock it before touching the ports.
    // Left empty, a request succeeds at once and changes no address.
    std::function<int(const QString&)> dhcp;
    // Results handed back by the matching calls; 0 is success, and the tests use 1 for a failure.
    int setIpResult = 0;
    int timeResult = 0;
    int restartResult = 0;
};

// The same text lampSwitchCommand(2, true) has to give, double spaces included, since the log is
// compared character by character.
const QString kLogoOn = QStringLiteral("echo  2  1 > /sys/devices/platform/key_led.0/lamp_led_on_off");
const QString kLogoOff = QStringLiteral("echo  2  0 > /sys/devices/platform/key_led.0/lamp_led_on_off");

// The backlight is driven through two device files, and both get the same level. Tests expect the
// backlight1 command directly before this one.
QString backlight(int level)
{
    return ConsoleCommands::backlightCommand(level);
}
QString backlight1(int level)
{
    return ConsoleCommands::backlight1Command(level);
}

// Every page of this program that keeps the panel's settings file writes it into a folder
// of the run's own, never into the user's.
class SettingsHome : public ::testing::Environment
{
public:
    // setPath() affects QSettings objects created afterwards, so it has to run before the first
    // panel exists. PanelTest narrows the path further, to a folder for each test.
    void SetUp() override { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path()); }

private:
    QTemporaryDir m_dir;
};
// Registered during static initialisation, so the environment is known before the tests run.
// GoogleTest takes ownership and deletes it; the variable exists to make the call happen.
const auto* const g_settingsHome = ::testing::AddGlobalTestEnvironment(new SettingsHome);

// Each test gets a new double, an empty settings folder and an empty record of message boxes. The
// panels are locals of the test bodies, so they are destroyed before the double they talk to.
class PanelTest : public vantreltest::PanelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ASSERT_TRUE(dir.isValid());
        // Has to come before a panel or store() opens the settings, or they would use the folder
        // set earlier and could see what another test left.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        Zelk::Widgets::testing::clearRecordedBoxes();
        // The lambda reads the answer when a box appears, not now, so a test can change it midway.
        // Without an automatic answer a modal box would hold up the test.
        Zelk::Widgets::testing::setAutoAnswer([this](const BoxInfo&) { return answer; });
    }
    // The stored lambda captures this fixture, so it has to go before the fixture is destroyed.
    void TearDown() override { Zelk::Widgets::testing::setAutoAnswer({}); }

    // The organisation and application names have to match the panel's own, or tests would look at
    // a different file and find it empty.
    static QSettings settings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel"));
    }
    // The local QSettings writes its change out when it is destroyed, so the value is in place
    // when the next panel loads.
    static void store(const QString& key, const QVariant& value)
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel"));
        s.setValue(key, value);
    }
    // Texts in the order the boxes appeared since the last clearRecordedBoxes(). Tests comparing
    // whole lists clear the record first.
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const BoxInfo& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.text;
        return texts;
    }
    // The panel on its gigabit port eth0 (10.0.0.5/24), and the active device online on
    // that port's subnet, as a manual apply on the subnet finds them.
    std::shared_ptr<Model::Device> onTheDevicesSubnet(ConsoleFloatWidget& panel)
    {
        // Loading comes first because it chooses a port itself; the click afterwards puts the
        // panel on eth0. The wait limit is generous so that a slow machine does not end the wait
        // before the scripted device events do.
        panel.initSettingData();
        panel.setDeviceWaitTimeout(int(tiventest::scaledMs(20000)));
        child<QPushButton>(panel, "pushButton_gigabit")->click();
        const auto device = Model::testing::makeDemoDevice();
        device->setIPAddress(QStringLiteral("10.0.0.50"));
        device->setNetMask(QStringLiteral("255.255.255.0"));
        device->setDeviceOnlineFlag(true);
        // The model is shared by the whole program, so a test using this helper has to set an
        // empty active device before it ends, or the next test inherits this one.
        Model::object_brige::instance()->setActiveDevice(device);
        return device;
    }

    QTemporaryDir dir;
    UnitDouble unit;
    int answer = QMessageBox::Ok;
};

} // namespace

TEST(ConsoleCommandsTest, BuildersRefuseForeignPortsAndAddresses)
{
    using namespace ConsoleCommands;
    EXPECT_EQ(linkDownCommand("eth2"), QStringLiteral("ip link set eth2 down"));
    EXPECT_EQ(linkUpCommand("eth0"), QStringLiteral("ip link set eth0 up"));
    EXPECT_EQ(linkShowUpCommand("eth0"), QStringLiteral("ip link show eth0 up"));
    EXPECT_EQ(carrierCommand("eth2"), QStringLiteral("cat /sys/class/net/eth2/carrier"));
    EXPECT_EQ(pingCommand("10.0.0.1"), QStringLiteral("ping -W 1 -c 1 10.0.0.1 | grep ttl -c"));
    // A port name has to match exactly: a trailing space, another case or added shell text is
    // refused. The builders then return a null string, and isNull() is stricter than isEmpty()
    // here, as an empty but non-null string would fail.
    for (const char* port : {"", "eth1", "eth0; reboot", "eth0 ", "ETH0"}) {
        EXPECT_TRUE(linkDownCommand(port).isNull()) << port;
        EXPECT_TRUE(carrierCommand(port).isNull()) << port;
    }
    // An address needs four numeric parts from 0 to 255. The list covers too few and too many
    // parts, an empty part, a value out of range, a sign, letters and trailing text.
    for (const char* address : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.4; reboot", "a.b.c.d", "-1.2.3.4", "1..2.3"}) {
        EXPECT_TRUE(pingCommand(address).isNull()) << address;
    }
    EXPECT_EQ(lampSwitchCommand(2, true), QStringLiteral("echo  2  1 > /sys/devices/platform/key_led.0/lamp_led_on_off"));
    EXPECT_EQ(backlightCommand(180), QStringLiteral("echo  180 >  /sys/devices/platform/backlight/backlight/backlight/brightness"));
    EXPECT_EQ(backlight1Command(45), QStringLiteral("echo  45 > /sys/devices/platform/backlight1/backlight/backlight1/brightness"));
}

TEST(ConsoleCommandsTest, AddressChecks)
{
    using namespace ConsoleCommands;
    const struct
    {
        const char *ip, *mask, *gateway;
        bool valid;
    } cases[] = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", true},
        {"192.168.1.10", "255.255.255.0", "192.168.2.1", false},
        {"192.168.1.10", "255.255.0", "192.168.1.1", false},
        {"999.1.1.1", "255.255.255.0", "999.1.1.1", false},
        {"192.168.1.10", "0.0.0.0", "10.0.0.1", false},
        {"192.168.1.10", "255.0.255.0", "192.168.1.1", false},
        {"", "", "", false},
        {"10.1.2.3", "255.255.255.252", "10.1.2.1", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isGatewayValid(c.ip, c.mask, c.gateway), c.valid) << c.ip << " " << c.mask << " " << c.gateway;
    }
    EXPECT_TRUE(isSameSegment("192.168.1.10", "255.255.255.0", "192.168.1.20", "255.255.255.0"));
    EXPECT_FALSE(isSameSegment("192.168.1.10", "255.255.255.0", "192.168.2.20", "255.255.255.0"));
    // An unset other port is no conflict, nor is a pair with a malformed address or mask,
    // even where the parts that were read would agree.
    EXPECT_FALSE(isSameSegment("192.168.1.10", "255.255.255.0", "", ""));
    EXPECT_FALSE(isSameSegment("192.168.1.10", "255.255.255", "192.168.1.20", "255.255.255.0"));
    EXPECT_FALSE(isSameSegment("0.0.0.0", "0.0.0.0", "10.0.0", "255.0.0.0"));
    // The first three points lie on 30 + 15 × value: 1 gives 45, 10 gives 180 and 14 gives 240.
    // The same line would give 255 at 15, but the top step is 252, so it needs its own check.
    EXPECT_EQ(backlightLevel(1), 45);
    EXPECT_EQ(backlightLevel(10), 180);
    EXPECT_EQ(backlightLevel(14), 240);
    EXPECT_EQ(backlightLevel(15), 252);
}

TEST_F(PanelTest, LoadingAnEmptySettingsFileSwitchesLampsOnAndSetsTheBacklight)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    unit.ports["eth2"] = {"10.1.0.5", "255.255.255.0", "10.1.0.1", 0};
    ConsoleFloatWidget panel;
    // The spies have to be in place before initSettingData(), which emits these signals while it
    // loads.
    QSignalSpy logo(&panel, &ConsoleFloatWidget::signal_logoStatusChanged);
    QSignalSpy gooseneck(&panel, &ConsoleFloatWidget::signal_grooseneckStatusChanged);
    QSignalSpy mode(&panel, &ConsoleFloatWidget::signal_netModeChanged);
    panel.initSettingData();

    ASSERT_EQ(logo.size(), 1);
    EXPECT_TRUE(logo[0][0].toBool());
    ASSERT_EQ(gooseneck.size(), 1);
    EXPECT_TRUE(gooseneck[0][0].toBool());
    const QStringList calls = unit.calls();
    EXPECT_TRUE(calls.contains(kLogoOn));
    // Looks up the position as well as the presence, because the two backlight commands have to be
    // neighbours, backlight1 first. Level 180 belongs to the slider value 10.
    const int first = calls.indexOf(backlight1(180));
    ASSERT_GE(first, 0);
    EXPECT_EQ(calls.indexOf(backlight(180)), first + 1) << "backlight1 goes first";
    EXPECT_EQ(child<Korvo::Widgets::ZelkSliderLineEditWidget>(panel, "widget_groosen")->getCurValue(), 10);

    // Independent by default, on ETH1 ("eth0"), with both addresses announced.
    EXPECT_TRUE(child<QPushButton>(panel, "pushButton_indepent")->isChecked());
    // The gigabit button stands for eth0 and the hundred button for eth2; tests rely on this
    // mapping throughout.
    EXPECT_TRUE(child<QPushButton>(panel, "pushButton_gigabit")->isChecked());
    EXPECT_TRUE(child<QPushButton>(panel, "pushButton_Manual")->isChecked());
    EXPECT_EQ(child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->text(), QStringLiteral("10.0.0.5"));
    // One announcement for the whole load. Its arguments are the mode (1 independent, 0 shared),
    // then the address of eth0, then that of eth2.
    ASSERT_EQ(mode.size(), 1);
    EXPECT_EQ(mode[0][0].toInt(), 1);
    EXPECT_EQ(mode[0][1].toString(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(mode[0][2].toString(), QStringLiteral("10.1.0.5"));
    // Loading writes the defaults it chose back to the file, so an empty file is filled in
    // afterwards. The key "timeDiaplay" has to keep this spelling to match the panel's.
    EXPECT_EQ(settings().value("netPort").toString(), QStringLiteral("eth0"));
    EXPECT_EQ(settings().value("timeDiaplay").toInt(), 0);
}

TEST_F(PanelTest, StoredClockModeOutsideZeroAndOneReadsAsTwentyFourHours)
{
    // 5 and -1 fall back to the 24-hour clock and are corrected to 0 in the file; 1 is valid and
    // has to survive the same load.
    for (int stored : {5, -1, 1}) {
        store("timeDiaplay", stored);
        ConsoleFloatWidget panel;
        panel.initSettingData();
        const bool twelve = stored == 1;
        EXPECT_EQ(child<QPushButton>(panel, "pushButton_12")->isChecked(), twelve) << stored;
        EXPECT_EQ(child<QPushButton>(panel, "pushButton_24")->isChecked(), !twelve) << stored;
        EXPECT_EQ(settings().value("timeDiaplay").toInt(), twelve ? 1 : 0);
    }
}

// The chosen clock button shows flat (the chosen look), the other one raised, whichever
// mode the settings file holds and however often the panel reads it.
TEST_F(PanelTest, TheStoredClockModesButtonShowsChosen)
{
    for (int stored : {0, 1}) {
        store("timeDiaplay", stored);
        ConsoleFloatWidget panel;
        // The second read finds the button already chosen. A load that toggled the look instead of
        // setting it would pass the first time and fail here.
        for (int read = 0; read < 2; ++read) {
            panel.initSettingData();
            EXPECT_EQ(child<QPushButton>(panel, "pushButton_12")->isFlat(), stored == 1) << stored << " " << read;
            EXPECT_EQ(child<QPushButton>(panel, "pushButton_24")->isFlat(), stored == 0) << stored << " " << read;
        }
    }
}

TEST_F(PanelTest, LampsAndBacklightStoreAndSend)
{
    ConsoleFloatWidget panel;
    panel.initSettingData();
    // Loading sends lamp and backlight commands of its own, so the log is emptied before the
    // switch is tried.
    unit.clear();
    auto* logo = child<Korvo::Widgets::SwitchControl>(panel, "logo_switchControl");
    logo->setToggle(false);
    EXPECT_EQ(unit.calls(), QStringList{kLogoOff});
    EXPECT_FALSE(settings().value("logoStatus").toBool());

    auto* lcd = child<Korvo::Widgets::ZelkSliderLineEditWidget>(panel, "widget_lcd");
    // Both ends of the slider and a middle value. Each differs from the one before, so that
    // setting it is a change the slider reports.
    const struct
    {
        int value, level;
    } levels[] = {{1, 45}, {15, 252}, {10, 180}};
    for (const auto& l : levels) {
        unit.clear();
        lcd->setCurValue(l.value);
        // The slider may report a value more than once; each report hands over both files.
        const QStringList calls = unit.calls();
        ASSERT_FALSE(calls.isEmpty());
        // Reports come in pairs: even positions hold backlight1 and odd ones backlight. Two
        // reports of value 1 would log backlight1(45), backlight(45), backlight1(45),
        // backlight(45).
        for (int i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i], i % 2 == 0 ? backlight1(l.level) : backlight(l.level)) << l.value;
        }
        EXPECT_EQ(settings().value("screenValue").toInt(), l.value);
    }

    // Brightness set while a lamp is off is kept, for both lamps.
    child<Korvo::Widgets::SwitchControl>(panel, "grooseneck_switchControl")->setToggle(false);
    child<Korvo::Widgets::SwitchControl>(panel, "front_switchControl")->setToggle(false);
    child<Korvo::Widgets::ZelkSliderLineEditWidget>(panel, "widget_groosen")->setCurValue(4);
    child<Korvo::Widgets::ZelkSliderLineEditWidget>(panel, "widget_front")->setCurValue(6);
    EXPECT_EQ(settings().value("grooseneckValue").toInt(), 4);
    EXPECT_EQ(settings().value("frontValue").toInt(), 6);
}

TEST_F(PanelTest, TimeApplySendsTwentyFourHourTimeAndDate)
{
    // The 12-hour mode has to be stored before loading, since the AM and PM rows below mean
    // something in that mode alone.
    store("timeDiaplay", 1);
    ConsoleFloatWidget panel;
    panel.initSettingData();
    auto* tumbler = child<Korvo::Widgets::TumblerTime>(panel, "timeWidget");
    child<Korvo::Widgets::DateWidget>(panel, "toolButton")->setDateTime(QDate(2024, 3, 5));
    // In the 12-hour mode the tumbler counts hours from 0 to 11, and PM adds 12: 3 PM is sent as
    // 15, 0 PM as 12 and 0 AM as 0. The time goes out without leading zeros, the date with them.
    const struct
    {
        int hour;
        const char* ampm;
        const char* sent;
    } rows[] = {{3, "PM", "setTime(15:4:5)"}, {0, "AM", "setTime(0:4:5)"}, {0, "PM", "setTime(12:4:5)"}, {11, "AM", "setTime(11:4:5)"}};
    for (const auto& r : rows) {
        unit.clear();
        Zelk::Widgets::testing::clearRecordedBoxes();
        tumbler->setTime(r.hour, 4, 5);
        tumbler->setAMPM(QLatin1String(r.ampm));
        child<QPushButton>(panel, "pushButton_time")->click();
        // The box reports the outcome of the apply, so once it is recorded the calls behind it are
        // in the log.
        ASSERT_TRUE(waitFor([&] { return !Zelk::Widgets::testing::recordedBoxes().isEmpty(); })) << r.sent;
        EXPECT_EQ(unit.calls(), (QStringList{QLatin1String(r.sent), "setDate(2024-03-05)"}));
        EXPECT_EQ(boxTexts(), QStringList{"The time setting was successful."});
    }

    // A refused time sets no date and says so.
    unit.clear();
    // Without this the success box of the last row would satisfy the wait below at once.
    Zelk::Widgets::testing::clearRecordedBoxes();
    // A non-zero result from setTime() has to stop the apply before setDate(), so that the unit is
    // not left with a new date and an old time.
    unit.timeResult = 1;
    child<QPushButton>(panel, "pushButton_time")->click();
    ASSERT_TRUE(waitFor([&] { return !Zelk::Widgets::testing::recordedBoxes().isEmpty(); }));
    EXPECT_EQ(unit.callsMatching("setDate").size(), 0);
    EXPECT_EQ(boxTexts(), QStringList{"Time setting failed."});
}

// Loading puts the clock on the tumbler, and the clock text tells the clock's time in the
// chosen mode: 12-hour hours 1 to 12 with the clock's half of the day, whatever the tumbler shows.
TEST_F(PanelTest, ClockShowsOnTheTumblerAndInTheClockText)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const bool twelve = mode == 1;
        store("timeDiaplay", mode);
        ConsoleFloatWidget panel;
        QSignalSpy clock(&panel, &ConsoleFloatWidget::updateTime);
        // The clock runs on during the test, so the time is taken before loading and again after
        // the text is made. A result matching either one passes, which covers a minute or second
        // that turns in between.
        const QTime before = QTime::currentTime();
        panel.initSettingData();
        auto* tumbler = child<Korvo::Widgets::TumblerTime>(panel, "timeWidget");
        child<Korvo::Widgets::DateWidget>(panel, "toolButton")->setDateTime(QDate(2024, 3, 5));
        // Read now, because the half of the day is changed on purpose below.
        const int hour = tumbler->getHour();
        const int minute = tumbler->getMin();
        const QString half = tumbler->getTimeType();
        // The tumbler shows the other half of the day; the suffix still tells the clock's.
        tumbler->setAMPM(before.hour() >= 12 ? "AM" : "PM");
        // Calls the clock timer's slot directly by name, so the test need not wait for a tick.
        QMetaObject::invokeMethod(&panel, "handleTimeout");
        const QTime after = QTime::currentTime();
        ASSERT_FALSE(clock.isEmpty());
        const QString text = clock.last()[0].toString();

        // On the tumbler noon and midnight are hour 0 in the 12-hour mode, so 12:30 shows as 0:30
        // with PM. The half of the day is compared in that mode alone.
        auto onTumbler = [&](const QTime& t) {
            return hour == (twelve ? t.hour() % 12 : t.hour()) && minute == t.minute()
                && (!twelve || half == (t.hour() >= 12 ? "PM" : "AM"));
        };
        EXPECT_TRUE(onTumbler(before) || onTumbler(after)) << hour << ":" << minute << " " << half.toStdString();
        auto clockText = [&](const QTime& t) {
            // The text, unlike the tumbler, writes hour 0 as 12: 00:30 reads 12:30 AM and 12:30
            // reads 12:30 PM. In the 24-hour mode the hour stays as it is.
            const int shown = twelve ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
            // Day before month, then ten spaces, then the time. Minutes and seconds have two
            // digits while the hour has no leading zero.
            QString expected = QStringLiteral("05/03/2024") + QString(10, ' ')
                + QStringLiteral("%1:%2").arg(shown).arg(t.toString(QStringLiteral("mm:ss")));
            if (twelve)
                expected += t.hour() >= 12 ? " PM" : " AM";
            return expected;
        };
        EXPECT_TRUE(text == clockText(before) || text == clockText(after)) << text.toStdString();
    }
}

// Switching the clock mode keeps the hour of day on the tumbler, sizes it for the mode and
// stores the mode at once.
TEST_F(PanelTest, SwitchingTheClockModeKeepsTheHourOfDay)
{
    // The panel as the console page shows it, under the status view's sheet, settings loaded.
    ConsoleDisplayWidget view;
    // The handle owns the way to the panel, so nothing below works without it and the test stops
    // here if it is missing.
    ASSERT_TRUE(view.settingHandle());
    view.show();
    ConsoleFloatWidget& panel = *view.settingHandle()->panel();
    auto* tumbler = child<Korvo::Widgets::TumblerTime>(panel, "timeWidget");
    // Hour 19 has to become 7 PM and come back as 19; 9 stays 9 AM; midnight stays 0, not 12,
    // because the tumbler's hours run from 0 to 11.
    const struct
    {
        int day, twelve;
        const char* half;
    } cases[] = {{19, 7, "PM"}, {9, 9, "AM"}, {0, 0, "AM"}};
    for (const auto& r : cases) {
        SCOPED_TRACE(r.day);
        // The hour is set in the 24-hour mode. The empty settings file gives that mode in the
        // first round, and every round ends by switching back to it.
        tumbler->setTime(r.day, 4, 5);
        child<QPushButton>(panel, "pushButton_12")->click();
        EXPECT_EQ(tumbler->getHour(), r.twelve);
        EXPECT_EQ(tumbler->getTimeType(), QLatin1String(r.half));
        // The control is 50 pixels wider in the 12-hour mode, and the hour list is halved to 12
        // entries. Both have to be undone on the way back.
        EXPECT_EQ(tumbler->width(), 275);
        EXPECT_EQ(tumbler->hourTumbler()->getListValue().size(), 12);
        EXPECT_EQ(settings().value("timeDiaplay").toInt(), 1);
        // One picture is enough, so it is taken in the first round while 7 PM is showing.
        if (r.day == 19) {
            EXPECT_TRUE(rows(panel, "label_time", "pushButton_time")
                            .save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("time-12-hours.png"))));
        }
        child<QPushButton>(panel, "pushButton_24")->click();
        // The way back has to combine the hour with its half of the day: 7 with PM gives 19.
        // Dropping the half would leave 7.
        EXPECT_EQ(tumbler->getHour(), r.day);
        EXPECT_EQ(tumbler->width(), 225);
        EXPECT_EQ(tumbler->hourTumbler()->getListValue().size(), 24);
        EXPECT_EQ(settings().value("timeDiaplay").toInt(), 0);
    }
}

TEST_F(PanelTest, ManualApplyOnEth2ChecksFirstThenSetsTheAddress)
{
    unit.ports["eth2"] = {"10.1.0.5", "255.255.255.0", "10.1.0.1", 1};
    ConsoleFloatWidget panel;
    panel.initSettingData();
    QSignalSpy ip(&panel, &ConsoleFloatWidget::updateIp);
    // Puts the panel on eth2, and the choice is stored at once, before an apply.
    child<QPushButton>(panel, "pushButton_hundred")->click();
    EXPECT_EQ(settings().value("netPort").toString(), QStringLiteral("eth2"));

    // Refused input changes nothing on the port.
    const struct
    {
        const char *ip, *mask, *gateway;
    } refused[] = {{"999.1.1.1", "255.255.255.0", "10.1.0.1"},
                   {"10.1.0.9", "0.0.0.0", "10.1.0.1"},
                   {"", "", ""},
                   {"10.1.0.9", "255.255.255.0", "10.2.0.1"}};
    for (const auto& r : refused) {
        unit.clear();
        Zelk::Widgets::testing::clearRecordedBoxes();
        setFields(panel, r.ip, r.mask, r.gateway);
        child<QPushButton>(panel, "pushButton_apply")->click();
        EXPECT_EQ(boxTexts(), QStringList{"Fail to set network information."}) << r.ip;
        // The checks have to come before the switch to manual mode, not just before the address
        // change, or refused input would still alter how the port works.
        EXPECT_TRUE(unit.callsMatching("setEthMode").isEmpty()) << r.ip;
        EXPECT_TRUE(unit.callsMatching("setCurrentDeviceIp").isEmpty()) << r.ip;
    }

    // The other port (eth0) holds no address: no conflict.
    unit.clear();
    Zelk::Widgets::testing::clearRecordedBoxes();
    setFields(panel, "10.1.0.9", "255.255.255.0", "10.1.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    // The whole log in order: manual mode first, then the link down, the address changed while it
    // is down, and the link up again. A further call would fail the comparison too.
    EXPECT_EQ(unit.calls(), (QStringList{"setEthMode(eth2,0)", "ip link set eth2 down",
                                         "setCurrentDeviceIp(eth2,10.1.0.9,255.255.255.0,10.1.0.1)", "ip link set eth2 up"}));
    // updateIp carries how the address came about, 1 for a manual apply and 2 for DHCP, followed
    // by the address.
    ASSERT_EQ(ip.size(), 1);
    EXPECT_EQ(ip[0][0].toInt(), 1);
    EXPECT_EQ(ip[0][1].toString(), QStringLiteral("10.1.0.9"));
    EXPECT_EQ(settings().value("qzip").toString(), QStringLiteral("10.1.0.9"));

    // An address in the other port's subnet is refused.
    unit.ports["eth0"] = {"10.3.0.5", "255.255.255.0", "10.3.0.1", 1};
    unit.clear();
    setFields(panel, "10.3.0.9", "255.255.255.0", "10.3.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_TRUE(unit.callsMatching("setCurrentDeviceIp").isEmpty());

    // A failed change is not stored.
    unit.setIpResult = 1;
    setFields(panel, "10.1.0.77", "255.255.255.0", "10.1.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_EQ(ip.size(), 1);
    EXPECT_EQ(settings().value("qzip").toString(), QStringLiteral("10.1.0.9"));
}

// A new address on the subnet of the online device: the device server starts again, and
// the page waits, supervision paused, for the device to leave and come back.
TEST_F(PanelTest, ManualApplyOnTheDevicesSubnetWaitsForItToLeaveAndComeBack)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    const auto device = onTheDevicesSubnet(panel);

    // Starts as the opposite of the expected value, so the check below also fails if the timer
    // never ran.
    bool syncDuringWait = true;
    // Scheduled before the click because the click does not return until the wait is over. The
    // wait keeps the event loop running, and that is where both timers fire: the device leaves
    // after 20 ms and returns 20 ms later.
    QTimer::singleShot(20, &panel, [&] {
        syncDuringWait = device->getAutoSyncDataEnabled();
        device->setDeviceOnlineFlag(false);
        QTimer::singleShot(20, &panel, [&] { device->setDeviceOnlineFlag(true); });
    });
    setFields(panel, "10.0.0.9", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_EQ(unit.ports["eth0"].ip, QStringLiteral("10.0.0.9"));
    EXPECT_FALSE(syncDuringWait) << "the device is not read while the server starts again";
    EXPECT_TRUE(device->getDeviceOnlineFlag()) << "the wait ends once the device is back, not when it leaves";
    EXPECT_TRUE(device->getAutoSyncDataEnabled());

    // The wait over, supervision runs again.
    QSignalSpy status(&panel, &ConsoleFloatWidget::statusChanged);
    // Runs one supervision pass as its timer would. Two signals mean one for each port, so the
    // pass was not held back.
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "nethandleTimeout"));
    EXPECT_EQ(status.size(), 2);
    // Takes the test's device out of the shared model before the next test.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
}

// The model dropping the device during the wait ends the wait.
TEST_F(PanelTest, TheDeviceWaitEndsWhenTheModelDropsTheDevice)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    auto device = onTheDevicesSubnet(panel);
    // Tells whether the device is really gone without keeping it alive.
    std::weak_ptr<Model::Device> weak = device;

    QTimer::singleShot(20, &panel, [&] {
        // The device goes offline, then leaves the model, then loses the test's own reference.
        // After that, a reference held by the wait would be the one thing keeping it alive.
        device->setDeviceOnlineFlag(false);
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        device.reset();
    });
    QElapsedTimer clock;
    clock.start();
    setFields(panel, "10.0.0.9", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    // The apply has returned by now, and neither the panel nor the model may still hold the
    // device.
    EXPECT_TRUE(weak.expired());
    // The limit lies below the 20000 ms wait set by onTheDevicesSubnet(), so a wait that ran to
    // its time-out fails here.
    EXPECT_LT(clock.elapsed(), tiventest::scaledMs(15000)) << "the wait ended with the device, not by time-out";
    EXPECT_EQ(unit.ports["eth0"].ip, QStringLiteral("10.0.0.9"));
}

// A device that never leaves is waited for only the device-wait time: then the apply ends,
// the waiting notice goes and the device reads again. A guard drops the device well after
// that time, so a wait without end shows as a failure rather than a hang.
TEST_F(PanelTest, TheDeviceWaitEndsByTimeOutWhenTheDeviceNeverLeaves)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    auto device = onTheDevicesSubnet(panel);
    // Replaces the long limit set by the helper, so it has to come after that call.
    panel.setDeviceWaitTimeout(300);
    bool rescued = false;
    // The timer is bound to the panel and dies with it, so its references to the local variables
    // cannot be used after the test has ended.
    QTimer::singleShot(int(tiventest::scaledMs(15000)), &panel, [&] {
        rescued = true;
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        device.reset();
    });
    setFields(panel, "10.0.0.9", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_FALSE(rescued) << "the wait outlasted its time-out";
    // The guard resets this pointer, so it has to be checked before the device is used below.
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_TRUE(device->getAutoSyncDataEnabled());
    EXPECT_EQ(unit.ports["eth0"].ip, QStringLiteral("10.0.0.9"));
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
}

// The address the port already has, applied again on the device's subnet: the device
// server is not started again, so the device keeps its sync during the wait; supervision
// stays paused until the wait is over.
TEST_F(PanelTest, ReapplyingTheSameAddressWaitsWithSyncKeptAndSupervisionPaused)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    const auto device = onTheDevicesSubnet(panel);

    QSignalSpy status(&panel, &ConsoleFloatWidget::statusChanged);
    // Starts as the opposite of what is expected, as a timer that never fired must not pass for a
    // kept sync.
    bool syncDuringWait = false;
    QTimer::singleShot(20, &panel, [&] {
        syncDuringWait = device->getAutoSyncDataEnabled();
        // Asks for a supervision pass in the middle of the wait. The slot may run but has to
        // return without reporting, which the empty spy shows afterwards.
        QMetaObject::invokeMethod(&panel, "nethandleTimeout");
        device->setDeviceOnlineFlag(false);
        QTimer::singleShot(20, &panel, [&] { device->setDeviceOnlineFlag(true); });
    });
    // Exactly the address, mask and gateway eth0 already has. That is what separates this case
    // from a real change, where sync is switched off during the wait.
    setFields(panel, "10.0.0.5", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_TRUE(syncDuringWait);
    EXPECT_EQ(status.size(), 0) << "no supervision pass during the wait";
    EXPECT_TRUE(device->getAutoSyncDataEnabled());
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
}

TEST_F(PanelTest, ManualApplyInTheSharedModeSetsThePortInUse)
{
    // 0 is the shared mode, in which one port carries the address and the other stands by; 1 is
    // the independent mode. It has to be stored before the panel loads.
    store("NetMode", 0);
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    panel.initSettingData();
    // In the shared mode the port in use is found by a supervision pass. Without it currentPort()
    // is still empty and the apply would be refused.
    panel.refreshNetStatus();
    ASSERT_EQ(panel.currentPort(), QStringLiteral("eth0"));
    unit.clear();
    setFields(panel, "10.0.0.9", "255.255.255.0", "10.0.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(unit.callsMatching("setCurrentDeviceIp"), QStringList{"setCurrentDeviceIp(eth0,10.0.0.9,255.255.255.0,10.0.0.1)"});
}

TEST_F(PanelTest, ApplyWithoutAPortStops)
{
    store("NetMode", 0);
    ConsoleFloatWidget panel;
    panel.initSettingData();
    // Loading alone chooses no port in the shared mode, and no pass has run here.
    EXPECT_TRUE(panel.currentPort().isEmpty());
    unit.clear();
    setFields(panel, "10.1.0.9", "255.255.255.0", "10.1.0.1");
    child<QPushButton>(panel, "pushButton_apply")->click();
    EXPECT_EQ(boxTexts(), QStringList{"Fail to set network information."});
    // The apply has to stop before its first call, the mode switch included, as there is no port
    // name to give it.
    EXPECT_TRUE(unit.calls().isEmpty());
}

TEST_F(PanelTest, BackupMovesTheAddressOnlyToASpareWithCarrierAfterTwoFailedPasses)
{
    // The first round has a spare with a carrier and moves the address; the second has none and
    // has to leave it where it is.
    for (int spareCarrier : {1, 0}) {
        store("NetMode", 0);
        // Blanks what the first round stored when it moved the address, so the second starts from
        // the same settings.
        store("upPort", QVariant());
        store("downNetPort", QVariant());
        unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
        // The first round leaves the address on eth2. Removing that entry and setting eth0 anew
        // gives both rounds the same starting ports.
        unit.ports.erase("eth2");
        // Carrier 1 is a live link and 0 a dead one, so eth0 fails in both rounds.
        unit.netStatus = {{"cat /sys/class/net/eth0/carrier", 0}, {"cat /sys/class/net/eth2/carrier", spareCarrier}};
        // Failed passes are counted by the panel, so a new one starts the count again from zero.
        ConsoleFloatWidget panel;
        QSignalSpy status(&panel, &ConsoleFloatWidget::statusChanged);
        panel.initSettingData();
        EXPECT_TRUE(child<QFrame>(panel, "frame")->isHidden());
        unit.clear();
        panel.refreshNetStatus();
        EXPECT_EQ(panel.currentPort(), QStringLiteral("eth0"));
        EXPECT_TRUE(unit.callsMatching("setCurrentDeviceIp").isEmpty()) << "one failed pass moves nothing";
        // Both ports are reported even though nothing moved, eth0 first and with its link status
        // of 1.
        ASSERT_EQ(status.size(), 2);
        EXPECT_EQ(status[0][0].toString(), QStringLiteral("eth0"));
        EXPECT_EQ(status[0][1].toInt(), 1);
        unit.clear();
        panel.refreshNetStatus();
        if (spareCarrier == 0) {
            EXPECT_TRUE(unit.callsMatching("setCurrentDeviceIp").isEmpty());
            EXPECT_EQ(panel.currentPort(), QStringLiteral("eth0"));
            continue;
        }
        // The address is taken off eth0 and that link goes down before eth2 gets it, so the two
        // ports never hold it together. The pattern is anchored at the start and leaves out the
        // queries, which come in between.
        EXPECT_EQ(unit.calls().filter(QRegularExpression("^(setCurrentDeviceIp|ip link set)")),
                  (QStringList{"setCurrentDeviceIp(eth0,0.0.0.0,255.255.255.0,null)", "ip link set eth0 down",
                               "setCurrentDeviceIp(eth2,10.0.0.5,255.255.255.0,10.0.0.1)", "ip link set eth2 up"}));
        // The file remembers which port took over and which one was given up.
        EXPECT_EQ(settings().value("upPort").toString(), QStringLiteral("eth2"));
        EXPECT_EQ(settings().value("downNetPort").toString(), QStringLiteral("eth0"));
        EXPECT_EQ(panel.currentPort(), QStringLiteral("eth2"));
    }
}

// In the shared mode a pass on ETH2 (ETH1's link cannot be raised) checks the way out
// through ETH2's own gateway.
TEST_F(PanelTest, ASharedPassOnTheSecondPortPingsThatPortsGateway)
{
    store("NetMode", 0);
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    unit.ports["eth2"] = {"10.1.0.5", "255.255.255.0", "10.1.0.1", 1};
    // A result of -1 to the link query makes eth0 unusable for the pass, so it has to go on to
    // eth2.
    unit.brightness[ConsoleCommands::linkShowUpCommand("eth0")] = -1;
    ConsoleFloatWidget panel;
    panel.initSettingData();
    unit.clear();
    panel.refreshNetStatus();
    EXPECT_EQ(panel.currentPort(), QStringLiteral("eth2"));
    EXPECT_EQ(unit.callsMatching("getNetStatus(ping"),
              QStringList{QStringLiteral("getNetStatus(%1)").arg(ConsoleCommands::pingCommand("10.1.0.1"))});
}

// Choosing the shared mode runs the switch once, for the mode chosen: the mode left raises
// no links of its own on the way.
TEST_F(PanelTest, SwitchingTheModeRunsOnlyTheChosenMode)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    panel.initSettingData();
    ASSERT_TRUE(child<QPushButton>(panel, "pushButton_indepent")->isChecked());
    QSignalSpy mode(&panel, &ConsoleFloatWidget::signal_netModeChanged);
    unit.clear();
    // This click checks one button and unchecks another, so a handler that reacted to both changes
    // would run the switch twice.
    child<QPushButton>(panel, "pushButton_backup")->click();
    ASSERT_EQ(mode.size(), 1);
    EXPECT_EQ(mode[0][0].toInt(), 0);
    // Raising links belongs to the independent mode, the one being left, so an "ip link set" here
    // would mean that mode ran once more.
    EXPECT_TRUE(unit.callsMatching("ip link set").isEmpty());
    EXPECT_EQ(settings().value("NetMode").toInt(), 0);
}

TEST_F(PanelTest, IndependentPassOnlyReportsLinks)
{
    ConsoleFloatWidget panel;
    panel.initSettingData();
    QSignalSpy status(&panel, &ConsoleFloatWidget::statusChanged);
    unit.clear();
    panel.refreshNetStatus();
    EXPECT_EQ(status.size(), 2);
    // The trailing space matters: it catches "ip link show" and "ip link set" alike. The second
    // check covers the carrier and ping queries.
    EXPECT_TRUE(unit.callsMatching("ip ").isEmpty());
    EXPECT_TRUE(unit.callsMatching("getNetStatus").isEmpty());
}

TEST_F(PanelTest, DhcpResultAgainstTimeOut)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleFloatWidget panel;
    panel.initSettingData();
    QSignalSpy ip(&panel, &ConsoleFloatWidget::updateIp);
    auto* dhcp = child<QPushButton>(panel, "pushButton_DHCP");
    auto* manual = child<QPushButton>(panel, "pushButton_Manual");
    auto* apply = child<QPushButton>(panel, "pushButton_apply");

    // In time: the address arrives and the later time-out says nothing. The worker's
    // answer comes at once, well within the time-out even on a loaded machine.
    const int firstTimeoutMs = tiventest::scaledMs(3000);
    panel.setDhcpTimeout(firstTimeoutMs);
    unit.dhcp = [this](const QString& port) {
        QMutexLocker lock(&unit.mutex);
        unit.ports[port] = {"10.0.0.80", "255.255.255.0", "10.0.0.1", 1};
        return 0;
    };
    dhcp->setChecked(true);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    apply->click();
    ASSERT_TRUE(waitFor([&] { return ip.size() == 1; }, 3000));
    EXPECT_EQ(ip[0][0].toInt(), 2);
    EXPECT_EQ(ip[0][1].toString(), QStringLiteral("10.0.0.80"));
    // The first request's time-out falls into a second, slower request and must not end it.
    std::atomic<bool> go{false};
    // Holds the worker until the test lets go, which keeps the second request open for as long as
    // needed. The flag is atomic because it is set on the test's thread and read on the worker's.
    unit.dhcp = [&](const QString& port) {
        while (!go)
            QThread::msleep(5);
        QMutexLocker lock(&unit.mutex);
        unit.ports[port] = {"10.0.0.81", "255.255.255.0", "10.0.0.1", 1};
        return 0;
    };
    // Long enough not to expire in this part, so a time-out box seen below can come from the first
    // request alone.
    panel.setDhcpTimeout(tiventest::scaledMs(60000));
    dhcp->setChecked(true);
    apply->click();
    // Runs until 400 ms past the first time-out, counted from just before the first click. The
    // result is not needed, as the box check that follows is what decides.
    waitFor([&] { return sinceFirst.elapsed() > firstTimeoutMs + 400; }, 3000 + 1000);
    EXPECT_TRUE(boxTexts().isEmpty()) << "an earlier request's time-out ended the new one";
    go = true;
    ASSERT_TRUE(waitFor([&] { return ip.size() == 2; }));
    EXPECT_EQ(ip[1][1].toString(), QStringLiteral("10.0.0.81"));
    // Short on purpose: the next request has to run into it.
    panel.setDhcpTimeout(150);

    // Too late: the time-out stands, Manual is checked, the result is ignored. A second
    // request while the first still runs is refused.
    std::atomic<bool> release{false};
    unit.dhcp = [&](const QString&) {
        while (!release)
            QThread::msleep(5);
        return 0;
    };
    dhcp->setChecked(true);
    apply->click();
    // The box has to appear while the worker is still held, so the time-out cannot depend on the
    // request returning.
    ASSERT_TRUE(waitFor([&] { return boxTexts().contains("Getting network configuration timeout."); }));
    EXPECT_TRUE(manual->isChecked());
    // The time-out moved the choice to Manual. Without checking DHCP again the next click would be
    // a manual apply and prove nothing about a second request.
    dhcp->setChecked(true);
    const int before = unit.callsMatching("setEthMode(eth0,1)").size();
    apply->click();
    EXPECT_EQ(unit.callsMatching("setEthMode(eth0,1)").size(), before) << "refused while running";
    // Lets the first worker finish. It refers to local variables of this test, so it must not be
    // left looping when the test ends.
    release = true;
    // The condition is never true, so this simply gives the late result 200 ms to arrive.
    // Afterwards the count of address signals has to be unchanged.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(ip.size(), 2);
}

TEST_F(PanelTest, RefusedDhcpAddressReverts)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    unit.ports["eth2"] = {"10.2.0.5", "255.255.255.0", "10.2.0.1", 1};
    ConsoleFloatWidget panel;
    panel.initSettingData();
    unit.dhcp = [this](const QString& port) {
        QMutexLocker lock(&unit.mutex);
        unit.ports[port] = {"10.2.0.99", "255.255.255.0", "10.2.0.1", 1};
        return 0;
    };
    child<QPushButton>(panel, "pushButton_DHCP")->setChecked(true);
    unit.clear();
    child<QPushButton>(panel, "pushButton_apply")->click();
    ASSERT_TRUE(waitFor([&] { return !boxTexts().isEmpty(); }));
    EXPECT_EQ(boxTexts(), QStringList{"Can't set the same segment, please retry."});
    EXPECT_TRUE(unit.calls().contains("setEthMode(eth0,0)"));
    // The unit already holds the new address when the conflict is found, so the old address, mask
    // and gateway have to be remembered from before the request.
    EXPECT_TRUE(unit.calls().contains("setCurrentDeviceIp(eth0,10.0.0.5,255.255.255.0,10.0.0.1)"));
    EXPECT_EQ(child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->text(), QStringLiteral("10.0.0.5"));
}

TEST_F(PanelTest, ScreenButtonsFollowTheCountAndRemovedOnesGo)
{
    ConsoleFloatWidget panel;
    auto* combo = child<QComboBox>(panel, "screenNumberCombox");
    auto* frame = child<QFrame>(panel, "screenButtonFrame");
    // Searches the frame afresh on each call, so it never returns a button that has since been
    // deleted.
    auto buttons = [&] { return frame->findChildren<QPushButton*>(); };
    ASSERT_EQ(combo->count(), 16);
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), QString::number(i + 1));
    }
    combo->setCurrentText("4");
    EXPECT_EQ(buttons().size(), 4);
    combo->setCurrentText("2");
    // Removed buttons are deleted later, not at once, and stay children of the frame until then.
    // Running the pending deletions brings the count down to what the user would see.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(buttons().size(), 2);
    combo->setCurrentText("5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(buttons().size(), 5);
    for (QPushButton* b : buttons()) {
        EXPECT_EQ(b->size(), QSize(64, 36));
        // A new screen starts at 1920 by 1080, whether it was added first or after others were
        // removed. The button carries the size as a property.
        EXPECT_EQ(b->property("screenFrame").toSize(), QSize(1920, 1080));
    }
    EXPECT_TRUE(panel.updateConsoleData());
}

// Each screen keeps its own resolution: the fields show the selected screen's, and editing
// them changes that screen only; with none selected an edit changes nothing.
TEST_F(PanelTest, EachScreenKeepsItsOwnResolution)
{
    ConsoleDisplayWidget view;
    ASSERT_TRUE(view.settingHandle());
    view.show();
    ConsoleFloatWidget& panel = *view.settingHandle()->panel();
    child<QComboBox>(panel, "screenNumberCombox")->setCurrentText("3");
    auto* width = child<QSpinBox>(panel, "spinBox_width");
    auto* height = child<QSpinBox>(panel, "spinBox_height");
    // The list is taken once. That holds because the screen count does not change again in this
    // test, so the buttons stay alive.
    const auto screens = child<QFrame>(panel, "screenButtonFrame")->findChildren<QPushButton*>();
    ASSERT_EQ(screens.size(), 3);
    auto frames = [&] {
        QList<QSize> sizes;
        for (QPushButton* b : screens)
            sizes << b->property("screenFrame").toSize();
        return sizes;
    };
    const QSize full(1920, 1080), small(1280, 720);
    for (QPushButton* b : screens) {
        EXPECT_FALSE(b->isChecked());
    }
    // No screen is selected, so this width belongs to none. The first click below also has to
    // replace it with the screen's own 1920.
    width->setValue(1024);
    EXPECT_EQ(frames(), (QList<QSize>{full, full, full}));

    screens[0]->click();
    EXPECT_EQ(QSize(width->value(), height->value()), full);
    width->setValue(small.width());
    height->setValue(small.height());
    EXPECT_EQ(frames(), (QList<QSize>{small, full, full}));
    screens[1]->click();
    EXPECT_EQ(QSize(width->value(), height->value()), full);
    // Selecting a screen fills the fields, and that must not count as an edit: writing 1920 by
    // 1080 back to the first screen would lose its 1280 by 720.
    EXPECT_EQ(frames(), (QList<QSize>{small, full, full}));
    screens[0]->click();
    EXPECT_EQ(QSize(width->value(), height->value()), small);

    // The first screen marked as the operation screen, the second one selected.
    child<QCheckBox>(panel, "currentPanelCheckBox")->setChecked(true);
    screens[1]->click();
    // Buttons added to a shown frame appear once the events have run.
    ASSERT_TRUE(waitFor([&] { return screens[2]->isVisible(); }));
    // The "height" caption stands clear of both fields, as far as a text stands from its own
    // control in the theme.
    const QRect caption = child<QLabel>(panel, "label_16")->geometry();
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: a field ending at
    // pixel 99 and a caption starting at 106 leave 6 pixels between them.
    EXPECT_GE(caption.left() - width->geometry().right() - 1, 6);
    EXPECT_GE(height->geometry().left() - caption.right() - 1, 6);
    // The widest caption of the panel stands clear of its check box too.
    auto* operation = child<QLabel>(panel, "label_20");
    // The label may be wider than its words, so the end of the text is worked out from the font
    // instead of the label's own edge.
    const int textEnd = operation->x() + operation->fontMetrics().horizontalAdvance(operation->text());
    EXPECT_GE(child<QCheckBox>(panel, "currentPanelCheckBox")->x() - textEnd, 6);
    EXPECT_TRUE(rows(panel, "label_peripheral", "peripheralApply")
                    .save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("peripheral-screens.png"))));
}

TEST_F(PanelTest, PeripheralApplyAsksForAnOperationScreenOnlyWhileNoneIsMarked)
{
    ConsoleFloatWidget panel;
    child<QComboBox>(panel, "screenNumberCombox")->setCurrentText("2");
    auto* apply = child<QPushButton>(panel, "peripheralApply");
    auto* current = child<QCheckBox>(panel, "currentPanelCheckBox");
    const QStringList asked{"Please select qz operation screen."};
    current->setChecked(false);
    Zelk::Widgets::testing::clearRecordedBoxes();
    apply->click();
    EXPECT_EQ(boxTexts(), asked);
    const auto screens = child<QFrame>(panel, "screenButtonFrame")->findChildren<QPushButton*>();
    ASSERT_EQ(screens.size(), 2);
    // The check box refers to the selected screen, so one has to be selected before it is ticked.
    screens.back()->click();
    current->setChecked(true);
    Zelk::Widgets::testing::clearRecordedBoxes();
    apply->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << "the ticked screen is the operation screen";
    // Unticking the box on the same screen takes the mark away again, so the next apply has to ask
    // as it did at first.
    current->setChecked(false);
    apply->click();
    EXPECT_EQ(boxTexts(), asked);
}

TEST_F(PanelTest, RestartRestoresKeysWhenTheUnitDoesNotGoAway)
{
    TivenTest::inFreshProcess([this] {
        gulvartest::Rig rig;
        // The restart is confirmed in a message box, and the fixture's usual answer, Ok, is not
        // the Yes needed here.
        answer = QMessageBox::Yes;
        ConsoleFloatWidget panel;
        panel.setRestartTimeout(100);
        std::vector<unsigned> seen;
        QObject::connect(gulvartest::Rig::manager(), &Gulvar::CommandManager::singal_keyPressed,
                         [&](unsigned key) { seen.push_back(key); });
        // Presses one key and tells whether the command manager reported it. Emptying the list
        // first keeps an earlier press from counting.
        auto keysAnswer = [&] {
            seen.clear();
            gulvartest::Rig::click(122);
            return !seen.empty();
        };
        // Keys have to work before the restart, or the later checks would say nothing.
        ASSERT_TRUE(keysAnswer());
        // A failed restart gives the keys back at once.
        unit.restartResult = 1;
        QMetaObject::invokeMethod(&panel, "slot_restart");
        EXPECT_TRUE(keysAnswer());
        // A restart that never happens gives them back after the wait.
        unit.restartResult = 0;
        QMetaObject::invokeMethod(&panel, "slot_restart");
        EXPECT_FALSE(keysAnswer());
        // Clicks the key again and again until it answers, which it should once the 100 ms restart
        // wait has passed with the program still running.
        EXPECT_TRUE(waitFor(keysAnswer, 3000));
        EXPECT_EQ(unit.callsMatching("restartConsel").size(), 2);
    });
}

TEST_F(PanelTest, HandleSlidesThePanelAndForwardsItsSignals)
{
    FloatWidgetWidthButton handle;
    auto* panel = handle.panel();
    auto* button = handle.button();
    EXPECT_EQ(panel->pos(), QPoint(44, 0));
    EXPECT_EQ(button->pos(), QPoint(-2, 477));
    // The property is true while the panel is open and tells the style which look the button
    // takes. The button sits at the panel's left edge then and moves to x 531 when the panel
    // hides.
    EXPECT_TRUE(button->property("floatButton_hide").toBool());
    button->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(button->pos(), QPoint(531, 477));
    EXPECT_FALSE(button->property("floatButton_hide").toBool());
    // 0 opens the panel on eth2 and 1 on eth0, the reverse of what the port numbers suggest. It
    // also shows a hidden panel and brings the button back.
    handle.showNetSetting(0);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(button->pos(), QPoint(-2, 477));
    EXPECT_TRUE(child<QPushButton>(*panel, "pushButton_hundred")->isChecked());
    EXPECT_TRUE(child<QPushButton>(*panel, "pushButton_Manual")->isChecked());
    handle.showNetSetting(1);
    EXPECT_TRUE(child<QPushButton>(*panel, "pushButton_gigabit")->isChecked());

    QSignalSpy forwarded(&handle, &FloatWidgetWidthButton::signal_netStatusChanged);
    // The handle's signal is fed by the panel's statusChanged. The panel's own signal of the same
    // name is not passed on, so of these two just the eth0 one arrives.
    emit panel->statusChanged("eth0", 1);
    emit panel->signal_netStatusChanged("eth2", 1);
    ASSERT_EQ(forwarded.size(), 1);
    EXPECT_EQ(forwarded[0][0].toString(), QStringLiteral("eth0"));
}

TEST_F(PanelTest, StatusViewShowsThePanelsStateAndWritesPictures)
{
    unit.ports["eth0"] = {"10.0.0.5", "255.255.255.0", "10.0.0.1", 1};
    ConsoleDisplayWidget view;
    ASSERT_TRUE(view.settingHandle());
    EXPECT_EQ(view.settingHandle()->pos(), QPoint(376, 0));
    // The view has to be connected to the panel before the settings load, or it would miss the
    // single announcement that carries this address.
    EXPECT_EQ(child<QLabel>(view, "label_5")->text(), QStringLiteral("10.0.0.5")) << "the stored mode arrived";
    EXPECT_TRUE(child(view, "label_logo")->property("qzlogo").toBool());
    emit view.settingHandle()->panel()->statusChanged("eth0", 1);
    EXPECT_FALSE(child<QToolButton>(view, "toolButton_net")->property("eth2StatusButton").toBool());
    // The "..." beside the single address opens the panel on no port.
    view.settingHandle()->button()->click();
    // The click before this one hid the panel, so finding it shown afterwards is the work of this
    // button.
    child<QToolButton>(view, "toolButton_2")->click();
    EXPECT_FALSE(view.settingHandle()->panel()->isHidden());

    view.resize(1123, 999);
    // The pictures are for looking at: the test checks that they are written, not what they show.
    EXPECT_TRUE(view.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("status-view.png"))));
    EXPECT_TRUE(view.settingHandle()->panel()->grab().save(
        tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("panel.png"))));
}

// Whether the room the sheet leaves for a button's text (its border and padding taken off)
// holds that text.
static ::testing::AssertionResult holdsItsText(QPushButton* button)
{
    // Takes the button's present state, size and font into the option, so the style answers for
    // the button as it stands now.
    QStyleOptionButton option;
    option.initFrom(button);
    // Asks the style for the contents area, since the shipped sheet's border and padding make it
    // narrower than the button itself.
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    if (room >= text)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << button->objectName().toStdString() << " \"" << button->text().toStdString()
                                         << "\" needs " << text << " px, has " << room << " of " << button->width();
}

// The working-mode buttons hold their texts where they are drawn: in the panel alone and in
// the panel of the console's view, both in the shipped theme.
TEST_F(PanelTest, theWorkingModeButtonsHoldTheirTextsAloneAndInTheConsoleView)
{
    ConsoleFloatWidget alone;
    alone.show();
    ConsoleDisplayWidget view;
    ASSERT_TRUE(view.settingHandle());
    view.resize(1123, 999);
    view.show();
    // The "..." beside the address opens the view's panel.
    view.settingHandle()->button()->click();
    child<QToolButton>(view, "toolButton_2")->click();
    const struct
    {
        // The name goes into the trace and the picture's file name, so the two drawings do not
        // overwrite each other.
        const char* name;
        ConsoleFloatWidget* panel;
    } drawings[] = {{"alone", &alone}, {"in-view", view.settingHandle()->panel()}};
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        ASSERT_TRUE(drawing.panel->isVisible());
        const QPixmap picture = rows(*drawing.panel, "label_internet", "frame");
        for (const char* name : {"pushButton_indepent", "pushButton_hundred", "pushButton_gigabit"}) {
            auto* button = child<QPushButton>(*drawing.panel, name);
            ASSERT_TRUE(button);
            // A text that does not fit fails without stopping the test, so the picture is still
            // saved and shows the problem.
            EXPECT_TRUE(holdsItsText(button));
        }
        EXPECT_TRUE(picture.save(tiventest::testOutputFile(
            QStringLiteral("vantrel"), QStringLiteral("working-mode-%1.png").arg(QLatin1String(drawing.name)))));
    }
    // A text wider than the sheet's own button width, as a longer translation brings, widens
    // the button of the panel alone with it.
    auto* button = child<QPushButton>(alone, "pushButton_indepent");
    ASSERT_TRUE(button);
    button->setText(QStringLiteral("Independent ports"));
    // The new text asks for a new layout through a posted event. Running the events lets the
    // button take its new width before it is measured.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(holdsItsText(button));
}

TEST(TBarSliderTest, LightsCountFromTheMinimum)
{
    const struct
    {
        // In the ranges of about a hundred a light stands for 5 steps above the minimum: 4 lights
        // none, 5 lights one, 100 all twenty, and 99 stops at 19. From 50 to 149 the top is 99
        // steps up and gives 19 again, which shows that the count starts at the minimum, not at
        // zero. The short range 0 to 9 gives one light a step.
        int min, max, value, lit;
    } cases[] = {{0, 100, 0, 0}, {0, 100, 4, 0}, {0, 100, 5, 1}, {0, 100, 100, 20}, {0, 99, 99, 19},
                 {50, 149, 50, 0}, {50, 149, 149, 19}, {0, 9, 9, 9}, {0, 9, 0, 0}};
    for (const auto& c : cases) {
        TBarSlider slider;
        QSignalSpy value(&slider, &TBarSlider::valueChanged);
        slider.setRange(c.min, c.max);
        // A slider ignores a value it already has, so it is first moved elsewhere: to the minimum,
        // or to one above it when the minimum is the value under test. The next call is then a
        // real change.
        slider.setValue(c.value == c.min ? c.min + 1 : c.min);
        slider.setValue(c.value);
        EXPECT_EQ(slider.litCount(), c.lit) << c.min << "-" << c.max << " at " << c.value;
        const auto lights = slider.lights();
        int yellow = 0;
        // Adds 1 for each label whose style has the lit colour, so what is drawn is compared with
        // what litCount() reports.
        for (QLabel* light : lights)
            yellow += light->styleSheet().contains("252,213,93");
        EXPECT_EQ(yellow, c.lit);
        if (c.lit > 0) {
            // The list runs from top to bottom, so the last light has to be the first to come on.
            EXPECT_TRUE(lights.last()->styleSheet().contains("252,213,93")) << "lit from the bottom";
        }
        EXPECT_FALSE(value.isEmpty());
    }
}
