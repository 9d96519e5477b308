// Benchmark plug-in for the start-up figures. With TIVEN_STARTUP_REPORT set to a folder it
// only watches: it appends "window=<ms since the epoch>" to <folder>/report.txt when the
// main window first paints, "ready=<ms>" when the active device is online and ready
// (status 1) with its data read, and then closes the window. With TIVEN_STARTUP_EXIT_AT_PAINT
// set as well it ends the process at the first paint, so a profile of the start holds
// nothing after it.
#include <coreplugin/icore.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/iplugin.h>

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

class StartupDriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "startupdriver.json")
public:
    bool initialize(const QStringList&, QString*) override
    {
        m_out = qEnvironmentVariable("TIVEN_STARTUP_REPORT");
        if (!m_out.isEmpty())
            qApp->installEventFilter(this);
        return true;
    }

    void extensionsInitialized() override
    {
        if (m_out.isEmpty())
            return;
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &StartupDriverPlugin::poll);
        timer->start(20);
    }

    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched == Core::ICore::mainWindow()) {
            m_painted = true;
            report(QStringLiteral("window"));
            if (qEnvironmentVariableIsSet("TIVEN_STARTUP_EXIT_AT_PAINT"))
                ::_exit(0);
        }
        return false;
    }

private:
    void report(const QString& what)
    {
        QFile file(m_out + QLatin1String("/report.txt"));
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("%1=%2\n").arg(what).arg(QDateTime::currentMSecsSinceEpoch()).toUtf8());
    }

    void poll()
    {
        if (!m_painted || m_ready)
            return;
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !device->getDeviceOnlineFlag() || device->getDeviceStatus() != 1 || !device->isSyncDataSuccess())
            return;
        m_ready = true;
        report(QStringLiteral("ready"));
        if (QWidget* window = Core::ICore::mainWindow())
            QTimer::singleShot(0, window, &QWidget::close);
    }

    QString m_out;
    bool m_painted = false;
    bool m_ready = false;
};

#include "startupdriverplugin.moc"
