#include <coreplugin/pluginstartup.h>

#include <coreplugin/modemanager.h>
#include <korvowidgets/icenterwidget.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkutils/id.h>

#include <QDebug>

namespace Core {

void PluginStartup::enterPool(Zelk::ExtensionSystem::IPlugin* plugin, const char* function)
{
    if (function)
        qDebug().noquote() << function;
    plugin->addObject(plugin);
}

void PluginStartup::showCenterPage(Zelk::Utils::Id centralId, Korvo::Widgets::ICenterWidget* page)
{
    if (!ModeManager::existCenterWidget(centralId))
        ModeManager::addCenterWidget(centralId);
    ModeManager::setActivateCenterWidget(centralId);
    if (page) {
        page->raiseWindow();
        page->enterWindow();
    }
}

bool PluginStartup::hideCenterPage(Zelk::Utils::Id centralId, Korvo::Widgets::ICenterWidget* page)
{
    if (!ModeManager::existCenterWidget(centralId))
        return false;
    ModeManager::removeCenterWidget(centralId);
    if (page)
        page->leaveWindow();
    return true;
}

} // namespace Core
