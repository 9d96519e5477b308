// The main window's refresh of the online devices over the real road: the KorvoServer of
// the build and an emulated device, with the window in the test process.
#include "emulatorroad.h"
#include "mainwindowhost.h"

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

} // namespace
