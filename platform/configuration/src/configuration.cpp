#include "configurationplugin.h"

#include <configuration/configurationmodemanager.h>

#include <kestrin/kestrinsectionmode.h>

#include <coreplugin/modemanager.h>

#include <korvoutils/icon.h>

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

bool ConfigurationPlugin::initialize(const QStringList&, QString*)
{
    m_manager = new ConfigurationModeManager;
    m_mode = new Kestrin::KestrinSectionMode(m_manager);
    m_mode->setObjectName(QStringLiteral("ConfigurationModel"));
    m_mode->setId("Configuration");
    m_mode->setPriority(900);
    m_mode->setDisplayName(tr("Configuration"));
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
    return SynchronousShutdown;
}

} // namespace Internal
} // namespace Configuration
