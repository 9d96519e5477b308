/*
 * Gives the mode its identity and icons, then builds its pop-up pages on demand and switches
 * between them. pageFor is the single mapping from index to page; propertyPopupSubWidget and
 * setPropertyPage both go through it and share m_page as the current index. Both pages are cached
 * in members and deleted by the destructor, so callers only borrow the pointers they get.
 */
#include "programmingmode.h"

#include "layersupplementwidget.h"
#include "presetpropertypage.h"

#include <coreplugin/propertypopupsubwidget.h>
#include <korvoutils/icon.h>
#include <zelkextensionsystem/pluginmanager.h>

// The page's icons are compiled into its static library.
static void initProgrammingResource()
{
    // Q_INIT_RESOURCE cannot be expanded inside a namespace, so this wrapper has to stay a global
    // function.
    Q_INIT_RESOURCE(programming);
}

namespace Programming {
namespace Internal {

ProgrammingMode::ProgrammingMode(QObject* parent)
    : Configuration::IConfigurationMode(parent)
{
    initProgrammingResource();
    setObjectName(QStringLiteral("ProgrammingMode"));
    setPriority(894);
    setId("Programming");
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("toolbutton_layer_normal"), QString()));
    m_hasKestrin = true;
    m_hasDeviceToolBar = true;
    icons().push_back({MouseState::Normal, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_layer"), QString())});
    icons().push_back(
        {MouseState::Hover, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_layer_pressed"), QString())});
    icons().push_back(
        {MouseState::Checked, Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_layer_pressed"), QString())});
    retranslateUi();
}

void ProgrammingMode::retranslateUi()
{
    setDisplayName(tr("Programming"));
    setToolTip(tr("Switch to programming module"));
}

ProgrammingMode::~ProgrammingMode()
{
    // The pool must forget the widget before it is deleted, or it would be left holding a dangling
    // pointer.
    if (m_layerSupplement) {
        Zelk::ExtensionSystem::PluginManager::removeObject(m_layerSupplement);
        delete m_layerSupplement;
        m_layerSupplement = nullptr;
    }
    delete m_presetPage;
}

Core::PropertyPopupSubWidget* ProgrammingMode::pageFor(int index)
{
    if (index == 1)
        return presetPage();
    if (index != 0)
        return nullptr;
    if (!m_layerSupplement) {
        m_layerSupplement = new LayerSupplementWidget;
        Zelk::ExtensionSystem::PluginManager::addObject(m_layerSupplement);
    }
    return m_layerSupplement;
}

void ProgrammingMode::updateInputVideo()
{
    if (m_layerSupplement)
        m_layerSupplement->updateInputVideo();
    if (m_inputVideoUpdater)
        m_inputVideoUpdater();
}

Core::PropertyPopupSubWidget* ProgrammingMode::propertyPopupSubWidget()
{
    return pageFor(m_page);
}

void ProgrammingMode::setPropertyPage(int index)
{
    // Index 2 passes this check although pageFor has no page for it: going from 1 to 2 leaves the
    // preset page and enters nothing.
    if (index < 0 || index > 2 || index == m_page)
        return;
    // Page 0 is read straight from the member, so leaving it does not build a layer page merely to
    // call leaveWindow on it.
    Core::PropertyPopupSubWidget* previous = m_page == 0 ? m_layerSupplement : pageFor(m_page);
    if (previous)
        previous->leaveWindow();
    m_page = index;
    if (Core::PropertyPopupSubWidget* next = pageFor(m_page))
        next->enterWindow();
}

Core::PropertyPopupSubWidget* ProgrammingMode::presetPage() const
{
    if (!m_presetPage)
        m_presetPage = new PresetPropertyPage;
    return m_presetPage;
}

} // namespace Internal
} // namespace Programming
