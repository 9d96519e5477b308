#include <zelkextensionsystem/iplugin.h>

#include "iplugin_p.h"

#include <zelkextensionsystem/pluginmanager.h>

namespace Zelk::ExtensionSystem {

IPlugin::IPlugin()
    : d(std::make_unique<IPluginPrivate>())
{
}

IPlugin::~IPlugin()
{
    for (const QPointer<QObject> &obj : qAsConst(d->autoReleasedObjects)) {
        if (!obj)
            continue;
        PluginManager::removeObject(obj);
        delete obj;
    }
}

QObject *IPlugin::remoteCommand(const QStringList &, const QString &, const QStringList &)
{
    return nullptr;
}

PluginSpec *IPlugin::pluginSpec() const
{
    return d->pluginSpec;
}

void IPlugin::addObject(QObject *obj)
{
    PluginManager::addObject(obj);
}

void IPlugin::addAutoReleasedObject(QObject *obj)
{
    if (!obj)
        return;
    d->autoReleasedObjects.prepend(obj);
    PluginManager::addObject(obj);
}

void IPlugin::removeObject(QObject *obj)
{
    PluginManager::removeObject(obj);
}

} // namespace Zelk::ExtensionSystem
