// The real Tiven of the build with the real KorvoServer and two emulated devices in a
// network namespace of the test's own: the start-up texts come in order, the Services
// button shows the server version, the device table dialog shows both links
// "Complete", every found device is in the model (and the device menu, and after the
// close the device file) or counted as not added, and closing asks and ends the
// server; offscreen, with devices cached from an earlier run (they come online and are
// kept), and under a virtual X server as a new user starts it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <deviceemu/deviceemulator.h>
#include <model/device.h>

#include "privatenetwork.h"
#include "testoutput.h"
#include "tiveninstall.h"

namespace {

QStringList linesStartingWith(const QStringList& report, const QString& prefix)
{
    QStringList found;
    for (const QString& line : report)
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}

// The driver's settings: its output folder and the answer to the close question.
QProcessEnvironment drivenEnvironment(const tiventest::TivenInstall& install, const QString& out)
{
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_CORE_TABLE_DRIVE", out);
    env.insert("TIVEN_MESSAGEBOX_ANSWERS", "Yes");
    return env;
}

// The server's version on the Services button; each found device either in the model,
// the device menu and, after the close, the device file, or counted as not added (the
// server lists the devices after the first device sync has run, so those wait to be
// added on the device page); both links "Complete" in the device table; the server
// ended with the window.
// complete: the table's status text of a connected link in the window's language.
void expectDevicesServerTableAndEnd(const tiventest::TivenInstall& install, const QStringList& lines,
                                    const QString& devicesFolder, const QString& complete = QStringLiteral("Complete"))
{
    const std::string report = lines.join('|').toStdString();
    const QStringList version = linesStartingWith(lines, "version=");
    ASSERT_EQ(version.size(), 1) << report;
    EXPECT_FALSE(version.first().isEmpty()) << report;
    EXPECT_TRUE(lines.contains("button=" + version.first())) << report;
    EXPECT_TRUE(lines.contains("equipment=2")) << report;
    const QStringList inModel = linesStartingWith(lines, "modelDevices=");
    const QStringList notAdded = linesStartingWith(lines, "notAdded=");
    const QStringList menu = linesStartingWith(lines, "deviceMenu=");
    ASSERT_EQ(inModel.size(), 1) << report;
    ASSERT_EQ(notAdded.size(), 1) << report;
    ASSERT_EQ(menu.size(), 1) << report;
    EXPECT_EQ(inModel.first().toInt() + notAdded.first().toInt(), 2) << report;
    const QStringList addresses = menu.first().split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(addresses.size(), inModel.first().toInt()) << report;
    const QStringList rows = linesStartingWith(lines, "row=");
    ASSERT_EQ(rows.size(), 2) << report;
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith("|" + complete)) << row.toStdString();
    EXPECT_TRUE(lines.contains("closing")) << report;
    QDeadlineTimer gone(10000);
    while (install.serverRunning() && !gone.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(install.serverRunning()) << "the server outlived the window";
    for (const QString& ip : addresses)
        EXPECT_TRUE(QFile::exists(devicesFolder + "/" + ip + "/" + ip + ".json")) << ip.toStdString();
}

// Each case in a network of its own, with two emulated devices and a private install
// whose server stays off the machine's serial ports and USB devices.
class CoreDeviceTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        ASSERT_TRUE(m_devices.start(2, DeviceEmu::DeviceConfig(), DeviceEmu::DeviceEmulator::Layout::DistinctAddresses))
            << m_devices.error();
        ASSERT_TRUE(install.isReady());
    }

    DeviceEmu::DeviceEmulator m_devices;
    tiventest::TivenInstall install{true, true};
};

TEST_F(CoreDeviceTable, theRealServerFindsTheEmulatedDevicesAndTheTableShowsThemComplete)
{
    const QString out = tiventest::testOutputFolder("core");
    const tiventest::TivenRun run = install.run(QStringLiteral(TABLEDRIVER_FOLDER), out, drivenEnvironment(install, out));

    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << report;
    EXPECT_EQ(linesStartingWith(run.report, "wait=").mid(0, 3),
              (QStringList{"Initializing the system,please wait...", "Starting server , please wait.",
                           "Sync device data , please wait."}))
        << report;
    EXPECT_FALSE(QImage(tiventest::testOutputFile("core", "devicetable.png")).isNull());
    EXPECT_TRUE(run.report.contains("box=Are you sure to close the main program?")) << report;
    expectDevicesServerTableAndEnd(install, run.report, install.path("settings/Bexwood/Tiven/Devices"));
}

// Devices the device file holds from an earlier run come online when the server lists
// them: they stay in the model and the device menu, and closing writes them back.
TEST_F(CoreDeviceTable, cachedDevicesComeOnlineThroughTheServerAndAreSavedAgain)
{
    const QString devicesFolder = install.path("settings/Bexwood/Tiven/Devices");
    for (const QString ip : {"127.0.0.2", "127.0.0.3"}) {
        Model::Device cached(0x7506);
        cached.setIPAddress(ip);
        ASSERT_TRUE(QDir().mkpath(devicesFolder + "/" + ip));
        QFile file(devicesFolder + "/" + ip + "/" + ip + ".json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(cached.serailize()).toJson());
    }
    const QString out = tiventest::testOutputSubfolder("core", "cached");
    const QDateTime started = QDateTime::currentDateTime();
    const tiventest::TivenRun run = install.run(QStringLiteral(TABLEDRIVER_FOLDER), out, drivenEnvironment(install, out));

    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << report;
    EXPECT_TRUE(run.report.contains("modelDevices=2")) << report;
    EXPECT_TRUE(run.report.contains("onlineDevices=2")) << report;
    EXPECT_TRUE(run.report.contains("notAdded=0")) << report;
    EXPECT_TRUE(run.report.contains("deviceMenu=127.0.0.2,127.0.0.3")) << report;
    expectDevicesServerTableAndEnd(install, run.report, devicesFolder);
    for (const QString ip : {"127.0.0.2", "127.0.0.3"})
        EXPECT_GE(QFileInfo(devicesFolder + "/" + ip + "/" + ip + ".json").lastModified(), started) << ip.toStdString();
}

// Started as a new user starts it, under a virtual X server: no settings path, no
// settings at all (so the default language) and a fresh home.
TEST_F(CoreDeviceTable, aNewUserUnderAVirtualXServerFindsTheDevicesThroughTheServerItStarts)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    const QString out = tiventest::testOutputSubfolder("core", "xvfb");
    const tiventest::TivenRun run =
        install.runUnderVirtualX(xvfb, QStringLiteral(TABLEDRIVER_FOLDER), out, drivenEnvironment(install, out));

    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << report;
    EXPECT_GE(linesStartingWith(run.report, "wait=").size(), 3) << report;
    EXPECT_FALSE(QImage(out + "/devicetable.png").isNull());
    // The default language is Chinese.
    expectDevicesServerTableAndEnd(install, run.report, install.path("config/Bexwood/Tiven/Devices"),
                                   QString::fromUtf8("完成"));
}

} // namespace
