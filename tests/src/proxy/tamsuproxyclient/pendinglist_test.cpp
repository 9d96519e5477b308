// The callback server and the pending list: a Thrift test client plays the device
// server and calls the client's callback service against pending packages.
#include "callbackserverfixture.h"

#include <tamsuproxyclient/localipaddrreader.h>
#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/rpclimits.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransport.h>

#include <gtest/gtest.h>

#include <forcedwrites.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>
#include <future>
#include <unistd.h>
#include <csignal>
#include <sys/resource.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <functional>
#include <map>
#include <set>
#include <mutex>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

// Counts the completions and progress reports of packages.
class Observer
{
public:
    void watch(PackageBase *package)
    {
        QObject::connect(package, &PackageBase::CompleteRequestEvent, package, [this](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_completions[p];
        }, Qt::DirectConnection);
        QObject::connect(package, &PackageBase::signal_requestProcessEvent, package, [this](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_progress[p];
        }, Qt::DirectConnection);
    }
    int completions(PackageBase *p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_completions[p];
    }
    int progress(PackageBase *p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_progress[p];
    }

private:
    std::mutex m_mutex;
    std::map<PackageBase *, int> m_completions;
    std::map<PackageBase *, int> m_progress;
};

// The test process plays the server: its callback connections come from the server
// process.
class TestProcessAsServer : public PemoServerMessageProxy
{
public:
    qint64 serverProcess() const override { return server; }
    // The process the client takes for the server (another one: no loopback callback is
    // taken from this process).
    std::atomic<qint64> server{::getpid()};
};

class PendingList : public testhelpers::CallbackServerFixture<TestProcessAsServer>
{
protected:
    std::unique_ptr<PackageRequestReadData> pendingRead(const std::string &connectionKey = kLocalKey, int timeout = 2000)
    {
        auto package = std::make_unique<PackageRequestReadData>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, timeout,
                                                                QString(), 4);
        package->setServerConnectionKey(QString::fromStdString(connectionKey));
        m_observer.watch(package.get());
        m_handler->pushSendPackage(package.get());
        return package;
    }

    // Makes the package's completion hold the reply thread until `released` is ready; the
    // flag turns true once the thread is held there.
    static std::shared_ptr<std::atomic<bool>> holdInCompletion(PackageBase *package, std::shared_future<void> released)
    {
        auto holding = std::make_shared<std::atomic<bool>>(false);
        QObject::connect(package, &PackageBase::CompleteRequestEvent, package, [holding, released](void *, PackageBase *) {
            *holding = true;
            released.wait();
        }, Qt::DirectConnection);
        return holding;
    }

    // Holds the reply thread inside the completion of a read answered for that purpose.
    std::unique_ptr<PackageRequestReadData> holdReplyThread(std::shared_future<void> released)
    {
        auto blocker = pendingRead();
        const auto holding = holdInCompletion(blocker.get(), std::move(released));
        EXPECT_TRUE(m_server->send_ProtoData_Response(dataReply(blocker->getSerialNum(), "b")));
        EXPECT_TRUE(waitFor([&] { return holding->load(); }));
        return blocker;
    }

    ST_ProtolData_Response dataReply(quint64 label, const std::string &data)
    {
        ST_ProtolData_Response reply;
        reply.m_rspHeader = okHeader(label, "ok");
        reply.m_onePort_RspInfo.m_strDeviceKey = "dev";
        reply.m_onePort_RspInfo.m_nPackageRWType = 0;
        reply.m_tgcrd.m_data = data;
        reply.m_tgcrd.m_validDataLength = static_cast<int>(data.size());
        return reply;
    }

    // A connection to the callback service from another loopback address of this process,
    // as a second server on that address makes one.
    std::unique_ptr<ProxyForClientClient> connectFrom(const char *address)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return nullptr;
        sockaddr_in local{};
        local.sin_family = AF_INET;
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(m_callbackServer->getPort());
        if (::inet_pton(AF_INET, address, &local.sin_addr) != 1
            || ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr) != 1
            || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0) {
            ::close(fd);
            return nullptr;
        }
        const auto config = Tamsu::makeRpcConfiguration();
        auto socket = std::make_shared<apache::thrift::transport::TSocket>(fd, config);
        auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket, config);
        auto binary = std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport);
        return std::make_unique<ProxyForClientClient>(
            std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(binary, Tamsu::kMonitorServiceName));
    }

    Observer m_observer;
};

TEST_F(PendingList, aDataReplyCompletesItsPackageOnceWithItsData)
{
    auto package = pendingRead();
    auto other = pendingRead();
    EXPECT_TRUE(m_server->send_ProtoData_Response(dataReply(package->getSerialNum(), "\x01\x02\x03\x04")));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(package.get()) == 1; }));
    EXPECT_EQ(package->data(), QByteArray("\x01\x02\x03\x04"));
    EXPECT_TRUE(package->isPackageSuccess());
    // A second answer with the same label finds nothing: logged and dropped.
    m_server->send_ProtoData_Response(dataReply(package->getSerialNum(), "\x09"));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(package.get()), 1);
    EXPECT_EQ(package->data(), QByteArray("\x01\x02\x03\x04"));
    EXPECT_EQ(m_observer.completions(other.get()), 0);
    EXPECT_TRUE(m_handler->isPending(other.get()));
    m_handler->removePackage(other.get());
}

TEST_F(PendingList, progressThenFinalAndCombinationMembers)
{
    auto package = pendingRead();
    ST_ProtolDataDoing_Response doing;
    doing.m_rspHeader = okHeader(package->getSerialNum(), "ok");
    doing.m_process = 50;
    EXPECT_TRUE(m_server->send_ProtoDataDoing_Response(doing));
    ASSERT_TRUE(waitFor([&] { return m_observer.progress(package.get()) == 1; }));
    EXPECT_EQ(package->getReserved2(), 50);
    EXPECT_EQ(m_observer.completions(package.get()), 0);
    m_server->send_ProtoData_Response(dataReply(package->getSerialNum(), "ab"));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(package.get()) == 1; }));

    auto first = pendingRead();
    auto second = pendingRead();
    for (PackageBase *member : {static_cast<PackageBase *>(first.get()), static_cast<PackageBase *>(second.get())}) {
        ST_ProtolData_Response reply = dataReply(member->getSerialNum(), "m");
        reply.__set_m_bIsSubPackageOfCombination(1);
        EXPECT_TRUE(m_server->send_ProtoData_Response(reply));
    }
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(first.get()) == 1 && m_observer.completions(second.get()) == 1; }));
    EXPECT_EQ(first->data(), QByteArray("m"));
    EXPECT_EQ(m_handler->pendingCount(), 0u);
}

TEST_F(PendingList, aRejectedCombinationCompletesEveryMember)
{
    auto first = pendingRead();
    auto second = pendingRead();
    m_handler->registerCombination(777, {first->getSerialNum(), second->getSerialNum()}, kLocalKey);
    ST_CombinationPackage_Response rejection;
    rejection.m_rspHeader = okHeader(777, "ok");
    rejection.m_rspHeader.m_packageResult = 6;
    rejection.m_rspHeader.m_commResult = 7;
    rejection.m_rspHeader.m_ackResult = 255;
    EXPECT_TRUE(m_server->send_CombinationPackage_Response(rejection));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(first.get()) == 1 && m_observer.completions(second.get()) == 1; }));
    EXPECT_EQ(static_cast<int>(first->getPackResult()), 6);
    EXPECT_FALSE(second->isPackageSuccess());
}

// A rejection of a combination from another server than the one it went to is refused
// and leaves the combination to its own server's rejection.
TEST_F(PendingList, aCombinationRejectedByAnotherServerWaitsForItsOwn)
{
    const std::string otherKey = "127.0.0.2_18951";
    ServerConnectionManager::instance().insertConnection(otherKey, std::make_shared<ServerConnection>());
    auto member = pendingRead(otherKey);
    m_handler->registerCombination(779, {member->getSerialNum()}, otherKey);
    ST_CombinationPackage_Response rejection;
    rejection.m_rspHeader = okHeader(779, "ok");
    rejection.m_rspHeader.m_packageResult = 6;
    rejection.m_rspHeader.m_commResult = 7;
    rejection.m_rspHeader.m_ackResult = 255;
    EXPECT_FALSE(m_server->send_CombinationPackage_Response(rejection));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(member.get()), 0);

    const auto own = connectFrom("127.0.0.2");
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->send_CombinationPackage_Response(rejection));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(member.get()) == 1; }));
    EXPECT_EQ(static_cast<int>(member->getPackResult()), 6);
}

TEST_F(PendingList, cancellationAndResetCompleteWithTheCancelTripleAndDeleteNothing)
{
    auto dropped = pendingRead();
    auto elsewhere = pendingRead("127.0.0.2_18951");
    m_handler->removeSendPackage(kLocalKey);
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(dropped.get()) == 1; }));
    EXPECT_EQ(dropped->getAckCode(), 255u);
    EXPECT_EQ(dropped->getCommResult(), BexEnum::CommResults::forcedCancel);
    EXPECT_EQ(dropped->getPackResult(), BexEnum::PackageResults::cancel);
    EXPECT_EQ(m_observer.completions(elsewhere.get()), 0);

    // Initalize cancels too: the owner still holds a live package afterwards.
    m_proxy->Initalize();
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(elsewhere.get()) == 1; }));
    EXPECT_EQ(elsewhere->getPackResult(), BexEnum::PackageResults::cancel);
    EXPECT_EQ(m_handler->pendingCount(), 0u);
}

// A package that a dropped connection took off the list stays the reply thread's until
// its cancellation is applied: an owner that removes it meanwhile (a failed send does)
// waits for that, and may then delete it.
TEST_F(PendingList, removingAPackageWhoseCancellationIsStillQueuedWaitsForIt)
{
    auto first = pendingRead();
    auto second = pendingRead();
    // The reply thread is held inside the first cancellation; the second is queued behind it.
    std::promise<void> release;
    const auto holding = holdInCompletion(first.get(), release.get_future().share());
    m_handler->removeSendPackage(kLocalKey);
    ASSERT_TRUE(waitFor([&] { return holding->load(); }));

    std::atomic<bool> returned{false};
    int completedWhenReturned = -1;
    std::thread owner([&] {
        m_handler->removePackage(second.get());
        completedWhenReturned = m_observer.completions(second.get());
        returned = true;
    });
    EXPECT_FALSE(waitFor([&] { return returned.load(); }, 300)) << "the owner went on while the cancellation was queued";
    release.set_value();
    owner.join();
    EXPECT_EQ(completedWhenReturned, 1);
    EXPECT_EQ(second->getCommResult(), BexEnum::CommResults::forcedCancel);
}

// The tests read a package's state once waitIdle returns: it must not return while the
// reply thread is still inside a completion.
TEST_F(PendingList, theReplyThreadIsNotIdleWhileItCompletesAPackage)
{
    std::promise<void> release;
    const auto blocker = holdReplyThread(release.get_future().share());
    EXPECT_FALSE(m_handler->waitIdle(200));
    release.set_value();
    EXPECT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(blocker.get()), 1);
}

TEST_F(PendingList, aReplyFromAnotherServersAddressChangesNothing)
{
    // Sent to the server on 127.0.0.2; the answer comes from 127.0.0.1.
    auto package = pendingRead("127.0.0.2_18951");
    m_server->send_ProtoData_Response(dataReply(package->getSerialNum(), "forged"));
    ST_ServerConnectStatus_Response status;
    status.m_connectionKey = "127.0.0.2_18951";
    status.m_serverStatus = false;
    EXPECT_FALSE(m_server->send_ServerConnectStatus_Response(status));
    // The rejection of a combination sent to the server on 127.0.0.2.
    auto member = pendingRead("127.0.0.2_18951");
    m_handler->registerCombination(778, {member->getSerialNum()}, "127.0.0.2_18951");
    ST_CombinationPackage_Response rejection;
    rejection.m_rspHeader = okHeader(778, "ok");
    rejection.m_rspHeader.m_packageResult = 6;
    EXPECT_FALSE(m_server->send_CombinationPackage_Response(rejection));
    // A registration answer nobody asked for.
    ST_Register_Response login;
    login.m_rspHeader = okHeader(1, "ok");
    login.m_strConnectionKey = kLocalKey;
    EXPECT_FALSE(m_server->send_Login_Response(login));
    // A logout from the registration with the server on 127.0.0.2.
    m_proxy->insertRegistedServer("127.0.0.2_18951", true);
    ST_UnRegister_Response logout;
    logout.m_rspHeader = okHeader(1, "ok");
    logout.m_strConnectionKey = "127.0.0.2_18951";
    EXPECT_FALSE(m_server->send_Logout_Response(logout));
    std::set<std::string> registered;
    m_proxy->getRegistedOtherServerConnKeys(registered);
    EXPECT_EQ(registered.count("127.0.0.2_18951"), 1u);
    m_proxy->removeRegistedServer("127.0.0.2_18951");
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(package.get()), 0);
    EXPECT_TRUE(m_handler->isPending(package.get()));
    EXPECT_EQ(m_observer.completions(member.get()), 0);
    EXPECT_TRUE(m_handler->isPending(member.get()));
    EXPECT_FALSE(m_proxy->isRegisted());
    m_handler->removePackage(package.get());
    m_handler->removePackage(member.get());
}

// The local server's device list names the servers its devices are reached through: a
// remote server connection that no device names any more is dropped, with what waits on
// it; one still named stays.
TEST_F(PendingList, aDeviceListDropsTheRemoteServersNoDeviceIsListedUnder)
{
    const std::string named = "127.0.0.2_18951";
    const std::string unnamed = "127.0.0.3_18951";
    for (const std::string &key : {named, unnamed}) {
        ServerConnectionManager::instance().insertConnection(key, std::make_shared<ServerConnection>());
        m_proxy->insertRegistedServer(key, true);
    }
    auto onNamed = pendingRead(named);
    auto onUnnamed = pendingRead(unnamed);

    ST_AutoReportAllDevicesComplete_Response report;
    report.m_rspHeader = okHeader(0, "ok");
    ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = "remote1";
    port.m_netCardList = {"127.0.0.2"};
    ST_Cascade_Data cascade;
    cascade.m_strCascadeDevKey = "remote1";
    port.m_cascadelist.push_back(cascade);
    report.m_deviceDataList.m_list_deviceData.push_back(port);
    EXPECT_TRUE(m_server->send_AutoReportAllDevices_Response(report));

    ASSERT_TRUE(waitFor([&] { return m_observer.completions(onUnnamed.get()) == 1; }));
    EXPECT_EQ(onUnnamed->getPackResult(), BexEnum::PackageResults::cancel);
    EXPECT_FALSE(ServerConnectionManager::instance().findConnection(unnamed));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_TRUE(ServerConnectionManager::instance().findConnection(named));
    EXPECT_EQ(m_observer.completions(onNamed.get()), 0);
    EXPECT_TRUE(m_handler->isPending(onNamed.get()));
    EXPECT_TRUE(m_proxy->equipmentTable().contains(QStringLiteral("remote1")));
    m_handler->removePackage(onNamed.get());
}

// Every link type of the interface, the last (IPC) included, reaches the device table;
// a number outside them leaves the record's default.
TEST_F(PendingList, aDeviceListKeepsEachKnownLinkTypeOfItsDevices)
{
    struct Case { const char *key; int linkType; int listed; };
    const Case cases[] = {{"lan", 0, 0}, {"usb", 1, 1}, {"com", 2, 2}, {"ipc", 3, 3}, {"odd", 4, 0}};
    ST_AutoReportAllDevicesComplete_Response report;
    report.m_rspHeader = okHeader(0, "ok");
    for (const Case &c : cases) {
        ST_OneDeviceInfoPort_Data port;
        port.m_strDeviceKey = c.key;
        port.m_netCardList = {"127.0.0.1"};
        ST_Cascade_Data cascade;
        cascade.m_strCascadeDevKey = c.key;
        cascade.m_linkType = static_cast<EN_LinkType::type>(c.linkType);
        port.m_cascadelist.push_back(cascade);
        report.m_deviceDataList.m_list_deviceData.push_back(port);
    }
    EXPECT_TRUE(m_server->send_AutoReportAllDevices_Response(report));
    ASSERT_TRUE(waitFor([&] { return m_proxy->equipmentTable().size() == int(std::size(cases)); }));
    const QMap<QString, EquipmentInfo> table = m_proxy->equipmentTable();
    for (const Case &c : cases)
        EXPECT_EQ(table.value(QString::fromLatin1(c.key)).m_nLinkType, c.listed) << c.key;
}

// Only a callback on loopback is checked for the server process: a server on another
// machine calls from its own address.
TEST_F(PendingList, aCallbackFromARemoteServersAddressIsTakenWithoutTheServerProcess)
{
    std::set<std::string> addresses;
    LocalIpAddrReader::readLocalIpSet(addresses);
    addresses.erase("127.0.0.1");
    if (addresses.empty())
        GTEST_SKIP() << "no address but loopback to call from";
    const std::string remote = *addresses.begin();
    const std::string key = remote + "_18951";
    ServerConnectionManager::instance().insertConnection(key, std::make_shared<ServerConnection>());
    m_proxy->server = 0; // no process of this machine is the server
    auto package = pendingRead(key);
    std::unique_ptr<ProxyForClientClient> remoteServer = connectToCallbacks(remote);
    EXPECT_TRUE(remoteServer->send_ProtoData_Response(dataReply(package->getSerialNum(), "far")));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(package.get()) == 1; }));
    EXPECT_EQ(package->data(), QByteArray("far"));
}

TEST_F(PendingList, connectionsFromAddressesWithoutServerConnectionAreClosed)
{
    ServerConnectionManager::instance().releaseConnectionMap();
    auto package = pendingRead();
    std::unique_ptr<ProxyForClientClient> stranger = connectToCallbacks();
    EXPECT_ANY_THROW(stranger->send_ProtoData_Response(dataReply(package->getSerialNum(), "x")));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(package.get()), 0);
    m_handler->removePackage(package.get());
}

// Without a known server process nobody on loopback may answer in its place, not even a
// program that holds a loopback server connection.
TEST_F(PendingList, loopbackConnectionsAreClosedWhileNoServerProcessIsKnown)
{
    m_server.reset();
    m_proxy->server = 0;
    auto package = pendingRead();
    std::unique_ptr<ProxyForClientClient> local = connectToCallbacks();
    EXPECT_ANY_THROW(local->send_ProtoData_Response(dataReply(package->getSerialNum(), "x")));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(package.get()), 0);
    m_handler->removePackage(package.get());
}

// A callback connection made while the server connection stood stays open after that
// connection is gone, but every reply on it is answered false and completes nothing.
TEST_F(PendingList, repliesAfterTheServerConnectionWentAreRefused)
{
    auto package = pendingRead();
    const auto label = static_cast<int>(package->getSerialNum());
    // The connection is taken in (and its address checked) at its first call.
    ST_HandShake_Response handshake;
    handshake.m_rspHeader = okHeader(1, "ok");
    ASSERT_TRUE(m_server->send_HandShake_Response(handshake));
    ServerConnectionManager::instance().releaseConnectionMap();
    // Each reply names the pending package.
    const auto forPackage = [&](auto reply) {
        reply.m_rspHeader = okHeader(package->getSerialNum(), "ok");
        return reply;
    };
    const auto file = forPackage(ST_ProtolDataFile_Response());
    const auto image = forPackage(ST_ProtolDataImage_Response());
    const auto doing = forPackage(ST_ProtolDataDoing_Response());
    const auto imageDoing = forPackage(ST_ProtolDataImageDoing_Response());
    const auto combination = forPackage(ST_CombinationPackage_Response());
    const auto address = forPackage(ST_ModifyDeviceIp_Response());
    // The server's own connection key: what a server that may speak for it sends.
    ST_UnRegister_Response logout;
    logout.m_rspHeader = okHeader(1, "ok");
    logout.m_strConnectionKey = kLocalKey;
    ST_ServerConnectStatus_Response status;
    status.m_connectionKey = kLocalKey;
    status.m_serverStatus = false;
    const std::vector<std::pair<const char *, std::function<bool()>>> replies = {
        {"data", [&] { return m_server->send_ProtoData_Response(dataReply(package->getSerialNum(), "x")); }},
        {"data progress", [&] { return m_server->send_ProtoDataDoing_Response(doing); }},
        {"file", [&] { return m_server->send_ProtoDataFile_Response(file); }},
        {"image", [&] { return m_server->send_ProtoDataImage_Response(image); }},
        {"image progress", [&] { return m_server->send_ProtoDataImageDoing_Response(imageDoing); }},
        {"combination", [&] { return m_server->send_CombinationPackage_Response(combination); }},
        {"device address", [&] { return m_server->send_ModifyDeviceIp_Response(address); }},
        {"logout", [&] { return m_server->send_Logout_Response(logout); }},
        {"server status", [&] { return m_server->send_ServerConnectStatus_Response(status); }},
    };
    for (const auto &reply : replies)
        EXPECT_FALSE(reply.second()) << reply.first << " for label " << label;
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(package.get()), 0);
    EXPECT_EQ(m_observer.progress(package.get()), 0);
    m_handler->removePackage(package.get());
}

// The server learns from the answer to a progress or final transfer reply whether the
// client still waits for it.
TEST_F(PendingList, transferRepliesForALabelNobodyWaitsForAreAnsweredFalse)
{
    auto other = pendingRead();
    const quint64 label = other->getSerialNum() + 1000;
    ST_ProtolDataDoing_Response doing;
    doing.m_rspHeader = okHeader(label, "ok");
    ST_ProtolDataFileDoing_Response fileDoing;
    fileDoing.m_rspHeader = okHeader(label, "ok");
    ST_ProtolDataImageDoing_Response imageDoing;
    imageDoing.m_rspHeader = okHeader(label, "ok");
    ST_ProtolDataFile_Response file;
    file.m_rspHeader = okHeader(label, "ok");
    ST_ProtolDataImage_Response image;
    image.m_rspHeader = okHeader(label, "ok");
    const std::vector<std::pair<const char *, std::function<bool()>>> replies = {
        {"data progress", [&] { return m_server->send_ProtoDataDoing_Response(doing); }},
        {"file progress", [&] { return m_server->send_ProtoDataFileDoing_Response(fileDoing); }},
        {"image progress", [&] { return m_server->send_ProtoDataImageDoing_Response(imageDoing); }},
        {"file", [&] { return m_server->send_ProtoDataFile_Response(file); }},
        {"image", [&] { return m_server->send_ProtoDataImage_Response(image); }},
    };
    for (const auto &reply : replies)
        EXPECT_FALSE(reply.second()) << reply.first;
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(other.get()), 0);
    EXPECT_EQ(m_observer.progress(other.get()), 0);
    EXPECT_TRUE(m_handler->isPending(other.get()));
    m_handler->removePackage(other.get());
}

// Once a read's final reply is taken, the read waits for nothing more: a repeated final
// reply or a late progress reply is refused even before the first one has been handled.
TEST_F(PendingList, repliesAfterAReadsFinalReplyAreRefusedWhileItIsStillQueued)
{
    // The reply thread is held inside another package's completion.
    std::promise<void> release;
    auto blocker = holdReplyThread(release.get_future().share());
    if (HasFailure()) {
        release.set_value();
        return;
    }

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("read.bin"));
    auto read = std::make_unique<PackageRequestReadFile>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(),
                                                         3, target);
    read->setServerConnectionKey(QString::fromStdString(kLocalKey));
    m_observer.watch(read.get());
    m_handler->pushSendPackage(read.get());
    ST_ProtolDataFile_Response last;
    last.m_rspHeader = okHeader(read->getSerialNum(), "ok");
    last.m_tgcrd.m_data = "abc";
    bool firstAnswer = false;
    bool repeatAnswer = true;
    bool progressAnswer = true;
    {
        // Released whatever happens, or the fixture's tear-down waits on the held thread.
        std::shared_ptr<void> releaseAtEnd(nullptr, [&](void *) { release.set_value(); });
        firstAnswer = m_server->send_ProtoDataFile_Response(last);
        last.m_tgcrd.m_data = "xyz";
        repeatAnswer = m_server->send_ProtoDataFile_Response(last);
        ST_ProtolDataFileDoing_Response chunk;
        chunk.m_rspHeader = okHeader(read->getSerialNum(), "ok");
        chunk.__set_m_tgcrd(ST_ProtoData_ThirdGenerationComm());
        chunk.m_tgcrd.m_data = "late";
        progressAnswer = m_server->send_ProtoDataFileDoing_Response(chunk);
    }
    EXPECT_TRUE(firstAnswer);
    EXPECT_FALSE(repeatAnswer);
    EXPECT_FALSE(progressAnswer);
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(read.get()) == 1; }));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(read.get()), 1);
    EXPECT_EQ(m_observer.progress(read.get()), 0);
    EXPECT_TRUE(read->isPackageSuccess());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("abc"));
}

// A final file or image reply, as a server sends it for a read of the device's bytes
// (marked as not local), writes its bytes to the read's target and takes the read off the
// pending list: the read completes once, and the same reply again is answered false and
// completes nothing more.
TEST_F(PendingList, aFinalTransferReplyTakesItsReadOffThePendingList)
{
    QTemporaryDir dir;
    PackageRequestReadFile file(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(), 3,
                                dir.filePath(QStringLiteral("file.bin")));
    PackageRequestReadImage image(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(), 3,
                                  dir.filePath(QStringLiteral("image.bin")), QByteArray(), QImage::Format_RGB32);
    ST_ProtolDataFile_Response fileLast;
    fileLast.m_rspHeader = okHeader(file.getSerialNum(), "ok");
    fileLast.m_tgcrd.m_data = "abc";
    fileLast.__set_m_bIsRequestLocalDevice(false);
    ST_ProtolDataImage_Response imageLast;
    imageLast.m_rspHeader = okHeader(image.getSerialNum(), "ok");
    imageLast.m_tgcrd.m_data = "abc";
    imageLast.__set_m_bIsRequestLocalDevice(false);
    struct Read
    {
        const char *kind;
        PackageBase *package;
        QString target;
        std::function<bool()> sendLast;
    };
    const std::vector<Read> reads = {
        {"file", &file, file.fileNameWithPath(), [&] { return m_server->send_ProtoDataFile_Response(fileLast); }},
        {"image", &image, image.getFileNameWithPath(), [&] { return m_server->send_ProtoDataImage_Response(imageLast); }},
    };
    for (const Read &read : reads) {
        const char *const kind = read.kind;
        PackageBase *const package = read.package;
        const auto &sendLast = read.sendLast;
        package->setServerConnectionKey(QString::fromStdString(kLocalKey));
        m_observer.watch(package);
        m_handler->pushSendPackage(package);
        EXPECT_TRUE(sendLast()) << kind;
        ASSERT_TRUE(waitFor([&] { return m_observer.completions(package) == 1; })) << kind;
        ASSERT_TRUE(m_handler->waitIdle(5000));
        EXPECT_FALSE(m_handler->isPending(package)) << kind;
        EXPECT_TRUE(package->isPackageSuccess()) << kind;
        QFile written(read.target);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << kind;
        EXPECT_EQ(written.readAll(), QByteArray("abc")) << kind;
        EXPECT_FALSE(sendLast()) << kind;
        ASSERT_TRUE(m_handler->waitIdle(5000));
        EXPECT_EQ(m_observer.completions(package), 1) << kind;
        m_handler->removePackage(package);
    }
}

// A reply that was queued while its owner removed the package is dropped when its turn
// comes: the owner may have deleted the package by then.
TEST_F(PendingList, aReplyQueuedBeforeItsPackageWasRemovedIsDropped)
{
    // The reply thread is held inside another package's completion.
    std::promise<void> release;
    auto blocker = holdReplyThread(release.get_future().share());
    if (HasFailure()) {
        release.set_value();
        return;
    }

    auto read = pendingRead();
    {
        // Released whatever happens, or the fixture's tear-down waits on the held thread.
        std::shared_ptr<void> releaseAtEnd(nullptr, [&](void *) { release.set_value(); });
        EXPECT_TRUE(m_server->send_ProtoData_Response(dataReply(read->getSerialNum(), "late")));
        m_handler->removePackage(read.get());
    }
    ASSERT_TRUE(m_handler->waitIdle(5000));
    EXPECT_EQ(m_observer.completions(blocker.get()), 1);
    EXPECT_EQ(m_observer.completions(read.get()), 0);
    EXPECT_TRUE(read->data().isEmpty());
    EXPECT_EQ(m_handler->pendingCount(), 0u);
}

TEST_F(PendingList, aReadFileGoesIntoAFreshFileAndAFailedTransferLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("read.bin"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that must not be appended to");
    }
    auto read = std::make_unique<PackageRequestReadFile>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(),
                                                         6, target);
    read->setServerConnectionKey(QString::fromStdString(kLocalKey));
    m_observer.watch(read.get());
    m_handler->pushSendPackage(read.get());
    const int forcedBefore = tiventest::forcedWrites().load();
    ST_ProtolDataFileDoing_Response chunk;
    chunk.m_rspHeader = okHeader(read->getSerialNum(), "ok");
    chunk.m_process = 50;
    chunk.__set_m_tgcrd(ST_ProtoData_ThirdGenerationComm());
    chunk.m_tgcrd.m_data = "abc";
    EXPECT_TRUE(m_server->send_ProtoDataFileDoing_Response(chunk));
    ST_ProtolDataFile_Response last;
    last.m_rspHeader = okHeader(read->getSerialNum(), "ok");
    last.m_tgcrd.m_data = "def";
    EXPECT_TRUE(m_server->send_ProtoDataFile_Response(last));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(read.get()) == 1; }));
    EXPECT_TRUE(read->isPackageSuccess());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("abcdef"));
    written.close();
    // The device still holds what was read: the file is not forced to the disk, which
    // would wait for whatever else the system has to write.
    EXPECT_EQ(tiventest::forcedWrites().load(), forcedBefore);

    // A transfer cancelled half way leaves the file of the last good one.
    auto again = std::make_unique<PackageRequestReadFile>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000, QString(),
                                                          6, target);
    again->setServerConnectionKey(QString::fromStdString(kLocalKey));
    m_observer.watch(again.get());
    m_handler->pushSendPackage(again.get());
    chunk.m_rspHeader = okHeader(again->getSerialNum(), "ok");
    chunk.m_tgcrd.m_data = "XYZ";
    EXPECT_TRUE(m_server->send_ProtoDataFileDoing_Response(chunk));
    ASSERT_TRUE(m_handler->waitIdle(5000));
    m_handler->removeAllSendPackage();
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(again.get()) == 1; }));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("abcdef"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("read.bin")})
        << "the cancelled transfer's part is gone";
}

// The file system refuses part of a read transfer (a full disk, here a limit on the
// file size): the transfer fails, also when later writes succeed, and the target keeps
// what it held.
TEST_F(PendingList, aReadFileThatCannotBeWrittenFailsAndKeepsTheOldFile)
{
    struct Row
    {
        const char *name;
        std::string progress;
        std::string last;
        bool liftBeforeTheLast; // the limit goes before the final answer
    };
    const Row rows[] = {
        {"the bytes kept back fail at the end", "abc", "def", false},
        {"the last chunk fails", "abc", std::string(40000, 'y'), false},
        {"an earlier chunk fails, the last one succeeds", std::string(40000, 'x'), "def", true},
    };
    // The observer counts by address: every package lives to the end, so that none takes
    // the address (and the count) of an earlier one.
    std::vector<std::unique_ptr<PackageRequestReadFile>> packages;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("read.bin"));
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        packages.push_back(std::make_unique<PackageRequestReadFile>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000,
                                                                    QString(), 0, target));
        PackageRequestReadFile *read = packages.back().get();
        read->setServerConnectionKey(QString::fromStdString(kLocalKey));
        m_observer.watch(read);
        m_handler->pushSendPackage(read);

        struct rlimit before {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 4;
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto lift = [&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldSignal);
        };
        ST_ProtolDataFileDoing_Response chunk;
        chunk.m_rspHeader = okHeader(read->getSerialNum(), "ok");
        chunk.m_process = 50;
        chunk.__set_m_tgcrd(ST_ProtoData_ThirdGenerationComm());
        chunk.m_tgcrd.m_data = row.progress;
        EXPECT_TRUE(m_server->send_ProtoDataFileDoing_Response(chunk));
        if (row.liftBeforeTheLast) {
            ASSERT_TRUE(m_handler->waitIdle(5000));
            lift();
        }
        ST_ProtolDataFile_Response last;
        last.m_rspHeader = okHeader(read->getSerialNum(), "ok");
        last.m_tgcrd.m_data = row.last;
        EXPECT_TRUE(m_server->send_ProtoDataFile_Response(last));
        const bool completed = waitFor([&] { return m_observer.completions(read) == 1; });
        lift();
        ASSERT_TRUE(completed);
        EXPECT_FALSE(read->isPackageSuccess());
        EXPECT_EQ(read->getPackResult(), BexEnum::PackageResults::fileWriteFailure);
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("read.bin")});
    }

    // A target in a folder that is not there cannot be written at all.
    QTemporaryDir dir;
    packages.push_back(std::make_unique<PackageRequestReadFile>(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 2000,
                                                                QString(), 0, dir.filePath(QStringLiteral("missing/read.bin"))));
    PackageRequestReadFile *read = packages.back().get();
    read->setServerConnectionKey(QString::fromStdString(kLocalKey));
    m_observer.watch(read);
    m_handler->pushSendPackage(read);
    ST_ProtolDataFile_Response last;
    last.m_rspHeader = okHeader(read->getSerialNum(), "ok");
    last.m_tgcrd.m_data = "abc";
    EXPECT_TRUE(m_server->send_ProtoDataFile_Response(last));
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(read) == 1; }));
    EXPECT_EQ(read->getPackResult(), BexEnum::PackageResults::fileWriteFailure);
}

TEST_F(PendingList, aPackageWithoutAnyReplyCompletesWithATimeOutAfterItsDeadline)
{
    auto package = pendingRead(kLocalKey, 0);
    ASSERT_TRUE(waitFor([&] { return m_observer.completions(package.get()) == 1; },
                        TamsuProxyClientHandler::kCompletionMarginMs + 5000));
    EXPECT_EQ(package->getCommResult(), BexEnum::CommResults::timeout);
    EXPECT_EQ(package->getPackResult(), BexEnum::PackageResults::timeOut);
    EXPECT_EQ(m_handler->pendingCount(), 0u);
}

} // namespace
