// A second client process of the end-to-end upgrade test (one device-server client per
// process): registers with the running server and upgrades one device from a folder.
// Usage: upgradeclient <server port> <server executable> <device key> <model id> <folder>
// Prints "refused <text>" for each refusal and "result <0|1>" at the end.

#include "serverroad.h"

#include <zelkloadprogram/nloadprogram.h>

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    auto client = testhelpers::makeClient(std::uint16_t(args.at(1).toUInt()));
    QString version;
    if (!client->startServer(args.at(2)) || !client->Register(QString(), &version, QStringLiteral("Tiven second")))
        return 3;
    client->ConnectController();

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
    QTimer::singleShot(0, &upgrade, [&] {
        if (upgrade.update(args.at(5)) != Zelk::Update_Started) {
            std::printf("not started\n");
            app.exit(4);
        }
    });
    QTimer::singleShot(60000, &app, [&] { app.exit(5); });
    const int code = app.exec();
    client->UnRegister();
    return code;
}
