/*
 * Adds the input mode to the configuration section and builds its two widgets, the centre page and
 * the property pop-up, when they are first needed. The plugin owns the page and LindorMode owns
 * the pop-up. Both listen to the same mode change signal: the plugin shows or hides the page on
 * each change, while the mode acts on the pop-up only in extended screen mode. A video refresh
 * enters through LindorMode, which updates the pop-up and then reaches the page through the
 * plugin's instance pointer.
 */
#include "lindorplugin.h"

#include "inputsupplementwidget.h"
#include "lindorcenterwidget.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/pluginstartup.h>

#include <korvoutils/icon.h>

#include <zelkextensionsystem/pluginmanager.h>

#include <QDebug>

namespace Lindor {

namespace {
// inputModeShown() compares the current mode with the same text written out as a literal, so the
// two must change together.
const char kModeId[] = "Lindor";
const char kPageId[] = "Lindor.Central";
} // namespace

namespace Internal {

LindorMode::LindorMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    setObjectName(QStringLiteral("LindorModel"));
    setPriority(891);
    setId(kModeId);
    const auto icon = [](const char* name) { return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString()); };
    setIcon(icon("toolbutton_interface_normal"));
    m_hasKestrin = true;
    m_hasDeviceToolBar = true;
    icons().push_back({MouseState(0), icon("icon_input")});
    icons().push_back({MouseState(2), icon("icon_input_pressed")});
    icons().push_back({MouseState(1), icon("icon_input_pressed")});
    if (Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &LindorMode::configurationModeChanged);
    retranslateUi();
}

LindorMode::~LindorMode()
{
    // The pop-up is taken out of the plugin manager's object pool before it is deleted; otherwise
    // the pool would keep a dangling pointer.
    if (m_host) {
        Zelk::ExtensionSystem::PluginManager::removeObject(m_host);
        delete m_host;
        m_host = nullptr;
    }
}

void LindorMode::retranslateUi()
{
    setDisplayName(tr("Input"));
    setToolTip(tr("Switch to input configuration module"));
    // The constructor calls this function before a pop-up exists, hence the check.
    if (m_host)
        m_host->retranslateUi();
}

Core::PropertyPopupSubWidget* LindorMode::propertyPopupSubWidget()
{
    // The first request builds and registers the pop-up, and later requests return that same
    // widget.
    if (!m_host) {
        m_host = new InputSupplementWidget;
        Zelk::ExtensionSystem::PluginManager::addObject(m_host);
    }
    return m_host;
}

void LindorMode::updateInputVideo()
{
    if (m_host)
        m_host->updateInputVideo();
    if (LindorPlugin* plugin = LindorPlugin::instance())
        plugin->updateInputVideo();
}

bool LindorMode::toggleEnable(QString& reason)
{
    Q_UNUSED(reason)
    return true;
}

void LindorMode::configurationModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    if (!Core::ICore::isScreenExtendedMode())
        return;
    if (current == kModeId) {
        // Called for its side effect: it makes sure m_host exists before the next line uses it.
        propertyPopupSubWidget();
        m_host->enterWindow();
    } else if (previous == kModeId && m_host) {
        // A change between two other modes matches neither branch, and a pop-up that was never
        // built needs no leave call.
        m_host->leaveWindow();
    }
}

} // namespace Internal

LindorPlugin* LindorPlugin::m_instance = nullptr;

LindorPlugin::LindorPlugin()
{
    setObjectName(QStringLiteral("LindorPlugin"));
    m_instance = this;
}

LindorPlugin::~LindorPlugin()
{
    // Clears the pointer only if it still refers to this object, so destroying an older instance
    // does not unset a newer one.
    if (m_instance == this)
        m_instance = nullptr;
}

LindorPlugin* LindorPlugin::instance()
{
    return m_instance;
}

bool LindorPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("lindor"), language);
}

bool LindorPlugin::initialize(const QStringList& arguments, QString* errorString)
{
    // The translator is installed before the mode is added, because LindorMode's constructor
    // already fetches its texts through tr(). A failed load is only logged, and initialization
    // still succeeds.
    Q_UNUSED(arguments)
    Q_UNUSED(errorString)
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QStringLiteral("lindor") + QStringLiteral(" Language failed!");
    m_mode = Core::PluginStartup::addSectionMode<Configuration::ConfigurationModeManager>(
        this, Q_FUNC_INFO, [] { return new Internal::LindorMode; });
    createConnects();
    return true;
}

void LindorPlugin::extensionsInitialized()
{
    qDebug().noquote() << Q_FUNC_INFO;
}

bool LindorPlugin::delayedInitialize()
{
    qDebug().noquote() << Q_FUNC_INFO;
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag LindorPlugin::aboutToShutdown()
{
    // The page is ended first, while the mode it belongs to is still registered.
    destoryModeWidgets();
    Core::PluginStartup::endSectionMode<Configuration::ConfigurationModeManager>(m_mode);
    removeObject(this);
    return SynchronousShutdown;
}

void LindorPlugin::updateInputVideo()
{
    if (m_page)
        m_page->updateInputVideo();
}

void LindorPlugin::createConnects()
{
    if (Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &LindorPlugin::currentModeChanged);
}

void LindorPlugin::createModeWidgets()
{
    // The page is kept when the mode is left, so coming back shows the same widget with its state.
    if (!m_page) {
        m_page = new Internal::LindorCenterWidget;
        addObject(m_page);
    }
}

void LindorPlugin::destoryModeWidgets()
{
    Core::PluginStartup::endPage(this, m_page);
}

void LindorPlugin::currentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    Q_UNUSED(previous)
    if (current == kModeId) {
        // Must come before the show call, which needs an existing page.
        createModeWidgets();
        Core::PluginStartup::showCenterPage(kPageId, m_page);
        return;
    }
    // Reached on every change to another mode, not only when leaving this one, so m_page can still
    // be null here.
    Core::PluginStartup::hideCenterPage(kPageId, m_page);
}

} // namespace Lindor
