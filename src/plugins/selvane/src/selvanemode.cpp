/*
 * Registers the mode's name, icons and id, and builds its two property pages on first use.
 * propertyPopupSubWidget() picks the page by m_page, and onCurrentModeChanged() enters or leaves
 * pages as the section's current mode changes. The pages have no Qt parent, so the mode owns them:
 * it adds them to the plugin manager's objects and takes them out again before deleting them.
 */
#include "selvanemode.h"

#include "outputsupplementwidget.h"
#include "vpusupplement.h"

#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>

// The pictures are compiled into the pages' static library.
static void initSelvaneResource()
{
    // The macro declares the resource's init function itself and therefore has to be used outside
    // any namespace, which is why this is a global function.
    Q_INIT_RESOURCE(selvane);
}

namespace Selvane {
namespace Internal {

SelvaneMode::SelvaneMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    // Runs first, so the resources are registered before any icon below is asked for.
    initSelvaneResource();
    setObjectName(QStringLiteral("SelvaneModel"));
    setPriority(892);
    // onCurrentModeChanged() and SelvanePlugin compare with this same text; change it in all three
    // places together.
    setId("Selvane");
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_interface_normal"), QString()));
    m_hasKestrin = true;
    m_hasDeviceToolBar = true;
    icons().push_back({MouseState::Normal, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_output"), QString())});
    icons().push_back(
        {MouseState::Hover, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_output_pressed"), QString())});
    icons().push_back(
        {MouseState::Checked, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_output_pressed"), QString())});
    // Without a manager the mode gets no change signal, and its pages are then neither entered nor
    // left from here.
    if (auto* manager = Configuration::ConfigurationModeManager::instance())
        connect(manager, &Kestrin::KestrinModeManager::currentModeChanged, this, &SelvaneMode::onCurrentModeChanged);
    retranslateUi();
}

SelvaneMode::~SelvaneMode()
{
    for (QObject* page : {static_cast<QObject*>(m_outputPage), static_cast<QObject*>(m_vpuPage)}) {
        if (!page)
            continue;
        // Taken out of the manager before the delete, so it is not left with a pointer to a dead
        // page.
        Zelk::ExtensionSystem::PluginManager::removeObject(page);
        delete page;
    }
}

void SelvaneMode::retranslateUi()
{
    setDisplayName(tr("Output"));
    setToolTip(tr("Switch to output configuration module"));
    if (m_outputPage)
        m_outputPage->retranslateUi();
    if (m_vpuPage)
        m_vpuPage->retranslateUi();
}

Core::PropertyPopupSubWidget* SelvaneMode::propertyPopupSubWidget()
{
    if (m_page == 1)
        return ensureVpuPage();
    return ensureOutputPage();
}

// Stores the index and nothing more: a page already handed out stays until
// propertyPopupSubWidget() is asked again.
void SelvaneMode::setPropertyPage(int index)
{
    if (index != m_page)
        m_page = index;
}

OutputSupplementWidget* SelvaneMode::ensureOutputPage()
{
    if (!m_outputPage) {
        m_outputPage = new OutputSupplementWidget(nullptr);
        Zelk::ExtensionSystem::PluginManager::addObject(m_outputPage);
    }
    return m_outputPage;
}

VPUSupplement* SelvaneMode::ensureVpuPage()
{
    if (!m_vpuPage) {
        m_vpuPage = new VPUSupplement(nullptr);
        Zelk::ExtensionSystem::PluginManager::addObject(m_vpuPage);
    }
    return m_vpuPage;
}

void SelvaneMode::onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous)
{
    if (current == "Selvane") {
        if (m_page == 0)
            ensureOutputPage()->enterWindow();
        else
            ensureVpuPage()->enterWindow();
    } else if (previous == "Selvane") {
        if (m_outputPage)
            m_outputPage->leaveWindow();
        // Both existing pages are left, whatever m_page says, because the index may have changed
        // since the mode was entered. Leaving never creates a page.
        if (m_vpuPage)
            m_vpuPage->leaveWindow();
    }
}

} // namespace Internal
} // namespace Selvane
