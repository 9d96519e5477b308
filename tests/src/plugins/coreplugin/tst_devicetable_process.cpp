// The real Tiven of the build with the real KorvoServer and two emulated devices in a
// network namespace of the test's own: the start-up texts come in order, the Services
// button shows the server version, both devices enter the model and the device menu,
// the device table dialog shows both links "Complete", and closing asks, writes the
// device file and ends the server.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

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

TEST(CoreDeviceTable, theRealServerFindsTheEmulatedDevicesAndTheTableShowsThemComplete)
{
    const QString skip = testhelpers::enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();

    QProcess devices;
    devices.setProcessChannelMode(QProcess::MergedChannels);
    devices.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), {QStringLiteral("--count"), QStringLiteral("2")});
    ASSERT_TRUE(devices.waitForStarted(10000));
    QByteArray started;
    QDeadlineTimer ready(10000);
    while (started.count('\n') < 2 && !ready.hasExpired() && devices.waitForReadyRead(int(ready.remainingTime())))
        started += devices.readAll();
    ASSERT_GE(started.count('\n'), 2) << started.toStdString();

    tiventest::TivenInstall install(true, true);
    ASSERT_TRUE(install.isReady());
    const QString out = tiventest::testOutputFolder("core");
    QProcessEnvironment env = install.environment();
    env.insert("TIVEN_CORE_TABLE_DRIVE", out);
    env.insert("TIVEN_MESSAGEBOX_ANSWERS", "Yes");
    const tiventest::TivenRun run = install.run(QStringLiteral(TABLEDRIVER_FOLDER), out, env);
    devices.terminate();
    devices.waitForFinished(5000);

    const std::string report = run.report.join('|').toStdString();
    ASSERT_TRUE(run.finished) << run.err.right(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0) << report;
    EXPECT_EQ(linesStartingWith(run.report, "wait=").mid(0, 3),
              (QStringList{"Initializing the system,please wait...", "Starting server , please wait.",
                           "Sync device data , please wait."}))
        << report;
    const QStringList version = linesStartingWith(run.report, "version=");
    ASSERT_EQ(version.size(), 1) << report;
    EXPECT_FALSE(version.first().isEmpty()) << report;
    EXPECT_TRUE(run.report.contains("button=" + version.first())) << report;
    EXPECT_TRUE(run.report.contains("equipment=2")) << report;
    // The found devices are read into the model and listed in the device menu.
    EXPECT_TRUE(run.report.contains("modelDevices=2")) << report;
    EXPECT_TRUE(run.report.contains("notAdded=0")) << report;
    const QStringList menu = linesStartingWith(run.report, "deviceMenu=");
    ASSERT_EQ(menu.size(), 1) << report;
    const QStringList addresses = menu.first().split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(addresses.size(), 2) << report;

    const QStringList rows = linesStartingWith(run.report, "row=");
    ASSERT_EQ(rows.size(), 2) << report;
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith("|Complete")) << row.toStdString();
    EXPECT_FALSE(QImage(out + "/devicetable.png").isNull());

    EXPECT_TRUE(run.report.contains("box=Are you sure to close the main program?")) << report;
    QDeadlineTimer gone(10000);
    while (install.serverRunning() && !gone.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(install.serverRunning()) << "the server outlived the window";
    // Closing wrote the device file: one description per device.
    for (const QString& ip : addresses)
        EXPECT_TRUE(QFile::exists(install.path("settings/Bexwood/Tiven/Devices/" + ip + "/" + ip + ".json")))
            << ip.toStdString();
}

} // namespace
