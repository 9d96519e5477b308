// A program upgrade over the real road: the facade drives the device-server client, the
// KorvoServer of the build and an emulated device that restarts after the restart
// register is written. LAN discovery needs a network of the test's own (root).

#include "privatenetwork.h"
#include "serverroad.h"
#include "upgradefixture.h"
#include "waituntil.h"

#include <zelkloadprogram/nloadprogram.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

using namespace testhelpers;
using Zelk::NLoad::ST_COMMANDCONFIG;

namespace {

const QString kModel = QStringLiteral("750A");
constexpr quint32 kCountAddress = 0x00A00000;
constexpr quint32 kRestartRegister = 0x00A00010;
constexpr quint32 kLengthAddress = 0x00A00100;
constexpr quint32 kFileAddress = 0x02000000;
constexpr int kFileSize = 100000;
constexpr int kRestartMs = 3000;

Cmd step(const char *name, quint32 address, int timeOut, int waitTime = 0, int executeTimes = 0, QString data = {})
{
    return Cmd(QString::fromLatin1(name), data, int(address), waitTime, timeOut, executeTimes);
}

class UpgradeOverServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString skip = enterPrivateNetwork();
        if (!skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();
        ASSERT_TRUE(startEmulator(m_emulator, {QStringLiteral("--count"), QStringLiteral("1"), QStringLiteral("--model"), kModel,
                                               QStringLiteral("--max-packet"), QStringLiteral("1024"),
                                               QStringLiteral("--restart-register"), QString::number(kRestartRegister),
                                               QStringLiteral("--restart-ms"), QString::number(kRestartMs)}));

        m_install = std::make_unique<ServerInstall>(QStringLiteral(KORVOSERVER_EXECUTABLE), QStringLiteral("bin/PemoServer"));
        ASSERT_TRUE(m_install->isReady());
        m_port = freePort();
        ASSERT_TRUE(m_install->writeSettings({QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0"),
                                              QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(m_port)}));
        useInstallEnvironment(*m_install);
        m_client = makeClient(m_port);
        ASSERT_TRUE(connectWithDevices(*m_client, m_install->executable(), 1)) << m_client->getErrorCode();
    }
    void TearDown() override
    {
        m_client.reset();
        if (m_install)
            endServers(m_install->executable());
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.terminate();
            m_emulator.waitForFinished(5000);
        }
    }

    template <class Package, class Send>
    bool roundTrip(Package &package, Send send)
    {
        int completions = 0;
        QObject::connect(&package, &PackageBase::CompleteRequestEvent, &package, [&](void *, PackageBase *) { ++completions; });
        return send(&package) && waitUntil([&] { return completions > 0; }, 30000) && completions == 1
            && package.isPackageSuccess();
    }

    quint32 readLength(const QString &device, quint32 address)
    {
        PackageRequestReadData read(device, 0, 0, 0, 0, 0, ushort(address >> 16), ushort(address & 0xFFFF), 0, 3000,
                                    QString(), 4);
        if (!roundTrip(read, [&](PackageRequestReadData *p) { return m_client->SendRequestReadData(p); }))
            return 0xFFFFFFFF;
        const QByteArray bytes = read.data();
        quint32 value = 0;
        for (int i = 0; i < 4 && i < bytes.size(); ++i)
            value |= quint32(quint8(bytes.at(i))) << (8 * i);
        return value;
    }

    // Deciphered copies ("_dn") and private folders of the engine left in the temporary folder.
    QStringList plainLeftovers() const
    {
        QStringList found;
        QDirIterator it(QDir::tempPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("_dn")) || it.fileName().startsWith(QLatin1String("zelkloadprogram-")))
                found << path;
        }
        return found;
    }

    QProcess m_emulator;
    std::unique_ptr<ServerInstall> m_install;
    std::uint16_t m_port = 0;
    std::shared_ptr<PemoServerMessageProxy> m_client;
};

TEST_F(UpgradeOverServer, upgradesTheDeviceThroughItsRestartAndRefusesASecondClient)
{
    const QMap<QString, EquipmentInfo> table = m_client->equipmentTable();
    ASSERT_EQ(table.size(), 1);
    const QString key = table.firstKey();
    ASSERT_EQ(table.first().m_moduleID, kModel.toInt(nullptr, 16));
    ASSERT_EQ(table.first().m_nMaxHugePacketLen, 1024);

    UpgradeFolder folder;
    const QByteArray program = patternBytes(kFileSize, 5);
    folder.addProgram(QStringLiteral("main.bin"), program);
    // The restart step pauses 1.5 s: the server's list without the restarting device
    // arrives meanwhile and must not end the upgrade.
    folder.writeDescriptor({File(QStringLiteral("main.bin"), QStringLiteral("FPGA"),
                                 {step("StartSpecialPack", 0, 30000),
                                  step("SendFileCount", kCountAddress, 3000),
                                  step("SendFileLength", kLengthAddress, 3000, 1000),
                                  step("SendFileData", kFileAddress, 3000),
                                  step("SenderRestart", kRestartRegister, 2000, 1500, 0, QStringLiteral("1")),
                                  step("SoftWareHandshake", 0, 3000, 500, 40),
                                  step("EndSpecialPack", 0, 3000)})},
                           {}, {}, kModel);

    Zelk::WexaDEFINE::load_DeviceBase target;
    target.m_deviceKey = key;
    target.m_firstAddr = 0;
    target.m_secondAddr = 0;
    target.m_thirdAddr = 0;
    target.m_modelId = table.first().m_moduleID;

    Zelk::Load::NLoadprogram upgrade(m_client.get());
    QSignalSpy result(&upgrade, &Zelk::Load::NLoadprogram::signal_upDataResult);
    QSignalSpy connects(m_client.get(), &IPemoServerBaseProxy::CompleteConnectAllController);
    QStringList steps;
    QElapsedTimer clock;
    qint64 restartAt = -1;
    qint64 endAt = -1;
    int connectsAtHandshake = -1;
    int connectsAtEnd = -1;
    QObject::connect(&upgrade, &Zelk::Load::NLoadprogram::signal_updateStepChanged, &upgrade,
                     [&](const ST_COMMANDCONFIG &cfg) {
                         steps << cfg.m_config.m_cmdName;
                         if (cfg.m_config.m_cmdName == QLatin1String("SenderRestart"))
                             restartAt = clock.elapsed();
                         if (cfg.m_config.m_cmdName == QLatin1String("SoftWareHandshake"))
                             connectsAtHandshake = connects.count();
                         if (cfg.m_config.m_cmdName == QLatin1String("EndSpecialPack")) {
                             endAt = clock.elapsed();
                             connectsAtEnd = connects.count();
                         }
                     });
    // The second client registers first and starts its upgrade once the first client
    // holds the device's special mode, well before the device restarts.
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(UPGRADECLIENT_EXECUTABLE),
                 {QString::number(m_port), m_install->executable(), key, QString::number(target.m_modelId), folder.path()});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return second.canReadLine() || second.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(second.readLine(), QByteArray("ready\n"));

    clock.start();
    upgrade.setUpdataDevList({target});
    ASSERT_EQ(upgrade.update(folder.path()), Zelk::Update_Started);
    ASSERT_TRUE(waitUntil([&] { return steps.contains(QStringLiteral("SendFileCount")) || !result.isEmpty(); }, 30000));
    ASSERT_TRUE(result.isEmpty()) << "the first upgrade ended early";
    second.write("go\n");
    // Its result comes while the device is still online; its end follows once it has let
    // its client go.
    QByteArray answer;
    ASSERT_TRUE(waitUntil(
        [&] {
            answer += second.readAllStandardOutput();
            return answer.contains("result ") || second.state() == QProcess::NotRunning;
        },
        70000));
    EXPECT_FALSE(steps.contains(QStringLiteral("SenderRestart"))) << "refused while the device was still online";
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    answer += second.readAllStandardOutput();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << answer.toStdString();
    EXPECT_EQ(answer, QByteArray("refused  Upgrade\nresult 0\n"));

    ASSERT_TRUE(waitUntil([&] { return !result.isEmpty(); }, 120000)) << steps.join(',').toStdString();
    EXPECT_TRUE(result.first().at(0).toBool()) << steps.join(',').toStdString();
    EXPECT_EQ(steps, QStringList({"StartSpecialPack", "SendFileCount", "SendFileLength", "SendFileData", "SenderRestart",
                                  "SoftWareHandshake", "EndSpecialPack"}));
    // The handshake asked for the device list until the restarted device was back.
    EXPECT_GE(endAt - restartAt, kRestartMs);
    EXPECT_GE(connectsAtEnd - connectsAtHandshake, 2);
    EXPECT_TRUE(plainLeftovers().isEmpty()) << plainLeftovers().join(' ').toStdString();

    // The device holds the program and the lengths.
    ASSERT_TRUE(waitUntil([&] { return m_client->equipmentTable().contains(key); }, 10000));
    QTemporaryDir dir;
    const QString back = dir.filePath(QStringLiteral("back.bin"));
    PackageRequestReadFile readFile(key, 0, 0, 0, 0, 0, ushort(kFileAddress >> 16), ushort(kFileAddress & 0xFFFF), 0, 5000,
                                    QString(), kFileSize, back);
    ASSERT_TRUE(roundTrip(readFile, [&](PackageRequestReadFile *p) { return m_client->SendRequestReadFile(p); }));
    QFile file(back);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == program);
    EXPECT_EQ(readLength(key, kLengthAddress), quint32(kFileSize));
    EXPECT_EQ(readLength(key, kLengthAddress + 4), 0u);
    EXPECT_EQ(readLength(key, kLengthAddress + 12), quint32(kFileSize));
    EXPECT_EQ(readLength(key, kCountAddress), 0x00010001u);
    EXPECT_EQ(result.count(), 1);
}

} // namespace
