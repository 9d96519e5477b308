// What the client's requests report and leave behind against the test's own stand-in for
// the device server (fakedeviceserver.h): a repeated registration, writes and address
// changes that go out, the all-port special package without a stored local connection,
// and calls the server did not take.
#include "fakedeviceserver.h"
#include "fakeserverclientfixture.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

class RequestOutcomes : public FakeServerClientFixture
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<NotifyRegisterEventArgs>();
        FakeServerClientFixture::SetUp();
    }
};

// The device server refuses a key logged in twice: a registration on a server the client
// is registered with sends nothing, reports the registration again and is true, with the
// version of the first one.
TEST_F(RequestOutcomes, aSecondRegistrationSendsNoLoginAndReportsTheRegistrationAgain)
{
    QSignalSpy registrations(m_client.get(), &IPemoServerBaseProxy::NotifyRegisterEvent);
    QString version;
    ASSERT_TRUE(registerClient(&version));
    ASSERT_TRUE(testhelpers::waitUntil([&] { return registrations.count() == 1; }, 5000));
    EXPECT_EQ(version, QStringLiteral("V4.2.0.21"));

    QString again;
    EXPECT_TRUE(registerClient(&again)) << m_client->getErrorCode();
    EXPECT_EQ(again, QStringLiteral("V4.2.0.21"));
    EXPECT_EQ(m_fake->count("login"), 1);
    EXPECT_EQ(registrations.count(), 2);
    EXPECT_TRUE(m_client->isRegisted());
}

// A write and an address change go out to the device's server with their bytes and wait
// for their answer under that server's key.
TEST_F(RequestOutcomes, aWriteAndAnAddressChangeGoOutWithTheirBytesAndWait)
{
    withDevice();
    std::vector<ST_ProtolData_Request> sent;
    m_fake->onData = [&](const ST_ProtolData_Request &pack) {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        sent.push_back(pack);
    };
    PackageRequestWriteData write(QStringLiteral("dev1"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                  QByteArray("\x01\x02\x03", 3), 3);
    ASSERT_TRUE(m_client->SendRequestWriteData(&write)) << m_client->getErrorCode();
    EXPECT_TRUE(m_client->clientHandler()->isPending(&write));
    EXPECT_EQ(write.getSeverConnectionKey().toStdString(), m_localKey);
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().m_requstHeader.m_label, static_cast<int>(write.getSerialNum()));
        EXPECT_EQ(sent.front().m_requstHeader.m_strClientKey, m_client->clientKey());
        EXPECT_EQ(sent.front().m_onePort_RequstInfo.m_strDeviceKey, "dev1");
        EXPECT_EQ(sent.front().m_tgcrd.m_data, std::string("\x01\x02\x03", 3));
    }

    PackageRequestWriteIP address(QStringLiteral("dev1"), 1, 2, 3, 4, 0, 0, 0, 0, 100, QString(), false,
                                  QByteArray("\x01\x02", 2), 2);
    address.setIPAddress(QStringLiteral("192.168.0.10"));
    ASSERT_TRUE(m_client->SendRequestWriteIP(&address)) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("ip"), 1);
    EXPECT_TRUE(m_client->clientHandler()->isPending(&address));
    EXPECT_EQ(address.getSeverConnectionKey().toStdString(), m_localKey);
    EXPECT_TRUE(m_client->isConnectedServer());
    m_client->clientHandler()->removePackage(&write);
    m_client->clientHandler()->removePackage(&address);
}

// A file write hands the server the bytes from the offset on, as the device's own bytes
// (the server touches no file of the desktop).
TEST_F(RequestOutcomes, aFileWriteCarriesTheBytesFromTheOffsetToTheServer)
{
    withDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("upload.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ABCDEFGH");
    }
    std::vector<ST_ProtolDataFile_Request> files;
    m_fake->onFile = [&](const ST_ProtolDataFile_Request &pack) {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        files.push_back(pack);
    };
    PackageRequestWriteFile write(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), false, path, 3);
    ASSERT_TRUE(m_client->SendRequestWriteFile(&write)) << m_client->getErrorCode();
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files.front().m_tgcrd.m_data, "DEFGH");
        EXPECT_TRUE(files.front().__isset.m_bIsRequestLocalDevice);
        EXPECT_FALSE(files.front().m_bIsRequestLocalDevice);
    }
    m_client->clientHandler()->removePackage(&write);
}

// The all-port special package goes to the local server even when no connection to it is
// stored any more: one is opened for it.
TEST_F(RequestOutcomes, anAllPortSpecialPackageOpensTheLocalConnectionWhenNoneIsStored)
{
    withDevice();
    ServerConnectionManager::instance().releaseConnectionMapByKey(m_localKey);
    ASSERT_FALSE(ServerConnectionManager::instance().findConnection(m_localKey));
    SpecialPackageRequest all(7, 60000);
    all.setEnabledSpecialPackForAllPort(true);
    int sent = -1;
    EXPECT_TRUE(m_client->SendStartRequestSpecialPacke(&all, &sent)) << m_client->getErrorCode();
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(m_fake->count("special"), 1);
    EXPECT_TRUE(ServerConnectionManager::instance().findConnection(m_localKey));
    EXPECT_TRUE(m_client->clientHandler()->isPending(&all));
    m_client->clientHandler()->removePackage(&all);
}

// A combination with no local connection to go over is refused: none of its members is
// left waiting for an answer that cannot come (their owner may delete them), and the
// client stays connected.
TEST_F(RequestOutcomes, aCombinationWithoutTheLocalConnectionLeavesNoMemberWaiting)
{
    withDevice();
    ServerConnectionManager::instance().releaseConnectionMapByKey(m_localKey);
    PackageRequestReadData first(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    PackageRequestReadData second(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0, 0, 0, 100, QString(), 4);
    PackageRequestCombination combination(1000, QStringLiteral("dev1"));
    combination.appendPackage(&first);
    combination.appendPackage(&second);
    EXPECT_FALSE(m_client->SendCombinationRequest(combination));
    EXPECT_EQ(m_fake->count("combination"), 0);
    EXPECT_FALSE(m_client->clientHandler()->isPending(&first));
    EXPECT_FALSE(m_client->clientHandler()->isPending(&second));
    EXPECT_EQ(m_client->clientHandler()->pendingCount(), 0u);
    EXPECT_TRUE(m_client->isConnectedServer());
}

// Calls the server did not take are false with the send error, leave nothing waiting and
// drop the server they went to (here the local one), so that later requests are refused.
TEST_F(RequestOutcomes, callsTheServerDidNotTakeAreFalseAndDropTheServer)
{
    struct Row
    {
        const char *call;
        std::function<bool(PemoServerMessageProxy &, PackageBase **)> send;
    };
    PackageRequestReadData read(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0010, 0, 0, 60000, QString(), 4);
    const Row rows[] = {
        {"data", [&](PemoServerMessageProxy &c, PackageBase **waiting) {
             *waiting = &read;
             return c.SendRequestReadData(&read);
         }},
        {"cancel", [](PemoServerMessageProxy &c, PackageBase **) { return c.CancelServerSend(QStringLiteral("dev1")); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.call);
        if (!m_client->isConnectedServer()) {
            // Back on the server after the previous row dropped it; it calls back on a
            // new connection.
            ASSERT_TRUE(m_client->startServer(m_standIn.path)) << m_client->getErrorCode();
            m_fake->closeCallback();
        }
        withDevice();
        const int before = m_fake->count(row.call);
        m_fake->failNext(row.call, FakeServer::Failure::Application);
        PackageBase *waiting = nullptr;
        EXPECT_FALSE(row.send(*m_client, &waiting));
        EXPECT_EQ(m_fake->count(row.call), before + 1);
        EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
        if (waiting) {
            EXPECT_FALSE(m_client->clientHandler()->isPending(waiting));
        }
        EXPECT_FALSE(m_client->isConnectedServer());
        EXPECT_FALSE(m_client->CancelServerSend(QStringLiteral("dev1")));
        EXPECT_EQ(m_fake->count(row.call), before + 1);
    }
}

} // namespace
