#pragma once
// An install of Tiven with its server in a network of the test's own, and one emulated
// device at 127.0.0.2 that holds the demo device (its cards, and the document a desktop
// stored on it); the window's cache of online devices describes it as the demo device.
// The window finds the device through the real server, reads it and makes it ready, as
// it does for a user. The emulator writes what it received to a state file (see
// emulatorstate.h). The including test defines DEVICEEMULATOR_EXECUTABLE.
#include "emulatorstate.h"
#include "privatenetwork.h"
#include "tiveninstall.h"

#include <demodevice.h>

#include <model/device.h>

#include <QJsonDocument>
#include <QProcess>

namespace tiventest {

class EmulatedDemoInstall
{
public:
    // `extra`: further emulator options (a refusal, say).
    explicit EmulatedDemoInstall(const QStringList& extra = {})
    {
        if (!skip.isEmpty() || !install.isReady())
            return;
        Model::testing::installDemoCatalogues();
        const auto demo = Model::testing::makeDemoDevice();
        if (!install.cacheOnlineDevice(QStringLiteral("127.0.0.2"), QJsonDocument(demo->serailize()).toJson()))
            return;
        m_arguments = Model::testing::demoEmulatorArguments(install.path(QStringLiteral("emulator")))
                      << QStringLiteral("--state-file") << stateFile() << extra;
        m_ready = startEmulator();
    }
    ~EmulatedDemoInstall() { stopEmulator(); }

    EmulatedDemoInstall(const EmulatedDemoInstall &) = delete;
    EmulatedDemoInstall &operator=(const EmulatedDemoInstall &) = delete;

    bool isReady() const { return m_ready; }

    QString stateFile() const { return install.path(QStringLiteral("tmp/devices.json")); }

    // The window's environment; its driver reports the device's record counts after its
    // steps (reportRecords).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = install.environment();
        ::tiventest::emulator::nameEmulator(env, emulator.processId(), stateFile());
        return env;
    }

    // The actions of the run for the emulated device, from what it received so far.
    QList<::tiventest::emulator::Action> actions(const QStringList& report) const
    {
        namespace emu = ::tiventest::emulator;
        return emu::actionsAt(emu::snapshot(emulator.processId(), stateFile()), report, QStringLiteral("127.0.0.2"));
    }

    // Starts the emulator (again, after stopEmulator) with the same options: the same
    // address and the document its store kept; whether it started.
    bool startEmulator()
    {
        if (emulator.state() != QProcess::NotRunning)
            return true;
        emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE), m_arguments);
        return emulator.waitForStarted(10000);
    }

    void stopEmulator()
    {
        if (emulator.state() == QProcess::NotRunning)
            return;
        emulator.kill();
        emulator.waitForFinished(5000);
    }

    // Empty when the test's own network is up; otherwise why the test cannot run here.
    // It comes first: the network is entered before any thread starts.
    const QString skip = testhelpers::enterPrivateNetwork();
    TivenInstall install;
    QProcess emulator;

private:
    QStringList m_arguments;
    bool m_ready = false;
};

} // namespace tiventest
