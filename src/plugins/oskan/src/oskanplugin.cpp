#include "oskanplugin.h"

#include "oskanmode.h"

#include "dwmediaprogramcommand.h"
#include <oskan/dwmediaserverdecoder.h>
#include <oskan/dwmediaserverprober.h>
#include <oskan/dwmediaserverreceiver.h>
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>
#include <oskan/oskancenterwidget.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <model/objectbrige.h>

#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

namespace Oskan {

namespace {
OskanPlugin* s_instance = nullptr;
const char* const CentralId = "Oskan.Central";
} // namespace

OskanPlugin::OskanPlugin()
{
    setObjectName(QStringLiteral("OskanPlugin"));
    s_instance = this;
}

OskanPlugin::~OskanPlugin()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_centerWidget;
    m_centerWidget = nullptr;
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance()) {
        if (m_mode && section->findMode(m_mode->id()) == m_mode)
            section->removeMode(m_mode);
    }
    delete m_mode;
}

OskanPlugin* OskanPlugin::instance()
{
    return s_instance;
}

bool OskanPlugin::initialize(const QStringList&, QString*)
{
    installTranslator(Core::ICore::userInterfaceLanguage());
    addObject(this);
    m_mode = new Internal::OskanMode;
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        section->addMode(m_mode);
    createConnects();
    startMedia();
    registDwMediaProgramECCommand();
    return true;
}

void OskanPlugin::extensionsInitialized()
{
}

bool OskanPlugin::delayedInitialize()
{
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag OskanPlugin::aboutToShutdown()
{
    destoryConnects();
    stopMedia();
    destoryModeWidgets();
    removeObject(this);
    return SynchronousShutdown;
}

bool OskanPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("oskan"), language);
}

void OskanPlugin::startMedia()
{
    if (m_mediaStarted)
        return;
    m_mediaStarted = true;
    applyLimits();
    MediaServerList* registry = MediaServerList::instance();
    connect(registry, &MediaServerList::signalKeyPadUpdateRequested, this, [](bool notify) {
        Gulvar::CommandManager::instance()->updateKeyPad(QStringLiteral("MixPresetCommand"), notify);
    });
    auto storage = MediadataStorage::instance();
    storage->setUserResourcePath(Core::ICore::userResourcePath());
    storage->loadMediaInfoFromDevice();
    storage->start();
    m_receiver = std::make_shared<DwMediaServerReceiver>();
    DwMediaServerSender::instance()->start();
    DwMediaServerDecoder::instance()->start();
    m_receiver->start();
    DwMediaServerProber::instance()->start();
}

void OskanPlugin::applyLimits()
{
    DwTransportSettings settings = DwTransportSettings::current();
    // A positive whole number of the system settings' "Peripheral" group, else the default.
    const auto readLimit = [](const char* key, int& limit) {
        QSettings* system = Core::ICore::settings(QSettings::SystemScope);
        const QVariant value = system ? system->value(QStringLiteral("Peripheral/%1").arg(QLatin1String(key))) : QVariant();
        if (!value.isValid())
            return;
        bool ok = false;
        const int read = value.toInt(&ok);
        if (!ok || read < 1)
            qWarning() << "Peripheral/" + QLatin1String(key) << value.toString() << "is no positive number; the default"
                       << limit << "is kept";
        else
            limit = read;
    };
    readLimit("MaxProgramsPerServer", settings.maxProgramsPerServer);
    readLimit("MaxServers", settings.maxServers);
    DwTransportSettings::setCurrent(settings);
}

void OskanPlugin::stopMedia()
{
    if (!m_mediaStarted)
        return;
    m_mediaStarted = false;
    DwMediaServerProber::instance()->stop();
    if (m_receiver)
        m_receiver->stop();
    DwMediaServerDecoder::instance()->stop();
    DwMediaServerSender::instance()->stop();
    // The storage thread writes the list last when it stops.
    MediadataStorage::instance()->stop();
}

void OskanPlugin::registDwMediaProgramECCommand()
{
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    if (console->mixPresetCommand()) {
        DwMediaProgramCommand::registerWithConsole();
        return;
    }
    // The console registers its commands when its key map is loaded, after the plug-ins.
    console->addCommandRegister([] { DwMediaProgramCommand::registerWithConsole(); });
}

void OskanPlugin::createConnects()
{
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        m_modeConnection = connect(section, &Custel::CustelModeManager::currentModeChanged, this,
                                   &OskanPlugin::currentModeChanged);
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            &OskanPlugin::slotDeviceChanged);
}

void OskanPlugin::destoryConnects()
{
    disconnect(m_modeConnection);
}

void OskanPlugin::createModeWidgets()
{
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::OskanCenterWidget;
    addObject(m_centerWidget);
}

void OskanPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_centerWidget);
}

void OskanPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id)
{
    QTimer::singleShot(0, this, [this, current] { switchPage(current); });
}

void OskanPlugin::switchPage(Zelk::Utils::Id current)
{
    if (current == "Oskan") {
        createModeWidgets();
        Core::PluginStartup::showCenterPage(CentralId, m_centerWidget);
    } else {
        Core::PluginStartup::hideCenterPage(CentralId, m_centerWidget);
    }
}

void OskanPlugin::slotDeviceChanged()
{
    Custel::CustelModeManager* section = Custel::CustelModeManager::instance();
    if (!Model::object_brige::instance()->activeDevice()) {
        // Without an active device the page is offered again.
        if (m_mode && section && !section->findMode(m_mode->id()))
            section->addMode(m_mode);
        return;
    }
    if (!m_mode)
        m_mode = new Internal::OskanMode;
    qDebug() << "OskanPlugin: peripheral mode initialised";
    if (!section || !section->findMode(m_mode->id()))
        return;
    if (section->currentMode() == m_mode->id()) {
        const auto modes = section->modes();
        if (!modes.isEmpty())
            section->activateMode(modes.first());
    }
    section->removeMode(m_mode);
}

} // namespace Oskan
