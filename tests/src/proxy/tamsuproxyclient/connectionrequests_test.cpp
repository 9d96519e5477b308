// Connection-level and server-level requests against a Thrift server of the test's own
// that plays the device server: registration (accepted and refused), UnRegister, ping,
// handshake, baud rate, exclusive use, the sharing switch and special packages.
#include "fakedeviceserver.h"
#include "fakeserverclientfixture.h"
#include "privatenetwork.h"
#include "waituntil.h"

#include <tamsuproxyclient/localipaddrreader.h>
#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <tamsuproxycomminterface/monitorserverstate.h>
#include <tamsuproxycomminterface/thriftserverthread.h>

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadmemdata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritememdata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/server/TServer.h>
#include <thrift/transport/TTransport.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <map>
#include <mutex>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

// Every connection of these tests is on loopback, and the fake server and the client take
// ports that were free a moment before: in a network of the test's own no test running
// beside it can take such a port in between (where that cannot be made, the host's).
class OwnNetwork : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString why = testhelpers::enterPrivateNetwork();
        if (!why.isEmpty())
            qWarning().noquote() << "running on the host's network:" << why;
    }
};
::testing::Environment *const kOwnNetwork = ::testing::AddGlobalTestEnvironment(new OwnNetwork);

bool waitFor(const std::function<bool()> &condition)
{
    return testhelpers::waitUntil(condition, 5000);
}

class ServerRequests : public testhelpers::FakeServerClientFixture
{
};

TEST_F(ServerRequests, aRefusedRegistrationEndsTheWaitAtOnceAndAnAcceptedOneHandsOutTheVersion)
{
    m_fake->loginAck = 1;
    QElapsedTimer clock;
    clock.start();
    QString version;
    EXPECT_FALSE(m_client->Register(QString(), &version, QStringLiteral("Tiven")));
    EXPECT_LT(clock.elapsed(), PemoServerMessageProxy::kRegisterWaitMs / 2);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_REGISTER_REFUSED);
    EXPECT_FALSE(m_client->isRegisted());

    // A later registration that the server accepts goes through.
    m_fake->loginAck = 0;
    EXPECT_TRUE(m_client->Register(QString(), &version, QStringLiteral("Tiven"))) << m_client->getErrorCode();
    EXPECT_EQ(version, QStringLiteral("V4.2.0.21"));
    EXPECT_TRUE(m_client->isRegisted());
    EXPECT_EQ(m_fake->count("login"), 2);
}

// A registration the server did not take is false at once, not waited for, and the
// connection it was sent on is let go.
TEST_F(ServerRequests, aRegistrationThatDidNotGoOutIsFalseAndDropsTheLocalServer)
{
    m_fake->failNext("login", FakeServer::Failure::Application);
    QElapsedTimer clock;
    clock.start();
    QString version;
    EXPECT_FALSE(m_client->Register(QString(), &version, QStringLiteral("Tiven")));
    EXPECT_LT(clock.elapsed(), PemoServerMessageProxy::kRegisterWaitMs / 2);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isRegisted());
    EXPECT_FALSE(m_client->isConnectedServer());
}

TEST_F(ServerRequests, unRegisterLogsOutOnEveryConnectionAndAFailedCallDropsTheLocalServer)
{
    ASSERT_TRUE(registerClient());
    EXPECT_TRUE(m_client->UnRegister());
    EXPECT_EQ(m_fake->count("logout"), 1);
    EXPECT_EQ(m_fake->logoutClientKey, m_client->clientKey());
    EXPECT_TRUE(m_client->isConnectedServer());

    m_fake->failNext("logout", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->UnRegister());
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_FALSE(m_client->isRegisted());
    // Nothing left to log out of.
    EXPECT_TRUE(m_client->UnRegister());
    EXPECT_EQ(m_fake->count("logout"), 2);
}

TEST_F(ServerRequests, pingAndHandshakeReachTheNamedConnectionOnly)
{
    EXPECT_FALSE(m_client->sendPingCmd(std::string()));
    EXPECT_FALSE(m_client->sendPingCmd("127.0.0.9_18951"));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SUCCESS);
    EXPECT_TRUE(m_client->sendPingCmd(m_localKey));
    EXPECT_EQ(m_fake->count("ping"), 1);

    EXPECT_FALSE(m_client->sendHandShake(std::string()));
    EXPECT_TRUE(m_client->sendHandShake(m_localKey));
    EXPECT_TRUE(m_client->sendHandShake(m_localKey));
    ASSERT_EQ(m_fake->handshakeLabels.size(), 2u);
    EXPECT_EQ(m_fake->handshakeLabels[1], m_fake->handshakeLabels[0] + 1);
    EXPECT_EQ(m_fake->handshakeText, "handshake");
    // A call that fails is reported, and the connection stays for the next one.
    m_fake->failNext("handshake", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->sendHandShake(m_localKey));

    m_fake->failNext("ping", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->sendPingCmd(m_localKey));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
}

// The server answers a call after the client's receive time-out: the call counts as sent,
// and its late answer is not taken for the next call's (which would fail that call and
// drop the server).
TEST_F(ServerRequests, anAnswerThatComesAfterItsCallTimedOutIsNotTakenForTheNextCalls)
{
    m_fake->holdNext("ping");
    EXPECT_TRUE(m_client->sendPingCmd(m_localKey));
    m_fake->release();
    EXPECT_TRUE(m_client->sendHandShake(m_localKey));
    EXPECT_TRUE(m_client->sendPingCmd(m_localKey)) << m_client->getErrorCode();
    EXPECT_TRUE(m_client->isConnectedServer());
    EXPECT_EQ(m_fake->count("ping"), 2);
    EXPECT_EQ(m_fake->count("handshake"), 1);
}

TEST_F(ServerRequests, baudRateAndExclusiveGoToTheDevicesServerAndTheAnswerIsSuccessOnAcknowledgeZero)
{
    withDevice();
    const quint64 rate = (quint64(1) << 32) + 9600;
    EXPECT_TRUE(m_client->changebaudRate(QStringLiteral("dev1"), rate));
    EXPECT_EQ(m_fake->baudRate.m_strDeviceKey, "dev1");
    EXPECT_EQ(m_fake->baudRate.m_nNewBaudRate, 9600);
    EXPECT_EQ(m_fake->baudRate.m_requstHeader.m_timeout, 0);
    EXPECT_EQ(m_fake->baudRate.m_requstHeader.m_strClientKey, m_client->clientKey());
    EXPECT_FALSE(m_client->changebaudRate(QStringLiteral("unknown"), 9600));

    QSignalSpy answers(m_client.get(), &IPemoServerBaseProxy::signal_makeDeviceExclusive);
    bool on = true;
    EXPECT_TRUE(m_client->makeDeviceExclusive(QStringLiteral("dev1"), 3000, on));
    EXPECT_TRUE(m_fake->exclusive.m_bMakeDeviceExclusive);
    EXPECT_EQ(m_fake->exclusive.m_requstHeader.m_timeout, 3000);
    for (int ack : {0, 5}) {
        ST_MakeDeviceExclusive_Response reply;
        reply.m_rspHeader = header(1, ack);
        m_fake->callBack([&](ProxyForClientClient &c) { c.send_MakeDeviceExclusive_Response(reply); });
    }
    ASSERT_TRUE(waitFor([&] { return answers.count() == 2; }));
    EXPECT_TRUE(answers.at(0).at(1).toBool());
    EXPECT_FALSE(answers.at(1).at(1).toBool());

    m_fake->failNext("exclusive", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->makeDeviceExclusive(QStringLiteral("dev1"), 3000, on));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_FALSE(m_client->changebaudRate(QStringLiteral("dev1"), 9600));
    EXPECT_EQ(m_fake->count("baud"), 1);
}

// A cancel goes to the server of its device; a cancel, a write or an address change for a
// device no server holds is answered false and sends nothing.
TEST_F(ServerRequests, aCancelGoesToTheDevicesServerAndACancelOrWriteForAnUnknownDeviceIsRefused)
{
    withDevice();
    EXPECT_FALSE(m_client->CancelServerSend(QStringLiteral("unknown")));
    EXPECT_EQ(m_fake->count("cancel"), 0);
    PackageRequestWriteData write(QStringLiteral("unknown"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                  QByteArray("\x01\x02", 2), 2);
    EXPECT_FALSE(m_client->SendRequestWriteData(&write));
    EXPECT_EQ(m_fake->count("data"), 0);
    PackageRequestWriteIP address(QStringLiteral("unknown"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                  QByteArray("\x01\x02", 2), 2);
    address.setIPAddress(QStringLiteral("192.168.0.10"));
    EXPECT_FALSE(m_client->SendRequestWriteIP(&address));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&address));
    EXPECT_EQ(m_fake->count("ip"), 0);
    EXPECT_TRUE(m_client->CancelServerSend(QStringLiteral("dev1")));
    EXPECT_EQ(m_fake->count("cancel"), 1);
    EXPECT_TRUE(m_client->isConnectedServer());
}

// Memory reads and writes have no road to the server: they are taken as done and nothing
// goes out.
TEST_F(ServerRequests, memoryReadsAndWritesAreTakenWithoutSendingAnything)
{
    withDevice();
    PackageRequestReadMemData read(QStringLiteral("dev1"), 1, 2, 3, 4, 5, 6, 7, 8, 100, QString(), 16, 0L);
    EXPECT_TRUE(m_client->SendRequestReadMemData(&read));
    EXPECT_TRUE(m_client->SendRequestWriteMemData(
        PackageRequestWriteMemData(QStringLiteral("dev1"), 1, 2, 3, 4, 5, 6, 7, 8, 100, QString(), false, 0L, 16)));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&read));
    EXPECT_EQ(m_fake->count("data"), 0);
    EXPECT_TRUE(m_client->isConnectedServer());
}

// A write or an address change without data bytes has nothing to send: it is refused at
// once, not reported as sent with no answer ever to complete it, and the server stays.
TEST_F(ServerRequests, writesWithoutDataAreRefusedAndSendNothing)
{
    withDevice();
    for (const int length : {0, -1}) {
        PackageRequestWriteData write(QStringLiteral("dev1"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                      QByteArray(), length);
        EXPECT_FALSE(m_client->SendRequestWriteData(&write)) << length;
        EXPECT_FALSE(m_client->clientHandler()->isPending(&write)) << length;
        PackageRequestWriteIP address(QStringLiteral("dev1"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                      QByteArray(), length);
        address.setIPAddress(QStringLiteral("192.168.0.10"));
        EXPECT_FALSE(m_client->SendRequestWriteIP(&address)) << length;
        EXPECT_FALSE(m_client->clientHandler()->isPending(&address)) << length;
    }
    EXPECT_EQ(m_fake->count("data"), 0);
    EXPECT_EQ(m_fake->count("ip"), 0);
    EXPECT_TRUE(m_client->isConnectedServer());
}

TEST_F(ServerRequests, theSharingSwitchGoesToTheLocalServerAndItsAnswerIsSuccessOnAcknowledgeZero)
{
    QSignalSpy answers(m_client.get(), &IPemoServerBaseProxy::signal_enableLocalServerHLHT);
    EXPECT_TRUE(m_client->enable_LocalServerHLHT(2000, true));
    EXPECT_TRUE(m_fake->sharing.m_bIsEnabledHLHT);
    EXPECT_EQ(m_fake->sharing.m_requstHeader.m_timeout, 2000);
    ASSERT_TRUE(registerClient()); // the callback port is known to the fake from here on
    for (int ack : {0, 1}) {
        ST_EnableLocalServerHLHT_Response reply;
        reply.m_rspHeader = header(1, ack);
        reply.m_bIsEnabled = true;
        m_fake->callBack([&](ProxyForClientClient &c) { c.send_EnableLocalServerHLHT_Response(reply); });
    }
    ASSERT_TRUE(waitFor([&] { return answers.count() == 2; }));
    EXPECT_TRUE(answers.at(0).at(1).toBool());
    EXPECT_FALSE(answers.at(1).at(1).toBool());

    // A switch the local server did not take fails and drops the connection.
    m_fake->failNext("sharing", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->enable_LocalServerHLHT(2000, false));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
}

// A sharing switch while the local connection is already gone (the client has not yet
// marked the server lost) is refused rather than reported as sent.
TEST_F(ServerRequests, theSharingSwitchWithoutTheLocalConnectionIsRefused)
{
    ServerConnectionManager::instance().releaseConnectionMapByKey(m_localKey);
    ASSERT_TRUE(m_client->isConnectedServer());
    EXPECT_FALSE(m_client->enable_LocalServerHLHT(2000, true));
    EXPECT_EQ(m_fake->count("sharing"), 0);
}

TEST_F(ServerRequests, aFileWriteCarriesTheFileFromItsOffsetAndOneFromPastTheEndIsNotSent)
{
    withDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("upload.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ABCDEFGH");
    }
    PackageRequestWriteFile fromTwo(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 2);
    EXPECT_TRUE(m_client->SendRequestWriteFile(&fromTwo)) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("file"), 1);
    EXPECT_EQ(fromTwo.data(), QByteArray("CDEFGH"));
    m_client->clientHandler()->removePackage(&fromTwo);

    for (const int offset : {9, -1}) {
        PackageRequestWriteFile outside(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path,
                                        offset);
        EXPECT_FALSE(m_client->SendRequestWriteFile(&outside)) << offset;
        EXPECT_FALSE(m_client->clientHandler()->isPending(&outside)) << offset;
    }
    // A path that names a folder cannot be read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));
    PackageRequestWriteFile missing(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false,
                                    dir.filePath(QStringLiteral("folder.bin")), 0);
    EXPECT_FALSE(m_client->SendRequestWriteFile(&missing));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&missing));
    EXPECT_EQ(m_fake->count("file"), 1);

    // A call that fails drops the server: the next write is refused, not sent.
    m_fake->failNext("file", FakeServer::Failure::Application);
    PackageRequestWriteFile failing(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 0);
    EXPECT_FALSE(m_client->SendRequestWriteFile(&failing));
    EXPECT_FALSE(m_client->isConnectedServer());
    PackageRequestWriteFile afterwards(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 0);
    EXPECT_FALSE(m_client->SendRequestWriteFile(&afterwards));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&afterwards));
    EXPECT_EQ(m_fake->count("file"), 2);
}

TEST_F(ServerRequests, aCombinationWaitsForItsMembersAndOneTheServerDidNotTakeLeavesNoneWaiting)
{
    withDevice();
    PackageRequestReadData first(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    PackageRequestReadData second(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    PackageRequestCombination combination(1000, QStringLiteral("dev1"));
    combination.appendPackage(&first);
    combination.appendPackage(&second);
    EXPECT_TRUE(m_client->SendCombinationRequest(combination)) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("combination"), 1);
    EXPECT_TRUE(m_client->clientHandler()->isPending(&first));
    EXPECT_TRUE(m_client->clientHandler()->isPending(&second));
    m_client->clientHandler()->removePackage(&first);
    m_client->clientHandler()->removePackage(&second);

    m_fake->failNext("combination", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->SendCombinationRequest(combination));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->clientHandler()->isPending(&first));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&second));
    EXPECT_FALSE(m_client->isConnectedServer());
}

// A combination whose members are none of them data packages has nothing to send: it is
// refused, not reported as sent with nothing on its way.
TEST_F(ServerRequests, aCombinationWithoutDataMembersIsRefused)
{
    withDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("member.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ABCD");
    }
    PackageRequestWriteFile member(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 0);
    PackageRequestCombination combination(1000, QStringLiteral("dev1"));
    combination.appendPackage(&member);
    EXPECT_FALSE(m_client->SendCombinationRequest(combination));
    EXPECT_EQ(m_fake->count("combination"), 0);
    EXPECT_FALSE(m_client->clientHandler()->isPending(&member));
    EXPECT_TRUE(m_client->isConnectedServer());
}

// An image write sends the picture's pixels in the package's format as an image request,
// not the bytes of the picture's file as a file request.
TEST_F(ServerRequests, anImageWriteCarriesThePixelsInAnImageRequest)
{
    withDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    PackageRequestWriteImage image(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 0,
                                   QByteArray(), QImage::Format_RGB888);
    EXPECT_TRUE(m_client->SendRequestWriteImage(&image)) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("image"), 1);
    EXPECT_EQ(m_fake->count("file"), 0);
    const QImage sent = picture.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(image.data(), QByteArray(reinterpret_cast<const char *>(sent.constBits()), int(sent.sizeInBytes())));
    m_client->clientHandler()->removePackage(&image);
}

// The local server counts as gone only when its last callback connection has ended (and
// its process too): while another one from its address is open the client stays connected.
TEST_F(ServerRequests, theLocalServerIsDroppedOnlyWithItsLastCallbackConnection)
{
    TamsuProxyClientHandler &handler = *m_client->clientHandler();
    handler.setCleintIpOfThreadId("callback-1", "127.0.0.1");
    handler.setCleintIpOfThreadId("callback-2", "127.0.0.1");
    m_standIn.endProcess();
    handler.clearClientInfo("callback-1");
    EXPECT_TRUE(m_client->isConnectedServer());
    handler.clearClientInfo("callback-2");
    EXPECT_FALSE(m_client->isConnectedServer());
}

TEST_F(ServerRequests, specialPackagesForAllPortsAndForOneDeviceCompleteFromTheirReply)
{
    withDevice();
    SpecialPackageRequest all(7, 60000);
    all.setEnabledSpecialPackForAllPort(true);
    all.setIsEnabledDeviceHeartBeat(true);
    SpecialPackageRequest one(8, 60000, QStringLiteral("dev1"), false);
    int completions = 0;
    for (SpecialPackageRequest *p : {&all, &one})
        QObject::connect(p, &PackageBase::CompleteRequestEvent, p, [&](void *, PackageBase *) { ++completions; });

    int sent = -1;
    EXPECT_TRUE(m_client->SendStartRequestSpecialPacke(&all, &sent));
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(m_client->SendEndRequestSpecialPacke(&one, &sent));
    EXPECT_EQ(sent, 1);
    ASSERT_EQ(m_fake->specials.size(), 2u);
    const ST_ProtolDataStartOrEnd_Request &start = m_fake->specials[0];
    EXPECT_EQ(start.m_nStartOrEndFlag, 0);
    EXPECT_TRUE(start.m_bIsEnabledSpecialPackForAllPort);
    EXPECT_TRUE(start.__isset.m_isEnabledDeviceHeartBeat && start.m_isEnabledDeviceHeartBeat);
    EXPECT_EQ(start.m_nSpecailMsgId, 7);
    const ST_ProtolDataStartOrEnd_Request &end = m_fake->specials[1];
    EXPECT_EQ(end.m_nStartOrEndFlag, 1);
    EXPECT_EQ(end.m_strDeviceKey, "dev1");
    EXPECT_FALSE(end.__isset.m_isEnabledDeviceHeartBeat);

    for (const ST_ProtolDataStartOrEnd_Request &request : m_fake->specials) {
        ST_ProtolDataStartOrEnd_Response reply;
        reply.m_rspHeader = header(request.m_requstHeader.m_label, 0);
        reply.m_strDeviceKey = request.m_strDeviceKey;
        m_fake->callBack([&](ProxyForClientClient &c) { c.send_SpecialProtoDataStarOrEnd_Response(reply); });
    }
    ASSERT_TRUE(waitFor([&] { return completions == 2; }));
    EXPECT_TRUE(all.isPackageSuccess());
    EXPECT_TRUE(one.isPackageSuccess());

    // A call that fails is not sent: no completion follows, the owner keeps the package.
    SpecialPackageRequest failing(9, 60000, QStringLiteral("dev1"), false);
    m_fake->failNext("special", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->SendStartRequestSpecialPacke(&failing, &sent));
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->clientHandler()->isPending(&failing));
}

// A cancel of everything goes to every server connection; a call that fails is reported
// and drops that server, so nothing is left waiting on it.
TEST_F(ServerRequests, aCancelOfEverythingReachesTheServerAndAFailedOneDropsIt)
{
    withDevice();
    EXPECT_TRUE(m_client->CancelServerAllSend()) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("cancelAll"), 1);
    EXPECT_TRUE(m_client->isConnectedServer());

    m_fake->failNext("cancelAll", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->CancelServerAllSend());
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_FALSE(m_client->CancelServerAllSend());
    EXPECT_EQ(m_fake->count("cancelAll"), 2);
}

// "dev1" listed under 127.0.0.2, a server of another machine as far as the client can tell
// (the fake device server answers there too), where the client counts as registered.
class RemoteServerRequests : public ServerRequests
{
protected:
    void SetUp() override
    {
        ServerRequests::SetUp();
        if (HasFatalFailure())
            return;
        {
            std::lock_guard<std::mutex> lock(m_fake->mutex);
            m_fake->netCards = {"127.0.0.2"};
        }
        withDevice();
        m_remoteKey = TamsuProxyTools::createServerConnectionKey("127.0.0.2", m_standIn.port);
        m_client->insertRegistedServer(m_remoteKey, true);
    }
    void TearDown() override
    {
        ServerConnectionManager::instance().releaseConnectionMapByKey(m_remoteKey);
        ServerRequests::TearDown();
    }
    // A read sent to the remote server and left unanswered.
    void sendUnansweredRead(PackageRequestReadData &read)
    {
        ASSERT_TRUE(m_client->SendRequestReadData(&read)) << m_client->getErrorCode();
        ASSERT_TRUE(waitFor([&] { return m_fake->count("data") == 1; }));
        ASSERT_NE(ServerConnectionManager::instance().findConnection(m_remoteKey), nullptr);
    }

    std::string m_remoteKey;
};

// A request the remote server did not take drops that server only: the local server stays,
// and what else waits for the remote server stays pending.
TEST_F(RemoteServerRequests, aFailedSendDropsTheRemoteServerAndLeavesTheOtherPackagesPending)
{
    PackageRequestReadData waiting(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    const auto forget = qScopeGuard([&] { m_client->clientHandler()->removePackage(&waiting); });
    sendUnansweredRead(waiting);

    m_fake->failNext("data", FakeServer::Failure::Application);
    PackageRequestReadData failing(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    EXPECT_FALSE(m_client->SendRequestReadData(&failing));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->clientHandler()->isPending(&failing));
    EXPECT_TRUE(m_client->clientHandler()->isPending(&waiting));
    EXPECT_EQ(ServerConnectionManager::instance().findConnection(m_remoteKey), nullptr);
    EXPECT_TRUE(m_client->isConnectedServer());
}

// A cancel the remote server did not take drops the local server's connection, and with it
// every connection and every pending package.
TEST_F(RemoteServerRequests, aFailedCancelOfARemoteDeviceDropsTheLocalServer)
{
    PackageRequestReadData waiting(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    const auto forget = qScopeGuard([&] { m_client->clientHandler()->removePackage(&waiting); });
    sendUnansweredRead(waiting);

    m_fake->failNext("cancel", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->CancelServerSend(QStringLiteral("dev1")));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_EQ(m_fake->count("cancel"), 1);
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_FALSE(m_client->clientHandler()->isPending(&waiting));
    EXPECT_TRUE(ServerConnectionManager::instance().getConnectionMap().empty());
}

// A reconnect of one port goes to the server of the device on that port; one the server
// did not take drops the server, and a reconnect of all devices with no server left is
// refused rather than reported as sent.
TEST_F(ServerRequests, aReconnectOfOnePortGoesToItsServerAndOneWithoutAServerIsRefused)
{
    withDevice();
    EXPECT_TRUE(m_client->ConnectController(QStringLiteral("COM3"))) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("single"), 1);
    EXPECT_TRUE(m_client->isConnectedServer());

    m_fake->failNext("single", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->ConnectController(QStringLiteral("COM3")));
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());

    EXPECT_FALSE(m_client->ConnectController());
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_EQ(m_fake->count("all"), 1);
}

} // namespace

namespace {

ST_ProtolData_Response readAnswer(quint64 serial, const std::string &data)
{
    ST_ProtolData_Response reply;
    reply.m_rspHeader = header(static_cast<int>(serial), 0);
    reply.m_onePort_RspInfo.m_strDeviceKey = "dev1";
    reply.m_onePort_RspInfo.m_nPackageRWType = 0;
    reply.m_tgcrd.m_data = data;
    reply.m_tgcrd.m_validDataLength = static_cast<int>(data.size());
    return reply;
}

TEST_F(ServerRequests, aSecondLocalConnectionCannotAnswerInTheServersPlace)
{
    // Registration and the device list came over the server process's own connection.
    withDevice();
    PackageRequestReadData read(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    int completions = 0;
    QObject::connect(&read, &PackageBase::CompleteRequestEvent, &read, [&](void *, PackageBase *) { ++completions; });
    ASSERT_TRUE(m_client->SendRequestReadData(&read));
    ASSERT_TRUE(waitFor([&] { return m_fake->count("data") == 1; }));

    // Another local program (this test process, not the server's) reaches the callback
    // port on loopback and answers every low serial number: its connection is closed.
    bool closed = false;
    try {
        ProxyForClientClient forger(connectTo(m_fake->callbackPort));
        for (quint64 serial = 1; serial <= 64; ++serial)
            forger.send_ProtoData_Response(readAnswer(serial, "forg"));
    } catch (const apache::thrift::TException &) {
        closed = true;
    }
    EXPECT_TRUE(closed);
    ASSERT_TRUE(m_client->clientHandler()->waitIdle(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(m_client->clientHandler()->isPending(&read));

    // The server's own answer still completes it.
    m_fake->callBack([&](ProxyForClientClient &c) { c.send_ProtoData_Response(readAnswer(read.getSerialNum(), "real")); });
    ASSERT_TRUE(waitFor([&] { return completions == 1; }));
    EXPECT_EQ(read.data(), QByteArray("real"));
}

// A device listed under an address the machine got after the client last read its
// addresses is a device of this machine all the same: its request goes over the local
// connection, with no second login (the device server refuses a key logged in twice).
TEST_F(ServerRequests, aDeviceUnderAnAddressTheMachineGotSinceTheLastReadingGoesOverTheLocalConnection)
{
    if (!QNetworkInterface::interfaceFromName(QStringLiteral("kvcard0")).isValid())
        GTEST_SKIP() << "needs the test's own network";
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"addr", "add", "198.51.100.7/24", "dev", "kvcard0"}), 0);
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        m_fake->netCards = {"198.51.100.7"};
    }
    withDevice();
    PackageRequestReadData read(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    // The read stays unanswered: it leaves the pending list before it goes, as an owner's
    // package does (the end of the test drops the connection and cancels what is pending).
    const auto forget = qScopeGuard([&] { m_client->clientHandler()->removePackage(&read); });
    ASSERT_TRUE(m_client->SendRequestReadData(&read));
    ASSERT_TRUE(waitFor([&] { return m_fake->count("data") == 1; }));
    EXPECT_EQ(m_fake->count("login"), 1);
    QProcess::execute(QStringLiteral("ip"), {"addr", "del", "198.51.100.7/24", "dev", "kvcard0"});
}

// A device listed under one of this machine's addresses goes over the local connection,
// where the client is registered, even while the client holds a connection to that
// address as to a remote server (made before the address was known to be the machine's):
// a second login of the same key is refused by the device server.
TEST_F(ServerRequests, aDeviceOfThisMachineTakesTheLocalConnectionOverOneToItsAddress)
{
    std::set<std::string> local;
    m_client->getLocalAllIpAddr(local);
    local.erase("127.0.0.1");
    if (local.empty())
        GTEST_SKIP() << "the machine has no address besides loopback";
    const std::string address = *local.begin();
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        m_fake->netCards = {address};
    }
    withDevice();
    ServerConnectionManager &manager = ServerConnectionManager::instance();
    const std::string remoteKey = TamsuProxyTools::createServerConnectionKey(address, m_standIn.port);
    ASSERT_NE(manager.connectServerProxy(address, m_standIn.port), nullptr);
    const auto release = qScopeGuard([&] { manager.releaseConnectionMapByKey(remoteKey); });

    PackageRequestReadData read(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    const auto forget = qScopeGuard([&] { m_client->clientHandler()->removePackage(&read); });
    ASSERT_TRUE(m_client->SendRequestReadData(&read)) << m_client->getErrorCode();
    ASSERT_TRUE(waitFor([&] { return m_fake->count("data") == 1; }));
    EXPECT_EQ(m_fake->count("login"), 1);
}

// Only the loopback address and the machine's own addresses name the local server; an
// own address is then written as the loopback address, any other is left as it was.
TEST_F(ServerRequests, onlyLoopbackAndTheMachinesOwnAddressesNameTheLocalServer)
{
    std::set<std::string> local;
    m_client->getLocalAllIpAddr(local);
    local.erase("127.0.0.1");
    struct Case
    {
        std::string ip;
        bool isLocal;
        std::string after;
    };
    std::vector<Case> cases = {{"127.0.0.1", true, "127.0.0.1"}, {"192.0.2.1", false, "192.0.2.1"}, {"", false, ""}};
    if (!local.empty())
        cases.push_back({*local.begin(), true, "127.0.0.1"});
    for (const Case &c : cases) {
        std::string ip = c.ip;
        EXPECT_EQ(m_client->checkIsLocalServerIP(ip), c.isLocal) << c.ip;
        EXPECT_EQ(ip, c.after) << c.ip;
    }
}

// The end of a remote server's callbacks says nothing about the local server: its
// connection and devices stay, even once its process is gone (the local server's own
// callbacks ending drop it).
TEST_F(ServerRequests, theEndOfARemoteServersCallbacksLeavesTheLocalServerConnected)
{
    withDevice();
    m_standIn.endProcess();
    m_client->judgeServerConnectInfo("192.0.2.1");
    EXPECT_TRUE(m_client->isConnectedServer());
    EXPECT_TRUE(m_client->equipmentTable().contains(QStringLiteral("dev1")));

    m_client->judgeServerConnectInfo("127.0.0.1");
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_TRUE(m_client->equipmentTable().isEmpty());
}

// A client that lost its server starts again on the callback server it already runs: the
// same port is announced at the next registration.
TEST_F(ServerRequests, aClientThatLostItsServerConnectsAgainOnTheSameCallbackPort)
{
    ASSERT_TRUE(registerClient());
    const std::uint16_t port = m_client->clientConnectInfo().m_nListenPort;
    m_client->disconnectAllServerConnection();
    ASSERT_FALSE(m_client->isConnectedServer());

    ASSERT_TRUE(m_client->startServer(m_standIn.path)) << m_client->getErrorCode();
    EXPECT_TRUE(m_client->isConnectedServer());
    EXPECT_EQ(m_client->clientConnectInfo().m_nListenPort, port);
    // The callbacks of the dropped server are not taken any more; the server calls back
    // on a new connection.
    m_fake->closeCallback();
    ASSERT_TRUE(registerClient()) << m_client->getErrorCode();
    std::lock_guard<std::mutex> lock(m_fake->mutex);
    EXPECT_EQ(m_fake->callbackPort, port);
}

// Ending the server by its executable ends the process running it and names its path;
// with no process left, or for an executable nobody runs, it ends nothing and says so.
TEST_F(ServerRequests, terminatingTheServerEndsItsProcessAndThenFindsNothingToEnd)
{
    // The start's first look at the process already saw it running.
    EXPECT_TRUE(m_client->isServerProcessRunning());
    QString ended;
    ASSERT_TRUE(m_client->terminateProcess(m_standIn.path, ended));
    EXPECT_EQ(QFileInfo(ended).canonicalFilePath(), QFileInfo(m_standIn.path).canonicalFilePath());
    ASSERT_TRUE(waitFor([&] {
        quint64 pid = 0;
        return !TamsuProxyTools::checkProcessRunning(m_standIn.path, pid);
    }));
    QString none;
    EXPECT_FALSE(m_client->terminateProcess(m_standIn.path, none));
    EXPECT_TRUE(none.isEmpty());
    QTemporaryDir elsewhere;
    EXPECT_FALSE(m_client->terminateProcess(elsewhere.filePath(QStringLiteral("KorvoServer")), none));
    EXPECT_TRUE(none.isEmpty());
}

// The client tells a device of this machine from a remote one by these addresses, so
// they are there from the first question, not once the reader's thread has run (in this
// network: 198.51.100.1, which the server lists its devices under).
TEST(LocalAddresses, aNewReaderAnswersWithTheMachinesAddressesAtOnce)
{
    std::set<std::string> expected;
    LocalIpAddrReader::readLocalIpSet(expected);
    // The test's network is made when the process starts; the system may list its address
    // a moment later than its card.
    if (QNetworkInterface::interfaceFromName(QStringLiteral("kvcard0")).isValid())
        waitFor([&] {
            LocalIpAddrReader::readLocalIpSet(expected);
            return expected.count("198.51.100.1") == 1;
        });
    // IPv4 only, and loopback only when there is nothing else (in this network the
    // veth end's address alone; its IPv6 link address and 127.0.0.1 are left out).
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.count("0.0.0.0"), 0u);
    if (expected.size() > 1) {
        EXPECT_EQ(expected.count("127.0.0.1"), 0u);
    }
    if (QNetworkInterface::interfaceFromName(QStringLiteral("kvcard0")).isValid()) {
        EXPECT_EQ(expected, std::set<std::string>{"198.51.100.1"});
    }
    for (int round = 0; round < 20; ++round) {
        LocalIpAddrReader reader;
        std::set<std::string> first;
        reader.getLocalIpSet(first);
        ASSERT_EQ(first, expected) << "round " << round;
    }
    // A second init keeps the one reading thread (the reader ends cleanly).
    LocalIpAddrReader again;
    EXPECT_TRUE(again.init());
}

} // namespace
