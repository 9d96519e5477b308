// Test plug-in for the real window: with OSKAN_DRIVE set to an output folder it opens
// Settings > Peripheral, waits until the page lists OSKAN_DRIVE_SERVERS servers of which
// OSKAN_DRIVE_ONLINE are online with programs, draws the window, clicks preset key 40
// when OSKAN_DRIVE_CLICK is set, writes a report and closes the window.
#include <driverplugin.h>

#include <oskan/ecpresetwidget.h>
#include <oskan/mediaserverlist.h>
#include <oskan/oskancenterwidget.h>
#include <oskan/peripherallistwidget.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <korvowidgets/qzdropbutton.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

class OskanDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "oskandriver.json")
public:
    OskanDriverPlugin() : DriverPlugin(tiventest::silent("OSKAN_DRIVE")) {}

private:
    void start() override
    {
        whenCoreOpened([this] { QTimer::singleShot(200, this, &OskanDriverPlugin::open); });
    }

    Oskan::Internal::OskanCenterWidget* page() const
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<Oskan::Internal::OskanCenterWidget*>(w))
                return p;
        return nullptr;
    }

    int onlineWithPrograms() const
    {
        int count = 0;
        for (const auto& s : Oskan::MediaServerList::instance()->mediaServers())
            if (s->onlineStatus() && !s->mediaProgramList().isEmpty())
                ++count;
        return count;
    }

    void open()
    {
        if (!tiventest::openMode(Core::ICore::mainWindow(), "Custel", "Oskan"))
            report(QStringLiteral("noMediaEntry"));
        m_clock.start();
        poll();
    }

    void poll()
    {
        const int servers = qEnvironmentVariableIntValue("OSKAN_DRIVE_SERVERS");
        const int online = qEnvironmentVariableIntValue("OSKAN_DRIVE_ONLINE");
        Oskan::Internal::OskanCenterWidget* p = page();
        const int items = p ? p->serverList()->visibleItems().size() : 0;
        if (m_clock.elapsed() < 20000 && (items != servers || onlineWithPrograms() < online)) {
            QTimer::singleShot(100, this, &OskanDriverPlugin::poll);
            return;
        }
        // Entering the page again lists what the registry holds now.
        if (p)
            p->enterWindow();
        QApplication::processEvents();
        report(QStringLiteral("page=%1").arg(p && p->isVisible() ? "visible" : "missing"));
        report(QStringLiteral("items=%1").arg(p ? p->serverList()->visibleItems().size() : 0));
        report(QStringLiteral("online=%1").arg(onlineWithPrograms()));
        if (QWidget* window = Core::ICore::mainWindow())
            savePicture(window, qEnvironmentVariable("OSKAN_DRIVE_PICTURE"));
        if (p && qEnvironmentVariableIsSet("OSKAN_DRIVE_CLICK")) {
            if (auto* key = p->presetKeys()->keyButton(40)) {
                tiventest::userClick(key);
                report(QStringLiteral("clicked=40"));
            }
        }
        // Time for the queued select to leave before the window closes.
        QTimer::singleShot(1000, this, [this] {
            report(QStringLiteral("done"));
            if (QWidget* window = Core::ICore::mainWindow())
                window->close();
        });
    }

    QElapsedTimer m_clock;
};

#include "oskandriverplugin.moc"
