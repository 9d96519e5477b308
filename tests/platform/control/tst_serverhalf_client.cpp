// Which device-server client the server half works with: a client set is used for the
// devices that come online on its list, and once none is set the program's own client
// takes over again.

#include <modelfixture.h>

#include <control/controlconfig.h>
#include <control/controlenum.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <control/testing/deviceread.h>

#include <model/device.h>
#include <model/devicelist.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <QDir>
#include <QSignalSpy>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ControlStruct::ST_OperationRes;

std::shared_ptr<PemoServerMessageProxy> unreachableClient()
{
    std::uint16_t port = 0;
    EXPECT_TRUE(TamsuProxyTools::getAvailableListenPort(port));
    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = port;
    auto client = std::make_shared<PemoServerMessageProxy>(info);
    client->initHandle();
    return client;
}

using ServerClient = Model::testing::ModelFixture;

// A client set anew reads a device of the model that comes online on its list: the device
// shows its loading steps, and the read ends with a report (here failed: no server answers).
TEST_F(ServerClient, aDeviceThatComesOnlineOnTheListOfANewClientIsRead)
{
    const auto client = unreachableClient();
    ControlConfig::instance()->setServerProxy(client.get());
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("127.0.0.2"));
    int loadSteps = 0;
    QObject::connect(device.get(), &Model::Device::signal_updateDeviceLoadStatus, [&] { ++loadSteps; });
    Model::DeviceList::instance()->append(device);
    EquipmentInfo entry;
    entry.m_moduleID = 0x7506;
    entry.m_strDeviceKey = QStringLiteral("dev-a");
    entry.m_strLinkPortDesc = QStringLiteral("127.0.0.2:5200");
    entry.m_lanAdditionalInfo.m_strCommIP = QStringLiteral("127.0.0.2");
    QMap<QString, EquipmentInfo> table;
    table.insert(entry.m_strDeviceKey, entry);
    client->setEquipmentTable(table);

    QSignalSpy reports(OperationAdapter::instance(), &OperationAdapter::signal_NotifyCompletedApply);
    client->CallBackCompleteConnectAllController(client.get(), EventArgs(13));
    const auto synced = [&] {
        for (const QList<QVariant>& args : reports)
            if (args.at(0).value<ST_OperationRes>().m_nOperType == ControlEnum::OT_DeviceSync)
                return true;
        return false;
    };
    for (int i = 0; i < 100 && !synced(); ++i)
        reports.wait(100);
    EXPECT_TRUE(synced());
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_GT(loadSteps, 0);
    EXPECT_FALSE(device->isSyncDataSuccess());
    ControlConfig::instance()->setServerProxy(nullptr);
}

// Once no client is set, the program's own client starts the server: a start without the
// executable is a missing server, not a layer without a client.
TEST_F(ServerClient, withTheClientUnsetTheProgramsOwnClientStartsTheServer)
{
    const auto client = unreachableClient();
    ControlConfig::instance()->setServerProxy(client.get());
    ControlConfig::instance()->setServerProxy(nullptr);
    QTemporaryDir dir;
    ControlConfig::instance()->setConfigureWindowsOrMacServer(dir.filePath(QStringLiteral("PemoServer/KorvoServer")));
    QSignalSpy reports(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_NotifyCompletedApply);
    EXPECT_FALSE(OperationMiddleAdapter::instance()->startServer(false));
    ASSERT_TRUE(reports.count() > 0 || reports.wait(5000));
    const ST_OperationRes report = reports.at(0).at(0).value<ST_OperationRes>();
    EXPECT_EQ(report.m_nOperType, ControlEnum::OT_ConnectServer);
    EXPECT_EQ(report.m_nResType, ControlEnum::ORT_ServerUnconnected);
    EXPECT_EQ(report.m_nErrorCode, ControlEnum::EC_ServerPathMissing);
    ControlConfig::instance()->setConfigureWindowsOrMacServer(QString());
}

// A read whose cached copy cannot be put in its place (a folder stands there) leaves no
// half-written copy beside it.
TEST_F(ServerClient, aCachedCopyThatCannotBePutInPlaceLeavesNoPartBehind)
{
    QTemporaryDir online;
    ASSERT_TRUE(online.isValid());
    const QString folderBefore = ControlConfig::instance()->onlineDeviceFolder();
    ControlConfig::instance()->setOnlineBraskelFilePath(online.path());
    const QString ip = QStringLiteral("10.9.8.6");
    const QString cache = online.filePath(ip + '/' + ip + ".json");
    ASSERT_TRUE(QDir().mkpath(cache + QStringLiteral("/inside")));
    auto contents = std::make_shared<Model::Device>(0x7506);
    contents->setIPAddress(ip);
    EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
    EXPECT_EQ(QDir(online.filePath(ip)).entryList(QDir::Files), QStringList());
    ControlConfig::instance()->setOnlineBraskelFilePath(folderBefore);
}

// A device on a serial or USB link has its port as address: its cached copy lies inside
// the folder all the same, under a name without the path's separators.
TEST_F(ServerClient, aCachedCopyOfADeviceOnAPortStaysInsideTheFolder)
{
    QTemporaryDir online;
    ASSERT_TRUE(online.isValid());
    const QString folderBefore = ControlConfig::instance()->onlineDeviceFolder();
    ControlConfig::instance()->setOnlineBraskelFilePath(online.path());
    const struct {
        QString address;
        QString name;
    } cases[] = {
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("_dev_ttyUSB0")},
        {QStringLiteral("../../outside"), QStringLiteral(".._.._outside")},
        {QStringLiteral(".."), QStringLiteral("_..")},
        {QStringLiteral("10.9.8.7"), QStringLiteral("10.9.8.7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        auto contents = std::make_shared<Model::Device>(0x7506);
        contents->setIPAddress(c.address);
        EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
        EXPECT_TRUE(QFile::exists(online.filePath(c.name + '/' + c.name + ".json")));
    }
    QStringList everything;
    QDirIterator it(online.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        everything << QDir(online.path()).relativeFilePath(it.next());
    everything.sort();
    EXPECT_EQ(everything, (QStringList{".._.._outside/.._.._outside.json", "10.9.8.7/10.9.8.7.json",
                                       "_../_...json", "_dev_ttyUSB0/_dev_ttyUSB0.json"}));
    ControlConfig::instance()->setOnlineBraskelFilePath(folderBefore);
}

} // namespace
