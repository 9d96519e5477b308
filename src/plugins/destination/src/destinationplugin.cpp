/*
 * Ties the screen configuration mode to the application's plug-in life cycle. Initialization loads
 * the translation, adds the mode to the configuration section and follows that section's mode
 * changes. The centre page is built on the first entry and afterwards only shown and hidden;
 * shutdown takes page, mode and plug-in out again.
 */
#include "destinationplugin.h"

#include "destinationmode.h"
#include "fenwaldwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <coreplugin/propertypopupsubwidget.h>

#include <QDebug>

namespace Destination {

namespace {
const char kCentralId[] = "Destination.Central";
}

DestinationPlugin::DestinationPlugin()
{
    setObjectName(QStringLiteral("DestinationPlugin"));
}

DestinationPlugin::~DestinationPlugin() = default;

bool DestinationPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << "Load " << "destination" << " Language failed!";
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(
        this, Q_FUNC_INFO, [] { return new Internal::DestinationMode(nullptr); });
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this,
                &DestinationPlugin::currentModeChanged);
    return true;
}

void DestinationPlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
}

bool DestinationPlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag DestinationPlugin::aboutToShutdown()
{
    // The page leaves the pool first, then the mode ends, and the plug-in removes itself last.
    Core::PluginStartup::dropFromPool(this, m_centerWidget);
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

bool DestinationPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("destination"), language);
}

void DestinationPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    // The id compared here must equal the one DestinationMode sets on itself.
    Q_UNUSED(previous)
    if (current == "Destination") {
        if (!m_centerWidget) {
            m_centerWidget = new Internal::FenwaldWidget(nullptr);
            addObject(m_centerWidget);
        }
        Core::PluginStartup::showCenterPage(kCentralId, m_centerWidget);
    } else if (Core::PluginStartup::hideCenterPage(kCentralId, m_centerWidget)) {
        // Runs only when hideCenterPage reports true, so changes between other modes do not close
        // the property page again.
        if (m_mode) {
            if (Core::PropertyPopupSubWidget* page = m_mode->propertyPopupSubWidget())
                page->leaveWindow();
        }
    }
}

} // namespace Destination
