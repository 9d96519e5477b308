// What the client does with the server process: a start that cannot succeed (executable
// missing, version unreadable, port held by another program) is reported and leaves
// nothing connected, the process watch reports a server that ends, and the exit request
// reports whether it went out.
#include "fakedeviceserver.h"
#include "fakeserverclientfixture.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/serverconnectionmanager.h>
#include <tamsuproxyclient/tamsuproxytools.h>

#include <gtest/gtest.h>

#include <loopbacklistener.h>

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

int eventCount(const QSignalSpy &events, int code)
{
    int count = 0;
    for (const QList<QVariant> &event : events)
        count += event.at(1).value<EventArgs>().eventCode() == code ? 1 : 0;
    return count;
}

// Copies program into dir under the server's executable name.
QString serverCopy(const QTemporaryDir &dir, const QString &program)
{
    const QString path = dir.filePath(QStringLiteral("KorvoServer"));
    if (!QFile::copy(program, path))
        return QString();
    QFile::setPermissions(path, QFile::permissions(program));
    return path;
}

// Every process left at path is ended (the guard of a test that starts one).
void endAll(const QString &path)
{
    quint64 pid = 0;
    for (int pass = 0; pass < 100 && TamsuProxyTools::checkProcessRunning(path, pid); ++pass) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        waitUntil([&] {
            quint64 next = 0;
            return !TamsuProxyTools::checkProcessRunning(path, next) || next != pid;
        }, 5000);
    }
}

// Counts the lines that name a taken server port, passing every message on.
std::atomic<int> g_portTakenLines{0};
QtMessageHandler g_previousHandler = nullptr;

void countPortTakenLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && message.contains(QLatin1String("is taken by another program")))
        ++g_portTakenLines;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

using Listener = testhelpers::LoopbackListener;

TEST(ServerStart, aMissingExecutableFailsAtOnceAndStartsNothing)
{
    QTemporaryDir dir;
    auto client = makeClient(Listener().port);
    EXPECT_FALSE(client->startServer(dir.filePath(QStringLiteral("PemoServer/KorvoServer"))));
    EXPECT_EQ(client->getErrorCode(), PROXY_START_SERVER_FAILED);
    EXPECT_FALSE(client->isConnectedServer());
    EXPECT_EQ(client->startedServerProcess(), 0);
    EXPECT_FALSE(client->terminateStartedServer());
}

// A running program at the server's path that gives no version (here a copy of "sleep")
// is refused at once, and the signal names what was read and what is needed.
TEST(ServerStart, aServerWhoseVersionCannotBeReadIsRefusedAtOnce)
{
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    if (sleep.isEmpty())
        GTEST_SKIP() << "no sleep program";
    QTemporaryDir dir;
    const QString path = serverCopy(dir, sleep);
    ASSERT_FALSE(path.isEmpty());
    QProcess running;
    running.start(path, {QStringLiteral("600")});
    ASSERT_TRUE(running.waitForStarted(5000));
    const auto end = qScopeGuard([&] {
        running.kill();
        running.waitForFinished(5000);
    });
    auto client = makeClient(Listener().port);
    QSignalSpy compared(client.get(), &IPemoServerBaseProxy::signal_serverVersionCompareResult);

    EXPECT_FALSE(client->startServer(path));
    EXPECT_EQ(client->getErrorCode(), PROXY_SERVER_VERSION_INVALID);
    EXPECT_FALSE(client->isConnectedServer());
    EXPECT_TRUE(client->runningServerVersion().isEmpty());
    ASSERT_EQ(compared.count(), 1);
    EXPECT_EQ(compared.at(0).at(0).toString(), QString());
    EXPECT_EQ(compared.at(0).at(1).toString(), QStringLiteral("4.1.43.0"));
    EXPECT_EQ(client->startedServerProcess(), 0) << "found running, not started";
}

// The server's port held by this test process: the server the client started for it is
// never taken for the one listening there; the start gives up naming the holder, and the
// process it started can be ended.
TEST(ServerStart, aPortHeldByAnotherProgramIsNotSpokenToAndTheStartedServerCanBeEnded)
{
    QTemporaryDir dir;
    const QString path = serverCopy(dir, QStringLiteral(FAKEKORVOSERVER_EXECUTABLE));
    ASSERT_FALSE(path.isEmpty());
    const auto end = qScopeGuard([&] { endAll(path); });
    Listener holder;
    ASSERT_NE(holder.port, 0);
    auto client = makeClient(holder.port);
    // A start asked for from the events that the start's own waits process is refused
    // and changes nothing, not even the path.
    bool nestedRan = false;
    bool nested = true;
    QTimer::singleShot(0, [&] {
        nested = client->startServer(dir.filePath(QStringLiteral("elsewhere/KorvoServer")));
        nestedRan = true;
    });

    g_portTakenLines = 0;
    g_previousHandler = qInstallMessageHandler(countPortTakenLines);
    const bool started = client->startServer(path);
    qInstallMessageHandler(g_previousHandler);
    EXPECT_FALSE(started);
    EXPECT_EQ(g_portTakenLines, 1) << "named once, not at every look";
    EXPECT_TRUE(nestedRan);
    EXPECT_FALSE(nested);
    EXPECT_EQ(client->serverPath(), path);
    EXPECT_EQ(client->getErrorCode(), PROXY_SERVER_PORT_TAKEN);
    EXPECT_FALSE(client->isConnectedServer());
    EXPECT_EQ(client->serverPortHolderPid(), qint64(::getpid()));
    EXPECT_EQ(client->serverPortHolderUid(), qint64(::getuid()));
    EXPECT_EQ(client->serverProcess(), 0);
    EXPECT_EQ(client->runningServerVersion(), QStringLiteral("4.2.0.21"));

    quint64 pid = 0;
    ASSERT_TRUE(TamsuProxyTools::checkProcessRunning(path, pid));
    EXPECT_EQ(client->startedServerProcess(), qint64(pid));
    EXPECT_TRUE(client->terminateStartedServer());
    EXPECT_TRUE(waitUntil([&] { return !TamsuProxyTools::checkProcessRunning(path, pid); }, 10000));
    EXPECT_EQ(client->startedServerProcess(), 0);
    EXPECT_FALSE(client->terminateStartedServer());
}

class ServerProcess : public FakeServerClientFixture
{
};

// Connected: a further start does nothing, whatever path it is given.
TEST_F(ServerProcess, aStartWhileConnectedAnswersAtOnceAndKeepsTheServerPath)
{
    const QString path = m_client->serverPath();
    QTemporaryDir dir;
    EXPECT_TRUE(m_client->startServer(dir.filePath(QStringLiteral("KorvoServer"))));
    EXPECT_EQ(m_client->serverPath(), path);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SUCCESS);
    EXPECT_TRUE(m_client->isConnectedServer());
}

// The watch reports the server's end once (code 10) and nothing while that stays so.
TEST_F(ServerProcess, theWatchReportsAServerThatEndsOnce)
{
    ASSERT_TRUE(m_client->isServerProcessRunning());
    QSignalSpy events(m_client.get(), &IPemoServerBaseProxy::ServerConnectEvent);
    m_standIn.endProcess();
    ASSERT_TRUE(waitUntil([&] { return !m_client->isServerProcessRunning(); }, 15000));
    EXPECT_EQ(eventCount(events, 10), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_client.get(), "slot_checkServerRunning"));
    EXPECT_EQ(eventCount(events, 10), 1);
    EXPECT_EQ(eventCount(events, 9), 0);
    for (const QList<QVariant> &event : events) {
        EXPECT_EQ(event.at(0).value<void *>(), static_cast<void *>(m_client.get()));
    }
}

// The exit request: sent is true; one the server did not take is false and drops the
// connections; with no connection left nothing goes out. The process is gone first, so
// that the wait for its end is over at once.
TEST_F(ServerProcess, theExitRequestReportsWhetherItWentOut)
{
    m_standIn.endProcess();
    EXPECT_TRUE(m_client->exitPemoServer());
    EXPECT_EQ(m_fake->count("exit"), 1);
    EXPECT_TRUE(m_client->isConnectedServer()) << "the connection stays until the server reports its end";

    m_fake->failNext("exit", FakeServer::Failure::Application);
    EXPECT_FALSE(m_client->exitPemoServer());
    EXPECT_EQ(m_fake->count("exit"), 2);
    EXPECT_EQ(m_client->getErrorCode(), PROXY_SEND_FAILED);
    EXPECT_FALSE(m_client->isConnectedServer());
    EXPECT_EQ(ServerConnectionManager::instance().findConnection(m_localKey), nullptr);

    EXPECT_FALSE(m_client->exitPemoServer());
    EXPECT_EQ(m_fake->count("exit"), 2);
}

} // namespace
