// The listener start-up: while every port is taken the start is retried once a second
// with the failure logged each time, and the first free port ends the retries.
// The listener starts once per process, so each test runs in a freshly started copy of
// the test program.

#include "rpctestsupport.h"

#include <freshprocess.h>
#include <privatenetwork.h>

#include <QDebug>

#include <pemoserverclientconn/checkthriftconnection.h>
#include <pemoserverclientconn/tcpconnectionclient.h>

#include <gtest/gtest.h>

using namespace RpcTest;

TEST(ListenerRetry, retriesOnceASecondUntilAPortIsFree)
{
    TivenTest::inFreshProcess([] {
        // The freed port waits up to a second for the next try: in a network of the test's
        // own no test running beside it can take the port in between (where that cannot be
        // made, the host's). The listener's thread, started later, is in it too.
        const QString why = testhelpers::enterPrivateNetwork();
        if (!why.isEmpty())
            qWarning().noquote() << "running on the host's network:" << why;
        LogCapture log;
        PortRun run(10);
        ASSERT_TRUE(run.valid());
        TCPConnectionClient::instance()->setListenPort(run.base());
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(CheckThriftConnection::instance()->init());
        const std::string failure = "initServerProxy has transportException,errInfo:failed to bind on server socket";
        ASSERT_TRUE(log.waitFor(failure, 2));
        // Two attempts lie at least most of a second apart (no upper bound on a busy machine).
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
        EXPECT_EQ(log.levelOf(failure), 3);
        EXPECT_EQ(log.count(" init thrift ok!"), 0u);

        run.release(9);
        ASSERT_TRUE(log.waitFor(" init thrift ok!"));
        EXPECT_TRUE(log.waitFor("CheckThriftConnection thread exit!"));
        {
            ServerConnection connection(static_cast<std::uint16_t>(run.base() + 9));
            connection.client.ping();
        }
        // Once the listener runs, a further attempt starts nothing.
        const auto attempts = [&] { return log.count("RPC server listens on port") + log.count(failure); };
        const std::size_t before = attempts();
        CheckThriftConnection::instance()->initThriftListen();
        EXPECT_EQ(attempts(), before);
        EXPECT_EQ(log.count(" init thrift ok!"), 1u);
        CheckThriftConnection::instance()->unInit();
        EXPECT_EQ(log.count("CheckThriftConnection Thread runningStatus:1 "), 1u);
        TCPConnectionClient::instance()->unInit();
    });
}

TEST(ListenerRetry, unInitStopsARetryingThreadAtOnce)
{
    TivenTest::inFreshProcess([] {
        LogCapture log;
        PortRun run(10);
        ASSERT_TRUE(run.valid());
        TCPConnectionClient::instance()->setListenPort(run.base());
        CheckThriftConnection::instance()->init();
        ASSERT_TRUE(log.waitFor("failed to bind on server socket"));
        CheckThriftConnection::instance()->unInit();
        EXPECT_EQ(log.count("CheckThriftConnection thread exit!"), 1u);
        EXPECT_EQ(log.count(" init thrift ok!"), 0u);
        TCPConnectionClient::instance()->unInit();
    });
}
