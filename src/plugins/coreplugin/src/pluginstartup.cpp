#include <coreplugin/pluginstartup.h>

#include <zelkextensionsystem/iplugin.h>

#include <QDebug>

namespace Core {

void PluginStartup::enterPool(Zelk::ExtensionSystem::IPlugin* plugin, const char* function)
{
    if (function)
        qDebug().noquote() << function;
    plugin->addObject(plugin);
}

} // namespace Core
