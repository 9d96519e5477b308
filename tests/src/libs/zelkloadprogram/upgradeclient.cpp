// A second client process of the end-to-end upgrade test (one device-server client per
// process): registers with the running server and upgrades one device from a folder.
// Usage: upgradeclient <server port> <server executable> <device key> <model id> <folder>
// Prints "ready" once registered and the device is listed, then waits for a line on its input before it starts;
// prints "refused <text>" for each refusal and "result <0|1>" at the end.

#include "serverroad.h"

#include <zelkloadprogram/nloadprogram.h>

#include <QCoreApplication>
#include <QTimer>

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    auto client = testhelpers::makeClient(std::uint16_t(args.at(1).toUInt()));
    // Its own device list must hold the device before it can address it.
    if (!testhelpers::connectWithDevices(*client, args.at(2), 1))
        return 3;

    Zelk::Load::NLoadprogram upgrade(client.get());
    QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_specialPackeCommandFailed, &upgrade,
                     [](const QString &text) { std::printf("refused %s\n", text.toUtf8().constData()); });
    QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_upDataResult, &app, [&](bool ok) {
        std::printf("result %d\n", ok ? 1 : 0);
        std::fflush(stdout);
        app.exit(0);
    });
    Zelk::WexaDEFINE::load_DeviceBase target;
    target.m_deviceKey = args.at(3);
    target.m_firstAddr = 0;
    target.m_secondAddr = 0;
    target.m_thirdAddr = 0;
    target.m_modelId = args.at(4).toInt();
    upgrade.setUpdataDevList({target});
    // The client keeps running its events while it waits for the line.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &upgrade, [&] {
        input.setEnabled(false);
        char line[16];
        (void)!::read(STDIN_FILENO, line, sizeof line);
        if (upgrade.update(args.at(5)) != Zelk::Update_Started) {
            std::printf("not started\n");
            app.exit(4);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(90000, &app, [&] { app.exit(5); });
    const int code = app.exec();
    client->UnRegister();
    testhelpers::releaseClient(client);
    return code;
}
