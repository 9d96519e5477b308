// The process-wide client ends its threads with the application object, not in the exit
// handlers, where they could log while Qt's own statics are being destroyed.
#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

int threadsNamed(const QByteArray &name)
{
    int count = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace

TEST(InstanceServer, theClientsThreadsEndWithTheApplicationObject)
{
    int argc = 1;
    char name[] = "instanceexit_test";
    char *argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    ASSERT_NE(InstanceServer::getInstance(), nullptr);
    // The reply thread names itself once it runs.
    QDeadlineTimer deadline(20000);
    while (threadsNamed("tamsu-replies") == 0 && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_EQ(threadsNamed("tamsu-replies"), 1);

    app.reset();
    EXPECT_EQ(threadsNamed("tamsu-replies"), 0);
}
