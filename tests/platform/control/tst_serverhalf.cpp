// The server half of the device-operation layer against a device-server client of the
// test's own: the device map from the equipment table, online flags following the
// table, the reports of the client's events, and failed starts; and the codes the layer
// gives transfers that failed on the road.

#include "commandrecord.h"
#include "devicehalf.h"
#include "devicelink.h"
#include "fakedeviceserver.h"

#include <modelfixture.h>

#include <control/controlconfig.h>
#include <control/controldatamanage.h>
#include <control/controlnotify.h>
#include <control/controlproxyinterface.h>
#include <control/operationadapter.h>
#include <control/operationinterface.h>
#include <control/operationmiddleadapter.h>
#include <control/testing/deviceread.h>
#include <control/testing/recorder.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxypackage/bexenum.h>
#include <tamsuproxypackage/packagebase.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

// QtCore's object hooks (exported by the library): index 3 is called as an object is made,
// index 4 as it is destroyed.
extern quintptr qtHookData[];

namespace {

using ControlStruct::ST_OperationRes;

EquipmentInfo lanDevice(const QString& key, const QString& ip, qint16 model, const QString& sn)
{
    EquipmentInfo info;
    info.m_moduleID = model;
    info.m_nDeviceCount = 1;
    info.m_strFirstSenderSN = sn;
    info.m_strDeviceKey = key;
    info.m_strLinkPortDesc = ip + QStringLiteral(":5200");
    info.m_strDeviceMAC = QStringLiteral("00:11:22:33:44:") + sn.right(2);
    info.m_nLinkType = 0;
    info.m_lanAdditionalInfo.m_strCommIP = ip;
    info.m_lanAdditionalInfo.m_nCommPort = 5200;
    info.m_cascadeList.push_back(info);
    return info;
}

std::vector<ST_OperationRes> reportsOf(const QSignalSpy& spy)
{
    std::vector<ST_OperationRes> out;
    for (const QList<QVariant>& args : spy)
        out.push_back(args.at(0).value<ST_OperationRes>());
    return out;
}

class ServerHalf : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        std::uint16_t port = 0;
        ASSERT_TRUE(TamsuProxyTools::getAvailableListenPort(port));
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = port;
        m_client = std::make_shared<PemoServerMessageProxy>(info);
        m_client->initHandle();
        ControlConfig::instance()->setServerProxy(m_client.get());
    }
    void TearDown() override
    {
        ControlConfig::instance()->setServerProxy(nullptr);
        ControlConfig::instance()->setConfigureWindowsOrMacServer(QString());
        m_client.reset();
        ModelFixture::TearDown();
    }

    // The layer's client is one of the stand-in server, which the server path names.
    static void useStandIn(testhelpers::StandInServer& standIn, std::shared_ptr<PemoServerMessageProxy>& client)
    {
        const std::string failed = standIn.start();
        ASSERT_TRUE(failed.empty()) << failed;
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = standIn.port;
        client = std::make_shared<PemoServerMessageProxy>(info);
        client->initHandle();
        ControlConfig::instance()->setServerProxy(client.get());
        ControlConfig::instance()->setConfigureWindowsOrMacServer(standIn.path);
    }

    // The same, with the server started through the layer and its device list in.
    static void startStandIn(testhelpers::StandInServer& standIn, std::shared_ptr<PemoServerMessageProxy>& client)
    {
        useStandIn(standIn, client);
        if (::testing::Test::HasFatalFailure())
            return;
        OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
        QSignalSpy completed(middle, &OperationMiddleAdapter::signal_completeConnectAllController);
        ASSERT_TRUE(middle->startServer(false));
        ASSERT_TRUE(completed.wait(5000) || completed.count() > 0);
        QCoreApplication::processEvents();
    }

    std::shared_ptr<PemoServerMessageProxy> m_client;
};

TEST_F(ServerHalf, theDeviceMapFollowsTheEquipmentTableAndTheOnlineFlagsFollowTheMap)
{
    auto first = std::make_shared<Model::Device>(0x7506);
    first->setIPAddress(QStringLiteral("127.0.0.2"));
    auto second = std::make_shared<Model::Device>(0x7506);
    second->setIPAddress(QStringLiteral("127.0.0.3"));
    auto offline = std::make_shared<Model::Device>(0x7506);
    offline->setIPAddress(QStringLiteral("10.0.0.9"));
    offline->setDeviceOnlineFlag(true);
    for (const auto& device : {first, second, offline})
        Model::DeviceList::instance()->append(device);

    QMap<QString, EquipmentInfo> table;
    table.insert(QStringLiteral("dev-b"), lanDevice(QStringLiteral("dev-b"), QStringLiteral("127.0.0.3"), 0x7506, QStringLiteral("SN02")));
    table.insert(QStringLiteral("dev-a"), lanDevice(QStringLiteral("dev-a"), QStringLiteral("127.0.0.2"), 0x7506, QStringLiteral("SN01")));
    // A USB link without cascade list: its IP is the link-port description.
    EquipmentInfo usb;
    usb.m_moduleID = 0x1234;
    usb.m_strDeviceKey = QStringLiteral("usb-1");
    usb.m_strLinkPortDesc = QStringLiteral("USB#1");
    usb.m_nLinkType = 1;
    table.insert(usb.m_strDeviceKey, usb);
    // Records without key or link-port description are left out.
    EquipmentInfo noLink;
    noLink.m_strDeviceKey = QStringLiteral("dev-z");
    table.insert(noLink.m_strDeviceKey, noLink);
    m_client->setEquipmentTable(table);

    QSignalSpy reports(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_NotifyCompletedApply);
    QSignalSpy completed(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_completeConnectAllController);
    // The server pushed its list on its own: the client raises both events.
    m_client->autoReportAllEquipmentEvent(m_client.get(), EventArgs(13));
    m_client->CallBackCompleteConnectAllController(m_client.get(), EventArgs(13));
    // Queued: nothing before the events are processed.
    EXPECT_EQ(ControlDataManage::getDevicesCount(), 0);
    ASSERT_TRUE(completed.wait(5000) || completed.count() > 0);
    QCoreApplication::processEvents();

    const auto map = ControlDataManage::getDeviceInfoMap();
    ASSERT_EQ(map.keys(), (QStringList{QStringLiteral("127.0.0.2:5200"), QStringLiteral("127.0.0.3:5200"), QStringLiteral("USB#1")}));
    const ControlStruct::ST_DeviceBaseInfo a = map.value(QStringLiteral("127.0.0.2:5200")).value(0);
    EXPECT_EQ(a.m_nModelId, 0x7506);
    EXPECT_EQ(a.m_strDeviceString, QStringLiteral("dev-a"));
    EXPECT_EQ(a.m_strSN, QStringLiteral("SN01"));
    EXPECT_EQ(a.m_strIPAddress, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(a.m_strMAC, QStringLiteral("00:11:22:33:44:01"));
    EXPECT_FALSE(a.m_strDeviceName.isEmpty());
    EXPECT_EQ(map.value(QStringLiteral("USB#1")).value(0).m_strIPAddress, QStringLiteral("USB#1"));
    EXPECT_EQ(map.value(QStringLiteral("USB#1")).value(0).m_strDeviceName, QStringLiteral("usb-1"));
    EXPECT_EQ(OperationMiddleAdapter::instance()->getDeviceInfoList().size(), 4);
    EXPECT_TRUE(OperationAdapter::instance()->isDeviceOnline(QStringLiteral("127.0.0.2"), QStringLiteral("SN01")));
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(QStringLiteral("127.0.0.2"), QStringLiteral("SN09")));

    EXPECT_TRUE(first->getDeviceOnlineFlag());
    EXPECT_TRUE(second->getDeviceOnlineFlag());
    EXPECT_FALSE(offline->getDeviceOnlineFlag());
    std::vector<int> operations;
    for (const ST_OperationRes& r : reportsOf(reports))
        operations.push_back(r.m_nOperType);
    EXPECT_EQ(operations, (std::vector<int>{9, 8}));

    // One device leaves the list.
    m_client->removeOfflineDevice(QStringLiteral("dev-b"));
    ASSERT_TRUE(completed.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->getDeviceOnlineFlag());
    EXPECT_FALSE(second->getDeviceOnlineFlag());
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(QStringLiteral("127.0.0.3"), QString()));
}

// The layer follows the client in use: set again, it keeps its events; replaced, the old
// client's events change nothing.
TEST_F(ServerHalf, theEventsOfAClientReplacedByAnotherChangeNothing)
{
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("127.0.0.2"));
    Model::DeviceList::instance()->append(device);
    QMap<QString, EquipmentInfo> table;
    table.insert(QStringLiteral("dev-a"), lanDevice(QStringLiteral("dev-a"), QStringLiteral("127.0.0.2"), 0x7506, QStringLiteral("SN01")));
    m_client->setEquipmentTable(table);
    QSignalSpy completed(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_completeConnectAllController);

    ControlConfig::instance()->setServerProxy(m_client.get());
    m_client->CallBackCompleteConnectAllController(m_client.get(), EventArgs(13));
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_TRUE(device->getDeviceOnlineFlag());

    ClientConnectInfo info;
    info.m_strServerIp = "127.0.0.1";
    info.m_nServerPort = 1;
    auto other = std::make_shared<PemoServerMessageProxy>(info);
    other->initHandle();
    ControlConfig::instance()->setServerProxy(other.get());
    device->setDeviceOnlineFlag(false);
    m_client->CallBackCompleteConnectAllController(m_client.get(), EventArgs(13));
    // The other client's own event comes after the old one's: once it is handled, the old
    // one was too.
    other->CallBackCompleteConnectAllController(other.get(), EventArgs(13));
    ASSERT_TRUE(completed.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(completed.count(), 2);
    EXPECT_FALSE(device->getDeviceOnlineFlag());
    ControlConfig::instance()->setServerProxy(nullptr);
}

TEST_F(ServerHalf, lostConnectionsAndOldServersAreReported)
{
    QSignalSpy reports(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_NotifyCompletedApply);
    QSignalSpy tooOld(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_ServerVersionDisable);
    m_client->CallBackServerConnectEvent(m_client.get(), EventArgs(9));
    m_client->CallBackServerConnectEvent(m_client.get(), EventArgs(10));
    m_client->CallBackServerConnectEvent(m_client.get(), EventArgs(4));
    emit m_client->signal_serverVersionCompareResult(QStringLiteral("4.1.42.9"), QStringLiteral("4.1.43.0"));
    ASSERT_TRUE(tooOld.wait(5000));
    QCoreApplication::processEvents();
    const auto all = reportsOf(reports);
    ASSERT_EQ(all.size(), 2u);
    for (const ST_OperationRes& r : all) {
        EXPECT_EQ(r.m_nOperType, 2);
        EXPECT_EQ(r.m_nResType, 3);
        EXPECT_EQ(r.m_nErrorCode, 9074);
    }
    EXPECT_EQ(tooOld.at(0).at(0).toString(), QStringLiteral("4.1.42.9"));
    EXPECT_EQ(tooOld.at(0).at(1).toString(), QStringLiteral("4.1.43.0"));
}

TEST_F(ServerHalf, aStartWithoutExecutableReportsAMissingServerAndNothingIsConnected)
{
    QTemporaryDir dir;
    ControlConfig::instance()->setConfigureWindowsOrMacServer(dir.filePath(QStringLiteral("PemoServer/KorvoServer")));
    QSignalSpy reports(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_NotifyCompletedApply);
    EXPECT_FALSE(OperationMiddleAdapter::instance()->startServer(false));
    EXPECT_FALSE(OperationMiddleAdapter::instance()->restartServer());
    EXPECT_EQ(reports.count(), 0);
    ASSERT_TRUE(reports.wait(5000));
    QCoreApplication::processEvents();
    const auto all = reportsOf(reports);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].m_nOperType, 2);
    EXPECT_EQ(all[1].m_nOperType, 5);
    for (const ST_OperationRes& r : all) {
        EXPECT_EQ(r.m_nResType, 3);
        EXPECT_EQ(r.m_nErrorCode, 9006);
    }
    EXPECT_FALSE(OperationMiddleAdapter::instance()->isConnectHW());
    EXPECT_FALSE(OperationMiddleAdapter::instance()->requestDeviceList());
    // Nothing to close: the server menu's close says so.
    EXPECT_FALSE(OperationMiddleAdapter::instance()->closeServer());
    int callbacks = 0;
    EXPECT_EQ(OperationAdapter::instance()->updateOnlineDeviceGeneral([&] { ++callbacks; }),
              ControlEnum::EC_ServerNotConnected);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ServerHalf, aRefusedRegistrationIsAFailedStartAndAnAcceptedOneBringsVersionAndDeviceList)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    useStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy reports(middle, &OperationMiddleAdapter::signal_NotifyCompletedApply);
    QSignalSpy completed(middle, &OperationMiddleAdapter::signal_completeConnectAllController);

    standIn.fake->loginAck = 1;
    EXPECT_FALSE(middle->startServer(false));
    ASSERT_TRUE(reports.wait(5000));
    auto report = reports.takeFirst().at(0).value<ST_OperationRes>();
    EXPECT_EQ(report.m_nOperType, 2);
    EXPECT_EQ(report.m_nResType, 3);
    EXPECT_EQ(report.m_nErrorCode, 9074);
    EXPECT_EQ(standIn.fake->count("all"), 0);

    standIn.fake->loginAck = 0;
    EXPECT_TRUE(middle->startServer(false));
    EXPECT_EQ(middle->getServerVersion(), QStringLiteral("V4.2.0.21"));
    EXPECT_TRUE(middle->isConnectHW());
    ASSERT_TRUE(completed.wait(5000));
    QCoreApplication::processEvents();
    report = reports.takeFirst().at(0).value<ST_OperationRes>();
    EXPECT_EQ(report.m_nOperType, 2);
    EXPECT_EQ(report.m_nResType, 2);
    EXPECT_EQ(report.m_nErrorCode, 0);
    // The fake's one device sits on a serial link: its address is the link description.
    ControlStruct::ST_DeviceBaseInfo record;
    EXPECT_TRUE(ControlDataManage::findDeviceBaseInfo(QStringLiteral("COM3"), QString(), record));
    EXPECT_EQ(record.m_strDeviceString, QStringLiteral("dev1"));
    EXPECT_TRUE(middle->requestDeviceList());
    ControlConfig::instance()->setServerProxy(nullptr);
}

// The window's word that the reconnect of all devices finished (11) refreshes the device
// list once; other event codes are only noted.
TEST_F(ServerHalf, theEndOfTheReconnectOfAllDevicesRefreshesTheDeviceListAndOtherCodesDoNot)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy reports(middle, &OperationMiddleAdapter::signal_NotifyCompletedApply);
    const auto refreshes = [&] {
        int n = 0;
        for (const ST_OperationRes& r : reportsOf(reports))
            n += r.m_nOperType == ControlEnum::OT_DeviceListRefresh;
        return n;
    };
    for (const int other : {0, 3, 10, 12})
        middle->deviceListResponse(nullptr, other);
    middle->deviceListResponse(nullptr, 11);
    // Reports arrive in order: once the refresh of 11 is in, one of another code would be too.
    for (int i = 0; i < 50 && refreshes() == 0; ++i)
        reports.wait(100);
    ASSERT_GT(refreshes(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes(), 1);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// While the window closes, the server is asked to exit and the window waits for it with
// the event loop running: a device the server lists then (here the stand-in's device,
// which the model meets only now) is not read, even when something makes the layer again
// in that wait; a read would use the client whose server is going.
TEST_F(ServerHalf, aDeviceListedWhileTheServerIsAskedToExitIsNotRead)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    useStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    OperationMiddleAdapter* middle = OperationMiddleAdapter::instance();
    QSignalSpy completed(middle, &OperationMiddleAdapter::signal_completeConnectAllController);
    ASSERT_TRUE(middle->startServer(false));
    ASSERT_TRUE(completed.wait(5000));
    QCoreApplication::processEvents();

    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("COM3"));
    int loadSteps = 0;
    QObject::connect(device.get(), &Model::Device::signal_updateDeviceLoadStatus, [&] { ++loadSteps; });
    bool listedInTheWait = false;
    // The stand-in does not leave on the exit request: the wait runs until its bound.
    QTimer::singleShot(0, [&] {
        OperationInterface::instance();
        Model::DeviceList::instance()->append(device);
        client->CallBackCompleteConnectAllController(client.get(), EventArgs(13));
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (device->getDeviceOnlineFlag())
            listedInTheWait = true;
    });
    poll.start(20);
    OperationInterface::deleteInstance();
    EXPECT_TRUE(middle->closeServer());
    poll.stop();
    EXPECT_TRUE(listedInTheWait);
    EXPECT_EQ(loadSteps, 0);
    EXPECT_TRUE(device->getDeviceProcessDetail().isEmpty());
    ControlConfig::instance()->setServerProxy(nullptr);
}

// A finished read leaves the device's document in the online folder, under the device's
// address; with no online folder set it leaves none anywhere (not beside the program).
TEST_F(ServerHalf, aFinishedReadKeepsItsDocumentInTheOnlineFolderOnly)
{
    QTemporaryDir work;
    QTemporaryDir online;
    ASSERT_TRUE(work.isValid() && online.isValid());
    const QString before = QDir::currentPath();
    const QString folderBefore = ControlConfig::instance()->onlineDeviceFolder();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const QString ip = QStringLiteral("10.9.8.7");
    for (const bool withFolder : {false, true}) {
        ControlConfig::instance()->setOnlineBraskelFilePath(withFolder ? online.path() : QString());
        auto contents = std::make_shared<Model::Device>(0x7506);
        contents->setIPAddress(ip);
        EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success) << withFolder;
        EXPECT_EQ(QFileInfo::exists(online.filePath(ip + '/' + ip + ".json")), withFolder);
        EXPECT_TRUE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << withFolder;
    }
    ControlConfig::instance()->setOnlineBraskelFilePath(folderBefore);
    QDir::setCurrent(before);
}

// The read hooks of the window tests refuse what the layer would never do (a device the
// model does not hold, one the server does not list, a step the read does not report) and
// leave the device as it was; otherwise the device is online and loading, or stays ready.
TEST_F(ServerHalf, aBegunReadShowsItsStepsAndIsRefusedForWhatNoReadReports)
{
    const QString ip = QStringLiteral("10.2.3.4");
    struct Case
    {
        const char* what;
        bool inModel, listed, ready;
        int steps;
        bool accepted;
    };
    const Case cases[] = {
        {"a device the model does not hold", false, true, false, 0, false},
        {"a device the server does not list", true, false, false, 1, false},
        {"a step before the first", true, true, false, -1, false},
        {"a step past the last", true, true, false, 4, false},
        {"begun", true, true, false, 0, true},
        {"three steps done", true, true, false, 3, true},
        {"a ready device", true, true, true, 2, true},
    };
    for (const Case& c : cases) {
        auto device = std::make_shared<Model::Device>(0x7506);
        device->setIPAddress(ip);
        if (c.inModel)
            Model::DeviceList::instance()->append(device);
        if (c.listed)
            control::testing::setListedDevice(ip, QStringLiteral("SN07"), true);
        // A ready device is one whose read has ended, as the layer makes it ready.
        if (c.ready) {
            auto contents = std::make_shared<Model::Device>(0x7506);
            contents->setIPAddress(ip);
            contents->setSN(QStringLiteral("SN07"));
            ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success) << c.what;
            ASSERT_EQ(device->getDeviceStatus(), 1) << c.what;
        }
        // A read that has begun shows its steps done, a quarter each; otherwise the device
        // shows what it showed before.
        const int progress = c.accepted && !c.ready ? c.steps * 25 : int(device->getDeivceTotalProgress());
        const auto detailBefore = device->getDeviceProcessDetail();
        int loadSignals = 0;
        QObject::connect(device.get(), &Model::Device::signal_updateDeviceLoadStatus, [&] { ++loadSignals; });

        EXPECT_EQ(control::testing::beginDeviceRead(ip, c.steps), c.accepted) << c.what;
        EXPECT_EQ(device->getDeviceOnlineFlag(), c.accepted) << c.what;
        EXPECT_EQ(device->getDeviceStatus(), c.ready ? 1 : 0) << c.what;
        EXPECT_EQ(int(device->getDeivceTotalProgress()), progress) << c.what;
        if (!c.accepted || c.ready) {
            EXPECT_EQ(loadSignals, 0) << c.what;
            EXPECT_EQ(device->getDeviceProcessDetail().size(), detailBefore.size()) << c.what;
        } else {
            ASSERT_EQ(device->getDeviceProcessDetail().size(), 1) << c.what;
            EXPECT_EQ(device->getDeviceProcessDetail().front()[3], c.steps) << c.what;
            EXPECT_EQ(device->getDeviceProcessDetail().front()[4], 4) << c.what;
        }
        control::testing::dropListedDevice(ip);
        Model::DeviceList::instance()->remove(device);
    }
}

// A device that leaves the server's list is offline and keeps what it showed; listed again,
// it is read again: online, a ready device stays ready while it is read, and the read's end
// makes it synchronised once more, also after a read that failed.
TEST_F(ServerHalf, aDeviceDroppedFromTheListAndListedAgainIsReadAgain)
{
    const QString ip = QStringLiteral("10.2.3.5");
    const QString sn = QStringLiteral("SN08");
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(ip);
    Model::DeviceList::instance()->append(device);
    device->setName(QStringLiteral("The model's"));
    auto contents = std::make_shared<Model::Device>(0x7506);
    contents->setIPAddress(ip);
    contents->setSN(sn);
    contents->setName(QStringLiteral("The device's"));
    // What goes to the merge is what the device holds, not the model's copy.
    QStringList announced;
    QObject context;
    QObject::connect(ControlNotify::instance(), &ControlNotify::signal_refreshDeviceInfo, &context,
                     [&](std::shared_ptr<Model::Device> fresh) { announced << fresh->getName(); });

    ASSERT_TRUE(control::testing::relistDevice(ip, sn));
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_EQ(device->getDeviceStatus(), 0);
    ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
    EXPECT_EQ(announced, QStringList{QStringLiteral("The device's")});
    EXPECT_EQ(device->getDeviceStatus(), 1);
    EXPECT_TRUE(device->isSyncDataSuccess());

    control::testing::dropListedDevice(ip);
    EXPECT_FALSE(device->getDeviceOnlineFlag());
    EXPECT_FALSE(OperationAdapter::instance()->isDeviceOnline(ip, QString()));
    EXPECT_EQ(device->getDeviceStatus(), 1);
    // Offline, its read cannot begin.
    EXPECT_FALSE(control::testing::beginDeviceRead(ip, 0));
    EXPECT_FALSE(device->getDeviceOnlineFlag());

    ASSERT_TRUE(control::testing::relistDevice(ip, sn));
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_TRUE(OperationAdapter::instance()->isDeviceOnline(ip, sn));
    EXPECT_EQ(device->getDeviceStatus(), 1);
    control::testing::failDeviceRead(ip);
    EXPECT_FALSE(device->isSyncDataSuccess());
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_EQ(device->getDeviceStatus(), 1);
    ASSERT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
    EXPECT_TRUE(device->isSyncDataSuccess());
    EXPECT_TRUE(device->getDeviceOnlineFlag());
    EXPECT_EQ(device->getDeviceStatus(), 1);
    control::testing::dropListedDevice(ip);

    // A device the model does not hold is listed, but its read does not begin.
    EXPECT_FALSE(control::testing::relistDevice(QStringLiteral("10.2.3.6"), sn));
    control::testing::dropListedDevice(QStringLiteral("10.2.3.6"));
}

// A read whose device is taken out of the list again as it is added (by a slot of the list),
// or that brought no device, ends as not found, and nothing is made ready.
TEST_F(ServerHalf, aReadWithoutADeviceInTheListEndsAsNotFound)
{
    EXPECT_EQ(control::testing::finishDeviceRead(nullptr), ControlEnum::EC_DeviceNotFound);
    EXPECT_FALSE(control::testing::readIntoList(nullptr));
    auto* list = Model::DeviceList::instance();
    QObject context;
    QObject::connect(list, &Model::DeviceList::signalDeviceAppended, &context,
                     [list](std::weak_ptr<Model::Device> added) { list->remove(added.lock()); });
    auto contents = std::make_shared<Model::Device>(0x7506);
    contents->setIPAddress(QStringLiteral("10.2.3.7"));
    EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_DeviceNotFound);
    EXPECT_EQ(list->count(), 0);
}
// Reading every listed device the model holds answers with the first read that failed.
TEST_F(ServerHalf, readingAllDevicesAnswersTheFailureOfARead)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("COM3"));
    Model::DeviceList::instance()->append(device);
    standIn.fake->failNext("data", testhelpers::FakeServer::Failure::Application);
    int callbacks = 0;
    EXPECT_NE(OperationAdapter::instance()->updateOnlineDevice([&] { ++callbacks; }), ControlEnum::EC_Success);
    EXPECT_EQ(callbacks, 1);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// A listed device is found by its address and, where both the question and the list name
// one, by its serial number too; the device read last is kept until it is reset.
TEST_F(ServerHalf, aListedDeviceIsFoundByItsAddressAndSerialNumber)
{
    const control::testing::ListedDevice named(QStringLiteral("COM21"), QStringLiteral("SN21"));
    const control::testing::ListedDevice unnamed(QStringLiteral("COM22"), QString());
    const struct
    {
        const char* ip;
        const char* sn;
        bool found;
    } cases[] = {
        {"COM21", "SN21", true}, {"COM21", "", true},  {"COM21", "SN99", false},
        {"COM22", "SN99", true}, {"COM23", "", false}, {"COM23", "SN21", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.sn);
        const QString ip = QString::fromLatin1(c.ip);
        const QString sn = QString::fromLatin1(c.sn);
        ControlStruct::ST_DeviceBaseInfo record;
        EXPECT_EQ(ControlDataManage::findDeviceBaseInfo(ip, sn, record), c.found);
        if (c.found) {
            EXPECT_EQ(record.m_strIPAddress, ip);
        }
        EXPECT_EQ(OperationAdapter::instance()->isDeviceOnline(ip, sn), c.found);
    }

    // A finished read makes its device the current one, with the record the server lists.
    auto device = std::make_shared<Model::Device>(0x7506);
    device->setIPAddress(QStringLiteral("COM21"));
    Model::DeviceList::instance()->append(device);
    auto contents = std::make_shared<Model::Device>(0x7506);
    contents->setIPAddress(QStringLiteral("COM21"));
    contents->setSN(QStringLiteral("SN21"));
    EXPECT_EQ(control::testing::finishDeviceRead(contents), ControlEnum::EC_Success);
    ControlStruct::ST_DeviceBaseInfo current;
    EXPECT_TRUE(ControlDataManage::getCurrentDeviceBaseInfo(current));
    EXPECT_EQ(current.m_strIPAddress, QStringLiteral("COM21"));
    EXPECT_EQ(current.m_strSN, QStringLiteral("SN21"));
    OperationAdapter::instance()->resetCurrentDevice();
    EXPECT_FALSE(ControlDataManage::getCurrentDeviceBaseInfo(current));
    Model::DeviceList::instance()->remove(device);
}


// The code of a transfer that failed names what failed: the server, the device's link,
// the time, a cancel, or (left) the request itself.
TEST(DeviceLinkResult, theCodeOfAFailedTransferNamesWhatFailed)
{
    using control::detail::LinkResult;
    struct Case
    {
        const char* what;
        bool sent, noLink, completed;
        int commResult, packageResult;
        ControlEnum::enum_ErrorCode code;
    };
    const Case cases[] = {
        {"not taken, no server", false, false, false, 0, 0, ControlEnum::EC_ServerNotConnected},
        {"not taken, no link to the device", false, true, false, 0, 0, ControlEnum::EC_DeviceNotFound},
        {"no completion in time", true, false, false, 0, 0, ControlEnum::EC_Timeout},
        {"the device's time-out", true, false, true, 5, 252, ControlEnum::EC_Timeout},
        {"the link closed", true, false, true, 4, 5, ControlEnum::EC_DeviceNotFound},
        {"the device taken offline", true, false, true, 4, 8, ControlEnum::EC_DeviceNotFound},
        {"the write to the link failed", true, false, true, 4, 9, ControlEnum::EC_DeviceNotFound},
        {"the link disconnected", true, false, true, 7, 246, ControlEnum::EC_DeviceNotFound},
        {"the queue refused", true, false, true, 7, 9, ControlEnum::EC_InvalidArgument},
        {"the fields refused", true, false, true, 7, 6, ControlEnum::EC_InvalidArgument},
        {"the client's requests cancelled", true, false, true, 7, 252, ControlEnum::EC_Cancelled},
        {"dropped with the server connection", true, false, true, 7, 253, ControlEnum::EC_Cancelled},
    };
    for (const Case& c : cases) {
        LinkResult result;
        result.sent = c.sent;
        result.noLink = c.noLink;
        result.completed = c.completed;
        result.commResult = c.commResult;
        result.packageResult = c.packageResult;
        EXPECT_EQ(result.errorCode(), c.code) << c.what;
    }
    LinkResult late;
    late.sent = true;
    EXPECT_EQ(late.errorText(), QStringLiteral("no answer from the device server in time"));
    // A request the server never took is not reported as one it left unanswered.
    LinkResult refused;
    EXPECT_EQ(refused.errorText(), QStringLiteral("the device server did not take the request"));

    // Without a client nothing is sent.
    control::detail::DeviceLink link(nullptr, QStringLiteral("dev1"));
    for (const LinkResult& r : {link.writeRegister(0x10, QByteArray(2, '\0')), link.readRegister(0x10, 2),
                                link.writeFile(0x10, QByteArray(2, '\0')), link.readFile(0x10, 2)}) {
        EXPECT_FALSE(r.sent);
        EXPECT_EQ(r.errorCode(), ControlEnum::EC_ServerNotConnected);
    }
}

// The server drops a device whose link went while a command was on its way: it refuses the
// command's record by its field check (the device has no port any more) and then lists no
// device. The command may or may not have reached the device, and it failed because the
// device is not found, not for an argument of its own.
TEST_F(ServerHalf, aCommandRefusedAsTheServerDropsItsDeviceFailsWithTheDeviceNotFound)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    std::atomic<int> requests{0};
    standIn.fake->onData = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request& pack) {
        standIn.fake->answerData(pack, 6, 7);
        if (requests++ == 0)
            standIn.fake->reportNoDevices();
    };
    ControlStruct::ST_DeviceBaseInfo device;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(QStringLiteral("COM3"), QString(), device));

    control::detail::CommandOperation change;
    change.modelClass = QStringLiteral("Model::Screen");
    change.objects.push_back({QStringLiteral("Model::Screen"), 0, control::kNoObjectKey});
    change.entries.emplace_back(6, any(1));
    QString error;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    bool outcomeUnknown = false;
    EXPECT_FALSE(control::detail::DeviceHalf::instance().exchange(device, 0, control::detail::CommandKind::Update,
                                                                  {change}, error, code, nullptr, &outcomeUnknown));
    EXPECT_EQ(code, ControlEnum::EC_DeviceNotFound) << error.toStdString();
    EXPECT_TRUE(outcomeUnknown);
    EXPECT_TRUE(error.contains(QStringLiteral("no link to the device"))) << error.toStdString();
    EXPECT_GE(requests.load(), 1);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// An accepted verdict names its answer's length and CRC-32: an answer of that length whose
// bytes do not match the CRC is damaged and not taken, even when it reads as an answer.
TEST_F(ServerHalf, anAnswerThatDoesNotMatchItsChecksumIsNotTaken)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    std::atomic<quint32> sequence{0};
    std::atomic<quint32> crcDamage{0};
    const auto put = [](QByteArray& bytes, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.append(char(v >> (8 * i)));
    };
    // An answer of no objects: "KA", version 1, a reserved byte, the sequence, no objects.
    const auto answerOf = [&](quint32 seq) {
        QByteArray a("KA\x01\x00", 4);
        put(a, seq, 4);
        return a + QByteArray(4, '\0');
    };
    standIn.fake->onData = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request& pack) {
        QByteArray bytes;
        if (pack.m_tgcrd.m_code == 1) {
            const QByteArray record = QByteArray::fromStdString(pack.m_tgcrd.m_data);
            quint32 seq = 0;
            for (int i = 0; i < 4 && 8 + i < record.size(); ++i)
                seq |= quint32(quint8(record[8 + i])) << (8 * i);
            sequence = seq;
        } else if (pack.m_tgcrd.m_validDataLength == control::detail::kVerdictSize) {
            const QByteArray answer = answerOf(sequence);
            const quint32 crc = control::detail::crc32(answer) ^ crcDamage;
            // Accepted, of version 2: the sequence, no reason, the answer's length and CRC.
            bytes = QByteArray("KV\x02\x01", 4);
            put(bytes, sequence, 4);
            put(bytes, 0, 2);
            put(bytes, quint32(answer.size()), 4);
            put(bytes, crc, 4);
            bytes.append(QByteArray(control::detail::kVerdictSize - bytes.size(), '\0'));
        } else {
            bytes = answerOf(sequence);
        }
        Tamsu::Proxy::Comm::Interface::ST_ProtolData_Response reply;
        reply.m_rspHeader = testhelpers::header(pack.m_requstHeader.m_label, 0);
        reply.m_rspHeader.m_strClientKey = pack.m_requstHeader.m_strClientKey;
        reply.m_rspHeader.m_packageResult = 0;
        reply.m_rspHeader.m_commResult = 1;
        reply.m_onePort_RspInfo.m_strDeviceKey = pack.m_onePort_RequstInfo.m_strDeviceKey;
        reply.m_onePort_RspInfo.m_strProtocalTag = pack.m_onePort_RequstInfo.m_strProtocalTag;
        reply.m_onePort_RspInfo.m_nPackageRWType = pack.m_onePort_RequstInfo.m_nPackageRWType;
        reply.m_tgcrd = pack.m_tgcrd;
        reply.m_tgcrd.m_data = bytes.toStdString();
        reply.m_tgcrd.m_validDataLength = std::int32_t(bytes.size());
        standIn.fake->callBack([&](auto& c) { c.send_ProtoData_Response(reply); });
    };
    ControlStruct::ST_DeviceBaseInfo device;
    ASSERT_TRUE(ControlDataManage::findDeviceBaseInfo(QStringLiteral("COM3"), QString(), device));
    control::detail::CommandOperation query;
    query.kind = control::detail::CommandKind::Query;
    query.modelClass = QStringLiteral("Model::Screen");
    query.objects.push_back({QStringLiteral("Model::Screen"), 0, control::kNoObjectKey});
    for (const quint32 damage : {0u, 0x100u}) {
        crcDamage = damage;
        QString error;
        ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
        control::detail::DeviceAnswer answer;
        const bool taken = control::detail::DeviceHalf::instance().exchange(
            device, 0, control::detail::CommandKind::Query, {query}, error, code, &answer);
        EXPECT_EQ(taken, damage == 0) << damage << ": " << error.toStdString();
        if (damage != 0) {
            EXPECT_TRUE(error.contains(QStringLiteral("checksum"))) << error.toStdString();
            EXPECT_EQ(code, ControlEnum::EC_InvalidArgument);
        }
    }
    ControlConfig::instance()->setServerProxy(nullptr);
}

// A change of an object that belongs to no device, with no device active, is refused as
// such before anything goes to the server.
TEST_F(ServerHalf, aChangeOfAnObjectOfNoDeviceIsRefusedBeforeAnyRequest)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    auto device = std::make_shared<Model::Device>(0x7506);
    auto screen = device->addScreen(true, 0, QStringLiteral("Screen1"));
    control::testing::useDeviceHalf();
    QString error;
    const std::map<Model::Screen::ParameterType, any> rename{{Model::Screen::Name, any(QStringLiteral("Wall"))}};
    EXPECT_FALSE(ControlProxyInterface::instance()->execUpdateTask(rename, screen, error));
    control::testing::useRecorder();
    EXPECT_TRUE(error.contains(QStringLiteral("belongs to no device"))) << error.toStdString();
    EXPECT_EQ(standIn.fake->count("data"), 0);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// A command whose server went after its device was found (the client is there, but not
// connected) fails as not connected; nothing went out, so its outcome is known.
TEST_F(ServerHalf, aCommandWithoutAConnectedServerFailsAsNotConnected)
{
    ASSERT_FALSE(m_client->isConnectedServer());
    ControlStruct::ST_DeviceBaseInfo device;
    device.m_strIPAddress = QStringLiteral("127.0.0.2");
    device.m_strDeviceString = QStringLiteral("dev-a");
    control::detail::CommandOperation change;
    change.modelClass = QStringLiteral("Model::Screen");
    change.objects.push_back({QStringLiteral("Model::Screen"), 0, control::kNoObjectKey});
    change.entries.emplace_back(6, any(1));
    QString error;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    bool outcomeUnknown = true;
    EXPECT_FALSE(control::detail::DeviceHalf::instance().exchange(device, 0, control::detail::CommandKind::Update,
                                                                  {change}, error, code, nullptr, &outcomeUnknown));
    EXPECT_EQ(code, ControlEnum::EC_ServerNotConnected) << error.toStdString();
    EXPECT_FALSE(outcomeUnknown);
}

// A file read the server ends as a success with fewer bytes than asked for is a failed
// read, not a short answer taken whole.
TEST_F(ServerHalf, aFileReadThatBringsFewerBytesThanAskedForFails)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    standIn.fake->onFile = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Request& pack) {
        standIn.fake->answerFileRead(pack, std::string(10, 'x'));
    };

    control::detail::DeviceLink link(client.get(), QStringLiteral("dev1"));
    const control::detail::LinkResult whole = link.readFile(0x100, 10);
    EXPECT_TRUE(whole.success) << whole.errorText().toStdString();
    EXPECT_EQ(whole.data, QByteArray(10, 'x'));
    const control::detail::LinkResult shortRead = link.readFile(0x100, 16);
    EXPECT_TRUE(shortRead.completed);
    EXPECT_FALSE(shortRead.success);
    EXPECT_TRUE(shortRead.message.contains(QStringLiteral("10 of 16"))) << shortRead.message.toStdString();
    EXPECT_EQ(standIn.fake->count("file"), 2);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// A file read the device refuses is reported as refused, not as a read that brought too
// few bytes.
TEST_F(ServerHalf, aRefusedFileReadIsNotReportedAsAShortRead)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    standIn.fake->onFile = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Request& pack) {
        standIn.fake->answerFileRead(pack, std::string(), 6, 7);
    };

    control::detail::DeviceLink link(client.get(), QStringLiteral("dev1"));
    const control::detail::LinkResult refused = link.readFile(0x100, 16);
    EXPECT_TRUE(refused.completed);
    EXPECT_FALSE(refused.success);
    EXPECT_FALSE(refused.errorText().contains(QStringLiteral("bytes"))) << refused.errorText().toStdString();
    EXPECT_TRUE(refused.errorText().contains(QStringLiteral("result 6"))) << refused.errorText().toStdString();
    EXPECT_EQ(refused.errorCode(), ControlEnum::EC_InvalidArgument);
    ControlConfig::instance()->setServerProxy(nullptr);
}

// The bytes of a file write reach the server in a temporary file. One the disk takes only
// part of, or one that cannot be opened, is a failed write: nothing is sent, and no
// part of the bytes is left behind for a later transfer.
TEST_F(ServerHalf, aFileWriteWhoseTemporaryFileCannotBeWrittenFailsAndSendsNothing)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    std::mutex mutex;
    QString sentPath;
    QByteArray sentBytes;
    standIn.fake->onFile = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolDataFile_Request& pack) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            sentPath = QString::fromStdString(pack.m_strFilePath);
            QFile file(sentPath);
            sentBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        standIn.fake->answerFileRead(pack, std::string());
    };
    control::detail::DeviceLink link(client.get(), QStringLiteral("dev1"));
    const auto failsUnsent = [&](const control::detail::LinkResult& r, const char* what) {
        EXPECT_TRUE(r.completed) << what;
        EXPECT_FALSE(r.success) << what;
        EXPECT_NE(r.errorCode(), ControlEnum::EC_Success) << what;
        // The report names the file that could not be written, not the server or the time.
        EXPECT_TRUE(r.errorText().contains(QStringLiteral("cannot write"))) << what << ": " << r.errorText().toStdString();
        const QString path = r.message.section(QLatin1Char(' '), 2);
        EXPECT_FALSE(QFileInfo(path).isFile()) << what << ": " << path.toStdString();
        EXPECT_EQ(standIn.fake->count("file"), 1) << what;
    };

    const control::detail::LinkResult whole = link.writeFile(0x100, QByteArray(64, 'a'));
    ASSERT_TRUE(whole.success) << whole.errorText().toStdString();
    QString folder;
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(sentBytes, QByteArray(64, 'a'));
        folder = QFileInfo(sentPath).absolutePath();
    }

    // A file size limit makes the disk take the first bytes only, whether they go out from
    // the write buffer (the short file) or at once (the long one). It holds for root too.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    ASSERT_GE(limit.rlim_max, rlim_t(16));
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const int size : {64, 64 * 1024}) {
        rlimit small = limit;
        small.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const control::detail::LinkResult partial = link.writeFile(0x100, QByteArray(size, 'b'));
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        failsUnsent(partial, size == 64 ? "the short file" : "the long file");
    }
    std::signal(SIGXFSZ, oldHandler);

    // A folder stands where the next temporary file goes (each write takes the next
    // number): the file cannot be opened, not even by root.
    const int last = QFileInfo(sentPath).completeBaseName().section(QLatin1Char('-'), 1).toInt();
    const QString blocked = QDir(folder).filePath(QStringLiteral("transfer-%1.bin").arg(last + 3));
    ASSERT_TRUE(QDir().mkdir(blocked));
    const control::detail::LinkResult unopened = link.writeFile(0x100, QByteArray(8, 'c'));
    failsUnsent(unopened, "no file to open");
    EXPECT_TRUE(QDir().rmdir(blocked));

    // With the way clear, the next write goes out whole.
    const control::detail::LinkResult again = link.writeFile(0x100, QByteArray(8, 'd'));
    EXPECT_TRUE(again.success) << again.errorText().toStdString();
    EXPECT_EQ(standIn.fake->count("file"), 2);
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(sentBytes, QByteArray(8, 'd'));
    }
    ControlConfig::instance()->setServerProxy(nullptr);
}

// The objects one thread makes while a test watches that are still alive. QtCore calls the
// hooks on every thread; only the watched one, which also ends the watch, looks at it.
struct ObjectWatch
{
    static std::atomic<std::thread::id>& watched()
    {
        static std::atomic<std::thread::id> thread{};
        return thread;
    }
    static ObjectWatch*& current()
    {
        static ObjectWatch* watch = nullptr;
        return watch;
    }
    ObjectWatch()
    {
        current() = this;
        watched() = std::this_thread::get_id();
        m_previous[0] = qtHookData[3];
        m_previous[1] = qtHookData[4];
        qtHookData[3] = reinterpret_cast<quintptr>(&onMade);
        qtHookData[4] = reinterpret_cast<quintptr>(&onDestroyed);
    }
    ~ObjectWatch()
    {
        qtHookData[3] = m_previous[0];
        qtHookData[4] = m_previous[1];
        watched() = std::thread::id();
        current() = nullptr;
    }
    static void onMade(QObject* object)
    {
        if (std::this_thread::get_id() == watched())
            current()->m_made.insert(object);
    }
    static void onDestroyed(QObject* object)
    {
        if (std::this_thread::get_id() == watched())
            current()->m_made.erase(object);
    }
    // Those still alive of a class.
    template<class T>
    int alive() const
    {
        int n = 0;
        for (QObject* object : m_made)
            n += qobject_cast<T*>(object) != nullptr;
        return n;
    }

    quintptr m_previous[2] = {};
    std::set<QObject*> m_made;
};

// A package the server answers and whose send then fails: the answer is the result, and
// the package is left to be retired with the others (deleted now, it would be deleted a
// second time when the retired packages are reaped).
TEST_F(ServerHalf, aTransferAnsweredBeforeItsSendFailedGivesTheAnswerAndIsNotDeletedAtOnce)
{
    testhelpers::StandInServer standIn;
    std::shared_ptr<PemoServerMessageProxy> client;
    startStandIn(standIn, client);
    if (HasFatalFailure())
        return;
    standIn.fake->onData = [&](const Tamsu::Proxy::Comm::Interface::ST_ProtolData_Request& pack) {
        standIn.fake->answerData(pack, int(BexEnum::PackageResults::ok), int(BexEnum::CommResults::ok));
        client->clientHandler()->waitIdle(5000);
        throw std::runtime_error("the call broke after its answer");
    };

    control::detail::LinkResult result;
    {
        ObjectWatch watch;
        control::detail::DeviceLink link(client.get(), QStringLiteral("dev1"));
        result = link.writeRegister(0x10, QByteArray(4, '\x01'));
        EXPECT_EQ(watch.alive<PackageBase>(), 1);
    }
    EXPECT_TRUE(result.sent);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.commResult, int(BexEnum::CommResults::ok));
    EXPECT_EQ(standIn.fake->count("data"), 1);
    ControlConfig::instance()->setServerProxy(nullptr);
}

} // namespace
