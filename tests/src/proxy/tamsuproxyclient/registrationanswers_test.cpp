// Which registration answers the client takes: only one for the registration it is
// waiting for, from the host that registration went to, and only while it waits.
#include "fakedeviceserver.h"
#include "fakeserverclientfixture.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <thread>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

class RegistrationAnswers : public FakeServerClientFixture
{
protected:
    ST_Register_Response answer(const std::string &key, int ack)
    {
        ST_Register_Response reply;
        reply.m_rspHeader.m_ackResult = static_cast<std::int16_t>(ack);
        reply.m_rspHeader.m_commResult = 1;
        reply.m_strConnectionKey = key;
        reply.m_strServerVersion = "V9.9.9.9";
        return reply;
    }
};

// While the registration with the local server waits for its answer, answers for that key
// from another host, or for another key, neither refuse nor accept it; the server's own
// answer then does.
TEST_F(RegistrationAnswers, aWaitingRegistrationTakesOnlyTheAnswerOfItsOwnServer)
{
    m_fake->holdNext("login");
    bool registered = false;
    QString version;
    std::thread registering([&] { registered = m_client->Register(QString(), &version, QStringLiteral("Tiven")); });
    const bool loginArrived = waitUntil([this] { return m_fake->count("login") == 1; });
    EXPECT_TRUE(loginArrived);

    EXPECT_FALSE(m_client->onLoginResponse("127.0.0.5", answer(m_localKey, 1)));
    EXPECT_FALSE(m_client->onLoginResponse("127.0.0.5", answer(m_localKey, 0)));
    EXPECT_FALSE(m_client->onLoginResponse("127.0.0.1", answer("127.0.0.1_1", 0)));
    EXPECT_FALSE(m_client->isRegisted());

    m_fake->release();
    registering.join();
    EXPECT_TRUE(registered) << m_client->getErrorCode();
    EXPECT_EQ(version, QStringLiteral("V4.2.0.21"));
    EXPECT_TRUE(m_client->isRegisted());
}

// The server takes the login but its answer does not come within the wait: the
// registration fails with the time-out, the connection stays, and the next registration
// logs in again.
TEST_F(RegistrationAnswers, aRegistrationWithoutAnAnswerInTimeFailsWithTheTimeOut)
{
    m_fake->holdNext("login");
    std::atomic<bool> done{false};
    bool registered = true;
    QString version;
    std::thread registering([&] {
        registered = m_client->Register(QString(), &version, QStringLiteral("Tiven"));
        done = true;
    });
    const bool ended = waitUntil([&] { return done.load(); }, 3 * PemoServerMessageProxy::kRegisterWaitMs);
    m_fake->release();
    registering.join();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(registered);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_REGISTER_TIMEOUT);
    EXPECT_FALSE(m_client->isRegisted());
    EXPECT_TRUE(m_client->isConnectedServer());

    EXPECT_TRUE(registerClient()) << m_client->getErrorCode();
    EXPECT_EQ(m_fake->count("login"), 2);
}

// Once the wait has ended, a repeated answer, even a refusal from the server itself, is no
// answer to anything and leaves the registration as it is.
TEST_F(RegistrationAnswers, aRepeatedAnswerAfterTheWaitChangesNothing)
{
    ASSERT_TRUE(registerClient());
    EXPECT_FALSE(m_client->onLoginResponse("127.0.0.1", answer(m_localKey, 1)));
    EXPECT_TRUE(m_client->isRegisted());
    // Registered still: a second registration needs no round trip.
    EXPECT_TRUE(registerClient());
    EXPECT_EQ(m_fake->count("login"), 1);
}

} // namespace
