/*
 * Loads the plug-in's translation and keeps the plug-in registered in the object pool from
 * initialize() until aboutToShutdown().
 */
#include "kestrinplugin.h"

#include <coreplugin/icore.h>

#include <QtDebug>

namespace Kestrin {
namespace Internal {

bool KestrinPlugin::initialize(const QStringList&, QString*)
{
    // A failed load is only logged; the plug-in still starts.
    if (!installTranslator(Core::ICore::overrideLanguage()))
        qWarning().noquote() << QStringLiteral("Load ") + QLatin1String("kestrin") + QLatin1String(" Language failed!");
    addObject(this);
    return true;
}

bool KestrinPlugin::installTranslator(const QString& language)
{
    return IPlugin::installTranslator(Core::ICore::trPath(), QStringLiteral("kestrin"), language);
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag KestrinPlugin::aboutToShutdown()
{
    removeObject(this);
    return SynchronousShutdown;
}

} // namespace Internal
} // namespace Kestrin
