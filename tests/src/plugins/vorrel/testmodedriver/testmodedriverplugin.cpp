// Test plug-in for the real window with a device in the test mode. With
// TIVEN_TESTMODE_DRIVE set to an output folder it waits for the synchronised active
// device, enters the test mode "Vorrel" from the device page (boxes are answered Yes or
// OK and reported with their text) and runs the step list of TIVEN_TESTMODE_STEPS:
// - "mouse": the interface test's Next clicked on the panel picture, a connector clicked
//   against the direction of the test and one with it, Return; the ageing page's
//   configuration, the source statistics read, Start, and "exit" once the first take
//   tick is done;
// - "configure": the ageing page's configuration and "exit";
// - "run": the ageing page's configuration and its run to the end, then "exit";
//   "run-only" the same without "exit";
// - "interface": Return once on the interface test, then "exit";
// - "statistics": the ageing page's source statistics read, then the device's counts
//   changed and its device queries and changes refused (TIVEN_TESTMODE_STATE_IN, its
//   --state-in file, read again), Obtain and Reset clicked; the refusals lifted, Obtain,
//   Reset and Obtain again; then "exit";
// - "statistics-silent": the ageing page's Obtain clicked, then Obtain and Reset (the
//   test names a device that stops answering after the first), then "exit".
// After each step: "<step>: <what the page shows> told=<boxes and status-bar messages
// since the step before>" and the device's record count.
#include <driverplugin.h>
#include <coreplugin/modemanager.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/slot.h>
#include <quisp/captionbuttonsgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>
#include <vorrel/ageingtest.h>
#include <vorrel/interfacetest.h>
#include <vorrel/testpanelwidget.h>
#include <vorrel/vorrelplugin.h>

#include "fancytabwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Lets the window run for `ms`: long enough for timers of a shorter interval to fire.
void idle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// "<visible>/<enabled of the tab buttons in front of it>" for the test mode's tab.
QString vorrelTab()
{
    auto* window = qobject_cast<Core::Internal::MainWindow*>(Core::ICore::mainWindow());
    if (!window)
        return QStringLiteral("-");
    auto* bar = window->body()->tabBar();
    bool visible = false;
    bool before = true;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabId(i) == Zelk::Utils::Id("Vorrel")) {
            visible = bar->isTabVisible(i);
            break;
        }
        if (bar->isTabVisible(i))
            before = before && bar->isTabEnabled(i);
    }
    return QStringLiteral("%1/%2").arg(visible ? 1 : 0).arg(before ? 1 : 0);
}

} // namespace

class TestModeDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "testmodedriver.json")
public:
    TestModeDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_TESTMODE_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes})
                           .whenDeviceListed(40000))
    {
    }

private:
    // The boxes and status-bar messages reported since the last call, joined by ";".
    QString toldSinceLast()
    {
        QFile file(picturePath(QStringLiteral("report.txt")));
        QStringList told;
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (int i = m_seen; i < lines.size(); ++i)
                if (lines[i].startsWith(QLatin1String("box=")) || lines[i].startsWith(QLatin1String("status=")))
                    told << lines[i];
            m_seen = lines.size();
        }
        return told.join(QLatin1Char(';'));
    }

    void shown(const QString& step, const QString& what)
    {
        reportRecords(step);
        report(QStringLiteral("%1: %2 told=%3").arg(step, what, toldSinceLast()));
    }

    // The connectors under test and the partners, as "2=<slot:connector,...> 8=<...>".
    QString marks() const
    {
        QStringList under, partners;
        for (const auto& slot : m_device->getSlots())
            for (const auto& connector : slot->getConnectors()) {
                const QString at = QStringLiteral("%1:%2").arg(slot->getPos()).arg(connector->getPosition());
                if (connector->getStatus() == 2)
                    under << at;
                else if (connector->getStatus() == 8)
                    partners << at;
            }
        return QStringLiteral("2=%1 8=%2").arg(under.join(QLatin1Char(',')), partners.join(QLatin1Char(',')));
    }

    // A click at the drawn place of the panel picture, as the mouse gives it.
    void clickPanel(const QPointF& scenePos)
    {
        Quisp::DevicePanelGraphicsView* view = m_panel->interfaceTest()->panelView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(scenePos));
        QCoreApplication::processEvents();
    }

    QPointF connectorAt(int slot, int connector) const
    {
        Quisp::SubcardGraphicsItem* card = m_panel->interfaceTest()->panelScene()->findSubcardItem(slot);
        return card ? card->getConnectorRect(connector).center() : QPointF(-1000, -1000);
    }

    template <class T = QPushButton>
    T* ageing(const char* name) const
    {
        return m_panel->ageingTest()->findChild<T*>(QLatin1String(name));
    }

    // "status=<line> start=<enabled> config=<enabled> pageUp=<enabled>/<text> pgm=<label>".
    QString ageingShown() const
    {
        return QStringLiteral("status=%1 start=%2 config=%3 pageUp=%4/%5 pgm=%6")
            .arg(ageing<QLabel>("label_config")->text())
            .arg(ageing("StartTest")->isEnabled())
            .arg(ageing("pushButton_config")->isEnabled())
            .arg(ageing("PageUp")->isEnabled())
            .arg(ageing("PageUp")->text(), ageing("pushButton_input1")->text());
    }

    // The table of source losses: "<column headers>|<row headers>|<cells row by row>".
    QString statistics() const
    {
        auto* table = ageing<QTableWidget>("tableWidget");
        QStringList columns, rows, cells;
        for (int c = 0; c < table->columnCount(); ++c)
            columns << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r) {
            rows << table->verticalHeaderItem(r)->text();
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c)
                row << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
            cells << row.join(QLatin1Char(','));
        }
        return QStringLiteral("%1|%2|%3").arg(columns.join(QLatin1Char(',')), rows.join(QLatin1Char(',')),
                                               cells.join(QLatin1Char(' ')));
    }

    // The ageing page, shown with a click on its button, and its configuration clicked.
    bool configure()
    {
        if (!showAgeingPage())
            return false;
        shown(QStringLiteral("ageing-page"), ageingShown());
        QLabel* status = ageing<QLabel>("label_config");
        const QString before = status->text();
        if (!clickDrawn(ageing("pushButton_config")))
            return false;
        tiventest::waitUntil(
            [status, before] { return status->text() != before && !status->text().endsWith(QLatin1String("...")); },
            120000);
        shown(QStringLiteral("config"), ageingShown());
        return true;
    }

    // Gives the emulated device `held` as its --state-in file and has it read the file
    // again; true once the device refuses `refusals`, which shows the new state in effect.
    bool holdState(const QByteArray& held, const QStringList& refusals)
    {
        const bool inEffect = tiventest::emulator::holdState(
            qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID"), qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE"),
            qEnvironmentVariable("TIVEN_TESTMODE_STATE_IN"), held, QJsonArray::fromStringList(refusals),
            QStringLiteral("127.0.0.2"));
        if (!inEffect)
            report(QStringLiteral("noHeldState"));
        return inEffect;
    }

    // Waits until the device's last record is the document store that follows the
    // changes before, so that the records after it are counted from a known number.
    bool storedLast()
    {
        namespace emu = tiventest::emulator;
        const qint64 pid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
        const QString stateFile = qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE");
        const bool stored = tiventest::waitUntil([&] {
            const QJsonArray records = emu::commandsOf(emu::deviceAt(emu::snapshot(pid, stateFile), QStringLiteral("127.0.0.2")));
            return !records.isEmpty() && records.last().toObject().value(QStringLiteral("channel")).toInt() == 1;
        });
        if (!stored)
            report(QStringLiteral("noStore"));
        return stored;
    }

    // The ageing page, shown with a click on its button.
    bool showAgeingPage()
    {
        tiventest::clickAt(m_panel->ageingButton());
        if (!tiventest::waitUntil([this] { return m_panel->ageingTest()->isVisible(); })) {
            report(QStringLiteral("noAgeingPage"));
            return false;
        }
        return true;
    }

    // Obtain and Reset of the source statistics, with the device's counts changed and
    // its answers refused, then accepted again.
    void statisticsSteps(QWidget* window)
    {
        if (!showAgeingPage())
            return;
        shown(QStringLiteral("ageing-page"), statistics());
        QPushButton* obtain = ageing("button_obtain");
        QPushButton* reset = ageing("button_reset");
        clickDrawn(obtain);
        shown(QStringLiteral("obtained"), statistics());
        QStringList connectors;
        for (int slot = 0; slot < 2; ++slot)
            for (int c = 0; c < 4; ++c)
                connectors << QStringLiteral(R"({"slot": %1, "connector": %2, "losses": %3})")
                                  .arg(slot)
                                  .arg(c)
                                  .arg(100 + slot * 10 + c);
        const QStringList refusals = {QStringLiteral("Query:Model::Device"), QStringLiteral("Update:Model::Device")};
        if (!holdState(QStringLiteral(R"({"connectors": [%1], "refuse": ["Query:Model::Device", "Update:Model::Device"]})")
                           .arg(connectors.join(QLatin1Char(',')))
                           .toUtf8(),
                       refusals))
            return;
        shown(QStringLiteral("changed"), statistics());
        clickDrawn(obtain);
        shown(QStringLiteral("obtain-refused"), statistics());
        clickDrawn(reset);
        shown(QStringLiteral("reset-refused"), statistics());
        savePicture(window, QStringLiteral("testmode-statistics-refused.png"));
        if (!holdState(R"({"refuse": []})", {}))
            return;
        shown(QStringLiteral("accepting"), statistics());
        clickDrawn(obtain);
        shown(QStringLiteral("refreshed"), statistics());
        clickDrawn(reset);
        shown(QStringLiteral("reset"), statistics());
        clickDrawn(obtain);
        shown(QStringLiteral("obtained-again"), statistics());
        savePicture(window, QStringLiteral("testmode-statistics.png"));
    }

    // Obtain once, then Obtain and Reset once more, from a known number of records.
    void silentStatisticsSteps(QWidget* window)
    {
        if (!showAgeingPage())
            return;
        shown(QStringLiteral("ageing-page"), statistics());
        if (!storedLast())
            return;
        clickDrawn(ageing("button_obtain"));
        shown(QStringLiteral("obtained"), statistics());
        clickDrawn(ageing("button_obtain"));
        shown(QStringLiteral("obtain-silent"), statistics());
        clickDrawn(ageing("button_reset"));
        shown(QStringLiteral("reset-silent"), statistics());
        savePicture(window, QStringLiteral("testmode-statistics-silent.png"));
    }

    void exitMode(const QString& step)
    {
        clickDrawn(m_panel->exitButton());
        tiventest::waitUntil([] { return Core::ModeManager::currentMode() != Zelk::Utils::Id("Vorrel"); });
        shown(step, QStringLiteral("current=%1 tab=%2 running=%3 %4")
                        .arg(Core::ModeManager::currentMode().toString(), vorrelTab())
                        .arg(m_panel->ageingTest()->isRunning())
                        .arg(marks()));
    }

    void mouse(QWidget* window)
    {
        Vorrel::Internal::InterfaceTest* page = m_panel->interfaceTest();
        Quisp::CaptionButtonsGraphicsItem* caption = page->panelScene()->captionItem();
        if (!caption) {
            report(QStringLiteral("noCaption"));
            return;
        }
        clickPanel(caption->buttonRects().value(Quisp::CaptionButtonsGraphicsItem::NextButton).center());
        shown(QStringLiteral("next"), marks());
        // An output connector while the inputs are tested, then an input connector.
        clickPanel(connectorAt(2, 1));
        shown(QStringLiteral("against"), marks());
        clickPanel(connectorAt(1, 2));
        shown(QStringLiteral("picked"), marks());
        page->setFocus();
        QTest::keyClick(page, Qt::Key_Return);
        shown(QStringLiteral("return"), marks());
        savePicture(window, QStringLiteral("testmode-interface.png"));

        if (!configure())
            return;
        clickDrawn(ageing("button_obtain"));
        shown(QStringLiteral("obtained"), statistics());
        savePicture(window, QStringLiteral("testmode-ageing.png"));

        // Start, the ticks shortened from 5 and 8 s; "exit" once the first take is done.
        Vorrel::Internal::AgeingTest* test = m_panel->ageingTest();
        test->setIntervals(250, 400);
        if (!clickDrawn(ageing("StartTest")))
            return;
        tiventest::waitUntil([test] { return test->inputIndex() >= 2 || !test->isRunning(); }, 60000);
        shown(QStringLiteral("first-take"), ageingShown() + QStringLiteral(" running=%1").arg(test->isRunning()));
        exitMode(QStringLiteral("exit-mid-run"));
        // Several ticks' time: nothing of the run follows the exit.
        idle(2000);
        shown(QStringLiteral("after-exit"), QStringLiteral("running=%1").arg(test->isRunning()));
        savePicture(window, QStringLiteral("testmode-left.png"));
    }

    void drive(QWidget* window) override
    {
        m_device = Model::object_brige::instance()->activeDevice();
        if (!m_device) {
            report(QStringLiteral("device=none"));
            finish(window);
            return;
        }
        if (QStatusBar* bar = Core::ICore::statusBar())
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    report(QStringLiteral("status=%1").arg(text));
            });
        waitUntilReady(m_device);
        if (!tiventest::openMode(window, "Custel", "Brimsk"))
            report(QStringLiteral("noDeviceTestEntry"));
        idle(500);
        reportRecords(QStringLiteral("before-test-mode"));
        if (!tiventest::enterTestMode(window, [this](const QString& line) { report(line); }))
            report(QStringLiteral("testModeNotEntered"));
        Vorrel::VorrelPlugin* vorrel = Vorrel::VorrelPlugin::instance();
        m_panel = vorrel ? vorrel->panel() : nullptr;
        if (!m_panel) {
            report(QStringLiteral("noPanel"));
            finish(window);
            return;
        }
        tiventest::waitUntil([this] { return m_panel->interfaceTest()->isVisible(); });
        toldSinceLast();
        shown(QStringLiteral("entered"), marks() + QStringLiteral(" tab=") + vorrelTab());
        savePicture(window, QStringLiteral("testmode-entered.png"));

        const QString steps = qEnvironmentVariable("TIVEN_TESTMODE_STEPS");
        if (steps == QLatin1String("mouse")) {
            mouse(window);
        } else if (steps == QLatin1String("configure")) {
            if (configure())
                savePicture(window, QStringLiteral("testmode-config.png"));
            exitMode(QStringLiteral("exit"));
        } else if (steps == QLatin1String("run") || steps == QLatin1String("run-only")) {
            Vorrel::Internal::AgeingTest* test = m_panel->ageingTest();
            test->setIntervals(250, 400);
            if (configure() && clickDrawn(ageing("StartTest"))) {
                tiventest::waitUntil([test] { return !test->isRunning(); }, 120000);
                shown(QStringLiteral("ran"), ageingShown() + QStringLiteral(" steps=%1/%2")
                                                                 .arg(test->presetStep())
                                                                 .arg(test->inputIndex()));
                savePicture(window, QStringLiteral("testmode-ran.png"));
            }
            if (steps == QLatin1String("run"))
                exitMode(QStringLiteral("exit"));
        } else if (steps == QLatin1String("statistics")) {
            statisticsSteps(window);
            exitMode(QStringLiteral("exit"));
        } else if (steps == QLatin1String("statistics-silent")) {
            silentStatisticsSteps(window);
            exitMode(QStringLiteral("exit"));
        } else if (steps == QLatin1String("interface")) {
            Vorrel::Internal::InterfaceTest* page = m_panel->interfaceTest();
            page->setFocus();
            QTest::keyClick(page, Qt::Key_Return);
            shown(QStringLiteral("return"), marks());
            savePicture(window, QStringLiteral("testmode-return.png"));
            exitMode(QStringLiteral("exit"));
        }
        finish(window);
    }

    std::shared_ptr<Model::Device> m_device;
    Vorrel::Internal::TestPanelWidget* m_panel = nullptr;
    int m_seen = 0;
};

#include "testmodedriverplugin.moc"
