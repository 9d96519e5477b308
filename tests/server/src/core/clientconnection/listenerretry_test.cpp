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

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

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

// A process that ends while the listener is still being retried ends: the retrying
// thread is stopped and joined on the way out, not left waiting for a free port.
TEST(ListenerRetry, processExitStopsARetryingThread)
{
    TivenTest::inFreshProcess([] {
        int ended[2] = {-1, -1};
        ASSERT_EQ(::pipe(ended), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The write end stays open until this process is gone.
            ::close(ended[0]);
            LogCapture log;
            PortRun run(10);
            TCPConnectionClient::instance()->setListenPort(run.base());
            CheckThriftConnection::instance()->init();
            const bool retrying = run.valid() && log.waitFor("failed to bind on server socket");
            std::exit(retrying ? 0 : 2);
        }
        ::close(ended[1]);
        pollfd gone = {ended[0], POLLIN, 0};
        const bool exited = ::poll(&gone, 1, static_cast<int>(std::chrono::milliseconds(kWait).count())) == 1;
        if (!exited)
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ended[0]);
        EXPECT_TRUE(exited) << "the process hung in its exit";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    });
}
