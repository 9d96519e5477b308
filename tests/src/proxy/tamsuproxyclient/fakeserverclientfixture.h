#pragma once

// A client of its own connected to the fake device server, which it started as its local
// server.

#include "fakedeviceserver.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

namespace testhelpers {

class FakeServerClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string failed = m_standIn.start();
        ASSERT_TRUE(failed.empty()) << failed;
        m_fake = m_standIn.fake;
        ClientConnectInfo info;
        info.m_strServerIp = "127.0.0.1";
        info.m_nServerPort = m_standIn.port;
        m_client = std::make_shared<PemoServerMessageProxy>(info);
        m_client->initHandle();
        ASSERT_TRUE(m_client->startServer(m_standIn.path)) << m_client->getErrorCode();
        m_localKey = m_client->localConnectionKey();
    }
    void TearDown() override
    {
        // The client clears a closed callback connection on that connection's own thread,
        // which holds the client while it waits for the local server to end and then
        // disconnects from it. The server goes first and the client is let go once that
        // thread has let go of it, so that no thread of it still runs when the test
        // program ends.
        m_standIn.endProcess();
        m_fake->closeCallback();
        waitUntil([this] { return m_client.use_count() == 1; }, 30000);
        m_client.reset();
    }

    bool registerClient(QString *version = nullptr)
    {
        QString ignored;
        return m_client->Register(QString(), version ? version : &ignored, QStringLiteral("Tiven"));
    }

    // Registered, and "dev1" known through the local server.
    void withDevice()
    {
        ASSERT_TRUE(registerClient());
        ASSERT_TRUE(m_client->ConnectController());
        ASSERT_TRUE(waitUntil([&] { return m_client->equipmentTable().contains(QStringLiteral("dev1")); }, 5000));
    }

    StandInServer m_standIn;
    std::shared_ptr<FakeServer> m_fake;
    std::shared_ptr<PemoServerMessageProxy> m_client;
    std::string m_localKey;
};

} // namespace testhelpers
