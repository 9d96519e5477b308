// Test plug-in that walks the operator's road in the real window as a user does. With
// TIVEN_ROAD_DRIVE set to an output folder it runs the steps below in order, each with a
// bounded wait: it finds widgets by object name or id, clicks them with mouse events and
// reads what the window shows; it never sets a device state, asks the server itself or
// puts anything into the model. After every step it writes a picture of the screen,
// <out>/<nn>-<step>.png, and the line "step=<step>" to <out>/report.txt (with what it
// read, one "<key>=<value>" line each; every waiting-dialog text as "wait=<text>"); a
// box that pops up is reported ("box=<text>") and answered with its OK button. A step that does not come within its time reports
// "fail=<step> <why>". At the end it reports "done" and closes the window with its
// close button, answering the close question.
#include "adddevicedialog.h"
#include "braskelcenterwidget.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "driverplugin.h"
#include "fancytabwidget.h"
#include "onlinedeviceframe.h"

#include <QCoreApplication>
#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/waitingdialog.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

using Braskel::Internal::AddDeviceDialog;
using Braskel::Internal::BraskelCenterWidget;

enum class Outcome { Wait, Done };

struct Step
{
    QString name;
    int timeoutMs;
    std::function<Outcome()> run;
};

const int kOnlineRole = Qt::UserRole + 2;
const int kTextRole = Qt::UserRole + 3;

// A click at the middle of the widget, as the mouse gives it. It runs from the event
// loop after the poll returned: what it opens may run an event loop of its own (a box),
// in which the poll's timer must keep firing, and a timer does not fire inside its own
// slot.
void click(QWidget* widget)
{
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, qApp, [target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    });
}

bool visible(QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// Acts at most once a period, so that a step that waits does not click on every poll.
class Throttle
{
public:
    explicit Throttle(int ms) : m_ms(ms) {}
    bool due()
    {
        if (m_clock.isValid() && m_clock.elapsed() < m_ms)
            return false;
        m_clock.start();
        return true;
    }
    void reset() { m_clock.invalidate(); }

private:
    int m_ms;
    QElapsedTimer m_clock;
};

} // namespace

class RoadDriverPlugin : public DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "roaddriver.json")
public:
    bool initialize(const QStringList&, QString*) override { return true; }

    void extensionsInitialized() override
    {
        if (!startDriving("TIVEN_ROAD_DRIVE"))
            return;
        QDir().mkpath(m_out);
        m_steps = firstRoad();
        m_stepClock.start();
        startPolling(100, [this] { poll(); });
    }

private:
    // What the screen shows, dialogs on top included.
    void picture(const QString& name) const
    {
        QApplication::processEvents();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QStringLiteral("%1/%2-%3.png").arg(m_out).arg(m_index + 1, 2, 10, QLatin1Char('0')).arg(name));
    }

    QWidget* window() const { return Core::ICore::mainWindow(); }

    BraskelCenterWidget* devicePage() const
    {
        Braskel::BraskelPlugin* plugin = Braskel::BraskelPlugin::instance();
        return plugin ? plugin->centerPage() : nullptr;
    }

    // A box is answered as a user does, with its OK (or Yes) button.
    bool answerBox()
    {
        auto* box = qobject_cast<Zelk::Widgets::FramelessMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return false;
        if (box != m_answered) {
            report(QStringLiteral("box=%1").arg(box->text()));
            picture(QStringLiteral("box"));
            m_answered = box;
        }
        click(box->okButton());
        return true;
    }

    static QString busyText()
    {
        auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(QApplication::activeModalWidget());
        return waiting ? QStringLiteral("%1 (%2)").arg(waiting->informativeText()).arg(waiting->isVisible()) : QString();
    }

    static bool busy()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && qobject_cast<Korvo::Widgets::WaitingDialog*>(modal);
    }

    void poll()
    {
        if (answerBox())
            return;
        if (m_index >= int(m_steps.size())) {
            finish();
            return;
        }
        const Step& step = m_steps[size_t(m_index)];
        if (m_stepClock.elapsed() > step.timeoutMs) {
            report(QStringLiteral("fail=%1 %2").arg(step.name, m_why));
            picture(step.name + QStringLiteral("-fail"));
            if (m_closing)
                QCoreApplication::exit(3);
            finish();
            return;
        }
        if (step.run() == Outcome::Wait)
            return;
        picture(step.name);
        report(QStringLiteral("step=%1").arg(step.name));
        ++m_index;
        m_why.clear();
        m_stepClock.start();
        m_throttle.reset();
    }

    void finish()
    {
        if (m_closing)
            return;
        m_closing = true;
        report(QStringLiteral("done"));
        // The close button of the window's own title bar; the close question that follows
        // is answered by the box handler, which keeps polling.
        m_steps.clear();
        m_index = 0;
        m_steps.push_back({QStringLiteral("close"), 20000, [this] {
                               for (QToolButton* button : window()->findChildren<QToolButton*>(QStringLiteral("TitleBarCloseButton"))) {
                                   if (button->window() == window() && m_throttle.due())
                                       click(button);
                               }
                               return Outcome::Wait;
                           }});
        m_stepClock.start();
    }

    // Waits with a reason that a failure reports.
    Outcome wait(const QString& why)
    {
        if (why != m_why)
            report(QStringLiteral("waiting=%1").arg(why));
        m_why = why;
        return Outcome::Wait;
    }

    std::vector<Step> firstRoad()
    {
        return {
            {QStringLiteral("start"), 60000, [this] { return stepStart(); }},
            {QStringLiteral("device-page"), 20000, [this] { return stepDevicePage(); }},
            {QStringLiteral("online"), 60000, [this] { return stepOnline(); }},
            {QStringLiteral("added"), 60000, [this] { return stepAdded(); }},
        };
    }

    // The window is up, idle, and its server button says the server is connected.
    Outcome stepStart()
    {
        QWidget* main = window();
        if (!main || !main->isVisible())
            return wait(QStringLiteral("no window"));
        auto* server = main->findChild<QToolButton*>(QStringLiteral("ServerButton"));
        // The tip in the window's language, as the user reads it.
        const QString connected = QCoreApplication::translate(
            "Core::Internal::MainWindow", "Pemo Server:Connected,click the button to reconnect the server.");
        if (!server || server->toolTip() != connected)
            return wait(QStringLiteral("server button: %1").arg(server ? server->toolTip() : QString()));
        if (QApplication::activeModalWidget())
            return wait(QStringLiteral("busy"));
        report(QStringLiteral("server=%1").arg(server->text()));
        return Outcome::Done;
    }

    // Configuration in the tab bar, then Device in the section's navigation bar.
    Outcome stepDevicePage()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        if (!m_throttle.due())
            return Outcome::Wait;
        auto* tabs = window()->findChild<Core::Internal::FancyTabBar*>();
        if (!tabs)
            return wait(QStringLiteral("no tab bar"));
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabId(i).toString() != QLatin1String("Configuration"))
                continue;
            if (!tabs->tabButton(i)->isChecked()) {
                click(tabs->tabButton(i));
                return wait(QStringLiteral("the Configuration tab is not current"));
            }
        }
        QAbstractButton* entry = nullptr;
        for (QAbstractButton* button : window()->findChildren<QAbstractButton*>(QStringLiteral("Braskel"))) {
            if (visible(button))
                entry = button;
        }
        if (!entry)
            return wait(QStringLiteral("no Device entry in the navigation bar"));
        BraskelCenterWidget* page = devicePage();
        if (!page || !page->isVisible()) {
            click(entry);
            return wait(QStringLiteral("the device page does not show (modes %1, %2)")
                            .arg(Core::ModeManager::currentMode().toString(),
                                 Configuration::ConfigurationModeManager::instance()->currentMode().toString()));
        }
        return Outcome::Done;
    }

    // "+" on the device strip; the list shows both devices online (Refresh now and then,
    // while the server is still finding them).
    Outcome stepOnline()
    {
        AddDeviceDialog* dialog = AddDeviceDialog::current();
        if (!dialog || !dialog->isVisible()) {
            if (busy() || !m_throttle.due())
                return wait(QStringLiteral("busy"));
            for (QToolButton* add : devicePage()->findChildren<QToolButton*>()) {
                if (add->property("NaviButtonAdd").toBool() && visible(add))
                    click(add);
            }
            return wait(QStringLiteral("no add dialog"));
        }
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("OnlineDevcieTableView"));
        QAbstractItemModel* rows = table ? table->model() : nullptr;
        if (!rows)
            return wait(QStringLiteral("no device table"));
        QStringList online;
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data(kOnlineRole).toBool())
                online << rows->index(row, 3).data(kTextRole).toString();
        }
        if (online.size() < 2) {
            auto* refresh = dialog->findChild<QToolButton*>(QStringLiteral("RefreshButton"));
            if (refresh && !busy() && m_refresh.due())
                click(refresh);
            return wait(QStringLiteral("online rows: %1").arg(online.join(QLatin1Char(','))));
        }
        online.sort();
        for (const QString& ip : online)
            report(QStringLiteral("online=%1").arg(ip));
        return Outcome::Done;
    }

    // The dialog's OK: both devices join the device strip.
    Outcome stepAdded()
    {
        AddDeviceDialog* dialog = AddDeviceDialog::current();
        if (dialog && dialog->isVisible()) {
            if (m_throttle.due() && !busy())
                click(dialog->okButton());
            return wait(QStringLiteral("the dialog stays"));
        }
        if (busy())
            return wait(QStringLiteral("busy"));
        const QList<QAbstractButton*> strip = devicePage()->deviceStrip()->getContentButtons();
        if (strip.size() < 2)
            return wait(QStringLiteral("strip holds %1").arg(strip.size()));
        for (QAbstractButton* entry : strip)
            report(QStringLiteral("strip=%1").arg(entry->text().simplified()));
        return Outcome::Done;
    }

    std::vector<Step> m_steps;
    int m_index = 0;
    bool m_closing = false;
    QElapsedTimer m_stepClock;
    QString m_why;
    Throttle m_throttle{1000};
    Throttle m_refresh{3000};
    QWidget* m_answered = nullptr;
};

#include "roaddriverplugin.moc"
