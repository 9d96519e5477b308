#pragma once
// The real road for tests in the test process: the KorvoServer of the build, started by the
// control layer as the main window starts it; an emulated device (the deviceemulator
// program, model 7506 at 127.0.0.2) found by it; the device added as the "+" dialog adds
// it; what the device holds (its state file, asked for with SIGUSR1) and a change of what
// it holds beyond the records while it runs (its held state, read again on SIGUSR2).
// LAN discovery needs a network of the test's own: setUp() gives the reason when there is
// none. Needs the definitions of korvoserver_road_testing.

#include "controlroad.h"
#include "privatenetwork.h"
#include "serverinstall.h"
#include "waituntil.h"

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/operationmiddleadapter.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <tarvik/devicelistcontroler.h>
#include <tarvik/modeldatacheck.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

namespace controltest {

const QString kRoadDeviceIp = QStringLiteral("127.0.0.2");

class EmulatorRoad
{
public:
    // Empty, or why the road cannot run here.
    QString setUp()
    {
        const QString skip = testhelpers::enterPrivateNetwork();
        if (!skip.isEmpty())
            return skip;
        Model::DeviceList::instance()->clear();
        loadShippedCatalogues();
        ModelDataCheck::instance();
        EXPECT_TRUE(TamsuProxyTools::getAvailableListenPort(port));
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = port;
        client = std::make_shared<PemoServerMessageProxy>(info);
        client->initHandle();
        ControlConfig::instance()->setServerProxy(client.get());
        stateFile = dir.filePath(QStringLiteral("state.json"));
        return QString();
    }

    void tearDown()
    {
        ControlConfig::instance()->setServerProxy(nullptr);
        client.reset();
        if (install)
            endServers(install->executable());
        if (emulator.state() != QProcess::NotRunning) {
            emulator.kill();
            emulator.waitForFinished(5000);
        }
        Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
        Model::DeviceList::instance()->clear();
    }

    void startEmulator(const QStringList& options = QStringList())
    {
        emulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        emulator.start(QStringLiteral(DEVICEEMULATOR_EXECUTABLE),
                       QStringList{QStringLiteral("--count"), QStringLiteral("1"), QStringLiteral("--model"),
                                   QStringLiteral("7506"), QStringLiteral("--state-file"), stateFile}
                           + options);
        ASSERT_TRUE(emulator.waitForStarted(10000));
        ASSERT_TRUE(testhelpers::waitUntil([this] { return emulator.bytesAvailable() > 0; }, 10000));
    }

    // The server of the build, started by the layer as the main window starts it.
    void startServer()
    {
        install = std::make_unique<testhelpers::ServerInstall>(QStringLiteral(KORVOSERVER_EXECUTABLE),
                                                               QStringLiteral("bin/PemoServer"));
        ASSERT_TRUE(install->isReady());
        const QProcessEnvironment env = install->environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "HOME", "QT_QPA_PLATFORM"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        ControlConfig::instance()->setConfigureWindowsOrMacServer(install->executable());
        ControlConfig::instance()->setOnlineBraskelFilePath(install->path(QStringLiteral("DevicesOfOnline")));
        ASSERT_TRUE(install->writeSettings({QStringLiteral("LinkDeviceModeCFG/SupportLinkMode=0"),
                                            QStringLiteral("ClientCommunicationCFG/ListenPort=%1").arg(port)}));
        ASSERT_TRUE(OperationMiddleAdapter::instance()->startServer(false)) << client->getErrorCode();
        ASSERT_TRUE(waitForServerDevices(*client, 1));
    }

    // The device added as the "+" dialog adds it: read from the device, online and ready.
    std::shared_ptr<Model::Device> addDevice()
    {
        ControlStruct::ST_DeviceBaseInfo record;
        EXPECT_TRUE(ControlDataManage::findDeviceBaseInfo(kRoadDeviceIp, QString(), record));
        using Tarvik::DeviceListControler;
        const std::map<DeviceListControler::ParameterType, any> found{
            {DeviceListControler::IPAddress, any(kRoadDeviceIp)},
            {DeviceListControler::IdentityString, any(record.m_strSN)}};
        QString error;
        Model::Device* device = DeviceListControler().createOnlineDevice(found, error);
        EXPECT_TRUE(device) << error.toStdString();
        return device ? device->shared_from_this() : nullptr;
    }

    // What the device holds beyond the records, for --state-in.
    QString heldStateFile(const QByteArray& json)
    {
        const QString path = dir.filePath(QStringLiteral("held.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size());
        return path;
    }
    // Changes it while the device runs; with wait, returns once it is in effect.
    void changeHeldState(const QByteArray& json, bool wait = true)
    {
        heldStateFile(json);
        QByteArray said = emulator.readAllStandardOutput();
        ::kill(static_cast<pid_t>(emulator.processId()), SIGUSR2);
        if (!wait)
            return;
        EXPECT_TRUE(testhelpers::waitUntil(
            [&] {
                said += emulator.readAllStandardOutput();
                return said.contains("state-in: ");
            },
            5000));
    }

    // What the emulator holds.
    QJsonObject state()
    {
        QFile::remove(stateFile);
        ::kill(static_cast<pid_t>(emulator.processId()), SIGUSR1);
        QJsonObject object;
        EXPECT_TRUE(testhelpers::waitUntil(
            [&] {
                QFile file(stateFile);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                object = QJsonDocument::fromJson(file.readAll()).object();
                return !object.isEmpty();
            },
            5000));
        return object;
    }

    // The state once the predicate holds of it (the device's document follows the model a
    // little later than the commands).
    QJsonObject stateWhen(const std::function<bool(const QJsonObject&)>& predicate)
    {
        QJsonObject last;
        EXPECT_TRUE(testhelpers::waitUntil(
            [&] {
                last = state();
                return predicate(last);
            },
            10000))
            << QJsonDocument(last).toJson().toStdString();
        return last;
    }

    // The records the device received, in arrival order.
    static QList<QJsonObject> commands(const QJsonObject& state)
    {
        QList<QJsonObject> list;
        for (const QJsonValue& c : state.value(QStringLiteral("commands")).toArray())
            list << c.toObject();
        return list;
    }

    static int accepted(const QJsonObject& state, const QString& kind, const QString& cls)
    {
        int n = 0;
        for (const QJsonObject& o : commands(state))
            n += o.value(QStringLiteral("kind")).toString() == kind && o.value(QStringLiteral("class")).toString() == cls
                 && o.value(QStringLiteral("accepted")).toBool();
        return n;
    }

    QTemporaryDir dir;
    QString stateFile;
    QProcess emulator;
    std::unique_ptr<testhelpers::ServerInstall> install;
    std::uint16_t port = 0;
    std::shared_ptr<PemoServerMessageProxy> client;
};

} // namespace controltest
