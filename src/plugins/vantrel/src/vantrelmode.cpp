/*
 * Describes the console entry to the settings section (id, priority, icons, texts) and supplies
 * its pop-up page. That page is built on the first request, shared through the plug-in manager's
 * object pool, and owned by the mode.
 */
#include "vantrelmode.h"

#include "consolesupplement.h"

#include <zelkextensionsystem/pluginmanager.h>
#include <korvoutils/icon.h>

namespace Vantrel {
namespace Internal {

VantrelMode::VantrelMode(QObject* parent)
    : Custel::ICustelMode(parent)
{
    setObjectName(QStringLiteral("VantrelMode"));
    setPriority(590);
    // VantrelPlugin::switchPage() compares against this same id, so the two must change together.
    setId("Vantrel");
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("diagnostic_normal"), QString()));
    icons().push_back({MouseState::Normal, Korvo::Utils::Icon::fromTheme(QStringLiteral("diagnostic_normal"), QString())});
    icons().push_back({MouseState::Hover, Korvo::Utils::Icon::fromTheme(QStringLiteral("diagnostic_hover_normal"), QString())});
    icons().push_back({MouseState::Pressed, Korvo::Utils::Icon::fromTheme(QStringLiteral("diagnostic_pressed_normal"), QString())});
    m_hasKestrin = true;
    m_hasDeviceToolBar = false;
    // Sets the first texts; being called from the constructor, it runs this class's version even
    // if a subclass overrides it.
    retranslateUi();
}

VantrelMode::~VantrelMode()
{
    // The pop-up page leaves the object pool with the mode, before the plug-ins go.
    if (m_supplementWidget) {
        // Removed before the delete, so the pool isn't left with a dangling pointer.
        Zelk::ExtensionSystem::PluginManager::removeObject(m_supplementWidget);
        delete m_supplementWidget;
    }
}

void VantrelMode::retranslateUi()
{
    setDisplayName(tr("Console"));
    setToolTip(tr("Switch to Console module"));
}

Core::PropertyPopupSubWidget* VantrelMode::propertyPopupSubWidget()
{
    // Later calls return the same widget, so it enters the pool once.
    if (!m_supplementWidget) {
        m_supplementWidget = new QzSupplementWidget;
        m_supplementWidget->setContent(new consolesupplement(m_supplementWidget));
        Zelk::ExtensionSystem::PluginManager::addObject(m_supplementWidget);
    }
    return m_supplementWidget;
}

} // namespace Internal
} // namespace Vantrel
