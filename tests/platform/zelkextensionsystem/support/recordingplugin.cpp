/*
 * Logs the life-cycle calls that reach a test plug-in and then lets its metadata decide how they
 * turn out. The overrides write their log entry before they look up a behaviour, so a start that
 * fails or throws, or a shutdown that hangs, still leaves its trace. Plug-in name and behaviours
 * both come from the plug-in spec, which lets one class serve many differently described plug-ins
 * but means the spec must be reachable whenever a call arrives, destruction included.
 */
#include "recordingplugin.h"

#include "testlog.h"

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QJsonArray>
#include <QTimer>

#include <stdexcept>

using Zelk::ExtensionSystem::PluginManager;

RecordingPlugin::~RecordingPlugin()
{
    record(QStringLiteral("destroyed"));
}

bool RecordingPlugin::initialize(const QStringList &arguments, QString *errorString)
{
    record(QStringLiteral("initialize"), arguments.join(QLatin1Char(' ')));
    if (has("throwInitialize"))
        throw std::runtime_error("boom");
    if (has("failInitialize")) {
        *errorString = name() + QStringLiteral(" refused to start");
        return false;
    }
    if (has("addObject")) {
        auto *obj = new QObject;
        obj->setObjectName(name() + QStringLiteral(".object"));
        // The object has no parent; the auto-release list takes it out of the pool again.
        addAutoReleasedObject(obj);
    }
    if (has("leaveObject")) {
        auto *obj = new QObject;
        obj->setObjectName(name() + QStringLiteral(".left"));
        addObject(obj);
    }
    if (has("dropObject")) {
        // As a child it is deleted by the QObject destructor, after this class's destructor has
        // logged "destroyed" and without a removeObject() call here.
        auto *obj = new QObject(this);
        obj->setObjectName(name() + QStringLiteral(".dropped"));
        addObject(obj);
    }
    return true;
}

void RecordingPlugin::extensionsInitialized()
{
    record(QStringLiteral("extensionsInitialized"));
    if (has("listObjects")) {
        QStringList names;
        for (const QObject *obj : PluginManager::allObjects())
            names.append(obj->objectName());
        // Sorting makes the entry independent of the order in which plug-ins filled the pool.
        names.sort();
        record(QStringLiteral("objects"), names.join(QLatin1Char(' ')));
    }
}

bool RecordingPlugin::delayedInitialize()
{
    record(QStringLiteral("delayedInitialize"));
    return true;
}

Zelk::ExtensionSystem::IPlugin::ShutdownFlag RecordingPlugin::aboutToShutdown()
{
    record(QStringLiteral("aboutToShutdown"));
    if (has("hangShutdown"))
        return AsynchronousShutdown;
    if (has("asyncShutdown")) {
        // The zero timer fires only once control is back in the event loop, so the signal follows
        // the return of AsynchronousShutdown. Passing this as context drops the call if the
        // plug-in dies first.
        QTimer::singleShot(0, this, [this] {
            record(QStringLiteral("shutdownFinished"));
            emit asynchronousShutdownFinished();
        });
        return AsynchronousShutdown;
    }
    return SynchronousShutdown;
}

QObject *RecordingPlugin::remoteCommand(const QStringList &options, const QString &workingDirectory,
                                        const QStringList &arguments)
{
    // Options {"-a"}, directory "/tmp" and arguments {"x", "y"} give the detail "-a|/tmp|x y".
    record(QStringLiteral("remote"), QStringList{options.join(QLatin1Char(' ')), workingDirectory,
                                                 arguments.join(QLatin1Char(' '))}
                                         .join(QLatin1Char('|')));
    // "keep-open" answers from the plug-ins with that behaviour, "keep-open:<name>" from the named one.
    const bool answer = (has("remoteObject") && arguments.contains(QStringLiteral("keep-open")))
        || arguments.contains(QStringLiteral("keep-open:") + name());
    if (!answer)
        return nullptr;
    auto *obj = new QObject(this);
    obj->setObjectName(name() + QStringLiteral(".remote"));
    return obj;
}

bool RecordingPlugin::has(const char *behaviour) const
{
    // Metadata without the key yields an empty array, so the plug-in then simply has no special
    // behaviour.
    const QJsonArray behaviours = pluginSpec()->metaData().value(QStringLiteral("TestBehaviour")).toArray();
    return behaviours.contains(QLatin1String(behaviour));
}

QString RecordingPlugin::name() const
{
    return pluginSpec()->name();
}

void RecordingPlugin::record(const QString &event, const QString &detail) const
{
    // A null detail, the default argument, leaves out the second colon as well, giving
    // "alpha:initialize" rather than "alpha:initialize:".
    ExtensionSystemTest::appendLog(detail.isNull() ? name() + QLatin1Char(':') + event
                                                   : name() + QLatin1Char(':') + event + QLatin1Char(':') + detail);
}
