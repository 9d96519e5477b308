/*
 * Gives plug-ins their default behaviour and their link to the object pool. Pool calls are passed
 * on to PluginManager; objects added for automatic release are also remembered here, and the
 * destructor takes them out of the pool and deletes them.
 */
#include <zelkextensionsystem/iplugin.h>

#include "iplugin_p.h"

#include <zelkextensionsystem/pluginmanager.h>

#include <QCoreApplication>
#include <QTranslator>

namespace Zelk::ExtensionSystem {

IPlugin::IPlugin()
    : d(std::make_unique<IPluginPrivate>())
{
}

IPlugin::~IPlugin()
{
    for (const QPointer<QObject> &obj : qAsConst(d->autoReleasedObjects)) {
        // The guarded pointer is null when the object was deleted elsewhere.
        if (!obj)
            continue;
        // Removal comes before deletion, so that listeners of aboutToRemoveObject still meet a
        // complete object.
        PluginManager::removeObject(obj);
        delete obj;
    }
}

QObject *IPlugin::remoteCommand(const QStringList &, const QString &, const QStringList &)
{
    return nullptr;
}

bool IPlugin::installTranslator(const QString &)
{
    return false;
}

bool IPlugin::installTranslator(const QString &path, const QString &name, const QString &language)
{
    if (language.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>(this);
    // The name core with the language de looks for core_de in path. If loading fails, the
    // translator installed before stays.
    if (!translator->load(name + QLatin1Char('_') + language, path))
        return false;
    if (d->translator)
        QCoreApplication::removeTranslator(d->translator);
    delete d->translator;
    d->translator = translator.release();
    QCoreApplication::installTranslator(d->translator);
    return true;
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
