#include "configurationplugin.h"

#include <configuration/configurationmodemanager.h>

#include <kestrin/kestrinsectionmode.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <korvoutils/icon.h>

#include <QtDebug>

namespace Configuration {

namespace {
ConfigurationModeManager* m_instance = nullptr;
}

IConfigurationMode::IConfigurationMode(QObject* parent)
    : Kestrin::IKestrinMode(parent)
{
}

ConfigurationModeManager::ConfigurationModeManager(QObject* parent)
    : Kestrin::KestrinModeManager("Configuration.Kestrin", parent)
{
    m_instance = this;
}

ConfigurationModeManager::~ConfigurationModeManager()
{
    if (m_instance == this)
        m_instance = nullptr;
}

ConfigurationModeManager* ConfigurationModeManager::instance()
{
    return m_instance;
}

namespace Internal {

ConfigurationPlugin::~ConfigurationPlugin()
{
    delete m_mode;
    delete m_manager;
}

bool ConfigurationPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("configuration"), language);
}

bool ConfigurationPlugin::initialize(const QStringList&, QString*)
{
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QLatin1String("configuration") + QLatin1String(" Language failed!");
    addObject(this);
    m_manager = new ConfigurationModeManager;
    m_mode = new Kestrin::KestrinSectionMode(m_manager);
    m_mode->setObjectName(QStringLiteral("ConfigurationModel"));
    m_mode->setId("Configuration");
    m_mode->setPriority(900);
    m_mode->setTitle([] { return tr("Configuration"); });
    m_mode->setActivateFirstChild(true);
    const QIcon normal = Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_configuration_normal"), QString());
    m_mode->setIcon(normal);
    m_mode->icons().push_back({Core::IMode::MouseState::Normal, normal});
    m_mode->icons().push_back({Core::IMode::MouseState::Hover,
                               Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_configuration_hover"), QString())});
    if (Core::ModeManager* core = Core::ModeManager::instance())
        connect(core, &Core::ModeManager::currentModeChanged, m_mode, &Kestrin::KestrinSectionMode::coreModeChanged);
    addObject(m_mode);
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag ConfigurationPlugin::aboutToShutdown()
{
    removeObject(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Internal
} // namespace Configuration
