/*
 * Sets up the settings section and registers it with the plug-in system. initialize() creates the
 * manager, wraps it in a section mode and publishes that mode; aboutToShutdown() withdraws the
 * objects, and the destructor then frees them. The manager registers itself in a file-level
 * pointer that instance() returns.
 */
#include "custelplugin.h"

#include <custel/custelmodemanager.h>

#include <kestrin/kestrinsectionmode.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>

#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QtDebug>

using Zelk::ExtensionSystem::PluginManager;

namespace Custel {

namespace {
// Null until a CustelModeManager is constructed and again after it is destroyed, so callers of
// instance() must expect null.
CustelModeManager* m_instance = nullptr;
}

ICustelMode::ICustelMode(QObject* parent)
    : Kestrin::IKestrinMode(parent)
{
}

CustelModeManager::CustelModeManager(QObject* parent)
    : Kestrin::KestrinModeManager("Custel.Kestrin", parent)
{
    m_instance = this;
}

CustelModeManager::~CustelModeManager()
{
    // Only the registered manager clears the pointer; destroying an older one leaves a newer
    // registration in place.
    if (m_instance == this)
        m_instance = nullptr;
}

CustelModeManager* CustelModeManager::instance()
{
    return m_instance;
}

namespace Internal {

CustelPlugin::~CustelPlugin()
{
    // The mode goes first because it was constructed on the manager.
    delete m_mode;
    delete m_manager;
}

bool CustelPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("custel"), language);
}

bool CustelPlugin::initialize(const QStringList&, QString*)
{
    // A missing translation is only logged; the plug-in still starts.
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QLatin1String("custel") + QLatin1String(" Language failed!");
    addObject(this);
    m_manager = new CustelModeManager;
    m_mode = new Kestrin::KestrinSectionMode(m_manager);
    m_mode->setObjectName(QStringLiteral("CustelModel"));
    m_mode->setId("Custel");
    m_mode->setPriority(500);
    // The title is passed as a function, so tr() runs when the title is asked for.
    m_mode->setTitle([] { return tr("Settings"); });
    m_mode->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_settings_normal"), QString()));
    m_mode->icons().push_back({Core::IMode::MouseState::Normal,
                               Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_settings_normal"), QString())});
    m_mode->icons().push_back({Core::IMode::MouseState::Hover,
                               Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_settings_hover"), QString())});
    if (Core::ModeManager* core = Core::ModeManager::instance())
        connect(core, &Core::ModeManager::currentModeChanged, m_mode, &Kestrin::KestrinSectionMode::coreModeChanged);
    // The mode is published last, once its id, title and icons are set.
    addObject(m_mode);
    return true;
}

void CustelPlugin::extensionsInitialized()
{
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag CustelPlugin::aboutToShutdown()
{
    // Objects are withdrawn in the reverse order of their registration, before the destructor
    // deletes the mode.
    removeObject(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Internal
} // namespace Custel
