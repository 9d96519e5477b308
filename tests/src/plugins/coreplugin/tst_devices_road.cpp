// The main window's refresh of the online devices and its first device sync after the
// server start over the real road: the KorvoServer of the build and an emulated device,
// with the window in the test process.
#include "emulatorroad.h"
#include "mainwindowhost.h"

#include <coreplugin/icore.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

namespace {

namespace ZW = Zelk::Widgets;

class DevicesRoad : public ::testing::Test, protected controltest::MainWindowHost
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

// A refresh the server carries out tells the operator nothing; only a failed one shows
// the "Device update error" box.
TEST_F(DevicesRoad, aRefreshTheServerCarriesOutShowsNoBox)
{
    m_road.startEmulator();
    m_road.startServer();
    ASSERT_FALSE(HasFatalFailure());
    ZW::testing::clearRecordedBoxes();
    m_window->loadOnlineDeviceInfor();
    QStringList boxes;
    for (const auto& box : ZW::testing::recordedBoxes())
        boxes << box.title + ": " + box.text;
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

// While the first device sync after the server start reads the active device the core
// says a device-data read is running (other plug-ins then use its waiting dialog), and
// once it is over it says so no longer.
TEST_F(DevicesRoad, theStartUpReadOfTheActiveDeviceIsSaidToRunUntilItEnds)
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
