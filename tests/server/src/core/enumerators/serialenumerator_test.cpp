#include "enumeratortestutil.h"

#include <pemoserverenumerators/comdeviceenumerator.h>
#include <pemoserverenumerators/deviceportenumerator.h>
#include <pemoserverenumerators/lanportenumerator.h>
#include <pemoserverenumerators/usbportenumerator.h>
#include <pemologger/pemospdlog.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace EnumTest;

namespace {

TEST(CommonComPortEnumerator, portNameIsTheFirstBracketedText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"USB Serial Device (COM7)", "COM7"},
        {"Communications Port (COM1)", "COM1"},
        {"Device (COM5) (x)", "COM5"},
        {"Port (A (COM4))", "A (COM4"},
        {"No port here", ""},
        {"(COM3) at the start", ""},
        {"Reversed )COM2(", ""},
        {"ftdi_sio (/dev/ttyUSB0)", "/dev/ttyUSB0"},
    };
    for (const auto& [friendly, port] : cases)
        EXPECT_EQ(CommonComPortEnumerator::portNameOfFriendlyName(friendly), port) << friendly;
}

// A /sys/class/tty tree of the kinds Linux shows, plus extra configured paths.
class SerialListing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sysfs.isValid());
        QDir root(sysfs.path());
        auto port = [&](const QString& name, const QString& driver, const QString& type) {
            root.mkpath("class/tty/" + name + "/device");
            if (!driver.isEmpty())
                QFile::link("../../../../bus/drivers/" + driver, sysfs.filePath("class/tty/" + name + "/device/driver"));
            if (!type.isEmpty()) {
                QFile file(sysfs.filePath("class/tty/" + name + "/type"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(type.toUtf8());
            }
        };
        port("ttyUSB0", "ftdi_sio", "");
        port("ttyACM0", "", "");            // no driver, no description: skipped
        port("ttyS0", "serial8250", "0");   // no UART behind it: skipped
        port("ttyS1", "serial8250", "4");
        root.mkpath("class/tty/tty1");      // a console without a device
        CommonComPortEnumerator::setSysfsRoot(sysfs.path().toStdString());
        CommonComPortEnumerator::setDevRoot("/dev");
    }
    void TearDown() override
    {
        CommonComPortEnumerator::setSysfsRoot("/sys");
        CommonComPortEnumerator::setExtraPorts({});
    }
    QTemporaryDir sysfs;
};

TEST_F(SerialListing, listsPortsWithADriverAndTheConfiguredExtras)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string pty = ::ptsname(master);
    CommonComPortEnumerator::setExtraPorts({pty, "/dev/nonexistent-port"});
    std::set<std::string> ports;
    CommonComPortEnumerator().enumCurAllComPorts(ports);
    ::close(master);
    EXPECT_EQ(ports, (std::set<std::string>{"/dev/ttyS1", "/dev/ttyUSB0", pty}));
}

TEST_F(SerialListing, portsAreReportedGoneUntilForgottenAndFoundAgainAfterwards)
{
    SinkScope scope;
    QTemporaryDir dir;
    const std::string port = dir.filePath("ttyFAKE").toStdString();
    const std::string desc = port + "@Win_test_1";
    CommonComPortEnumerator::setSysfsRoot(dir.path().toStdString()); // no system ports
    CommonComPortEnumerator::setExtraPorts({port});
    ComDeviceEnumerator enumerator;
    EnumeratorSettings settings;
    settings.serverDesc = "Win_test_1";
    enumerator.setSettings(settings);

    auto present = [&](bool on) {
        if (on) {
            QFile file(QString::fromStdString(port));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QFile::remove(QString::fromStdString(port)));
        }
    };
    present(true);
    enumerator.findChangeComPortList();
    enumerator.findChangeComPortList();
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_ADD), 1u);
    present(false);
    enumerator.findChangeComPortList();
    enumerator.findChangeComPortList();
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_REMOVE), 2u) << "reported gone in every cycle";
    present(true);
    enumerator.findChangeComPortList();
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_ADD), 1u) << "still known: not added again";
    enumerator.removeDevPortFromEnumerator(port);
    enumerator.findChangeComPortList();
    EXPECT_EQ(scope.sink->count(desc, DEV_PORT_CHANGE_ADD), 2u) << "forgotten while present: found again";
    for (const auto& change : scope.sink->changes())
        EXPECT_EQ(change->m_emLinkType, INTER_ST::LINK_TYPE_COM);
}

TEST_F(SerialListing, theWorkerPollsUntilItIsStopped)
{
    SinkScope scope;
    QTemporaryDir dir;
    const std::string port = dir.filePath("ttyPOLL").toStdString();
    QFile file(QString::fromStdString(port));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    CommonComPortEnumerator::setSysfsRoot(dir.path().toStdString());
    CommonComPortEnumerator::setExtraPorts({port});
    ComDeviceEnumerator enumerator;
    EnumeratorSettings settings;
    settings.serverDesc = "Win_test_1";
    settings.comPollIntervalMs = 20;
    ASSERT_TRUE(enumerator.init(settings));
    // A link mode listed twice starts it twice: the running worker is kept.
    EXPECT_TRUE(enumerator.init(settings));
    EXPECT_TRUE(scope.sink->waitForCount(port + "@Win_test_1", DEV_PORT_CHANGE_ADD, 1));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(port)));
    EXPECT_TRUE(scope.sink->waitForCount(port + "@Win_test_1", DEV_PORT_CHANGE_REMOVE, 2));
    enumerator.unInit();
    EXPECT_FALSE(enumerator.isRunning());
    EXPECT_EQ(scope.sink->count(port + "@Win_test_1", DEV_PORT_CHANGE_ADD), 1u);
}

TEST(DevicePortEnumerator, startsTheEnumeratorsOfTheListedModesOnly)
{
    SinkScope scope;
    QTemporaryDir dir;
    CommonComPortEnumerator::setSysfsRoot(dir.path().toStdString());
    LanPortEnumerator::instance().setNetCardSource([](std::vector<std::string>&, std::vector<LocalNetCardInfo>&) {});
    std::vector<std::string> refused;
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        if (text.find("not support LinkMode") != std::string::npos || text.find("error LinkType") != std::string::npos)
            refused.push_back(text);
    });
    DevicePortEnumerator front;
    front.init({0, 2, 5});
    EXPECT_TRUE(LanPortEnumerator::instance().isRunning());
    EXPECT_TRUE(ComDeviceEnumerator::instance().isRunning());
    EXPECT_FALSE(USBPortEnumerator::instance().isRunning());
    front.removeDevPortFromEnumerator("IPC.Port", INTER_ST::LINK_TYPE_IPC);
    front.unInit({0, 2, 5});
    PemoSpdLog::getLoger().setLineObserver(nullptr);
    CommonComPortEnumerator::setSysfsRoot("/sys");
    EXPECT_FALSE(LanPortEnumerator::instance().isRunning());
    EXPECT_FALSE(ComDeviceEnumerator::instance().isRunning());
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_NE(refused[0].find("LinkMode:5"), std::string::npos);
    EXPECT_NE(refused[1].find("LinkType:3"), std::string::npos);
}

TEST(DevicePortEnumerator, eachModeStartsStopsAndForgetsOnlyInItsOwnEnumerator)
{
    // Read from the log: the singletons may have run before in this process.
    SinkScope scope;
    QTemporaryDir dir;
    CommonComPortEnumerator::setSysfsRoot(dir.path().toStdString());
    std::mutex mutex;
    std::vector<std::string> lines;
    PemoSpdLog::getLoger().setLineObserver([&](int, const std::string&, int, const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(text);
    });
    auto take = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        lines.clear();
        return all;
    };
    DevicePortEnumerator front;
    front.init({1});
    std::string log = take();
    EXPECT_EQ(log.find("ComDeviceEnumerator init ok!"), std::string::npos) << log;
    front.init({2});
    front.removeDevPortFromEnumerator("/dev/ttyS9", INTER_ST::LINK_TYPE_COM);
    log = take();
    EXPECT_NE(log.find("ComDeviceEnumerator init ok!"), std::string::npos) << log;
    EXPECT_EQ(log.find("error LinkType"), std::string::npos) << log;
    front.unInit({2});
    log = take();
    EXPECT_NE(log.find("ComDeviceEnumerator unInit ok!"), std::string::npos) << log;
    EXPECT_EQ(log.find("USBPortEnumerator unInit ok!"), std::string::npos) << log;
    front.unInit({1});
    PemoSpdLog::getLoger().setLineObserver(nullptr);
    CommonComPortEnumerator::setSysfsRoot("/sys");
    EXPECT_NE(take().find("USBPortEnumerator unInit ok!"), std::string::npos);
}

TEST(USBPortEnumerator, listsOnlyTheFamilysDevices)
{
    // Without such a device attached the listing is empty; a started enumerator stops.
    SinkScope scope;
    USBPortEnumerator enumerator;
    EnumeratorSettings settings;
    settings.usbPollIntervalMs = 20;
    if (!enumerator.init(settings))
        GTEST_SKIP() << "libusb cannot start here";
    enumerator.unInit();
    for (const auto& port : enumerator.knownPorts())
        EXPECT_EQ(port.rfind("USB.Port.", 0), 0u) << port;
}

} // namespace
