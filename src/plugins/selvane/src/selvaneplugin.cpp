/*
 * Adds the output mode to the configuration section and follows the section's mode changes to show
 * or hide the centre page. The page is created when the mode is first entered and kept for later
 * visits. At shutdown the page is ended before the mode.
 */
#include "selvaneplugin.h"

#include "selvanecenterwidget.h"
#include "selvanemode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>

#include <QDebug>

namespace Selvane {

namespace {
SelvanePlugin* s_instance = nullptr;
// Showing and hiding must name the page by the same id.
const char kCentralId[] = "Selvane.Central";
} // namespace

SelvanePlugin::SelvanePlugin()
{
    setObjectName(QStringLiteral("SelvanePlugin"));
    s_instance = this;
}

SelvanePlugin::~SelvanePlugin()
{
    // Another instance may have replaced this one in the constructor; its pointer must then stay.
    if (s_instance == this)
        s_instance = nullptr;
}

SelvanePlugin* SelvanePlugin::instance()
{
    return s_instance;
}

// The translator is installed first because the mode's constructor already sets translated texts.
// A failed load is logged and does not stop the plug-in.
bool SelvanePlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "selvane" << " Language failed!";
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(
        this, Q_FUNC_INFO, [] { return new Internal::SelvaneMode(nullptr); });
    createConnects();
    return true;
}

void SelvanePlugin::extensionsInitialized()
{
    qDebug() << Q_FUNC_INFO;
}

bool SelvanePlugin::delayedInitialize()
{
    qDebug() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag SelvanePlugin::aboutToShutdown()
{
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

bool SelvanePlugin::installTranslator(const QString& language)
{
    // The qualified call reaches the base class's three-argument version, which this one-argument
    // override hides by name.
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("selvane"), language);
}

void SelvanePlugin::createConnects()
{
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &SelvanePlugin::currentModeChanged);
}

void SelvanePlugin::createModeWidgets()
{
    // Returning to the mode finds the page built earlier, so it is created and registered once.
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::SelvaneCenterWidget(nullptr);
    addObject(m_centerWidget);
}

void SelvanePlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_centerWidget);
}

void SelvanePlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    if (current == "Selvane") {
        // Must come before showCenterPage(), which is handed the pointer set here. The id compared
        // above is the one SelvaneMode sets.
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kCentralId, m_centerWidget);
    } else {
        Core::PluginStartup::hideCenterPage(kCentralId, m_centerWidget);
    }
}

} // namespace Selvane
