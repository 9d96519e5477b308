#pragma once

// Base of the test plug-ins: records each life-cycle call as "<name>:<call>[:detail]" in
// the shared test log, and behaves as the "TestBehaviour" list of its metadata asks:
//   failInitialize   initialize() fails with "<name> refused to start"
//   throwInitialize  initialize() throws std::runtime_error("boom")
//   addObject        adds an auto-released object "<name>.object" to the pool
//   listObjects      records the pool's object names in extensionsInitialized()
//   asyncShutdown    shuts down asynchronously and reports the end from the event loop
//   hangShutdown     shuts down asynchronously and never reports the end
//   leaveObject      adds an object "<name>.left" to the pool and never removes it
//   dropObject       adds a child "<name>.dropped" to the pool and lets it die with the plug-in
//   remoteObject     answers a remote command whose arguments hold "keep-open" with an
//                    object "<name>.remote" (a child of the plug-in)

#include <zelkextensionsystem/iplugin.h>

class RecordingPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    ~RecordingPlugin() override;

    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                           const QStringList &arguments) override;

private:
    bool has(const char *behaviour) const;
    QString name() const;
    void record(const QString &event, const QString &detail = QString()) const;
};
