#pragma once

#include <zelkextensionsystem/pluginmanager.h>

#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace Zelk::ExtensionSystem {

class PluginSpec;

class PluginManagerPrivate
{
public:
    explicit PluginManagerPrivate(PluginManager *manager);
    ~PluginManagerPrivate();

    // The data of the manager that instance() returns, or null.
    static PluginManagerPrivate *current();

    void readPluginPaths();
    void resolveDependencies();
    void detectCycles();
    void applySettings();
    void updateEffectivelyEnabled();
    // Every valid plug-in, dependencies first; independent plug-ins by name.
    QVector<PluginSpec *> loadQueue() const;
    void loadPlugins();
    // Puts the plug-in in error when a required dependency failed; true when none did.
    bool checkDependencies(PluginSpec *pluginSpec);
    void startDelayedInitialize();
    void nextDelayedInitialize();
    void remoteArguments(const QString &serialized, QObject *socket);
    QString serializedArguments() const;
    void shutdown();
    void deleteAllPlugins();

    PluginSpec *pluginByName(const QString &name) const;
    // "all" names every plug-in; required plug-ins stay enabled.
    bool setEnabledFromCommandLine(const QString &name, bool enabled);
    QStringList initializeArguments(const PluginSpec *pluginSpec) const;

    PluginManager *q;

    QVector<QObject *> allObjects; // guarded by PluginManager::listLock()

    QString pluginIID;
    QPointer<QSettings> settings;
    QPointer<QSettings> globalSettings;
    QStringList pluginPaths;
    QVector<PluginSpec *> pluginSpecs; // owned, sorted by name
    QVector<PluginSpec *> loadedOrder; // plug-ins whose library was loaded, in load order

    QStringList arguments;
    bool testRunRequested = false;
    bool profiling = false;

    bool shuttingDown = false;
    bool shutdownDone = false;
    int shutdownTimeoutMs = 5000;

    QTimer delayedInitializeTimer;
    QVector<PluginSpec *> delayedInitializeQueue;
};

} // namespace Zelk::ExtensionSystem
