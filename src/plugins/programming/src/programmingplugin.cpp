/*
 * Ties the programming mode to its centre page. initialize creates the mode and subscribes to mode
 * changes; each change then shows or hides the page, which is built the first time the mode
 * becomes current. Input video refreshes travel from the mode through a callback to this plug-in
 * and on to the centre widget, if there is one.
 */
#include "programmingplugin.h"

#include "fenwaldwidget.h"
#include "programmingmode.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>

#include <QDebug>

namespace Programming {

namespace {
ProgrammingPlugin* s_instance = nullptr;
const char kCentralId[] = "Programming.Central";
} // namespace

ProgrammingPlugin::ProgrammingPlugin()
{
    setObjectName(QStringLiteral("ProgrammingPlugin"));
    s_instance = this;
}

ProgrammingPlugin::~ProgrammingPlugin()
{
    // Clears the pointer only while it still refers to this object, so destroying an older
    // instance leaves a newer one reachable.
    if (s_instance == this)
        s_instance = nullptr;
}

ProgrammingPlugin* ProgrammingPlugin::instance()
{
    return s_instance;
}

bool ProgrammingPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning() << "Load " << "programming" << " Language failed!";
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(this, nullptr, [this] {
        auto* mode = new Internal::ProgrammingMode(nullptr);
        // The mode holds no pointer to the centre widget, so its updateInputVideo reaches it
        // through this callback. The lambda captures the plug-in, which must therefore live as
        // long as the mode may call it.
        mode->setInputVideoUpdater([this] { updateInputVideo(); });
        return mode;
    });
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this,
                &ProgrammingPlugin::currentModeChanged);
    return true;
}

void ProgrammingPlugin::extensionsInitialized() {}

bool ProgrammingPlugin::delayedInitialize()
{
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag ProgrammingPlugin::aboutToShutdown()
{
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

bool ProgrammingPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("programming"), language);
}

void ProgrammingPlugin::updateInputVideo()
{
    if (m_centerWidget)
        m_centerWidget->refreshInputVideo();
}

void ProgrammingPlugin::createModeWidgets()
{
    // Later entries into the mode reuse the same widget, so it is added to the object pool once.
    if (m_centerWidget)
        return;
    m_centerWidget = new Internal::FenwaldWidget(nullptr);
    addObject(m_centerWidget);
}

void ProgrammingPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_centerWidget);
}

void ProgrammingPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    // The preset mode leaves console preset keys to this page while it is current.
    if (Core::ModeManager* core = Core::ModeManager::instance())
        core->setProperty("IsProgrammingMode", current == "Programming");
    if (current == "Programming") {
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kCentralId, m_centerWidget);
    } else {
        // Changes between two other modes also end up here, so m_centerWidget is still null if the
        // programming mode has not been current yet.
        Core::PluginStartup::hideCenterPage(kCentralId, m_centerWidget);
    }
}

} // namespace Programming
