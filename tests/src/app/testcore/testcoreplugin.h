#pragma once

#include <zelkextensionsystem/iplugin.h>

// A "core" plug-in for start-up tests. Environment switches:
//   TIVEN_TESTCORE_REPORT=<file>   append what happens (initialize, running, remote, shutdown)
//   TIVEN_TESTCORE_FAIL=1          initialize fails
//   TIVEN_TESTCORE_CRASH=1         crash with a null write once running
//   TIVEN_TESTCORE_QUIT_ON_REMOTE=1 quit after the first remote command
//   TIVEN_TESTCORE_QUIT_AFTER_MS=n quit n ms after start
class TestCorePlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "core.json")

public:
    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;
    ShutdownFlag aboutToShutdown() override;
    QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                           const QStringList &arguments) override;

public slots:
    void fileOpenRequest(const QString &file);
};
