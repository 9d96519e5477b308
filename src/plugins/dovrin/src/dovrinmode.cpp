/*
 * Puts the AUX entry into the configuration section and reacts when that section changes mode. The
 * constructor sets the entry's look and connects to the section's mode manager; each change is
 * then handled one millisecond later, opening or closing the property page and setting "IsAuxMode"
 * on the core's mode manager. The page is made on first request, put into the plug-in manager's
 * pool and owned by the mode.
 */
#include "dovrinmode.h"

#include "dovrinplugin.h"

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvoutils/icon.h>
#include <mordane/presetmainwidget.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QHBoxLayout>
#include <QTimer>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence this free function ahead of
// Dovrin.
static void initDovrinResource()
{
    Q_INIT_RESOURCE(dovrin);
}

namespace Dovrin {
namespace Internal {

DovrinMode::DovrinMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    initDovrinResource();
    setObjectName(QStringLiteral("DovrinModel"));
    setPriority(896);
    setId("Dovrin");
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_interface_normal"), QString()));
    icons().push_back({MouseState(0), Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_aux_normal"), QString())});
    icons().push_back({MouseState(2), Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_aux_pressed"), QString())});
    icons().push_back({MouseState(1), Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_aux_pressed"), QString())});
    m_hasKestrin = true;
    m_hasDeviceToolBar = true;
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &DovrinMode::onCurrentModeChanged);
    retranslateUi();
}

DovrinMode::~DovrinMode()
{
    // The page was made without a parent, so it is deleted here, once it has left the pool.
    if (m_propertyPage) {
        Zelk::ExtensionSystem::PluginManager::removeObject(m_propertyPage);
        delete m_propertyPage;
    }
}

void DovrinMode::retranslateUi()
{
    setDisplayName(tr("AUX"));
    setToolTip(tr("Switch to aux configuration module"));
}

Core::PropertyPopupSubWidget* DovrinMode::propertyPopupSubWidget()
{
    if (!m_propertyPage) {
        m_propertyPage = new PresetPropertySubWidget(nullptr);
        Zelk::ExtensionSystem::PluginManager::addObject(m_propertyPage);
    }
    return m_propertyPage;
}

void DovrinMode::updateInputVideo()
{
    auto* manager = Configuration::ConfigurationModeManager::instance();
    if (manager && manager->currentMode() == id())
        if (auto* plugin = DovrinPlugin::instance())
            plugin->updateInputVideo();
}

bool DovrinMode::toggleEnable(QString& reason)
{
    Q_UNUSED(reason)
    return true;
}

void DovrinMode::onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    // Going through the event loop lets the manager finish its signal before the page is touched.
    // With this as the context, the call is dropped if the mode is destroyed first. A change
    // between two other modes takes neither branch.
    QTimer::singleShot(1, this, [this, current, previous] {
        Core::PropertyPopupSubWidget* page = propertyPopupSubWidget();
        if (current == "Dovrin") {
            if (page && Core::ICore::isScreenExtendedMode())
                page->enterWindow();
            Core::ModeManager::instance()->setProperty("IsAuxMode", true);
        } else if (previous == "Dovrin") {
            if (page)
                page->leaveWindow();
            Core::ModeManager::instance()->setProperty("IsAuxMode", false);
        }
    });
}

} // namespace Internal
} // namespace Dovrin
