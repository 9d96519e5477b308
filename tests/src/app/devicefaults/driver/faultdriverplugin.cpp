// Test plug-in for the real window: with TIVEN_FAULTS_DRIVE set to an output folder it
// waits for the device the server reports and for the window to make it ready, opens
// Configuration -> Programming and works the page as an operator does: an input dropped
// on Screen 1's PVW and a Take (the take the test's device misbehaves on), then, once
// the device is online and ready again, another input dropped and another Take. A device
// that goes away while the window makes it ready is waited for before the first drop. After
// each step it reports the device's record count (reportRecords), the device's state, what
// the page shows, every message the status bar showed during the step and every box, and
// it writes a picture of the window after each Take.
#include <demodevice.h>
#include <driverplugin.h>

#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

class FaultDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "faultdriver.json")
public:
    FaultDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_FAULTS_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    // The status bar is heard from the start: what the window says while it reads the
    // device goes to the first step's line.
    void start() override
    {
        DriverPlugin::start();
        startPolling(20, [this] {
            QWidget* window = Core::ICore::mainWindow();
            QStatusBar* bar = window ? window->findChild<QStatusBar*>() : nullptr;
            if (m_heard || !bar)
                return;
            m_heard = true;
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    m_said << text;
            });
        });
    }

    void drive(QWidget* window) override
    {
        m_window = window;
        m_device = reportActiveDevice();
        waitUntilReady(m_device);
        if (!m_device) {
            finish(window);
            return;
        }
        // A device that went away while the window made it ready is waited for.
        waitUntilBack(QStringLiteral("ready"));
        if (!tiventest::openMode(window, "Configuration", "Programming"))
            report(QStringLiteral("noPage"));
        if (!tiventest::waitUntil([this] { return pageShown() && views("PVM").size() == 1; }))
            report(QStringLiteral("noCanvas"));
        settle();
        reportStep(QStringLiteral("ready"));
        drop(QStringLiteral("Input 1-3"));
        reportStep(QStringLiteral("drop"));
        take(QStringLiteral("take"));
        drop(QStringLiteral("Input 1-4"));
        reportStep(QStringLiteral("drop-after"));
        take(QStringLiteral("take-after"));
        finish(window);
    }

    // Take pressed where it is drawn; then, as an operator waits for a device that went
    // away to come back, until the device is online and ready again.
    void take(const QString& step)
    {
        QToolButton* b = m_window->findChild<QToolButton*>(QStringLiteral("buttonTake"));
        if (!b || !b->isVisible() || !b->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(step));
        } else {
            if (!b->visibleRegion().contains(b->rect().center()))
                for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
                    if (auto* area = qobject_cast<QScrollArea*>(p)) {
                        area->ensureWidgetVisible(b);
                        break;
                    }
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        }
        settle();
        waitUntilBack(step);
        reportStep(step);
        savePicture(m_window, step + QStringLiteral(".png"));
    }

    // The device online and ready ("notBack=<step>" when it is not within 60 s), and the
    // window idle.
    void waitUntilBack(const QString& step)
    {
        if (!tiventest::waitUntil([this] { return m_device->getDeviceOnlineFlag() && m_device->getDeviceStatus() == 1; },
                                  60000))
            report(QStringLiteral("notBack=%1").arg(step));
        settle();
    }

    // Every screen idle, no take the device has not confirmed, no busy dialog; then the
    // redraws of the step's end.
    void settle()
    {
        const bool idle = tiventest::waitUntil(
            [this] {
                for (const auto& s : m_device->getScreens())
                    if (s->getState() != 0)
                        return false;
                return !m_device->isTaking() && waiting() == 0;
            },
            20000);
        if (!idle)
            report(QStringLiteral("unsettled"));
        tiventest::waitUntil([] { return false; }, 300);
    }

    static int waiting()
    {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->isVisible() && qobject_cast<Korvo::Widgets::WaitingDialog*>(top);
        return n;
    }

    // "<step>: online= status= sync= modal= waiting=", "<step>: said=<status bar messages
    // since the last step, ';'-joined> told=<boxes>", "<step>: take=<Take enabled>", then
    // per screen "<step>: <name> pgm=<model>/<canvas> pvw=<model>/<canvas> state=".
    void reportStep(const QString& step)
    {
        reportRecords(step);
        QWidget* modal = QApplication::activeModalWidget();
        report(QStringLiteral("%1: online=%2 status=%3 sync=%4 modal=%5 waiting=%6")
                   .arg(step)
                   .arg(int(m_device->getDeviceOnlineFlag()))
                   .arg(m_device->getDeviceStatus())
                   .arg(int(m_device->isSyncDataSuccess()))
                   .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("-"))
                   .arg(waiting()));
        report(QStringLiteral("%1: said=%2 told=%3").arg(step, m_said.join(QLatin1Char(';')), boxesSinceLast()));
        m_said.clear();
        QToolButton* take = m_window->findChild<QToolButton*>(QStringLiteral("buttonTake"));
        report(QStringLiteral("%1: take=%2").arg(step).arg(take ? int(take->isEnabled()) : -1));
        const QList<QGraphicsView*> pgm = views("PGM");
        const QList<QGraphicsView*> pvw = views("PVM");
        const auto screens = m_device->getScreens();
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const auto& s = screens[i];
            const auto canvas = [i](const QList<QGraphicsView*>& list) {
                return int(i) < list.size() ? QString::number(layerItems(list[int(i)])) : QStringLiteral("-");
            };
            report(QStringLiteral("%1: %2 pgm=%3/%4 pvw=%5/%6 state=%7")
                       .arg(step, s->getName())
                       .arg(s->getPGMLayers().size())
                       .arg(canvas(pgm))
                       .arg(s->getPVWLayers().size())
                       .arg(canvas(pvw))
                       .arg(s->getState()));
        }
    }

    bool pageShown() const
    {
        for (auto* page : m_window->findChildren<Korvo::Widgets::ICenterWidget*>())
            if (page->id() == Zelk::Utils::Id("Programming.Central") && page->isVisible())
                return true;
        return false;
    }

    // The visible canvases of one side ("PGM" or "PVM"), left to right.
    QList<QGraphicsView*> views(const char* name) const { return tiventest::visibleViews(m_window, name); }

    static int layerItems(QGraphicsView* view) { return tiventest::shownLayerItems(view); }

    // An input tile's drag payload dropped on Screen 1's PVW canvas.
    void drop(const QString& input)
    {
        const QList<QGraphicsView*> pvw = views("PVM");
        if (pvw.isEmpty()) {
            report(QStringLiteral("noCanvas"));
            return;
        }
        tiventest::dropOnView(pvw.first(), QStringLiteral("application/tiven.interface.input"), input.toUtf8(),
                              Qt::MoveAction);
        settle();
    }

    QWidget* m_window = nullptr;
    std::shared_ptr<Model::Device> m_device;
    QStringList m_said;
    bool m_heard = false;
};

#include "faultdriverplugin.moc"
