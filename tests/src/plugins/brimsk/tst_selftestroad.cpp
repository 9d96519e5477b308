// The self-test page over the real road: the page in a main window, the device half of
// the control layer, the KorvoServer of the build and an emulated device whose self-test
// result changes while it runs. The page shows what the device reports, and its
// diagnostics step leads on only from a result with readings that are all normal.
#include "emulatorroad.h"

#include <brimsk/brimskwidget.h>

#include "mainwindowhost.h"

#include <shippedtheme.h>
#include <testoutput.h>

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using Brimsk::Internal::BrimskWidget;
namespace ZW = Zelk::Widgets;

// A self-test result: the main control board and the first input card, each reading with
// the given state.
QByteArray selfTest(int inputCardState, bool readings = true)
{
    if (!readings)
        return R"({"selfTest": {"deviceId": 0, "mainControl": [], "ARMControl": [], "inputCard": [],
                                "outputCard": [], "otherInfo": []}})";
    return QStringLiteral(R"({"selfTest": {"deviceId": 0,
        "mainControl": [{"slotId": 0, "modelId": 29958, "sections": [
            {"code": 4, "value": "MCU V2.5.1", "state": 1}, {"code": 9, "value": "BC V1.2", "state": 1}]}],
        "ARMControl": [],
        "inputCard": [{"slotId": 0, "modelId": 4097, "sections": [
            {"code": 0, "value": "0.98V", "min": "0.95V", "max": "1.05V", "state": %1},
            {"code": 18, "value": "IN V3.0", "state": 1}]}],
        "outputCard": [], "otherInfo": []}})")
        .arg(inputCardState)
        .toUtf8();
}

class SelfTestRoad : public ::testing::Test, protected controltest::MainWindowHost
{
protected:
    void SetUp() override
    {
        const QString skip = m_road.setUp();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        tiventest::useShippedTheme();
        openMainWindow(m_road.dir.filePath(QStringLiteral("user.ini")));
        if (HasFatalFailure())
            return;
        m_vorrel.setId("Vorrel");
        m_vorrel.setPriority(300);
        m_settingsMode.setId("Custel");
        m_settingsMode.setPriority(500);
        Zelk::ExtensionSystem::PluginManager::addObject(&m_vorrel);
        Zelk::ExtensionSystem::PluginManager::addObject(&m_settingsMode);
    }
    void TearDown() override
    {
        if (m_window) {
            Zelk::ExtensionSystem::PluginManager::removeObject(&m_vorrel);
            Zelk::ExtensionSystem::PluginManager::removeObject(&m_settingsMode);
        }
        closeMainWindow();
        m_road.tearDown();
    }
    QStringList boxesSince()
    {
        QStringList boxes;
        for (const auto& box : ZW::testing::recordedBoxes())
            boxes << box.title + ": " + box.text;
        ZW::testing::clearRecordedBoxes();
        return boxes;
    }

    controltest::EmulatorRoad m_road;
    Core::IMode m_vorrel;
    Core::IMode m_settingsMode;
};

TEST_F(SelfTestRoad, thePageShowsWhatTheDeviceReportsAndLeadsOnOnlyFromANormalResult)
{
    m_road.startEmulator({QStringLiteral("--state-in"), m_road.heldStateFile(selfTest(1))});
    m_road.startServer();
    const auto device = m_road.addDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->deviceConfig().selfTestSupported);
    Model::object_brige::instance()->setActiveDevice(device);
    QTemporaryDir files;
    QDir().mkpath(files.filePath(device->getIPAddress()));

    BrimskWidget page;
    page.setDevicesFolder(files.path());
    page.initPrameter();
    page.resize(900, 600);
    page.show();
    QCoreApplication::processEvents();
    ZW::testing::clearRecordedBoxes();
    QTest::mouseClick(page.testButton(), Qt::LeftButton, Qt::NoModifier, page.testButton()->rect().center());
    QTreeWidget* tree = page.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const auto value = [tree](int row) {
        return qobject_cast<QLabel*>(tree->itemWidget(tree->topLevelItem(row), 1))->text();
    };
    EXPECT_EQ(value(0), QStringLiteral("  MCU V2.5.1\n  BC V1.2"));
    EXPECT_EQ(value(1), QStringLiteral("  IN V3.0\n  \n  "));
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("VCC_INT"));
    EXPECT_TRUE(boxesSince().isEmpty());
    EXPECT_TRUE(QFile::exists(files.filePath(device->getIPAddress() + "/" + device->getIPAddress() + "_diagnostics.json")));
    tree->expandAll();
    page.grab().save(tiventest::testOutputFile("brimsk", "selftest-road.png"));

    // The diagnostics step over what the device reports now: normal leads on, an abnormal
    // reading warns, a result without readings warns too and keeps the device in the mode.
    const struct
    {
        QByteArray held;
        QString box;
        bool modeAfter;
        bool next;
    } steps[] = {
        {selfTest(1), "Info: If the self-test result is normal, click NEXT to enter the automatic test module.", false,
         true},
        {selfTest(0), "Waring: Abnormal self-test result, failed to enter the automatic test module!", false, false},
        {selfTest(1, false), "Waring: Error in self-test process, failed to enter the automatic test module!", true,
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.box.toStdString());
        m_road.changeHeldState(step.held);
        // The settings section is where the page is entered.
        Core::ModeManager::activateMode("Custel");
        device->setDeviceDiagnosticsMode(true);
        page.enterWindow();
        EXPECT_EQ(boxesSince(), QStringList{step.box});
        EXPECT_EQ(device->getDeviceDiagnosticsMode(), step.modeAfter);
        EXPECT_EQ(Core::ModeManager::currentMode() == Zelk::Utils::Id("Vorrel"), step.next);
    }

    // Every run is one self-test request the device took, answered with its readings.
    int answered = 0;
    for (const QJsonObject& c : controltest::EmulatorRoad::commands(m_road.state())) {
        const QJsonObject keys = c.value(QStringLiteral("operations")).toArray().at(0).toObject().value("keys").toObject();
        if (keys.contains(QStringLiteral("22")) && keys.contains(QStringLiteral("23")))
            answered += c.value(QStringLiteral("accepted")).toBool() && c.contains(QStringLiteral("answer"));
    }
    EXPECT_EQ(answered, 4);
}

} // namespace
