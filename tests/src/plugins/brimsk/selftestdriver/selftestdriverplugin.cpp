// Test plug-in for the real window: with TIVEN_SELFTEST_DRIVE set to an output folder it
// waits for the device the server lists and for the window to make it ready, opens
// Settings -> Device Test as a user clicks them and presses the page's "Device Test"
// button where it is drawn; TIVEN_SELFTEST_STEPS names what follows:
// - "normal": the button once more, then the device switched to its test mode from the
//   device page (Ctrl+N), which runs the self-test on the page and, answered Next, opens
//   the test mode;
// - "abnormal": the test mode asked for as above, then the button again (the test names a
//   device that stops answering by then);
// - "refused": the test mode asked for as above;
// - "changed": the device given TIVEN_SELFTEST_STATE_NEXT in place of its --state-in file
//   TIVEN_SELFTEST_STATE_IN and made to read it again (the new state refuses
//   "Create:Model::MVRItem", which shows it in effect), then the button again.
// Every box is answered as a user does, by a click on its "Next" (else its first) button,
// and reported as "box=<title>: <text>". After each step the device's record count
// (reportRecords) and "<step>: <what the page shows> told=<boxes>": the tree's rows, the
// diagnostics file, whether a busy dialog is left up, the current mode and the device's
// diagnostics mode. Pictures of the page and the boxes go to the output folder.
#include <demodevice.h>
#include <driverplugin.h>

#include <brimsk/brimskplugin.h>
#include <brimsk/brimskwidget.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

class SelfTestDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "selftestdriver.json")
public:
    SelfTestDriverPlugin()
        : DriverPlugin(tiventest::silent("TIVEN_SELFTEST_DRIVE", &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000)
                           .recordingWaits())
    {
    }

    bool initialize(const QStringList& arguments, QString* error) override
    {
        DriverPlugin::initialize(arguments, error);
        if (driving())
            Zelk::Widgets::testing::setShownHandler(
                [this](Zelk::Widgets::FramelessMessageBox* box) { answerBox(box); });
        return true;
    }

    ShutdownFlag aboutToShutdown() override
    {
        Zelk::Widgets::testing::setShownHandler({});
        return DriverPlugin::aboutToShutdown();
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));
        if (!device) {
            finish(window);
            return;
        }
        m_device = device;
        if (!tiventest::openMode(window, "Custel", "Brimsk"))
            report(QStringLiteral("noDeviceTestEntry"));
        // The plug-in makes its page once the settings section shows it.
        const auto shownPage = [] {
            Brimsk::BrimskPlugin* plugin = Brimsk::BrimskPlugin::instance();
            Brimsk::Internal::BrimskWidget* page = plugin ? plugin->page() : nullptr;
            return page && page->isVisible() ? page : nullptr;
        };
        Brimsk::Internal::BrimskWidget* page = nullptr;
        if (!tiventest::waitUntil([&] { return (page = shownPage()) != nullptr; })) {
            report(QStringLiteral("noPage"));
            finish(window);
            return;
        }
        m_page = page;
        QCoreApplication::sendPostedEvents();
        reportShown(QStringLiteral("opened"),
                    QStringLiteral("device=%1 entries=%2 button=%3 %4")
                        .arg(page->deviceCombo()->currentText())
                        .arg(page->deviceCombo()->count())
                        .arg(page->testButton()->text(), shown()));
        savePicture(window, QStringLiteral("opened.png"));

        const QString steps = qEnvironmentVariable("TIVEN_SELFTEST_STEPS");
        pressTest(window, QStringLiteral("tested"));
        if (steps == QLatin1String("normal")) {
            pressTest(window, QStringLiteral("tested-again"));
            diagnostics(window);
        } else if (steps == QLatin1String("abnormal")) {
            diagnostics(window);
            pressTest(window, QStringLiteral("muted"));
        } else if (steps == QLatin1String("refused")) {
            diagnostics(window);
        } else if (steps == QLatin1String("changed")) {
            if (holdNextState())
                pressTest(window, QStringLiteral("retested"));
        }
        finish(window);
    }

    // The device reads its next held state; true once it is in effect.
    bool holdNextState()
    {
        QFile next(qEnvironmentVariable("TIVEN_SELFTEST_STATE_NEXT"));
        const bool inEffect = next.open(QIODevice::ReadOnly)
                              && tiventest::emulator::holdState(
                                  qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID"),
                                  qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE"),
                                  qEnvironmentVariable("TIVEN_SELFTEST_STATE_IN"), next.readAll(),
                                  QJsonArray{QStringLiteral("Create:Model::MVRItem")}, QStringLiteral("127.0.0.2"));
        reportRecords(QStringLiteral("changed"));
        if (!inEffect)
            report(QStringLiteral("noHeldState"));
        return inEffect;
    }

    // The button pressed where it is drawn; the self-test runs inside the click. The
    // rows the result filled are opened by a click on their arrows for the picture.
    void pressTest(QWidget* window, const QString& step)
    {
        clickDrawn(m_page->testButton());
        QCoreApplication::sendPostedEvents();
        QTreeWidget* tree = m_page->tree();
        int opened = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            if (row->childCount() == 0)
                continue;
            tree->scrollToItem(row);
            const QRect drawn = tree->visualItemRect(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(drawn.left() - tree->indentation() / 2, drawn.center().y()));
            opened += row->isExpanded();
        }
        tree->scrollToTop();
        reportShown(step, shown() + QStringLiteral(" opened=%1").arg(opened));
        savePicture(window, step + QStringLiteral(".png"));
    }

    // The user switches the device to its test mode on the device page; the records up to
    // the box that ends the page's self-test are the step's.
    void diagnostics(QWidget* window)
    {
        m_recordsAtBox = QStringLiteral("diagnostics");
        const bool entered = tiventest::enterTestMode(window, [this](const QString& line) { report(line); });
        reportRecords(QStringLiteral("after-diagnostics"));
        report(QStringLiteral("diagnostics: entered=%1 %2 told=%3").arg(entered).arg(shown(), boxesSinceLast()));
        if (!m_recordsAtBox.isEmpty())
            report(QStringLiteral("noBox"));
        m_recordsAtBox.clear();
        // Back to the page, as a user clicks it, when the test mode did not open.
        if (!entered && !tiventest::openMode(window, "Custel", "Brimsk"))
            report(QStringLiteral("noDeviceTestEntry"));
    }

    void answerBox(Zelk::Widgets::FramelessMessageBox* box)
    {
        report(QStringLiteral("box=%1: %2").arg(box->windowTitle(), box->text()));
        if (!m_recordsAtBox.isEmpty()) {
            reportRecords(m_recordsAtBox);
            m_recordsAtBox.clear();
        }
        QAbstractButton* chosen = nullptr;
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
            if (!chosen || button->text() == QCoreApplication::translate("Brimsk::Internal::BrimskWidget", "Next"))
                chosen = button;
        }
        report(QStringLiteral("buttons=%1").arg(texts.join(QLatin1Char(','))));
        savePicture(box, QStringLiteral("box-%1.png").arg(++m_boxes));
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, chosen->rect().center());
    }

    // What the page and the window show: "rows=<n> <row>;<row>... file=<...> busy=<0|1>
    // mode=<current mode> diagnosticsMode=<0|1>". A row is "<text>[<value>|<state>]" with
    // its children in braces; a state drawn as an error is marked "!".
    QString shown() const
    {
        QTreeWidget* tree = m_page->tree();
        const auto cell = [tree](QTreeWidgetItem* row) {
            auto* value = qobject_cast<QLabel*>(tree->itemWidget(row, 1));
            auto* state = qobject_cast<QLabel*>(tree->itemWidget(row, 2));
            QString text = value ? value->text().mid(2).replace(QStringLiteral("\n  "), QStringLiteral("/")) : "?";
            text += QLatin1Char('|') + (state ? state->text().mid(2) : QStringLiteral("?"));
            if (state && state->property("FirmwareUpgradeLabelError").toBool())
                text += QLatin1Char('!');
            return text;
        };
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree->topLevelItem(i);
            QStringList children;
            for (int c = 0; c < row->childCount(); ++c)
                children << row->child(c)->text(0) + QLatin1Char('=') + cell(row->child(c));
            rows << QStringLiteral("%1[%2]{%3}").arg(row->text(0), cell(row), children.join(QLatin1Char(',')));
        }
        bool busy = false;
        for (auto* waiting : m_page->findChildren<Korvo::Widgets::WaitingDialog*>())
            busy = busy || waiting->isVisible();
        const auto device = m_device.lock();
        return QStringLiteral("rows=%1 %2 file=%3 busy=%4 mode=%5 diagnosticsMode=%6")
            .arg(tree->topLevelItemCount())
            .arg(rows.join(QLatin1Char(';')), diagnosticsFile())
            .arg(busy)
            .arg(Core::ModeManager::currentMode().toString())
            .arg(device && device->getDeviceDiagnosticsMode());
    }

    // The device's diagnostics file with its time replaced by "<time>" when it has the
    // form "yyyy-MM-dd hh:mm:ss"; "none" when there is no file.
    QString diagnosticsFile() const
    {
        const auto device = m_device.lock();
        if (!device)
            return QStringLiteral("none");
        const QString ip = device->getIPAddress();
        QFile file(Core::ICore::deviceConfigFilePath() + QDir::separator() + ip + QDir::separator() + ip
                   + QStringLiteral("_diagnostics.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("none");
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ")),
                     QStringLiteral("<time> "));
        return text;
    }

    Brimsk::Internal::BrimskWidget* m_page = nullptr;
    std::weak_ptr<Model::Device> m_device;
    QString m_recordsAtBox;
    int m_boxes = 0;
};

#include "selftestdriverplugin.moc"
