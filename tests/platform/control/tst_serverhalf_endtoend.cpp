// The device-operation layer over the real road: the layer starts the KorvoServer of the
// build through the device-server client, the server finds two emulated devices, the
// model's device list is filled from the server's list, and the online flags follow a
// device that goes away; a found device connected by address joins the device list.
// LAN discovery needs a network of the test's own (root).

#include "controlroad.h"
#include "forcedwrites.h"
#include "privatenetwork.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>

#include <model/devicelist.h>

#include <tarvik/devicelistcontroler.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <korvoprocessutils/processutils.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

using namespace testhelpers;

namespace {

class ControlOverServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Model::DeviceList::instance()->clear();
        ASSERT_TRUE(TamsuProxyTools::getAvailableListenPort(m_port));
    }
    // The client's threads see the network they were started in: made after the test
    // has entered its own.
    void makeClient()
    {
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = m_port;
        m_client = std::make_shared<PemoServerMessageProxy>(info);
        m_client->initHandle();
        ControlConfig::instance()->setServerProxy(m_client.get());
    }
    void TearDown() override
    {
        ControlConfig::instance()->setServerProxy(nullptr);
        m_client.reset();
        if (m_install)
            controltest::endServers(m_install->executable());
        for (auto& emulator : m_emulators) {
            if (emulator->state() != QProcess::NotRunning) {
                emulator->kill();
                emulator->waitForFinished(5000);
            }
        }
        Model::DeviceList::instance()->clear();
    }

    // A private install of the executable with edited settings, where the layer looks.
    void install(const char* executable, QStringList edits)
    {
        m_install = std::make_unique<ServerInstall>(QString::fromLatin1(executable), QStringLiteral("bin/PemoServer"));
        ASSERT_TRUE(m_install->isReady());
        const QProcessEnvironment env = m_install->environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME", "QT_QPA_PLATFORM"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        ControlConfig::instance()->setConfigureWindowsOrMacServer(m_install->executable());
        ControlConfig::instance()->setOnlineBraskelFilePath(m_install->path(QStringLiteral("DevicesOfOnline")));
        edits << QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(m_port);
        ASSERT_TRUE(m_install->writeSettings(edits));
    }

    // One emulated device per process, on 127.0.0.<host>, so that one can go away alone;
    // the model id keeps their device keys apart.
    void startEmulator(int host, const char* model)
    {
        auto emulator = std::make_unique<QProcess>();
        emulator->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        emulator->start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                        {QStringLiteral("--count"), QStringLiteral("1"), QStringLiteral("--first-host"), QString::number(host),
                         QStringLiteral("--model"), QString::fromLatin1(model)});
        ASSERT_TRUE(emulator->waitForStarted(10000));
        QProcess* process = emulator.get();
        ASSERT_TRUE(waitUntil([process] { return process->bytesAvailable() > 0; }, 10000));
        m_emulators.push_back(std::move(emulator));
    }

    std::unique_ptr<ServerInstall> m_install;
    std::uint16_t m_port = 0;
    std::shared_ptr<PemoServerMessageProxy> m_client;
    std::vector<std::unique_ptr<QProcess>> m_emulators;
};

TEST_F(ControlOverServer, startServerFillsTheDeviceListAndOnlineFlagsFollowADeviceThatGoesAway)
{
    const QString skip = enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    makeClient();
    startEmulator(2, "7506");
    startEmulator(3, "7508");
    // A device that stops answering is noticed within about a second.
    install(KORVOSERVER_EXECUTABLE, {QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0"), QStringLiteral("LocalDeviceHeartBeatCFG/OnLineCheckInterval=500"),
                   QStringLiteral("LocalDeviceHeartBeatCFG/TryCheckConnectCount=1")});

    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy reports(middle, &OperationMiddleAdapter::signal_NotifyCompletedApply);
    ASSERT_TRUE(middle->startServer(false)) << m_client->getErrorCode();
    EXPECT_TRUE(middle->isConnectHW());
    EXPECT_EQ(middle->getServerVersion(), QStringLiteral("V4.2.0.21"));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, 5000));
    const auto connected = reports.at(0).at(0).value<ControlStruct::ST_OperationRes>();
    EXPECT_EQ(connected.m_nOperType, 2);
    EXPECT_EQ(connected.m_nResType, 2);
    EXPECT_EQ(connected.m_nErrorCode, 0);

    ASSERT_TRUE(controltest::waitForServerDevices(*m_client, 2));
    EXPECT_EQ(middle->getDeviceInfoList().size(), 2);

    // Found devices that the model does not hold are listed, not read; added, they are.
    int callbacks = 0;
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice([&] { ++callbacks; }), ControlEnum::EC_Success);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Model::DeviceList::instance()->count(), 0);
    const int forcedBefore = tiventest::forcedWrites().load();
    for (const char* ip : {"127.0.0.2", "127.0.0.3"})
        EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice(QString::fromLatin1(ip), QString(), {}),
                  ControlEnum::EC_Success);
    // Nothing of a read is forced to the disk (its document's transfer, the online cache):
    // that would wait for whatever else the system has to write.
    EXPECT_EQ(tiventest::forcedWrites().load(), forcedBefore);
    const auto first = Model::DeviceList::instance()->findDevice(QStringLiteral("127.0.0.2"));
    const auto second = Model::DeviceList::instance()->findDevice(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Model::DeviceList::instance()->count(), 2);
    EXPECT_TRUE(first->getDeviceOnlineFlag());
    EXPECT_TRUE(second->getDeviceOnlineFlag());
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(QStringLiteral("127.0.0.3"), QString(), record));
    EXPECT_EQ(second->getModelID(), record.m_nModelId);
    EXPECT_EQ(second->getSN(), record.m_strSN);
    QFile cache(m_install->path(QStringLiteral("DevicesOfOnline/127.0.0.3/127.0.0.3.json")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QJsonDocument::fromJson(cache.readAll()).object().isEmpty()) << "the cache holds the device read";

    // The second device goes away: the server drops it and the flag follows.
    m_emulators[1]->kill();
    ASSERT_TRUE(m_emulators[1]->waitForFinished(5000));
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!second->getDeviceOnlineFlag())
                return true;
            m_client->ConnectController();
            return waitUntil([&] { return !second->getDeviceOnlineFlag(); }, 3000);
        },
        25000));
    EXPECT_TRUE(first->getDeviceOnlineFlag());
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(QStringLiteral("127.0.0.3"), QString()));
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDevice(QStringLiteral("127.0.0.3"), QString(), {}),
              ControlEnum::EC_DeviceNotFound);

    // A restart ends the running server and starts a fresh one.
    ASSERT_TRUE(middle->restartServer()) << m_client->getErrorCode();
    EXPECT_TRUE(middle->isConnectHW());
}

// Connecting to a found device by address: the online-device controller asks the real
// server for the emulated device and gets it into the model's device list.
TEST_F(ControlOverServer, createOnlineDeviceMakesTheDeviceTheServerFound)
{
    const QString skip = enterPrivateNetwork();
    if (!skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    makeClient();
    startEmulator(2, "7506");
    install(KORVOSERVER_EXECUTABLE, {QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0")});
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    ASSERT_TRUE(middle->startServer(false)) << m_client->getErrorCode();
    ASSERT_TRUE(controltest::waitForServerDevices(*m_client, 1));
    ControlStruct::ST_DeviceBaseInfo record;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(QStringLiteral("127.0.0.2"), QString(), record));
    Model::DeviceList::instance()->clear();

    using Tarvik::DeviceListControler;
    DeviceListControler controler;
    const std::map<DeviceListControler::ParameterType, any> found{
        {DeviceListControler::IPAddress, any(QStringLiteral("127.0.0.2"))},
        {DeviceListControler::IdentityString, any(record.m_strSN)}};
    QString error;
    Model::Device* device = controler.createOnlineDevice(found, error);
    ASSERT_TRUE(device) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(device, Model::DeviceList::instance()->findDevice(QStringLiteral("127.0.0.2")).get());
    EXPECT_EQ(Model::DeviceList::instance()->count(), 1);
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_EQ(device->getSN(), record.m_strSN);
    EXPECT_EQ(device->getModelID(), record.m_nModelId);

    // The same address again is refused without a second device; an address that no
    // device answers on gives the server's error.
    EXPECT_FALSE(controler.createOnlineDevice(found, error));
    EXPECT_EQ(error, QStringLiteral("Device IP [127.0.0.2] exist."));
    EXPECT_EQ(Model::DeviceList::instance()->count(), 1);
    error.clear();
    const std::map<DeviceListControler::ParameterType, any> missing{
        {DeviceListControler::IPAddress, any(QStringLiteral("127.0.0.9"))},
        {DeviceListControler::IdentityString, any(QString())}};
    EXPECT_FALSE(controler.createOnlineDevice(missing, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Model::DeviceList::instance()->count(), 1);
}

TEST_F(ControlOverServer, aServerBelowTheMinimumVersionIsReportedAsTooOld)
{
    makeClient();
    install(KORVOSERVER_OLD_EXECUTABLE, {QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=9")});
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy reports(middle, &OperationMiddleAdapter::signal_NotifyCompletedApply);
    QSignalSpy tooOld(middle, &OperationMiddleAdapter::signal_ServerVersionDisable);
    EXPECT_FALSE(middle->startServer(false));
    // The start's own report (one of an earlier client's list may still be queued).
    ControlStruct::ST_OperationRes failed;
    const auto started = [&] {
        for (const auto& r : reports)
            if (r.at(0).value<ControlStruct::ST_OperationRes>().m_nOperType == ControlEnum::OT_ConnectServer) {
                failed = r.at(0).value<ControlStruct::ST_OperationRes>();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return started() && !tooOld.isEmpty(); }, 5000));
    EXPECT_EQ(failed.m_nResType, 3);
    EXPECT_EQ(failed.m_nErrorCode, 9007);
    EXPECT_EQ(tooOld.at(0).at(0).toString(), QStringLiteral("4.1.42.9"));
    EXPECT_EQ(tooOld.at(0).at(1).toString(), QStringLiteral("4.1.43.0"));
    EXPECT_FALSE(middle->isConnectHW());
}

} // namespace
