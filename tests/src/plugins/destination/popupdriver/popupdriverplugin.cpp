// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_POPUP_DRIVE set to an output folder waits for the
// device the server reports, switches border fusion and output areas on for it, opens
// Configuration -> Screen, selects Screen 1 and presses Ctrl+Q as a user would. In the
// pop-up it shows each tab and writes its picture, re-lays Screen 1 to 1x4 and back to
// 2x2 with the layout buttons, reports what it saw and closes the window.
#include <windowdriver.h>
#include <demodevice.h>

#include <configuration/configurationmodemanager.h>
#include <control/controldatamanage.h>
#include <control/controlstruct.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

class PopupDriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "popupdriver.json")
public:
    bool initialize(const QStringList&, QString*) override
    {
        Model::testing::installDemoCatalogues();
        m_out = qEnvironmentVariable("TIVEN_POPUP_DRIVE");
        if (m_out.isEmpty())
            return true;
        Zelk::Widgets::testing::setAutoAnswer([this](const Zelk::Widgets::testing::BoxInfo& box) {
            report(QStringLiteral("box=%1:%2").arg(box.title, box.text));
            return int(box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        });
        return true;
    }

    void extensionsInitialized() override
    {
        if (m_out.isEmpty())
            return;
        m_deadline = QDeadlineTimer(45000);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &PopupDriverPlugin::poll);
        timer->start(200);
    }

    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

private:
    void report(const QString& line)
    {
        QFile file(m_out + QLatin1String("/popup-report.txt"));
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        tiventest::requestDevicesWhileNone(m_refresh);
        const auto devices = Model::DeviceList::instance()->getDevices();
        const bool idle = !QApplication::activeModalWidget();
        if (m_done || !window || !((!devices.isEmpty() && idle) || m_deadline.hasExpired()))
            return;
        m_done = true;
        if (!devices.isEmpty() && !Model::object_brige::instance()->activeDevice())
            Model::object_brige::instance()->setActiveDevice(devices.first());
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getIPAddress() : QStringLiteral("none")));
        if (!device || device->getScreens().empty()) {
            report(QStringLiteral("done"));
            window->close();
            return;
        }
        device->deviceConfig().borderFuseSupported = true;
        device->deviceConfig().outputAreaSupported = true;
        Core::ModeManager::activateMode("Configuration");
        auto* section = Configuration::ConfigurationModeManager::instance();
        if (section)
            section->activateMode("Destination");
        if (!tiventest::waitUntil([section] {
                return Core::ModeManager::currentMode() == Zelk::Utils::Id("Configuration") && section
                    && section->currentMode() == Zelk::Utils::Id("Destination");
            }))
            report(QStringLiteral("noDestinationPage"));
        m_screen = device->getScreens().front();
        auto* hub = Model::object_brige::instance();
        hub->setActivedScreen(m_screen);
        hub->clearScreenList(false);
        hub->appendSelectedScreen(m_screen);
        if (!tiventest::waitUntil([this, hub] {
                const auto selected = hub->selectedScreen();
                return hub->activeScreen() == m_screen && selected.size() == 1 && selected.front() == m_screen;
            }))
            report(QStringLiteral("noScreenSelected"));
        QCoreApplication::sendPostedEvents();
        window->activateWindow();
        if (!tiventest::waitUntil([window] { return window->isActiveWindow(); }))
            report(QStringLiteral("windowInactive"));
        // The pop-up runs modally: it is driven from inside its own event loop once it is
        // shown with its tabs and its first page.
        const QPointer<QTimer> watch = tiventest::callWhen(this, &popupReady, [this] { drivePopup(); });
        // Ctrl+Q, as the user presses it on the main window.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
        if (QWindow* handle = window->windowHandle()) {
            QApplication::sendEvent(handle, &press);
            QApplication::sendEvent(handle, &key);
        }
        if (watch)
            watch->stop();
        if (!m_popupSeen)
            report(QStringLiteral("noPopup"));
        report(QStringLiteral("done"));
        window->close();
    }

    static QString gridText(const std::shared_ptr<Model::Screen>& screen)
    {
        return QStringLiteral("%1x%2/%3")
            .arg(screen->getGrid().first)
            .arg(screen->getGrid().second)
            .arg(screen->getOutputs().size());
    }

    static bool popupReady()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible() || !popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView")))
            return false;
        QTabBar* bar = tiventest::navigationTabBar(popup);
        return bar && bar->count() > 0 && tiventest::navigationPageShown(bar);
    }

    void drivePopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible())
            return;
        m_popupSeen = true;
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        QWidget* view = popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView"));
        QTabBar* bar = tiventest::navigationTabBar(popup);
        if (!view || !bar) {
            report(QStringLiteral("noView"));
            popup->close();
            return;
        }
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        report(QStringLiteral("tabs=%1").arg(tabs.join(',')));
        const char* names[] = {"general", "color", "output", "advance"};
        for (int kind = 0; kind < 4; ++kind) {
            int index = -1;
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabData(i).toInt() == kind)
                    index = i;
            bar->setCurrentIndex(index);
            if (index < 0
                || !tiventest::waitUntil([bar, index] { return bar->currentIndex() == index && tiventest::navigationPageShown(bar); }))
                report(QStringLiteral("noPage=%1").arg(QLatin1String(names[kind])));
            QCoreApplication::sendPostedEvents();
            popup->grab().save(m_out + QStringLiteral("/popup-%1.png").arg(QLatin1String(names[kind])));
        }
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        auto countItems = [canvas] {
            int n = 0;
            if (canvas && canvas->scene())
                for (QGraphicsItem* item : canvas->scene()->items())
                    n += item->type() == QGraphicsItem::UserType + 5;
            return n;
        };
        report(QStringLiteral("grid=%1 items=%2").arg(gridText(m_screen)).arg(countItems()));
        // A new user tries the 1x4 template and then goes back to 2x2.
        for (const char* button : {"button1x4", "button2x2"}) {
            auto* b = view->findChild<QAbstractButton*>(QLatin1String(button));
            if (!b || !b->isEnabled()) {
                report(QStringLiteral("disabled=%1").arg(QLatin1String(button)));
                continue;
            }
            b->click();
            const int rows = b->property("rows").toInt();
            const int cols = b->property("cols").toInt();
            // The re-layout is done when the screen holds the button's grid and the canvas
            // shows a tile for each of its outputs.
            if (!tiventest::waitUntil([this, rows, cols, &countItems] {
                    const auto grid = m_screen->getGrid();
                    return grid.first == rows && grid.second == cols && countItems() == m_screen->getOutputs().size();
                }))
                report(QStringLiteral("notReLaid=%1").arg(QLatin1String(button)));
            QCoreApplication::sendPostedEvents();
            report(QStringLiteral("%1 grid=%2 items=%3").arg(QLatin1String(button), gridText(m_screen)).arg(countItems()));
        }
        popup->close();
    }

    QString m_out;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_refresh{0};
    std::shared_ptr<Model::Screen> m_screen;
    bool m_done = false;
    bool m_popupSeen = false;
};

#include "popupdriverplugin.moc"
