// Instances in separate processes: registration, the first-instance check and the
// hand-over of messages between them.
#include "helperprocess.h"

#include <qtsingleapplication/qtlocalpeer.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using SharedTools::QtLocalPeer;

namespace {

// A first instance serving id, started and ready.
std::unique_ptr<HelperProcess> startFirst(const QString &id, bool hold = false)
{
    QStringList arguments{id, QStringLiteral("serve")};
    if (hold)
        arguments << QStringLiteral("hold");
    auto first = std::make_unique<HelperProcess>(arguments);
    const QByteArray ready = first->readLine();
    EXPECT_EQ(ready, "ready " + QByteArray::number(first->pid()) + " 0");
    return first;
}

QByteArray runningAnswer(const QString &id, qint64 pid)
{
    HelperProcess query({id, QStringLiteral("running"), QString::number(pid)});
    const QByteArray line = query.readLine();
    EXPECT_TRUE(query.finish());
    return line;
}

struct SendResult
{
    QByteArray running;
    QByteArray sent;
    int exitCode = -1;
};

SendResult sendFrom(const QString &id, const QString &message, int timeoutMs, bool block, qint64 pid)
{
    HelperProcess sender({id, QStringLiteral("send"), message, QString::number(timeoutMs),
                          QString::number(block ? 1 : 0), QString::number(pid)});
    SendResult result;
    result.running = sender.readLine();
    result.sent = sender.readLine();
    EXPECT_TRUE(sender.finish());
    result.exitCode = sender.exitCode();
    return result;
}

// The process id of a process that has ended.
qint64 endedPid()
{
    HelperProcess ended({uniqueAppId(), QStringLiteral("running"), QStringLiteral("-1")});
    ended.readLine();
    EXPECT_TRUE(ended.finish());
    return ended.pid();
}

} // namespace

TEST(SingleInstance, laterInstancesSeeTheFirstByIdAndPid)
{
    const QString id = uniqueAppId();
    const QString otherId = uniqueAppId();
    auto first = startFirst(id);
    const qint64 dead = endedPid();

    const struct {
        const char *name;
        QString id;
        qint64 pid;
        QByteArray answer;
    } cases[] = {
        {"first instance of the id", id, -1, "running 1"},
        {"the first instance's pid", id, first->pid(), "running 1"},
        {"an ended process", id, dead, "running 0"},
        {"a live process not registered", id, QCoreApplication::applicationPid(), "running 0"},
        {"another id", otherId, -1, "running 0"},
        {"the first instance's pid under another id", otherId, first->pid(), "running 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runningAnswer(c.id, c.pid), c.answer);
    }
    // The first instance stays the first while a later one runs beside it.
    auto later = std::make_unique<HelperProcess>(QStringList{id, QStringLiteral("serve")});
    EXPECT_EQ(later->readLine(), "ready " + QByteArray::number(later->pid()) + " 1");
    first->writeLine("running");
    EXPECT_EQ(first->readLine(), "running 0");
}

TEST(SingleInstance, messageIsDeliveredAndAcknowledged)
{
    const QString id = uniqueAppId();
    auto first = startFirst(id);

    const struct {
        const char *name;
        QString message;
        qint64 pid;
    } cases[] = {
        {"plain, to the first instance", QStringLiteral("-client|/tmp/a.korvopro"), -1},
        {"several lines and non-ASCII", QStringLiteral("Bildschirm \u00fc\u4e2d\n\"quoted\" | line 2"), -1},
        {"empty, to the first instance's pid", QString(), first->pid()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SendResult result = sendFrom(id, c.message, 5000, false, c.pid);
        EXPECT_EQ(result.running, "running 1");
        EXPECT_EQ(result.sent, "sent 1");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(first->readLine(), QByteArray("message " + c.message.toUtf8().toHex()).trimmed());
    }
}

TEST(SingleInstance, sendingToNoSuchInstanceFails)
{
    const QString id = uniqueAppId();
    {
        SCOPED_TRACE("no instance of the id");
        const SendResult result = sendFrom(id, QStringLiteral("x"), 5000, false, -1);
        EXPECT_EQ(result.running, "running 0");
        EXPECT_EQ(result.sent, "sent 0");
        EXPECT_EQ(result.exitCode, 1);
    }
    auto first = startFirst(id);
    const qint64 dead = endedPid();
    for (qint64 pid : {dead, qint64(QCoreApplication::applicationPid())}) {
        SCOPED_TRACE(pid);
        const SendResult result = sendFrom(id, QStringLiteral("x"), 5000, true, pid);
        EXPECT_EQ(result.running, "running 0");
        EXPECT_EQ(result.sent, "sent 0");
    }
}

// With the block flag the sender returns only once the receiver closes the connection;
// without it the sender leaves right after the acknowledgement.
TEST(SingleInstance, blockingSendWaitsUntilTheReceiverCloses)
{
    for (bool block : {true, false}) {
        SCOPED_TRACE(block ? "blocking" : "not blocking");
        const QString id = uniqueAppId();
        auto first = startFirst(id, true);
        HelperProcess sender({id, QStringLiteral("send"), QStringLiteral("args"), QStringLiteral("5000"),
                              QString::number(block ? 1 : 0), QStringLiteral("-1")});
        EXPECT_EQ(sender.readLine(), "running 1");
        EXPECT_EQ(first->readLine(), "message " + QByteArray("args").toHex());
        if (block) {
            // The receiver still holds the connection: the sender cannot be done.
            EXPECT_FALSE(sender.finish(300));
            first->writeLine("close");
        }
        EXPECT_EQ(sender.readLine(), "sent 1");
        EXPECT_TRUE(sender.finish());
        EXPECT_EQ(sender.exitCode(), 0);
    }
}

// A stopped first instance cannot acknowledge: the send times out, yet it still counts
// as running because the check reads only the instance list.
TEST(SingleInstance, stoppedFirstInstanceTimesOutButStillRuns)
{
    const QString id = uniqueAppId();
    auto first = startFirst(id);
    ASSERT_EQ(::kill(pid_t(first->pid()), SIGSTOP), 0);
    for (bool block : {false, true}) {
        SCOPED_TRACE(block ? "blocking" : "not blocking");
        const SendResult result = sendFrom(id, QStringLiteral("x"), 300, block, -1);
        EXPECT_EQ(result.running, "running 1");
        EXPECT_EQ(result.sent, "sent 0");
        EXPECT_EQ(result.exitCode, 1);
    }
    EXPECT_EQ(runningAnswer(id, first->pid()), "running 1");
    ::kill(pid_t(first->pid()), SIGCONT);
}

// A killed first instance leaves its entry and socket behind; the next look prunes both.
TEST(SingleInstance, crashedInstanceIsPruned)
{
    const QString id = uniqueAppId();
    auto first = startFirst(id);
    const qint64 pid = first->pid();
    first->kill();
    QFile list(QtLocalPeer::instancesFilePath(id));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(list.readAll().startsWith(QByteArray::number(pid) + ' '));
    list.close();
    EXPECT_TRUE(QFile::exists(QtLocalPeer::serverPath(id, pid)));

    EXPECT_EQ(runningAnswer(id, -1), "running 0");
    EXPECT_FALSE(QFile::exists(QtLocalPeer::serverPath(id, pid)));
    // The last instance is gone, and with it the list.
    EXPECT_FALSE(QFile::exists(QtLocalPeer::instancesFilePath(id)));
}

// Of instances that start at the same moment exactly one is the first.
TEST(SingleInstance, instancesStartingTogetherAgreeOnOneFirst)
{
    const QString id = uniqueAppId();
    std::vector<std::unique_ptr<HelperProcess>> instances;
    for (int i = 0; i < 6; ++i)
        instances.push_back(std::make_unique<HelperProcess>(QStringList{id, QStringLiteral("serve")}));
    for (auto &instance : instances) {
        const QByteArray ready = instance->readLine();
        ASSERT_TRUE(ready.startsWith("ready " + QByteArray::number(instance->pid()) + ' ')) << ready.constData();
    }
    // All are registered now; asked again, each still knows whether it is the first.
    int first = 0;
    for (auto &instance : instances) {
        instance->writeLine("running");
        const QByteArray answer = instance->readLine();
        ASSERT_TRUE(answer == "running 0" || answer == "running 1") << answer.constData();
        first += answer == "running 0" ? 1 : 0;
    }
    EXPECT_EQ(first, 1);
}

// Entries that name no live instance of ours are ignored: unreadable lines, ended
// processes, zombies and process ids reused by a process started later.
TEST(SingleInstance, staleEntriesDoNotCountAsRunning)
{
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    ASSERT_GT(zombie, 0);
    // Not reaped: it stays a zombie, which kill(pid, 0) still finds.
    siginfo_t info;
    ASSERT_EQ(::waitid(P_PID, id_t(zombie), &info, WEXITED | WNOWAIT), 0);

    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"unreadable lines", "garbage\n-5 1\n\n"},
        {"ended process", QByteArray::number(endedPid()) + " 0\n"},
        {"zombie", QByteArray::number(zombie) + " 0\n"},
        {"reused process id", QByteArray::number(QCoreApplication::applicationPid()) + " 1\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = uniqueAppId();
        QFile list(QtLocalPeer::instancesFilePath(id));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(c.content);
        list.close();
        EXPECT_EQ(runningAnswer(id, -1), "running 0");
        EXPECT_FALSE(QFile::exists(QtLocalPeer::instancesFilePath(id)));
    }
    ::waitpid(zombie, nullptr, 0);
}
