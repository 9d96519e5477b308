// Test plug-in for the real window with a device. With TIVEN_DEVICETEST_DRIVE set to an
// output folder it waits for the synchronised active device, opens the settings page
// "Device Test", enters the test mode "Vorrel" from the device page (the self-test, then
// Next; boxes are answered Yes or OK), presses Return twenty times on the interface
// test, clicks the ageing page's configuration button and Start, leaves the mode with
// "exit", reports what it saw, writes pictures of the window and closes it.
//
// The device's model description comes from the shipped catalogue; the report says
// "catalogue=missing" when the window has none for it.
#include <driverplugin.h>
#include <brimsk/brimskplugin.h>
#include <brimsk/brimskwidget.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/slot.h>
#include <model/objectbrige.h>
#include <vorrel/ageingtest.h>
#include <vorrel/interfacetest.h>
#include <vorrel/testpanelwidget.h>
#include <vorrel/vorrelplugin.h>

#include "fancytabwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

void wait(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool vorrelTabVisible()
{
    auto* window = qobject_cast<Core::Internal::MainWindow*>(Core::ICore::mainWindow());
    if (!window)
        return false;
    auto* bar = window->body()->tabBar();
    for (int i = 0; i < Core::ModeManager::modeCount(); ++i)
        if (bar->tabId(i) == Zelk::Utils::Id("Vorrel"))
            return bar->isTabVisible(i);
    return false;
}

} // namespace

class DeviceTestDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "devicetestdriver.json")
public:
    // Discovery finds the device after the start-up sync: the list is asked for again and
    // the device synchronised, as the device bar's refresh does.
    DeviceTestDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_DEVICETEST_DRIVE", tiventest::BoxLine::Title, {QMessageBox::Yes})
                           .whenDeviceListed(40000))
    {
    }

private:
    void enterTestMode(QWidget* window)
    {
        reportRecords(QStringLiteral("before-test-mode"));
        if (!tiventest::enterTestMode(window, [this](const QString& line) { report(line); }))
            report(QStringLiteral("testModeNotEntered"));
        wait(300);
        reportRecords(QStringLiteral("test-mode"));
    }

    // The interface test: Return on the page, as a user presses it, moves to the next
    // connector; after each, the connector under test (slot:connector) and the records.
    void walkInterfaces(Vorrel::Internal::TestPanelWidget* panel)
    {
        Vorrel::Internal::InterfaceTest* page = panel->interfaceTest();
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!page || !page->isVisible() || !device) {
            report(QStringLiteral("noInterfaceTest"));
            return;
        }
        const auto marked = [&] {
            QStringList under;
            for (const auto& slot : device->getSlots())
                for (const auto& connector : slot->getConnectors())
                    if (connector->getStatus() == 2)
                        under << QStringLiteral("%1:%2").arg(slot->getPos()).arg(connector->getPosition());
            return under.join(QLatin1Char(','));
        };
        report(QStringLiteral("interface-0=%1").arg(marked()));
        reportRecords(QStringLiteral("interface-0"));
        for (int i = 1; i <= 20; ++i) {
            page->setFocus();
            QTest::keyClick(page, Qt::Key_Return);
            QCoreApplication::processEvents();
            report(QStringLiteral("interface-%1=%2").arg(i).arg(marked()));
            reportRecords(QStringLiteral("interface-%1").arg(i));
        }
    }

    // The source-loss table: Obtain reads the device's counts, Reset starts them again,
    // Obtain reads them once more; the first input card's column after each.
    void sourceStatistics(QWidget* page)
    {
        auto* obtain = page->findChild<QPushButton*>(QStringLiteral("button_obtain"));
        auto* reset = page->findChild<QPushButton*>(QStringLiteral("button_reset"));
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        if (!obtain || !reset || !table) {
            report(QStringLiteral("noStatistics"));
            return;
        }
        const auto column = [table] {
            QStringList cells;
            for (int row = 0; row < table->rowCount(); ++row)
                cells << (table->item(row, 0) ? table->item(row, 0)->text() : QStringLiteral("-"));
            return cells.join(QLatin1Char(','));
        };
        for (const auto& [button, step] : {std::pair<QPushButton*, const char*>{obtain, "obtained"}, {reset, "reset"},
                                           {obtain, "obtained-again"}}) {
            tiventest::clickAt(button);
            report(QStringLiteral("%1=%2").arg(QLatin1String(step), column()));
            reportRecords(QLatin1String(step));
        }
    }

    // The ageing page, and its one-button configuration clicked as a user does.
    void configureForAgeing(QWidget* window, Vorrel::Internal::TestPanelWidget* panel)
    {
        tiventest::clickAt(panel->ageingButton());
        Vorrel::Internal::AgeingTest* page = panel->ageingTest();
        if (!tiventest::waitUntil([page] { return page && page->isVisible(); })) {
            report(QStringLiteral("noAgeingPage"));
            return;
        }
        reportRecords(QStringLiteral("ageing-page"));
        auto* config = page->findChild<QPushButton*>(QStringLiteral("pushButton_config"));
        auto* status = page->findChild<QLabel*>(QStringLiteral("label_config"));
        if (!config || !status)
            return;
        // The status line says the configuration runs ("...") until it ended or failed.
        const QString before = status->text();
        tiventest::clickAt(config);
        tiventest::waitUntil([status, before] {
            return status->text() != before && !status->text().endsWith(QLatin1String("..."));
        }, 60000);
        report(QStringLiteral("ageingStatus=%1").arg(status->text()));
        reportRecords(QStringLiteral("ageing-config"));
        savePicture(window, QStringLiteral("tiven-ageing.png"));

        sourceStatistics(page);

        // Start: the unattended run, its ticks shortened from 5 and 8 s; it ends with Start
        // enabled again.
        auto* start = page->findChild<QPushButton*>(QStringLiteral("StartTest"));
        if (!start || !start->isEnabled())
            return;
        page->setIntervals(250, 400);
        tiventest::clickAt(start);
        report(QStringLiteral("ageingRunning=%1").arg(page->isRunning()));
        tiventest::waitUntil([page, start] { return !page->isRunning() && start->isEnabled(); }, 60000);
        report(QStringLiteral("ageingRun=%1/%2").arg(page->presetStep()).arg(page->inputIndex()));
        reportRecords(QStringLiteral("ageing-run"));
    }

    void drive(QWidget* window) override
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device) {
            report(QStringLiteral("device=none"));
            finish(window);
            return;
        }
        report(QStringLiteral("device=%1 model=%2").arg(device->getIPAddress()).arg(device->getModelID(), 0, 16));
        if (!device->deviceConfig().valid)
            report(QStringLiteral("catalogue=missing"));
        {
            int connectors = 0, described = 0;
            for (const auto& slot : device->getSlots()) {
                connectors += slot->getConnectors().size();
                described += Model::ConnectorConfig::instance()->findSubCardByModelId(slot->getModelId()) ? 1 : 0;
            }
            report(QStringLiteral("slots=%1 connectors=%2 described=%3")
                       .arg(device->getSlots().size()).arg(connectors).arg(described));
        }
        report(QStringLiteral("selftest=%1").arg(device->deviceConfig().selfTestSupported ? 1 : 0));

        // Settings, then its page "Device Test", as a user clicks them.
        if (!tiventest::openMode(window, "Custel", "Brimsk"))
            report(QStringLiteral("noDeviceTestEntry"));
        wait(500);
        if (Brimsk::BrimskPlugin* brimsk = Brimsk::BrimskPlugin::instance())
            if (Brimsk::Internal::BrimskWidget* page = brimsk->page())
                report(QStringLiteral("listed=%1").arg(page->deviceCombo()->count()));
        savePicture(window, QStringLiteral("tiven-devicetest.png"));

        report(QStringLiteral("vorrelVisibleBefore=%1").arg(vorrelTabVisible() ? 1 : 0));
        // The user switches the device to its test mode on the device page (Ctrl+N on its
        // panel): the window runs the device's self-test on Settings > Device Test and,
        // once the user confirms the result with Next, enters the test mode.
        enterTestMode(window);
        report(QStringLiteral("current=%1").arg(Core::ModeManager::currentMode().toString()));
        report(QStringLiteral("vorrelVisible=%1").arg(vorrelTabVisible() ? 1 : 0));
        savePicture(window, QStringLiteral("tiven-vorrel.png"));
        if (Vorrel::VorrelPlugin* vorrel = Vorrel::VorrelPlugin::instance())
            if (vorrel->panel()) {
                walkInterfaces(vorrel->panel());
                configureForAgeing(window, vorrel->panel());
                tiventest::clickNow(vorrel->panel()->exitButton());
            }
        wait(300);
        report(QStringLiteral("afterExit=%1").arg(Core::ModeManager::currentMode().toString()));
        report(QStringLiteral("vorrelVisibleAfter=%1").arg(vorrelTabVisible() ? 1 : 0));
        finish(window);
    }
};

#include "devicetestdriverplugin.moc"
