#pragma once

// Base class of every desktop plug-in.
//
// The plug-in manager creates one instance per plug-in library and drives it through
// its life cycle: initialize() in dependency order (create objects, put them in the
// pool), extensionsInitialized() in reverse order (wire what other plug-ins provide),
// delayedInitialize() later from the event loop, aboutToShutdown() in reverse order,
// then deletion. Objects given to addAutoReleasedObject() are taken out of the pool and
// deleted with the plug-in.

#include <zelkextensionsystem/extensionsystem_global.h>

#include <QObject>
#include <QStringList>

#include <memory>

namespace Zelk::ExtensionSystem {

class PluginSpec;
class PluginSpecPrivate;
class IPluginPrivate;

class EXTENSIONSYSTEM_EXPORT IPlugin : public QObject
{
    Q_OBJECT

public:
    enum ShutdownFlag { SynchronousShutdown, AsynchronousShutdown };

    IPlugin();
    ~IPlugin() override;

    // Returns false with a reason in errorString when the plug-in cannot run.
    virtual bool initialize(const QStringList &arguments, QString *errorString) = 0;
    virtual void extensionsInitialized() {}
    // Called once from the event loop after every plug-in runs; return true when work was done.
    virtual bool delayedInitialize() { return false; }
    // AsynchronousShutdown: the plug-in emits asynchronousShutdownFinished() when it is done.
    virtual ShutdownFlag aboutToShutdown() { return SynchronousShutdown; }
    // Arguments handed over by a second start. A returned object keeps the sender waiting
    // until it is destroyed.
    virtual QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                                   const QStringList &arguments);

    // Loads "<name>_<language>.qm" from the translations folder of the plug-in.
    virtual bool installTranslator(const QString &language);

    PluginSpec *pluginSpec() const;

    void addObject(QObject *obj);
    void addAutoReleasedObject(QObject *obj);
    void removeObject(QObject *obj);

signals:
    void asynchronousShutdownFinished();

protected:
    // Installs "<path>/<name>_<language>.qm" into the application; false when the file
    // is missing or unreadable. A later call for the same plug-in replaces the earlier one.
    virtual bool installTranslator(const QString &path, const QString &name, const QString &language);

private:
    friend class PluginSpecPrivate;
    std::unique_ptr<IPluginPrivate> d;
};

} // namespace Zelk::ExtensionSystem
