// The window's first device sync after the server start, over the real road: while it
// reads the active device the core says a device-data read is running, and once it is
// over it says so no longer.
#include "emulatorroad.h"
#include "mainwindowhost.h"

#include <coreplugin/icore.h>

#include <gtest/gtest.h>

namespace {

class MainWindowStartSync : public ::testing::Test, protected controltest::MainWindowHost
{
protected:
    void SetUp() override
    {
        const QString skip = m_road.setUp();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        openMainWindow(m_road.dir.filePath(QStringLiteral("user.ini")));
    }
    void TearDown() override
    {
        closeMainWindow();
        m_road.tearDown();
    }

    controltest::EmulatorRoad m_road;
};

TEST_F(MainWindowStartSync, theReadOfTheActiveDeviceIsSaidToRunUntilItEnds)
{
    m_road.startEmulator();
    m_road.startServer();
    ASSERT_FALSE(HasFatalFailure());
    const auto device = m_road.addDevice();
    ASSERT_TRUE(device);
    Model::object_brige::instance()->setActiveDevice(device);
    // What the other plug-ins would learn each time the device's data change meanwhile.
    QList<bool> seen;
    const auto note = [&seen] { seen << Core::ICore::getReadDeviceDataStatusOf(); };
    QObject::connect(device.get(), &Model::Device::signal_ModelChanged, m_window, note);
    QObject::connect(device.get(), &Model::Device::signal_syncFinished, m_window, note);
    m_window->startPemoServer(false);
    ASSERT_FALSE(seen.isEmpty()) << "the start-up sync read nothing from the device";
    EXPECT_FALSE(seen.contains(false)) << "seen " << seen.count(false) << " of " << seen.size() << " times";
    EXPECT_FALSE(Core::ICore::getReadDeviceDataStatusOf());
}

} // namespace
