// Test plug-in for the real window's device-server hand-over. With TIVEN_CORE_SERVER_DRIVE
// set to an output folder it records every waiting-dialog text and message box (boxes
// are answered Ok or Yes, or with the button TIVEN_CORE_BOX_ANSWER names: Close, Cancel, No),
// waits until the device server is connected and the start-up is idle, reports the
// server version and the server's process, writes the window's picture, switches the
// language, reconnects the server when TIVEN_CORE_RECONNECT is set, and closes the window.
// A start that cannot connect is reported once the start-up's device sync is over. With
// TIVEN_CORE_SERVER_LOSSES set to n it ends the server n times as a crash would, each
// time reporting what the window then says, and starts it again with the server button
// in between.
#include <testtimeout.h>

#include "driverplugin.h"

#include <coreplugin/icore.h>
#include <control/operationmiddleadapter.h>
#include <korvoprocessutils/processutils.h>
#include <korvowidgets/waitingdialog.h>
#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkextensionsystem/iplugin.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <csignal>

class ServerDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "serverdriver.json")
public:
    ServerDriverPlugin() : DriverPlugin(tiventest::silent("TIVEN_CORE_SERVER_DRIVE").recordingWaits()) {}

    bool initialize(const QStringList& arguments, QString* error) override
    {
        DriverPlugin::initialize(arguments, error);
        if (!driving())
            return true;
        Zelk::Widgets::testing::setAutoAnswer([this](const tiventest::BoxInfo& box) {
            reportBox(tiventest::BoxLine::Text, box);
            const QString wanted = qEnvironmentVariable("TIVEN_CORE_BOX_ANSWER");
            if (wanted == QLatin1String("Close"))
                return int(QMessageBox::Close);
            if (wanted == QLatin1String("Cancel"))
                return int(QMessageBox::Cancel);
            if (wanted == QLatin1String("No"))
                return int(QMessageBox::No);
            return tiventest::shownAnswer(box, {QMessageBox::Yes});
        });
        return true;
    }

private:
    void start() override
    {
        bool ok = false;
        const int waitMs = qEnvironmentVariableIntValue("TIVEN_CORE_SERVER_WAIT_MS", &ok);
        m_deadline = QDeadlineTimer(tiventest::scaledMs(ok ? waitMs : 20000));
        startPolling(100, [this] { poll(); });
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        const bool connected = OperationMiddleAdapter::instance()->isConnectHW();
        const bool idle = !QApplication::activeModalWidget();
        if (!window || !((connected && idle) || (m_synced && idle) || m_deadline.hasExpired()))
            return;
        if (m_done)
            return;
        m_done = true;
        report(QStringLiteral("connected=%1").arg(connected ? 1 : 0));
        report(QStringLiteral("version=%1").arg(OperationMiddleAdapter::instance()->getServerVersion()));
        auto* button = window->findChild<QToolButton*>(QStringLiteral("ServerButton"));
        report(QStringLiteral("button=%1").arg(button ? button->text() : QString()));
        if (QStatusBar* bar = Core::ICore::statusBar())
            report(QStringLiteral("statusBar=%1").arg(bar->currentMessage()));
        quint64 pid = 0;
        const QString server = QCoreApplication::applicationDirPath() + QStringLiteral("/PemoServer/KorvoServer");
        report(QStringLiteral("serverRunning=%1").arg(TamsuProxyTools::checkProcessRunning(server, pid) ? 1 : 0));
        report(QStringLiteral("serverPid=%1").arg(pid));
        if (button)
            report(QStringLiteral("tooltip=%1").arg(button->toolTip()));
        const QList<qint64> onDefault =
            ProcessUtils().findLoopbackListener(PemoServerMessageProxy::kDefaultServerPort).pids;
        report(QStringLiteral("serverOnDefaultPort=%1").arg(pid && onDefault.contains(qint64(pid)) ? 1 : 0));
        savePicture(window, QStringLiteral("mainwindow-server.png"));
        if (qEnvironmentVariableIsSet("TIVEN_CORE_SERVER_LOSSES") && button) {
            loseServer(window, button, server, qEnvironmentVariableIntValue("TIVEN_CORE_SERVER_LOSSES"));
            finish(window);
            return;
        }
        // A reconnect through the server button starts the server again, without a
        // second first-device sync.
        if (qEnvironmentVariableIsSet("TIVEN_CORE_RECONNECT") && button) {
            report(QStringLiteral("reconnect"));
            const QStringList said = reconnect(button);
            report(QStringLiteral("reconnected=%1").arg(OperationMiddleAdapter::instance()->isConnectHW() ? 1 : 0));
            quint64 again = 0;
            const bool running = TamsuProxyTools::checkProcessRunning(server, again);
            report(QStringLiteral("reconnectNewServer=%1").arg(running && again != pid ? 1 : 0));
            report(QStringLiteral("reconnectSaid=%1").arg(said.join(QLatin1Char(';'))));
        }
        // The language menu: its entries, then a switch to the first unchecked one.
        if (auto* language = window->findChild<QToolButton*>(QStringLiteral("LanguageButton"))) {
            QStringList entries;
            QAction* other = nullptr;
            if (QMenu* menu = language->menu()) {
                for (QAction* action : menu->actions()) {
                    entries << action->data().toString() + QLatin1Char(':') + action->text();
                    if (!action->isChecked() && !other)
                        other = action;
                }
            }
            report(QStringLiteral("languages=%1").arg(entries.join(QLatin1Char(','))));
            if (other && !tiventest::chooseFromMenu(language, other))
                report(QStringLiteral("languageNotChosen"));
            if (other) {
                report(QStringLiteral("languageButton=%1").arg(language->text()));
                report(QStringLiteral("korvo_locale=%1").arg(qApp->property("korvo_locale").toString()));
                if (QStatusBar* bar = Core::ICore::statusBar())
                    report(QStringLiteral("status=%1").arg(bar->currentMessage()));
            }
        }
        finish(window);
    }

    // The server ends on SIGKILL `losses` times. After each loss: "lost<n>.tooltip=" and
    // "lost<n>.statusBar=" once the server button says unconnected (or 30 s passed);
    // between losses the button is clicked, then "restarted<n>.connected=",
    // "restarted<n>.newServer=" (another server process runs), "restarted<n>.statusBar="
    // and "restarted<n>.said=" (every status-bar text of the reconnect, ';' between).
    void loseServer(QWidget* window, QToolButton* button, const QString& server, int losses)
    {
        QStatusBar* bar = Core::ICore::statusBar();
        auto says = [button](const char* state) { return button->toolTip().startsWith(QLatin1String(state)); };
        for (int loss = 1; loss <= losses; ++loss) {
            quint64 pid = 0;
            if (!TamsuProxyTools::checkProcessRunning(server, pid) || ::kill(pid_t(pid), SIGKILL) != 0) {
                report(QStringLiteral("lost%1.notKilled").arg(loss));
                return;
            }
            tiventest::waitUntil([&] { return says("Pemo Server:Unconnected"); }, 30000);
            report(QStringLiteral("lost%1.tooltip=%2").arg(loss).arg(button->toolTip()));
            report(QStringLiteral("lost%1.statusBar=%2").arg(loss).arg(bar ? bar->currentMessage() : QString()));
            savePicture(window, QStringLiteral("mainwindow-server-lost%1.png").arg(loss));
            if (loss == losses)
                return;
            const QStringList said = reconnect(button);
            quint64 again = 0;
            const bool running = TamsuProxyTools::checkProcessRunning(server, again);
            report(QStringLiteral("restarted%1.connected=%2")
                       .arg(loss)
                       .arg(OperationMiddleAdapter::instance()->isConnectHW() ? 1 : 0));
            report(QStringLiteral("restarted%1.newServer=%2").arg(loss).arg(running && again != pid ? 1 : 0));
            report(QStringLiteral("restarted%1.statusBar=%2").arg(loss).arg(bar ? bar->currentMessage() : QString()));
            report(QStringLiteral("restarted%1.said=%2").arg(loss).arg(said.join(QLatin1Char(';'))));
        }
    }

    // Clicks the server button and waits until it says the server is connected again and
    // no modal window stands (30 s at most); every status-bar text shown meanwhile.
    QStringList reconnect(QToolButton* button)
    {
        QStringList said;
        QStatusBar* bar = Core::ICore::statusBar();
        const QMetaObject::Connection saying =
            bar ? QObject::connect(bar, &QStatusBar::messageChanged, this, [&said](const QString& text) { said << text; })
                : QMetaObject::Connection();
        tiventest::clickNow(button);
        tiventest::waitUntil(
            [button] {
                return button->toolTip().startsWith(QLatin1String("Pemo Server:Connected")) && !QApplication::activeModalWidget();
            },
            30000);
        QObject::disconnect(saying);
        return said;
    }

    // The start-up is over once its first device sync showed and the window is idle.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(watched))
                m_synced = m_synced || waiting->informativeText() == QLatin1String("Sync device data , please wait.");
        }
        return DriverPlugin::eventFilter(watched, event);
    }

    QDeadlineTimer m_deadline;
    bool m_done = false;
    bool m_synced = false;
};

#include "serverdriverplugin.moc"
