/*
 * Ties the console page to the life of the plug-in. Initialization registers the mode with the
 * settings section and listens for mode changes; each change is queued and then shows or hides the
 * panel, which is built on first display. Shutdown stops listening before the widgets and the mode
 * are taken down.
 */
#include "vantrelplugin.h"

#include "vantrelmode.h"

#include <vantrel/consolepanel.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>
#include <custel/custelmodemanager.h>

#include <QTimer>
#include <QtDebug>

namespace Vantrel {

namespace {
// Set by the constructor; the destructor clears it only if it still points to the object being
// destroyed.
VantrelPlugin* s_instance = nullptr;
const char* const CentralId = "Vantrel.Central";
} // namespace

VantrelPlugin::VantrelPlugin()
{
    setObjectName(QStringLiteral("VantrelPlugin"));
    s_instance = this;
}

VantrelPlugin::~VantrelPlugin()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_panel;
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance()) {
        // Looks the mode up by id and compares pointers, so only this very object is removed, and
        // before it is deleted below.
        if (m_mode && section->findMode(m_mode->id()) == m_mode)
            section->removeMode(m_mode);
    }
    delete m_mode;
}

VantrelPlugin* VantrelPlugin::instance()
{
    return s_instance;
}

bool VantrelPlugin::initialize(const QStringList&, QString*)
{
    qDebug() << Q_FUNC_INFO;
    // Comes before the mode is created, because its constructor already fetches translated texts.
    installTranslator(Core::ICore::userInterfaceLanguage());
    addObject(this);
    // Has no parent; the destructor deletes it.
    m_mode = new Internal::VantrelMode;
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        section->addMode(m_mode);
    createConnects();
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag VantrelPlugin::aboutToShutdown()
{
    // Disconnected first, so a mode change during the teardown can't queue another page switch.
    destoryConnects();
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Custel::CustelModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

bool VantrelPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("vantrel"), language);
}

void VantrelPlugin::createConnects()
{
    if (Custel::CustelModeManager* section = Custel::CustelModeManager::instance())
        m_modeConnection = connect(section, &Custel::CustelModeManager::currentModeChanged, this,
                                   &VantrelPlugin::currentModeChanged);
}

void VantrelPlugin::destoryConnects()
{
    // Without a section the connection was never made, and disconnecting an empty handle does
    // nothing.
    disconnect(m_modeConnection);
}

void VantrelPlugin::createModeWidgets()
{
    // Keeps one panel across repeated visits to the page.
    if (m_panel)
        return;
    m_panel = new Internal::ConsolePanel;
    addObject(m_panel);
}

void VantrelPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_panel);
}

void VantrelPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id)
{
    // Runs once control is back in the event loop, after the section's signal has been delivered.
    // With this as context, the call is dropped if the plug-in is destroyed first.
    QTimer::singleShot(0, this, [this, current] { switchPage(current); });
}

void VantrelPlugin::switchPage(Zelk::Utils::Id current)
{
    if (current == "Vantrel") {
        createModeWidgets();
        Core::PluginStartup::showCenterPage(CentralId, m_panel);
    } else {
        // Reached for every other mode, with m_panel still null if the console was never opened.
        Core::PluginStartup::hideCenterPage(CentralId, m_panel);
    }
}

} // namespace Vantrel
